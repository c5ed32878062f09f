#include <gtest/gtest.h>

#include "engine/app/app.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphic.h"
#include "engine/render/renderer.h"
#include "engine/scene/canvas.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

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

}  // namespace
}  // namespace zandrel
