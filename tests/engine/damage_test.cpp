// A window draws only what changed between two draw lists, and what it draws must be what a whole redraw gives.
#include "engine/render/damage.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/app/app.h"
#include "engine/base/checked.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphic.h"
#include "engine/render/renderer.h"
#include "engine/scene/canvas.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/widgets/text.h"

namespace zandrel {
namespace {

constexpr Vec2 kScreen{300, 320};

// A picture with something in every texel, stretched over its rectangle and tinted, so that sampling shows.
class Picture : public Graphic {
  void BuildMesh_(Mesh& mesh, const MeshContext& context) override {
    const AtlasRegion& region = Atlas::Shared().FindOrAdd("damage picture", [] {
      Bitmap bitmap(5, 3);
      for (int i = 0; i < 15; ++i) {
        bitmap.Pixels[i] = {static_cast<std::uint8_t>(i * 17), 90, static_cast<std::uint8_t>(255 - i * 9),
                            static_cast<std::uint8_t>(100 + i * 10)};
      }
      return bitmap;
    });
    mesh.AddRect(context.Rect, region);
  }
};

// A plain colour, opaque unless its colour isn't.
class Panel : public Graphic {
  void BuildMesh_(Mesh& mesh, const MeshContext& context) override {
    mesh.AddRect(context.Rect, Atlas::Shared().White());
  }
};

class DamageTest : public testing::Test {
 protected:
  DamageTest() {
    canvas_.Add<Canvas>();
    first_.Rect().SetSize({400, 300});
    first_.Rect().SetAnchoredPosition({-120, 100});
    first_.Add<Picture>();
    second_.Rect().SetSize({300, 320});
    second_.Rect().SetAnchoredPosition({60, 30});
    second_.Add<Picture>().SetColor({1, 0.7f, 0.4f, 0.8f});
    clock_.Rect().SetSize({600, 140});
    clock_.Rect().SetAnchoredPosition({0, -400});
    Text& text = clock_.Add<Text>();
    text.SetFontSize(120);
    text.SetAlignment({0, 1});
    text.SetText("10:45");
  }

  // Steps, then draws as a window does, only the boxes that changed, and checks that its picture is the one that a
  // whole redraw gives. Answers the boxes.
  std::vector<PixelBox> Draw() {
    app_.Step();
    const DrawList& list = app_.BuildDrawList();
    const Vec2 size = app_.GetWorld().GetStage().ScreenSize();
    const int width = ToInt(size.x);
    const int height = ToInt(size.y);
    std::vector<PixelBox> boxes = window_.Update(list, width, height);
    whole_.Render(list, width, height);
    const std::vector<Pixel>& drawn = window_.Picture().Pixels;
    const std::vector<Pixel>& expected = whole_.Picture().Pixels;
    EXPECT_EQ(drawn.size(), expected.size());
    int differing = 0;
    for (std::size_t i = 0; i < std::min(drawn.size(), expected.size()); ++i)
      differing += drawn[i] == expected[i] ? 0 : 1;
    EXPECT_EQ(differing, 0) << "pixels that differ from a whole redraw";
    return boxes;
  }

  // The box around the pixels in which two pictures differ.
  static PixelBox Difference(const Bitmap& before, const Bitmap& after) {
    PixelBox box{before.Width, before.Height, 0, 0};
    for (int y = 0; y < before.Height; ++y) {
      for (int x = 0; x < before.Width; ++x) {
        if (before.At(x, y) == after.At(x, y)) continue;
        box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1), std::max(box.Bottom, y + 1)};
      }
    }
    return box;
  }

  App app_{{.ScreenSize = kScreen}};
  Object& canvas_ = Object::Create("canvas");
  Object& first_ = canvas_.CreateChild("first");
  Object& second_ = canvas_.CreateChild("second");
  Object& clock_ = canvas_.CreateChild("clock");
  SoftwareRenderer window_;
  SoftwareRenderer whole_;
};

