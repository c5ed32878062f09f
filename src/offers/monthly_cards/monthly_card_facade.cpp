/*
 * Runs the store's section of monthly cards: it draws a view for each card, starts a purchase from
 * a card's button and redraws once the states have been asked for again. OpenStore and CloseStore
 * set isOpen_ and hook or unhook the purchase handler. A new day also asks for the states, but
 * leaves the redraw to the store page.
 */
#include "offers/monthly_cards/monthly_card_facade.h"

#include "framework/localization/localization.h"
#include "framework/view/view_bindings.h"
#include "offers/monthly_cards/monthly_card_handlers.h"
#include "offers/monthly_cards/monthly_card_views.h"

namespace zandrel {

void MonthlyCardFacade::SetUp() {
  view_->SetTitle(texts_->GetTextByKey("ShopMonthlyCardTitle"));
  view_->RegisterOnClickInfoButton(dialogs_->InfoAction(StoreContentType::MonthlyCard));
}

void MonthlyCardFacade::RegisterOnReceivedPurchasedAwardFlowEnd(Callback<> action) {
  purchase_->RegisterOnReceivedPurchasedAwardFlowEnd(std::move(action));
}

void MonthlyCardFacade::OpenStore() {
  isOpen_ = true;
  // Hooked at each opening, because CloseStore puts an empty callback in its place.
  purchase_->RegisterOnPurchaseSucceed([this] { OnPurchaseSucceed_(); });
  Build_();
}

// A purchase under way when the tab closes still plays its awards, but reads no states.
void MonthlyCardFacade::CloseStore() {
  isOpen_ = false;
  purchase_->RegisterOnPurchaseSucceed({});
  view_->Hide();
}

void MonthlyCardFacade::Build_() {
  const std::vector<MonthlyCardContentData> cards = builder_->GetCardDatas();
  // With no cards, the view is neither cleared nor shown, so a hidden section stays hidden.
  if (cards.empty()) return;
  // Build_ runs again after a purchase; without this the new cards would be added below the old
  // ones.
  view_->ClearCards();
  for (const MonthlyCardContentData& data : cards) {
    MonthlyCardContentView& card = view_->AddCard();
    card.SetContent(data);
    // A purchased card gets an empty callback. The lambda copies the id, because the data it comes
    // from dies with this method.
    card.RegisterOnPurchaseButtonClick(
        data.IsPurchased ? Callback<>() : Callback<>([this, id = data.CardID] { purchase_->PurchaseCard(id); }));
  }
  view_->Show();
}

void MonthlyCardFacade::OnPurchaseSucceed_() {
  // The answer may come after the tab has closed, so isOpen_ is read then and not now: Build_
  // would show the section again.
  getStates_->RegisterOnEndOfExecuted([this] {
    if (isOpen_) Build_();
  });
  getStates_->Execute();
  onPurchaseSucceed_();
}

void MonthlyCardFacade::StartNewDay() {
  getStates_->RegisterOnEndOfExecuted([this] { onNeedRefreshStorePage_(); });
  getStates_->Execute();
}

Object* MonthlyCardFacade::BuildRecordCard(const RecordPurchaseData& record) const {
  if (record.PurchaseDefine.StoreType != ServerStoreType::MonthlyCard) return nullptr;
  // For a record of this store type, GoodsType is the card's number.
  const MonthlyCardDefine define = defines_->GetDefine(record.PurchaseDefine.GoodsType);
  Object& holder = Instantiate("offers/monthly_card_record");
  BuildView<MonthlyCardContentView>(MonthlyCardContentView::kTemplate, *holder.Find("card"))
      .SetContent(builder_->BuildResumePurchaseCardData(define));
  return &holder;
}

}  // namespace zandrel
