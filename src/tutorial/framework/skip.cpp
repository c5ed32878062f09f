#include "tutorial/framework/skip.h"

#include <utility>

#include "app/model/analytics.h"
#include "net/retry.h"
#include "ui/dialogs/dialog_observer.h"
#include "ui/screen/screen_views.h"

namespace zandrel {

REGISTER_VIEW(TutorialSkipDialogView)

void TutorialSkipButtonPresenter::MoveTo(SkipButtonPlace place) {
  // From its place in the template, beside the training panel of the lobby; up is positive.
  constexpr float kToTheTop = 106;  // The scripted rounds have no clock, and these pages no bar, in that corner.
  switch (place) {
    case SkipButtonPlace::Lobby:
      return view_->SetAnchoredPosition(0, 0);
    case SkipButtonPlace::Battle:
      return view_->SetAnchoredPosition(0, kToTheTop - 6);
    case SkipButtonPlace::Bag:
      return view_->SetAnchoredPosition(-88, -58);  // In the deck row, between its rename and menu buttons.
    case SkipButtonPlace::HeroDetail:
      return view_->SetAnchoredPosition(-84, kToTheTop);  // Left of its close button.
    case SkipButtonPlace::LevelUp:
      return view_->SetAnchoredPosition(0, -30);  // Under the title, beside the portrait.
  }
}

void TutorialSkipInvoker::OpenSkipCardTutorialDialog() {
  dialogs_->ShowDoubleCheckDialog(
      {.UseMsgKey = true, .Content = "SkipCardTutorialTitle", .OnClickConfirm = [this] { SendProtocol(); }});
}

void TutorialSkipInvoker::SendProtocol() {
  if (std::exchange(isInvoked_, true)) return;
  touchBlock_->Show();
  SendWithRetry([this] {
    applyAward_->Send({.ApplyID = static_cast<int>(TutorialAwardType::HeroLevelUp)}, [this](const auto&) {
      FirebaseManager::GetInstance().LogAnalyticsEvent("tutorial_progress", "skip", 0);
      scenes_->SwitchScene(SceneType::BattleTutorial);
    });
  });
}

}  // namespace zandrel
