/*
 * Runs the text label and the text field inside a live app and checks them by what they draw,
 * measure and report. The fixture puts a widget on a new canvas, pushes input events one at a time
 * and steps the app after each, so a test sees what one frame leaves behind. Drawing is judged
 * from a captured frame, by the box around the pixels of one colour. The language resolver is
 * shared beyond a single app, so the test that sets it also clears it.
 */
#include <gtest/gtest.h>

#include "engine/app/app.h"
#include "engine/app/device.h"
#include "engine/input/input.h"
#include "engine/scene/canvas.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/text/text_language.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_field.h"

namespace zandrel {
namespace {

// Pixels are matched exactly, so edges blended by antialiasing count for none of these colours.
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kWhite{255, 255, 255, 255};

class TextWidgets : public testing::Test {
 protected:
  // Each call adds another root canvas; widgets made earlier in the same test stay in the scene.
  template <typename T>
  T& Make(Vec2 size) {
    Object& root = Object::Create("canvas");
    root.Add<Canvas>();
    Object& object = root.CreateChild("widget");
    object.Rect().SetSize(size);
    return object.Add<T>();
  }

  // The box around the pixels of that colour, from the middle of the screen.
  Rect BoundsOf(Pixel color) {
    app_.Step();
    const Bitmap picture = app_.Capture();
    // Starts inside out, so that the first match sets all four sides; with no match it stays so.
    Rect bounds{{1e6f, 1e6f}, {-1e6f, -1e6f}};
    for (int y = 0; y < picture.Height; ++y) {
      for (int x = 0; x < picture.Width; ++x) {
        if (picture.At(x, y) != color) continue;
        // Rows count down from the top while y grows upwards. In an 800×600 picture, pixel (400,
        // 300) has its top left corner at (0, 0) and covers x from 0 to 1 and y from -1 to 0.
        const Vec2 at{x - picture.Width / 2.f, picture.Height / 2.f - y};
        bounds = {{std::min(bounds.min.x, at.x), std::min(bounds.min.y, at.y - 1)},
                  {std::max(bounds.max.x, at.x + 1), std::max(bounds.max.y, at.y)}};
      }
    }
    return bounds;
  }

  void Send(InputEvent event) {
    Input::Current().Push(std::move(event));
    app_.Step();
  }
  void Type(std::string text) { Send(TextEvent{std::move(text)}); }
  void Press(Key key) { Send(KeyEvent{key}); }
  void Shortcut(Key key) { Send(KeyEvent{.Key = key, .Control = true}); }
  // Press and release arrive in separate frames, as each Send steps the app.
  void Tap(Vec2 world) {
    for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
      Send(TouchEvent{phase, app_.GetWorld().GetStage().ToScreen(world)});
    }
  }

