/*
 * Runs two flows that end in a server command: giving a deck a new name and unlocking the next
 * deck. Each one opens a dialog, and the player's confirmation leads to a private step that checks
 * the input or the balance, registers a result handler and only then sends. The caller's success
 * callback runs after the server has reported success; for an unlock it also waits for the
 * currency update to end.
 */
#include "decks/bag/deck_state_handlers.h"

#include "app/model/player_name_validator.h"
#include "app/store_observer.h"
#include "app/widgets/modify_name_dialog.h"
#include "framework/localization/localization.h"
#include "net/protocols/common/call_result.h"
#include "ui/dialogs/dialog_observer.h"
#include "ui/dialogs/purchase_dialogs.h"

namespace zandrel {
namespace {

constexpr int kMinDeckNameWidth = 1;
constexpr int kMaxDeckNameWidth = 16;

}  // namespace

void HeroBagModifyDeckNameHandler::StartFlow(int deckId, Callback<const std::string&> onSuccess) {
  PlayerModifyNameDialogView& view = view_->View();
  view.ClearInput();
  view.Open({.FreeKey = "ButtonConfirm"}, [=, this](const std::string& name) { Submit_(deckId, name, onSuccess); });
}

void HeroBagModifyDeckNameHandler::ClosePanel() {
  // Asks first whether the view is active, so that closing a dialog that is not open does not call
  // View() at all.
  if (view_->IsViewActive()) view_->View().Hide();
}

// Naming a deck is free, so the player's diamonds have no say in it.
void HeroBagModifyDeckNameHandler::Submit_(int deckId, const std::string& name,
                                           Callback<const std::string&> onSuccess) {
  // The input dialog goes before the name is checked. After an invalid name the player sees just
  // the message, nothing is sent, and the flow has to be started again.
  ClosePanel();
  const PlayerNameValidateState state = PlayerNameValidator::Validate(name, kMinDeckNameWidth, kMaxDeckNameWidth);
  if (state != PlayerNameValidateState::Valid)
    return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = PlayerNameValidator::TextKeyOf(state)});
  // The handler outlives this call, so it holds its own copies of the name and the callback.
  modifyName_->RegisterOnEndOfExecuted([this, name, onSuccess](int result) {
    if (result == kNotDelivered) return;
    if (result == CallResult::kSuccess) return onSuccess(name);
    dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "EnterNameIsOneChar"});
  });
  modifyName_->Send(deckId, name);
}

void HeroBagUnlockDeckHandler::StartFlow(int deckId, int deckIndex, Callback<> onSuccess) {
  if (!states_->GetState(deckId).Locked) return;
  // Index and amount are equal just for the next deck in order: with 3 decks unlocked, index 3
  // goes on to the price while index 4 gets the message.
  if (deckIndex != states_->GetUnlockedAmount()) return Say_("UnlockDeckByOrder");
  const GoodsPayment price = prices_->GetUnlockPrice(deckId);
  confirmation_->RegisterOnPurchaseNextSlot([=, this] { Purchase_(deckId, onSuccess); });
  confirmation_->OpenPanel({.Title = texts_->GetTextByKey("DoubleCheckUnlockDeck"),
                            .Content = texts_->GetTextByKey("DoubleCheckUnlockDeckInfo"),
                            .PriceData = store_->GetGoodsPriceContent(price.PaymentType, price.Price)});
}

void HeroBagUnlockDeckHandler::Purchase_(int deckId, Callback<> onSuccess) {
  // The price is read again instead of being carried over from the panel, so the balance is
  // compared with the price as it stands at the moment of confirmation.
  const GoodsPayment price = prices_->GetUnlockPrice(deckId);
  // Since the balance is checked only here, the panel also opens for a player who cannot pay; the
  // command is then not sent.
  if (!store_->IsCurrencyEnough(price.PaymentType, price.Price)) return Say_("NotEnoughDiamond");
  unlock_->RegisterOnEndOfExecuted([this, onSuccess](int result) {
    if (result == kNotDelivered) return;  // The server may have unlocked it: the decks and balances are read again.
    if (result != CallResult::kSuccess) return Say_("UnlockDeckFailed");
    updateCurrencies_->RegisterOnEndOfExecuted([this, onSuccess] {
      updateCurrencies_->RegisterOnEndOfExecuted({});
      Say_("UnlockDeckSuccess");
      onSuccess();
    });
    updateCurrencies_->Execute();
  });
  unlock_->Send(deckId);
}

void HeroBagUnlockDeckHandler::Say_(const char* key) {
  dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = key});
}

}  // namespace zandrel
