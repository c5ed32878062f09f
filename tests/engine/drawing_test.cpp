#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/app.h"
#include "engine/base/checked.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphic.h"
#include "engine/render/renderer.h"
#include "engine/scene/canvas.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/widgets/box.h"

namespace zandrel {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};

// Four tiles, so that there are inner edges to get wrong.
class Tiles : public Graphic {
 public:
  int Builds = 0;

 private:
  void BuildMesh_(Mesh& mesh, const MeshContext& context) override {
    ++Builds;
    const Vec2 half = context.Rect.Size() / 2;
    for (const Vec2 tile : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 0}, Vec2{1, 1}}) {
      const Vec2 corner = context.Rect.min + half * tile;
      mesh.AddRect({corner, corner + half}, Atlas::Shared().White());
    }
  }
};

// Paints its rectangle white from the atlas's page of small pictures, or from a page of large ones.
class Patch : public Graphic {
 public:
  bool IsLarge = false;

 private:
  void BuildMesh_(Mesh& mesh, const MeshContext& context) override {
    const AtlasRegion& white = Atlas::Shared().White();
    const AtlasRegion& large = Atlas::Shared().FindOrAdd("large white", [] {
      return Bitmap(300, 300, {255, 255, 255, 255});
    });
    mesh.AddRect(context.Rect, IsLarge ? large : white);
  }
};

// A small picture stretched over its rectangle, translucent and tinted, with one corner moved by `nudge`: a nudge
// turns the rectangle into a shape that is drawn a triangle at a time.
class Stretched : public Graphic {
 public:
  void SetNudge(float nudge) {
    nudge_ = nudge;
    InvalidateMesh_();
  }

 private:
  void BuildMesh_(Mesh& mesh, const MeshContext& context) override {
    const AtlasRegion& region = Atlas::Shared().FindOrAdd("stretched", [] {
      Bitmap bitmap(7, 5);
      for (int i = 0; i < 35; ++i) {
        bitmap.Pixels[i] = {static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(255 - i * 5), 90,
                            static_cast<std::uint8_t>(120 + i * 3)};
      }
      return bitmap;
    });
    const Rect& rect = context.Rect;
    const Color top{1, 0.8f, 0.6f, 0.9f};
    const Color bottom{0.5f, 1, 1, 0.7f};
    mesh.AddQuad(region, {rect.min, {0, 0}, bottom}, {{rect.max.x, rect.min.y}, {1, 0}, bottom},
                 {rect.max + Vec2{nudge_, 0}, {1, 1}, top}, {{rect.min.x, rect.max.y}, {0, 1}, top});
  }

  float nudge_ = 0;
};

class DrawingTest : public testing::Test {
 protected:
  DrawingTest() { canvas_.Add<Canvas>(); }

  static Object& Square(Object& parent, float size, std::uint32_t rgb) {
    Object& square = parent.CreateChild("square");
    square.Rect().SetSize({size, size});
    square.Add<Tiles>().SetColor(Color::FromRgb(rgb));
    return square;
  }
  Pixel PixelAt(Vec2 world) {
    const Vec2 screen = World::Current().GetStage().ToScreen({world.x, -world.y});
    return app_.Capture().At(static_cast<int>(screen.x), static_cast<int>(screen.y));
  }

  App app_{{.ScreenSize = {300, 320}}};
  Object& canvas_ = Object::Create("canvas");
};

TEST_F(DrawingTest, ATurnedClippedTranslucentShapeHasNoSeams) {
  Object& window = canvas_.CreateChild("window");
  window.Rect().SetSize({400, 400});
  window.SetClipsChildren(true);
  window.SetAlpha(0.5f);
  Square(window, 700, 0xffffff).Rect().SetRotation(33);

  const Bitmap picture = app_.Capture();
  const Pixel inside = picture.At(150, 160);
  EXPECT_NEAR(inside.R, (255 + kClearColor.R) / 2, 1);
  EXPECT_EQ(std::ranges::count(picture.Pixels, inside), 100 * 100);
  EXPECT_EQ(std::ranges::count(picture.Pixels, kClearColor), 300 * 320 - 100 * 100);
  EXPECT_EQ(app_.BuildDrawList().Batches().size(), 1u);
}

