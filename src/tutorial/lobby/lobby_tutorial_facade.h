// The lobby page of both tutorial scenes: the training bar, filled by the stages trained, and the battle button.
#pragma once

#include "engine/base/callback.h"
#include "framework/inject/inject.h"

namespace zandrel {

class LobbyTutorialView;

class LobbyTutorialFacade {
 public:
  static constexpr int kTrainingStages = 3;

  void OpenPanel();
  void ClosePanel();
  void RegisterOnClickBattle(Callback<> action);
  // Fills the bar that far, and labels it "2/3".
  void SetTrainedStages(int stages);
  void SetBattleFingerActive(bool isActive);
  void ShowTrainFinishAnimation();
  float GetTrainAnimDuration() const;

 private:
  Inject<LobbyTutorialView> view_;
};

}  // namespace zandrel
