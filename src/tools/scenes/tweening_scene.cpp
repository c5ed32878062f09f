// The scene "tweened-number": a tweened value with its settings and state. R resets it from the settings, Space
// tweens it to its target; the two buttons set the game's time scale to 1 or to the scene's own, until the scene is
// left.
#include "battle/model/values/tweening_float.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "framework/framework_modules.h"
#include "framework/text/format.h"
#include "tools/scenes/tool_screen.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {
namespace {

// The ten line texts are filled by index from the array in OnUpdate, so the count here has to keep
// up with the strings there. The ×2 label is plain text and doesn't follow timeScale_.
constexpr std::string_view kScreen = R"xml(
<Box name="tweened_number" style="backdrop">
  <Text style="title" text="Tweened number" top="40" height="60"/>
  <Panel left="40" right="40" top="140" layout="column" gap="10" align="top">
    <Repeat count="10"><Text name="line" style="body" align="left" height="56"/></Repeat>
  </Panel>
  <Panel left="16" right="16" bottom="40" height="76" layout="row" gap="12">
    <Button name="reset" style="secondary" grow="1" text="Reset (R)"/>
    <Button name="tween" style="primary" grow="1" text="Tween (Space)"/>
    <Button name="normal_time" style="secondary" grow="1" text="Time ×1"/>
    <Button name="scaled_time" style="secondary" grow="1" text="Time ×2"/>
  </Panel>
</Box>)xml";

struct TweeningScreenView : UIViewBase {
  Children<UITextView> Lines{this, "line"};
  Child<UIButtonView> Reset{this, "reset"};
  Child<UIButtonView> Tween{this, "tween"};
  Child<UIButtonView> NormalTime{this, "normal_time"};
  Child<UIButtonView> ScaledTime{this, "scaled_time"};
};

std::string Flag(bool value) { return value ? "True" : "False"; }

class TestTweeningFloat : public ISceneLoop {
 public:
  // Reset_ comes last and gives the value its limits and target, so the first frame already shows
  // them and a tween can start without a reset first.
  void SetUp() override {
    view_ = Handle<TweeningScreenView>(BuildToolScreen<TweeningScreenView>(kScreen));
    view_->Reset->RegisterOnClick([this] { Reset_(); });
    view_->Tween->RegisterOnClick([this] { Tween_(); });
    view_->NormalTime->RegisterOnClick([this] { sceneTimeScale_.Set(1); });
    view_->ScaledTime->RegisterOnClick([this] { sceneTimeScale_.Set(timeScale_); });
    Reset_();
  }

  // The frame's time, then the value, then the keys, then the texts.
  void OnUpdate(float deltaTime) override {
    // Kept only to be shown as the DeltaTime line.
    deltaTime_ = deltaTime;
    // The value advances before the keys are read, so a tween started with Space gets its first
    // step on the next frame, not with the time of the frame that started it.
    value_.OnUpdate(deltaTime);
    const Input& input = Input::Current();
    if (input.WasKeyPressed(Key::R)) Reset_();
    if (input.WasKeyPressed(Key::Space)) Tween_();
    // Built after the keys are handled, so a reset with R shows in the same frame. The order here
    // is the order on screen.
    const std::string lines[] = {
        Format("TimeScale : {0}", World::Current().TimeScale()),
        Format("IsReachTarget : {0}", Flag(value_.IsReachTarget())),
        Format("CanTweening : {0}", Flag(value_.CanTween())),
        Format("DeltaTime : {0}", deltaTime_),
        Format("TweeningTime : {0}", tweeningTime_),
        Format("PassTime : {0}", value_.PassTime()),
        Format("Min : {0}", min_),
        Format("Max : {0}", max_),
        Format("Current : {0}", value_.GetCurrent()),
        Format("Target : {0}", value_.GetTarget()),
    };
    for (int i = 0; i < std::ssize(lines); ++i) view_->Lines[i].SetText(lines[i]);
  }

 private:
  // Assigning a fresh TweeningFloat drops whatever the old one held, a running tween included. The
  // limits go in before the target, and 750 lies within 0 to 1000.
  void Reset_() {
    value_ = TweeningFloat();
    value_.SetMax(max_);
    value_.SetMin(min_);
    value_.SetTarget(target_);
  }

  // Gives the duration, 1.5 with the present settings, before starting. The target isn't set here:
  // it is the one Reset_ left in the value.
  void Tween_() {
    value_.SetTweenData(tweeningTime_);
    value_.StartTween();
  }

  // The scale the last button sets. It is a setting of this scene and not the current scale, which
  // the TimeScale line reads from the world.
  float timeScale_ = 2;
  float min_ = 0;
  float max_ = 1000;
  float target_ = 750;
  float tweeningTime_ = 1.5f;
  float deltaTime_ = 0;
  TweeningFloat value_;
  Handle<TweeningScreenView> view_;
  // Notes the world's scale when the loop is constructed, before any button can change it, and
  // puts it back when the loop is destroyed.
  ToolTimeScale sceneTimeScale_;
};

}  // namespace

void BuildTweenedNumberToolScene() {
  static constexpr SceneInjectModule kModules[] = {LocalizationModule, LobbyCanvasModule};
  ComposeScene<TestTweeningFloat>(kModules);
}

}  // namespace zandrel