TEST_F(DamageTest, AnUnchangedListDrawsNothing) {
  const PixelBox screen{0, 0, ToInt(kScreen.x), ToInt(kScreen.y)};
  EXPECT_EQ(Draw(), std::vector{screen});
  EXPECT_TRUE(Draw().empty());
  EXPECT_TRUE(Draw().empty());

  window_.Invalidate();
  EXPECT_EQ(Draw(), std::vector{screen});
  EXPECT_TRUE(Draw().empty());

  const std::vector<PixelBox> wider{{0, 0, 400, 320}};
  app_.GetWorld().SetScreenSize({400, 320});
  EXPECT_EQ(Draw(), wider);
  EXPECT_TRUE(Draw().empty());
  // An emptied atlas may put the same pictures elsewhere.
  Atlas::Shared().Clear();
  EXPECT_EQ(Draw(), wider);
}

TEST_F(DamageTest, OneGlyphChangedRedrawsItsRegionAndNoMore) {
  first_.SetActive(false);
  second_.SetActive(false);
  Draw();
  const Bitmap before = whole_.Picture();
  clock_.Get<Text>()->SetText("10:46");
  const std::vector<PixelBox> boxes = Draw();
  const PixelBox changed = Difference(before, whole_.Picture());
  ASSERT_FALSE(changed.IsEmpty());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Union(changed), boxes[0]) << "every changed pixel is redrawn";
  // The last glyph's box, a fifth of the label or so, and no other.
  const PixelBox label = Difference(Bitmap(before.Width, before.Height, kClearColor), before);
  EXPECT_LT(boxes[0].Right - boxes[0].Left, (label.Right - label.Left) / 3);
  EXPECT_LE(boxes[0].Bottom - boxes[0].Top, label.Bottom - label.Top + 2);
  EXPECT_GT(boxes[0].Left, label.Left + (label.Right - label.Left) / 2);
}

TEST_F(DamageTest, RedrawnBoxesGiveTheWholeRedrawsPixels) {
  struct Change {
    const char* Name;
    std::function<void()> Make;
    // Whether it changes the pixels of less than half the screen.
    bool IsSmall = true;
  };
  const std::vector<Change> changes{
      {"a picture moved by a fraction of a pixel",
       [&] {
         second_.Rect().SetAnchoredPosition({61.3f, 30.6f});
       }},
      {"turned, drawn a triangle at a time", [&] { second_.Rect().SetRotation(17); }},
      {"turned further", [&] { second_.Rect().SetRotation(31); }},
      {"recoloured",
       [&] {
         first_.Get<Picture>()->SetColor({0.5f, 1, 1, 0.6f});
       }},
      {"drawn under the other", [&] { second_.SetSiblingIndex(0); }},
      {"hidden", [&] { first_.SetActive(false); }},
      {"shown again", [&] { first_.SetActive(true); }},
      {"a glyph added", [&] { clock_.Get<Text>()->SetText("10:46:0"); }},
      {"faded", [&] { canvas_.SetAlpha(0.5f); }, false},
      {"grown over the edge",
       [&] {
         first_.Rect().SetSize({1400, 1500});
       },
       false},
      {"nothing", [] {}},
  };
  Draw();
  for (const Change& change : changes) {
    SCOPED_TRACE(change.Name);
    change.Make();
    long area = 0;
    for (const PixelBox& box : Draw()) area += box.Area();
    if (change.IsSmall) {
      EXPECT_LT(area, ToInt(kScreen.x * kScreen.y) / 2);
    }
  }
}

// A large picture that turns in every frame is drawn over a kept picture of what lies under it; that must follow every
// change under it as well, and a move of the lowest large change to another layer.
TEST_F(DamageTest, ATurningPictureOverChangingLayersGivesTheWholeRedrawsPixels) {
  Draw();
  const std::vector<std::function<void()>> under{
      [] {},
      [&] {
        first_.Rect().SetAnchoredPosition({-118.5f, 101});
      },
      [&] { clock_.SetSiblingIndex(0); },
      [&] { clock_.Get<Text>()->SetText("10:47"); },
      [&] { first_.SetActive(false); },
      [&] { first_.SetActive(true); },
      [&] { first_.Rect().SetRotation(5); },
      [] {},
      [&] { second_.SetSiblingIndex(0); },
      [&] { clock_.Get<Text>()->SetText("10:48"); },
  };
  float angle = 0;
  for (const std::function<void()>& change : under) {
    change();
    angle += 7;
    second_.Rect().SetRotation(angle);
    Draw();
    second_.Rect().SetRotation(angle + 3);
    Draw();
  }
}

