// The owner of all objects: scenes, frame time and the order of a frame's work.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "engine/base/log.h"
#include "engine/scene/stage.h"

namespace zandrel {

class Canvas;
class Component;
class Object;

// Tests false once the scene in which it was taken has begun to unload. Any thread may copy and drop one.
class SceneToken {
 public:
  SceneToken() = default;
  explicit SceneToken(std::weak_ptr<const void> life) : life_(std::move(life)) {}
  explicit operator bool() const { return !life_.expired(); }

 private:
  std::weak_ptr<const void> life_;
};

// One at a time, any number one after another. Main thread only.
class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // Throws if there is none.
  static World& Current();
  static bool Exists();

  void RegisterScene(std::string name, Callback<> build);
  // At the start of the next frame: destroys every root that isn't persistent, then runs the scene's build function.
  // The last request of a frame wins. Throws for an unknown name.
  void LoadScene(std::string_view name);
  const std::string& SceneName() const { return sceneName_; }
  SceneToken CurrentScene() const { return SceneToken(sceneLife_); }
  // Keeps `thing` until the scene's objects are all gone; things are released last first.
  void KeepWithScene(std::shared_ptr<void> thing);
  // Runs `work` in the next frame, unless the scene unloads first.
  void Post(Callback<> work);

  // The world's one T, made at first use and destroyed after all objects, last made first.
  template <typename T>
  T& Service() {
    if (void* found = FindService_(typeid(T))) return *static_cast<T*>(found);
    auto made = std::make_shared<T>();
    services_.emplace_back(typeid(T), made);
    return *made;
  }

  // A frame is BeginFrame (time, scene load, posted work), then the app's input, then FinishFrame (starts, updates,
  // destruction, layout). Step is both, for tests without an App.
  void BeginFrame(float unscaledDeltaTime);
  void FinishFrame();
  void Step(float unscaledDeltaTime);
  void UpdateLayout();

  float DeltaTime() const { return deltaTime_; }
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  double Time() const { return time_; }
  std::int64_t FrameCount() const { return frameCount_; }
  float TimeScale() const { return timeScale_; }
  // Clamped to 0..10.
  void SetTimeScale(float scale);

  const Stage& GetStage() const { return stage_; }
  void SetScreenSize(Vec2 pixels);

  const std::vector<Object*>& Roots() const { return roots_; }
  // Back to front. Good until the next call.
  const std::vector<Canvas*>& VisibleCanvases();

 private:
  friend class Canvas;
  friend class Component;
  friend class Object;

  struct DelayedDestruction {
    Handle<Object> Target;
    double Time;
  };

  void* FindService_(std::type_index type) const;
  void UnloadScene_(bool keepPersistent);
  void RunStarts_();
  void RunUpdates_();
  void DestroyDueObjects_();
  void DestroyNow_(const std::vector<Handle<Object>>& objects);
  void NotifyDestroyed_(Object& object);
  void Delete_(Object& object);

  std::map<std::string, Callback<>, std::less<>> scenes_;
  std::string sceneName_;
  std::optional<std::string> nextScene_;
  std::shared_ptr<const void> sceneLife_;
  std::vector<std::shared_ptr<void>> sceneThings_;
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;

  std::vector<Object*> roots_;
  std::vector<Handle<Canvas>> canvases_;
  std::vector<Canvas*> visibleCanvases_;
  std::vector<Callback<>> posted_;
  std::vector<Handle<Component>> starting_;
  std::vector<Handle<Component>> updating_;
  std::vector<Handle<Object>> doomed_;
  std::vector<DelayedDestruction> delayed_;

  Stage stage_;
  float timeScale_ = 1;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  double time_ = 0;
  std::int64_t frameCount_ = 0;
};

}  // namespace zandrel
