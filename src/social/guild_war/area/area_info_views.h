// The area's rules and, on their other tab, the tips on the monsters' life.
#pragma once

#include <string>

#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

struct GuildWarAreaInfoViewInfo;
struct GuildWarHeroBagTutorialData;

class GuildWarRuleSlotView : public UIViewBase {
 public:
  void SetRule(const std::string& text) { rule_->SetText(text); }

 private:
  Child<UITextView> rule_{this, "rule"};
};

// The area's rules, and on its other tab the tips about the monsters' life.
class GuildWarAreaInfoView : public UIViewBase {
 public:
  void SetContent(const GuildWarAreaInfoViewInfo& info);
  void SetHintPage(const GuildWarHeroBagTutorialData& data);

 private:
  void SetUpHook_() override;
  void ShowTab_(bool isRule);

  Child<UIButtonView> close_{this, "close"};
  Child<UIButtonView> ruleTab_{this, "rule_tab"};
  Child<UIButtonView> hintTab_{this, "hint_tab"};
  Children<UITextView> ruleTabTexts_{this, "rule_tab/label"};
  Children<UITextView> hintTabTexts_{this, "hint_tab/label"};
  Child<Object> ruleTabOn_{this, "rule_tab/on"};
  Child<Object> hintTabOn_{this, "hint_tab/on"};
  Child<Object> rulePage_{this, "rule_page"};
  Child<Object> hintPage_{this, "hint_page"};
  ViewList<GuildWarRuleSlotView> rules_{this, "rules", "social/guild_war/rule_slot"};
  Child<UITextView> hintTitle_{this, "hint_title"};
  Child<UITextView> hint1_{this, "hint_1"};
  Child<UITextView> hint2_{this, "hint_2"};
  Children<UITextView> hitPoints_{this, "hit_points"};
};

}  // namespace zandrel
