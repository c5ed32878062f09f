// The lobby's manual: the game, the skills, poker, and the three rows.
#pragma once

#include "battle/model/poker_rules.h"
#include "battle/widgets/rule_book.h"
#include "framework/inject/inject.h"

namespace zandrel {

enum class GameManualPageType { GameRules, SkillDescription, PokerRule, ChinesePokerRules };

class GameManualView : public RuleBookView {
 public:
  void SetUpContent(const PokerRulesDefineData& rules);
  void OpenPage(GameManualPageType type) { OpenPage_(static_cast<int>(type)); }
};

class GameManualPresenter {
 public:
  void SetUp();
  void OpenPage(GameManualPageType type) { view_->OpenPage(type); }
  void Hide() { view_->Hide(); }

 private:
  Inject<GameManualView> view_;
  Inject<PokerRulesDefineTable> rules_;
};

}  // namespace zandrel
