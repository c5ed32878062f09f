// Renaming a main deck and unlocking one, from whichever bag lists them.
#pragma once

#include <string>

#include "app/model/currencies.h"
#include "decks/model/deck_states.h"
#include "framework/view/view_factory.h"

namespace zandrel {

class DialogObserver;
class PlayerModifyNameDialogView;
class SimpleConfirmPurchaseDialogPresenter;
class StoreObserver;

// Stores nothing about a rename in progress: the deck id and the callback travel inside the
// lambdas from StartFlow to Submit_.
class HeroBagModifyDeckNameHandler {
 public:
  // `onSuccess` hears the new name.
  void StartFlow(int deckId, Callback<const std::string&> onSuccess);
  void ClosePanel();

 private:
  void Submit_(int deckId, const std::string& name, Callback<const std::string&> onSuccess);

  Inject<ILazyViewFactory<PlayerModifyNameDialogView>> view_;
  Inject<ModifyDeckNameQueueCommand> modifyName_;
  Inject<DialogObserver> dialogs_;
};

class HeroBagUnlockDeckHandler {
 public:
  // Decks unlock in the selector's order.
  void StartFlow(int deckId, int deckIndex, Callback<> onSuccess);

 private:
  // Runs once the player has confirmed. It checks the balance but not the lock or the order, which
  // StartFlow has already tested.
  void Purchase_(int deckId, Callback<> onSuccess);
  void Say_(const char* key);

  Inject<GetPlayerDeckStatesProtocolModel> states_;
  Inject<GetUnlockDeckPriceDefineProtocolModel> prices_;
  Inject<SimpleConfirmPurchaseDialogPresenter> confirmation_;
  Inject<StoreObserver> store_;
  Inject<UnlockDeckQueueCommand> unlock_;
  // Executed after a successful unlock; the success message waits for its end.
  Inject<UpdateCurrencyDisplayQueueCommand> updateCurrencies_;
  Inject<DialogObserver> dialogs_;
  Inject<LocalizationTextDefineModel> texts_;
};

}  // namespace zandrel
