// The frame's touches and keys, and their delivery to input handlers.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/input/events.h"
#include "engine/input/input_handler.h"

namespace zandrel {

class Object;

// In screen pixels from the bottom left.
struct Touch {
  int Finger = kMouseFinger;
  TouchPhase Phase = TouchPhase::Began;
  Vec2 Position;
  // Since the previous frame.
  Vec2 Delta;
};

class Input {
 public:
  // The current world's.
  static Input& Current();

  // Queues an event for the next frame. A touch begins and ends in frames of its own, so polling misses no tap.
  void Push(InputEvent event);
  bool HasQueuedEvents() const { return !queue_.empty(); }
  // Applies the queued events and calls the handlers; the app does this once a frame.
  void Dispatch();

  // The fingers that are down or were lifted in this frame, oldest first.
  const std::vector<Touch>& Touches() const { return touches_; }
  bool IsKeyHeld(Key key) const;
  // Went down in this frame while nothing had the focus.
  bool WasKeyPressed(Key key) const;
  // While off, a second finger is ignored.
  bool IsMultiTouchEnabled() const { return multiTouch_; }
  void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }

  // Releases whatever is pressed, without a click.
  void CancelPresses();
  // Ends every touch as cancelled in the next frame, those still queued to begin too.
  void CancelTouches();
  // The fingers pressed on `cover`, or on what it holds, whose drag nothing has taken: once the cover has gone, what
  // then lies under each of them may take its drag. Their presses stay where they were, so that no click follows.
  void HandOverDrags(const Object& cover);

  // Keys and text go to the focus. It is lost by a press outside its object, or when it stops running.
  InputHandler* Focus() const;
  void SetFocus(InputHandler* handler);

 private:
  struct Pointer {
    PointerEvent Event;
    bool Down = false;
    bool DragDecided = false;
    // Modal::Openings() as the press began.
    std::uint64_t ModalOpenings = 0;
    Handle<Object> Origin;
    Handle<Object> Pressed;
    Handle<InputHandler> Dragged;
    // The hit object and its ancestors.
    std::vector<Handle<Object>> Hovered;
  };
  using Hook = void (InputHandler::*)(const PointerEvent&);

  friend Object* PressTarget(Object* hit);
  static bool TakesPresses_(const Object& object);
  static bool WasCoveredSincePress_(const Pointer& pointer, const Object& pressed, const Object* hit);
  static void Send_(const Handle<Object>& object, Hook hook, const PointerEvent& event);
  static void Send_(const Handle<InputHandler>& handler, Hook hook, const PointerEvent& event);

  bool MustWait_(const InputEvent& event);
  void Apply_(const TouchEvent& event);
  void Apply_(const WheelEvent& event);
  void Apply_(const KeyEvent& event);
  void Apply_(const TextEvent& event);
  void Apply_(const CompositionEvent& event);

  Touch* FindTouch_(int finger);
  Pointer& PointerOf_(int finger);
  void Press_(Pointer& pointer, Vec2 position);
  void Move_(Pointer& pointer, Vec2 position);
  void Release_(Pointer& pointer, bool cancelled);
  void BeginDrag_(Pointer& pointer, InputHandler& handler);
  void EndDrag_(Pointer& pointer, bool cancelled);
  void CancelPress_(Pointer& pointer);
  void Hover_(Pointer& pointer, Object* hit);

  std::deque<InputEvent> queue_;
  std::vector<Touch> touches_;
  std::deque<Pointer> pointers_;
  std::vector<Key> heldKeys_;
  std::vector<Key> pressedKeys_;
  Handle<InputHandler> focus_;
  bool multiTouch_ = true;
};

}  // namespace zandrel
