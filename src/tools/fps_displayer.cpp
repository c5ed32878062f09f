/*
 * Adds up frames and real time, and once the interval has passed writes the average rate into a
 * label. `Create` builds the panel and puts the component on it; from then on `OnUpdate_` feeds
 * `Count` with each frame.
 */
#include "tools/fps_displayer.h"

#include "engine/assets/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/widgets/text.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

constexpr std::string_view kReadout = R"(
<Panel name="fps" anchor="top-left" pivot="top-left" size="60 25" touchable="false">
  <Box color="black/0.5" fill="true"/>
  <Text name="label" font="SansBold" fontSize="20" color="white" fill="true" align="center" wrap="false"
        minFontSize="12"/>
</Panel>)";

Color ColorOf(float fps) {
  // Cut down to tens first: 9.9 becomes 0 and is red, 29.9 becomes 20 and is yellow, 30 is green.
  const int tens = static_cast<int>(fps / 10) * 10;
  if (tens < 10) return {1, 0, 0, 1};
  if (tens < 30) return {1, 0.92156863f, 0.015686275f, 1};
  return {0, 1, 0, 1};
}

}  // namespace

FPSDisplayer& FPSDisplayer::Create(Object& parent, float posX, float posY) {
  Object& readout = InstantiateXml(kReadout, &parent);
  // `posY` counts downwards from the top, so its sign is turned for the anchored position.
  readout.Rect().SetAnchoredPosition({posX, -posY});
  return readout.Add<FPSDisplayer>();
}

void FPSDisplayer::Count(float unscaledDeltaTime) {
  timeCounter_ += unscaledDeltaTime;
  frameCounter_ += 1;
  if (timeCounter_ < kCalculateInterval) return;
  // Divides by the time that really passed, not by the interval: two frames of 0.25 s give 2 / 0.5
  // = 4. The check above also rules out a division by zero.
  fps_ = frameCounter_ / timeCounter_;
  timeCounter_ = 0;
  frameCounter_ = 0;
  if (Text* label = GetObject().Find("label") ? GetObject().Find("label")->Get<Text>() : nullptr) {
    label->SetText(Format("{0:F2}", fps_));
    label->SetColor(ColorOf(fps_));
  }
}

// In real time, whatever the game's time scale.
void FPSDisplayer::OnUpdate_(float) { Count(World::Current().UnscaledDeltaTime()); }

}  // namespace zandrel
