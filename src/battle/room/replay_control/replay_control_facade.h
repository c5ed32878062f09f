// The controls for watching a recorded battle: play, pause, speed, the next and the previous round, and quit.
#pragma once

#include "battle/model/time_scale.h"
#include "engine/animation/animator.h"
#include "framework/time/event_invoker.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class DialogObserver;

enum class ReplayButton { AnyPlace, Play, Pause, Speed, Next, Previous, Switch, Quit };

class ReplayControlView : public UIViewBase {
 public:
  void RegisterOnClick(Callback<ReplayButton> action) { onClick_ = std::move(action); }
  void SetSpeed(float speed);
  void SetPlaying(bool isPlaying);
  void PlayShowAnim() { controls_->SetTrigger("Show"); }
  void PlayHideAnim() { controls_->SetTrigger("Hide"); }

 private:
  void SetUpHook_() override;

  Child<Animator> controls_{this, "controls"};
  Child<UIButtonView> anyPlace_{this, "any_place"};
  Child<UIButtonView> play_{this, "play"};
  Child<UIButtonView> pause_{this, "pause"};
  Child<UIButtonView> speed_{this, "speed"};
  Child<UIButtonView> next_{this, "next"};
  Child<UIButtonView> previous_{this, "previous"};
  Child<UIButtonView> switch_{this, "switch"};
  Child<UIButtonView> quit_{this, "quit"};
  Child<UITextView> speedText_{this, "speed/label"};
  Callback<ReplayButton> onClick_;
};

class ReplayControlFacade {
 public:
  static constexpr int kDefaultRoundCount = 10;

  // Starts to play the first round, with the controls hidden.
  void OpenPanel(int roundCount = kDefaultRoundCount);
  void ClosePanel();
  // The panel's timers run in real time, whatever the replay's speed.
  void OnUpdateUnScaleDeltaTime();

  // Rounds count from 1.
  void RegisterOnChangePlayRound(Callback<int> action) { onChangePlayRound_ = std::move(action); }

 private:
  void OnClick_(ReplayButton button);
  void SetPlaying_(bool isPlaying);
  void SpeedUp_();
  void PlayNext_();
  void PlayPrevious_();
  void StartRound_();
  void LockPreviousRound_() { canPlayPreviousRound_ = false; }
  void AskToQuit_();
  void ShowControls_();
  void HideControls_();

  Inject<ReplayControlView> view_;
  Inject<TimeScaleModel> timeScale_;
  Inject<DialogObserver> dialogs_;
  EventInvoker eventInvoker_;
  Callback<int> onChangePlayRound_;
  int round_ = 1;
  int lastRound_ = 1;
  bool isPlaying_ = false;
  bool canPlayPreviousRound_ = true;
  bool areControlsShown_ = false;
};

}  // namespace zandrel
