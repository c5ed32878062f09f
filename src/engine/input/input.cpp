/*
 * Turns queued window events into touch state, key state and calls on input handlers. Push only
 * stores an event; Dispatch ages the last round's state and then applies events in order until one
 * must wait for the next round. A touch event updates its Touch, in screen pixels, and its
 * Pointer, in world units, which carries the press, drag and hover from Press_ through Move_ to
 * Release_. Keys and text go to the focused handler. Since handlers may change the tree, targets
 * are held as handles and tested again before a call.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/base/cause.h"
#include "engine/base/checked.h"
#include "engine/input/hit_test.h"
#include "engine/input/modal.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace zandrel {
namespace {

// Stage units that a pointer travels before it is a drag.
constexpr float kDragThreshold = 10;

bool IsOver(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
Vec2 ToWorld(Vec2 screen) { return World::Current().GetStage().ToWorld(screen); }

// A copy, since what a handler does may change the tree.
std::vector<Handle<InputHandler>> HandlersFrom(const Object* object) {
  // The nearest object's handlers come first and the root's last, which is the order in which they
  // are offered an event.
  std::vector<Handle<InputHandler>> handlers;
  for (; object; object = object->Parent()) {
    for (InputHandler* handler : object->InputHandlers()) {
      if (handler->IsRunning()) handlers.emplace_back(handler);
    }
  }
  return handlers;
}

}  // namespace

Input& Input::Current() { return World::Current().Service<Input>(); }

void Input::Push(InputEvent event) { queue_.push_back(std::move(event)); }

void Input::Dispatch() {
  // A finished touch stays listed until the next Dispatch, so that its Ended or Cancelled can be
  // seen for one round. The others start the round as Stationary with no movement.
  std::erase_if(touches_, [](const Touch& touch) { return IsOver(touch.Phase); });
  for (Touch& touch : touches_) touch = {touch.Finger, TouchPhase::Stationary, touch.Position, {}};
  pressedKeys_.clear();
  if (focus_ && !focus_->IsRunning()) SetFocus(nullptr);

  // The first event that must wait holds back all those behind it, which keeps their order.
  while (!queue_.empty() && !MustWait_(queue_.front())) {
    // Taken off the queue before it is applied: a handler may push more, and an event whose
    // handler throws is not applied twice.
    const InputEvent event = std::move(queue_.front());
    queue_.pop_front();
    const Cause::Scope cause(Cause::New());
    Guarded([&] { std::visit([this](const auto& typed) { Apply_(typed); }, event); });
  }
}

// Keeps a quick tap visible: when Began and Ended of one finger arrive together, Ended waits a
// round, so readers see Began first. A new Began likewise waits until the finger's finished touch
// has been dropped. Moves don't wait for each other and merge into one round.
bool Input::MustWait_(const InputEvent& event) {
  const auto* touchEvent = std::get_if<TouchEvent>(&event);
  const Touch* touch = touchEvent ? FindTouch_(touchEvent->Finger) : nullptr;
  if (!touch) return false;
  return touch->Phase == TouchPhase::Began || IsOver(touch->Phase);
}

bool Input::IsKeyHeld(Key key) const { return Contains(heldKeys_, key); }
bool Input::WasKeyPressed(Key key) const { return Contains(pressedKeys_, key); }

Touch* Input::FindTouch_(int finger) { return FindBy(touches_, &Touch::Finger, finger); }

Input::Pointer& Input::PointerOf_(int finger) {
  for (Pointer& pointer : pointers_) {
    if (pointer.Event.Finger == finger) return pointer;
  }
  return pointers_.emplace_back(Pointer{.Event = {.Finger = finger}});
}

void Input::Apply_(const TouchEvent& event) {
  Touch* touch = FindTouch_(event.Finger);
  Pointer& pointer = PointerOf_(event.Finger);
  const Vec2 position = ToWorld(event.Position);
  if (touch && event.Phase == TouchPhase::Began) {
    // It went down again with no word of its lifting (its end went to another window): the old press ends unclicked.
    touch->Phase = TouchPhase::Cancelled;
    Release_(pointer, true);
    std::erase_if(touches_, [&](const Touch& held) { return held.Finger == event.Finger; });
    // The erased touch must not be used again; with null, the event goes on below as a fresh
    // press.
    touch = nullptr;
  }
  if (!touch && event.Phase == TouchPhase::Began) {
    // Without multi-touch, a finger that comes while another touch is listed is dropped. Its later
    // events find no Touch, so they can't press or drag.
    if (!multiTouch_ && !touches_.empty()) return;
    touches_.push_back({event.Finger, TouchPhase::Began, event.Position, {}});
    Press_(pointer, position);
  } else if (touch) {
    const bool moved = event.Position != touch->Position;
    // Adds up over the round: moves of 3 and 4 pixels make 7.
    touch->Delta += event.Position - touch->Position;
    touch->Position = event.Position;
    if (moved || IsOver(event.Phase)) touch->Phase = IsOver(event.Phase) ? event.Phase : TouchPhase::Moved;
    // The move comes before the release, so that a drag and the click test both see the final
    // position.
    Move_(pointer, position);
    if (IsOver(event.Phase)) Release_(pointer, event.Phase == TouchPhase::Cancelled);
  } else if (event.Finger == kMouseFinger && event.Phase == TouchPhase::Moved) {
    Move_(pointer, position);
  }
}

void Input::Apply_(const WheelEvent& event) {
  for (const Handle<InputHandler>& handler : HandlersFrom(HitTest(ToWorld(event.Position)))) {
    // The first handler to answer true keeps the wheel from those further up.
    if (handler->OnWheel_(event.Delta)) return;
  }
}

void Input::Apply_(const KeyEvent& event) {
  // Erasing first tells a repeat from a new press and keeps each key in the list at most once.
  const bool repeated = std::erase(heldKeys_, event.Key) > 0;
  if (event.Down) heldKeys_.push_back(event.Key);
  if (focus_) {
    // While something has focus, keys count as held but not as pressed, so WasKeyPressed doesn't
    // answer to typing.
    focus_->OnKey_(event);
  } else if (event.Down && !repeated) {
    pressedKeys_.push_back(event.Key);
  }
}

void Input::Apply_(const TextEvent& event) {
  if (focus_) focus_->OnText_(event);
}

void Input::Apply_(const CompositionEvent& event) {
  if (focus_) focus_->OnComposition_(event);
}

bool Input::TakesPresses_(const Object& object) {
  return std::ranges::any_of(object.InputHandlers(), [](const InputHandler* handler) {
    return handler->IsRunning() && handler->TakesPresses_();
  });
}

// A pop-up that came by itself while the finger was down, such as a dialog that an answer brought, took the release
// from what the press was meant for: that still counts as a click where it lands within what was pressed. The pop-up is
// a modal that showed since the press, at the hit object or beside one of its ancestors, as a dialog's scrim lies
// under its frame.
bool Input::WasCoveredSincePress_(const Pointer& pointer, const Object& pressed, const Object* hit) {
  if (Modal::Openings() == pointer.ModalOpenings || !pressed.IsActiveInHierarchy()) return false;
  if (!pressed.Rect().WorldRect().Contains(pointer.Event.Position)) return false;
  const auto showedSincePress = [&pointer](const Object* object) {
    const Modal* modal = object->Get<Modal>();
    // Openings are compared by number: with 3 noted at the press, a modal whose opening is 4
    // showed since.
    return modal && modal->IsEnabled() && object->IsActiveInHierarchy() && modal->Opening() > pointer.ModalOpenings;
  };
  for (const Object* cover = hit; cover; cover = cover->Parent()) {
    // From here up, the objects contain the pressed one too, so none of them can be its cover.
    if (pressed.IsWithin(*cover)) return false;
    if (showedSincePress(cover) || std::ranges::any_of(cover->Children(), showedSincePress)) return true;
  }
  return false;
}

void Input::Send_(const Handle<Object>& object, Hook hook, const PointerEvent& event) {
  // By index, with the handle tested each time, since a hook may destroy the object or change its
  // list of handlers.
  for (std::size_t i = 0; object && i < object->InputHandlers().size(); ++i) {
    Send_(Handle<InputHandler>(object->InputHandlers()[i]), hook, event);
  }
}

void Input::Send_(const Handle<InputHandler>& handler, Hook hook, const PointerEvent& event) {
  if (handler && handler->IsRunning()) GuardedAt(handler->GetObject(), [&] { (*handler.*hook)(event); });
}

void Input::Press_(Pointer& pointer, Vec2 position) {
  // Only the finger survives from the last press; every other field starts afresh.
  pointer.Event = {.Finger = pointer.Event.Finger, .Position = position, .PressPosition = position};
  pointer.Down = true;
  pointer.DragDecided = false;
  Object* hit = HitTest(position);
  // The hit itself, where the search for a drag handler starts, while `Pressed` may be one of its
  // ancestors.
  pointer.Origin = hit;
  // A press outside the focused handler's object takes the focus away, before any handler hears of
  // the press.
  if (focus_ && !(hit && hit->IsWithin(focus_->GetObject()))) SetFocus(nullptr);
  Hover_(pointer, hit);
  pointer.Pressed = PressTarget(hit);
  Send_(Handle(pointer.Pressed), &InputHandler::OnPointerDown_, pointer.Event);
  for (const auto& handler : HandlersFrom(hit)) Send_(handler, &InputHandler::OnPressWithin_, pointer.Event);
  // What the press itself opened is not what came by itself.
  pointer.ModalOpenings = Modal::Openings();
}

void Input::Move_(Pointer& pointer, Vec2 position) {
  PointerEvent& event = pointer.Event;
  event.Delta = position - event.Position;
  event.Position = position;
  Hover_(pointer, HitTest(position));
  // Hovering is followed with the button up as well; only a press that really moved can drag.
  if (!pointer.Down || event.Delta == Vec2{}) return;

  // Measured in a straight line from the press, not along the path: (6, 8) away is exactly 10 and
  // still no drag. The question is then settled for this press, even if no handler takes the drag.
  if (!pointer.DragDecided && (position - event.PressPosition).Length() > kDragThreshold) {
    pointer.DragDecided = true;
    for (const Handle<InputHandler>& handler : HandlersFrom(pointer.Origin.Get())) {
      if (!handler->TakesDrag_(event)) continue;
      BeginDrag_(pointer, *handler);
      break;
    }
  }
  // Also sent for the move that began the drag, right after OnBeginDrag_.
  Send_(Handle(pointer.Dragged), &InputHandler::OnDrag_, event);
}

void Input::Release_(Pointer& pointer, bool cancelled) {
  pointer.Down = false;
  // Empties `Pressed`, so a cancelled press can neither click nor get a second OnPointerUp_ below.
  if (cancelled) CancelPress_(pointer);
  const Handle<Object> pressed = std::exchange(pointer.Pressed, nullptr);
  Object* hit = HitTest(pointer.Event.Position);
  // Decided before the hooks run, as they may change the tree, and before EndDrag_ clears
  // `Dragged`, which rules a click out.
  const bool clicked =
      pressed && !pointer.Dragged && (pressed == PressTarget(hit) || WasCoveredSincePress_(pointer, *pressed, hit));
  Send_(pressed, &InputHandler::OnPointerUp_, pointer.Event);
  if (clicked) Send_(pressed, &InputHandler::OnClick_, pointer.Event);
  EndDrag_(pointer, cancelled);
  Hover_(pointer, nullptr);
}

void Input::BeginDrag_(Pointer& pointer, InputHandler& handler) {
  // When a list takes the drag from a button inside it, the button's press ends as cancelled. An
  // object that drags itself stays pressed until the release.
  if (pointer.Pressed != &handler.GetObject()) CancelPress_(pointer);
  pointer.DragDecided = true;
  pointer.Dragged = handler;
  Send_(Handle(handler), &InputHandler::OnBeginDrag_, pointer.Event);
}

void Input::EndDrag_(Pointer& pointer, bool cancelled) {
  // A copy, so that `Cancelled` doesn't stick to the pointer's own event.
  PointerEvent event = pointer.Event;
  event.Cancelled = cancelled;
  Send_(std::exchange(pointer.Dragged, nullptr), &InputHandler::OnEndDrag_, event);
}

void Input::CancelPress_(Pointer& pointer) {
  PointerEvent event = pointer.Event;
  event.Cancelled = true;
  Send_(std::exchange(pointer.Pressed, nullptr), &InputHandler::OnPointerUp_, event);
}

void Input::Hover_(Pointer& pointer, Object* hit) {
  std::vector<Handle<Object>> chain;
  for (Object* object = hit; object; object = object->Parent()) chain.emplace_back(object);
  // The new chain is stored before any hook runs. Objects in both chains hear nothing: going from
  // one button to its neighbour in a panel exits the first and enters the second, but not the
  // panel.
  const std::vector<Handle<Object>> previous = std::exchange(pointer.Hovered, chain);
  for (const Handle<Object>& object : previous) {
    if (!Contains(chain, object)) Send_(object, &InputHandler::OnPointerExit_, pointer.Event);
  }
  for (const Handle<Object>& object : chain) {
    if (!Contains(previous, object)) Send_(object, &InputHandler::OnPointerEnter_, pointer.Event);
  }
}

void Input::CancelPresses() {
  // By index, since a hook may bring in another pointer.
  for (std::size_t i = 0; i < pointers_.size(); ++i) CancelPress_(pointers_[i]);
}

void Input::HandOverDrags(const Object& cover) {
  for (Pointer& pointer : pointers_) {
    // Concerns held pointers that drag nothing yet and were pressed within `cover`. They look for
    // a drag handler again from what lies under them now, while `Pressed` stays as it is.
    if (!pointer.Down || pointer.Dragged || !pointer.Origin || !pointer.Origin->IsWithin(cover)) continue;
    pointer.Origin = HitTest(pointer.Event.Position);
    pointer.DragDecided = false;
  }
}

void Input::CancelTouches() {
  // The fingers that are down once the queue has been applied, the queue's own presses included.
  std::vector<Touch> held;
  for (const Touch& touch : touches_) {
    if (!IsOver(touch.Phase)) held.push_back(touch);
  }
  for (const InputEvent& event : queue_) {
    const auto* touch = std::get_if<TouchEvent>(&event);
    if (!touch) continue;
    // The queue is played through on a copy: with finger 1 held and its Ended queued before a
    // Began of finger 2, only finger 2 is left to cancel.
    if (Touch* known = FindBy(held, &Touch::Finger, touch->Finger)) {
      known->Position = touch->Position;
      if (IsOver(touch->Phase)) std::erase_if(held, [&](const Touch& old) { return old.Finger == touch->Finger; });
    } else if (touch->Phase == TouchPhase::Began) {
      held.push_back({touch->Finger, TouchPhase::Began, touch->Position, {}});
    }
  }
  // Queued behind everything else, so the cancelling takes effect in a later Dispatch, not at this
  // call.
  for (const Touch& touch : held) Push(TouchEvent{TouchPhase::Cancelled, touch.Position, touch.Finger});
}

InputHandler* Input::Focus() const { return focus_.Get(); }

void Input::SetFocus(InputHandler* handler) {
  if (focus_ == handler) return;
  // The focus changes before the old handler is told, so Focus() already gives the new one inside
  // OnFocusLost_.
  const Handle<InputHandler> previous = std::exchange(focus_, handler);
  if (previous) GuardedAt(previous->GetObject(), [&] { previous->OnFocusLost_(); });
}

}  // namespace zandrel
