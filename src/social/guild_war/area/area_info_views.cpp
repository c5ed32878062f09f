/*
 * Shows two pages under two tabs, one with the area's rules and one with the tips on hit points.
 * The presenter fills both pages up front, so changing tabs only switches objects on and off.
 */
#include "social/guild_war/area/area_info_views.h"

#include <iterator>

#include "social/guild_war/area/hero_bag_tutorial_views.h"
#include "social/guild_war/model/war_screen_infos.h"

namespace zandrel {

REGISTER_VIEW(GuildWarRuleSlotView)
REGISTER_VIEW(GuildWarAreaInfoView)

void GuildWarAreaInfoView::SetUpHook_() {
  // This only hides the view; destroying it is left to the presenter's ClosePanel.
  close_->RegisterOnClick([this] { Hide(); });
  ruleTab_->RegisterOnClick([this] { ShowTab_(true); });
  hintTab_->RegisterOnClick([this] { ShowTab_(false); });
  ShowTab_(true);
  Hide();
}

void GuildWarAreaInfoView::ShowTab_(bool isRule) {
  ruleTabOn_->SetActive(isRule);
  hintTabOn_->SetActive(!isRule);
  rulePage_->SetActive(isRule);
  hintPage_->SetActive(!isRule);
}

void GuildWarAreaInfoView::SetContent(const GuildWarAreaInfoViewInfo& info) {
  // A tab's label can exist several times in the template, and each copy gets the same text.
  for (const auto& text : ruleTabTexts_) text->SetText(info.RuleTab);
  for (const auto& text : hintTabTexts_) text->SetText(info.HintTab);
  rules_.Show(info.Rules, [](GuildWarRuleSlotView& slot, const std::string& rule) { slot.SetRule(rule); });
}

void GuildWarAreaInfoView::SetHintPage(const GuildWarHeroBagTutorialData& data) {
  hintTitle_->SetText(data.MainContent);
  hint1_->SetText(data.WeekHpContent);
  hint2_->SetText(data.CalculateHpContent);
  const std::string points[] = {data.CommonStrongholdHpContent, data.RareStrongholdHpContent,
                                data.EpicStrongholdHpContent, data.LegendaryStrongholdHpContent};
  // Labels are filled in template order: common, rare, epic, legendary. With three labels the
  // legendary text is left out; a fifth label would keep its own text.
  for (int index = 0; index < static_cast<int>(hitPoints_.size()) && index < 4; ++index) {
    hitPoints_[index].SetText(points[index]);
  }
}

}  // namespace zandrel
