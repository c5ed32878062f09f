// A cool-down that clears itself, for what should be refreshed at most so often. Its owner ticks it.
#pragma once

namespace zandrel {

class RefreshCoolDownTool {
 public:
  void SetCoolDownDuration(float seconds) { coolDownDuration_ = seconds; }
  // Starting it again restarts the whole duration.
  void StartCoolDown() { remaining_ = coolDownDuration_; }
  void StopCoolDown() { remaining_ = 0; }
  bool IsCoolDowning() const { return remaining_ > 0; }
  void OnUpdate(float deltaTime) { remaining_ -= deltaTime; }

 private:
  float coolDownDuration_ = 180;
  float remaining_ = 0;
};

}  // namespace zandrel
