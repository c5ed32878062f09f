// What the choice of a hero's skins shows of each skin: worn, owned, on sale or to be had elsewhere, its price and its
// button; and the builder that reads it for a hero, or for the one skin of a goods.
#pragma once

#include <string>
#include <vector>

#include "engine/sprites/sprite.h"
#include "framework/inject/inject.h"
#include "framework/records/enum_names.h"
#include "net/protocols/heroes/hero_skins.h"
#include "ui/widgets/price_tag.h"

namespace zandrel {

class GetHeroSkinDefineProtocolModel;
class GetPlayerHeroSkinProtocolModel;
class HeroArtistSettingTable;
class HeroUnitParser;
class HeroRaritySettingTable;
class LocalizationTextDefineModel;
class SkinStoreParser;
class StoreObserver;
class VoucherParser;

enum class SelectSkinFromWhere { FromStore, FromDetailPanel };
enum class SkinState { Equipped, Owned, CanGetInStore, CanGetByOther };
ENUM_NAMES(SkinState, Equipped, Owned, CanGetInStore, CanGetByOther)

struct SelectSkinStatus {
  zandrel::SelectSkinFromWhere SelectSkinFromWhere = SelectSkinFromWhere::FromDetailPanel;
  int HeroID = 0;
  int SkinID = 0;  // The one skin of a store goods; 0 from the hero card.
};

struct HeroSkinDetailData {
  std::string HeroName;
  HeroSkinDefine SkinDefine;
  int AvatarID = 0;
  zandrel::SkinState SkinState = SkinState::Owned;
  bool IsSkinExpired = false;
  std::string ObtainWayDescription;
  zandrel::GoodsPriceContentData GoodsPriceContentData;
  bool IsCurrencyEnough = false;
};

struct SwitchHeroSkinButtonData {
  Sprite Avatar;
  Sprite Frame;
  bool IsSelected = false;
  bool IsLocked = false;
  bool IsEquipped = false;
};

struct HeroSkinData {
  HeroSkinDetailData Detail;
  SwitchHeroSkinButtonData SkinButtonData;
};

class SelectHeroSkinBuilder {
 public:
  std::vector<HeroSkinData> BuildHeroSkinDatas(const SelectSkinStatus& status) const;

 private:
  HeroSkinDetailData BuildDetail_(const HeroSkinDefine& define) const;

  Inject<SkinStoreParser> store_;
  Inject<GetHeroSkinDefineProtocolModel> skinDefines_;
  Inject<HeroArtistSettingTable> artists_;
  Inject<HeroRaritySettingTable> rarities_;
  Inject<GetPlayerHeroSkinProtocolModel> playerSkins_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<HeroUnitParser> heroes_;
  Inject<StoreObserver> storeObserver_;
  Inject<VoucherParser> vouchers_;
};

}  // namespace zandrel
