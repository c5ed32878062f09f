#include "social/guild_war/infinite/infinite_facade.h"

#include "engine/base/log.h"
#include "framework/localization/localization.h"
#include "framework/view/view_factory.h"

namespace zandrel {

REGISTER_VIEW(InfiniteStrongHoldContentView)
REGISTER_VIEW(InfiniteStrongHoldRankingBoardTagView)
REGISTER_VIEW(InfiniteStrongHoldRankingRewardView)

void InfiniteStrongHoldContentView::SetLanguage(const std::vector<std::string>& texts) {
  // In the template's order; the last is the start button's.
  for (int index = 0; index < static_cast<int>(labels_.size()) && index + 1 < static_cast<int>(texts.size()); ++index) {
    labels_[index].SetText(texts[index]);
  }
  startText_ = texts.back();
}

void InfiniteStrongHoldContentView::SetContent(const InfiniteStrongHoldContentViewInfo& info) {
  using enum InfiniteStrongHoldBattleButtonState;
  score_->SetText(info.ScoreValue);
  rank_->SetText(info.RankingValue);
  lockReason_->SetText(info.BattleLockReasonText);
  startEnabled_->SetActive(info.BattleButtonState == Available);
  startDisabled_->SetActive(info.BattleButtonState != Available);
  lockReasonObj_->SetActive(info.BattleButtonState == LockedByProgress ||
                            info.BattleButtonState == LockedByJoinedAfterStart);
  rankingEnabled_->SetActive(info.EnableRankingBoard);
  rankingDisabled_->SetActive(!info.EnableRankingBoard);
  for (const auto& label : startLabels_) label->SetText(startText_);
}

void InfiniteStrongHoldRankingBoardTagView::SetText(const std::string& title, const std::string& allPlayers,
                                                    const std::string& guildMembers) {
  title_->SetText(title);
  if (tabs_->TabCount() < 2) return;
  tabs_->Tab(0).SetText(allPlayers);
  tabs_->Tab(1).SetText(guildMembers);
}

void InfiniteStrongHoldRankingRewardView::BuildRewardView(
    const std::vector<GuildWarRankingRewardContentViewData>& rows) {
  rows_.Show(rows, [](GuildWarRankingRewardContentView& row, const GuildWarRankingRewardContentViewData& data) {
    row.SetData(data);
  });
}

InfiniteStrongHoldContentViewInfo InfiniteStrongHoldContentDataBuilder::BuildViewInfo(
    const InfiniteStrongHoldClickData& data) const {
  using enum InfiniteStrongHoldBattleButtonState;
  const InfiniteStrongHoldBattleButtonState state = !data.IsOpenFromCurrentSeason ? LockedByLastSeason
                                                    : !data.IsProgressRateFull    ? LockedByProgress
                                                    : data.ReadyToFight           ? Available
                                                                                  : LockedByJoinedAfterStart;
  return {.EnableRankingBoard = false,
          .ScoreValue = "333",
          .RankingValue = "1000",
          .BattleButtonState = state,
          .BattleLockReasonText = state == LockedByJoinedAfterStart
                                      ? texts_->GetTextByKey("GuildWarAvailableNextSeason")
                                  : state == LockedByProgress ? texts_->GetTextByKey("GuildWarUnlockAtFullSubjugation")
                                                              : ""};
}

void InfiniteStrongHoldFacade::SetUp() {
  content_->SetUp();
  board_->SetUp();
  content_->SetLanguage(
      {texts_->GetTextByKey("GuildWarInfiniteStrongHold"), texts_->GetTextByKey("GuildWarCurrentScore"),
       texts_->GetTextByKey("GuildWarCurrentRank"), texts_->GetTextByKey("GuildWarIsNotRanked"),
       texts_->GetTextByKey("GuildBattleStrongholdInformation"), texts_->GetTextByKey("GuildBattleStrongholdRanking"),
       texts_->GetTextByKey("GuildBattleStrongholdReward"), texts_->GetTextByKey("BattleRuneInfoTitle"),
       texts_->GetTextByKey("GuildBattleStrongholdEditDeckButton"),
       texts_->GetTextByKey("GuildBattleStrongholdBattleButton")});
  board_->SetText(texts_->GetTextByKey("GuildUltimateSubjugationRankings"),
                  texts_->GetTextByKey("GuildBattleAllPlayersTab"),
                  texts_->GetTextByKey("GuildBattleInsideTheGuildTab"));
  board_->RegisterOnClickTag([this](int tab) { SelectBoard_(static_cast<InfiniteStrongHoldRankingType>(tab)); });
}

void InfiniteStrongHoldFacade::OpenInfiniteStrongHold(const InfiniteStrongHoldClickData& data) {
  LogInfo(Format("OpenInfiniteStrongHold AreaID: {0}, IsOpenFromCurrentSeason: {1}", data.AreaID,
                 data.IsOpenFromCurrentSeason ? "True" : "False"));
  content_->RegisterOnAwardsButtonClick([this] { OpenReward_(); });
  content_->RegisterOnRankingBoardButtonClick([this] { OpenBoard_(); });
  content_->RegisterOnCloseButtonClick([this] { ClosePanel(); });
  content_->RegisterOnStartBattleButtonClick([] { LogInfo("Start GuildWar Battle"); });
  content_->RegisterOnMonsterArmyInfoButtonClick([this, data] { onMonsters_(data.AreaID, data.StrongHoldID); });
  content_->RegisterOnRuneButtonClick([this, data] { onRunes_(data.AreaID, data.StrongHoldID); });
  content_->SetContent(builder_->BuildViewInfo(data));
  content_->Show();
}

void InfiniteStrongHoldFacade::OpenReward_() {
  getAwards_->Execute([this] {
    reward_->Load([this] {
      InfiniteStrongHoldRankingRewardView& view = reward_->View();
      view.SetLocalization(texts_->GetTextByKey("RankedMatchRankAward"));
      view.RegisterOnCloseButtonClick([this] { reward_->Destroy(); });
      view.DestroyContentObjects();
      std::vector<GuildWarRankingRewardContentViewData> rows;
      const std::vector<GroupLv>& levels = awards_->GetDefine().Levels;
      if (!levels.empty()) {
        for (const GuildRankAwardDefine& award : levels.front().Awards) rows.push_back(rows_->BuildData(award));
      }
      view.BuildRewardView(rows);
      view.Show();
    });
  });
}

void InfiniteStrongHoldFacade::OpenBoard_() {
  board_->RegisterOnClickCloseButtonEvent([this] { board_->Hide(); });
  SelectBoard_(InfiniteStrongHoldRankingType::AllPlayers);
  board_->Show();
}

// Neither board has a source yet: the tab is only marked.
void InfiniteStrongHoldFacade::SelectBoard_(InfiniteStrongHoldRankingType type) { board_->Select(type); }

void InfiniteStrongHoldFacade::ClosePanel() {
  content_->Hide();
  if (reward_->IsViewInstantiated()) reward_->Destroy();
  board_->Hide();
}

}  // namespace zandrel
