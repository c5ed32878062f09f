#include "offers/model/tiered_top_up.h"
#include "app/model/game_clock.h"
#include "devserver/core/routes.h"
#include "engine/app/app.h"
#include "engine/base/paths.h"
#include "engine/input/hit_test.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "framework/files/files.h"
#include "framework/text/format.h"
#include "net/host.h"
#include "net/protocols/lobby/lobby.h"
#include "offers/tiered_top_up/tiered_top_up_facade.h"
#include "tests/support/lobby_test.h"
#include "tests/support/server_test.h"

namespace zandrel {
namespace {

TopUpEventTier Tier(float price, CurrencyType type = CurrencyType::USD) {
  return {.GiftPack = {.ID = 401, .Payment = {type, price}}};
}

class TieredTopUps : public LobbyTest {};

TEST_F(TieredTopUps, TiersBelowAreSoldOutAboveLockedAndOnlyTheCurrentOneSells) {
  using enum TieredTopUpGiftPackPriceState;
  const TieredTopUpGiftPackClaimForFreeParser& tiers = Get<TieredTopUpGiftPackClaimForFreeParser>();
  Get<GetPlayerTieredTopUpStateProtocolModel>().SetTier(1);
  EXPECT_EQ(tiers.GetPriceState(0, Tier(1.99f)), SoldOut);
  EXPECT_EQ(tiers.GetPriceState(1, Tier(0, CurrencyType::Free)), Free);
  EXPECT_EQ(tiers.GetPriceState(2, Tier(1.99f)), HasPrice);
  EXPECT_FALSE(tiers.IsLocked(1));
  EXPECT_TRUE(tiers.IsLocked(2));
  EXPECT_FALSE(tiers.CanPurchase(0));
  EXPECT_TRUE(tiers.CanPurchase(1));
  EXPECT_TRUE(tiers.CanClaimForFree(1, Tier(0, CurrencyType::Free)));
  EXPECT_FALSE(tiers.CanClaimForFree(2, Tier(0, CurrencyType::Free)));
  EXPECT_FALSE(tiers.CanClaimForFree(1, Tier(1.99f)));
  Get<GetPlayerTieredTopUpStateProtocolModel>().SetTier(3);
  EXPECT_EQ(tiers.GetScrollIndex({.Tiers = {Tier(0), Tier(1), Tier(2)}}), 2);
}

// The defines are asked for once a day of the game clock.
TEST_F(TieredTopUps, TheDefinesAreFetchedAgainAfterTheGameClocksMidnight) {
  Get<RecordTieredTopUpEventDefineTxtModel>().ForceUpdate();
  GetTieredTopUpEventDefineQueueCommand& step = Get<GetTieredTopUpEventDefineQueueCommand>();
  int ends = 0;
  step.RegisterOnEndOfExecuted([&] { ++ends; });
  const auto fetches = [&] {
    return std::ranges::count(CallsDuring([&] {
                                step.Execute();
                                Play("wait 0.2");
                              }),
                              "GetTieredTopUpEventDefine");
  };
  EXPECT_EQ(fetches(), 1);
  EXPECT_EQ(fetches(), 0);
  EXPECT_TRUE(Get<RecordTieredTopUpEventDefineTxtModel>().TryGetDefine(1).has_value());
  const DateTime now = Get<GameDateTimeRegulator>().GetAccuracyServerTime();
  Play(Format("server clock {0}s", static_cast<int>((now.AddDays(1).Date() - now).TotalSeconds()) + 2));
  EXPECT_EQ(fetches(), 1);
  EXPECT_EQ(ends, 3);
}

// A locked tier shows its price, which its lock plate leaves uncovered; the tier below it is sold out.
TEST_F(TieredTopUps, ALockedTierShowsItsPriceBesideItsLock) {
  Get<TieredTopUpEventFacade>().OpenPanel(1);
  Play(R"(wait tiered_top_up/tiers/tiered_top_up_tier[1]/lock
          expect tiered_top_up/tiers/tiered_top_up_tier[0]/free
          expect no tiered_top_up/tiers/tiered_top_up_tier[0]/lock)");
  for (const char* tier : {"tiered_top_up/tiers/tiered_top_up_tier[1]", "tiered_top_up/tiers/tiered_top_up_tier[2]"}) {
    const Object& view = driver_.WaitFor(tier);
    const std::optional<Rect> lock = VisibleRect(*view.Find("lock"));
    const std::optional<Rect> price = VisibleRect(*view.Find("price"));
    ASSERT_TRUE(lock && price) << tier;
    EXPECT_TRUE(lock->Intersect(*price).IsEmpty()) << tier;
  }
}

// Beside the game's own pictures, the local server serves those of tests/engine/pictures by name.
class TieredTopUpBanner : public LobbyTest {
 protected:
  TieredTopUpBanner()
      : LobbyTest({.ExtraRoutes = [](devserver::Routes& routes) {
          routes.OnDownload("test-pictures", [](devserver::Realm&, const std::string& name) {
            const std::string path = ContentFolder() + "/../test-pictures/" + name;
            return FileExists(path) ? ReadWholeFile(path) : std::string();
          });
        }}) {}

