// A challenge's description.
#pragma once

#include "framework/view/view_factory.h"
#include "modes/challenges/challenge_builder.h"
#include "modes/challenges/dialogs/info_views.h"

namespace zandrel {

// One view serves every challenge: opening it for another id replaces the title, icon and
// paragraphs of the last.
class ChallengeInfoDialogPresenter {
 public:
  void OpenPanel(int challengeID);
  void ClosePanel();
  bool IsActive() const { return view_->IsViewActive(); }

 private:
  Inject<ILazyViewFactory<ChallengeInfoDialogView>> view_;
  Inject<ChallengeBuilder> builder_;
};

}  // namespace zandrel
