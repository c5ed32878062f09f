// The confirmation before a challenge's first join.
#pragma once

#include "framework/view/view_factory.h"
#include "modes/challenges/challenge_builder.h"
#include "modes/challenges/dialogs/confirm_view.h"

namespace zandrel {

class CommonAwardObserver;

// Keeps no challenge between openings; the id lives in the view once its content is set.
class ConfirmChallengePresenter {
 public:
  void OpenPanel(int challengeID);
  void ClosePanel();
  bool IsActive() const { return view_->IsViewActive(); }
  // OpenPanel registers no callbacks, so the join, info and close handlers are set through this.
  ConfirmChallengeView& View() { return view_->View(); }

 private:
  Inject<ILazyViewFactory<ConfirmChallengeView>> view_;
  Inject<ChallengeBuilder> builder_;
  Inject<CommonAwardObserver> awards_;
};

}  // namespace zandrel
