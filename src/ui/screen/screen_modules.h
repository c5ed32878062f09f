// The bindings of the screen-wide views, the touch effects and the swipeable pages. The scene places their views.
#pragma once

namespace zandrel {

class Kernel;

// PlayerBehaviourBlock, for every scene with a UI.
void PlayerBehaviourBlockModule(Kernel& kernel);
// ScreenAnimator, ScreenSetter and CanvasBoundaryView; needs the blocker and TouchModule.
void ScreenModule(Kernel& kernel);
// The touch effects alone, for a scene without pages.
void TouchScreenEFXModule(Kernel& kernel);
// The touch effects and the pages; needs the page canvases and SoundModule.
void TouchModule(Kernel& kernel);

}  // namespace zandrel
