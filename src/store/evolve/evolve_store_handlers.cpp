/*
 * Carries out the store's sales, purchases and manual refreshes, and watches for the end of its
 * stock. Each request writes the state it gets back to the shared model before the views are built
 * from it. The watch is a chain of one-second calls that stops when the stock has expired and is
 * started again by RefreshFromServer. The entry's countdown is a second chain of the same kind.
 * Both advance only through OnUpdate.
 */
#include "store/evolve/evolve_store_handlers.h"

#include "app/model/account_info.h"
#include "app/platform/ads_facade.h"
#include "app/store_observer.h"
#include "framework/localization/localization.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/store/evolve_store.h"
#include "rewards/common_award_observer.h"
#include "rewards/model/award_types.h"
#include "store/model/evolve_store_parser.h"
#include "ui/dialogs/dialog_observer.h"
#include "ui/dialogs/purchase_dialog.h"
#include "ui/dialogs/purchase_dialogs.h"

namespace zandrel {

namespace {

// Makes a price look like an award, so the confirmation can draw it and GetGoodsName can name it.
// The converted currency type serves as both the award type and the item ID.
AwardDefine CurrencyAward(CurrencyType type, float amount) {
  const auto award = static_cast<int>(CurrencyTypeConverter::ConvertToCommonAwardType(type));
  return {.AwardType = award, .AwardItemID = award, .AwardNumber = ToInt(amount)};
}

}  // namespace

void EvolveStoreHandler::SetUp() {
  presenter_->RegisterOnClickSellSlot([this](int index) { OpenConfirmSellWindow_(index); });
  presenter_->RegisterOnClickBuySlot([this](int index) { OpenConfirmBuyWindow_(index); });
}

void EvolveStoreHandler::Rebuild() {
  if (presenter_->IsActive()) presenter_->Build();
}

void EvolveStoreHandler::StartRoutine() {
  // Cancelling first keeps a second call from leaving two chains running.
  eventInvoker_.CancelAllInvoke();
  eventInvoker_.Invoke(this, &EvolveStoreHandler::CheckResetTime_, 1.f);
}

void EvolveStoreHandler::OnUpdate(float deltaTime) {
  eventInvoker_.OnUpdate(deltaTime);
  presenter_->OnUpdate(deltaTime);
}

// A stock that came out of date already is asked for again once its cool-down is over, without telling the player
// again that it has expired.
void EvolveStoreHandler::CheckResetTime_() {
  // Each call books just the next one. Past this test nothing is booked here, so the chain rests
  // until the fetch has ended.
  if (!parser_->IsOutOfDate() || !staleStock_.MayAskAgain())
    return eventInvoker_.Invoke(this, &EvolveStoreHandler::CheckResetTime_, 1.f);
  if (!presenter_->IsActive() || staleStock_.IsStale()) return RefreshFromServer();
  // These windows offer slots and prices of the stock that has just expired, so they go before the
  // notice appears.
  doubleCheck_->ClosePanel();
  purchaseDialog_->Hide();
  payRefresh_->Hide();
  eventInvoker_.CancelAllInvoke();
  // Every way out of the dialog has to fetch, because the watch was cancelled above and only
  // RefreshFromServer starts it again.
  const auto refresh = [this] { RefreshFromServer(); };
  dialogs_->ShowSimpleDialog({.UseMsgKey = true,
                              .Content = "StoreExpiredInfo",
                              .OnClickClose = refresh,
                              .OnClickConfirm = refresh,
                              .OnClickCancel = refresh});
}

// The steps are nested so that the views are rebuilt last, with the new stock and the new balances
// both in place.
void EvolveStoreHandler::RefreshFromServer() {
  getState_->RegisterOnEndOfExecuted([this] {
    // Notes whether even the fetched stock is out of date; CheckResetTime_ then waits before
    // asking again and leaves out the dialog.
    staleStock_.Record(parser_->IsOutOfDate());
    eventInvoker_.CancelAllInvoke();
    eventInvoker_.Invoke(this, &EvolveStoreHandler::CheckResetTime_, 1.f);
    updateCurrency_->RegisterOnEndOfExecuted([this] { refreshEvolveStore_(); });
    updateCurrency_->Execute();
  });
  getState_->Execute();
}

void EvolveStoreHandler::ShowAsRead() {
  // The open confirmation holds a slot index into the stock that is about to be replaced.
  doubleCheck_->ClosePanel();
  RefreshFromServer();
}

// Explains why a slot can't be traded: the hero is shown with a warning, and without the purchase
// button there is nothing to confirm.
void EvolveStoreHandler::ShowInformation_(const AwardDefine& hero, const std::string& warning) {
  purchaseDialog_->SetContent({.PanelTitle = texts_->GetTextByKey("DoubleCheckWindowTitle"),
                               .WarningText = warning,
                               .GoodsContent = {&awards_->GetInteractiveAwardObject(hero)},
                               .IsHidePurchaseButton = true});
  purchaseDialog_->Show();
}

void EvolveStoreHandler::OpenConfirmSellWindow_(int index) {
  const std::vector<EvolveStoreSlotState>& slots = model_->GetState().SellStates;
  // An index outside the list and a used slot get the same message. The range tests come first, so
  // slots[index] isn't read out of bounds.
  if (index < 0 || index >= std::ssize(slots) || !slots[index].IsAvailable)
    return dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "GoodsSoldOutMsg"});
  const AwardDefine hero = parser_->GetSellHero(index);
  const AwardDefine price = parser_->GetSellHeroPrice(index);
  // Just enough experience will do: for a slot that takes 500, a hero with 499 gets the
  // information window and one with 500 goes on.
  if (heroes_->GetHeroStateById(hero.AwardItemID).CurrentExp < hero.AwardNumber) {
    const std::string priceName = store_->GetGoodsName({price.Type(), price.AwardItemID});
    return ShowInformation_(hero, texts_->GetTextByKey("EvolveStoreHeroExpNotEnoughInfo", priceName));
  }
  doubleCheck_->OpenPanel(true, hero, price, [this, index] {
    sell_->Send({.SlotID = index}, [this](const SellEvolveStoreItemResultPackage& answer) {
      if (answer.Result != CallResult::kSuccess) {
        dialogs_->ShowSimpleDialog({.Content = texts_->GetTextByKey("EvolveStoreSellErrorMsg", answer.Result)});
        // A refused sale fetches the stock, so that the screen shows the server's state again.
        return RefreshFromServer();
      }
      model_->SetState(0, answer.State);
      // The sale has taken experience from a hero, so the heroes are read again before the awards
      // are shown and the stock is fetched. The awards are copied because `answer` is only a
      // reference and this callback may run after it is gone.
      getHeroes_->RegisterOnEndOfExecuted([this, awards = answer.Awards] {
        perform_(awards);
        refreshCurrencyWithFlyAnim_();
        RefreshFromServer();
      });
      getHeroes_->Execute();
    });
  });
}

