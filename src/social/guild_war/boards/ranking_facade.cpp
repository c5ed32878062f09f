/*
 * Runs the four ranking boards behind one tab switcher. SetUp hands out the texts and wires the
 * buttons, and OpenPanel stores the area and opens the remembered tab. Opening a tab first hides
 * and empties the pages, then executes the command for that board; the command's callback takes
 * the rows from the matching builder, fills the page and shows it. During a truce the two guild
 * tabs use last season's commands and rows. The last season panel lies outside this cycle, with
 * its own open and exit.
 */
#include "social/guild_war/boards/ranking_facade.h"

#include "framework/localization/localization.h"
#include "social/guild/model/guild_cache.h"
#include "social/guild_war/boards/guild_board_views.h"
#include "social/guild_war/boards/member_board_views.h"
#include "social/guild_war/boards/player_board_views.h"
#include "social/guild_war/boards/ranking_builders.h"

namespace zandrel {

void GuildWarRankingFacade::SetUp() {
  for (UIViewBase* page : std::initializer_list<UIViewBase*>{&*guildPage_, &*memberPage_, &*playerPage_}) page->SetUp();
  // The tab texts stand in the order of GuildWarRankingPage, because a click reports the tab as an
  // index: the third text belongs to index 2, which is Member.
  switcher_->SetLocalizationText(
      texts_->GetTextByKey("GuildBattleCrusadeRankingTitle"),
      {texts_->GetTextByKey("GuildBattleGuildGroupTab"), texts_->GetTextByKey("GuildBattleAllGuildsTab"),
       texts_->GetTextByKey("GuildBattleInsideTheGuildTab"), texts_->GetTextByKey("GuildBattleAllPlayersTab")});
  // The index is cast straight to the enum. The choice is kept, so the next OpenPanel starts on
  // the same tab.
  switcher_->RegisterOnClickTag([this](int tab) {
    currentPage_ = static_cast<GuildWarRankingPage>(tab);
    OpenPage_(currentPage_);
  });
  switcher_->RegisterOnClickExitButton([this] { ClosePanel(); });
  guildPage_->SetLocalizationData(texts_->GetTextByKey("GuildBattleMyGuildTitle"),
                                  texts_->GetTextByKey("GuildBattleGuildGroupRank"));
  memberPage_->SetLocalizationData(texts_->GetTextByKey("GuildBattleMyRankingTitle"),
                                   texts_->GetTextByKey("GuildBattleGuildMemberRankingTitle"));
  playerPage_->SetLocalizationData(texts_->GetTextByKey("GuildBattleMyRankingTitle"),
                                   texts_->GetTextByKey("GuildBattleGuildGroupRank"));
  lastSeasonPage_->SetLocalizationData(texts_->GetTextByKey("RankLastSeasonRanking"),
                                       texts_->GetTextByKey("GuildBattleNoGuildParticipatedInfo"));
  // The scope is read at the click, not here, so the panel follows the guild tab that was filled
  // last.
  guildPage_->RegisterOnClickLastSeasonButton([this] { OpenLastSeason_(isShowingGroup_); });
  lastSeasonPage_->RegisterOnClickExitButton([this] {
    lastSeasonPage_->Hide();
    lastSeasonPage_->ClearAllSlot();
  });
}

// The area is stored before the page opens, because the players' board sends it with its request.
void GuildWarRankingFacade::OpenPanel(int areaId) {
  areaId_ = areaId;
  switcher_->Show();
  switcher_->Select(static_cast<int>(currentPage_));
  OpenPage_(currentPage_);
}

// Leaves the last season panel alone; ClosePanel hides and empties that one itself.
void GuildWarRankingFacade::ClosePages_() {
  for (UIViewBase* page : std::initializer_list<UIViewBase*>{&*guildPage_, &*memberPage_, &*playerPage_}) page->Hide();
  guildPage_->ClearAllSlot();
  memberPage_->ClearAllSlot();
  playerPage_->ClearAllSlot();
}

// The old pages go before the request is made, so no page is visible until its callback has filled
// it. Example: the Guild tab during a truce executes lastTotal_ and then OpenGuildPage_(false).
void GuildWarRankingFacade::OpenPage_(GuildWarRankingPage page) {
  ClosePages_();
  const bool isRest = map_->IsGuildWarRest();
  switch (page) {
    case GuildWarRankingPage::GuildGroup:
    case GuildWarRankingPage::Guild: {
      const bool isGroup = page == GuildWarRankingPage::GuildGroup;
      const Callback<> open = [this, isGroup] { OpenGuildPage_(isGroup); };
      if (isGroup) return isRest ? lastGroup_->Execute(open) : group_->Execute(open);
      return isRest ? lastTotal_->Execute(open) : total_->Execute(open);
    }
    case GuildWarRankingPage::Member:
      members_->RegisterOnReceivedProtocol([this] {
        memberPage_->SetSelfContent(memberRows_->GetSelfContent());
        memberPage_->SetTopContents(memberRows_->GetTopContents());
        memberPage_->Show();
      });
      return members_->Send(guilds_->SelfGuildTag());
    case GuildWarRankingPage::Player:
      return players_->Execute(areaId_, [this] {
        const GuildWarRankingPlayerPageContent self = playerRows_->GetSelfContent();
        playerPage_->SetSelfContent(self);
        // Rank -1 means that the player has no place on the board, and turns the note on.
        playerPage_->SetNotInTop(texts_->GetTextByKey("GuildBattleNotOnTheList"), self.Rank == -1);
        playerPage_->SetTopContents(playerRows_->GetTopContents());
        playerPage_->Show();
      });
  }
}

// During a truce the page itself shows last season, so its button to last season is switched off.
void GuildWarRankingFacade::OpenGuildPage_(bool isGroup) {
  const bool isLast = map_->IsGuildWarRest();
  isShowingGroup_ = isGroup;
  guildPage_->SetSelfContent(guildRows_->GetSelfContent(isGroup, isLast));
  guildPage_->SetTopContents(guildRows_->GetTopContents(isGroup, isLast));
  guildPage_->SetLastSeasonButtonActive(!isLast);
  guildPage_->Show();
}

// Asks for last season's rows whether or not there is a truce, and leaves the guild page open. An
// empty board turns the "no one" message on.
void GuildWarRankingFacade::OpenLastSeason_(bool isGroup) {
  const Callback<> open = [this, isGroup] {
    const std::vector<GuildWarRankingGuildPageContentData> rows = guildRows_->GetTopContents(isGroup, true);
    lastSeasonPage_->SetContents(rows);
    lastSeasonPage_->SetNoOneMsg(rows.empty());
    lastSeasonPage_->Show();
  };
  isGroup ? lastGroup_->Execute(open) : lastTotal_->Execute(open);
}

void GuildWarRankingFacade::ClosePanel() {
  switcher_->Hide();
  ClosePages_();
  lastSeasonPage_->Hide();
  lastSeasonPage_->ClearAllSlot();
}

void GuildWarRankingFacade::RegisterOnNeedOpenPlayerInfo(Callback<const std::string&> action) {
  // The first page gets a copy and the last one the moved callback; in the other order the copy
  // would be taken from an emptied one.
  memberPage_->RegisterOnNeedOpen(action);
  playerPage_->RegisterOnNeedOpen(std::move(action));
}

void GuildWarRankingFacade::RegisterOnNeedOpenGuildDetail(Callback<const std::string&> action) {
  guildPage_->RegisterOnNeedOpen(action);
  lastSeasonPage_->RegisterOnNeedOpenGuildDetail(std::move(action));
}

}  // namespace zandrel
