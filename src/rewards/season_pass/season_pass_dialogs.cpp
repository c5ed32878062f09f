/*
 * Fills and runs three season pass dialogs: buying the pass or its premium form, paying for the
 * next level, and collecting the gold gathered earlier. The presenters fetch localized texts and
 * figures and push them into the views, which just write them and pass presses on. For the
 * purchase dialog the prices and the cancel callback have to be in place before Show, which hands
 * them to the view. The paid state may change later, since it is read again at the press.
 */
#include "rewards/season_pass/season_pass_dialogs.h"

#include "app/store_observer.h"
#include "framework/audio/clips.h"
#include "framework/audio/game_audio.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "rewards/model/season_pass.h"

namespace zandrel {

REGISTER_VIEW(PurchaseSeasonPassDialogView)
REGISTER_VIEW(SeasonPassPayNextSlotDialogView)
REGISTER_VIEW(SeasonPassClaimCollectGoldView)

void PurchaseSeasonPassDialogView::SetUpHook_() {
  for (UIButtonView* button : {&*buyTicketButton_, &*buyPremiumButton_, &*buyPremiumDiscountButton_})
    button->SetSound(SoundClip::PayCash);
  // The dialog starts hidden and waits for its presenter's Show.
  Hide();
}

void PurchaseSeasonPassDialogView::SetUpLanguage(const SpPurchaseDialogLocalizationText& texts) {
  textTitle_->SetText(texts.Title);
  textPassTitle_->SetText(texts.PassTitle);
  textPassHint_->SetText(texts.PassHint);
  // The premium offer's title, hint and button label occur more than once in the dialog, so every
  // copy gets the same text.
  for (const Handle<UITextView>& title : textPremiumTitle_) title->SetText(texts.PremiumTitle);
  for (const Handle<UITextView>& hint : textPremiumHint_) hint->SetText(texts.PremiumHint);
  textBought_->SetText(texts.Bought);
  textBuyPass_->SetText(texts.BuyPass);
  for (const Handle<UITextView>& label : textBuyPremium_) label->SetText(texts.BuyPremium);
}

void PurchaseSeasonPassDialogView::SetPayment(const PurchaseSeasonPassPriceData& prices) {
  noneToNormalPrice_->SetData(prices.NoneToNormal);
  noneToPremiumPrice_->SetData(prices.NoneToPremium);
  normalToPremiumPrice_->SetData(prices.NormalToPremium);
}

// The full-price and the discount button share one action; which price applies is decided by the
// presenter, not by the button pressed.
void PurchaseSeasonPassDialogView::RegisterOnBuyPremiumButtonEvent(Callback<> action) {
  buyPremiumButton_->RegisterOnClick(action);
  buyPremiumDiscountButton_->RegisterOnClick(std::move(action));
}

void PurchaseSeasonPassDialogView::SetBuyButtonView(bool isPaid) {
  alreadyBuyTicketObj_->SetActive(isPaid);
  notYetBuyObj_->SetActive(!isPaid);
}

void PurchaseSeasonPassDialogPresenter::Initialize() {
  const auto text = [this](std::string_view key) { return texts_->GetTextByKey(key); };
  view_->View().SetUpLanguage({.Title = text("StoreConfirmTitle"),
                               .PassTitle = text("SeasonLuxuryTitle"),
                               .PassHint = text("SeasonLuxuryContent"),
                               .PremiumTitle = text("SeasonMonarchTitle"),
                               .PremiumHint = text("SeasonMonarchContent"),
                               .BuyPass = text("SeasonBuyLuxury"),
                               .BuyPremium = text("SeasonBuyMonarch"),
                               .Bought = text("ButtonBuy")});
}

// The flag is kept besides being shown, because GetPrice_ needs it when a buy button is pressed.
void PurchaseSeasonPassDialogPresenter::SetPaidState(bool isPaid) {
  isPaid_ = isPaid;
  view_->View().SetBuyButtonView(isPaid);
}

void PurchaseSeasonPassDialogPresenter::Show() {
  sounds_->Play(SoundClip::MallPass);
  PurchaseSeasonPassDialogView& view = view_->View();
  view.Show();
  // The price is worked out inside the action, at the press, so a paid state set while the dialog
  // is open still counts.
  view.RegisterOnBuyTicketButtonEvent(
      [this] { onBuyTicketButtonEvent_(normalTicketType_, GetPrice_(normalTicketType_)); });
  view.RegisterOnBuyPremiumButtonEvent(
      [this] { onBuyPremiumButtonEvent_(premiumTicketType_, GetPrice_(premiumTicketType_)); });
  view.RegisterOnClickCancelButtonEvent(onClickCancelButtonEvent_);
  // The labels are computed here once, so a change in the player's vouchers shows at the next
  // Show. The values are positional and have to keep the order of the price data's fields.
  view.SetPayment({PriceOf_(prices_.NoneToNormal), PriceOf_(prices_.NoneToPremium), PriceOf_(prices_.NormalToPremium)});
}

// Vouchers pay when the player holds enough of them.
GoodsPriceContentData PurchaseSeasonPassDialogPresenter::PriceOf_(const std::string& dollars) const {
  // Prices are kept as dollar text and parsed here; the currency that comes back, vouchers or
  // dollars, decides how the label is drawn.
  const GoodsPayment payment = vouchers_->ConvertToVoucherPaymentIfPossible({CurrencyType::USD, ParseFloat(dollars)});
  return store_->GetGoodsPriceContent(payment.PaymentType, payment.Price);
}

// Returns the stored dollar text, not the converted price on the label. With 4.99 for the ticket,
// 9.99 for premium and 5.99 for the upgrade, a player without a pass gets 4.99 or 9.99 by type,
// while a pass holder gets 5.99 whatever the type, since the upgrade is all that is left to buy.
std::string PurchaseSeasonPassDialogPresenter::GetPrice_(int ticketType) const {
  if (isPaid_) return prices_.NormalToPremium;
  return ticketType == normalTicketType_ ? prices_.NoneToNormal : prices_.NoneToPremium;
}

void SeasonPassPayNextSlotDialogView::SetPrice(int count) { count_->SetText(ToText(count)); }

void SeasonPassPayNextSlotDialogView::SetUpLanguage(std::string_view title, std::string_view content) {
  textTitle_->SetText(title);
  textContent_->SetText(content);
}

void SeasonPassPayNextSlotDialogView::SetUpHook_() {
  // Closing runs no callback, so nothing is bought.
  btnClose_->RegisterOnClick([this] { Hide(); });
  btnBuy_->SetSound(SoundClip::PayCurrency);
  btnBuy_->RegisterOnClick([this] {
    // Hidden before the purchase runs, so that a message the purchase opens, such as the one for
    // too few diamonds, doesn't share the screen with this dialog.
    Hide();
    onPurchase_();
  });
  Hide();
}

void SeasonPassPayNextSlotDialogPresenter::SetUpLanguage() {
  view_->View().SetUpLanguage(texts_->GetTextByKey("SeasonPassConfirmAdvanced"),
                              texts_->GetTextByKey("SeasonPassUnlockNextLevelRewards"));
}

void SeasonPassClaimCollectGoldView::SetText(std::string_view title, std::string_view confirm) {
  title_->SetText(title);
  confirmBtnText_->SetText(confirm);
}

// The slash belongs to the second text: 300 of 500 is written as "300" and "/500".
void SeasonPassClaimCollectGoldView::SetCollectGoldValue(int current, int max) {
  value1_->SetText(ToText(current));
  value2_->SetText("/" + ToText(max));
}

// The amount is the previous one, not the one still gathering, set against the limit of the road
// now loaded. Texts and figures go in before Show, so the panel never opens on old values.
void SeasonPassClaimCollectGoldPresenter::OpenPanel() {
  SeasonPassClaimCollectGoldView& view = view_->View();
  view.SetText(texts_->GetTextByKey("PreviousCollectGoldTitle"), texts_->GetTextByKey("LobbyArenaRankReceive"));
  view.SetCollectGoldValue(info_->GetPreviousCollectCurrency(), road_->GetOverflowDefine().AmountOfLimitCurrency);
  view.Show();
}

}  // namespace zandrel
