#include "tutorial/framework/skip.h"

#include <utility>

#include "app/model/analytics.h"
#include "tutorial/framework/retry.h"
#include "ui/dialogs/dialog_observer.h"
#include "ui/screen/screen_views.h"

namespace zandrel {

REGISTER_VIEW(TutorialSkipDialogView)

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
