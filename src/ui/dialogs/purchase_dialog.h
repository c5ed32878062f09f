// The one dialog in which the store shows goods before they are bought. Callers fill it, say what buying does, and
// close it when their purchase is over.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"
#include "ui/dialogs/store_page_state.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/price_tag.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

struct PurchaseDialogData {
  bool IsFreePayment = false;
  std::string PanelTitle;
  std::optional<GoodsPriceContentData> PriceData;  // Absent: the price shown last stays.
  std::string GoodsTitle;
  std::string FreeText;
  std::string WarningText;
  std::vector<Handle<Object>> GoodsContent;      // The dialog takes them over, one slot each.
  std::vector<Handle<Object>> ProbabilityViews;  // One beside each goods, or none.
  std::string DrawNoteText;                      // What a draw gives, under its goods; empty for other goods.
  bool IsHidePurchaseButton = false;
};

class PurchaseDialogView : public UIViewBase {
 public:
  void RegisterOnClickCancelButtonEvent(Callback<> action);
  void RegisterOnClickPurchaseButtonEvent(Callback<> action) { purchaseButton_->RegisterOnClick(std::move(action)); }
  void SetContent(const PurchaseDialogData& data);

 private:
  void SetUpHook_() override;
  // Each layout holds its slots as its children: the first with as many as there are views takes them.
  void Place_(const std::vector<Handle<Object>>& views);

  Child<Object> freeObject_{this, "free"};
  Child<Object> payObject_{this, "pay"};
  Child<UITextView> panelTitle_{this, "title"};
  Child<UIButtonView> cancelButton_{this, "close"};
  Child<UIButtonView> purchaseButton_{this, "buy"};
  Child<PriceTagView> price_{this, "price"};
  Child<UITextView> claimLabel_{this, "buy/label"};  // In place of the price, when the goods are free.
  Child<UITextView> goodsTitle_{this, "goods_title"};
  Child<UITextView> freeText_{this, "free_text"};
  Child<UITextView> warningText_{this, "warning"};
  Child<UITextView> drawNote_{this, "draw_note"};
  Children<Object> parents_{this, "goods_layout"};
};

class PurchaseDialogPresenter {
 public:
  void SetContent(const PurchaseDialogData& data) { view_->View().SetContent(data); }
  // Before Show; a new one replaces the old.
  void RegisterOnClickPurchaseButtonEvent(Callback<> action) { onClickPurchaseButtonEvent_ = std::move(action); }
  void Show();
  void Hide();
  // After a purchase whose rewards are about to play: the store page holds its news back until they have.
  void HideAfterSuccess();
  bool IsPanelActive() const { return isActive_; }

  // What set going the last purchase that Buy sent (engine/base/cause.h), by which its write is known when its answer
  // goes unheard.
  std::uint64_t LastPurchaseCause() const { return purchaseCause_; }
  // Each showing of the dialog is one more.
  int Showing() const { return showing_; }
  // Closes the dialog if it is still the showing given, as one whose offer stood on a state that has been read again.
  void CloseShowing(int showing) {
    if (isActive_ && showing_ == showing) Hide();
  }

 private:
  void OnClickPurchase_();

  Inject<ILazyViewFactory<PurchaseDialogView>> view_;
  Inject<StorePageStayLocalModel> stay_;
  Callback<> onClickPurchaseButtonEvent_;
  bool isActive_ = false;
  int showing_ = 0;
  std::uint64_t purchaseCause_ = 0;
};

}  // namespace zandrel
