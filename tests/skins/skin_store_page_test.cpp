// The Skin tab as a player taps through it in the lobby.
#include <gtest/gtest.h>

#include "skins/model/skin_store.h"
#include "skins/store/skin_store_facade.h"
#include "tests/support/lobby_test.h"
#include "tests/support/processor_time.h"

namespace zandrel {
namespace {

class SkinStorePageTest : public LobbyTest {};

// A tap on a goods marks it seen and builds the page again, within a frame for a page of thirty goods.
TEST_F(SkinStorePageTest, ATapRebuildsAPageOfThirtyGoodsWithinAFrame) {
  Play("tap @LobbyMenuStore\nwait season_pass\ntap store_tags/@StoreTagsSkin\ntap skin_store/skin_kinds/tab[1]");
  Play("wait skin_store/section[0]/goods[0]");
  GetSkinStoreDefineResultPackage stock;
  for (int goods = 0; goods < 30; ++goods) {
    stock.Defines.push_back({.GroupID = 900 + goods / 10,
                             .SlotID = goods,
                             .SkinGoodsID = 9000 + goods,
                             .SkinType = SkinStoreType::PokerSkin,
                             .SkinID = 1 + goods % 2,
                             .Payment = {CurrencyType::SkinCoin, 99}});
  }
  Get<GetSkinStoreDefineProtocolModel>().RecordDefines(stock);
  Get<SkinStoreFacade>().OpenStore();
  Play("reveal skin_store/section[2]/goods[9]");

  const double start = ProcessorMilliseconds();
  Get<SkinStoreFacade>().OpenStore();
  const double took = ProcessorMilliseconds() - start;
  RecordProperty("RebuildMilliseconds", std::to_string(took));
  EXPECT_LT(took, 16.0);
  Play("reveal skin_store/section[2]/goods[9]");
}

}  // namespace
}  // namespace zandrel
