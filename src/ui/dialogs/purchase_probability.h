// A draw's chance of one award, under its tile in the purchase dialog.
#pragma once

#include "engine/base/handle.h"
#include "framework/view/view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class PurchaseDialogProbabilityView : public RectGUIViewBase {
 public:
  static constexpr const char* kTemplate = "store/purchase_probability";

  // A new line, not yet placed: "25.0%" for 0.25.
  static Handle<Object> Build(float probability);

  void SetProbability(float probability);

 private:
  Child<UITextView> probability_{this, "chance"};
};

}  // namespace zandrel
