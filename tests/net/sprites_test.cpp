/*
 * Checks how pictures are fetched through GetSpriteCommand and what the local server offers to
 * fetch. One fixture serves a tiny picture or a page that isn't one, injects faults by path, and
 * notes the outcome of each download. The other gathers picture addresses from the server's typed
 * answers, downloads them and reads their sizes from the raw bytes. Downloads are only started by
 * the tests, so the server has to settle, or simulated time has to pass, before the outcomes are
 * looked at.
 */
#include <gmock/gmock.h>

#include "engine/base/checked.h"
#include "engine/render/bitmap.h"
#include "net/get_sprite_command.h"
#include "net/protocols/lobby/lobby.h"
#include "net/protocols/modes/coin_event.h"
#include "net/protocols/modes/lotteries.h"
#include "net/protocols/offers/top_up.h"
#include "net/protocols/rewards/event_quests.h"
#include "tests/support/server_test.h"

namespace zandrel {
namespace {

class SpriteLaneTest : public ServerTest {
 protected:
  SpriteLaneTest()
      : ServerTest([](devserver::Routes& routes) {
          routes.OnDownload("test", [](devserver::Realm&, const std::string& name) {
            // Width and height differ, so an 8 in the results can't be the height.
            return name.ends_with(".png") ? EncodePng(Bitmap(8, 4, {0, 0, 0, 255})) : "<html>Not a picture</html>";
          });
        }) {}

  // Adds one entry to widths_ per finished download, through whichever of the two callbacks runs.
  void Download(const std::string& path) {
    kernel_->Get<GetSpriteCommand>().SendIconUrl(
        server_.GetRealm().Url(path),
        [this](const DownloadedSprite& download) { widths_.push_back(download.Picture.Size().x); },
        [this](const std::exception&) { widths_.push_back(0); });
  }

  std::vector<float> widths_;  // 0 for a failure.
};

// A download that fails is tried again; a file that came but is no picture fails at once, as it would come again.
TEST_F(SpriteLaneTest, APictureIsTriedThreeTimesAndReportedOnce) {
  // Two faults leave the third try to succeed; three, on the next line, use up every try.
  server_.SetFault("test/late.png", {.Times = 2});
  server_.SetFault("test/never.png", {.Times = 3});
  for (const char* path : {"test/late.png", "test/never.png", "test/page.html"}) Download(path);
  server_.Settle();
  // The page fails at its first try, yet its 0 doesn't come ahead of the 8 that took three:
  // results keep the order of the requests.
  EXPECT_THAT(widths_, testing::ElementsAre(8, 0, 0));
  for (const char* path : {"test/late.png", "test/never.png"}) EXPECT_EQ(CountRequests(path), 3);
  EXPECT_EQ(CountRequests("test/page.html"), 1);
}

TEST_F(SpriteLaneTest, AHangingDownloadIsTriedAgainAfterItsTimeout) {
  // The delay outlasts the whole wait of 15 below, so the picture can only come from a later try.
  server_.SetFault("test/slow.png", {devserver::Fault::Kind::Delay, 100});
  Download("test/slow.png");
  Wait(15);
  EXPECT_THAT(widths_, testing::ElementsAre(8));
}

class ServedPicturesTest : public ServerTest {
 protected:
  // Every address of a picture that the local server's answers name.
  std::vector<std::string> NamedPictures() {
    std::vector<std::string> urls;
    for (const EventButtonDefine& button : Call<GetEventButtonDefineCommand>().ButtonDefine) {
      urls.push_back(button.IconURL);
    }
    const EventDefine coins = Call<GetCoinEventInfoCommand>().EventDefine;
    urls.insert(urls.end(), {coins.TitleURL, coins.CoinURL, Call<GetLittleMaryAwardDefineCommand>().BGURL,
                             Call<GetEventStoreDefineCommand>().StoreDefine.TitleURL,
                             Call<GetTieredTopUpEventDefineCommand>().Defines.at(0).TitleUrl});
    // The braced list compiles only while both calls return the same type.
    for (const auto& defines : {Call<GetFixedEventQuestDefineCommand>(), Call<GetPeriodEventQuestDefineCommand>()}) {
      for (const EventQuestDefine& define : defines.Defines) urls.push_back(define.TitleUrl);
    }
    return urls;
  }
};

// Reads four bytes, highest first: 0, 0, 5, 160 give 5 * 256 + 160 = 1440. The cast stops a byte
// above 127 from being sign-extended over the others, and at() throws if the text is too short.
std::uint32_t BigEndianAt(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes.at(i));
  return value;
}

// The server's drawings are made into PNG files as the content is built: icons at 240 pixels a side, banners and
// backgrounds 1,440 wide.
TEST_F(ServedPicturesTest, EveryPictureThatTheServerNamesIsAPngAtTwiceTheSizeItIsShownAt) {
  const std::vector<std::string> urls = NamedPictures();
  // Guards against an empty list, with which the loops below would pass without checking a thing.
  EXPECT_GE(Count(urls), 15);
  std::map<std::string, std::pair<std::uint32_t, std::uint32_t>> sizes;
  for (const std::string& url : urls) {
    EXPECT_TRUE(url.ends_with(".png")) << url;
    kernel_->Get<GetSpriteCommand>().SendIconUrl(url, [&sizes, url](const DownloadedSprite& download) {
      // A failed assertion here leaves just the callback, so the address stays out of sizes and
      // the loop below reports it.
      ASSERT_TRUE(download.Bytes.starts_with("\x89PNG\r\n\x1a\n")) << url;
      // After the 8-byte signature come the first chunk's length and type, 4 bytes each, so the
      // width is at 16 and the height at 20.
      sizes[url] = {BigEndianAt(download.Bytes, 16), BigEndianAt(download.Bytes, 20)};
    });
  }
  server_.Settle();
  for (const std::string& url : urls) {
    ASSERT_TRUE(sizes.contains(url)) << url;
    const auto [width, height] = sizes[url];
    const bool isIcon = width == 240 && height == 240;
    const bool isBanner = width == 1440 && height >= 400 && height <= 540;
    EXPECT_TRUE(isIcon || isBanner) << url << " is " << width << "x" << height;
  }
  // The loop accepts either shape; this one has to be a banner.
  EXPECT_EQ(sizes[Call<GetEventStoreDefineCommand>().StoreDefine.TitleURL].first, 1440u);
}

}  // namespace
}  // namespace zandrel
