// What the window, the driver and tests tell the input system.
#pragma once

#include <string>
#include <variant>

#include "engine/base/math.h"

namespace zandrel {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// The finger that the mouse counts as.
inline constexpr int kMouseFinger = 0;

// Positions are screen pixels from the bottom left. Moved for a finger that isn't down is the mouse hovering.
struct TouchEvent {
  TouchPhase Phase = TouchPhase::Began;
  Vec2 Position;
  int Finger = kMouseFinger;
};

struct WheelEvent {
  Vec2 Position;
  // Notches; positive is away from the player (towards the top of a list) or to the right.
  Vec2 Delta;
};

enum class Key {
  Escape,
  Enter,
  Tab,
  Space,
  Backspace,
  Delete,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  A,
  B,
  C,
  H,
  I,
  L,
  R,
  V,
  W,
  X
};

// A held key repeats its Down event.
struct KeyEvent {
  zandrel::Key Key = zandrel::Key::Escape;
  bool Down = true;
  bool Control = false;
  bool Shift = false;
};

// UTF-8 that was typed, or committed by an input method.
struct TextEvent {
  std::string Text;
};

// What an input method shows before it commits; empty when it has finished. The caret counts code points.
struct CompositionEvent {
  std::string Text;
  int Caret = 0;
};

using InputEvent = std::variant<TouchEvent, WheelEvent, KeyEvent, TextEvent, CompositionEvent>;

}  // namespace zandrel
