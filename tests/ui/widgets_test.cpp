/*
 * Builds widgets from short markup, acts on them through their views or by clicking, and checks
 * both what they show and what they call back. An App belongs to each test, and its Step stands
 * for a frame where a widget polls a value or destroyed children have to go. Callbacks write into
 * locals of the test by reference, so the widgets may not use them after it returns. Language and
 * text styling are shared beyond a single test, so the test that changes them puts them back.
 */
#include <gtest/gtest.h>

#include "engine/app/app.h"
#include "engine/assets/fields.h"
#include "engine/text/text_language.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_field.h"
#include "framework/text/format.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_templates.h"
#include "ui/widgets/countdown.h"
#include "ui/widgets/digit_number.h"
#include "ui/widgets/font_settings.h"
#include "ui/widgets/options.h"
#include "ui/widgets/red_dot.h"
#include "ui/widgets/tabs.h"
#include "ui/widgets/tap_outside_tip.h"

namespace zandrel {
namespace {

class Widgets : public testing::Test {
 protected:
  template <class T>
  T& Make(std::string_view xml) {
    // T need not be named in the markup: a plain "<Button/>" comes back as a UIButtonView.
    return detail::Adopt<T>(InstantiateXml(xml));
  }
  // Calls the handler directly, with no pointer or hit test involved. The object must itself carry
  // a Button, since the result of Get is dereferenced unchecked.
  static void Click(Object& object) { object.Get<Button>()->OnClick(); }

  App app_;
};

TEST_F(Widgets, ALabelUsedBeforeItsSetUpComplainsAndWorks) {
  Object& root = InstantiateXml(R"(<Panel name="a"><Text name="b" view="UITextView"/></Panel>)");
  // Capturing starts after the panel is built, so the one expected line can come only from
  // SetText. The label still takes the text.
  const LogCapture log;
  root.GetInChildren<UITextView>()->SetText("x");
  EXPECT_EQ(root.GetInChildren<Text>()->GetText(), "x");
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"a/b: UITextView Not SetUp"});
}

