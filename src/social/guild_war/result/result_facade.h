// A stronghold battle's result: the damage, its rank and award, and what the player does with it: upload it, or
// fight the stronghold again with the same team. A write whose answer is lost is never sent again, and a refusal is
// not taken for the end of what was won: the held result is read back, and tells what the server did.
#pragma once

#include <string>

#include "app/model/currencies.h"
#include "battle/room/ending/end_battle_game_facade.h"
#include "decks/model/cooling_decks.h"
#include "engine/widgets/image.h"
#include "framework/inject/inject.h"
#include "rewards/widgets/award_views.h"
#include "social/guild_war/model/war_define_tables.h"
#include "social/guild_war/model/war_steps.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class AccountInfo;
class CommonAwardObserver;
class CoolingDeckParser;
class DialogObserver;
class GameSoundPlayer;
class LocalizationTextDefineModel;
class PopUpMessagePresenter;
class SelectTeamDoubleCheckDialogPresenter;
class StoreObserver;

struct GuildWarGameResultViewInfo {
  std::string StrongholdName;
  int DamageValue = 0;
  Sprite RankSprite;
  int PlayAgainCostValue = 0;
  Color CostColor;
  std::string DailyPlayAgainValueText;
  int FreePlayCount = 0;
  int MaxFreePlayCount = 0;
  BattleAwardDefine Award;
};

class GuildWarGameResultView : public UIViewBase {
 public:
  void DisableClickButtons();
  void EnableClickButtons();
  void SetPlayAgainButtonState(bool canPlayAgain, int freeCount);
  void RegisterOnCommitScoreButtonClick(Callback<> action) { commit_->RegisterOnClick(std::move(action)); }
  void RegisterOnPlayAgainButtonClick(Callback<> action) { playAgain_->RegisterOnClick(std::move(action)); }
  void SetContent(const GuildWarGameResultViewInfo& info);
  void SetLanguage(const std::string& damageTitle, const std::string& commit, const std::string& playAgain,
                   const std::string& notCommit);

 private:
  void SetUpHook_() override { Hide(); }

  Inject<CommonAwardObserver> awards_;
  Child<UITextView> damageTitle_{this, "damage_title"};
  Child<UITextView> commitText_{this, "commit/label"};
  Children<UITextView> playAgainTexts_{this, "play_again_label"};
  Child<UITextView> notCommit_{this, "not_commit"};
  Child<UITextView> name_{this, "stronghold_name"};
  Child<UITextView> damage_{this, "damage"};
  Children<Image> ranks_{this, "rank"};
  Children<UITextView> costs_{this, "cost"};
  Child<UITextView> dailyFree_{this, "daily_free"};
  Child<AwardTileView> award_{this, "award"};
  Child<Object> canPlayAgain_{this, "can_play_again"};
  Child<Object> cannotPlayAgain_{this, "cannot_play_again"};
  Child<Object> freePlayAgain_{this, "free_play_again"};
  Child<UIButtonView> commit_{this, "commit"};
  Child<UIButtonView> playAgain_{this, "play_again"};
};

class GuildWarGameResultPresenter {
 public:
  void OpenPanel();
  void ClosePanel();
  void OnUpdate(float deltaTime) { roomClose_.OnUpdate(deltaTime); }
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

// Fights again: asks the player to confirm the team, asks the server to lift its rest, and refreshes the balances.
class PlayAgainFlowHandler {
 public:
  void OnClickPlayAgainEvent();
  void RegisterOnCheckCanPlayAgainFlowEnd(Callback<bool> action) { onFlowEnd_ = std::move(action); }
  void OnFlowEnd(bool granted) { onFlowEnd_(granted); }

 private:
  void ConfirmTeam_();
  void ReJoin_();
  void OnReJoinLost_();

  Inject<DialogObserver> dialogs_;
  Inject<SelectTeamDoubleCheckDialogPresenter> doubleCheck_;
  Inject<GetStrongholdBattleResultLocalModel> result_;
  Inject<GetCoolingDeckInfoLocalModel> decks_;
  Inject<GetCoolingDeckInfoQueueCommand> getDecks_;
  Inject<ReJoinStrongholdBattleQueueCommand> reJoin_;
  Inject<UpdateCurrencyDisplayQueueCommand> currencies_;
  Inject<GetStrongholdBattleResultQueueCommand> readResult_;
  Callback<bool> onFlowEnd_;
};

class GuildWarResultFacade {
 public:
  void Initialize() { result_->ClearHasReceivedResultFlag(); }
  void OpenPanel();
  bool CheckHasUnDisplayResult() const { return result_->CheckHasUnDisplayResult(); }
  void OnUpdate(float deltaTime) { panel_->OnUpdate(deltaTime); }
  void RegisterOnNeedPlayAgain(Callback<> action) { onNeedPlayAgain_ = std::move(action); }
  void RegisterOnCommitScoreOver(Callback<> action) { onCommitScoreOver_ = std::move(action); }
  void RegisterOnDealWithErrorResultOver(Callback<> action) { onDealWithErrorResultOver_ = std::move(action); }
  // The entry of a battle against the held result's stronghold, with its team.
  EnterGuildWarData PlayAgainEntry() const;

 private:
  void Commit_();
  void OnCommitted_(int result);
  void DeleteErrorResult_();

  Inject<DialogObserver> dialogs_;
  Inject<PlayAgainFlowHandler> playAgain_;
  Inject<GuildWarGameResultPresenter> panel_;
  Inject<GetStrongholdBattleResultLocalModel> result_;
  Inject<UploadStrongholdBattleResultQueueCommand> upload_;
  Inject<DeleteErrorStrongholdBattleResultQueueCommand> delete_;
  Inject<GetReChallengeCountQueueCommand> getCounts_;
  Inject<GetStrongholdBattleResultQueueCommand> readResult_;
  Callback<> onNeedPlayAgain_;
  Callback<> onCommitScoreOver_;
  Callback<> onDealWithErrorResultOver_;
};

}  // namespace zandrel
