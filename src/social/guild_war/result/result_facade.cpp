#include "social/guild_war/result/result_facade.h"

#include <algorithm>
#include <initializer_list>

#include "decks/model/cooling_decks.h"
#include "decks/widgets/cooling_team_widgets.h"
#include "engine/text/markup.h"
#include "framework/localization/localization.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/guild/war.h"
#include "social/guild_war/result/result_handlers.h"
#include "social/guild_war/result/result_presenters.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

namespace {

struct KeyOf {
  int Code;
  const char* Key;
};

const char* KeyFor(std::initializer_list<KeyOf> table, int code) {
  for (const KeyOf& row : table) {
    if (row.Code == code) return row.Key;
  }
  return "UnknownFailed";
}

const char* ReJoinRefusalKey(int result) {
  using ReJoin = ReJoinStrongholdBattleResult;
  return KeyFor({{ReJoin::kStrongholdTaken, "StrongholdBattleClearInfo"},
                 {ReJoin::kDiamondsNotTaken, "StrongholdBattleCannotDeductGems"},
                 {ReJoin::kTeamNotReadied, "StrongholdBattleFailedToResetDeck"},
                 {ReJoin::kNotEnoughDiamonds, "StrongholdBattleNotEnoughGems"},
                 {ReJoin::kNoReChallenges, "StrongholdBattleNotEnoughReChallenges"},
                 {ReJoin::kNoSeasonAtWar, "StrongholdBattleUnableToGetGuildLastSeasonInfo"}},
                result);
}

}  // namespace

// Fighting again.

// The team is the guild's cooling deck of the held result, whose leader the confirmation shows. A result shown at the
// start, before any stronghold, comes before the guild's teams: they are fetched first.
void PlayAgainFlowHandler::OnClickPlayAgainEvent() {
  if (decks_->IsCoolingInfoExist(CoolingDeckType::Guild)) return ConfirmTeam_();
  getDecks_->RegisterOnEndOfExecuted([this](int) { ConfirmTeam_(); });
  getDecks_->SendProtocol(CoolingDeckType::Guild);
}

void PlayAgainFlowHandler::ConfirmTeam_() {
  const int deckId = result_->GetDeckId();
  int leader = 0;
  if (decks_->IsCoolingInfoExist(CoolingDeckType::Guild)) {
    for (const DeckSet& deck : decks_->GetPackage(CoolingDeckType::Guild).DeckSets) {
      if (deck.DeckID != deckId) continue;
      const auto first = std::ranges::find_if(deck.Heroes, [](int hero) { return hero != -1; });
      if (first != deck.Heroes.end()) leader = *first;
    }
  }
  if (leader == 0) Log(LogLevelEnum::Fatal, Format("Can not find team by deckId. DeckId = {0}", deckId));
  doubleCheck_->RegisterOnClickConfirmButton([this] { ReJoin_(); });
  doubleCheck_->Open({.LeaderId = leader,
                      .CanShowTeamId = false,
                      .TeamId = -1,
                      .MessageKey = "GuildBattleChallengeAgain",
                      .IsWarning = false});
}

void PlayAgainFlowHandler::ReJoin_() {
  reJoin_->Execute(
      [this](int result) {
        if (result != CallResult::kSuccess) {
          dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = ReJoinRefusalKey(result)});
          return OnFlowEnd(false);
        }
        currencies_->RegisterOnEndOfExecuted([this] { OnFlowEnd(true); });
        currencies_->Execute();
      },
      [this] { OnReJoinLost_(); });
}

// The answer was lost: a result still held means that the server did not lift the rest.
void PlayAgainFlowHandler::OnReJoinLost_() {
  readResult_->RegisterOnEndOfExecuted([this] {
    if (result_->CheckHasUnDisplayResult()) return OnFlowEnd(false);
    currencies_->RegisterOnEndOfExecuted([this] { OnFlowEnd(true); });
    currencies_->Execute();
  });
  readResult_->Execute();
}

// The facade.

EnterGuildWarData GuildWarResultFacade::PlayAgainEntry() const {
  const StrongholdBattleResult& held = result_->GetBattleResult();
  return {held.AreaID, held.StrongholdID, held.DeckID, held.GuildTag};
}

