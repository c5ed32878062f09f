/*
 * Shows the cover in any state but None, with the mask's fill kept within 0 to 1.
 */
#include "ui/widgets/ads_button.h"

namespace zandrel {

REGISTER_VIEW(AdsInCDButtonView)

void AdsInCDButtonView::SetData(const AdsButtonStateData& stateData) {
  SetVisible(stateData.WatchType != AdsButtonState::None);
  mask_->SetFillAmount(Clamp01(stateData.MaskPercentage));
  time_->SetText(stateData.Time);
}

}  // namespace zandrel
