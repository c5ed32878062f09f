// The shape of the steps that wait for one tap on a spot, and the one such step that both scenes have.
#pragma once

#include "app/model/account_steps.h"
#include "lobby/player_info_bar_facade.h"
#include "net/protocols/account/tutorial.h"
#include "net/retry.h"
#include "tutorial/framework/click_views.h"
#include "tutorial/framework/step.h"

namespace zandrel {

template <class Tag, class View = TutorialClickView>
class ClickStep : public BaseTutorialStep {
 public:
  void Active() override {
    Display_();
    view_->RegisterOnClickButtonEvent([this] { OnClickButton_(); });
    PrepareSpot_();
    view_->Show();
  }

 protected:
  virtual void PrepareSpot_() {}
  // Ends the step, at once or later.
  virtual void OnClickButton_() = 0;

  Inject<View, Tag> view_;
};

// The level-up that the player has just watched becomes real on the server, and the player bar shows the experience
// that it gave.
class ClickConfirmLevelUpStep : public ClickStep<TutorialCardOkViewTag> {
  void OnClickButton_() override {
    masterInfo_->RegisterOnEndOfExecuted([this] {
      playerBar_->UpdatePlayerInfoDirectly();
      onExecuteEnd_();
    });
    SendWithRetry([this] {
      applyAward_->Send({.ApplyID = static_cast<int>(TutorialAwardType::HeroLevelUp)},
                        [this](const auto&) { masterInfo_->Execute(); });
    });
  }

  Inject<ApplyTutorialAwardCommand> applyAward_;
  Inject<GetMasterInfoQueueCommand> masterInfo_;
  Inject<PlayerInfoBarFacade> playerBar_;
};

}  // namespace zandrel
