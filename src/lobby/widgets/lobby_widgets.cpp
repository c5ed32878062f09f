/*
 * Shows a side button once it is given its action, and sets a progress bar's clip, label and fill
 * together.
 */
#include "lobby/widgets/lobby_widgets.h"

#include "heroes/model/hero_details.h"

namespace zandrel {

void LobbySideButtonView::RegisterOnClick(Callback<> action) {
  button_->RegisterOnClick(std::move(action));
  Show();
}

void ProgressDataView::SetProgressBarData(const ProgressData& data) {
  // Clears triggers still pending from an earlier state, so that they can't compete with the one
  // set next.
  animator_->ResetAllTriggers();
  animator_->SetTrigger(data.AnimClipName);
  text_->SetText(data.Message);
  fill_->SetFillAmount(data.Progress);
}

}  // namespace zandrel
