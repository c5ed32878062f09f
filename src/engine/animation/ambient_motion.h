// The motion that a screen makes for its own sake: turning rays, a breathing glow, a bobbing emblem, drifting motes.
// Templates mark it, on a clip or on particles (`ambient="true"`); what tells the player something (a countdown, cards
// dealt, coins flying) is never marked so.
#pragma once

namespace zandrel {

// Where every moving pixel costs the processor, marked motion comes to rest when the player has left the game alone
// for a while, as a phone saves its battery, and wakes at the next input or when a screen opens. A world's service;
// its app ticks it each frame.
class AmbientMotion {
 public:
  // Seconds without input before the motion starts to come to rest, and the seconds that it takes to settle or to
  // pick up again.
  static constexpr float kRestAfter = 5;
  static constexpr float kSettling = 1;

  static AmbientMotion& Current();

  // Off at first: the motion never rests.
  void SetRestsWhenIdle(bool rests);

  // Input, or a screen opened.
  void Wake() { idle_ = 0; }
  // Runs `change`, a decoration's own (the lobby's carousel turning to its next page, whose dot pops in again),
  // without waking the motion: it is no news.
  template <class Change>
  void Unnoticed(Change&& change) {
    const float idle = idle_;
    change();
    idle_ = idle;
  }
  void Advance(float unscaledDeltaTime);

  // 0 while the motion plays as it is, 1 once it is still, eased in between.
  float Rest() const;

 private:
  bool restsWhenIdle_ = false;
  float idle_ = 0;
  float settled_ = 0;  // From 0 to 1 at an even pace.
};

}  // namespace zandrel
