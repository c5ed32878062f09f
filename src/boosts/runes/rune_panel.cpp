/*
 * Shows the runes on offer to a deck and lets the player take one or pay for others. The handler
 * fetches the offer, RunesBuilder turns runes and price into display data, and the presenter loads
 * the view and fills it. Clicks travel back through the presenter to the handler, which starts a
 * server step and then closes or reopens the panel by the result. Each step has its end callback
 * registered before it is started.
 */
#include "boosts/runes/rune_panel.h"

#include "app/model/account_info.h"
#include "app/model/currencies.h"
#include "app/store_observer.h"
#include "boosts/rune_facade.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "net/protocols/common/call_result.h"
#include "net/result_step.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

REGISTER_VIEW(SelectRunesView)
REGISTER_VIEW(RunesOptionView)

SelectRunesData RunesBuilder::GetSelectRunesData(const std::vector<RuneDefine>& runes,
                                                 const GoodsPayment& payment) const {
  const CurrencyType currency = payment.PaymentType;
  // Diamonds and credits are the two currencies whose balance is read here; any other gets a white
  // price and counts as affordable in IsCurrencyEnough.
  const bool isCounted = currency == CurrencyType::Diamond || currency == CurrencyType::Credit;
  SelectRunesData data{.Title = localizationTextDefineModel_->GetTextByKey("RuneEnhancementRuneTitle"),
                       .DailyFreeText = localizationTextDefineModel_->GetTextByKey("RuneFreeForTheFirstTime"),
                       .RefreshText = localizationTextDefineModel_->GetTextByKey("RuneRefreshButton"),
                       .IsFree = payment.Price == 0,
                       .IsCurrencyEnough = IsCurrencyEnough(payment),
                       .Price = payment.Price,
                       .PriceColor = isCounted ? storeObserver_->GetCurrencyTextColor(currency, ToInt(payment.Price))
                                               : Color{1, 1, 1, 1},
                       .CurrencyIcon = playerCurrencySettingTable_->GetCurrencyIcon(currency)};
  if (currency == CurrencyType::Diamond) data.Balance = accountInfo_->CurrentDiamonds;
  if (currency == CurrencyType::Credit) data.Balance = accountInfo_->CurrentCredits;
  for (int slot = 0; slot < Count(runes); ++slot) {
    // The slot is the rune's place in the list, 0 to 2 for three runes, and is what Select_ later
    // sends to the server.
    data.RunesOptions.push_back({.SlotID = slot,
                                 .ViewData = runesParser_->GetRuneViewData(runes[slot].ID),
                                 .ConfirmText = localizationTextDefineModel_->GetTextByKey("RuneSelectButton")});
  }
  return data;
}

bool RunesBuilder::IsCurrencyEnough(const GoodsPayment& payment) const {
  // The exact amount is enough: a price of 50 passes with 50 diamonds and fails with 49.
  if (payment.PaymentType == CurrencyType::Diamond) return payment.Price <= accountInfo_->CurrentDiamonds;
  if (payment.PaymentType == CurrencyType::Credit) return payment.Price <= accountInfo_->CurrentCredits;
  return true;
}

void RunesOptionView::SetOption(const RunesOptionData& data, bool isOffered) {
  confirmButton_->SetButtonEnabled(isOffered);
  runeRuleTypeIcon_->SetSprite(data.ViewData.RuleTypeIcon);
  runeEffectTypeIcon_->SetSprite(data.ViewData.EffectTypeIcon);
  runeDescription_->SetText(data.ViewData.Description);
  confirmButtonText_->SetText(data.ConfirmText);
}

void SelectRunesView::SetData(const SelectRunesData& data) {
  title_->SetText(data.Title);
  dailyFreeText_->SetText(data.DailyFreeText);
  for (const auto& label : refreshText_) label->SetText(data.RefreshText);
  priceText_->SetText(ToText(data.Price));
  priceText_->SetColor(data.PriceColor);
  currencyIcon_->SetSprite(data.CurrencyIcon);
  // The screens that open this panel may cover the currency bar, and a new offer may cost what the player holds.
  balance_->SetActive(data.Balance >= 0);
  balanceIcon_->SetSprite(data.CurrencyIcon);
  balanceAmount_->SetText(ToText(data.Balance));
  refreshButton_->SetButtonEnabled(data.IsOffered);
  freeRefreshObj_->SetActive(data.IsFree);
  paymentRefreshObj_->SetActive(!data.IsFree);
  // SetData can run again after a refresh of the offer, so the old options go before the new ones
  // are shown.
  options_.Clear();
  options_.Show(data.RunesOptions,
                [this, isOffered = data.IsOffered](RunesOptionView& view, const RunesOptionData& option, int) {
                  view.SetOption(option, isOffered);
                  // Copies the slot, so that a later click does not depend on the reference to the
                  // option.
                  view.RegisterOnConfirmButtonClick([this, slot = option.SlotID] { onSelectRuneButtonClick_(slot); });
                });
}

