#include "social/guild_war/result/result_facade.h"

#include <algorithm>

#include "app/model/account_info.h"
#include "app/model/currencies.h"
#include "app/store_observer.h"
#include "decks/model/cooling_decks.h"
#include "decks/widgets/cooling_team_widgets.h"
#include "framework/audio/game_audio.h"
#include "framework/localization/localization.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/guild/war.h"
#include "rewards/common_award_observer.h"
#include "rewards/widgets/award_views.h"
#include "social/guild_war/model/war_define_tables.h"
#include "ui/dialogs/common_dialogs.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

REGISTER_VIEW(GuildWarGameResultView)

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

// The panel.

void GuildWarGameResultView::DisableClickButtons() {
  commit_->GetObject().SetActive(false);
  playAgain_->GetObject().SetActive(false);
}

void GuildWarGameResultView::EnableClickButtons() {
  commit_->GetObject().SetActive(true);
  playAgain_->GetObject().SetActive(true);
}

void GuildWarGameResultView::SetPlayAgainButtonState(bool canPlayAgain, int freeCount) {
  freePlayAgain_->SetActive(freeCount >= 1);
  canPlayAgain_->SetActive(freeCount < 1 && canPlayAgain);
  cannotPlayAgain_->SetActive(freeCount < 1 && !canPlayAgain);
}

void GuildWarGameResultView::SetLanguage(const std::string& damageTitle, const std::string& commit,
                                         const std::string& playAgain, const std::string& notCommit) {
  damageTitle_->SetText(damageTitle);
  commitText_->SetText(commit);
  for (const auto& label : playAgainTexts_) label->SetText(playAgain);
  notCommit_->SetText(notCommit);
}

void GuildWarGameResultView::SetContent(const GuildWarGameResultViewInfo& info) {
  name_->SetText(info.StrongholdName);
  damage_->SetText(std::to_string(info.DamageValue));
  for (const auto& rank : ranks_) rank->SetSprite(info.RankSprite);
  for (const auto& cost : costs_) {
    cost->SetText(std::to_string(info.PlayAgainCostValue));
    cost->SetColor(info.CostColor);
  }
  dailyFree_->SetText(info.DailyPlayAgainValueText);
  awards_->FillTile(*award_, AwardDefine{.AwardType = info.Award.AwardType,
                                         .AwardItemID = info.Award.AwardItemID,
                                         .AwardNumber = info.Award.AwardNumber});
}

void GuildWarGameResultPresenter::OpenPanel() {
  const int cost = counts_->GetReChallengeDiamond();
  const int freeCount = counts_->GetRemainFreeCount();
  const bool canPlayAgain = freeCount > 0 || account_->GetCurrentCurrency(CurrencyType::Diamond) >= cost;
  view_->RegisterOnPlayAgainButtonClick([this, canPlayAgain] {
    if (canPlayAgain) return onPlayAgainEvent_();
    popUp_->PopUpMessageWithKey("GuildNotEnoughGemsInfo");
  });
  view_->Show();
  view_->SetLanguage(texts_->GetTextByKey("GuildBattleFinishDamageScore"),
                     texts_->GetTextByKey("GuildBattleFinishUploadScore"),
                     texts_->GetTextByKey("GuildBattleFinishReChallenge"),
                     texts_->GetTextByKey("GuildBattleFinishScoresWillNotBeUploaded"));
  view_->SetContent({.StrongholdName = names_->GetStrongholdName(result_->GetStrongholdId()),
                     .DamageValue = result_->GetDamage(),
                     .RankSprite = ranks_->GetRankSprite(result_->GetDamageRank()),
                     .PlayAgainCostValue = cost,
                     .CostColor = store_->GetCurrencyTextColor(CurrencyType::Diamond, cost),
                     .DailyPlayAgainValueText = texts_->GetTextByKey("GuildBattleFinishDailyFreeReChallenge_1",
                                                                     freeCount, counts_->GetMaxFreeCount()),
                     .FreePlayCount = freeCount,
                     .MaxFreePlayCount = counts_->GetMaxFreeCount(),
                     .Award = result_->GetAwardDefine()});
  view_->SetPlayAgainButtonState(canPlayAgain, freeCount);
  view_->DisableClickButtons();
  roomClose_.StartChecking([this] { view_->EnableClickButtons(); });
  sounds_->Play(SoundClip::GuildWarBattleResult);
}

void GuildWarGameResultPresenter::ClosePanel() {
  view_->Hide();
  roomClose_.StopChecking();
}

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
    return dialogs_->ShowSimpleDialog(
        {.UseMsgKey = true,
         .Content = KeyFor({{Error::kStrongholdUnread, "StrongholdBattleUnableToGetStrongholdInfo"},
                            {Error::kNoStronghold, "WarStateStrongholdNotExist"},
                            {Error::kNoGuildWar, "WarStateGuildNotExist"}},
                           error),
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
