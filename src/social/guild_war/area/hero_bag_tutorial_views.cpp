/*
 * Puts the title in its own text view and spreads the other seven strings over the tip views by
 * index, so the array's order decides which tip shows which text.
 */
#include "social/guild_war/area/hero_bag_tutorial_views.h"

namespace zandrel {

REGISTER_VIEW(GuildWarHeroBagTutorialView)

void GuildWarHeroBagTutorialView::SetData(const GuildWarHeroBagTutorialData& data) {
  title_->SetText(data.Title);
  const std::string texts[] = {data.MainContent,
                               data.WeekHpContent,
                               data.CalculateHpContent,
                               data.CommonStrongholdHpContent,
                               data.RareStrongholdHpContent,
                               data.EpicStrongholdHpContent,
                               data.LegendaryStrongholdHpContent};
  // Stops at the shorter side: with five tip views the last two strings are dropped, with nine the
  // last two views stay untouched.
  for (int index = 0; index < static_cast<int>(texts_.size()) && index < std::ssize(texts); ++index)
    texts_[index].SetText(texts[index]);
}

}  // namespace zandrel
