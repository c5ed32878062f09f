// Small views that the lobby's features share.
#pragma once

#include <string_view>

#include "engine/animation/animator.h"
#include "engine/widgets/box.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/red_dot.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

struct ProgressData;

// On a <Button style="menu-button"> beside the lobby's hero. Hidden until it has an action.
class LobbySideButtonView : public UIViewBase {
 public:
  void RegisterOnClick(Callback<> action);
  void SetNotification(bool active) { dot_->SetVisible(active); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> button_{this, ""};
  Child<RedDotView> dot_{this, "dot"};
};

// On a <Box style="bar"> that has a clip for each state of the progress.
class ProgressDataView : public UIViewBase {
 public:
  void SetProgressBarData(const ProgressData& data);

 private:
  Child<Animator> animator_{this, ""};
  Child<UITextView> text_{this, "label"};
  Child<Box> fill_{this, "fill"};
};

}  // namespace zandrel
