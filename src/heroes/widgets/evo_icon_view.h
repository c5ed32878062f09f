// The small mark of a hero's form in lists: evolution locked, normal, or evolved with its stars.
#pragma once

#include "engine/widgets/image.h"
#include "framework/view/view.h"

namespace zandrel {

// Template: heroes/evo_icon.
class EvoIconView : public RectGUIViewBase {
 public:
  void SetLock() { ShowOnly_(*locked_); }
  void SetNormal() { ShowOnly_(*normal_); }
  void SetEvo(int evoLv);
  void SetFrame(Sprite sprite) { frame_->SetSprite(std::move(sprite)); }

 private:
  void ShowOnly_(const Object& look);

  Child<Image> frame_{this, "frame"};
  Child<Object> locked_{this, "locked"};
  Child<Object> normal_{this, "normal"};
  Child<Object> evolved_{this, "evolved"};
  Children<Object> stars_{this, "star"};
};

}  // namespace zandrel
