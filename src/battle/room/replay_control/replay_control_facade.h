// The controls for watching a recorded battle: play, pause, speed, the next and the previous round, and quit.
#pragma once

#include "battle/model/time_scale.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

class DialogObserver;
class ReplayControlView;
enum class ReplayButton;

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
