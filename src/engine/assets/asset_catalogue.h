// Loads templates and sprites by key without answering inside the call, and counts who still needs them.
#pragma once

#include <string>

#include "engine/base/callback.h"

namespace zandrel {

enum class AssetKind { Template, Sprite };

class AssetCatalogue {
 public:
  // A frame later, tells whether the asset exists and is sound; from then on Instantiate(key) or Sprite(key) costs no
  // reading. The answer is dropped if the scene has changed meanwhile.
  static void Load(AssetKind kind, const std::string& key, Callback<bool> onLoaded);

  // Gives back one successful Load. What a scene still holds is given back when it ends.
  static void Release(AssetKind kind, const std::string& key);

  // Whether some successful Load of this scene has not been released.
  static bool IsLoaded(AssetKind kind, const std::string& key);
};

}  // namespace zandrel
