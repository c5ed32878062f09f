// The skin store: hero skins that the heroes' table marks ToStore, and card skins and skill boards 1 and 2, in a
// lasting group and in one on sale until a time that a script moves. A hero skin sold in no other way stands in a
// group of its own, which the store never lists.
#include <algorithm>

#include "devserver/core/routes.h"
#include "devserver/heroes/catalog.h"
#include "engine/base/checked.h"
#include "framework/text/strings.h"
#include "net/protocols/store/skin_store.h"

namespace zandrel::devserver {
namespace {

constexpr int kLastingGroup = 1;
constexpr int kSaleGroup = 2;
constexpr int kNotForSaleGroup = 3;
constexpr int kSaleDays = 3;

struct SkinSale {
  DateTime Ends;
  RECORD(Ends)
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

GetSkinStoreDefineResultPackage GetSkinStoreDefine(Account& account) {
  return {.Defines = Goods(account), .TimeLimitedGroups = {{kSaleGroup, TimeText(SaleEnds(account))}}};
}

// server skin-sale-ends SECONDS: the time-limited group ends that long from now.
void MoveSaleEnd(Account& account, const Words& words) {
  account.State<SkinSale>().Ends = account.Now().AddSeconds(ParseInt(At(words, 0)));
}

const Feature kSkinStore([](Routes& routes) {
  routes.On<GetSkinStoreDefineCommand>(GetSkinStoreDefine);
  routes.ScriptCommand("skin-sale-ends", MoveSaleEnd);
});

}  // namespace
}  // namespace zandrel::devserver
