#include <gmock/gmock.h>

#include "net/get_sprite_command.h"
#include "tests/support/server_test.h"

namespace zandrel {
namespace {

constexpr const char* kPicture =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4"><rect width="8" height="4"/></svg>)";

class SpriteLaneTest : public ServerTest {
 protected:
  SpriteLaneTest()
      : ServerTest([](devserver::Routes& routes) {
          routes.OnDownload("test", [](devserver::Realm&, const std::string& name) {
            return name.ends_with(".svg") ? kPicture : "<html>Not a picture</html>";
          });
        }) {}

  void Download(const std::string& path) {
    kernel_->Get<GetSpriteCommand>().SendIconUrl(
        server_.GetRealm().Url(path),
        [this](const DownloadedSprite& download) { widths_.push_back(download.Picture.Size().x); },
        [this](const std::exception&) { widths_.push_back(0); });
  }

  std::vector<float> widths_;  // 0 for a failure.
};

TEST_F(SpriteLaneTest, APictureIsTriedThreeTimesAndReportedOnce) {
  server_.SetFault("test/late.svg", {.Times = 2});
  server_.SetFault("test/never.svg", {.Times = 3});
  for (const char* path : {"test/late.svg", "test/never.svg", "test/page.html"}) Download(path);
  server_.Settle();
  EXPECT_THAT(widths_, testing::ElementsAre(8, 0, 0));
  for (const char* path : {"test/late.svg", "test/never.svg", "test/page.html"}) EXPECT_EQ(CountRequests(path), 3);
}

TEST_F(SpriteLaneTest, AHangingDownloadIsTriedAgainAfterItsTimeout) {
  server_.SetFault("test/slow.svg", {devserver::Fault::Kind::Delay, 100});
  Download("test/slow.svg");
  Wait(15);
  EXPECT_THAT(widths_, testing::ElementsAre(8));
}

}  // namespace
}  // namespace zandrel
