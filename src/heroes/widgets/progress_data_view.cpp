/*
 * Shows a progress record on a bar, clearing older animation triggers before it sets the record's
 * own.
 */
#include "heroes/widgets/progress_data_view.h"

#include "heroes/model/hero_details.h"

namespace zandrel {

void ProgressDataView::SetProgressBarData(const ProgressData& data) {
  animator_->ResetAllTriggers();
  animator_->SetTrigger(data.AnimClipName);
  text_->SetText(data.Message);
  fill_->SetFillAmount(data.Progress);
}

}  // namespace zandrel
