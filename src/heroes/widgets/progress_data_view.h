// The bar of a hero's experience or of a growth's progress.
#pragma once

#include "engine/animation/animator.h"
#include "engine/widgets/box.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

struct ProgressData;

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
