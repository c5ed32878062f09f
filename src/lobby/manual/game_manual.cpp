/*
 * Copies the texts of the rules table into the manual's pages when the presenter is set up. The
 * values of GameManualPageType serve as page indices, so the enum must keep the order of the
 * view's pages.
 */
#include "lobby/manual/game_manual.h"

#include "battle/model/poker_rules.h"

namespace zandrel {

REGISTER_VIEW(GameManualView)

void GameManualView::SetUpContent(const PokerRulesDefineData& rules) {
  using enum GameManualPageType;
  const auto page = [this](GameManualPageType type) -> RulePageView& { return Page_(static_cast<int>(type)); };
  page(GameRules).SetContent(rules.GamesRulesContent);
  page(SkillDescription).SetContent(rules.SkillRulesContent);
  page(SkillDescription).SetDetail(rules.SkillRulesDetail);
  page(PokerRule).SetContent(rules.PokerRulesContent);
  page(ChinesePokerRules).SetContent(rules.ChinesePokerRulesContent);
}

void GameManualPresenter::SetUp() { view_->SetUpContent(rules_->GetAllRules()); }

}  // namespace zandrel