void EvolveStoreHandler::OpenConfirmBuyWindow_(int index) {
  const std::vector<EvolveStoreSlotState>& slots = model_->GetState().PurchaseStates;
  const std::vector<PurchaseSlotDefine> defines = model_->GetBuyDefines();
  // A slot needs both a state and a define; with 3 states and 2 defines, index 2 counts as sold
  // out.
  if (index < 0 || index >= std::ssize(slots) || index >= std::ssize(defines) || !slots[index].IsAvailable)
    return dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "GoodsSoldOutMsg"});
  const PurchaseSlotDefine& define = defines[index];
  // Comes before the price check, so a hero who can take no experience is reported even to a
  // player who couldn't pay.
  if (!parser_->CanGetExp(define.Goods.AwardItemID))
    return ShowInformation_(define.Goods, texts_->GetTextByKey("StoreHeroLevelMaxInfo2"));
  const AwardDefine price = CurrencyAward(define.Price.PaymentType, define.Price.Price);
  if (!store_->IsCurrencyEnough(define.Price.PaymentType, define.Price.Price)) {
    const std::string priceName = store_->GetGoodsName({price.Type(), price.AwardItemID});
    return dialogs_->ShowSimpleDialog({.Content = texts_->GetTextByKey("NotEnoughCurrencyInfo", priceName)});
  }
  // Captures the index and not `define`, which refers into the local `defines` and ends with this
  // method.
  doubleCheck_->OpenPanel(false, define.Goods, price, [this, index] {
    buy_->Send({.SlotID = index}, [this](const PurchaseEvolveStoreItemResultPackage& answer) {
      if (answer.Result != CallResult::kSuccess) {
        dialogs_->ShowSimpleDialog({.Content = texts_->GetTextByKey("EvolveStoreBuyErrorMsg", answer.Result)});
        return RefreshFromServer();
      }
      // Stored before perform_, so anything it sets off reads the state after the purchase.
      model_->SetState(0, answer.State);
      perform_(answer.Awards);
    });
  });
}

void EvolveStoreManualRefreshHandler::ChooseRefreshPayment() {
  const ManualRefreshState& refresh = model_->GetState().ManualRefreshState;
  // While an advert is still allowed, the player chooses among paying, watching and skipping the
  // advert; otherwise only paying is left and a plain confirmation is enough.
  if (refresh.CanRefreshByAD) {
    payRefresh_->SetContentByLocalizationKey("EvolveStoreRefreshShop");
    payRefresh_->SetOption(
        true, ToInt(refresh.Price.Price), [this] { RefreshWithCurrency_(); }, [this] { RefreshWithAd_(false); },
        [this] { RefreshWithAd_(true); });
    return payRefresh_->Show();
  }
  confirm_->RegisterOnPurchaseNextSlot([this] { RefreshWithCurrency_(); });
  confirm_->OpenPanel({.Title = texts_->GetTextByKey("SettingsInfo"),
                       .Content = texts_->GetTextByKey("EvolveStoreRefreshShop"),
                       .PriceData = store_->GetGoodsPriceContent(refresh.Price.PaymentType, refresh.Price.Price)});
}

