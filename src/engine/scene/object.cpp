/*
 * Keeps the scene tree and runs the components' hooks as objects become active or inactive. A
 * change of activity first settles the flags of the subtree, then each affected component compares
 * its own state with them in Refresh_, which wakes, enables or disables it. Starts, updates and
 * removals are only queued here, in lists of the current World. Changes to the tree also mark the
 * layout of the parents concerned as dirty.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <numbers>
#include <stdexcept>

#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "engine/input/input_handler.h"
#include "engine/render/graphic.h"
#include "engine/scene/activations.h"
#include "engine/scene/canvas.h"
#include "engine/scene/world.h"

namespace zandrel {

namespace {
constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;
}

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (object_) Refresh_();
}

// Before the component runs, the wish is only noted, and Refresh_ passes it on when running
// begins. The inUpdateList_ flag keeps a component from being listed twice.
void Component::SetUpdating_(bool updating) {
  updating_ = updating;
  if (!updating_ || !running_ || inUpdateList_) return;
  inUpdateList_ = true;
  World::Current().updating_.emplace_back(this);
}

void Component::Refresh_() {
  // Waking depends on the object alone, so a disabled component wakes too. The flag is set before
  // the hook, or a hook that calls SetEnabled would wake it again.
  if (!awake_ && object_->IsActiveInHierarchy()) {
    awake_ = true;
    GuardedAt(*object_, [this] { OnWake_(); });
  }
  // Worked out after OnWake_, so that a component that disables itself while waking gets no
  // OnEnable_.
  const bool shouldRun = enabled_ && object_->IsActiveInHierarchy();
  if (shouldRun == running_) return;
  running_ = shouldRun;
  if (running_) {
    if (!started_) World::Current().starting_.emplace_back(this);
    SetUpdating_(updating_);
    GuardedAt(*object_, [this] { OnEnable_(); });
  } else {
    GuardedAt(*object_, [this] { OnDisable_(); });
  }
}

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() {
  while (!components_.empty()) {
    // Taken out first, so that a destructor that looks at its object finds only whole components.
    const std::unique_ptr<Component> last = std::move(components_.back());
    components_.pop_back();
  }
}

Object& Object::Create(std::string name) {
  std::vector<Object*>& roots = World::Current().roots_;
  return *roots.emplace_back(new Object(std::move(name)));
}

Object& Object::CreateChild(std::string name) {
  auto* child = new Object(std::move(name));
  child->layer_ = layer_;
  // Copied rather than spread by RefreshActivity_: a new child has no components to tell.
  child->activeInHierarchy_ = activeInHierarchy_;
  child->Link_(this);
  return *child;
}

void Object::Destroy(float delay) {
  if (destroyed_) return;
  World& world = World::Current();
  if (delay > 0) {
    // The object isn't marked yet, so it stays in searches and layouts, and a call without a delay
    // can still take it sooner.
    world.delayed_.push_back({this, world.Time() + delay});
    return;
  }
  // Only the top of the subtree is marked; searches from above stop there and so miss its
  // descendants too. The flag also keeps it from being listed twice.
  destroyed_ = true;
  if (parent_) parent_->rect_.InvalidateLayout();
  world.doomed_.emplace_back(this);
}

void Object::DestroyChildren() {
  // Destroy marks and lists but takes nothing out of children_, so the iterators stay valid.
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) (*child)->Destroy();
}

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void Object::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  if (parent_) parent_->rect_.InvalidateLayout();
  RefreshActivity_();
}

// The flags of the whole subtree change before any hook runs, and the hooks may then change the tree freely.
void Object::RefreshActivity_() {
  std::vector<Component*> affected;
  const auto spread = [&affected](Object& object, const auto& recurse) -> void {
    const bool active = object.active_ && !object.dying_ && (!object.parent_ || object.parent_->activeInHierarchy_);
    // A branch whose flag already agrees is left alone with all below it. Under a parent that
    // turns active, a child switched off by its own flag stays off, and its subtree isn't visited.
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;
    for (const auto& component : object.components_) affected.push_back(component.get());
    for (Object* child : object.children_) recurse(*child, recurse);
  };
  const bool wasActive = activeInHierarchy_;
  spread(*this, spread);
  // Refresh_ reads the flags as they are by now: if an earlier hook switched the tree off again,
  // the components still to come are neither woken nor enabled.
  for (Component* component : affected) component->Refresh_();
  if (!wasActive && activeInHierarchy_ && Activations::OnAny) Activations::OnAny(*this);
}

void Object::Link_(Object* parent) {
  parent_ = parent;
  (parent_ ? parent_->children_ : World::Current().roots_).push_back(this);
  if (parent_) parent_->rect_.InvalidateLayout();
}

void Object::Unlink_() {
  std::erase(parent_ ? parent_->children_ : World::Current().roots_, this);
  if (parent_) parent_->rect_.InvalidateLayout();
  parent_ = nullptr;
  // A slot left from the old parent's layout would go on overriding the anchors under the new one.
  rect_.slot_.reset();
}

void Object::SetParent(Object* parent, Keep keep) {
  if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " can't become its own descendant");
  if (dying_) return;
  // Both depend on the old parent and the old slot, so they are read before Unlink_.
  const Affine world = rect_.LocalToWorld();
  const Vec2 size = rect_.Size();
  Unlink_();
  Link_(parent);
  // Link_ marks the new parent and those above it, but not this object.
  rect_.InvalidateLayout();
  if (keep == Keep::World) {
    const Affine local = parent ? parent->rect_.LocalToWorld().Inverse() * world : world;
    // A matrix can't tell a mirrored x axis from a half turn, so the sign of the present x scale
    // decides. With scale (-1, 1), no rotation and an unturned parent, the x axis is (-1, 0): the
    // mirror gives 0 degrees and (-1, 1) again, where without it they would be 180 degrees and (1,
    // -1).
    const float mirror = std::copysign(1.0f, rect_.Scale().x);
    rect_.SetRotation(std::atan2(local.xAxis.y * mirror, local.xAxis.x * mirror) * kDegreesPerRadian);
    const float yMirror = std::copysign(1.0f, local.Determinant()) * mirror;
    if (local.Determinant() != 0) rect_.SetScale({local.xAxis.Length() * mirror, local.yAxis.Length() * yMirror});
    rect_.SetSize(size);
    rect_.SetLocalPosition(local.origin);
  }
  RefreshActivity_();
}

int Object::SiblingIndex() const {
  const std::vector<Object*>& siblings = parent_ ? parent_->children_ : World::Current().roots_;
  return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  std::vector<Object*>& siblings = parent_ ? parent_->children_ : World::Current().roots_;
  std::erase(siblings, this);
  // The index counts the siblings without this object, which was just taken out: moving A to 1 in
  // A, B, C gives B, A, C.
  siblings.insert(siblings.begin() + std::clamp(index, 0, Count(siblings)), this);
  if (parent_) parent_->rect_.InvalidateLayout();
}

void Object::MoveToFront() { SetSiblingIndex(std::numeric_limits<int>::max()); }

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Object* Object::Find(std::string_view name) const {
  const std::size_t slash = name.find('/');
  std::vector<Object*> queue = children_;
  // Breadth first, so the nearest match wins. The queue grows inside the loop, hence an index and
  // not an iterator.
  for (std::size_t next = 0; next < queue.size(); ++next) {
    Object* candidate = queue[next];
    if (candidate->destroyed_) continue;
    if (candidate->name_ == name.substr(0, slash)) {
      if (slash == std::string_view::npos) return candidate;
      // If this match has no such descendant the search goes on, so for "a/b" a farther a may
      // still answer.
      if (Object* found = candidate->Find(name.substr(slash + 1))) return found;
    }
    queue.insert(queue.end(), candidate->children_.begin(), candidate->children_.end());
  }
  return nullptr;
}

Component& Object::Attach(std::unique_ptr<Component> owned) {
  // The reference is to the component, not to its place in the vector, so it survives hooks that
  // attach more components here.
  Component& component = *components_.emplace_back(std::move(owned));
  component.object_ = this;
  if (auto* graphic = dynamic_cast<Graphic*>(&component)) graphics_.push_back(graphic);
  if (auto* handler = dynamic_cast<InputHandler*>(&component)) inputHandlers_.push_back(handler);
  if (auto* canvas = dynamic_cast<Canvas*>(&component)) canvas_ = canvas;
  rect_.InvalidateLayout();
  // The component is linked and in the object's lists by now, so its hooks can find it there;
  // OnAttach_ comes before any wake or enable.
  component.OnAttach_();
  component.Refresh_();
  return component;
}

std::vector<Component*> Object::SubtreeComponents_() const {
  std::vector<Component*> all;
  const auto collect = [&all](const Object& object, const auto& recurse) -> void {
    for (const auto& component : object.components_) all.push_back(component.get());
    for (const Object* child : object.children_) {
      if (!child->destroyed_) recurse(*child, recurse);
    }
  };
  collect(*this, collect);
  return all;
}

void LogFailureAt(const Object& object, const std::exception& error) {
  LogError(std::string(error.what()) + " (at " + object.Path() + ")");
}

}  // namespace zandrel
