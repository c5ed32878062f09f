/*
 * Builds small pieces of XML through the fixture and compares the objects that come out, or the
 * error, with what the markup asked for. Inline XML leans on the fixture's theme and templates, so
 * changing a size or a part there changes the numbers and names expected here. Build settles the
 * layout itself, so a frame is stepped only where answers or a change of scene have to wait for
 * one.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/assets/asset_catalogue.h"
#include "engine/assets/element.h"
#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/box.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "tests/engine/template_fixture.h"

namespace zandrel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::ThrowsMessage;

// The value of t-red in the fixture's theme, which t-alert also leads to.
constexpr Color kRed{1, 0, 0, 1};

// Left, top, width and height, from the top left corner of `outer`.
std::array<float, 4> BoxIn(const Object& outer, std::string_view name) {
  const Rect frame = outer.Rect().WorldRect();
  const Rect box = outer.Find(name)->Rect().WorldRect();
  // World y runs upwards, so the distance from the top is taken between the two upper edges.
  // Rounding allows the results to be compared exactly.
  return {std::round(box.min.x - frame.min.x), std::round(frame.max.y - box.max.y), std::round(box.Width()),
          std::round(box.Height())};
}

// Each name is followed by a space, the last one too, so expected strings end in a space.
std::string NamesIn(const Object& parent) {
  std::string names;
  for (const Object* child : parent.Children()) names += child->Name() + " ";
  return names;
}

TEST_F(TemplateTest, PlacesEachAxisByWhatIsSaidOfIt) {
  // Sums are within 400 by 200. A fill of four reads top, right, bottom, left: '1 2 3 4' starts at
  // 4, 1 and leaves 394 by 196. An offset counts from the anchor with y upwards, so x='(1-3)*10'
  // y='30' puts a box of 20 at 200 - 20 - 10 = 170 and 100 - 30 - 10 = 60. What an element says of
  // one axis replaces only that axis of its style: t-cover with width='100' is centred across but
  // still 10 from top and bottom.
  const std::pair<std::string, std::array<float, 4>> cases[] = {
      {"", {0, 0, 400, 200}},
      {"size='40 20'", {180, 90, 40, 20}},
      {"left='16' top='8' size='64'", {16, 8, 64, 64}},
      {"right='10' bottom='20' size='40' pivot='top-left'", {350, 140, 40, 40}},
      {"fill='1 2 3 4'", {4, 1, 394, 196}},
      {"top='0' height='50'", {0, 0, 400, 50}},
      {"anchor='top' y='-40' height='10'", {0, 40, 400, 10}},
      {"anchor='bottom-right' x='-10' y='10' size='20'", {370, 170, 20, 20}},
      {"x='(1-3)*10' y='30' size='20'", {170, 60, 20, 20}},
      {"right='10' width='25%' height='50%'", {290, 50, 100, 100}},
      {"style='t-cover' width='100'", {150, 10, 100, 180}},
      {"style='t-cover' top='50'", {10, 50, 380, 140}},
      {"style='t-button' fill='true'", {0, 0, 400, 200}},
  };
  for (const auto& [attributes, box] : cases) {
    EXPECT_EQ(BoxIn(Build("<Panel size='400 200'><Box name='it' " + attributes + "/></Panel>"), "it"), box)
        << attributes;
  }
}

TEST_F(TemplateTest, AColumnFitsItsRowsAndLeavesPinnedChildrenOut) {
  const Object& root = Build(R"(
    <Panel width="300" layout="column" gap="10" padding="20">
      <Box name="back" fill="true"/>
      <Box name="bar" height="30"/>
      <Panel layout="row" gap="10"> <Box name="fixed" size="50"/> <Box name="rest" grow="1"/> </Panel>
      <Box name="close" right="0" top="0" size="20"/>
    </Panel>)");
  // Bar and row make the height, 20 + 30 + 10 + 50 + 20 = 130. The box that fills and the one
  // pinned to a corner add nothing to it, and are placed against the whole panel, padding
  // included.
  EXPECT_THAT(BoxIn(root, "back"), ElementsAre(0, 0, 300, 130));
  EXPECT_THAT(BoxIn(root, "bar"), ElementsAre(20, 20, 260, 30));
  // Of the 260 inside the padding, the fixed box and the gap take 60. The rest is 200 wide and,
  // with no height given, as tall as the row.
  EXPECT_THAT(BoxIn(root, "rest"), ElementsAre(80, 60, 200, 50));
  EXPECT_THAT(BoxIn(root, "close"), ElementsAre(280, 0, 20, 20));
}

TEST_F(TemplateTest, ALongLabelGivesWayRatherThanLeaveItsRow) {
  const Object& row = Build(R"(<Panel size="200 80" layout="row" gap="10">
    <Box name="icon" size="40"/> <Text name="label" text="Rather too many words for one line"/> </Panel>)");
  EXPECT_THAT(BoxIn(row, "icon"), ElementsAre(0, 20, 40, 40));
  // The icon and the gap leave 200 - 50 = 150, which the label must accept however much its words
  // would like.
  EXPECT_THAT(BoxIn(row, "label"), ElementsAre(50, 0, 150, 80));
}

// Captions side by side shrink together: a short one is drawn no larger than the longest, which shrinks as before, and
// all grow back once nothing needs the room; a label of another name keeps its own size.
TEST_F(TemplateTest, LabelsOfASameTextSizePanelShrinkTogether) {
  const Object& row = Build(R"(<Panel size="400 40" layout="row" gap="10" sameTextSize="label">
    <Panel size="80 40"><Text name="label" fontSize="20" minFontSize="8" wrap="false" text="Tips"/></Panel>
    <Panel size="80 40"><Text name="label" fontSize="20" minFontSize="8" wrap="false" text="The story so far"/></Panel>
    <Panel size="80 40"><Text name="title" fontSize="20" minFontSize="8" wrap="false" text="Go"/></Panel> </Panel>)");
  // The size asked for times the scale that the layout chose to make the text fit, which is the
  // size seen on screen.
  const auto drawnSize = [&](int index) {
    const Text& text = *row.Children().at(index)->GetInChildren<Text>();
    return text.FontSize() * text.GetLayout().Scale;
  };
  const float longest = drawnSize(1);
  EXPECT_LT(longest, 20);
  EXPECT_FALSE(row.Children().at(1)->GetInChildren<Text>()->Overflows());
  EXPECT_EQ(drawnSize(0), longest);
  EXPECT_EQ(drawnSize(2), 20);

  // No frame is stepped between this change and the checks, so the shared size has to follow the
  // text at once, for the neighbour as well.
  row.Children().at(1)->GetInChildren<Text>()->SetText("Go");
  EXPECT_EQ(drawnSize(0), 20);
  EXPECT_EQ(drawnSize(1), 20);
}

TEST_F(TemplateTest, AScrollViewGetsContentThatFitsItsChildren) {
  const Object& list =
      Build("<Scroll size='200' layout='column' gap='10'><Repeat count='5'><Box height='100'/></Repeat></Scroll>");
  // Five boxes and four gaps: 500 + 40 = 540. The row further down has no gap, so its content is
  // 500 wide and the view scrolls sideways.
  EXPECT_THAT(BoxIn(list, "content"), ElementsAre(0, 0, 200, 540));
  const Object& strip = Build("<Scroll size='200' layout='row'><Repeat count='5'><Box width='100'/></Repeat></Scroll>");
  EXPECT_THAT(BoxIn(strip, "content"), ElementsAre(0, 0, 500, 200));
  EXPECT_FALSE(strip.Get<ScrollView>()->IsVertical());
}

TEST_F(TemplateTest, StylesBringPartsThatParametersAndOverridesShape) {
  const Object& plain = Build("<Button style='t-danger' text='Go'><Panel name='own'/></Button>");
  // The icon part is absent because its condition, the icon parameter, was given no value. The
  // element's own children come after the parts of its style.
  EXPECT_EQ(NamesIn(plain), "face label own ");
  EXPECT_EQ(plain.Find("face")->Get<Box>()->Style().Color, kRed);
  EXPECT_EQ(plain.Find("label")->Get<Text>()->GetText(), "Go");
  // The derived style's 20 replaces the 30 of its base; below, the 40 given on the element itself
  // beats both.
  EXPECT_EQ(plain.Find("label")->Get<Text>()->FontSize(), 20);

  const Object& own = Build("<Button style='t-danger' icon='icon/crown' face='t-red/0.5' label.fontSize='40'/>");
  EXPECT_EQ(NamesIn(own), "face icon label ");
  EXPECT_EQ(own.Find("face")->Get<Box>()->Style().Color, kRed.WithAlpha(0.5f));
  EXPECT_EQ(own.Find("label")->Get<Text>()->FontSize(), 40);
}

TEST_F(TemplateTest, AUsedTemplateTakesParametersOverridesChildrenAndFields) {
  const Object& root = Build(R"(
    <Panel><Repeat each="a b" as="letter">
      <Use name="$letter" template="t/card" title="$$$n" width="60" ok.text="Yes" ok.label.fontSize="19">
        <Fields speed="3"/> <Panel name="given"/> <Panel name="badge" into="ok"/> <Panel name="odd" if="$i=1"/>
      </Use>
    </Repeat></Panel>)");
  // The second round of the repeat, where $n, counted from 1, is 2 and $i, counted from 0, is 1.
  // So "$$$n" becomes a literal dollar and a 2, and the child with if="$i=1" is present here but
  // not in the first card.
  const Object& card = *root.Find("b");
  EXPECT_EQ(card.Rect().Size(), (Vec2{60, 100}));
  EXPECT_EQ(card.Find("title")->Get<Text>()->GetText(), "$2");
  EXPECT_EQ(card.Find("ok/label")->Get<Text>()->GetText(), "Yes");
  EXPECT_EQ(card.Find("ok/label")->Get<Text>()->FontSize(), 19);
  // Children given to a template land where its Slot stands, between first and last; one marked
  // into="ok" goes to that part instead, after what the style put there.
  EXPECT_EQ(NamesIn(*root.Find("a/body")), "first given last ");
  EXPECT_EQ(NamesIn(*card.Find("body")), "first given odd last ");
  EXPECT_EQ(NamesIn(*card.Find("ok")), "face label badge ");
  // Fields are merged by name: speed is replaced by the one given at the use, while turns keeps
  // the template's value.
  EXPECT_EQ(Fields::Of(card).Int("speed"), 3);
  EXPECT_EQ(Fields::Of(card).Int("turns"), 2);
  EXPECT_EQ(Instantiate("t/card", &canvas_).Find("title")->Get<Text>()->GetText(), "Untitled");
}

TEST_F(TemplateTest, FaultsAreNamedAndBuildNothing) {
  // Each pair holds the markup and a piece of the message it must bring. A fault in a template's
  // file is told with that file and line, but a bad override with the place that set it, as in
  // "set at inline:1", since the template itself isn't to blame.
  const std::pair<std::string, std::string> cases[] = {
      {"<Panel>\n\n<Label name='x'/></Panel>", "inline:3: <Label name=\"x\">: unknown element"},
      {"<Use template='t/broken'/>", "templates/t/broken.xml:2: <Text name=\"title\">: unknown attribute 'colour'"},
      {"<Use template='t/card' ok.label.fontSize='big'/>", "expected a number (set at inline:1)"},
      {"<Panel>\n<Box></Panel>", "inline:2:"},
      {"<Text>Hello</Text>", "loose text"},
      {"<Box x='1' x='2'/>", "given twice"},
      {"<Box color='t-mauve'/>", "expected a colour"},
      {"<Box style='t-none'/>", "no style 't-none'"},
      {"<Box style='t-circle'/>", "its own base"},
      {"<Box left='10'/>", "give it a width"},
      {"<Panel gap='10'/>", "unknown attribute 'gap'"},
      {"<Image sprite='t/none'/>", "no sprite"},
      {"<Panel view='NoView'/>", "no view is registered"},
      {"<Text text='$who'/>", "unknown parameter '$who'"},
      {"<Use template='t/none'/>", "no such template"},
      {"<Use template='t/mirror'/>", "includes itself"},
      {"<Use template='t/card' titel.x='1'/>", "no part named 'titel'"},
      {"<Panel enter='t-none'/>", "no such state"},
      {"<Panel enter='t-egg'/>", "its own base"},
      {"<Panel><Clip name='A' base='t-rise' target='ghost'/></Panel>", "no descendant"},
      {"<Panel><Clip name='A' next='B'/></Panel>", "no state"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { Build(fault.first); }, ThrowsMessage<TemplateError>(HasSubstr(fault.second))) << fault.first;
  }
  // A failed build must leave no half-made tree behind, even when the fault lies below elements
  // that were in order.
  EXPECT_TRUE(canvas_.Children().empty());
}

TEST_F(TemplateTest, AnUnknownAttributeIsToldWithEachNameThatTheWidgetTakesOnce) {
  std::string message;
  try {
    Build("<Panel gap='10'/>");
  } catch (const TemplateError& error) {
    message = error.what();
  }
  const std::string_view list = "here it takes: ";
  // Has to stop the test when the list is missing: adding to npos wraps round to a small number,
  // and the wrong part of the message would be split. It also catches a build that didn't throw,
  // as the message is then empty.
  ASSERT_NE(message.find(list), std::string::npos) << message;
  const std::vector<std::string> names = SplitWords(message.substr(message.find(list) + list.size()));
  EXPECT_THAT(names, IsSupersetOf({"name", "width", "active", "view"}));
  // A set drops repeats, so equal sizes mean that no name is listed twice.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << message;
}

struct Witness : Component {
  // Looks for a sibling that comes later in the markup, which it would miss if components woke
  // while the tree was still being built. Needs a parent, so it can't sit on a root without one.
  void OnWake_() override { SawLastSibling = GetObject().Parent()->Find("last") != nullptr; }

  bool SawLastSibling = false;
};

TEST_F(TemplateTest, ComponentsWakeOnceTheWholeTreeStands) {
  // Static, so the name is registered once even if the test is run again in the same program.
  [[maybe_unused]] static const bool isRegistered = RegisterComponent("Witness", [](Object& on) { on.Add<Witness>(); });
  EXPECT_TRUE(
      Build("<Panel><Panel view='Witness'/><Panel name='last'/></Panel>").GetInChildren<Witness>()->SawLastSibling);
}

TEST_F(TemplateTest, FieldsAndDataAssetsAreTyped) {
  const Fields fields =
      Fields::Of(Build("<Panel><Fields size='1.5' steps='1 2 3' row='t/card' lost='t/none'/></Panel>"));
  EXPECT_EQ(fields.Float("size"), 1.5f);
  EXPECT_THAT(fields.Ints("steps"), ElementsAre(1, 2, 3));
  EXPECT_EQ(fields.Template("row"), "t/card");
  EXPECT_EQ(fields.Int("absent", 7), 7);
  // A value of the wrong type throws rather than being rounded, and a missing one throws unless
  // the caller gives a fallback, as with the 7 above. A template name is checked when it is read,
  // not when the panel is built.
  EXPECT_THROW(fields.Int("size"), TemplateError);
  EXPECT_THROW(fields.Int("absent"), TemplateError);
  EXPECT_THROW(fields.Template("lost"), TemplateError);

  const std::vector<Fields> ranks = DataAsset("t/ranks").List("ranks");
  ASSERT_EQ(ranks.size(), 2u);
  EXPECT_EQ(ranks[0].Color("color"), kRed);
  // The repeat numbers its items from 1, so the second has id 2.
  EXPECT_EQ(ranks[1].Int("id"), 2);
}

TEST_F(TemplateTest, TheCatalogueAnswersAFrameLaterAndNotAcrossScenes) {
  std::vector<bool> answers;
  const auto load = [&](const std::string& key) {
    AssetCatalogue::Load(AssetKind::Template, key, [&](bool isLoaded) { answers.push_back(isLoaded); });
  };
  for (const char* key : {"t/card", "t/none", "t/broken"}) load(key);
  // Nothing is answered during the call itself, so callers can count on the callback coming later.
  // The step then answers in the order asked, and a template that is missing or faulty gives false
  // instead of throwing.
  EXPECT_TRUE(answers.empty());
  app_.Step();
  EXPECT_THAT(answers, ElementsAre(true, false, false));
  EXPECT_TRUE(AssetCatalogue::IsLoaded(AssetKind::Template, "t/card"));

  load("t/card");
  app_.GetWorld().RegisterScene("next", [] {});
  app_.GetWorld().LoadScene("next");
  // This step would have brought the fourth answer, but the scene that asked is gone, so the count
  // stays at 3. What was loaded for that scene no longer counts as loaded either.
  app_.Step();
  EXPECT_EQ(answers.size(), 3u);
  EXPECT_FALSE(AssetCatalogue::IsLoaded(AssetKind::Template, "t/card"));
}

}  // namespace
}  // namespace zandrel
