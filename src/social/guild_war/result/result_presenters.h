// Fills a stronghold battle's result panel from the held result, and lets its buttons act once the battle room has
// closed.
#pragma once

#include "battle/room/ending/end_battle_game_facade.h"
#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "social/guild_war/model/war_define_tables.h"
#include "social/guild_war/model/war_result_steps.h"
#include "social/guild_war/result/result_views.h"

namespace zandrel {

class AccountInfo;
class GameSoundPlayer;
class LocalizationTextDefineModel;
class PopUpMessagePresenter;
class StoreObserver;

class GuildWarGameResultPresenter {
 public:
  void OpenPanel();
  void ClosePanel();
  // Asks the view itself, so there is no separate open flag to keep in step with Show and Hide.
  bool IsOpen() const { return view_->IsActive(); }
  // Drives the room check and must be called while the panel is open, as the facade does from its
  // own update: the buttons come back through that check.
  void OnUpdate(float deltaTime) { roomClose_.OnUpdate(deltaTime); }
  // Held here rather than given to the view, because OpenPanel puts the cost check in front of it.
  // The upload action needs no such check and goes straight to its button.
  void RegisterOnPlayerAgain(Callback<> action) { onPlayAgainEvent_ = std::move(action); }
  void RegisterOnCommitScoreButtonClick(Callback<> action) {
    view_->RegisterOnCommitScoreButtonClick(std::move(action));
  }

 private:
  Inject<GameSoundPlayer> sounds_;
  Inject<GuildWarGameResultView> view_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<PopUpMessagePresenter> popUp_;
  Inject<DamageRankParser> ranks_;
  Inject<GetStrongholdBattleResultLocalModel> result_;
  Inject<GetGuildWarStrongholdMsgDefineProtocolModel> names_;
  Inject<GetReChallengeCountProtocolModel> counts_;
  Inject<StoreObserver> store_;
  Inject<AccountInfo> account_;
  BattleRoomCloseLoopingChecker roomClose_;
  Callback<> onPlayAgainEvent_;
};

}  // namespace zandrel
