// What every screen asks in order to show an award. An `AwardDefine` passes wherever a `StandardCommonAwardData` does.
#pragma once

#include <string>

#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "rewards/model/award_content.h"
#include "rewards/model/award_store_hooks.h"

namespace zandrel {

class AwardTileView;
class ClaimAwardStateContentView;
class EmoticonSettingTable;
class LocalizationTextDefineModel;
class Object;
class StoreObserver;
enum class ClaimAwardState;
enum class HeroRarity;

class CommonAwardObserver {
 public:
  AwardContentData GetAwardContentData(const StandardCommonAwardData& award) const;
  AwardContentData GetItemLevelContentData(const StandardCommonItemLevelData& item) const;
  Sprite GetAwardIcon(const StandardCommonAwardData& award) const { return GetAwardContentData(award).AwardIcon; }
  Sprite GetAwardHintIcon(CommonAwardType type) const;
  std::string GetAwardName(const StandardCommonAwardData& award) const;
  static CommonAwardType ParseHeroTypeWithCommon(HeroRarity rarity);

  // Fills a tile that a template already holds. When tapped, an emoticon moves, and a chest without an action of its
  // own tells what it holds.
  void FillTile(AwardTileView& tile, const StandardCommonAwardData& award, Callback<> onClick = {}) const;
  // Both make a new root, which the caller places: an `AwardTileView` and a `ShopItemView`.
  Object& GetInteractiveAwardObject(const StandardCommonAwardData& award, Callback<> onClick = {}) const;
  Object& GetAwardStoreObject(const StandardCommonAwardData& award) const;

  // Hears of a tap on such a chest, with the tile's world position.
  void RegisterOnChestTapped(Callback<const StandardCommonAwardData&, Vec2> action) {
    onChestTapped_ = std::move(action);
  }

 private:
  Inject<CommonAwardContentDataProcessor> contents_;
  Inject<AwardStoreHooks> storeHooks_;
  Inject<EmoticonSettingTable> emoticons_;
  Inject<StoreObserver> store_;
  Inject<LocalizationTextDefineModel> texts_;
  Callback<const StandardCommonAwardData&, Vec2> onChestTapped_;
};

class ClaimAwardContentInstanter {
 public:
  ClaimAwardStateContentView& InstantiateClaimStateView(const AwardDefine& award, ClaimAwardState state,
                                                        Callback<> onClick, Object& parent) const;

 private:
  Inject<CommonAwardObserver> awards_;
};

}  // namespace zandrel
