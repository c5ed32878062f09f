// The lobby page of both tutorial scenes, the training bar and the battle button, and the block around them.
#pragma once

#include "engine/widgets/box.h"
#include "tutorial/framework/overlays.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// Its four texts are in its template.
class LobbyTutorialView : public UIViewBase {
 public:
  void RegisterOnClickBattle(Callback<> action) { battleButton_->RegisterOnClick(std::move(action)); }
  void SetPbar(float progress, std::string_view exp);
  void SetBattleFingerActive(bool isActive) { battleFingerObject_->SetActive(isActive); }
  void ShowTrainFinishAnimation() { trainFinishedObject_->Show(); }
  float GetTrainAnimDuration() const { return trainFinishedObject_->GetAnimDuration(); }

 private:
  Child<Box> newbiePBar_{this, "training/fill"};
  Child<UITextView> newbieExp_{this, "training/label"};
  Child<UIButtonView> battleButton_{this, "battle"};
  Child<TutorialOverlayView> trainFinishedObject_{this, "finished"};
  Child<Object> battleFingerObject_{this, "finger"};
};

// Leaves only the battle button within reach.
class LobbyTutorialBlockView : public TutorialOverlayView {};
class LobbyTutorialBlockPresenter : public TutorialOverlayPresenter<LobbyTutorialBlockView> {};

}  // namespace zandrel