TEST_F(Widgets, TheLanguageScalesTheTemplatesLineSpacingOnlyOnce) {
  auto& label = Make<UITextView>(R"(<Text fontSize="40" lineSpacing="1.2" size="300"/>)");
  label.SetText("a\nb");
  const FontSettingTable table(Fields::Of(InstantiateXml(R"(
    <Panel> <List name="settings"> <Item language="Thai" lineSpacingRatio="1.5" specialFont="Sans"/> </List> </Panel>)")));
  const Language before = LanguageSetting::GetLanguage();
  constexpr float kLine = 50;
  // Two lines are 50 + 50 * 1.2 = 110 high, and in Thai 50 + 50 * 1.2 * 1.5 = 140. Thai comes
  // twice because a ratio applied to the already scaled spacing would give 185; English then has
  // to return to 110. It has no row in the table, so its special font is the fallback SerifBold.
  for (Language language : {Language::Thai, Language::Thai, Language::English}) {
    LanguageSetting::SetLanguage(language);
    FontSettingGetter::SetFontSettingTable(table);
    label.SetUp();
    const bool isThai = language == Language::Thai;
    EXPECT_NEAR(label.GetPreferredSize().y, kLine + kLine * (isThai ? 1.8f : 1.2f), 1);
    EXPECT_EQ(table.GetFont(FontStyle::Special), isThai ? Font::Sans : Font::SerifBold);
  }
  // This state is static and would leak into later tests. The checks above are EXPECTs, which do
  // not leave the function, so a failed one still gets here.
  LanguageSetting::SetLanguage(before);
  TextLanguage::SetStylist(nullptr);
}

TEST_F(Widgets, AButtonWhoseActionIsDisabledKeepsItsLook) {
  auto& button = Make<UIButtonView>("<Button/>");
  int clicks = 0;
  button.RegisterOnClick([&] { ++clicks; });
  button.DisableAction();
  Click(button.GetObject());
  // Only the action is off: the click is dropped, but the button stays interactable and so does
  // not look disabled.
  EXPECT_TRUE(button.GetButton().IsInteractable());
  button.EnableAction();
  Click(button.GetObject());
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, TheNewestCharacterTakesTheLastPlaceOfALimitedInput) {
  auto& input = Make<UIInputView>("<TextField/>");
  std::string reported;
  input.RegisterOnValueChanged([&](const std::string& text) { reported = text; });
  input.SetLimitCharCount(5);
  input.SetText("abc牌ef組");
  // The limit counts characters, not bytes: the first four stay and the last one typed fills the
  // fifth place. Only the reported text is cut; the field keeps all seven.
  EXPECT_EQ(reported, "abc牌組");
  EXPECT_EQ(input.GetText(), "abc牌ef組");
}

TEST_F(Widgets, FiltersCutLooselyWhileTypingAndStrictlyAtTheEnd) {
  constexpr std::string_view kBytes = R"(<TextField view="InputFieldBytesFilter"/>)";
  const struct {
    std::string_view Field;
    // An empty WhileTyping means that the field must still show Typed unchanged.
    std::string Typed, WhileTyping, AtEnd;
  } cases[] = {
      {kBytes, "一二三四五六七八九十百千萬", "一二三四五六七八九十百千", "一二三四五六七八"},
      {kBytes, "abc一二三四五六七", "", "abc一二三四五六"},
      {kBytes, "éééééééééééééééé!", "", "éééééééééééééééé"},
      // What is dropped neither comes back nor uses up the budget.
      {kBytes, "😀★abcdefghijklmnopq", "", "abcdefghijklmnop"},
      {R"(<TextField view="InputFieldBytesFilter"><Fields useBytesLimit="false"/></TextField>)",
       "abcdefghijklmnopqrstuvwxyz😀", "", "abcdefghijklmnopqrstuvwxyz"},
      {R"(<TextField view="InputFieldCharFilter"/>)", "e\u0301^+$𠀀", "", "e+$"},
  };
  for (const auto& test : cases) {
    auto& field = Make<TextField>(test.Field);
    std::string ended;
    // The listener has to receive the text after the strict cut, the same one the field is left
    // with. For the fourteen numerals that is eight, although twelve were allowed while typing.
    field.OnEndEdit = [&](const std::string& text) { ended = text; };
    field.Focus();
    field.SetText(test.Typed);
    EXPECT_EQ(field.GetText(), test.WhileTyping.empty() ? test.Typed : test.WhileTyping);
    field.EndEdit();
    EXPECT_EQ(field.GetText(), test.AtEnd);
    EXPECT_EQ(ended, test.AtEnd);
  }
  // This tool has its own measure: it counts é as two like 牌, whereas the filter above lets more é
  // through at the end than numerals.
  EXPECT_EQ(CalculateTextByteLengthTool::GetByteAmount("aé牌😀"), 1 + 2 + 2 + 4);
}

TEST_F(Widgets, ATipStandsWhereItIsPutUntilATapBesideIt) {
  auto& tip = Make<TapOutsideTipView>(R"(
    <Panel size="600"> <Button name="outside" fill="true"/> <Box name="frame" x="100" size="80"/> </Panel>)");
  // The frame is what moves, not the panel around it. The tip is hidden as soon as it is built, so
  // it needs a Show call to appear.
  Object& frame = *tip.GetObject().Find("frame");
  EXPECT_FALSE(tip.IsActive());
  tip.ShowAtWorldPoint({-120, 45});
  EXPECT_TRUE(tip.IsActive());
  EXPECT_NEAR(frame.Rect().WorldPosition().x, -120, 0.01);
  EXPECT_NEAR(frame.Rect().WorldPosition().y, 45, 0.01);
  Click(*tip.GetObject().Find("outside"));
  EXPECT_FALSE(tip.IsActive());
  tip.ShowAtAnchoredPosition({0, 30});
  EXPECT_TRUE(tip.IsActive());
  // Both coordinates are replaced; neither the x of 100 from the markup nor the earlier world
  // point shows through.
  EXPECT_EQ(frame.Rect().AnchoredPosition().x, 0);
  EXPECT_EQ(frame.Rect().AnchoredPosition().y, 30);
}

TEST_F(Widgets, OneTabIsSelectedAndOnlyATapOnAnotherCallsBack) {
  auto& tabs = Make<TabStripView>(R"(<Panel><Repeat count="3"><Button name="tab" style="tab"/></Repeat></Panel>)");
  // One mark per tab, x for the selected one: "--x" means the third of three.
  const auto lit = [&] {
    std::string marks;
    for (int i = 0; i < tabs.TabCount(); ++i) marks += tabs.Tab(i).GetObject().Find("selected")->IsActive() ? 'x' : '-';
    return marks;
  };
  std::vector<int> chosen;
  tabs.RegisterOnSelect([&](int index) { chosen.push_back(index); });
  // The first tab is selected from the start, without a callback.
  EXPECT_EQ(lit(), "x--");
  Click(tabs.Tab(2).GetObject());
  Click(tabs.Tab(2).GetObject());
  EXPECT_EQ(lit(), "--x");
  // Selecting from code moves the mark silently, and an index out of range throws before the mark
  // changes. With the repeated tap ignored as well, the single report is the 2 from the first tap.
  tabs.Select(1);
  EXPECT_THROW(tabs.Select(3), std::out_of_range);
  EXPECT_EQ(lit(), "-x-");
  EXPECT_EQ(chosen, std::vector{2});
}

TEST_F(Widgets, AStripIsRebuiltFromATemplateWithItsOwnKindOfTab) {
  struct QuestTab : UITabView {
    void Select() override { IsSelected = true; }
    void Deselect() override { IsSelected = false; }
    bool IsSelected = false;
  };
  // The template must be registered before AddTab asks for it by key.
  AddTestTemplates({{"test/quest_tab", R"(<Button style="tab"/>)"}});
  auto& tabs = Make<UITabContainerView<QuestTab>>(R"(<Panel style="tabs"/>)");
  for (int build = 0; build < 2; ++build) {
    tabs.ClearTabs();
    // The first tab added to an empty strip is selected at once; the second has to be clicked. In
    // the second round this also shows that ClearTabs resets the selection and the indices.
    EXPECT_TRUE(tabs.AddTab("test/quest_tab").IsSelected);
    Click(tabs.AddTab("test/quest_tab").GetObject());
    EXPECT_TRUE(tabs.Tab(1).IsSelected && !tabs.Tab(0).IsSelected);
  }
  // Children are counted after a step, when the tabs cleared in the second round must be gone and
  // only the two new ones remain.
  app_.Step();
  EXPECT_EQ(tabs.GetObject().Children().size(), 2u);
}

TEST_F(Widgets, OptionsWrapAround) {
  OptionModel model;
  {
    const LogCapture log;
    // An empty model must survive this: it logs one line and still yields an info with the value
    // 0.
    model.SelectPreOption();
    EXPECT_EQ(model.GetCurrentInfo().Value, 0);
    EXPECT_EQ(log.Lines().size(), 1u);
  }
  model.Initialize({{10}, {20}, {30}});
  model.SelectCurrentOption(20);
  EXPECT_EQ(model.GetCurrentInfo().Value, 20);
  // No option has the value 25, so the first is chosen. One back from 10 wraps to 30; had 20
  // stayed current, the result would be 10.
  model.SelectCurrentOption(25);
  model.SelectPreOption();
  EXPECT_EQ(model.GetCurrentInfo().Value, 30);
  model.SelectNextOption();
  EXPECT_EQ(model.GetCurrentInfo().Value, 10);
}

TEST_F(Widgets, ASearchNeedsATextAndClearingEmptiesItFirst) {
  auto& search = detail::Adopt<SearchFieldView>(Instantiate("ui/search_field"));
  const Button& button = *search.GetObject().Find("search")->Get<Button>();
  EXPECT_FALSE(button.IsInteractable());
  search.SetSearchText("owls");
  EXPECT_TRUE(button.IsInteractable());
  // A value the field never holds, so an empty result proves that the callback ran, and ran after
  // the text was emptied.
  std::string seen = "nothing";
  search.RegisterOnClearSearchButtonClick([&] { seen = search.GetObject().GetInChildren<TextField>()->GetText(); });
  Click(*search.GetObject().Find("clear"));
  EXPECT_EQ(seen, "");
  EXPECT_FALSE(button.IsInteractable());
}

TEST_F(Widgets, ACountdownEndsOnceAndMayStartAgainFromItsEnd) {
  auto& countdown = Make<CountdownView>("<Text/>");
  int seconds = 3849;
  int ends = 0;
  countdown.Start([&] { return seconds; }, CountdownView::ClockText,
                  [&] {
                    ++ends;
                    // Restarts the countdown from inside its own end callback. The step to -2
                    // triggers it; the new source then gives 57 and 56 for -3 and -4, never
                    // reaching zero, so ends stays 1.
                    countdown.Start([&] { return seconds + 60; });
                  });
  // 3849 is 3600 + 4 * 60 + 9, and it is shown before any step.
  EXPECT_EQ(countdown.GetText(), "1:04:09");
  for (int next : {1, -2, -3, -4}) {
    seconds = next;
    app_.Step();
  }
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(countdown.GetText(), "00:56");
}

TEST_F(Widgets, ACountdownWithNothingToDoAtItsEndFollowsAnEndToldAnew) {
  auto& countdown = Make<CountdownView>("<Text/>");
  int seconds = 1;
  countdown.Start([&] { return seconds; });
  // Without an end action the source is still read after zero, so a later 90 appears as 01:30.
  for (int next : {0, -5, 90}) {
    seconds = next;
    app_.Step();
  }
  EXPECT_EQ(countdown.GetText(), "01:30");
}

TEST_F(Widgets, ARedDotShowsACountUpTo99) {
  auto& dot = Make<RedDotView>(R"(<Box style="count-dot"/>)");
  // Anything above 99 reads "99+", while zero hides the dot instead of showing a 0.
  dot.SetCount(100);
  EXPECT_TRUE(dot.IsActive());
  EXPECT_EQ(dot.GetObject().GetInChildren<Text>()->GetText(), "99+");
  dot.SetCount(0);
  EXPECT_FALSE(dot.IsActive());
}

TEST_F(Widgets, DigitsAlignAndTheirSignsFollow) {
  auto& number = Make<UINumber>(R"(<Use template="ui/digit_number" view="UINumberPrefix UINumberSuffix"/>)");
  const auto shown = [&] {
    std::string digits;
    for (Image* image : number.GetObject().GetAllInChildren<Image>()) {
      if (!image->IsEnabled()) continue;
      // Digit sprites have keys like "digits/4", and dropping seven characters leaves the digit.
      // The signs have no sprite and go by the first three letters of their object names.
      const std::string name =
          image->GetSprite() ? image->GetSprite().Key().substr(7) : image->GetObject().Name().substr(0, 3);
      digits += Format("{0}@{1} ", name, image->GetObject().Rect().LocalPosition().x);
    }
    return digits;
  };
  number.SetNumberSpacing(50);
  number.SetNumber(42);
  // Two digits centred at a spacing of 50 stand at -25 and 25, with the signs one spacing further
  // out. The five places span -100 to 100, so RIGHT puts the last digit at 100 and LEFT the first
  // at -100.
  EXPECT_EQ(shown(), "4@-25 2@25 pre@-75 suf@75 ");
  number.SetPositionType(UINumber::AlignType::RIGHT);
  EXPECT_EQ(shown(), "4@50 2@100 pre@0 suf@150 ");
  number.SetPositionType(UINumber::AlignType::LEFT);
  number.SetNumber(-3);
  // A negative number is shown as 0.
  EXPECT_EQ(shown(), "0@-100 pre@-150 suf@-50 ");
  number.SetNumberSprite({Sprite("digits/0"), Sprite("digits/1")});
  number.SetNumber(1234567);
  // Seven digits are limited to the five places, and a digit beyond the last of the two sprites
  // uses that last one.
  EXPECT_EQ(shown(), "1@-100 1@-50 1@0 1@50 1@100 pre@-150 suf@150 ");
}

}  // namespace
}  // namespace zandrel