TEST_F(DrawingTest, AnUprightQuadIsDrawnAsItsTrianglesWouldBe) {
  Object& object = canvas_.CreateChild("stretched");
  object.Rect().SetSize({301.3f, 197.7f});
  object.Rect().SetAnchoredPosition({20.4f, -13.2f});
  Stretched& graphic = object.Add<Stretched>();
  const Bitmap upright = app_.Capture();
  graphic.SetNudge(1e-3f);
  const Bitmap turned = app_.Capture();

  int differing = 0;
  for (std::size_t i = 0; i < upright.Pixels.size(); ++i) {
    const Pixel a = upright.Pixels[i];
    const Pixel b = turned.Pixels[i];
    ASSERT_EQ(a == kClearColor, b == kClearColor) << "pixel " << i;
    ASSERT_LE(std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)}), 2) << "pixel " << i;
    differing += a == b ? 0 : 1;
  }
  EXPECT_LT(differing, Count(upright.Pixels) / 2);
  EXPECT_GT(std::ranges::count(upright.Pixels, kClearColor), 0);
}

TEST_F(DrawingTest, CamerasOrderAndCullCanvases) {
  Object& other = Object::Create("other");
  other.Add<Canvas>().SetSortingOrder(-1);
  other.SetLayer(LayerNamed("Page1"));
  Square(canvas_, 100, 0xff0000);
  Square(other, 100, 0x00ff00);
  EXPECT_EQ(PixelAt({}), kRed);

  auto& deep = Object::Create("deep").Add<Camera>();
  deep.SetDepth(1);
  other.OwnCanvas()->SetCamera(&deep);
  canvas_.OwnCanvas()->SetCamera(&Object::Create("shallow").Add<Camera>());
  EXPECT_EQ(PixelAt({}), kGreen);
  deep.SetCullingMask(1);
  EXPECT_EQ(PixelAt({}), kRed);
}

TEST_F(DrawingTest, OnlyBleedingBackdropsLeaveTheStage) {
  Object& backdrop = Square(canvas_, 0, 0x00ff00);
  backdrop.Rect().Stretch();
  backdrop.Rect().SetSizing({.Bleed = true});
  Square(backdrop, 0, 0xff0000).Rect().Stretch();
  Square(canvas_, 1000, 0xff0000).Rect().SetAnchoredPosition({500, 0});
  EXPECT_EQ(PixelAt({-350, 0}), kRed);
  EXPECT_EQ(PixelAt({-370, 0}), kGreen);
  EXPECT_EQ(PixelAt({590, 0}), kGreen);
}

TEST_F(DrawingTest, AMeshIsRebuiltOnlyWhenItsShapeOrTheAtlasChanges) {
  Object& square = Square(canvas_, 100, 0xff0000);
  const auto buildsAfterAFrame = [&] {
    app_.BuildDrawList();
    return square.Get<Tiles>()->Builds;
  };
  EXPECT_EQ(buildsAfterAFrame(), 1);
  square.Rect().SetAnchoredPosition({5, 5});
  square.Get<Tiles>()->SetColor(Color::FromRgb(0x00ff00));
  EXPECT_EQ(buildsAfterAFrame(), 1);
  square.Rect().SetWidth(80);
  EXPECT_EQ(buildsAfterAFrame(), 2);

  for (const char* key : {"a", "b", "c", "d", "e"}) Atlas::Shared().Add(key, Bitmap(1100, 1100));
  EXPECT_EQ(buildsAfterAFrame(), 3);
  EXPECT_EQ(Atlas::Shared().Pages().size(), 1u);
  EXPECT_EQ(PixelAt({}), kGreen);
}

