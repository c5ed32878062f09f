// Leaving a scene at the worst moment. The sanitizers see whatever still reaches the old one.
#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "framework/assets/asset_repository.h"
#include "framework/inject/composition_root.h"
#include "framework/inject/switch_scene_observer.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_bindings.h"
#include "tests/support/driver_test.h"
#include "tests/support/test_templates.h"
#include "ui/widgets/button_view.h"

namespace zandrel {
namespace {

struct LateView : UIViewBase {};
struct StageCanvasAttr;

// Its click handler starts one of each kind of deferred work, then asks for another scene. What
// still reports through Note afterwards shows which work outlived the request.
class LeavingLoop : public ISceneLoop {
 public:
  void SetUp() override {
    BuildView<UIButtonView>("test/leave", canvas_->GetObject()).RegisterOnClick({this, &LeavingLoop::Leave_});
  }
  void OnUpdate(float deltaTime) override { eventInvoker_.OnUpdate(deltaTime); }

  Callback<std::string> Note;

 private:
  // SwitchScene lets the handler run on, so "rest of the click" is noted first. The timer with no
  // delay still fires after it, while the 0.1 timer, the view and the sprite never report.
  void Leave_() {
    eventInvoker_.Invoke([this] { Note("due timer"); }, 0);
    eventInvoker_.Invoke([this] { Note("late timer"); }, 0.1f);
    lateView_->Load([this] { Note("view"); });
    sprites_.Load(this, "common/coin", [this](const Sprite&) { Note("sprite"); });
    // The delayed destruction is still pending when the scene goes, so the canvas has two ways to
    // end.
    canvas_->GetObject().Destroy(0.1f);
    scenes_->SwitchScene(SceneType::Main);
    Note("rest of the click");
  }

  Inject<GameCanvas, StageCanvasAttr> canvas_;
  Inject<IAssetKeyViewFactory<LateView>> lateView_;
  Inject<SwitchSceneObserver> scenes_;
  EventInvoker eventInvoker_;
  AssetRepository<Sprite> sprites_;
};

void LeavingModule(Kernel& kernel) {
  BindToCamera<LobbyStaticCanvasCameraAttr>(kernel);
  BindToCanvas<StageCanvasAttr>(kernel);
  BindToAssetKeyViewFactory<LateView, StageCanvasAttr>(kernel, "test/leave");
}

using SceneSwitch = DriverTest;

TEST_F(SceneSwitch, FromInsideAClickEndsTheFrameAndDropsPendingTimersAndLoads) {
  AddTestTemplates({{"test/leave", R"(<Button name="leave" style="primary" text="Leave"/>)"}});
  std::vector<std::string> notes;
  driver_.LoadScene([&] {
    constexpr SceneInjectModule kModules[] = {LeavingModule};
    ComposeScene<LeavingLoop>(kModules);
    // Note is set before the tap and writes to a list outside the scene, so the notes can be read
    // once the loop is gone.
    Inject<LeavingLoop>()->Note = [&](const std::string& note) { notes.push_back(note); };
  });
  // Main is registered without modules: the switch needs a scene to land in, and this one adds no
  // notes.
  World::Current().RegisterScene(SceneNameOf(SceneType::Main), [] { LoadSceneModules({}); });

  // The wait gives whatever survived the switch time to report.
  Play("tap leave\nwait 1\nexpect no leave");
  EXPECT_TRUE(Inject<SwitchSceneObserver>()->IsInScene(SceneType::Main));
  EXPECT_THAT(notes, testing::ElementsAre("rest of the click", "due timer"));
}

}  // namespace
}  // namespace zandrel
