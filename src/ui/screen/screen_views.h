// Views that concern the whole screen: the input blocker and the frames around the stage.
#pragma once

#include "framework/view/view.h"

namespace zandrel {

// Invisible; while it is shown the player can touch nothing below it. Template ui/screen/player_behaviour_block.
class PlayerBehaviourBlock : public UIViewBase {
  void SetUpHook_() override { Hide(); }
};

// A fine line along the stage's edges, seen where the window is larger. Template ui/screen/canvas_boundary.
class CanvasBoundaryView : public UIViewBase {
  void SetUpHook_() override { Show(); }
};

// Dark bars over what lies outside the stage. Template ui/screen/black_boundary.
class BlackBoundaryView : public UIViewBase {
  void SetUpHook_() override { Show(); }
};

// Slides the picture of the image on its object, from the start each time it is shown. The field `rollSpeed` gives
// twice the picture sizes a second.
class ImageOffsetMover : public Component {
  void OnEnable_() override;
};

}  // namespace zandrel
