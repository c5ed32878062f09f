/*
 * Fires animator triggers, and finds by polling which tagged colliders overlap an object. On each
 * update TriggerCaller compares the present contacts with the previous ones and turns the
 * differences into named calls on the configured targets, exits before enters.
 */
#include "framework/tools/scene_tools.h"

#include "engine/animation/animator.h"
#include "engine/base/checked.h"

namespace zandrel {

void AnimTool::ResetAllAndSetTrigger(Animator& animator, std::string_view triggerName) {
  // A trigger set earlier and not yet consumed could otherwise still fire beside the new one.
  animator.ResetAllTriggers();
  animator.SetTrigger(triggerName);
}

TriggerCaller::TriggerCaller(std::vector<std::string> tagNames, std::vector<FunctionCallData> calls)
    : tagNames_(std::move(tagNames)), calls_(std::move(calls)) {
  SetUpdating_(true);
}

void TriggerCaller::OnUpdate_(float) {
  const auto before = std::exchange(contacts_, FindContacts_());
  for (const auto& collider : before) {
    // A handle that has become empty since the last update makes no exit call.
    if (collider && !Contains(contacts_, collider)) MakeCalls_(TriggleType::ON_EXIT);
  }
  for (const auto& collider : contacts_) {
    if (!Contains(before, collider)) MakeCalls_(TriggleType::ON_ENTER);
  }
}

std::vector<Handle<TriggerCollider>> TriggerCaller::FindContacts_() const {
  const Rect volume = GetObject().Rect().WorldRect();
  std::vector<Handle<TriggerCollider>> contacts;
  for (const Object* root : World::Current().Roots()) {
    for (TriggerCollider* collider : root->GetAllInChildren<TriggerCollider>()) {
      // A collider that stops running or loses its tag drops out here, which OnUpdate_ reports as
      // an exit.
      if (!collider->IsRunning() || !Contains(tagNames_, collider->Tag)) continue;
      if (!volume.Intersect(collider->GetObject().Rect().WorldRect()).IsEmpty()) contacts.emplace_back(collider);
    }
  }
  return contacts;
}

void TriggerCaller::MakeCalls_(TriggleType type) const {
  for (const FunctionCallData& call : calls_) {
    if (call.TriggerType != type || !call.TargetObject || call.FuncName.empty()) continue;
    // By index, since an operation may add a component.
    const auto& components = call.TargetObject->Components();
    for (size_t i = 0; i < components.size(); ++i) {
      // Every receiver among the target's components gets the call, not just the first, and isn't
      // told which collider caused it.
      if (auto* receiver = dynamic_cast<NamedCallReceiver*>(components[i].get()))
        receiver->Call(call.FuncName, call.Parm);
    }
  }
}

}  // namespace zandrel
