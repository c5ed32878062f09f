// The panel that announces a surrender.
#pragma once

#include <string_view>

#include "engine/animation/animator.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class SurrenderView : public UIViewBase {
 public:
  void Open(std::string_view messageKey);
  // Taken from the clip itself, so the facade's delayed close keeps to the animation when its
  // length changes.
  float GetAnimDuration() const { return animator_->ClipLength("Show"); }

 private:
  // Keeps the panel out of sight until Open.
  void SetUpHook_() override { Hide(); }

  Child<UITextView> surrenderMsg_{this, "message"};
  Child<Animator> animator_{this, ""};
};

}  // namespace zandrel