// A large turned picture redraws the bands of rows that it crosses, each as wide as it is there, not its whole box.
TEST_F(DamageTest, ATurnedPictureRedrawsTheRowsItCrossesAsWideAsItIs) {
  first_.SetActive(false);
  clock_.SetActive(false);
  second_.Rect().SetSize({800, 800});
  second_.Rect().SetAnchoredPosition({0, 0});
  second_.Rect().SetRotation(40);
  Draw();
  second_.Rect().SetRotation(45);
  long area = 0;
  PixelBox around;
  for (const PixelBox& box : Draw()) {
    area += box.Area();
    around = around.Union(box);
  }
  // Two diamonds of 160 pixels on a side, against their box of 226 or so.
  EXPECT_GT(around.Area(), 220L * 220);
  EXPECT_LT(area, around.Area() * 85 / 100);
  second_.Rect().SetRotation(50);
  Draw();
  second_.Rect().SetRotation(0);
  Draw();
}

// What an unchanged opaque quad drawn later covers can't show, so a page over moving pictures draws nothing while they
// move, unless something of it lets them through: its own opacity, or its picture's.
TEST_F(DamageTest, WhatAnOpaquePageHidesIsNotDrawn) {
  Object& page = canvas_.CreateChild("page");
  page.Rect().SetSize({720, 1280});
  // Its edges between pixels' centres.
  page.Rect().SetAnchoredPosition({1.3f, 2.7f});
  page.SetSiblingIndex(2);
  Panel& panel = page.Add<Panel>();
  panel.SetColor({0.2f, 0.3f, 0.4f, 1});
  Draw();
  auto turnedPicture = [&, angle = 0.f]() mutable {
    second_.Rect().SetRotation(angle += 9);
    return Draw();
  };
  EXPECT_TRUE(turnedPicture().empty());
  first_.Rect().SetAnchoredPosition({-100, 90});
  EXPECT_TRUE(Draw().empty());

  // The clock over the page is drawn; the pictures under it still aren't.
  clock_.Get<Text>()->SetText("10:46");
  long area = 0;
  for (const PixelBox& box : turnedPicture()) area += box.Area();
  EXPECT_GT(area, 0);
  EXPECT_LT(area, ToInt(kScreen.x * kScreen.y) / 4);

  const auto drawnArea = [](const std::vector<PixelBox>& boxes) {
    long drawn = 0;
    for (const PixelBox& box : boxes) drawn += box.Area();
    return drawn;
  };
  panel.SetColor({0.2f, 0.3f, 0.4f, 0.9f});
  Draw();
  const long throughTranslucent = drawnArea(turnedPicture());
  EXPECT_GT(throughTranslucent, 0) << "a translucent page";
  panel.SetColor({0.2f, 0.3f, 0.4f, 1});
  page.Rect().SetSize({720, 200});
  Draw();
  const long aroundBand = drawnArea(turnedPicture());
  EXPECT_GT(aroundBand, 0) << "a page that covers part of it";
  EXPECT_LT(aroundBand, throughTranslucent * 3 / 4);
  page.Rect().SetSize({720, 1280});
  page.SetSiblingIndex(0);
  Draw();
  EXPECT_FALSE(turnedPicture().empty()) << "a page under it";
  page.SetActive(false);
  Object& picturePage = canvas_.CreateChild("picture page");
  picturePage.Rect().SetSize({720, 1280});
  picturePage.SetSiblingIndex(2);
  picturePage.Add<Picture>();
  Draw();
  EXPECT_FALSE(turnedPicture().empty()) << "a page whose picture lets it through";
}

}  // namespace
}  // namespace zandrel
