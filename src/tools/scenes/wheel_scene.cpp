// The scene "wheel": the lucky wheel's wheel with its spin shapes; a slot's button spins it onto that slot, and
// several taps start several spins.
#include "framework/framework_modules.h"
#include "framework/text/format.h"
#include "modes/coin_event/widgets/wheel_views.h"
#include "tools/scenes/tool_screen.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {
namespace {

// Ten slots turned 36 degrees apart fill the circle, 10 * 36 = 360. The ten buttons and the loops
// to 10 in SetUp go with them, so the number can't be changed in one place alone.
constexpr std::string_view kScreen = R"xml(
<Box name="wheel_tool" style="backdrop-stars">
  <Text style="title" text="Wheel" top="40" height="60"/>
  <Panel name="wheel" view="WheelView" y="80" size="560">
    <Box style="glow" glow="gold-glow" size="700"/>
    <Panel name="disc" size="540">
      <Image sprite="modes/wheel-disc" size="540"/>
      <Repeat count="10">
        <Panel rotation="0-$i*36" size="540"><Use name="slot" template="modes/lucky_wheel_slot" y="170"/></Panel>
      </Repeat>
    </Panel>
    <Image sprite="modes/wheel-pointer" top="-40" size="80"/>
  </Panel>
  <Text name="state" style="label" left="40" right="40" bottom="230" height="50"/>
  <Panel left="16" right="16" bottom="40" height="160" layout="grid" columns="5" cell="130 70" gap="10">
    <Repeat count="10"><Button name="slot_button" style="secondary" width="130" text="$i"/></Repeat>
  </Panel>
</Box>)xml";

struct WheelScreenView : UIViewBase {
  Child<WheelView> Wheel{this, "wheel"};
  Child<UITextView> State{this, "state"};
  Children<UIButtonView> Slots{this, "slot_button"};
};

class LuckyWheelSceneTest : public ISceneLoop {
 public:
  // The wheel gets its easing table and its awards before any button has a handler, so a spin
  // can't start on a wheel that lacks them.
  void SetUp() override {
    view_ = Handle<WheelScreenView>(BuildToolScreen<WheelScreenView>(kScreen));
    WheelView& wheel = *view_->Wheel;
    wheel.SetEasingTable(*easing_);
    std::vector<WheelDisplayInfo> infos;
    for (int slot = 0; slot < 10; ++slot) {
      // Even slots get coins and odd ones diamonds, with amounts from x10 to x100: slot 3 shows a
      // diamond and x40.
      infos.push_back({.AwardSprite = Sprite(slot % 2 == 0 ? "common/coin" : "common/diamond"),
                       .AwardContent = Format("x{0}", (slot + 1) * 10)});
    }
    wheel.SetWheelDisplayInfo(infos);
    // Reads slot_ when the wheel stops, not when the spin began. After taps on 2 and then 5, any
    // stop that follows is reported as "Stopped on 5".
    wheel.RegisterOnDrawEndWheelStopEvent([this] { view_->State->SetText(Format("Stopped on {0}", slot_)); });
    for (int slot = 0; slot < 10; ++slot) {
      view_->Slots[slot].RegisterOnClick([this, slot] {
        // Stored before the flow starts, so that a stop reported at any point after that finds the
        // new slot.
        slot_ = slot;
        view_->State->SetText(Format("Spinning to {0}", slot));
        view_->Wheel->StartDrawFlow(slot);
      });
    }
  }

  // The spin advances only by the time passed on here.
  void OnUpdate(float deltaTime) override { view_->Wheel->OnUpdate(deltaTime); }

 private:
  Inject<WheelEasingDataTable> easing_;
  Handle<WheelScreenView> view_;
  // The slot tapped last; it keeps its value after the wheel stops.
  int slot_ = 0;
};

// Loads the easing table when the module is run and binds it as a constant, which is where the
// scene's easing_ comes from.
void BindWheelTable(Kernel& kernel) { kernel.BindConstant(WheelEasingDataTable::Load()); }

}  // namespace

void BuildWheelToolScene() {
  static constexpr SceneInjectModule kModules[] = {LocalizationModule, LobbyCanvasModule, BindWheelTable};
  ComposeScene<LuckyWheelSceneTest>(kModules);
}

}  // namespace zandrel
