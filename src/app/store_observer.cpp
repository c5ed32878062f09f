/*
 * Judges prices against the account's balance and turns them into text, colour and icon for
 * display. Both paths apply the same sellable check and throw when it fails, so callers with an
 * uncertain currency ask CanSellFor first. VoucherParser builds on this: it converts a dollar
 * price and lets the observer decide whether the balance covers it.
 */
#include "app/store_observer.h"

#include <stdexcept>

#include "app/model/account_info.h"
#include "app/model/currencies.h"
#include "framework/localization/localization.h"

namespace zandrel {
namespace {

constexpr float kVouchersPerDollar = 100;

// IsDefined catches numbers cast to the enumeration that match none of its values.
bool IsSellable(CurrencyType type) { return IsDefined(type) && type != CurrencyType::PaidDiamond; }

[[noreturn]] void ThrowUnsellable(CurrencyType type) {
  throw std::out_of_range(Format("currencyType: nothing is sold for {0}", type));
}

}  // namespace

bool StoreObserver::CanSellFor(CurrencyType currencyType) { return IsSellable(currencyType); }

bool StoreObserver::IsCurrencyEnough(CurrencyType currencyType, float amount) const {
  if (!IsSellable(currencyType)) {
    LogError(Format("CheckPaymentIsEnough func not implement this type. Type : {0}", currencyType));
    ThrowUnsellable(currencyType);
  }
  const bool needsNoBalance =
      currencyType == CurrencyType::USD || currencyType == CurrencyType::Ad || currencyType == CurrencyType::Free;
  // The balance is read only for currencies that need one, and an exact match is enough: 300 held
  // pays a price of 300.
  return needsNoBalance || static_cast<float>(account_->GetCurrentCurrency(currencyType)) >= amount;
}

Color StoreObserver::GetCurrencyTextColor(CurrencyType currencyType, int amount) const {
  return ThemeColor(IsCurrencyEnough(currencyType, static_cast<float>(amount)) ? "text" : "bad");
}

GoodsPriceContentData StoreObserver::GetGoodsPriceContent(CurrencyType currencyType, float price) const {
  GoodsPriceContentData content;
  // Filled first, so an unsellable currency throws here, before the colour's balance check can log
  // an error.
  content.Price = PriceText_(currencyType, price);
  content.PriceColor = GetCurrencyTextColor(currencyType, ToInt(price));
  content.SoldOut = texts_->GetTextByKey("SoldOut");
  content.IsFree = currencyType == CurrencyType::Free;
  content.IsCash = currencyType == CurrencyType::USD;
  if (content.IsCash) {
    content.CurrencyCode = "USD";
  } else {
    content.PaymentSprite = icons_->GetCurrencyIcon(currencyType);
  }
  return content;
}

std::string StoreObserver::PriceText_(CurrencyType currencyType, float price) const {
  if (!IsSellable(currencyType)) ThrowUnsellable(currencyType);
  switch (currencyType) {
    case CurrencyType::USD:
      return ToText(price, "N2");
    case CurrencyType::Ad:
      return "Unknown";
    case CurrencyType::Free:
      return texts_->GetTextByKey("Free");
    case CurrencyType::Voucher:
      return ToText(price, "F0");
    default:
      return ToText(ToInt(price));
  }
}

GoodsPayment VoucherParser::ConvertToVoucherPaymentIfPossible(const GoodsPayment& payment) const {
  if (payment.PaymentType != CurrencyType::USD) return payment;
  // A price of 4.99 dollars becomes 499 vouchers: a player with 499 gets the voucher payment, one
  // with 498 keeps the dollar price. Nothing is deducted here.
  const GoodsPayment vouchers{CurrencyType::Voucher, ConvertUSDToVoucher(payment.Price)};
  return store_->IsCurrencyEnough(vouchers.PaymentType, vouchers.Price) ? vouchers : payment;
}

// Rounded: as a float, 32.99 × 100 is a little more than the 3299 vouchers that are to pay it.
float VoucherParser::ConvertUSDToVoucher(float usd) { return static_cast<float>(RoundToInt(usd * kVouchersPerDollar)); }

}  // namespace zandrel
