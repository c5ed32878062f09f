/*
 * Keeps the last amount shown for each currency and passes it on. Vouchers, evo coins and skin
 * coins go to models of their own; the rest go into the map and to the bar, and some of those to a
 * store's callback as well. Reading takes the same three branches as writing, so a currency that
 * moves must move in both methods.
 */
#include "lobby/currency_bar_presenter.h"

#include "app/model/currencies.h"
#include "lobby/bars/bar_views.h"

namespace zandrel {

void CurrencyBarPresenter::SetCurrency(CurrencyType type, int amount) {
  if (type == CurrencyType::Voucher) return vouchers_->SetCurrentDisplayVoucher(amount);
  if (type == CurrencyType::EvoCoin) return evoCoins_->SetCurrentDisplayEvoCoin(amount);
  if (type == CurrencyType::SkinCoin) return skinCoins_->SetCurrentDisplaySkinCoin(amount);
  amounts_[type] = amount;
  view_->SetAmount(type, amount);
  using enum CurrencyType;
  if (type == Materia || type == HonorCoin || type == EventCoin || type == EventCoin2)
    onStoreCurrencyShown_(type, amount);
}

int CurrencyBarPresenter::GetCurrentDisplayCurrency(CurrencyType type) const {
  if (type == CurrencyType::Voucher) return vouchers_->GetCurrentDisplayVoucher();
  if (type == CurrencyType::EvoCoin) return evoCoins_->GetCurrentDisplayEvoCoin();
  if (type == CurrencyType::SkinCoin) return skinCoins_->GetCurrentDisplaySkinCoin();
  // Uses find because operator[] would add an entry, which a const method cannot do.
  const auto found = amounts_.find(type);
  return found == amounts_.end() ? 0 : found->second;
}

void CurrencyBarPresenter::SetCurrencyNumberActive(CurrencyType type, bool active) {
  view_->SetNumberActive(type, active);
}

void CurrencyBarPresenter::Show() { view_->Show(); }

void CurrencyBarPresenter::Hide() { view_->Hide(); }

}  // namespace zandrel
