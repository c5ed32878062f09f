/*
 * Checks a template or sprite in a posted task, then answers through a callback and counts each
 * success against the current scene. Release lowers the same count, and IsLoaded asks only whether
 * an entry is there.
 */
#include "engine/assets/asset_catalogue.h"

#include <map>
#include <utility>

#include "engine/assets/blueprint.h"
#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/sprites/sprite.h"

namespace zandrel {
namespace {

struct Holdings {
  SceneToken Scene;
  std::map<std::pair<AssetKind, std::string>, int> Counts;
};

std::map<std::pair<AssetKind, std::string>, int>& CountsOfThisScene() {
  World& world = World::Current();
  Holdings& holdings = world.Service<Holdings>();
  // A token that tests false starts an empty map under the current scene's token, dropping older
  // counts.
  if (!holdings.Scene) holdings = {world.CurrentScene(), {}};
  return holdings.Counts;
}

bool Prepare(AssetKind kind, const std::string& key) {
  if (kind == AssetKind::Sprite) return !key.empty() && !Sprite(key).IsMissing();
  return HasTemplate(key) && Guarded([&key] { BlueprintOf(key); });
}

}  // namespace

void AssetCatalogue::Load(AssetKind kind, const std::string& key, Callback<bool> onLoaded) {
  World::Current().Post([kind, key, onLoaded = std::move(onLoaded)] {
    const bool isSound = Prepare(kind, key);
    if (isSound) ++CountsOfThisScene()[{kind, key}];
    onLoaded(isSound);
  });
}

void AssetCatalogue::Release(AssetKind kind, const std::string& key) {
  if (!World::Exists()) return;
  auto& counts = CountsOfThisScene();
  const auto found = counts.find({kind, key});
  // An entry goes at zero because IsLoaded looks for the key, not the number; a release without an
  // entry changes nothing.
  if (found != counts.end() && --found->second == 0) counts.erase(found);
}

bool AssetCatalogue::IsLoaded(AssetKind kind, const std::string& key) {
  return CountsOfThisScene().contains({kind, key});
}

}  // namespace zandrel
