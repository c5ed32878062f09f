/*
 * Checks how asset repositories share loads, serve callbacks and let assets go. A first load is
 * answered during App::Step, so the tests load, step, then compare what the callbacks recorded.
 * IsHeld asks the catalogue whether the crown is still loaded, which shows when its last holder
 * has let go.
 */
#include <gmock/gmock.h>

#include "engine/app/app.h"
#include "framework/assets/asset_loaders.h"
#include "tests/support/log_capture.h"

namespace zandrel {
namespace {

using ::testing::ElementsAre;

const std::string kCrown = "icon/crown";

class AssetRepositoryTest : public ::testing::Test {
 protected:
  // The caller's address identifies it to the repository; its character, copied into the callback,
  // is only the mark left in served_.
  void Load(const char& caller, const std::string& path = kCrown) {
    repository_.Load(&caller, path,
                     [this, caller](const Sprite& sprite) { served_ += sprite.Key() == kCrown ? caller : '?'; });
  }
  static bool IsHeld() { return AssetCatalogue::IsLoaded(AssetKind::Sprite, kCrown); }

  App app_;
  AssetRepository<Sprite> repository_;
  const char a_ = 'a';
  const char b_ = 'b';
  std::string served_;
  LogCapture log_;
};

TEST_F(AssetRepositoryTest, SharesOneLoadUntilTheLastCallerLetsGo) {
  Load(a_);
  Load(b_);
  EXPECT_EQ(served_, "");
  app_.Step();
  Load(a_);
  // The step served "a" then "b"; the last "a" came at once, without another step.
  EXPECT_EQ(served_, "aba");
  repository_.Release(&a_, kCrown);
  repository_.ReleaseAll(&a_);
  EXPECT_TRUE(IsHeld());
  repository_.ReleaseAll(&b_);
  EXPECT_FALSE(IsHeld());
  repository_.Release(&b_, kCrown);
  EXPECT_THAT(log_.Lines(), ElementsAre("Release Failed, path: " + kCrown));
}

TEST_F(AssetRepositoryTest, ReleasingAtAnAwkwardMomentServesNobodyTwiceAndLeaksNothing) {
  Load(a_);
  repository_.ReleaseAll(&a_);
  // Runs while the path's callers are being served, and must stop b_, which asked later, from
  // being served in that same step.
  repository_.Load(this, kCrown, [this](const Sprite&) { repository_.ReleaseAll(&b_); });
  Load(b_);
  // This temporary repository is destroyed before the step, so its callback must not run.
  AssetRepository<Sprite>().Load(this, kCrown, [](const Sprite&) { ADD_FAILURE(); });
  app_.Step();
  EXPECT_EQ(served_, "");
  repository_.ReleaseAll(this);
  EXPECT_FALSE(IsHeld());
}

TEST_F(AssetRepositoryTest, AFailedPathIsTriedAgainOnlyAfterItsRelease) {
  for (int i = 0; i < 2; ++i) {
    Load(a_, "nothing");
    app_.Step();
  }
  EXPECT_THAT(log_.Lines(), ElementsAre("Result is Null : nothing"));
  repository_.ReleaseAll(&a_);
  Load(a_, "nothing");
  app_.Step();
  EXPECT_EQ(log_.Lines().size(), 2u);
  // A failure calls no callback, or a '?' would stand here.
  EXPECT_EQ(served_, "");
}

TEST_F(AssetRepositoryTest, AListKeepsItsOrderAndIsRememberedUntilReleased) {
  AssetsRepository<Sprite> lists;
  std::vector<std::vector<Sprite>> answers;
  const auto keep = [&](const std::vector<Sprite>& sprites) { answers.push_back(sprites); };
  lists.GetAssets("empty", {}, keep);
  lists.GetAssets("pair", {"nothing", kCrown}, keep);
  app_.Step();
  lists.GetAssets("pair", {}, keep);
  const auto pair = ElementsAre(Sprite(), Sprite(kCrown));
  // Two answers, not three: the empty list gets none, and the second "pair" repeats the remembered
  // one despite its empty paths.
  EXPECT_THAT(answers, ElementsAre(pair, pair));
  lists.Release();
  EXPECT_FALSE(IsHeld());
}

TEST_F(AssetRepositoryTest, AContainerHoldsOneAssetAndALoaderReportsEach) {
  AssetContainer<Sprite> container;
  AssetLoader<TemplateAsset> loader;
  container.RegisterOnLoadCompletedEvent([&](const Sprite& sprite) { served_ += sprite.Key(); });
  loader.RegisterOnAssetLoadedEvent(
      [&](const std::string& name, const TemplateAsset& asset) { served_ += " " + name + "=" + asset.Key(); });
  container.LoadAsset(kCrown);
  container.LoadAsset("icon/two-coins");
  loader.Load("nothing");
  app_.Step();
  // The container reports only its first asset; the loader reports a failure too, with an empty
  // key.
  EXPECT_EQ(served_, kCrown + " nothing=");
  container.Release();
  EXPECT_FALSE(IsHeld());
}

}  // namespace
}  // namespace zandrel
