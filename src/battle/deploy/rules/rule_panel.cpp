/*
 * Fills the rule book's pages once from the rules table and opens it at the poker ranks when the
 * button is tapped. The handler sets up the panel before it registers the tap, so the pages have
 * their content by the time one can be opened.
 */
#include "battle/deploy/rules/rule_panel.h"

#include "app/model/analytics.h"
#include "battle/model/poker_rules.h"

namespace zandrel {

REGISTER_VIEW(TutorialPokerRuleView)
REGISTER_VIEW(OpenDeployRulePanelButtonView)

void TutorialPokerRuleView::SetUpHook_() {
  // The override replaces the base hook, so that has to be called here.
  RuleBookView::SetUpHook_();
  backgroundClose_->RegisterOnClick([this] { Close_(); });
}

void TutorialPokerRuleView::SetContent(const PokerRulesDefineData& rules) {
  const auto page = [this](RulePageType type) -> RulePageView& { return Page_(static_cast<int>(type)); };
  page(RulePageType::PokerRank).SetContent(rules.PokerRankRulesContent);
  page(RulePageType::PokerCard).SetContent(rules.PokerRulesContent);
  page(RulePageType::ChinesePoker).SetContent(rules.ChinesePokerRulesContent);
}

void TutorialPokerRulePresenter::SetUp() { view_->SetContent(rules_->GetAllRules()); }

void DeployRulePanelHandler::SetUp() {
  panel_->SetUp();
  button_->RegisterOnClickEvent([this] {
    panel_->OpenPanel(RulePageType::PokerRank);
    FirebaseManager::GetInstance().LogAnalyticsEvent("Battle_readRuleTimes", "openRuleTimes", 0);
  });
}

}  // namespace zandrel