  App app_;
};

TEST_F(TextWidgets, DrawsWhereItIsAlignedInItsColours) {
  Text& text = Make<Text>({400, 200});
  text.SetFontSize(60);
  text.SetText("H<color=#ff0000>H</color>H");
  const Rect centred = BoundsOf(kWhite);
  EXPECT_LT(centred.Center().Length(), 1.5f);
  // The white box spans all three letters and the gaps between them, so the red one in the middle
  // takes less than a third.
  EXPECT_LT(BoundsOf(kRed).Width(), centred.Width() / 3);

  text.SetOutlineWidth(4);
  text.SetOutlineColor({0, 1, 0, 1});
  // An outline of 4 adds 4 above and 4 below.
  EXPECT_NEAR(BoundsOf(kGreen).Height(), centred.Height() + 8, 1);

  // Right and bottom: the box of 400×200 around the middle ends at x = 200 and y = -100. The
  // tolerances leave room for the outline and for the space under the baseline.
  text.SetAlignment({1, 0});
  EXPECT_NEAR(BoundsOf(kWhite).max.x, 200, 8);
  EXPECT_NEAR(BoundsOf(kWhite).min.y, -100, 18);
}

TEST_F(TextWidgets, IsRasterisedForTheWindow) {
  Text& text = Make<Text>({400, 200});
  text.SetText("HHH");
  const Vec2 size = BoundsOf(kWhite).Size();
  app_.GetWorld().SetScreenSize(kStageSize * 2);
  EXPECT_NEAR(BoundsOf(kWhite).Width(), size.x * 2, 3);
}

TEST_F(TextWidgets, LiteralTextOpensNoTag) {
  Text& text = Make<Text>({400, 50});
  text.SetText("<b>x</b>");
  const float markedUp = text.PreferredSize().x;
  EXPECT_EQ(text.VisibleText(), "x");
  text.SetLiteralText("<b>x</b>");
  EXPECT_EQ(text.VisibleText(), "<b>x</b>");
  EXPECT_GT(text.PreferredSize().x, 4 * markedUp);
}

TEST_F(TextWidgets, AKeyFollowsTheLanguageAndSoDoesTheFittedSize) {
  Text& text = Make<Text>({10, 50});
  RectTransform& rect = text.GetObject().Rect();
  rect.SetSizing({.FitWidth = true});
  TextLanguage::SetResolver([](const std::string& key) { return "The " + key; });
  text.SetKey("Battle");
  app_.Step();
  EXPECT_EQ(text.GetText(), "The Battle");
  const float englishWidth = rect.Size().x;

  TextLanguage::SetResolver([](const std::string&) { return "戰鬥"; });
  app_.Step();
  // Each of the two Han characters is one em wide.
  EXPECT_EQ(rect.Size().x, 2 * text.FontSize());
  EXPECT_NE(rect.Size().x, englishWidth);

  // Text of its own replaces the key, so the change of resolver below no longer reaches it.
  text.SetText("own");
  TextLanguage::SetResolver(nullptr);
  EXPECT_EQ(text.GetText(), "own");
}

TEST_F(TextWidgets, ReportsOverflowOnlyWhenShrinkingIsNotEnough) {
  Text& text = Make<Text>({100, 30});
  text.SetText("Tourney!!");
  EXPECT_FALSE(text.Overflows());
  EXPECT_LT(text.GetLayout().Scale, 1);
  text.SetText("Tournament of the ancient kings");
  EXPECT_TRUE(text.Overflows());
  text.SetVerticalOverflow(true);
  EXPECT_FALSE(text.Overflows());
}

TEST_F(TextWidgets, AFieldTakesKeysOnlyBetweenATapAndTheEndOfEditing) {
  TextField& field = Make<TextField>({400, 72});
  std::vector<std::string> events;
  field.OnChanged = [&](const std::string& text) { events.push_back(text); };
  field.OnEndEdit = [&](const std::string& text) { events.push_back("end " + text); };
  field.OnSubmit = [&](const std::string& text) { events.push_back("submit " + text); };

  Type("lost");
  Tap({});
  Type("<b>");
  EXPECT_EQ(field.Label().VisibleText(), "<b>");
  EXPECT_FALSE(field.Placeholder().GetObject().IsActive());
  Press(Key::Backspace);
  // Five units inside the field's left edge at -200, which puts the caret before the first
  // character.
  Tap({-195, 0});
  Type("牌");
  Press(Key::Enter);
  Type("lost");
  Tap({});
  // Above the field, which is only 72 high: editing ends without a submit, hence the lone last
  // "end".
  Tap({0, 300});
  EXPECT_EQ(events, (std::vector<std::string>{"<b>", "<b", "牌<b", "end 牌<b", "submit 牌<b", "end 牌<b"}));
}

TEST_F(TextWidgets, ACompositionShowsButIsNoTextUntilItIsCommitted) {
  TextField& field = Make<TextField>({400, 72});
  field.Focus();
  Type("a");
  Send(CompositionEvent{"たたか", 3});
  // While a composition is open, the field leaves Backspace alone: neither the shown text nor its
  // own changes.
  Press(Key::Backspace);
  EXPECT_EQ(field.Label().GetText(), "aたたか");
  EXPECT_EQ(field.GetText(), "a");
  Type("戦");
  EXPECT_EQ(field.Label().GetText(), "a戦");
  EXPECT_EQ(field.GetText(), "a戦");
}

// An input method may let the Enter that commits its composition through before the committed text.
TEST_F(TextWidgets, AnEnterLetThroughWhileComposingEndsTheLineAfterTheCommittedText) {
  TextField& field = Make<TextField>({400, 200});
  field.SetMultiline(true);
  field.Focus();
  Send(CompositionEvent{"war", 3});
  Press(Key::Enter);
  // The line break waits for the commit, then lands between the two typed texts.
  EXPECT_EQ(field.GetText(), "");
  Type("war");
  Type("Line two.");
  EXPECT_EQ(field.GetText(), "war\nLine two.");
}

TEST_F(TextWidgets, PastedTextIsCleanedAndLimited) {
  TextField& field = Make<TextField>({400, 72});
  field.SetCharacterLimit(5);
  field.Focus();
  Type("old");
  // Selecting all and cutting empties the field, so the paste has the whole limit of five to fill.
  Shortcut(Key::A);
  Shortcut(Key::X);
  EXPECT_EQ(app_.GetDevice().ClipboardText(), "old");
  // The literal is split because a hex escape would otherwise swallow the letters after it. On one
  // line the CR LF pair becomes one space, the control character goes and the broken byte becomes
  // U+FFFD: with a, b and c that makes five, and "def" is cut.
  app_.GetDevice().SetClipboardText(
      "a\r\nb\x01\xff"
      "cdef");
  Shortcut(Key::V);
  EXPECT_EQ(field.GetText(), "a b\uFFFDc");
}

TEST_F(TextWidgets, ALongTextScrollsToKeepTheCaretInSight) {
  for (bool multiline : {false, true}) {
    TextField& field = Make<TextField>({200, 72});
    field.SetMultiline(multiline);
    field.Focus();
    Type("a text that is far too long for its little box");
    const RectTransform& label = field.Label().GetObject().Rect();
    const TextLayout& layout = field.Label().GetLayout();
    const TextLayout::Line& last = layout.Lines.back();
    // The caret's place at the bottom of the last line; y is negative because the layout runs down
    // from its corner.
    const Vec2 end = field.Label().LayoutCorner() + Vec2{layout.CaretX(last, last.EndCharacter), -layout.Height};
    EXPECT_EQ(layout.Lines.size() > 1, multiline);
    EXPECT_TRUE(field.GetObject().Rect().WorldRect().Contains(label.ToWorld(end)));
    field.EndEdit();
    // Ending the edit also undoes the scrolling.
    EXPECT_EQ(label.AnchoredPosition(), Vec2{});
  }
}

}  // namespace
}  // namespace zandrel
