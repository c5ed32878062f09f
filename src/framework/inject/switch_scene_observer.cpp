/*
 * Switching and checking both take the world's scene name from SceneNameOf, so renaming an
 * enumerator also changes which scene is loaded and recognised.
 */
#include "framework/inject/switch_scene_observer.h"

#include "engine/scene/world.h"

namespace zandrel {

std::string SceneNameOf(SceneType scene) { return std::string(EnumName(scene)) + "Scene"; }

void SwitchSceneObserver::SwitchScene(SceneType scene) { World::Current().LoadScene(SceneNameOf(scene)); }

bool SwitchSceneObserver::IsInScene(SceneType scene) const {
  return World::Current().SceneName() == SceneNameOf(scene);
}

}  // namespace zandrel
