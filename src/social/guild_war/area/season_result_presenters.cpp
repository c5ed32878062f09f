/*
 * Fills and opens the panel with last season's outcome. SetUp comes before Open, since it sets the
 * fixed texts and wires the close button. Open reads the rows from the content builder each time,
 * picks a frame by rank and shows the view last, once every card is filled.
 */
#include "social/guild_war/area/season_result_presenters.h"

#include "framework/localization/localization.h"
#include "social/guild_war/area/ranking_reward_presenters.h"
#include "social/guild_war/area/season_result_views.h"
#include "social/guild_war/boards/ranking_builders.h"

namespace zandrel {

void GuildWarSeasonResultPresenter::SetUp() {
  view_->SetTexts({texts_->GetTextByKey("GuildBattleFinishTitle"), texts_->GetTextByKey("GuildBattleFinishWeekTop"),
                   texts_->GetTextByKey("GuildBattleFinishYourGuild"),
                   texts_->GetTextByKey("GuildBattleFinishNextWeekGroup")});
  view_->RegisterOnClickClose([this] {
    view_->Hide();
    onClose_();
  });
}

void GuildWarSeasonResultPresenter::Open() {
  const std::vector<GuildWarRankingGuildPageContentData> top = contents_->GetLastSeasonTopContents(3);
  const GuildWarAreaRankRewardDefine& frames = Inject<GuildWarRankingRewardContentViewDataBuilder>()->Define();
  const auto frameOf = [&](int rank) {
    return rank == 1   ? frames.Rank1Frame
           : rank == 2 ? frames.Rank2Frame
           : rank == 3 ? frames.Rank3Frame
                       : frames.OtherRankFrame;
  };
  // The view decides how many cards exist: with two guilds and three cards, the third is switched
  // off and skipped.
  for (int index = 0; index < view_->TopCardCount(); ++index) {
    GuildWarRankingGuildPageContentView& card = view_->TopCard(index);
    card.GetObject().SetActive(index < static_cast<int>(top.size()));
    if (index >= static_cast<int>(top.size())) continue;
    card.SetContent(top[index]);
    // The background must follow SetContent, which hides the special background.
    card.SetBackground(frameOf(top[index].Rank));
  }
  const GuildWarRankingGuildPageContentData self = contents_->GetSelfContent(true, true);
  view_->SelfCard().SetContent(self);
  // An own guild missing from the board has rank -1 and so gets OtherRankFrame.
  view_->SelfCard().SetBackground(frameOf(self.Rank));
  view_->SetNextSeasonGroup(contents_->GetGroupName(self));
  view_->Show();
}

}  // namespace zandrel
