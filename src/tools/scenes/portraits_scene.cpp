// The scene "portraits": loads every hero's portrait at once, as often as asked, and lets them all go, so that a
// developer sees what holding them costs; the count turns red once the device reports low memory.
#include "engine/base/log.h"
#include "framework/framework_modules.h"
#include "framework/text/format.h"
#include "framework/tools/device_tools.h"
#include "heroes/model/hero_model_module.h"
#include "heroes/portrait_test_facade.h"
#include "tools/scenes/tool_screen.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {
namespace {

constexpr std::string_view kScreen = R"xml(
<Box name="portraits" style="backdrop">
  <Text style="title" text="Portraits" top="40" height="60"/>
  <Box style="parchment" left="60" right="60" top="200" height="160">
    <Text name="count" style="heading" fill="10 20"/>
  </Box>
  <Panel left="40" right="40" top="420" height="80" layout="row" gap="20">
    <Button name="load" style="primary" grow="1" text="Load all"/>
    <Button name="release" style="secondary" grow="1" text="Release all"/>
  </Panel>
</Box>)xml";

struct PortraitsScreenView : UIViewBase {
  Child<UITextView> Count{this, "count"};
  Child<UIButtonView> Load{this, "load"};
  Child<UIButtonView> Release{this, "release"};
};

class Test_LoadAllPortraits_View : public ISceneLoop {
 public:
  void SetUp() override {
    // The hero tables are loaded before the buttons get their handlers, so no tap can ask for
    // portraits ahead of them.
    tables_->Load();
    view_ = Handle<PortraitsScreenView>(BuildToolScreen<PortraitsScreenView>(kScreen));
    view_->Load->RegisterOnClick([this] { Test_LoadAllPortraits(); });
    view_->Release->RegisterOnClick([this] { Test_ReleaseAllPortraits(); });
  }

  // Counts taps, not portraits, and only once the facade's call has returned, so a call that
  // throws leaves the count as it was. The increment comes before the formatting: the first tap
  // logs 1.
  void Test_LoadAllPortraits() {
    portraits_->Test_LoadAllPortraits();
    LogWarn(Format("loadCount: {0}", ++loadCount_));
  }

  // One tap sets the count to 0 however many loads came before: after three loads it goes from 3
  // to 0, not to 2.
  void Test_ReleaseAllPortraits() {
    portraits_->Test_ReleaseAllPortraits();
    loadCount_ = 0;
  }

  // Asks for the memory state on every frame, so the text and its colour follow it without a tap,
  // and go back to black if the device stops reporting low memory.
  void OnUpdate(float) override {
    const bool low = MemoryTool::IsLowMemory();
    // Both formats take the same argument; two loads under low memory read "LowMemory" with
    // "LoadCount: 2" on the line below.
    view_->Count->SetText(Format(low ? "LowMemory\nLoadCount: {0}" : "LoadCount: {0}", loadCount_));
    view_->Count->SetColor(low ? Color{1, 0, 0, 1} : Color{0, 0, 0, 1});
  }

 private:
  Inject<HeroTablesLoader> tables_;
  Inject<HeroPortraitTestFacade> portraits_;
  Handle<PortraitsScreenView> view_;
  // Loads since the last release, or since the scene began.
  int loadCount_ = 0;
};

// Passed as a module in the list below, so that the facade is bound for the portraits_ injection
// of this scene.
void BindPortraitTest(Kernel& kernel) { kernel.Bind<HeroPortraitTestFacade>(); }

}  // namespace

void BuildPortraitsToolScene() {
  static constexpr SceneInjectModule kModules[] = {LocalizationModule, LobbyCanvasModule, HeroModelModule,
                                                   BindPortraitTest};
  ComposeScene<Test_LoadAllPortraits_View>(kModules);
}

}  // namespace zandrel
