// The skin store: hero skins that the heroes' table marks ToStore, and card skins and skill boards 1 and 2, in a
// lasting group and in one on sale until a time that a script moves. A hero skin sold in no other way stands in a
// group of its own, which the store never lists.
#include <algorithm>
#include <utility>

#include "devserver/app/wallet.h"
#include "devserver/core/routes.h"
#include "devserver/heroes/catalog.h"
#include "devserver/heroes/heroes.h"
#include "devserver/rewards/awards.h"
#include "devserver/skins/battle_skins.h"
#include "devserver/store/cash.h"
#include "engine/base/checked.h"
#include "framework/text/strings.h"
#include "heroes/model/hero_ids.h"
#include "net/protocols/store/skin_store.h"

namespace zandrel::devserver {
namespace {

constexpr int kLastingGroup = 1;
constexpr int kSaleGroup = 2;
constexpr int kNotForSaleGroup = 3;
constexpr int kSaleDays = 3;

struct SkinSale {
  DateTime Ends;
  bool AnswersEmpty = false;  // The next define is empty, as a store that isn't stocked yet answers.
  RECORD(Ends, AnswersEmpty)
};

DateTime SaleEnds(Account& account) {
  SkinSale& sale = account.State<SkinSale>();
  if (sale.Ends == DateTime()) sale.Ends = account.Now().AddDays(kSaleDays);
  return sale.Ends;
}

std::vector<SkinStoreDefine> Goods(Account& account) {
  using enum SkinStoreType;
  using enum CurrencyType;
  std::vector<SkinStoreDefine> goods = {
      {kLastingGroup, 4, 101, PokerSkin, 0, 1, {SkinCoin, 99.9f}},
      {kLastingGroup, 5, 102, SkillBoard, 0, 1, {Credit, 5000}},
      {kSaleGroup, 2, 201, PokerSkin, 0, 2, {USD, 4.99f}},
      {kSaleGroup, 3, 202, SkillBoard, 0, 2, {Diamond, 200}},
  };
  const std::vector<GoodsPayment> heroPrices = {{SkinCoin, 300}, {Diamond, 500}, {USD, 9.99f}};
  int heroGoods = 0;
  for (const HeroSkinDefine& skin : account.GetRealm().Memory<HeroCatalog>().Skins.Rows()) {
    const bool sold = skin.ObtainWay == ObtainWayType::ToStore;
    const int group = !sold ? kNotForSaleGroup : heroGoods == 0 ? kSaleGroup : kLastingGroup;
    goods.push_back({group, heroGoods, 300 + heroGoods, HeroSkin, skin.HeroID, skin.SkinID,
                     At(heroPrices, heroGoods % Count(heroPrices))});
    ++heroGoods;
  }
  return goods;
}

// It carries no result: an empty answer is all the client hears of a store that isn't ready.
GetSkinStoreDefineResultPackage GetSkinStoreDefine(Account& account) {
  if (std::exchange(account.State<SkinSale>().AnswersEmpty, false)) return {};
  return {.Defines = Goods(account), .TimeLimitedGroups = {{kSaleGroup, TimeText(SaleEnds(account))}}};
}

SkinStoreDefine FindGoods(Account& account, int goodsId) {
  const std::vector<SkinStoreDefine> goods = Goods(account);
  const SkinStoreDefine* found = FindBy(goods, &SkinStoreDefine::SkinGoodsID, goodsId);
  if (!found) throw Refusal();
  return *found;
}

// What a goods grants: the hero skin by its avatar id, a card skin or board for good.
AwardDefine AwardOf(const SkinStoreDefine& goods) {
  switch (goods.SkinType) {
    case SkinStoreType::HeroSkin:
      return {static_cast<int>(CommonAwardType::HeroSkin),
              HeroSkinIDConverter::ConverToAvatarID(goods.ObjectID, goods.SkinID), 1};
    case SkinStoreType::PokerSkin:
      return {static_cast<int>(CommonAwardType::PokerSkin), goods.SkinID, 1};
    case SkinStoreType::SkillBoard:
      return {static_cast<int>(CommonAwardType::SkillBoardSkin), goods.SkinID, 1};
    default:
      throw Refusal();
  }
}

bool Owns(Account& account, const SkinStoreDefine& goods) {
  switch (goods.SkinType) {
    case SkinStoreType::HeroSkin: {
      const auto& owned = account.State<HeroCollection>().OwnedSkins;
      return std::ranges::any_of(
          owned, [&](HeroSkinState skin) { return skin.HeroID == goods.ObjectID && skin.SkinID == goods.SkinID; });
    }
    case SkinStoreType::PokerSkin:
      return OwnsPokerSkin(account, goods.SkinID);
    default:
      return OwnsSkillBoardSkin(account, goods.SkinID);
  }
}

bool IsOnSale(Account& account, const SkinStoreDefine& goods) {
  return !Owns(account, goods) && goods.GroupID != kNotForSaleGroup &&
         (goods.GroupID != kSaleGroup || account.Now() < SaleEnds(account));
}

// A payment taken before the sale ended is delivered after it; one for a skin that the player came to own meanwhile
// is paid back.
CashGoods CashGoodsOf(const SkinStoreDefine& goods) {
  return {.ProductID = CashProductId(IAPProductType::Skin, goods.SkinGoodsID),
          .Price = goods.Payment.Price,
          .Deliver =
              [goods](Account& account) {
                if (Owns(account, goods)) return PayBackInVouchers(account, goods.Payment.Price);
                return GrantAwards(account, {AwardOf(goods)});
              },
          .IsOnSale = [goods](Account& account) { return IsOnSale(account, goods); }};
}

// A new sale of a goods of the ended sale, or of one the player has, is refused; whole units are charged, as the store
// shows them.
PurchaseSkinResultPackage PurchaseSkin(Account& account, const PurchaseSkinPackage& request) {
  const SkinStoreDefine goods = FindGoods(account, request.SkinGoodsID);
  if (goods.SkinType != request.SkinType) throw Refusal();
  if (goods.Payment.PaymentType == CurrencyType::USD) {
    const CashGoods cash = CashGoodsOf(goods);
    return PayInCash<PurchaseSkinResultPackage>(account, request.Payload, cash,
                                                [](const std::vector<PurchasePackDefine>& awards) {
                                                  return PurchaseSkinResultPackage{.AppliedAwards = awards};
                                                });
  }
  if (!IsOnSale(account, goods)) throw Refusal();
  account.State<Wallet>().Spend(goods.Payment.PaymentType, static_cast<int>(goods.Payment.Price));
  return {.AppliedAwards = GrantAwards(account, {AwardOf(goods)})};
}

std::optional<CashGoods> ResumableSkin(Account& account, const ResumePurchasePackage& request) {
  const std::vector<SkinStoreDefine> goods = Goods(account);
  const SkinStoreDefine* found = FindBy(goods, &SkinStoreDefine::SkinGoodsID, request.PurchaseDefine.GoodsID);
  if (!found || found->Payment.PaymentType != CurrencyType::USD) return std::nullopt;
  return CashGoodsOf(*found);
}

// server skin-sale-ends SECONDS: the time-limited group ends that long from now.
void MoveSaleEnd(Account& account, const Words& words) {
  account.State<SkinSale>().Ends = account.Now().AddSeconds(ParseInt(At(words, 0)));
}

const Feature kSkinStore([](Routes& routes) {
  routes.On<GetSkinStoreDefineCommand>(GetSkinStoreDefine);
  routes.On<PurchaseSkinCommand>(PurchaseSkin);
  routes.ScriptCommand("skin-sale-ends", MoveSaleEnd);
  routes.AccountState("skin-store-empty", [](Account& account) { account.State<SkinSale>().AnswersEmpty = true; });
  AddCashProduct({IAPProductType::Skin, 201, "skins.card.2"});
  AddCashProduct({IAPProductType::Skin, 302, "skins.hero.20031.1"});
  AddResumableGoods(ServerStoreType::Skin, ResumableSkin);
});

}  // namespace
}  // namespace zandrel::devserver
