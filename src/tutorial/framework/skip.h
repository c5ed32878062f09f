// The skip button, the question whether to watch the card tutorial, and the way past it.
#pragma once

#include <string>

#include "framework/inject/switch_scene_observer.h"
#include "net/protocols/account/tutorial.h"
#include "tutorial/framework/overlays.h"
#include "ui/widgets/small_views.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class DialogObserver;
class PlayerBehaviourBlock;

// The screens that the skip button stands over; each has its own free corner.
enum class SkipButtonPlace { Lobby, Battle, Bag, HeroDetail, LevelUp };

class TutorialSkipButtonPresenter : public TutorialOverlayPresenter<SkipButtonView> {
 public:
  void RegisterOnClickSkipButtonEvent(Callback<> action) { view_->RegisterOnClickSkipButtonEvent(std::move(action)); }
  // Keeps it clear of the controls of the screen behind it.
  void MoveTo(SkipButtonPlace place);
};

class TutorialSkipLocalModel {
 public:
  void SetWatchTutorial() { isPlayerWatchTutorial_ = true; }
  bool IsPlayerWatchTutorial() const { return isPlayerWatchTutorial_; }

 private:
  bool isPlayerWatchTutorial_ = false;
};

// Its three texts are in its template.
class TutorialSkipDialogView : public TutorialOverlayView {
 public:
  void RegisterOnClickYesButtonEvent(Callback<> action) { yesButton_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickNoButtonEvent(Callback<> action) { noButton_->RegisterOnClick(std::move(action)); }

 private:
  Child<UIButtonView> yesButton_{this, "yes"};
  Child<UIButtonView> noButton_{this, "no"};
};

class TutorialSkipInvoker {
 public:
  void OpenSkipCardTutorialDialog();
  // Claims the card tutorial's award and leaves for the battle tutorial. Only the first call does anything.
  void SendProtocol();

 private:
  Inject<DialogObserver> dialogs_;
  Inject<ApplyTutorialAwardCommand> applyAward_;
  Inject<SwitchSceneObserver> scenes_;
  Inject<PlayerBehaviourBlock> touchBlock_;
  bool isInvoked_ = false;
};

}  // namespace zandrel
