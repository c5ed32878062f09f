// Numbers that count up or down over time, and evenly spaced ticks. The owner calls OnUpdate from its own tick.
#pragma once

#include <vector>

#include "engine/base/callback.h"

namespace zandrel {

// Reports the number in every frame in which it differs from the start.
class SlowlyChangingNumberTool {
 public:
  void SetStartNumber(int startNumber, float duration);
  void StartPlayNumber(int targetNumber);
  void Stop() { isEffectStart_ = false; }
  void RegisterOnNumberAddition(Callback<int> callback) { onNumberAdditionEvent_ = std::move(callback); }
  void RegisterOnceOnEndEvent(Callback<> callback) { onPlayEffectEndEvent_ = std::move(callback); }
  void OnUpdate(float deltaTime);

 private:
  bool isEffectStart_ = false;
  int startNumber_ = 0;
  int targetNumber_ = 0;
  float performanceDuration_ = 0;
  float passingEffectTime_ = 0;
  Callback<> onPlayEffectEndEvent_;
  Callback<int> onNumberAdditionEvent_;
};

// Spreads a number of ticks over a duration. Both callbacks are dropped at its end and by Stop.
class TickerTapeTimerTool {
 public:
  void SetTotalDots(int totalDots) { totalDots_ = totalDots; }
  void SetDuration(float seconds) { duration_ = seconds; }
  void RegisterOnTickEvent(Callback<> callback) { onTickEvent_ = std::move(callback); }
  void RegisterOnEndEvent(Callback<> callback) { onEndEvent_ = std::move(callback); }
  void Start();
  void Stop();
  void OnUpdate(float deltaTime);

 private:
  bool isTicking_ = false;
  int currentDot_ = 0;
  int totalDots_ = 0;
  float currentTimer_ = 0;
  float duration_ = 0;
  float singleTickPassingTime_ = 0;
  Callback<> onTickEvent_;
  Callback<> onEndEvent_;
};

struct AddNumberEventData {
  int StartNumber = 0;
  int TargetNumber = 0;
  float Duration = 0;
  Callback<> OnPlayFinishedEvent;
  Callback<int> OnNumberAdditionEffectEvent;
};

// Runs several counts at once, the newest first. Each reports its number in every frame.
class AddNumberQueueCalculator {
 public:
  void PlayChangeEffect(AddNumberEventData request) { queueEvents_.push_back({std::move(request)}); }
  void OnUpdate(float deltaTime);

 private:
  struct AddNumberQueueData {
    AddNumberEventData Request;
    float PassingTime = 0;
    bool IsNeedDestroy = false;
  };

  std::vector<AddNumberQueueData> queueEvents_;
};

}  // namespace zandrel
