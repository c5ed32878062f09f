/*
 * Gives a scene its kernel, then drives its loop from a component's per-frame update.
 */
#include "framework/inject/composition_root.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/log/game_logger.h"

namespace zandrel {
namespace {

class CompositionRoot : public Component {
 public:
  explicit CompositionRoot(ISceneLoop& loop) : loop_(loop) { SetUpdating_(true); }

 private:
  void OnUpdate_(float deltaTime) override { loop_.OnUpdate(deltaTime); }

  ISceneLoop& loop_;
};

}  // namespace

Kernel& LoadSceneModules(std::span<const SceneInjectModule> modules) {
  GameLogger::Initialize();
  const auto kernel = std::make_shared<Kernel>();
  // The scene shares ownership, which keeps the returned reference valid once the local pointer is
  // gone.
  World::Current().KeepWithScene(kernel);
  for (const SceneInjectModule load : modules) load(*kernel);
  return *kernel;
}

void RunSceneLoop(ISceneLoop& loop) {
  // SetUp finishes before the ticking component exists, so no tick can precede it.
  loop.SetUp();
  Object::Create("CompositionRoot").Add<CompositionRoot>(loop);
}

}  // namespace zandrel
