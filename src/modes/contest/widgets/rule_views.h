// A dialog of written rules, which a seasonal mode fills with its title and its rules.
#pragma once

#include <string>

#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

struct ContestBattleRuleLanguageData {
  std::string Title;
};

struct ContestBattleRuleViewData {
  int RuleAmount = 0;
};

// One written rule, which may hold markup of the rule tables.
class ContestBattleRuleContentView : public UIViewBase {
 public:
  static constexpr const char* kTemplate = "modes/contest/rule_row";

  void SetRule(const std::string& rule) { rule_->SetText(rule); }

 private:
  Child<UITextView> rule_{this, "rule"};
};

class ContestBattleRuleView : public UIViewBase {
 public:
  void RegisterOnClosePanelButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  // Fills row `index`.
  void RegisterOnNeedSetContentData(Callback<ContestBattleRuleContentView&, int> fill) { fill_ = std::move(fill); }
  void SetLanguageData(const ContestBattleRuleLanguageData& data) { title_->SetText(data.Title); }
  void SetData(const ContestBattleRuleViewData& data);
  void DestroyAllRules() { rules_.Clear(); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "title"};
  Child<UIButtonView> close_{this, "close"};
  ViewList<ContestBattleRuleContentView> rules_{this, "rules", ContestBattleRuleContentView::kTemplate};
  Callback<ContestBattleRuleContentView&, int> fill_;
};

}  // namespace zandrel