void SelectRunesPresenter::OpenPanel(SelectRunesData data) {
  // Kept in a member because the load callback reads it, possibly after this call has returned,
  // when the argument would be gone.
  data_ = std::move(data);
  selectRunesView_->Load([this] {
    SelectRunesView& view = selectRunesView_->View();
    // Taken over at each opening, so the handler has to register both callbacks before it calls
    // OpenPanel.
    view.RegisterOnRefreshButtonClick(onRefreshButtonClickEvent_);
    view.RegisterOnSelectRuneButtonClick(onSelectRuneButtonClickEvent_);
    view.RegisterOnCloseButtonClick([this] { ClosePanel(); });
    view.Show();
    view.SetData(data_);
  });
}

void SelectRunesPresenter::ClosePanel() {
  if (!IsActive()) return;
  selectRunesView_->View().Hide();
  selectRunesView_->View().ClearAllOption();
}

void GuildWarRuneHandler::SendGetStrongholdDeckRunesCommand(int deckId) {
  getStrongholdDeckRunesQueueCommand_->RegisterOnEndOfExecuted([this](int deck, int result) {
    if (result != CallResult::kSuccess) return ShowPopMsg_("RuneFailedopenRunePage");
    OpenPanelForDeck_(deck);
  });
  // The callback may run inside this call when the deck's offer is still open, hence the
  // registration above.
  getStrongholdDeckRunesQueueCommand_->Executed(deckId);
}

void GuildWarRuneHandler::RefreshPayment() {
  // An open panel would go on showing, and checking against, the price it was opened with.
  if (selectRunesPresenter_->IsActive()) {
    ShowPopMsg_("GuildLoginUpdated");
    selectRunesPresenter_->ClosePanel();
  }
  getStrongholdDeckRunesPaymentQueueCommand_->RegisterOnEndOfExecuted([this](int result) {
    if (result != CallResult::kSuccess) ShowPopMsg_("RuneRefreshFailedInfo");
  });
  getStrongholdDeckRunesPaymentQueueCommand_->Executed();
}

void GuildWarRuneHandler::ShowAsRead() {
  if (!selectRunesPresenter_->IsActive()) return;
  // Without this mark the step below would find the offer still open and show it again without
  // asking the server.
  guildWarRunesProtocolModel_->SetAlreadySelectRunes(shownDeckId_);
  onNeedRefreshCurrency_();
  SendGetStrongholdDeckRunesCommand(shownDeckId_);
}

void GuildWarRuneHandler::OpenPanelForDeck_(int deckId) {
  shownDeckId_ = deckId;
  // A copy, so the refresh button checks the price on display even if the model's price changes
  // meanwhile.
  const GoodsPayment payment = guildWarRunesProtocolModel_->GetGoodsPayment();
  selectRunesPresenter_->RegisterOnSelectRuneButtonClick([this, deckId](int slotId) { Select_(deckId, slotId); });
  selectRunesPresenter_->RegisterOnRefreshButtonClick([this, deckId, payment] { Replace_(deckId, payment); });
  SelectRunesData data = runesBuilder_->GetSelectRunesData(guildWarRunesProtocolModel_->GetRunes(deckId), payment);
  selectRunesPresenter_->OpenPanel(std::move(data));
}

void GuildWarRuneHandler::Select_(int deckId, int slotId) {
  selectStrongholdDeckRuneQueueCommand_->RegisterOnEndOfExecuted([this](int result) {
    // Other failures end without a message from here; in both cases the panel is left open.
    if (IsTurnedDown(result)) return ShowPopMsg_("RuneFailedToUseRuneInfo");
    if (result != CallResult::kSuccess) return;
    runeObserver_->SelectRunesOver();
    selectRunesPresenter_->ClosePanel();
  });
  selectStrongholdDeckRuneQueueCommand_->Executed(deckId, slotId);
}

void GuildWarRuneHandler::Replace_(int deckId, const GoodsPayment& payment) {
  // Stops before any request is sent. Only diamonds and credits can fall short, so what is not
  // credit here is diamonds.
  if (!runesBuilder_->IsCurrencyEnough(payment))
    return ShowPopMsg_(payment.PaymentType == CurrencyType::Credit ? "ChallengeNotEnoughGold"
                                                                   : "ChallengeNotEnoughGems");
  refreshStrongholdDeckRunesQueueCommand_->RegisterOnEndOfExecuted([this, deckId](int result) {
    if (IsTurnedDown(result)) return ShowPopMsg_("RuneRefreshFailedInfo");
    if (result != CallResult::kSuccess) return;
    // The balance is fetched again before the panel reopens; otherwise a player with 100 who paid
    // 30 could still see 100 and be checked against it.
    getPlayerCurrencyQueueCommand_->RegisterOnEndOfExecuted([this, deckId] {
      onNeedRefreshCurrency_();
      OpenPanelForDeck_(deckId);
    });
    getPlayerCurrencyQueueCommand_->Execute();
  });
  refreshStrongholdDeckRunesQueueCommand_->Executed(deckId);
}

// Takes a message key, not the text itself.
void GuildWarRuneHandler::ShowPopMsg_(const char* key) {
  dialogObserver_->ShowPopMsgDialog({.UseMsgKey = true, .Content = key});
}

}  // namespace zandrel
