/*
 * Setting up wires the outside tap to Hide and leaves the tip hidden until a Show call places its
 * frame.
 */
#include "ui/widgets/tap_outside_tip.h"

namespace zandrel {

void TapOutsideTipView::SetUpHook_() {
  outside_->RegisterOnClick({this, &TapOutsideTipView::Hide});
  Hide();
}

void TapOutsideTipView::ShowAtWorldPoint(Vec2 worldPoint) {
  Show();
  frame_->Rect().SetWorldPosition(worldPoint);
}

void TapOutsideTipView::ShowAtAnchoredPosition(Vec2 position) {
  frame_->Rect().SetAnchoredPosition(position);
  Show();
}

}  // namespace zandrel
