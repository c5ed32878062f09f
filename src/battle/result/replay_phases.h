// Who plays which phase of the replay, and the fixed orders in which the handlers are addressed and ticked.
#pragma once

#include <map>
#include <vector>

#include "battle/result/replay_sequencer.h"
#include "framework/inject/inject.h"

namespace zandrel {

// What the sequencer knows when a phase starts.
struct PhaseStart {
  const PhaseCallbacks& Callbacks;
  float AbsorbedAttack = 0;
  bool IsGameOver = false;
};

class ReplayPhases {
 public:
  ReplayPhases();

  const std::vector<SkillHandlerBase*>& Handlers() const { return handlers_; }
  void SetUp();
  void Initialize();
  void Play(ReplayPhase phase, const PhaseStart& start) const;
  void OnUpdate(float deltaTime) const;
  // Clears the screen after the last phase.
  void EndProcess();
  void ForceQuit();
  void ReleaseAllAssets() const;
  // The panel behind which the replay catches up with the server.
  void ShowWaitingPanel(bool isShown);

 private:
  template <class T>
  T& Get_() const;
  template <class Handler>
  void Lists_();
  template <class Handler>
  void Plays_(ReplayPhase phase, void (Handler::*start)());
  template <class T>
  void Ticks_();

  void ListHandlers_();
  void ListRowPhases_();
  void ListClosingPhases_();
  void ListTicks_();
  void ListPresenterTicks_();
  void ClearFor_(ReplayPhase phase) const;
  void ShowSkillEffects_();
  void StartEnd_(const PhaseStart& start);

  Kernel& kernel_;
  std::vector<SkillHandlerBase*> handlers_;
  std::map<ReplayPhase, Callback<const PhaseStart&>> starts_;
  std::vector<Callback<float>> ticks_;
};

}  // namespace zandrel
