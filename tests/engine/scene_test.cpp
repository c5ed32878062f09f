/*
 * Steps a World by hand and checks what its objects do from one frame to the next. A Recorder adds
 * a word to the fixture's string for each hook that runs, so the order of calls can be compared as
 * plain text. The layout tests step by zero, which settles sizes without letting time pass, and
 * compare the rects with sums worked out by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/layout.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace zandrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Recorder : public Component {
 public:
  explicit Recorder(std::string& record) : record_(record) { SetUpdating_(true); }
  Callback<> OnTick;

 private:
  void OnWake_() override { record_ += "wake "; }
  void OnStart_() override { record_ += "start "; }
  void OnEnable_() override { record_ += "enable "; }
  void OnDisable_() override { record_ += "disable "; }
  void OnDestroy_() override { record_ += "destroy "; }
  void OnUpdate_(float) override {
    record_ += "update ";
    // The word goes in first, so a callback that throws still leaves its mark. Tests that set no
    // OnTick come through here too, so a Callback has to accept a call while it is empty.
    OnTick();
  }

  std::string& record_;
};

// Like a text: it covers a fixed area, so it grows taller as it gets narrower.
class Paragraph : public Component {
  std::optional<float> PreferredWidth() override { return 600; }
  // The area is 12000: 20 high at the preferred width of 600, 40 high at a width of 300.
  std::optional<float> PreferredHeight(float width) override { return 600 * 20 / width; }
};

class SceneTest : public testing::Test {
 protected:
  static Object& Sized(Object& parent, Vec2 size, const Sizing& sizing = {}) {
    Object& child = parent.CreateChild("child");
    child.Rect().SetSizeDelta(size);
    child.Rect().SetSizing(sizing);
    return child;
  }
  // Empties the record as it hands it over, so the next check sees only the hooks that ran since.
  std::string TakeRecord() { return std::exchange(record_, ""); }

  // Declared before the world and so destroyed after it, since recorders write to this string by
  // reference for as long as they live.
  std::string record_;
  World world_;
  Object& root_ = Object::Create("root");
};

TEST_F(SceneTest, HooksFollowInheritedActivity) {
  root_.SetActive(false);
  Object& child = root_.CreateChild("child");
  const Handle<Recorder> recorder = child.Add<Recorder>(record_);
  world_.Step(1);
  EXPECT_EQ(TakeRecord(), "");

  root_.SetActive(true);
  world_.Step(1);
  EXPECT_EQ(TakeRecord(), "wake enable start update ");

  recorder->SetEnabled(false);
  recorder->SetEnabled(true);
  // Destruction waits for the step: the handle still holds here, and the recorder gets one more
  // update before its disable and destroy. Start doesn't come again, as switching a component off
  // and on repeats only disable and enable.
  root_.Destroy();
  EXPECT_TRUE(recorder);
  world_.Step(1);
  EXPECT_EQ(TakeRecord(), "disable enable update disable destroy ");
  EXPECT_FALSE(recorder);
}

TEST_F(SceneTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
  std::vector<std::string> lines;
  const LogListener listener([&](LogLevelEnum, std::string_view line) { lines.emplace_back(line); });
  root_.CreateChild("bad").Add<Recorder>(record_).OnTick = [] { throw std::runtime_error("oops"); };
  root_.Add<Recorder>(record_);
  world_.Step(1);
  EXPECT_THAT(lines, ElementsAre("oops (at root/bad)"));
  // Two updates in a row show that the throw in one recorder didn't cost the other its turn.
  EXPECT_THAT(record_, HasSubstr("update update"));
}

TEST_F(SceneTest, DelayedDestructionCountsScaledTime) {
  const Handle<Object> object = root_;
  world_.SetTimeScale(2);
  // Each step of 1 counts double: 2 have passed after the first, short of 3, and 4 after the
  // second.
  root_.Destroy(3);
  world_.Step(1);
  EXPECT_TRUE(object);
  world_.Step(1);
  EXPECT_FALSE(object);
}

TEST_F(SceneTest, LoadingDropsWhatBelongedToTheOldScene) {
  const Handle<Object> old = root_;
  const Handle<Object> lasting = Object::Create("lasting");
  lasting->SetPersistent(true);
  const SceneToken token = world_.CurrentScene();
  root_.Add<Recorder>(record_);
  // A shared_ptr given a deleter runs it even for a null pointer, so this records when the world
  // lets go.
  world_.KeepWithScene(std::shared_ptr<void>(nullptr, [&](void*) { record_ += "release "; }));
  world_.Post([&] { record_ += "posted "; });
  world_.RegisterScene("Next", [&] { record_ += "build "; });
  world_.LoadScene("Next");
  EXPECT_TRUE(old && token);

  world_.Step(1);
  // The change of scene comes before the old scene's start, update or posted call, so none of the
  // three is in the record. What was kept with the scene is released after its objects go and
  // before the next is built.
  EXPECT_EQ(record_, "wake enable disable destroy release build ");
  EXPECT_FALSE(old || token);
  EXPECT_TRUE(lasting && world_.CurrentScene());
  EXPECT_THROW(world_.LoadScene("Nowhere"), std::invalid_argument);
}

TEST_F(SceneTest, FindPrefersTheNearestLivingDescendant) {
  Object& deep = root_.CreateChild("a").CreateChild("x");
  Object& near = root_.CreateChild("x");
  EXPECT_EQ(root_.Find("x"), &near);
  EXPECT_EQ(root_.Find("a/x"), &deep);
  // A search passes over an object as soon as it is told to go, without waiting for a step.
  near.Destroy();
  EXPECT_EQ(root_.Find("x"), &deep);
  EXPECT_THROW(root_.SetParent(&deep), std::logic_error);
}

TEST_F(SceneTest, ReparentingCanKeepThePlaceInTheWorld) {
  Object& turned = root_.CreateChild("turned");
  turned.Rect().SetAnchoredPosition({100, 0});
  turned.Rect().SetRotation(90);
  turned.Rect().SetScale(2);
  Object& child = Sized(root_, {40, 20});
  child.Rect().SetAnchoredPosition({10, 30});
  child.SetParent(&turned, Keep::World);
  // The corner was at {10, 30} plus half of {40, 20}, which is {30, 40}, and must stay there under
  // a parent that is moved, turned and doubled.
  const Vec2 corner = child.Rect().ToWorld(child.Rect().LocalRect().max);
  EXPECT_LT((corner - Vec2{30, 40}).Length(), 1e-3f);
}

TEST_F(SceneTest, AColumnFitsTextThatWrapsAndFollowsItsChildren) {
  root_.Rect().SetSizeDelta({320, 0});
  root_.Rect().SetSizing({.FitHeight = true});
  root_.Rect().SetPivot({0, 1});
  root_.Add<Layout>(LayoutStyle{.Gap = {0, 5}, .Padding = {10, 10, 10, 10}});
  Object& icon = Sized(root_, {50, 50});
  Object& text = Sized(root_, {0, 0}, {.FitHeight = true});
  text.Rect().SetAnchors({0, 1}, {1, 1});
  text.Add<Paragraph>();
  world_.Step(0);
  // The text gets 320 - 20 = 300 of width and so is 40 high: 10 + 50 + 5 + 40 + 10 = 115. With the
  // pivot at the top left, y runs from 0 downwards into negatives.
  EXPECT_EQ(root_.Rect().Size(), (Vec2{320, 115}));
  EXPECT_EQ(icon.Rect().WorldRect(), (Rect{{135, -60}, {185, -10}}));
  EXPECT_EQ(text.Rect().WorldRect(), (Rect{{10, -105}, {310, -65}}));

  icon.SetActive(false);
  root_.SetActive(false);
  root_.Rect().SetWidth(220);
  // Asked of the child, yet the parent's height follows, even while inactive. The hidden icon
  // takes neither room nor gap: 12000 / 200 = 60, plus 20 of padding.
  text.Rect().UpdateLayout();
  EXPECT_EQ(root_.Rect().Size().y, 80);
}

TEST_F(SceneTest, ARowSharesItsSpareRoomByWeight) {
  root_.Rect().SetSizeDelta({420, 50});
  root_.Add<Layout>(LayoutStyle{.Kind = LayoutKind::Row, .Gap = {10, 0}, .AlignY = Align::End});
  Sized(root_, {100, 10});
  Object& one = Sized(root_, {0, 10}, {.Grow = 1});
  Object& two = Sized(root_, {0, 10}, {.Grow = 2});
  Sized(root_, {999, 10}, {.IgnoreLayout = true});
  two.Rect().SetAnchoredPosition({0, 5});
  world_.Step(0);
  // Of 420, the fixed child takes 100 and two gaps 20; the other 300 are split 100 to 200. The
  // ignored child counts for nothing, and the anchored y of 5 lifts the second box off the bottom
  // edge.
  EXPECT_EQ(one.Rect().WorldRect(), (Rect{{-100, -25}, {0, -15}}));
  EXPECT_EQ(two.Rect().WorldRect(), (Rect{{10, -20}, {210, -10}}));
}

TEST_F(SceneTest, AGridWrapsAndCanCentreItsLastRow) {
  root_.Rect().SetSizeDelta({320, 0});
  root_.Rect().SetSizing({.FitHeight = true});
  root_.Add<Layout>(LayoutStyle{.Kind = LayoutKind::Grid, .Gap = {10, 10}, .CenterLastRow = true});
  for (int i = 0; i < 5; ++i) Sized(root_, {100, 40});
  world_.Step(0);
  std::vector<float> xs;
  for (const Object* child : root_.Children()) xs.push_back(child->Rect().LocalPosition().x);
  // Three cells and two gaps fill 320 exactly. The two left over span 210, so their centres lie 55
  // to either side of the middle.
  EXPECT_THAT(xs, ElementsAre(-110, 0, 110, -55, 55));
  EXPECT_EQ(root_.Rect().Size().y, 90);
}

}  // namespace
}  // namespace zandrel
