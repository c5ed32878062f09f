/*
 * Turns a hero's skin defines into what the choice shows, one entry for each define, with the
 * detail for the panel and the data for its button. `BuildHeroSkinDatas` picks the defines, and
 * `BuildDetail_` joins each with the player's skins, the store's goods and the player's money.
 * Nothing is kept between calls, so the entries are a snapshot that must be built again after a
 * purchase or a switch.
 */
#include "skins/store/select_hero_skin.h"

#include "app/store_observer.h"
#include "engine/base/checked.h"
#include "framework/localization/localization.h"
#include "heroes/model/hero_ids.h"
#include "heroes/model/hero_looks.h"
#include "heroes/model/hero_parser.h"
#include "heroes/model/hero_skins.h"
#include "offers/model/event_buttons.h"
#include "skins/model/skin_store.h"
#include "skins/store/skin_store_facade.h"

namespace zandrel {

std::vector<HeroSkinData> SelectHeroSkinBuilder::BuildHeroSkinDatas(const SelectSkinStatus& status) const {
  std::vector<HeroSkinDefine> defines = skinDefines_->GetDefines(status.HeroID);
  if (status.SelectSkinFromWhere == SelectSkinFromWhere::FromStore) {
    // From the store only the skin of that goods stays. If the heroes' defines lack it the result
    // is empty, which the caller must expect.
    std::erase_if(defines, [&](const HeroSkinDefine& define) { return define.SkinID != status.SkinID; });
  }
  // Rarity belongs to the hero, not the skin, so one frame serves all the buttons.
  const Sprite frame = rarities_->GetHeroFrameRarityIcon(heroes_->GetHeroRarity(status.HeroID));
  std::vector<HeroSkinData> skins;
  for (const HeroSkinDefine& define : defines) {
    HeroSkinData skin{.Detail = BuildDetail_(define)};
    // The lock on the button below means not owned, whether the skin is on sale or not.
    const SkinState state = skin.Detail.SkinState;
    skin.SkinButtonData = {.Avatar = artists_->GetHeroHeadIcon(define.HeroID, define.SkinID),
                           .Frame = frame,
                           .IsLocked = state == SkinState::CanGetInStore || state == SkinState::CanGetByOther,
                           .IsEquipped = state == SkinState::Equipped};
    skins.push_back(std::move(skin));
  }
  return skins;
}

// The price is that of the one goods that sells the skin, in vouchers where they cover a price in dollars.
HeroSkinDetailData SelectHeroSkinBuilder::BuildDetail_(const HeroSkinDefine& define) const {
  const int heroId = define.HeroID;
  const int skinId = define.SkinID;
  HeroSkinDetailData detail{.HeroName = heroes_->GetHeroName(heroId),
                            .SkinDefine = define,
                            .AvatarID = HeroSkinIDConverter::ConverToAvatarID(heroId, skinId)};
  // Worn is tested before owned, or a worn skin that is also owned would show as merely owned.
  if (playerSkins_->IsEquippingSkin(heroId, skinId)) {
    detail.SkinState = SkinState::Equipped;
  } else if (playerSkins_->IsOwnedSkin(heroId, skinId)) {
    detail.SkinState = SkinState::Owned;
  } else {
    detail.SkinState = define.ObtainWay == ObtainWayType::ToStore ? SkinState::CanGetInStore : SkinState::CanGetByOther;
  }
  const bool inStore = define.ObtainWay == ObtainWayType::ToStore;
  // `IsHeroSkinExpired` is also true when no goods sells the skin, so a skin obtained elsewhere
  // must be kept out by `inStore`, or it would show as removed from the store.
  detail.IsSkinExpired = inStore && store_->IsHeroSkinExpired(heroId, skinId);
  GoodsPayment payment{.PaymentType = CurrencyType::Free, .Price = 0};
  if (inStore && !detail.IsSkinExpired) {
    // The pointer is not checked because a skin that has not expired has a goods:
    // `IsHeroSkinExpired` returns true on null. Skins not on sale keep the free payment of 0 set
    // above.
    payment = vouchers_->ConvertToVoucherPaymentIfPossible(store_->FindHeroSkinStoreDefine(heroId, skinId)->Payment);
  }
  detail.ObtainWayDescription =
      detail.IsSkinExpired ? texts_->GetTextByKey("StoreTagsHeroSkinRemoved")
                           : ObtainWayParser::GetObtainWayTypeInfo(*texts_, define.ObtainWay).ObtainWayTypeDescription;
  detail.GoodsPriceContentData = storeObserver_->GetGoodsPriceContent(payment.PaymentType, payment.Price);
  detail.IsCurrencyEnough = storeObserver_->IsCurrencyEnough(payment.PaymentType, ToInt(payment.Price));
  return detail;
}

}  // namespace zandrel
