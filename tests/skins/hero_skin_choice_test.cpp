// The hero skin choice from the hero card: what each skin offers, by the way it is had and the store's time.
#include <gtest/gtest.h>

#include "framework/view/view_factory.h"
#include "heroes/detail/card_views.h"
#include "lobby/page/lobby_views.h"
#include "tests/support/lobby_test.h"

namespace zandrel {
namespace {

class HeroSkinChoiceTest : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    Play("server hero 10011 3 0\nserver hero 30021 3 0\nserver balance SkinCoin 100");
    Restart();
  }
  void OpenSkins(int heroId) {
    Play("hero-card " + std::to_string(heroId) + "\nwait hero_detail\ntap hero_detail/skins");
    Play("wait select_hero_skin/hero_skin_button[1]\ntap select_hero_skin/hero_skin_button[1]/avatar\nwait 0.3");
  }
  void Close() {
    Play("tap select_hero_skin/close\nwait no select_hero_skin\ntap hero_detail/close\nwait no hero_detail");
  }
};

// A skin the store sells shows its price and a lock, and says so when the coins are short; once its sale has ended it
// is "removed", free of price, and can't be bought. A skin of the season pass only says where it is had.
TEST_F(HeroSkinChoiceTest, EachSkinOffersWhatItsWayAndTheStoresTimeAllow) {
  OpenSkins(10011);
  Play("expect select_hero_skin/hero_skin_button[1]/lock\nexpect select_hero_skin/hero_skin_button[0]/tick");
  Play("expect select_hero_skin/purchase_part/price \"300\"\nexpect no select_hero_skin/obtain_way");
  Play("tap select_hero_skin/purchase\nwait @CreditIsNotSufficient");
  Play("expect no item_reward");
  Close();

  OpenSkins(30021);
  Play("expect select_hero_skin/obtain_way @ToSeasonPass\nexpect no select_hero_skin/purchase_part");
  Play("expect select_hero_skin/hero_skin_button[1]/lock\nexpect no select_hero_skin/use");
  Close();

  Play("server skin-sale-ends 1\nserver state old-defines");
  Restart();
  Play("wait 2");
  OpenSkins(10011);
  Play("expect select_hero_skin/obtain_way @StoreTagsHeroSkinRemoved\nexpect no select_hero_skin/purchase_part");
  Play("expect select_hero_skin/hero_skin_button[1]/lock");
}

// Putting on another skin of the lobby's hero changes the lobby's portrait; another hero's skin leaves it.
TEST_F(HeroSkinChoiceTest, TheLobbyPortraitFollowsTheLobbyHerosSkin) {
  Play("server hero-skin 10011 1\nserver hero 10021 3 0\nserver hero-skin 10021 1");
  Restart();
  Play("hero-card 10011\nwait hero_detail\ntap hero_detail/favourite\nwait hero_detail/in_use");
  Play("tap hero_detail/close\nwait no hero_detail\nwait 0.5");
  const auto portrait = [this] { return Get<LobbyBackgroundView>().PortraitAvatarID(); };
  EXPECT_EQ(portrait(), 1001101);

  OpenSkins(10021);
  Play("tap select_hero_skin/hero_skin_button[0]/avatar\nwait select_hero_skin/use\ntap select_hero_skin/use");
  Play("wait select_hero_skin/already_used\nwait 0.5");
  EXPECT_EQ(portrait(), 1001101);
  Close();

  OpenSkins(10011);
  Play("tap select_hero_skin/hero_skin_button[0]/avatar\nwait select_hero_skin/use\ntap select_hero_skin/use");
  Play("wait select_hero_skin/already_used\nwait 0.5");
  EXPECT_EQ(portrait(), 1001100);
}

// A skin put on whose answer timed out, the server doing it only after the first read again: once read again after it,
// the choice shows the skin in use and the hero's card shows it too, where the card kept the skin of before.
TEST_F(HeroSkinChoiceTest, ASkinPutOnWhoseAnswerCameTooLateShowsOnTheHerosCard) {
  Play("server hero-skin 10011 1");
  Restart();
  OpenSkins(10011);
  const auto card = [] { return Get<IAssetKeyViewFactory<HeroCardDetailView>>().View().PortraitAvatarID(); };
  EXPECT_EQ(card(), 1001101);
  Play(R"(tap select_hero_skin/hero_skin_button[0]/avatar
          wait select_hero_skin/use
          server delay SwitchHeroSkin 20
          tap select_hero_skin/use
          wait connection_failed 20
          tap connection_failed/confirm
          wait no connection_failed
          wait 30
          expect select_hero_skin/already_used
          tap select_hero_skin/close
          wait no select_hero_skin
          server expect SwitchHeroSkin 1)");
  EXPECT_EQ(card(), 1001100);
}

// A skin bought for skin coins whose answer timed out, the server selling it only after the first read again: once read
// again after it, the balance beside the choice is the server's and the skin is owned, where the balance kept what was
// there before the price was taken.
TEST_F(HeroSkinChoiceTest, ASkinBoughtWhoseAnswerCameTooLateShowsTheCoinsLeft) {
  Play("server balance SkinCoin 2000");
  Restart();
  OpenSkins(10011);
  Play(R"(expect remain_skin_coin/amount "2000"
          expect select_hero_skin/hero_skin_button[1]/lock
          expect select_hero_skin/purchase_part/price "300"
          server delay PurchaseSkin 20
          tap select_hero_skin/purchase
          wait connection_failed 20
          tap connection_failed/confirm
          wait no connection_failed
          wait 30
          expect remain_skin_coin/amount "1700"
          expect no select_hero_skin/hero_skin_button[1]/lock
          server expect PurchaseSkin 1)");
}

// A refused purchase for skin coins says that it failed: no money was paid, so there is nothing to restore.
TEST_F(HeroSkinChoiceTest, ARefusedPurchaseForSkinCoinsIsNoPaymentToRestore) {
  Play("server balance SkinCoin 2000");
  Restart();
  OpenSkins(10011);
  Play(R"(server refuse PurchaseSkin
          tap select_hero_skin/purchase
          wait simple_dialog/@PurchaseFailed
          expect no simple_dialog/@PurchaseFailedResumeApp
          tap simple_dialog/confirm
          expect remain_skin_coin/amount "2000")");
}

}  // namespace
}  // namespace zandrel