void EvolveStoreManualRefreshHandler::RefreshWithCurrency_() {
  const ManualRefreshState& refresh = model_->GetState().ManualRefreshState;
  // A price equal to the balance passes: 50 diamonds pay for a price of 50, while 49 end here with
  // a message and nothing is sent.
  if (refresh.Price.Price > static_cast<float>(account_->CurrentDiamonds))
    return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "RefreshDailyStoreNotEnoughGemsInfo"});
  // Paying while adverts are still allowed asks once more, as it costs the player the advert
  // refresh; with none to lose, the request goes out at once.
  if (!refresh.CanRefreshByAD) return SendRefresh_(false);
  dialogs_->ShowDoubleCheckDialog({.UseMsgKey = true,
                                   .Content = "FirstDiamondRefreshDisablesAd",
                                   .OnClickConfirm = [this] { SendRefresh_(false); }});
}

// An advert closed before its end uses no refresh, and says so; one that failed to play still refreshes the stock as
// an advert refresh.
void EvolveStoreManualRefreshHandler::RefreshWithAd_(bool skipAds) {
  ads_->PlayAdsForReward(
      skipAds, [this] { SendRefresh_(true); }, "EvolveStoreAdNotWatched");
}

void EvolveStoreManualRefreshHandler::SendRefresh_(bool refreshByAd) {
  // Drops the advert callbacks before anything can return, so that a later advert played through
  // ads_ doesn't set off this refresh.
  ads_->RegisterOnPlaySuccess({});
  ads_->RegisterOnPlayFailed({});
  // Expired stock isn't refreshed by hand, so nothing is spent on it; CheckResetTime_ deals with
  // it.
  if (parser_->IsOutOfDate()) return;
  refresh_->Send({.RefreshByAD = refreshByAd}, [this](const ManualRefreshEvolveStoreResultPackage& answer) {
    if (answer.Result == CallResult::kSuccess) {
      model_->SetState(0, answer.State);
    } else if (answer.Result == ManualRefreshEvolveStoreResult::kNoRefreshLeft) {
      dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "EvolveStoreRefreshCountNotEnough"});
    } else if (answer.Result == ManualRefreshEvolveStoreResult::kNotEnoughDiamonds) {
      dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "RefreshDailyStoreNotEnoughGemsInfo"});
    } else {
      dialogs_->ShowSimpleDialog({.Content = texts_->GetTextByKey("EvolveStoreRefreshFailed", answer.Result)});
    }
    // Runs after a refusal too, so the store is redrawn from the model whatever the answer was.
    // The currency bar waits for the balances to be fetched.
    refreshStore_();
    updateCurrency_->RegisterOnEndOfExecuted(refreshCurrencyBar_);
    updateCurrency_->Execute();
  });
}

void EvolveStoreButtonHandler::CheckThenOpenPanel() {
  if (!parser_->IsStoreUnlocked()) return view_->Hide();
  if (model_->GetStateResult() != CallResult::kSuccess) {
    LogError(Format("Open EvolveStoreButton failed, result = {0}", model_->GetStateResult()));
    return;
  }
  view_->Show();
  BuildSlots_();
  // Opening again while the entry is shown would otherwise add a second countdown. Tick_ is called
  // directly so the time appears at once, not a second later.
  eventInvoker_.CancelAllInvoke();
  Tick_();
}

void EvolveStoreButtonHandler::ClosePanel() {
  view_->Hide();
  eventInvoker_.CancelAllInvoke();
}

void EvolveStoreButtonHandler::Rebuild() {
  if (view_->IsActive()) BuildSlots_();
}

void EvolveStoreButtonHandler::BuildSlots_() {
  const auto build = [this](const std::vector<AwardDefine>& heroes, const std::vector<EvolveStoreSlotState>& states,
                            bool isSell) {
    std::vector<Handle<Object>> pictures;
    std::vector<bool> used;
    // Heroes and states are paired by position and the longer list is cut: 4 heroes with 3 states
    // give 3 pictures.
    for (std::size_t index = 0; index < heroes.size() && index < states.size(); ++index) {
      pictures.emplace_back(&awards_->GetAwardStoreObject(heroes[index]));
      used.push_back(!states[index].IsAvailable);
    }
    view_->SetSlots(pictures, used, isSell);
  };
  // Sell defines have to be turned into a hero award by the parser, while buy defines already
  // carry theirs in Goods.
  std::vector<AwardDefine> sells;
  for (const SellSlotDefine& define : model_->GetSellDefines()) sells.push_back(EvolveStoreParser::GetSellHero(define));
  std::vector<AwardDefine> buys;
  for (const PurchaseSlotDefine& define : model_->GetBuyDefines()) buys.push_back(define.Goods);
  build(sells, model_->GetState().SellStates, true);
  build(buys, model_->GetState().PurchaseStates, false);
}

// Books its own next call, so the text is renewed each second until ClosePanel cancels it.
void EvolveStoreButtonHandler::Tick_() {
  view_->SetTimerText(parser_->GetTimerText());
  eventInvoker_.Invoke(this, &EvolveStoreButtonHandler::Tick_, 1.f);
}

}  // namespace zandrel
