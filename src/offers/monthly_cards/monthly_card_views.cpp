/*
 * Writes a card's data into its template and picks the parts to show. The same template serves the
 * store and Restore, with the flags in the data telling them apart.
 */
#include "offers/monthly_cards/monthly_card_views.h"

#include "framework/text/format.h"
#include "framework/view/view_bindings.h"

namespace zandrel {

REGISTER_VIEW(MonthlyCardContentView)

REGISTER_VIEW(MonthlyCardView)

void MonthlyCardContentView::SetContent(const MonthlyCardContentData& data) {
  title_->SetText(data.Title);
  noAds_->SetActive(data.CardID == MonthlyCardPurchaseStateParser::kNoAdsCardId);
  nowTitle_->SetText(data.ImmediatelyAwardTitle);
  nowNumber_->SetText(ToText(data.ImmediatelyAwardNumber));
  rewardInfo_->SetText(data.RewardInfo);
  dailyNumber_->SetText(ToText(data.DailyAwardNumber));
  // Goes by the card's number, not by HasDailyAward, which only decides whether the number is 0.
  daily_->SetActive(data.CardID != MonthlyCardPurchaseStateParser::kNoAdsCardId);
  remainTitle_->SetText(data.RemainDayTitle);
  remainContent_->SetText(data.RemainDayContent);
  purchaseText_->SetText(data.PurchaseContent);
  price_->SetData(data.PriceData);
  activatedText_->SetText(data.ActivateContent);
  // A card not yet bought shows the offer, a bought one the activated part, and a resumed purchase
  // neither, whatever IsPurchased says.
  offer_->SetActive(!data.IsPurchased && !data.IsResumePurchase);
  activated_->SetActive(data.IsPurchased && !data.IsResumePurchase);
}

MonthlyCardContentView& MonthlyCardView::AddCard() {
  return BuildView<MonthlyCardContentView>(MonthlyCardContentView::kTemplate, *cards_);
}

}  // namespace zandrel
