/*
 * Builds a line of text from a template and writes a chance into it as a percentage.
 */
#include "ui/dialogs/purchase_probability.h"

#include "engine/assets/templates.h"
#include "framework/text/format.h"

namespace zandrel {

REGISTER_VIEW(PurchaseDialogProbabilityView)

Handle<Object> PurchaseDialogProbabilityView::Build(float probability) {
  auto& line = detail::Adopt<PurchaseDialogProbabilityView>(Instantiate(kTemplate));
  line.SetProbability(probability);
  return &line.GetObject();
}

void PurchaseDialogProbabilityView::SetProbability(float probability) {
  // The chance is a fraction of 1 and keeps one decimal: 0.1234 becomes "12.3%".
  probability_->SetLiteralText(Format("{0:N1}%", probability * 100));
}

}  // namespace zandrel
