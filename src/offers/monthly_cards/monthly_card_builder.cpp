/*
 * Turns card defines into the display data the views take. The store's cards and the card under
 * Restore share Build_, which fills what follows from the define and the price; each public method
 * then adds its own days text and flags. The store's cards also read the purchase states and offer
 * the price in vouchers where possible, while a record's card reads neither.
 */
#include "offers/monthly_cards/monthly_card_builder.h"

#include "app/store_observer.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"

namespace zandrel {

// The title's key carries the card's number: card 2 reads MonthlyCardTitle2, so a new card needs a
// text under its own key. RemainDayContent and the two flags are left for the caller to set.
MonthlyCardContentData MonthlyCardBuilder::Build_(const MonthlyCardDefine& define, const GoodsPayment& payment) const {
  const bool isNoAds = define.CardID == MonthlyCardPurchaseStateParser::kNoAdsCardId;
  return {.CardID = define.CardID,
          .Title = texts_->GetTextByKey(Format("MonthlyCardTitle{0}", define.CardID)),
          .ImmediatelyAwardTitle = texts_->GetTextByKey("MonthlyCardGiveNow"),
          .ImmediatelyAwardNumber = awards_->GetFirstAwardNumber(define.ImmediatelyAwardID),
          .RewardInfo = texts_->GetTextByKey(isNoAds ? "MonthlyCardRemoveAds" : "MonthlyCardDaily"),
          .DailyAwardNumber = define.HasDailyAward ? awards_->GetFirstAwardNumber(define.DailyAwardID) : 0,
          .RemainDayTitle = texts_->GetTextByKey("MonthlyCardDuration"),
          .PurchaseContent = texts_->GetTextByKey("MonthlyCardPurchase"),
          .PriceData = store_->GetGoodsPriceContent(payment.PaymentType, payment.Price),
          .ActivateContent = texts_->GetTextByKey("MonthlyCardActivate")};
}

std::vector<MonthlyCardContentData> MonthlyCardBuilder::GetCardDatas() const {
  std::vector<MonthlyCardContentData> cards;
  for (const MonthlyCardDefine& define : defines_->GetDefines()) {
    // The converted payment sets only the price shown. PurchaseCard starts from the define's own
    // price.
    MonthlyCardContentData data = Build_(define, vouchers_->ConvertToVoucherPaymentIfPossible(define.GoodsPayment));
    data.IsPurchased = states_->IsCardPurchased(define.CardID);
    data.RemainDayContent = texts_->GetTextByKey("MonthlyCardTimeLeft_1", states_->GetRemainDays(define));
    cards.push_back(data);
  }
  return cards;
}

MonthlyCardContentData MonthlyCardBuilder::BuildResumePurchaseCardData(const MonthlyCardDefine& define) const {
  // The price is filled in but not seen: SetContent hides the offer, which holds the price tag, on
  // a resumed purchase.
  MonthlyCardContentData data = Build_(define, define.GoodsPayment);
  data.RemainDayContent = texts_->GetTextByKey("MonthlyCardTimeLeft_1", define.ActiveDays);
  data.IsResumePurchase = true;
  return data;
}

}  // namespace zandrel
