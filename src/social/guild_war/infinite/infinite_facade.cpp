/*
 * Drives the infinite stronghold's screen: the texts are set once at set-up, and each opening
 * wires the buttons to the tapped stronghold, fills the screen from the builder's view info and
 * shows it. The awards button then fetches the award table and loads a reward window, while the
 * ranking button shows the tabbed board. SetUp has to come before the first opening, because the
 * start button's text is stored there and reaches its labels only when content is set.
 */
#include "social/guild_war/infinite/infinite_facade.h"

#include "engine/base/log.h"
#include "framework/localization/localization.h"
#include "social/guild_war/area/ranking_reward_presenters.h"
#include "social/guild_war/infinite/infinite_presenters.h"
#include "social/guild_war/infinite/infinite_reward_views.h"

namespace zandrel {

void InfiniteStrongHoldFacade::SetUp() {
  content_->SetUp();
  board_->SetUp();
  // Position decides where each text goes: the first nine of these ten fill the labels in order
  // and the tenth becomes the start button's, so a text for a new label must go before the last.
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
  // Holds a copy of the tap's data, since the caller's reference may be gone by the time the
  // button is pressed.
  content_->RegisterOnMonsterArmyInfoButtonClick([this, data] { onMonsters_(data.AreaID, data.StrongHoldID); });
  content_->RegisterOnRuneButtonClick([this, data] { onRunes_(data.AreaID, data.StrongHoldID); });
  content_->SetContent(builder_->BuildViewInfo(data));
  content_->Show();
}

// The step stores its answer before calling back, so awards_ already holds the new table when the
// rows are built.
void InfiniteStrongHoldFacade::OpenReward_() {
  getAwards_->Execute([this] {
    reward_->Load([this] {
      InfiniteStrongHoldRankingRewardView& view = reward_->View();
      view.SetLocalization(texts_->GetTextByKey("RankedMatchRankAward"));
      view.RegisterOnCloseButtonClick([this] { reward_->Destroy(); });
      view.DestroyContentObjects();
      std::vector<GuildWarRankingRewardContentViewData> rows;
      const std::vector<GroupLv>& levels = awards_->GetDefine().Levels;
      // Lists the first group level's awards only; with no levels the window still opens, without
      // rows.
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
  // Selected before Show, so the board opens on the all-players tab whatever was picked last time.
  SelectBoard_(InfiniteStrongHoldRankingType::AllPlayers);
  board_->Show();
}

// Neither board has a source yet: the tab is only marked.
void InfiniteStrongHoldFacade::SelectBoard_(InfiniteStrongHoldRankingType type) { board_->Select(type); }

void InfiniteStrongHoldFacade::ClosePanel() {
  content_->Hide();
  // The reward window exists only after a load, so it is destroyed only when present; the other
  // two views are kept and merely hidden.
  if (reward_->IsViewInstantiated()) reward_->Destroy();
  board_->Hide();
}

}  // namespace zandrel
