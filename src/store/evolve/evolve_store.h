// The evolution store: its screen, where hero experience is sold for a slot's reward or bought for evolution coins,
// each after a confirmation of what is given and what is received; its manual refreshes; the watch on its reset time;
// and its entry on the store page.
#pragma once

#include <vector>

#include "app/model/currencies.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "heroes/model/player_heroes.h"
#include "net/protocols/store/evolve_store.h"
#include "store/model/store_goods.h"
#include "store/widgets/shop_cards.h"
#include "ui/touch/touch_screen.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// Named below only as arguments of Inject, for which a declaration is enough in this header; code
// that calls them needs their own headers.
class AccountInfo;
class CommonAwardObserver;
class CompositeAdsPlayer;
class DialogObserver;
class EvolveStoreParser;
class GameSoundPlayer;
class LocalizationTextDefineModel;
class PayRefreshDialogPresenter;
class PurchaseDialogPresenter;
class SimpleConfirmPurchaseDialogPresenter;
class StoreObserver;

struct EvolveStoreSlot {
  ShopItemContentData Item;
  bool IsSpecialDeal = false;
};

// Template store/evolve_store.
class EvolveStoreView : public UIViewBase {
 public:
  void RegisterOnClickRefreshBtn(Callback<> action) { refresh_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickExitBtn(Callback<> action) { exit_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickInfoBtn(Callback<> action) { info_->RegisterOnClick(std::move(action)); }
  void SetSellSlots(const std::vector<EvolveStoreSlot>& slots) { SetSlots_(sellSlots_, slots); }
  void SetBuySlots(const std::vector<EvolveStoreSlot>& slots) { SetSlots_(buySlots_, slots); }
  void SetRefreshCountText(std::string_view text) { count_->SetText(text); }
  void SetTimerText(std::string_view text);
  void SetRefreshBtnActive(bool active);
  void SetCurrencyBar(int credits, int diamonds);
  void SetInfoPanelActive(bool active) { infoPanel_->SetActive(active); }

 private:
  // The view starts hidden, so building it doesn't yet put it on the screen.
  void SetUpHook_() override { Hide(); }
  // Views beyond the slots are hidden, with a warning.
  void SetSlots_(const Children<Object>& places, const std::vector<EvolveStoreSlot>& slots);

  Children<Object> sellSlots_{this, "sell_slot"};
  Children<Object> buySlots_{this, "buy_slot"};
  Child<UIButtonView> refresh_{this, "refresh"};
  Child<Object> refreshUnavailable_{this, "refresh_unavailable"};
  // Lies inside refreshUnavailable_ by its path, so it is seen only while that object is shown.
  Child<UITextView> unavailableTime_{this, "refresh_unavailable/time"};
  Child<UITextView> count_{this, "count"};
  Child<UITextView> timer_{this, "timer"};
  Child<UITextView> credits_{this, "credits/number"};
  Child<UITextView> diamonds_{this, "diamonds/number"};
  Child<UIButtonView> exit_{this, "close"};
  Child<UIButtonView> info_{this, "info"};
  Child<Object> infoPanel_{this, "info_panel"};
};

// What is given and what is received, before a sale or a purchase. Template store/evolve_double_check.
class DoubleCheckForSellView : public UIViewBase {
 public:
  // Placed by what the player gives and gets, not by hero and currency; the two change sides
  // between a sale and a purchase.
  void SetData(Object& given, Object& received);
  void RegisterOnConfirm(Callback<> action) { confirm_->RegisterOnClick(std::move(action)); }
  void RegisterOnExit(Callback<> action) { exit_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<Object> given_{this, "given"};
  Child<Object> received_{this, "received"};
  Child<UIButtonView> confirm_{this, "confirm"};
  Child<UIButtonView> exit_{this, "close"};
};

// Serves both directions of trade and sends nothing itself: the request to the server is in the
// onConfirm that EvolveStoreHandler passes in.
class DoubleCheckForSellPresenter {
 public:
  // The hero comes first and the currency second in both directions, so callers don't swap them;
  // isSell tells which one the player gives. A sale passes true, with the slot's reward as
  // currencyAward.
  void OpenPanel(bool isSell, const AwardDefine& heroAward, const AwardDefine& currencyAward, Callback<> onConfirm);
  // Also called by EvolveStoreHandler when the stock expires, so that no confirmation for an old
  // slot stays open.
  void ClosePanel();

 private:
  Inject<ILazyViewFactory<DoubleCheckForSellView>> view_;
  Inject<CommonAwardObserver> awards_;
};

// The cards of the slots, in their order.
class EvolveStoreBuilder {
 public:
  // The int given to onClick has to be the slot's place in the model's list, because
  // EvolveStoreHandler uses it as an index and sends it as the SlotID.
  std::vector<EvolveStoreSlot> BuildSellData(Callback<int> onClick) const;
  std::vector<EvolveStoreSlot> BuildBuyData(Callback<int> onClick) const;

 private:
  Inject<EvolveStoreModel> model_;
  Inject<EvolveStoreParser> parser_;
  Inject<StoreObserver> store_;
  Inject<CommonAwardObserver> awards_;
  Inject<LocalizationTextDefineModel> texts_;
};

// Shows the stock and passes taps on; what a tap means is decided by the callbacks registered
// here. The slot actions come from EvolveStoreHandler::SetUp and the refresh action from the
// facade, through the handler.
class EvolveStorePresenter {
 public:
  void OpenPanel();
  void ClosePanel();
  // The first test has to stay first: it keeps View() from being reached while the lazy view
  // hasn't been made, so asking is possible before the first opening.
  bool IsActive() const { return view_->IsViewInstantiated() && view_->View().IsActive(); }
  // EvolveStoreHandler::Rebuild calls this only while the screen is active.
  void Build();
  void UpdateCurrencyBar();
  // Reached through EvolveStoreHandler::OnUpdate, so the presenter needs no separate call from the
  // page.
  void OnUpdate(float deltaTime);
  void RegisterOnClickSellSlot(Callback<int> action) { onClickSellSlot_ = std::move(action); }
  void RegisterOnClickBuySlot(Callback<int> action) { onClickBuySlot_ = std::move(action); }
  void RegisterOnClickRefreshBtn(Callback<> action) { onClickRefreshBtn_ = std::move(action); }

 private:
  void Tick_();

  Inject<ILazyViewFactory<EvolveStoreView>> view_;
  Inject<EvolveStoreBuilder> builder_;
  Inject<EvolveStoreModel> model_;
  Inject<EvolveStoreParser> parser_;
  Inject<AccountInfo> account_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GameSoundPlayer> sounds_;
  Inject<TouchScreenAssistant> touches_;
  EventInvoker eventInvoker_;
  int enterCount_ = 0;
  Callback<int> onClickSellSlot_;
  Callback<int> onClickBuySlot_;
  Callback<> onClickRefreshBtn_;
};

// Owns the trade with the server: a tap is checked against the model, confirmed, sent, and the
// answered state is written back to the model. It also runs the watch on the reset time. The three
// callbacks below are called without a test for being set, so they have to be registered before
// the first trade or fetch.
class EvolveStoreHandler {
 public:
  // Connects the slot taps to the confirmation windows; until it has run, a tap on a slot doesn't
  // reach this handler.
  void SetUp();
  void OpenPanel() { presenter_->OpenPanel(); }
  void Rebuild();
  void UpdateCurrencyBar() { presenter_->UpdateCurrencyBar(); }
  // From the store's first complete visit on: the stock is fetched again once it has turned over.
  void StartRoutine();
  // Drives the reset watch as well as the presenter; the watch stands still while this isn't
  // called.
  void OnUpdate(float deltaTime);
  // Fetches the stock, then the balances, and calls the refreshEvolveStore callback only after
  // both.
  void RefreshFromServer();
  // Called after a successful sale, once the heroes have been read again and the awards have been
  // handed to the perform callback.
  void RegisterRefreshCurrencyWithFlyAnim(Callback<> action) { refreshCurrencyWithFlyAnim_ = std::move(action); }
  // The facade sets this to its own Rebuild, so one fetch renews the screen and the entry alike.
  void RegisterRefreshEvolveStore(Callback<> action) { refreshEvolveStore_ = std::move(action); }
  void RegisterOnClickRefreshBtn(Callback<> action) { presenter_->RegisterOnClickRefreshBtn(std::move(action)); }
  // Receives the awards from the server's answer, after a sale and after a purchase.
  void RegisterPerform(Callback<const std::vector<PurchasePackDefine>&> action) { perform_ = std::move(action); }

 private:
  // The index is checked again on opening, so a tap on a used slot ends in a message instead of a
  // confirmation.
  void OpenConfirmSellWindow_(int index);
  void OpenConfirmBuyWindow_(int index);
  void ShowInformation_(const AwardDefine& hero, const std::string& warning);
  void CheckResetTime_();

  Inject<EvolveStorePresenter> presenter_;
  Inject<EvolveStoreModel> model_;
  Inject<EvolveStoreParser> parser_;
  Inject<DoubleCheckForSellPresenter> doubleCheck_;
  Inject<PurchaseDialogPresenter> purchaseDialog_;
  Inject<PayRefreshDialogPresenter> payRefresh_;
  Inject<CommonAwardObserver> awards_;
  Inject<StoreObserver> store_;
  Inject<GetPlayerAllHeroesInfoLocalModel> heroes_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<DialogObserver> dialogs_;
  Inject<GetEvolveStoreStateQueueCommand> getState_;
  Inject<GetPlayerAllHeroesInfoQueueCommand> getHeroes_;
  Inject<UpdateCurrencyDisplayQueueCommand> updateCurrency_;
  Inject<SellEvolveStoreItemCommand> sell_;
  Inject<PurchaseEvolveStoreItemCommand> buy_;
  // Holds nothing but the reset watch, which is why the code may cancel everything in it before
  // starting the watch again.
  EventInvoker eventInvoker_;
  Callback<> refreshCurrencyWithFlyAnim_;
  Callback<> refreshEvolveStore_;
  Callback<const std::vector<PurchasePackDefine>&> perform_;
};

// Renews the stock before its time, for currency or for an advert. It tells others of the result
// only through its two callbacks, which the facade sets to rebuild the store and to update the
// currency bar.
class EvolveStoreManualRefreshHandler {
 public:
  void ChooseRefreshPayment();
  // Reads the last state stored in the model, the same flag by which ChooseRefreshPayment picks
  // its dialog.
  bool CanRefreshWithAd() const { return model_->GetState().ManualRefreshState.CanRefreshByAD; }
  void RegisterRefreshEvolveStore(Callback<> action) { refreshStore_ = std::move(action); }
  void RegisterRefreshCurrencyBar(Callback<> action) { refreshCurrencyBar_ = std::move(action); }

 private:
  void RefreshWithCurrency_();
  void RefreshWithAd_(bool skipAds);
  // The one place where a refresh is sent; both ways of paying end here, and the flag tells the
  // server which it was.
  void SendRefresh_(bool refreshByAd);

  Inject<EvolveStoreModel> model_;
  Inject<EvolveStoreParser> parser_;
  Inject<AccountInfo> account_;
  Inject<StoreObserver> store_;
  Inject<PayRefreshDialogPresenter> payRefresh_;
  Inject<SimpleConfirmPurchaseDialogPresenter> confirm_;
  Inject<CompositeAdsPlayer> ads_;
  Inject<DialogObserver> dialogs_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<UpdateCurrencyDisplayQueueCommand> updateCurrency_;
  Inject<ManualRefreshEvolveStoreCommand> refresh_;
  Callback<> refreshStore_;
  Callback<> refreshCurrencyBar_;
};

// The entry on the store page: the heroes of the slots, a tick on each used one, and the time to the reset. Template
// store/evolve_store_button.
class EvolveStoreButtonView : public RectGUIViewBase {
 public:
  void RegisterOnClick(Callback<> action) { button_->RegisterOnClick(std::move(action)); }
  // One hero picture for each slot, and whether it has been used; views beyond them are hidden, with an Error.
  void SetSlots(const std::vector<Handle<Object>>& heroes, const std::vector<bool>& used, bool isSell);
  void SetTimerText(std::string_view text) { timer_->SetText(text); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> button_{this, ""};
  Children<Object> sellSlots_{this, "sell_hero"};
  Children<Object> buySlots_{this, "buy_hero"};
  Child<UITextView> timer_{this, "timer"};
};

// Keeps the entry in step with the same model as the screen, but with its own timer, so its
// countdown runs while the screen is closed.
class EvolveStoreButtonHandler {
 public:
  void RegisterOnClick(Callback<> action) { view_->RegisterOnClick(std::move(action)); }
  // Has three outcomes: a locked store hides the entry, a failed state logs an error and leaves
  // the entry as it was, and otherwise it is shown and its countdown starts.
  void CheckThenOpenPanel();
  void ClosePanel();
  void Rebuild();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void BuildSlots_();
  void Tick_();

  Inject<EvolveStoreButtonView> view_;
  Inject<EvolveStoreModel> model_;
  Inject<EvolveStoreParser> parser_;
  Inject<CommonAwardObserver> awards_;
  // Holds only the countdown; ClosePanel empties it, so a hidden entry doesn't go on ticking.
  EventInvoker eventInvoker_;
};

}  // namespace zandrel
