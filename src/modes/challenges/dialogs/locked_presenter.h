// The lock over the challenge page below the unlocking rank.
#pragma once

#include "modes/challenges/challenge_builder.h"
#include "modes/challenges/dialogs/locked_view.h"

namespace zandrel {

class LocalizationTextDefineModel;

class ChallengeLockedPresenter {
 public:
  void CheckChallengeUnLocked();

 private:
  Inject<ChallengeLockedView> view_;
  Inject<ChallengeBuilder> builder_;
  Inject<LocalizationTextDefineModel> texts_;
};

}  // namespace zandrel
