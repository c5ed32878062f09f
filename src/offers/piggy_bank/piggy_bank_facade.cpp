/*
 * Drives the lobby button and the panel from the kept state of the bank. CheckState_ is the hub:
 * each answer leads to it, and it shows or hides the button and starts the timer that fits the
 * state, which leads back to it when the start or the end time has passed. The timers run only
 * while OnUpdate is called. A purchase starts from the panel, and its successful answer asks for
 * the state again, which closes the loop.
 */
#include "offers/piggy_bank/piggy_bank_facade.h"

#include "app/claim_reward_performance_observer.h"
#include "app/model/purchase_records.h"
#include "app/model/time_unit_parser.h"
#include "app/platform/purchase_by_cash_observer.h"
#include "app/store_observer.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "net/protocols/common/call_result.h"
#include "offers/model/piggy_bank.h"
#include "offers/piggy_bank/piggy_bank_views.h"
#include "rewards/common_award_observer.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

PiggyBankFacade::PiggyBankFacade() = default;

void PiggyBankFacade::SetUp() {
  button_->RegisterOnClickButton([this] { OpenPanel_(); });
}

void PiggyBankFacade::RefreshPiggyBank() {
  // Registered before Execute, so an answer that comes at once is still handled.
  getState_->RegisterOnEndOfExecuted([this] { CheckState_(); });
  getState_->Execute();
}

void PiggyBankFacade::RefreshPiggyBankWithCheckCanStorePiggyBank() {
  if (builder_->CanStorePiggyBank()) RefreshPiggyBank();
}

void PiggyBankFacade::CheckState_() {
  hasShownState_ = true;
  // The watch and the tick each arm themselves again, so without this every refresh would leave
  // one more chain running beside the new one.
  eventInvoker_.CancelAllInvoke();
  // CheckState_ and the two timer methods call each other directly. The state must therefore have
  // left Upcoming once the start counts as expired, and InProgress once the end does, or the calls
  // would never return.
  switch (builder_->GetPiggyBankState()) {
    case PiggyBankState::NotOpen:
    case PiggyBankState::AlreadyPurchase:
      button_->Hide();
      return ClosePanel_();
    case PiggyBankState::Upcoming:
      button_->Hide();
      ClosePanel_();
      return WatchStart_();
    case PiggyBankState::InProgress:
      OpenButton_();
      return TickInProgress_();
    case PiggyBankState::End:
      // Only the button goes: a panel that is open stays up, with the time left last written by
      // the tick.
      return button_->Hide();
  }
}

// No request: the kept state is read again once it has started.
void PiggyBankFacade::WatchStart_() {
  if (builder_->CheckStartTimeIsExpired()) return CheckState_();
  eventInvoker_.Invoke(this, &PiggyBankFacade::WatchStart_, kCheckSeconds);
}

void PiggyBankFacade::TickInProgress_() {
  const std::string left = units_->ParseDefaultTime(builder_->GetEndRemainSeconds());
  // The texts are written before the expiry check, so the last value shows too. The panel's label
  // is set even while the panel is hidden.
  button_->SetRemainTime(left);
  panel_->SetRemainTime(left);
  if (builder_->CheckEndTimeIsExpired()) return CheckState_();
  eventInvoker_.Invoke(this, &PiggyBankFacade::TickInProgress_, kCheckSeconds);
}

void PiggyBankFacade::OpenButton_() {
  // The hint is lit only when the bank can be bought, and is set again at each check of the state,
  // not at each tick.
  button_->SetHintActive(builder_->CanPurchase());
  button_->SetRemainTime(units_->ParseDefaultTime(builder_->GetEndRemainSeconds()));
  button_->Show();
}

void PiggyBankFacade::OpenPanel_() {
  // The bank may have stopped running since the button was drawn, so a click then closes the panel
  // instead of filling it.
  if (!builder_->CanStorePiggyBank()) return ClosePanel_();
  // Kept in dollars for OnClickPurchase_, which sends this price to the cash flow. The voucher
  // payment below is only for the price tag.
  price_ = model_->GetPackage().Define.Price;
  const GoodsPayment payment = vouchers_->ConvertToVoucherPaymentIfPossible({CurrencyType::USD, price_});
  PiggyBankView& view = *panel_;
  view.RegisterOnCloseButtonClick([this] { ClosePanel_(); });
  view.RegisterOnPurchaseButtonClick([this] { OnClickPurchase_(); });
  view.Show();
  view.SetRemainTime(units_->ParseDefaultTime(builder_->GetEndRemainSeconds()));
  view.SetPiggyBankBarInfo(builder_->GetPiggyBankBarInfo());
  view.SetAwards(GetAwardObjs_(model_->GetPackage().Define.ClaimAwards));
  view.SetPurchaseState(builder_->CanPurchase());
  view.SetPayment(store_->GetGoodsPriceContent(payment.PaymentType, payment.Price));
}

// The award objects are made anew at each opening, so they are destroyed here and not kept.
// CheckState_ also calls this when the panel is already hidden.
void PiggyBankFacade::ClosePanel_() {
  panel_->Hide();
  panel_->DestroyAllInstantObj();
}

// Makes one object per award, in the list's order. They have no place yet: the caller puts them
// under the panel or under a record's card.
std::vector<Handle<Object>> PiggyBankFacade::GetAwardObjs_(const std::vector<AwardDefine>& awards) const {
  std::vector<Handle<Object>> objects;
  for (const AwardDefine& award : awards) objects.emplace_back(&awards_->GetInteractiveAwardObject(award));
  return objects;
}

void PiggyBankFacade::OnClickPurchase_() {
  // The panel shows or hides its buy button only when it opens, so the state is asked again at the
  // click.
  if (!builder_->CanPurchase())
    return dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "PiggyBankFullDeposit"});
  cash_->StartFlow<PurchasePiggyBankItemCommand>(
      {.IAPGoodsType = IAPProductType::PiggyBank,
       .IAPGoodsID = 0,
       .Price = ToText(price_),
       .Name = texts_->GetTextByKey("PiggyBank"),
       .ResumePurchaseDefine = ResumePurchaseDefineModel::BuildPiggyBankDefine(),
       // What the panel shows, which the receipt pays however the bank grows until its delivery.
       .Awards = model_->GetPackage().Define.ClaimAwards},
      *purchase_, [](const std::string& payload) { return PurchasePiggyBankItemPackage{.Payload = payload}; },
      {this, &PiggyBankFacade::OnAnswer_}, [this] { ClosePanel_(); });
}

void PiggyBankFacade::OnAnswer_(const PurchasePiggyBankItemResultPackage& answer) {
  // A failure shows a message and leaves the button and the panel as they are; neither the refresh
  // nor the awards follow.
  if (answer.Result != CallResult::kSuccess)
    return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "PurchaseFailedResumeApp"});
  // The state is asked for before the awards play, so the request doesn't wait for them to end.
  RefreshPiggyBank();
  performance_->StartFlow(answer.AppliedAwards);
}

// What the bank held as it was paid, which its receipt pays, however it has grown since. A record that holds no awards,
// recorded anew from its receipt, gets the plain card of its kind: the bank's worth now may not be what it pays.
Object* PiggyBankFacade::BuildRecordCard(const RecordPurchaseData& record) const {
  if (record.PurchaseDefine.StoreType != ServerStoreType::PiggyBank || record.Awards.empty()) return nullptr;
  Object& card = Instantiate("offers/piggy_bank_record");
  for (const Handle<Object>& award : GetAwardObjs_(record.Awards)) award->SetParent(card.Find("rewards"));
  return &card;
}

}  // namespace zandrel
