/*
 * Runs the frame and ends the life of what lives in it. BeginFrame advances time and then either
 * swaps the scene or runs posted work; FinishFrame starts and updates components, destroys what is
 * due and lays out the rest. Doomed objects wait in a list that is emptied late in the frame or
 * during an unload, in two passes: hooks first, deletion after.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/scene/canvas.h"
#include "engine/scene/object.h"

namespace zandrel {
namespace {

constexpr float kMaxTimeScale = 10;

World* current = nullptr;

// Pairs compare by depth first, then by sorting order. A canvas without a camera gets the greatest
// depth, so it is drawn after those with one, on top.
std::pair<int, int> DrawingOrder(const Canvas* canvas) {
  const Camera* camera = canvas->GetCamera();
  return {camera ? camera->Depth() : std::numeric_limits<int>::max(), canvas->SortingOrder()};
}

}  // namespace

World::World() : sceneLife_(std::make_shared<bool>()) {
  if (current) throw std::logic_error("There is a World already");
  current = this;
}

World::~World() {
  UnloadScene_(false);
  scenes_.clear();
  // Each service leaves the list before it is destroyed at the end of the round, so its destructor
  // can still look up the services made before it.
  while (!services_.empty()) {
    const std::shared_ptr<void> last = std::move(services_.back().second);
    services_.pop_back();
  }
  // Destructors of services may have made objects or posted work again.
  UnloadScene_(false);
  current = nullptr;
}

World& World::Current() {
  if (!current) throw std::logic_error("There is no World");
  return *current;
}

bool World::Exists() { return current != nullptr; }

void World::RegisterScene(std::string name, Callback<> build) { scenes_[std::move(name)] = std::move(build); }

void World::LoadScene(std::string_view name) {
  if (!scenes_.contains(name)) throw std::invalid_argument("Unknown scene " + std::string(name));
  nextScene_ = name;
}

void World::KeepWithScene(std::shared_ptr<void> thing) { sceneThings_.push_back(std::move(thing)); }
void World::Post(Callback<> work) { posted_.push_back(std::move(work)); }

void* World::FindService_(std::type_index type) const {
  for (const auto& [serviceType, service] : services_) {
    if (serviceType == type) return service.get();
  }
  return nullptr;
}

void World::UnloadScene_(bool keepPersistent) {
  // Goes first, so that scene tokens already test false in the hooks that run below.
  sceneLife_.reset();
  // Hooks and destructors may create further objects, which go too.
  while (true) {
    for (Object* root : roots_) {
      if (!keepPersistent || !root->persistent_) root->Destroy();
    }
    if (doomed_.empty() && sceneThings_.empty()) break;
    // Things go one at a time, and only when no object is waiting. If releasing one dooms objects,
    // they are destroyed in the same round, before the next thing goes.
    if (doomed_.empty()) {
      const std::shared_ptr<void> last = std::move(sceneThings_.back());
      sceneThings_.pop_back();
    }
    DestroyNow_(std::exchange(doomed_, {}));
  }
  std::exchange(posted_, {}).clear();
}

void World::BeginFrame(float unscaledDeltaTime) {
  ++frameCount_;
  unscaledDeltaTime_ = unscaledDeltaTime;
  deltaTime_ = unscaledDeltaTime * timeScale_;
  time_ += deltaTime_;

  if (nextScene_) {
    // Taken out first, so that a LoadScene called by a hook or by the build function counts for
    // the next frame. Work still posted for the old scene is dropped by the unload.
    std::string name = *std::exchange(nextScene_, std::nullopt);
    UnloadScene_(true);
    sceneName_ = std::move(name);
    sceneLife_ = std::make_shared<bool>();
    Guarded(scenes_.at(sceneName_));
  } else {
    // The list is moved out, so work that posts again does so for the next frame.
    for (const Callback<>& work : std::exchange(posted_, {})) Guarded(work);
  }
}

void World::FinishFrame() {
  // Starts come before updates, so a component can have its first update in the frame it starts.
  // Destruction comes before layout, which then needn't measure objects that are going.
  RunStarts_();
  RunUpdates_();
  DestroyDueObjects_();
  UpdateLayout();
}

void World::Step(float unscaledDeltaTime) {
  BeginFrame(unscaledDeltaTime);
  FinishFrame();
}

void World::RunStarts_() {
  // By index and with the size read anew, since OnStart_ may add components; those start in this
  // same pass. The checks skip entries that are gone, stopped or listed twice.
  for (std::size_t i = 0; i < starting_.size(); ++i) {
    Component* component = starting_[i].Get();
    if (!component || !component->running_ || component->started_) continue;
    component->started_ = true;
    GuardedAt(component->GetObject(), [component] { component->OnStart_(); });
  }
  starting_.clear();
}

void World::RunUpdates_() {
  // What joins the list during the loop waits for the next frame.
  for (std::size_t i = 0, count = updating_.size(); i < count; ++i) {
    Component* component = updating_[i].Get();
    if (!component || !component->running_ || !component->updating_ || !component->started_) continue;
    GuardedAt(component->GetObject(), [&] { component->OnUpdate_(deltaTime_); });
  }
  // Entries are dropped only after the loop above, whose indices would shift otherwise. Clearing
  // the flag along with the entry keeps the two in step.
  for (Handle<Component>& component : updating_) {
    if (!component || (component->running_ && component->updating_)) continue;
    component->inUpdateList_ = false;
    component = nullptr;
  }
  std::erase_if(updating_, [](const Handle<Component>& component) { return !component; });
}

void World::DestroyDueObjects_() {
  for (const DelayedDestruction& delayed : delayed_) {
    // Measured in scaled time: at a time scale of 0 no delay runs out.
    if (delayed.Target && delayed.Time <= time_) delayed.Target->Destroy();
  }
  std::erase_if(delayed_, [](const auto& delayed) { return !delayed.Target || delayed.Target->IsDestroyed(); });
  while (!doomed_.empty()) DestroyNow_(std::exchange(doomed_, {}));
}

void World::DestroyNow_(const std::vector<Handle<Object>>& objects) {
  for (const Handle<Object>& object : objects) {
    if (object) NotifyDestroyed_(*object);
  }
  // A second pass, so that every hook runs while the whole batch still exists. The handle is
  // tested again because deleting a parent also deletes its children, which may be listed
  // themselves.
  for (const Handle<Object>& handle : objects) {
    if (Object* object = handle.Get()) {
      object->Unlink_();
      Delete_(*object);
    }
  }
}

void World::NotifyDestroyed_(Object& object) {
  // An object may be doomed together with its parent; its hooks must run once.
  if (object.dying_) return;
  object.destroyed_ = true;
  object.dying_ = true;
  object.RefreshActivity_();
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    GuardedAt(object, [&] { object.components_[i]->OnDestroy_(); });
  }
  // A hook may still take a child away.
  for (Object* child : std::vector(object.children_)) {
    if (child->parent_ == &object) NotifyDestroyed_(*child);
  }
}

void World::Delete_(Object& object) {
  // Handles expire before anything is deleted, so a destructor that follows one finds nothing
  // instead of a half-destroyed object. Children are detached and deleted before their parent.
  object.ExpireHandles();
  for (const auto& component : object.components_) component->ExpireHandles();
  while (!object.children_.empty()) {
    Object* child = object.children_.back();
    object.children_.pop_back();
    child->parent_ = nullptr;
    Delete_(*child);
  }
  delete &object;
}

void World::UpdateLayout() {
  for (Object* root : roots_) {
    if (root->IsActive()) GuardedAt(*root, [root] { root->Rect().UpdateLayout(); });
  }
}

// Negative values and NaN both fail the comparison and give 0.
void World::SetTimeScale(float scale) { timeScale_ = scale > 0 ? std::min(scale, kMaxTimeScale) : 0; }

void World::SetScreenSize(Vec2 pixels) { stage_ = Stage(pixels); }

const std::vector<Canvas*>& World::VisibleCanvases() {
  std::erase_if(canvases_, [](const Handle<Canvas>& canvas) { return !canvas; });
  visibleCanvases_.clear();
  // An insertion sort: stable, and it allocates nothing.
  for (const Handle<Canvas>& canvas : canvases_) {
    if (!canvas->IsVisible()) continue;
    const auto place = std::ranges::upper_bound(visibleCanvases_, DrawingOrder(canvas.Get()), {}, DrawingOrder);
    visibleCanvases_.insert(place, canvas.Get());
  }
  return visibleCanvases_;
}

}  // namespace zandrel
