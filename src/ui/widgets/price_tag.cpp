/*
 * Shows the icon only when the price is neither cash nor free; cash puts the currency code before
 * the amount, as in "USD 4.99".
 */
#include "ui/widgets/price_tag.h"

namespace zandrel {

REGISTER_VIEW(PriceTagView)

void PriceTagView::SetData(const GoodsPriceContentData& data) {
  currency_->GetObject().SetActive(!data.IsCash && !data.IsFree);
  currency_->SetSprite(data.PaymentSprite);
  amount_->SetText(data.IsCash ? data.CurrencyCode + " " + data.Price : data.Price);
  amount_->SetColor(data.PriceColor);
}

}  // namespace zandrel
