// A stronghold battle's result: the damage, its rank and award, and what the player does with it: upload it, or
// fight the stronghold again with the same team. A write whose answer is lost is never sent again, and a refusal is
// not taken for the end of what was won: the held result is read back, and tells what the server did.
#pragma once

#include <string>

#include "battle/model/battle_entry.h"
#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "social/guild_war/model/war_define_tables.h"
#include "social/guild_war/model/war_result_steps.h"

namespace zandrel {

class DialogObserver;
class EnterBattleDefineModel;
class LocalizationTextDefineModel;
class GuildWarGameResultPresenter;
class PlayAgainFlowHandler;

class GuildWarResultFacade {
 public:
  void Initialize() { result_->ClearHasReceivedResultFlag(); }
  void OpenPanel();
  bool CheckHasUnDisplayResult() const { return result_->CheckHasUnDisplayResult(); }
  void OnUpdate(float deltaTime);
  void RegisterOnNeedPlayAgain(Callback<> action) { onNeedPlayAgain_ = std::move(action); }
  void RegisterOnCommitScoreOver(Callback<> action) { onCommitScoreOver_ = std::move(action); }
  void RegisterOnDealWithErrorResultOver(Callback<> action) { onDealWithErrorResultOver_ = std::move(action); }
  // The entry of a battle against the held result's stronghold, with its team.
  EnterGuildWarData PlayAgainEntry() const;
  // Once the held result is read again after an upload whose answer went unheard: a result that the server no longer
  // holds has been uploaded, and its panel ends as at the upload's success.
  void ShowAsRead();

 private:
  void Commit_();
  void OnCommitted_(int result);
  void DeleteErrorResult_();
  std::string LostResultText_() const;

  Inject<DialogObserver> dialogs_;
  Inject<PlayAgainFlowHandler> playAgain_;
  Inject<GuildWarGameResultPresenter> panel_;
  Inject<GetStrongholdBattleResultLocalModel> result_;
  Inject<UploadStrongholdBattleResultQueueCommand> upload_;
  Inject<DeleteErrorStrongholdBattleResultQueueCommand> delete_;
  Inject<GetReChallengeCountQueueCommand> getCounts_;
  Inject<GetStrongholdBattleResultQueueCommand> readResult_;
  Inject<EnterBattleDefineModel> battle_;
  Inject<GetGuildWarStrongholdMsgDefineProtocolModel> strongholdNames_;
  Inject<LocalizationTextDefineModel> texts_;
  Callback<> onNeedPlayAgain_;
  Callback<> onCommitScoreOver_;
  Callback<> onDealWithErrorResultOver_;
};

}  // namespace zandrel
