/*
 * Steps an app frame by frame to check how a portrait view loads: a request stays hidden until its
 * portrait is there, a newer request replaces one still loading, and a release drops the portrait
 * or cancels the load. What hangs under the anchor after a few frames is the measure.
 */
#include <gtest/gtest.h>

#include "engine/app/app.h"
#include "framework/inject/kernel.h"
#include "heroes/widgets/hero_portraits.h"

namespace zandrel {
namespace {

class PortraitTest : public testing::Test {
 protected:
  PortraitTest() { view_.SetUp(); }

  void Ask(int avatarId) {
    view_.SetPortraitAvatarID(avatarId);
    view_.ShowWithPortrait();
  }

  int SettleAndCount() {
    for (int frame = 0; frame < 3; ++frame) app_.Step();
    return Count(view_.GetObject().Find("portrait_anchor")->Children());
  }

  Kernel kernel_;
  App app_;
  HeroPortraitViewBase& view_ =
      InstantiateXml(R"(<Panel><Panel name="portrait_anchor"/></Panel>)").Add<HeroPortraitViewBase>();
};

TEST_F(PortraitTest, ShowsOnlyTheLatestPortraitOnceItIsLoaded) {
  Ask(10011);
  Ask(1002101);
  // No frame has run since the requests, so nothing is loaded yet.
  EXPECT_FALSE(view_.IsActive());
  EXPECT_EQ(SettleAndCount(), 1);
  EXPECT_TRUE(view_.IsActive());

  view_.ReleasePortrait();
  EXPECT_EQ(SettleAndCount(), 0);
  EXPECT_FALSE(AssetCatalogue::IsLoaded(AssetKind::Template, HeroPortraitAssetRepository::TemplateKey(10011)));
}

TEST_F(PortraitTest, AReleaseCancelsTheFirstLoad) {
  Ask(10011);
  view_.ReleasePortrait();
  EXPECT_EQ(SettleAndCount(), 0);
  EXPECT_FALSE(view_.IsActive());
}

}  // namespace
}  // namespace zandrel