void GuildWarResultFacade::OpenPanel() {
  const int error = result_->GetErrorCode();
  if (error != CallResult::kSuccess) {
    using Error = StrongholdBattleErrorCode;
    const std::string text =
        error == GetStrongholdBattleResultLocalModel::kNoResult
            ? LostResultText_()
            : texts_->GetTextByKey(KeyFor({{Error::kStrongholdUnread, "StrongholdBattleUnableToGetStrongholdInfo"},
                                           {Error::kNoStronghold, "WarStateStrongholdNotExist"},
                                           {Error::kNoGuildWar, "WarStateGuildNotExist"}},
                                          error));
    return dialogs_->ShowSimpleDialog({.Content = text,
                                       .OnClickClose = [this] { DeleteErrorResult_(); },
                                       .OnClickConfirm = [this] { DeleteErrorResult_(); }});
  }
  getCounts_->Execute([this] {
    panel_->RegisterOnPlayerAgain([this] {
      playAgain_->RegisterOnCheckCanPlayAgainFlowEnd([this](bool granted) {
        if (!granted) return;
        panel_->ClosePanel();
        onNeedPlayAgain_();
      });
      playAgain_->OnClickPlayAgainEvent();
    });
    panel_->RegisterOnCommitScoreButtonClick([this] {
      dialogs_->ShowDoubleCheckDialog(
          {.UseMsgKey = true, .Content = "GuildWarConfirmUpload", .OnClickConfirm = [this] { Commit_(); }});
    });
    panel_->OpenPanel();
  });
}

// The server holds no result of the battle just fought: the player is told that it was lost, at the stronghold that
// was fought, and that its damage did not count.
std::string GuildWarResultFacade::LostResultText_() const {
  const std::optional<std::string> stronghold =
      strongholdNames_->FindStrongholdName(battle_->GetData().EnterGuildWarData.StrongholdID);
  if (!stronghold || stronghold->empty()) return texts_->GetTextByKey("StrongholdBattleResultLost");
  return texts_->GetTextByKey("StrongholdBattleResultLost_1", EscapeMarkup(*stronghold));
}

void GuildWarResultFacade::OnUpdate(float deltaTime) { panel_->OnUpdate(deltaTime); }

void GuildWarResultFacade::ShowAsRead() {
  if (panel_->IsOpen() && !result_->CheckHasUnDisplayResult()) OnCommitted_(CallResult::kSuccess);
}

void GuildWarResultFacade::Commit_() {
  upload_->Execute([this](int result) { OnCommitted_(result); },
                   [this] {
                     // The answer was lost: a result no longer held has been uploaded.
                     readResult_->RegisterOnEndOfExecuted([this] {
                       if (!result_->CheckHasUnDisplayResult()) OnCommitted_(CallResult::kSuccess);
                     });
                     readResult_->Execute();
                   });
}

// A refusal is final once the server holds the result no more: the player is told, and the commit ends. One that
// leaves the result held is told too, and the panel stays with it, to be uploaded or fought again.
void GuildWarResultFacade::OnCommitted_(int result) {
  const auto end = [this] {
    panel_->ClosePanel();
    onCommitScoreOver_();
  };
  if (result == CallResult::kSuccess) return end();
  using Upload = UploadStrongholdBattleResultResult;
  const char* key = KeyFor({{Upload::kScoreNotRecorded, "StrongholdBattleCannotUnableToRecordScore"},
                            {Upload::kNotGuildMember, "StrongholdBattleCannotFindGuildMemberInfo"},
                            {Upload::kStrongholdStateUnread, "StrongholdBattleUnableToGetStrongholdLastSeasonInfo"},
                            {Upload::kSeasonOver, "StrongholdBattleUnableToGetStrongholdLastSeasonInfo"},
                            {Upload::kStrongholdSeasonUnread, "StrongholdBattleUnableToGetStrongholdLastSeasonInfo"},
                            {Upload::kAreaSeasonUnread, "StrongholdBattleUnableToGetAreaLastSeasonInfo"},
                            {Upload::kGuildStateUnread, "StrongholdBattleUnableToGetGuildLastSeasonInfo"},
                            {Upload::kGuildSeasonUnread, "StrongholdBattleUnableToGetGuildLastSeasonInfo"}},
                           result);
  readResult_->RegisterOnEndOfExecuted([this, key, end] {
    const Callback<> next = result_->CheckHasUnDisplayResult() ? Callback<>() : Callback<>(end);
    dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = key, .OnClickClose = next, .OnClickConfirm = next});
  });
  readResult_->Execute();
}

// Whatever the deletion answers, or if its answer is lost, the faulty result has been dealt with.
void GuildWarResultFacade::DeleteErrorResult_() {
  delete_->Execute(
      [this](int result) {
        if (result == DeleteErrorStrongholdBattleResultResult::kNoLastSeasonInfo)
          LogError(Format("errorCode:{0}   StrongholdBattleUnableToGetLastSeasonInfo", result));
        if (result == DeleteErrorStrongholdBattleResultResult::kNotWrongState)
          LogError(Format("errorCode:{0}   StrongholdBattleWasNotWrongState", result));
        onDealWithErrorResultOver_();
      },
      [this] { onDealWithErrorResultOver_(); });
}

}  // namespace zandrel
