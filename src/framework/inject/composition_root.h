// Puts a scene together from its modules and drives it.
#pragma once

#include <span>

#include "framework/inject/kernel.h"

namespace zandrel {

// What a scene runs: everything that advances with time is ticked from here, in a fixed order.
class ISceneLoop {
 public:
  virtual ~ISceneLoop() = default;
  virtual void SetUp() = 0;
  virtual void OnUpdate(float deltaTime) = 0;
};

// Gives the current scene a kernel, which lives until the scene's objects have gone, and loads the modules in order.
Kernel& LoadSceneModules(std::span<const SceneInjectModule> modules);

// Sets the loop up and ticks it in every frame. What a tick throws is logged as an Error
// and costs only the rest of that tick.
void RunSceneLoop(ISceneLoop& loop);

template <class Loop>
void ComposeScene(std::span<const SceneInjectModule> modules) {
  Kernel& kernel = LoadSceneModules(modules);
  kernel.Bind<Loop>();
  RunSceneLoop(kernel.Get<Loop>());
}

}  // namespace zandrel
