// The scene "frame-rate": the readout over a field of spinning stars, with the game's time scale at 1, 0.5 or 0,
// which leaves the readout alone and lasts until the scene is left.
#include "framework/framework_modules.h"
#include "tools/fps_displayer.h"
#include "tools/scenes/tool_screen.h"
#include "ui/widgets/button_view.h"

namespace zandrel {
namespace {

constexpr std::string_view kScreen = R"xml(
<Box name="frame_rate" style="backdrop-stars">
  <Text style="title" text="Frame rate" top="60" height="60"/>
  <Panel y="80" size="600" layout="grid" columns="5" cell="120 120">
    <Repeat count="25"><Image sprite="ui/star" size="80" enter="spin"/></Repeat>
  </Panel>
  <Panel left="16" right="16" bottom="40" height="76" layout="row" gap="12">
    <Button name="normal" style="secondary" grow="1" text="Time ×1"/>
    <Button name="half" style="secondary" grow="1" text="Time ×0.5"/>
    <Button name="paused" style="secondary" grow="1" text="Paused"/>
  </Panel>
</Box>)xml";

struct FrameRateScreenView : UIViewBase {
  Child<UIButtonView> Normal{this, "normal"};
  Child<UIButtonView> Half{this, "half"};
  Child<UIButtonView> Paused{this, "paused"};
};

class FrameRateSceneLoop : public ISceneLoop {
 public:
  void SetUp() override {
    FrameRateScreenView& view = BuildToolScreen<FrameRateScreenView>(kScreen);
    view.Normal->RegisterOnClick([this] { timeScale_.Set(1); });
    view.Half->RegisterOnClick([this] { timeScale_.Set(0.5f); });
    view.Paused->RegisterOnClick([this] { timeScale_.Set(0); });
    FPSDisplayer::Create(view.GetObject(), 20, 20);
  }
  void OnUpdate(float) override {}

 private:
  ToolTimeScale timeScale_;
};

}  // namespace

void BuildFrameRateToolScene() {
  static constexpr SceneInjectModule kModules[] = {LocalizationModule, LobbyCanvasModule};
  ComposeScene<FrameRateSceneLoop>(kModules);
}

}  // namespace zandrel
