// A stronghold's screen: its state asked before it opens, and the screen with its reward.
#pragma once

#include "battle/model/transit.h"
#include "decks/model/cooling_decks.h"
#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "social/guild_war/model/war_state_steps.h"
#include "social/guild_war/stronghold/stronghold_presenters.h"
#include "social/guild_war/stronghold/stronghold_reward_presenters.h"

namespace zandrel {

class PopUpMessagePresenter;

// Asks the stronghold's state and makes sure that the guild's teams are known before the screen opens.
class GuildWarStrongholdPrepareOpenHandler {
 public:
  void Open(const EnterStrongholdData& data, bool openFromBattleEnd);
  void RegisterOnSendFailed(Callback<> action) { onSendFailedEvent_ = std::move(action); }
  void RegisterOnFlowEnd(Callback<> action) { onFlowEnd_ = std::move(action); }

 private:
  void OnState_(int result, bool openFromBattleEnd);

  Inject<GetStrongholdStateQueueCommand> getState_;
  Inject<GetLastSeasonStrongholdStateQueueCommand> getLastState_;
  Inject<GetCoolingDeckInfoQueueCommand> getDecks_;
  Inject<IsDeckCoolingQueueCommand> isCooling_;
  Inject<PopUpMessagePresenter> popUp_;
  Inject<GetCoolingDeckInfoLocalModel> decks_;
  Callback<> onSendFailedEvent_;
  Callback<> onFlowEnd_;
};

class GuildWarStrongholdHandler {
 public:
  void SetUp();
  void OpenPanel(const EnterStrongholdData& data, bool openFromBattleEnd);
  void ClosePanel();
  void OnUpdate(float deltaTime) { presenter_->OnUpdate(deltaTime); }
  GuildWarStrongholdPresenter& Presenter() { return *presenter_; }

 private:
  Inject<GuildWarStrongholdPresenter> presenter_;
  Inject<GuildWarStrongholdRewardPresenter> reward_;
  EnterStrongholdData data_;
};

}  // namespace zandrel
