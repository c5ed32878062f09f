/*
 * Checks views from their templates up to a running scene: child lookup, factories bound to
 * canvases, loading, pooling, arranging and the scene loop. The fixture adds the templates, loads
 * a scene without modules and binds the camera and two canvases; the tests then bind their own
 * factories to that kernel. Loads and destruction that a test begins are completed by a Step of
 * the app, so what is checked before a Step and after it differs on purpose.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/ambient_motion.h"
#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/scene/canvas.h"
#include "engine/scene/world.h"
#include "framework/inject/composition_root.h"
#include "framework/view/slot_view_arranger.h"
#include "framework/view/view_bindings.h"
#include "framework/view/view_pool.h"
#include "tests/support/test_templates.h"

namespace zandrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct SparkView : PooledView {
  // Counted to show that a view found as a child is set up once.
  void SetUpHook_() override { ++setUps; }
  int setUps = 0;
};
REGISTER_VIEW(SparkView)

struct ShelfView : UIViewBase {
  // The names are those of widgets in the template. A missing one makes building the view fail.
  Child<Object> lid{this, "lid"};
  Children<SparkView> sparks{this, "spark"};
};
REGISTER_VIEW(ShelfView)

struct FrontCanvasAttr;
struct BackCanvasAttr;

class Views : public testing::Test {
 protected:
  Views() {
    AddTestTemplates({{"test/spark", R"(<Panel name="spark" view="SparkView" size="100 50"/>)"},
                      {"test/shelf", R"(<Panel name="shelf" view="ShelfView">
        <Panel name="lid"> <Panel name="spark"/> </Panel> <Use name="spark" template="test/spark"/> </Panel>)"}});
    kernel_ = &LoadSceneModules({});
    BindToCamera<LobbyStaticCanvasCameraAttr>(*kernel_);
    // The order of binding is the stacking order: back gets 0 and front 1. Just the front one is
    // bound to close for a battle.
    BindToCanvas<BackCanvasAttr>(*kernel_);
    BindToCanvas<FrontCanvasAttr>(*kernel_, InBattle::Closes);
  }

  // A member, so that the app exists before the constructor's body loads the modules. The kernel
  // is borrowed from the scene.
  App app_;
  Kernel* kernel_;
};

TEST_F(Views, ChildrenAreFoundAndSetUpOnceAndAMissingOneIsNamed) {
  Object& root = Object::Create("root");
  ShelfView& shelf = BuildView<ShelfView>("test/shelf", root);
  shelf.SetUp();
  // Depth makes no difference: the first spark stands inside the lid, the second comes from the
  // nested template beside it.
  ASSERT_EQ(Count(shelf.sparks), 2);
  EXPECT_EQ(shelf.sparks[0].GetObject().Parent(), &*shelf.lid);
  EXPECT_EQ(shelf.sparks[1].setUps, 1);
  // The spark's template has no lid, and the error gives both the path of the view and the name it
  // lacks.
  EXPECT_THAT([&] { BuildView<ShelfView>("test/spark", root); },
              testing::ThrowsMessage<TemplateError>(HasSubstr("root/spark has no widget named \"lid\"")));
}

TEST_F(Views, StackInBindingOrderWhicheverIsMadeFirstAndComeBackAfterDestruction) {
  BindToLazyViewFactory<ShelfView, FrontCanvasAttr>(*kernel_, "test/shelf");
  BindToLazyViewFactory<SparkView, FrontCanvasAttr>(*kernel_, "test/spark");
  const Inject<ILazyViewFactory<ShelfView>> shelf;
  const Inject<ILazyViewFactory<SparkView>> spark;
  // The spark is made first though the shelf was bound first, so order of creation and order of
  // binding disagree.
  Object* front = &spark->View().GetObject();
  shelf->View().Destroy();
  // The factory lets go of a destroyed view at once, without waiting for the step.
  EXPECT_FALSE(shelf->IsViewInstantiated());
  app_.Step();

  // Asking again builds a new shelf, which goes below the spark already there because its factory
  // was bound earlier.
  Object* behind = &shelf->View().GetObject();
  Object& canvas = *front->Parent();
  EXPECT_THAT(canvas.Children(), ElementsAre(behind, front));
  EXPECT_EQ(canvas.Name(), "FrontCanvas");
  EXPECT_EQ(canvas.Get<Canvas>()->SortingOrder(), 1);

  const Inject<GameCanvas, BackCanvasAttr> back;
  // Closing reaches the canvas bound with InBattle::Closes and leaves the other one showing.
  kernel_->Get<CloseOnEnterBattleCanvasContainer>().Close();
  EXPECT_FALSE(canvas.IsActive());
  EXPECT_TRUE(back->IsActive());
}

TEST_F(Views, LoadsMergeAndAFailedOneIsLogged) {
  BindToAssetKeyViewFactory<ShelfView, BackCanvasAttr>(*kernel_, "test/shelf");
  BindToAssetKeyViewFactory<SparkView>(*kernel_, "test/absent");
  const Inject<IAssetKeyViewFactory<ShelfView>> shelf;
  const Inject<IAssetKeyViewFactory<SparkView>> absent;
  std::vector<std::string> events;
  // Log lines go into the same list as the callbacks, so the comparison below also shows that the
  // good load logged nothing.
  const LogListener listener([&](LogLevelEnum, std::string_view line) { events.emplace_back(line); });

  MultiLoader loader;
  loader.Add(*shelf);
  shelf->SetHideOnLoadEnd();
  shelf->Load([&] { events.emplace_back("first"); });
  // The shelf is already loading, so this request joins that load, and the callbacks run in the
  // order they were asked for.
  loader.Load([&] { events.emplace_back("second"); });
  // While loading, the view counts as active though there is none to give yet. Hiding it takes
  // effect when the load ends.
  EXPECT_TRUE(shelf->IsViewActive());
  EXPECT_THROW(shelf->View(), std::logic_error);
  app_.Step();
  EXPECT_THAT(events, ElementsAre("first", "second"));
  EXPECT_FALSE(shelf->IsViewActive());

  // A failed load drops its callback, logs the view's name and stops counting as loading.
  absent->Load([&] { ADD_FAILURE() << "There is nothing to load"; });
  app_.Step();
  EXPECT_EQ(events.back(), "Load_ SparkView Failed");
  EXPECT_FALSE(absent->IsLoading());
}

TEST_F(Views, APoolHandsOutTheLastViewReturnedAndRefusesASecondReturn) {
  SceneObjectPool<SparkView> pool("test/spark", Object::Create("pool"));
  const auto sparks = pool.GetMultiple(3);
  sparks[0]->Return();
  sparks[2]->Return();
  EXPECT_FALSE(sparks[2]->IsActive());
  EXPECT_THROW(sparks[2]->Return(), std::invalid_argument);
  // The last one returned is the first handed out again: 0 and then 2 went back, so 2 comes out.
  EXPECT_EQ(&pool.Get(), sparks[2].Get());
  EXPECT_TRUE(sparks[2]->IsActive());

  pool.DestroyAll();
  app_.Step();
  // The second spark was never returned, so DestroyAll reaches views still in use. The handles
  // turn false instead of dangling.
  EXPECT_FALSE(sparks[0] || sparks[1]);
}

TEST_F(Views, AShortLastRowIsCentredOrStartsOnTheLeft) {
  Object& parent = Object::Create("rows");
  std::vector<SceneObjectViewBase*> views;
  for (int i = 0; i < 5; ++i) views.push_back(&BuildView<SparkView>("test/spark", parent));
  // Sparks are 100 wide with a gap of 10, so three columns stand at -110, 0 and 110. Two centred
  // ones stand at -55 and 55, while from the left the first is at -110. Rows are 50 high without a
  // gap, hence -50.
  const SlotViewArranger arranger(parent, {10, 0});
  arranger.ArrangeHorizontalCenter(views, 3);
  EXPECT_EQ(views[3]->GetRect().AnchoredPosition(), (Vec2{-55, -50}));
  arranger.ArrangeLeftTop(views, 3);
  EXPECT_EQ(views[3]->GetRect().AnchoredPosition(), (Vec2{-110, -50}));
}

struct FailingLoop : ISceneLoop {
  void SetUp() override {}
  void OnUpdate(float) override {
    // Counted before the throw, so ticks tells how many frames were tried.
    ++ticks;
    throw std::runtime_error("a bad frame");
  }
  int ticks = 0;
};

// A panel of its own opening wakes the decorations that rest; one of its widgets shown doesn't.
TEST_F(Views, APanelShownOnACanvasWakesTheDecorations) {
  AmbientMotion& ambient = AmbientMotion::Current();
  ambient.SetRestsWhenIdle(true);
  Object& canvas = Object::Create("canvas");
  canvas.Add<Canvas>();
  ShelfView& shelf = BuildView<ShelfView>("test/shelf", canvas);
  shelf.SetUp();
  // Hidden before the rest begins, so that each Show further down is a real change.
  shelf.Hide();
  shelf.sparks[1].Hide();
  const auto restAfter = [&](float seconds) {
    // Sixty steps stand for a second; 0.5 is 30 frames.
    for (int frame = 0; frame < seconds * 60; ++frame) app_.Step();
    return ambient.Rest();
  };
  // Past the idle time and the settling, with half a second to spare, the rest is complete at 1.
  EXPECT_EQ(restAfter(AmbientMotion::kRestAfter + AmbientMotion::kSettling + 0.5f), 1);
  shelf.sparks[1].Show();
  EXPECT_EQ(restAfter(0.5f), 1) << "a widget of a panel";
  shelf.Show();
  EXPECT_LT(restAfter(0.5f), 1);
}

TEST(CompositionRoot, ABadFrameCostsOnlyItselfAndTheKernelGoesWithItsScene) {
  App app;
  app.GetWorld().RegisterScene("Scene", [] { ComposeScene<FailingLoop>({}); });
  app.GetWorld().LoadScene("Scene");
  for (int frame = 0; frame < 3; ++frame) app.Step();
  const Inject<FailingLoop> first;
  // Each frame threw, and the loop was still given the next one.
  EXPECT_EQ(first->ticks, 3);

  app.GetWorld().LoadScene("Scene");
  app.Step();
  // The old handle throws once its scene is gone, and a new one finds the new scene's loop, which
  // has had a single frame.
  EXPECT_THROW(first.Get(), std::logic_error);
  EXPECT_EQ(Inject<FailingLoop>()->ticks, 1);
}

}  // namespace
}  // namespace zandrel
