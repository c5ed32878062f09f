// Loads what shows the two players before their battle is introduced or resumed, and holds it until the room is left.
#pragma once

#include "framework/assets/asset_loaders.h"
#include "framework/inject/inject.h"

namespace zandrel {

class PlayerInfoProtocolModel;

class BattleRoomAssetKeyPreloader {
 public:
  // Calls back once. An asset that cannot be loaded is logged and counts as done.
  void PreloadStartBattleAssets(Callback<> onPreloadEnd);
  // A preload that is under way no longer calls back.
  void ReleaseAllLoadedAssets();

 private:
  Inject<PlayerInfoProtocolModel> playerInfo_;
  AssetsRepository<Sprite> sprites_;
  AssetsRepository<TemplateAsset> templates_;
  int releaseCount_ = 0;
};

}  // namespace zandrel
