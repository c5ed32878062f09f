// How fast the battle plays: the engine's time scale is the battle's speed times the replay's.
#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "framework/inject/inject.h"

namespace zandrel {

class BattleSpeedInfo {
 public:
  static constexpr bool kAutoBind = true;

  void RecoverySpeed() { currentSpeed_ = kNormal; }
  void SpeedSlowDown() { currentSpeed_ = kSlowDown; }
  void SpeedUp() { currentSpeed_ = kSpeedUp; }
  float GetCurrentSpeed() const { return currentSpeed_; }

 private:
  static constexpr float kNormal = 1;
  static constexpr float kSlowDown = 0.25f;  // While a player is about to die.
  static constexpr float kSpeedUp = 5;       // To catch up with the server.

  float currentSpeed_ = kNormal;
};

class ReplaySpeedInfo {
 public:
  static constexpr bool kAutoBind = true;

  explicit ReplaySpeedInfo(std::vector<float> speedOption = {1, 1.5f, 2});

  void ResetToDefault() { Select_(0); }
  void Play() { Select_(optionIndex_); }
  void Pause() { currentSpeed_ = 0; }
  // After the last step comes the first.
  void SpeedUp() { Select_(optionIndex_ + 1); }
  float GetCurrentSpeed() const { return currentSpeed_; }

 private:
  void Select_(std::size_t index);

  std::vector<float> speedOption_;
  std::size_t optionIndex_ = 0;
  float currentSpeed_ = 1;
};

class TimeScaleModel {
 public:
  static constexpr bool kAutoBind = true;

  TimeScaleModel();

  void BattleSpeedRecovery();
  void BattleSpeedSlowDown();
  void BattleSpeedSpeedUp();

  void ResetReplaySpeed();
  void StartReplay();
  void PauseReplay();
  void ReplaySpeedUp(bool canSetTimeScale);
  float GetReplaySpeed() const { return replaySpeed_->GetCurrentSpeed(); }

 private:
  void SetTimeScale_();

  Inject<ReplaySpeedInfo> replaySpeed_;
  Inject<BattleSpeedInfo> battleSpeed_;
};

}  // namespace zandrel