// A battle rasterises glyphs at many sizes, and fills its page of small pictures with shelves of every height.
TEST_F(DrawingTest, APageWithoutRoomForAShelfPutsSmallPicturesAtTheEndsOfTallerOnes) {
  Atlas& atlas = Atlas::Shared();
  atlas.Clear();
  int shade = 0;
  const auto add = [&](int width, int height) {
    ++shade;
    const Pixel color{static_cast<std::uint8_t>(shade * 3), static_cast<std::uint8_t>(255 - shade * 3), 80, 255};
    return std::pair{atlas.Add("picture " + std::to_string(shade), Bitmap(width, height, color)), color};
  };
  // The middle of each picture, read back from its page, is its own colour: none was drawn over another.
  const auto isWhole = [&](const std::pair<AtlasRegion, Pixel>& added) {
    const auto& [region, color] = added;
    const Bitmap& page = atlas.Pages()[region.Page].Image;
    const Vec2 middle = region.Uv({0.5f, 0.5f});
    return page.At(ToInt(middle.x * page.Width), ToInt(middle.y * page.Height)) == color;
  };

  // Shelves 248 pixels high from the top of the page down, all but the last full of eight pictures, and one of 64
  // under them.
  std::vector<std::pair<AtlasRegion, Pixel>> added;
  for (int picture = 0; picture < 7 * 8; ++picture) added.push_back(add(246, 246));
  added.push_back(add(100, 246));
  added.push_back(add(100, 62));
  ASSERT_EQ(atlas.Pages().size(), 1u);

  // A glyph's height and a small icon's: neither suits a shelf's height nor has a shelf of its own.
  added.push_back(add(20, 20));
  added.push_back(add(150, 150));
  EXPECT_EQ(atlas.Pages().size(), 1u);
  EXPECT_EQ(added.back().first.Page, 0);
  EXPECT_EQ(added[added.size() - 2].first.Page, 0);
  // The last tall shelf takes seven more; what no shelf has room for still opens a page.
  for (int picture = 0; picture < 7; ++picture) added.push_back(add(246, 246));
  EXPECT_EQ(atlas.Pages().size(), 1u);
  added.push_back(add(246, 246));
  EXPECT_EQ(atlas.Pages().size(), 2u);
  EXPECT_EQ(added.back().first.Page, 1);
  // A glyph after it still goes to the end of a shelf of the first page, beside the screen's other glyphs, rather than
  // to the page that the picture opened.
  added.push_back(add(20, 20));
  EXPECT_EQ(added.back().first.Page, 0);
  for (const auto& picture : added) EXPECT_TRUE(isWhole(picture)) << picture.first.Width << "x" << picture.first.Height;
  atlas.Clear();
}

TEST_F(DrawingTest, PagesTakeABatchEachWhereOnlyWhatDoesntOverlapIsReordered) {
  const auto patch = [&](bool isLarge, float x, std::uint32_t rgb) {
    Object& object = canvas_.CreateChild("patch");
    object.Rect().SetSize({80, 80});
    object.Rect().SetAnchoredPosition({x, 0});
    Patch& graphic = object.Add<Patch>();
    graphic.IsLarge = isLarge;
    graphic.SetColor(Color::FromRgb(rgb));
  };
  // Small, large, small, large: the second pair joins the first pair's batches.
  patch(false, -100, 0xff0000);
  patch(true, -100, 0x00ff00);
  patch(false, 100, 0xff0000);
  patch(true, 100, 0x00ff00);
  EXPECT_EQ(app_.BuildDrawList().Batches().size(), 2u);
  EXPECT_EQ(PixelAt({-100, 0}), kGreen);
  EXPECT_EQ(PixelAt({100, 0}), kGreen);

  // Over a large one, a small one needs a batch of its own.
  patch(false, -100, 0xff0000);
  EXPECT_EQ(app_.BuildDrawList().Batches().size(), 3u);
  EXPECT_EQ(PixelAt({-100, 0}), kRed);
  EXPECT_EQ(PixelAt({100, 0}), kGreen);
}

// As the store's award tiles: a radial face, a shadow and a border, with a small picture over each, side by side.
TEST_F(DrawingTest, TilesOfRadialBoxesWithPicturesOverThemTakeOneBatch) {
  for (const float x : {-110.f, 0.f, 110.f}) {
    Object& tile = canvas_.CreateChild("tile");
    tile.Rect().SetSize({90, 120});
    tile.Rect().SetAnchoredPosition({x, 0});
    tile.Add<Box>().SetStyle({.Color = {0.3f, 0.3f, 0.6f, 1},
                              .Color2 = Color{0.1f, 0.1f, 0.2f, 1},
                              .Gradient = Gradient::Radial,
                              .Radius = 8,
                              .Border = 2,
                              .BorderColor = {1, 0.8f, 0.3f, 1},
                              .Shadow = 4,
                              .ShadowOffset = {0, -4}});
    Object& icon = tile.CreateChild("icon");
    icon.Rect().SetSize({40, 40});
    icon.Add<Patch>().SetColor(Color::FromRgb(0x00ff00));
  }
  EXPECT_EQ(app_.BuildDrawList().Batches().size(), 1u);
  EXPECT_EQ(PixelAt({110, 0}), kGreen);
}

}  // namespace
}  // namespace zandrel
