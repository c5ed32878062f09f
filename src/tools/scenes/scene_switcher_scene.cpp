// The scene "scene-switcher": what a developer's switcher does when it wakes: unless told not to, it keeps the objects
// it names through the load and loads the scene it names in place of this one.
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "framework/framework_modules.h"
#include "framework/text/format.h"
#include "tools/scenes/tool_screen.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/input_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {
namespace {

constexpr std::string_view kScreen = R"xml(
<Box name="scene_switcher" style="backdrop">
  <Text style="title" text="Scene switcher" top="40" height="60"/>
  <Panel left="40" right="40" top="180" layout="column" gap="20" align="top">
    <Panel layout="row" gap="12" height="64" align="left">
      <Toggle name="do_not_switch" style="checkbox"/><Text style="body" text="Do not switch" wrap="false"/>
    </Panel>
    <TextField name="target" style="field" placeholder="Scene"/>
    <Button name="wake" style="primary" text="Wake"/>
    <Text name="state" style="label" height="60"/>
  </Panel>
</Box>)xml";

struct SwitcherScreenView : UIViewBase {
  Child<Toggle> DoNotSwitch{this, "do_not_switch"};
  Child<UIInputView> Target{this, "target"};
  Child<UIButtonView> Wake{this, "wake"};
  Child<UITextView> State{this, "state"};
};

// Its retained objects live on the canvas of the next scene, for a developer to read.
class EditorSceneSwitcher : public ISceneLoop {
 public:
  void SetUp() override {
    view_ = Handle<SwitcherScreenView>(BuildToolScreen<SwitcherScreenView>(kScreen));
    view_->Target->SetText(targetScene_);
    view_->Wake->RegisterOnClick([this] { Awake(); });
  }
  void OnUpdate(float) override {}

  void Awake() {
    if (view_->DoNotSwitch->IsOn()) return view_->State->SetText("Stays: nothing retained, nothing loaded");
    const std::string target = view_->Target->GetText();
    try {
      Object& retained = InstantiateXml(R"(<Text name="retained" style="small" text="Retained by the switcher"
                                             left="20" bottom="20" height="40" touchable="false"/>)");
      retained.SetPersistent(true);
      World::Current().LoadScene(target);
    } catch (const std::exception& error) {
      view_->State->SetText(Format("No scene {0}", target));
      LogWarn(error.what());
    }
  }

 private:
  std::string targetScene_ = "lottery";
  Handle<SwitcherScreenView> view_;
};

}  // namespace

void BuildSceneSwitcherToolScene() {
  static constexpr SceneInjectModule kModules[] = {LocalizationModule, LobbyCanvasModule};
  ComposeScene<EditorSceneSwitcher>(kModules);
}

}  // namespace zandrel