  // The event's banner once its panel has opened and been drawn, from a picture of that name.
  const Sprite& OpenedBanner(const std::string& name) {
    RecordTieredTopUpEventDefineTxtModel& defines = Get<RecordTieredTopUpEventDefineTxtModel>();
    TieredTopUpEventDefine define = defines.TryGetDefine(1).value();
    define.TitleUrl = HostDefine::BaseUrl(Server::App) + "test-pictures/" + name;
    defines.RecordDefines(Get<GameDateTimeRegulator>().GetAccuracyServerTime(), {define});
    Get<TieredTopUpEventFacade>().OpenPanel(1);
    Play("wait tiered_top_up/tiers/tiered_top_up_tier[0]\nwait 0.5");
    App::Current().Capture();
    return driver_.WaitFor("tiered_top_up/banner").Get<Image>()->GetSprite();
  }
  static std::string Cached(const std::string& name) { return AccountDataPath("DownloadSprites/" + name); }
};

// A picture that the decoder refuses, kept in the cache or downloaded, leaves the banner's own placeholder in place
// and is not kept; a sound one takes its place.
TEST_F(TieredTopUpBanner, APictureThatCantBeReadSafelyShowsThePlaceholderAndIsNotKept) {
  const std::string placeholder = "icon/stairs-goal:gold";  // The template's.
  Play("allow \"test-pictures/\"");
  for (const std::string damaged : {"cut-chunk.png", "radial-far.svg"}) {
    // In the cache, under a name that the server no longer serves.
    WriteWholeFile(Cached("cached-" + damaged), ReadWholeFile(ContentFolder() + "/../test-pictures/" + damaged));
    EXPECT_EQ(OpenedBanner("cached-" + damaged).Key(), placeholder) << damaged;
    EXPECT_FALSE(FileExists(Cached("cached-" + damaged))) << damaged;
    Get<TieredTopUpEventFacade>().ClosePanel();
    // Downloaded.
    EXPECT_EQ(OpenedBanner(damaged).Key(), placeholder) << damaged;
    EXPECT_FALSE(FileExists(Cached(damaged))) << damaged;
    Get<TieredTopUpEventFacade>().ClosePanel();
  }
  const Sprite& sound = OpenedBanner("rgb.png");
  EXPECT_TRUE(sound && sound.Key() != placeholder);
  EXPECT_TRUE(FileExists(Cached("rgb.png")));
}

class TieredTopUpServer : public ServerTest {};

// The local server's carousel names the player's event on its page, which shows no longer than the event runs.
TEST_F(TieredTopUpServer, TheCarouselsPageNamesThePlayersEventAndEndsWithIt) {
  const TieredTopUpEventDefine event = Call<GetTieredTopUpEventDefineCommand>().Defines.at(0);
  std::vector<EventButtonDefine> pages;
  for (const EventButtonDefine& define : Call<GetEventButtonDefineCommand>().ButtonDefine) {
    if (define.Redirect.starts_with("ToTieredTopUp")) pages.push_back(define);
  }
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].RedirectType, RedirectType::GamePage);
  EXPECT_EQ(pages[0].Redirect, Format("ToTieredTopUp:{0}", event.EventID));
  EXPECT_GE(DateTime::Parse(pages[0].StartDate), DateTime::Parse(event.StartTime));
  EXPECT_EQ(DateTime::Parse(pages[0].EndDate), DateTime::Parse(event.CloseTime));
}

}  // namespace
}  // namespace zandrel
