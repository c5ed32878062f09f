// The rules of the cards, a tap away while arranging. The tutorials open the same panel.
#pragma once

#include "battle/model/poker_rules.h"
#include "battle/widgets/rule_book.h"
#include "framework/inject/inject.h"

namespace zandrel {

class TutorialPokerRuleView : public RuleBookView {
 public:
  void SetContent(const PokerRulesDefineData& rules);
  void OpenPage(RulePageType type) { OpenPage_(static_cast<int>(type)); }

 private:
  void SetUpHook_() override;

  Child<UIButtonView> backgroundClose_{this, "outside"};
};

class TutorialPokerRulePresenter {
 public:
  void SetUp();
  void OpenPanel(RulePageType type) { view_->OpenPage(type); }
  void ClosePanel() { view_->Hide(); }

  // For a tutorial that follows the player's taps: replaces what closing does.
  void RegisterOnClickCloseButton(Callback<> action) { view_->RegisterOnClose(std::move(action)); }

 private:
  Inject<TutorialPokerRuleView> view_;
  Inject<PokerRulesDefineTable> rules_;
};

class OpenDeployRulePanelButtonView : public UIViewBase {
 public:
  void RegisterOnClickEvent(Callback<> action) { button_->RegisterOnClick(std::move(action)); }

 private:
  Child<UIButtonView> button_{this, ""};
};

class DeployRulePanelHandler {
 public:
  void SetUp();
  void CloseDeployFlowEndUI() { panel_->ClosePanel(); }

 private:
  Inject<TutorialPokerRulePresenter> panel_;
  Inject<OpenDeployRulePanelButtonView> button_;
};

}  // namespace zandrel
