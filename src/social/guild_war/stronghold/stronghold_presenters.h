// A stronghold's screen, its reward and the team slots on it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/model/transit.h"
#include "decks/model/cooling_decks.h"
#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "social/guild_war/model/war_map.h"
#include "social/guild_war/model/war_map_builder.h"
#include "social/guild_war/stronghold/stronghold_views.h"

namespace zandrel {

class CommonAwardObserver;
class DialogObserver;
class GameSoundPlayer;
class GuildWarSelectTeamView;
class MasteryParser;

class GuildWarStrongholdPresenter {
 public:
  void SetUp();
  void OpenPanel(const EnterStrongholdData& data, bool openFromBattleEnd);
  void ClosePanel();
  void OnUpdate(float deltaTime) {
    if (canCheckExpired_) eventInvoker_.OnUpdate(deltaTime);
  }
  const std::vector<std::string>& Combatants() const { return combatants_; }
  GuildWarStrongholdView& View() { return *view_; }
  void RegisterOnCloseButtonClick(Callback<const EnterStrongholdData&> action) {
    onCloseButtonClick_ = std::move(action);
  }

 private:
  void UpdateRemainTime_();

  Inject<GameSoundPlayer> sounds_;
  Inject<GuildWarStrongholdView> view_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GuildWarMapBuilder> builder_;
  Inject<GuildWarMapLocalModel> map_;
  EventInvoker eventInvoker_;
  bool canCheckExpired_ = false;
  std::string endDate_;
  Callback<const EnterStrongholdData&> onCloseButtonClick_;
  int areaID_ = -1;
  int strongholdID_ = -1;
  std::vector<std::string> combatants_;
};

class GuildWarStrongholdRewardPresenter {
 public:
  void SetUp();
  void Open(int areaId, int strongholdId);
  void Close() { view_->Hide(); }

 private:
  Inject<GuildWarStrongholdRewardView> view_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GuildWarStrongholdDefineProtocolModel> defines_;
  Inject<GuildWarMapLocalModel> map_;
  Inject<CommonAwardObserver> awards_;
};

class GuildWarSelectTeamPresenter {
 public:
  static constexpr int kTeamAmount = 4;

  void SetUp();
  void Open(const EnterStrongholdData& data);
  void SelectTeam(int team);
  void RefreshTeamSlots();
  void Close() { eventInvoker_.CancelAllInvoke(); }
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  int SelectingTeam() const { return selectingTeam_; }
  void RegisterOnClickBattleButton(Callback<TeamSlotState, int> action) { onClickBattleButton_ = std::move(action); }

 private:
  void UpdateCooling_();

  Inject<GuildWarSelectTeamView> view_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<HeroParser> heroes_;
  Inject<MasteryParser> mastery_;
  Inject<CoolingDeckParser> parser_;
  Inject<GuildWarMapBuilder> builder_;
  Inject<HeroSkinParser> skins_;
  Inject<DialogObserver> dialogs_;
  EventInvoker eventInvoker_;
  std::array<TeamSlotState, kTeamAmount> displayStates_{};
  int selectingTeam_ = 0;
  Callback<TeamSlotState, int> onClickBattleButton_;
};

}  // namespace zandrel
