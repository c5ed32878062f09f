// The exercise of holding a hero's card to read its skill.
#pragma once

#include "engine/widgets/box.h"
#include "tutorial/framework/click_views.h"
#include "tutorial/framework/step.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {

class TutorialParser;

// A bar fills while the finger stays down. The skill then shows for two seconds, or for as long as the finger stays.
class TutorialLongPressHeroView : public TutorialOverlayView {
 public:
  // `onSuccess` runs as the view hides.
  void Start(float pressDuration, Callback<> onSuccess);
  void OnUpdate(float deltaTime);

 private:
  enum class State { Waiting, Pressing, Holding, Released };

  void SetUpHook_() override;
  void Enter_(State state);

  Inject<TouchScreenAssistant> touches_;
  Child<TutorialSpotView> spot_{this, "spot"};
  Child<Object> pointerView_{this, "hold"};
  Child<Object> barObject_{this, "progress"};
  Child<Box> bar_{this, "progress/fill"};
  Child<Object> longPressHintObject_{this, "hint"};
  Child<Object> skill_{this, "skill_note"};
  Callback<> onPressSuccessEvent_;
  State state_ = State::Waiting;
  float pressDuration_ = 0;
  float currentDuration_ = 0;
  float leastCompleteDuration_ = 0;
};

class SkillLongPressStep : public BaseTutorialStep {
 public:
  void Active() override;

 private:
  void OnUpdateHook_(float deltaTime) override { view_->OnUpdate(deltaTime); }

  Inject<TutorialLongPressHeroView> view_;
  Inject<TutorialParser> texts_;
};

}  // namespace zandrel
