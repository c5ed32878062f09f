/*
 * Joins the store page's sections to the handlers that buy, time and refresh them, and passes the
 * lobby's calls on to whichever of them answers. SetUp wires the events, OpenStore builds the
 * sections and starts the daily timer, and CloseStore hides them and stops it. Data comes in
 * through the sender's chain of reads, whose end asks the refresh observer to rebuild the page. A
 * read asked for while the page is out of sight is kept in isReadDue_ until the next switch to the
 * store.
 */
#include "store/page/store_facade.h"

#include <utility>

#include "store/evolve/evolve_store_facade.h"
#include "store/odds/chest_probability_facade.h"
#include "store/page/store_loading.h"
#include "store/page/store_refresh_observer.h"
#include "store/page/store_views.h"
#include "store/sections/chest_sections.h"
#include "store/sections/currency_section.h"
#include "store/sections/daily_section.h"
#include "store/sections/emoticon_section.h"
#include "store/sections/season_pass_section.h"
#include "ui/dialogs/store_info.h"
#include "ui/dialogs/store_page_state.h"
#include "ui/pages/scrolling_screen_presenter.h"
#include "ui/screen/screen_views.h"

namespace zandrel {

void StoreFacade::ResetAllShopPosition() { view_->ResetContentPosition(); }

void StoreFacade::ScrollStoreToTop() { view_->ScrollingRectToTop(); }

void StoreFacade::SetUp() {
  firstVisit_->SetUp();
  dailyRefresh_->SetUp();
  stay_->SetUp();
  evolveStore_->SetUp();
  WireSections_();
  // ReadIfDue_ is called at each switch to the store page, and does nothing unless ShowAsRead has
  // left a read due.
  pages_->AddRegisterOnSwitchPage({this, &StoreFacade::ReadIfDue_}, ScrollScreenSlotType::Store);
}

void StoreFacade::WireSections_() {
  currencies_->RegisterOnPurchasePersistentEvent([this](int goodsId) { currencyPurchase_->PurchaseGoods(goodsId); });
  emoticons_->RegisterOnPurchaseEmoticonEvent([this](int slot) { emoticonPurchase_->PurchaseGoods(slot); });
  // The bag is rebuilt along with the section. The lambda looks up onNeedRebuildBag_ when the
  // event fires, so that callback may be registered after SetUp.
  emoticonPurchase_->RegisterRebuildEmoticonShopEvent([this] {
    emoticons_->BuildEmoticonContent();
    onNeedRebuildBag_();
  });
  daily_->RegisterOnPurchaseDailySpecialEvent([this](int slot) { dailyPurchase_->OnClickDailyGoods(slot); });
  // A refresh of the daily goods and a successful purchase of one both end in the same full
  // rebuild of the section.
  dailyRefresh_->RegisterOnRefreshShopDailyContentEvent([this] { daily_->BuildDailySpecialContent(); });
  dailyPurchase_->RegisterOnPurchaseSuccessEvent([this] { daily_->BuildDailySpecialContent(); });
  dailyView_->RegisterOnClickInfoButtonEvent(info_->InfoAction(StoreContentType::ShopDailySpecial));
  seasonPassView_->RegisterOnClickInfoButtonEvent(info_->InfoAction(StoreContentType::ShopSeasonPass));
}

void StoreFacade::OpenStore() {
  currencies_->BuildPersistentContent();
  emoticons_->BuildEmoticonContent();
  chests_->BuildChestContent();
  daily_->BuildDailySpecialContent();
  seasonPass_->BuildSeasonPassContent();
  specialChests_->BuildChestContent();
  evolveStore_->CheckThenOpenEntry();
  odds_->ShowButton(true);
  dailyTimer_->StartTimer();
}

void StoreFacade::CloseStore() {
  currencies_->Hide();
  emoticons_->Hide();
  chests_->Hide();
  daily_->Hide();
  seasonPass_->Hide();
  specialChests_->Hide();
  evolveStore_->CloseEntry();
  odds_->ShowButton(false);
  dailyTimer_->StopTimer();
}

// Meant for while the Normal tab is open, as StoreTagsSetter checks before it calls: StartTimer
// here would otherwise run the timer that CloseStore stopped.
void StoreFacade::RefreshSeasonPass() {
  seasonPass_->BuildSeasonPassContent();
  dailyTimer_->StartTimer();
}

void StoreFacade::RefreshEvolveStore() { evolveStore_->Rebuild(); }

void StoreFacade::SetNewDay() {
  // A visited store reloads through the stay handler. One not yet visited has nothing to reload,
  // so the sender is only told to add the season pass to its next chain, which then has eleven
  // reads instead of ten.
  if (firstVisit_->CheckHasEverEnterStore()) return stay_->SetNewDay();
  sender_->SetNewDay();
}

bool StoreFacade::CheckHasEverEnterStore() const { return firstVisit_->CheckHasEverEnterStore(); }

// Ends the state that StorePageStayHandler waits on: a day-change notice held back by a reward
// performance can show only after this.
void StoreFacade::PerformanceRewardEnd() { performing_->EndPerform(); }

void StoreFacade::ReadAll(Callback<> onAllRead) {
  // The action joins those still waiting in the sender, and is registered before the reads start
  // so that the end of the chain finds it.
  sender_->RegisterOnAllProtocolReceived(std::move(onAllRead));
  sender_->SendProtocols();
}

void StoreFacade::ShowAsRead() {
  if (!CheckHasEverEnterStore()) return;
  if (!pages_->IsInSight(ScrollScreenSlotType::Store)) {
    // Several calls while the page is out of sight leave one flag, and so cost one read.
    isReadDue_ = true;
    return;
  }
  ReadAll([this] { refresh_->RefreshStorePage(); });
}

void StoreFacade::ReadIfDue_() {
  // Cleared before the read starts, so a ShowAsRead that comes during it can ask for another.
  if (!std::exchange(isReadDue_, false)) return;
  touchBlock_->Show();
  view_->SetLoadingIconActive(true);
  ReadAll([this] {
    // The rebuild comes before touches return, so that a tap doesn't land on an offer drawn from
    // the earlier state.
    refresh_->RefreshStorePage();
    view_->SetLoadingIconActive(false);
    touchBlock_->Hide();
  });
}

void StoreFacade::OnUpdate(float deltaTime) {
  dailyTimer_->OnUpdate(deltaTime);
  info_->OnUpdate();
  stay_->OnUpdate();
  evolveStore_->OnUpdate(deltaTime);
}

void StoreFacade::RegisterOnCurrencyUpdated(Callback<> action) {
  currencyPurchase_->RegisterOnCurrencyUpdated(action);
  dailyPurchase_->RegisterOnCurrencyUpdated(action);
  evolveStore_->RegisterRefreshCurrencyWithFlyAnim(action);
}

void StoreFacade::RegisterPlayChestAwardsEvent(Callback<const std::vector<PurchasePackDefine>&> action) {
  evolveStore_->RegisterPerform(action);
  dailyPurchase_->RegisterPlayChestAwardsEvent(action);
  chestPurchase_->RegisterPlayChestAwardsEvent(action);
  // Only the last call may move the action, since a call after it would pass on a moved-from
  // callback.
  heroPoolChestPurchase_->RegisterPlayChestAwardsEvent(std::move(action));
}

void StoreFacade::RegisterOnClickPurchaseSeasonPassEvent(Callback<> action) {
  seasonPass_->RegisterOnClickPurchaseSeasonPassEvent(std::move(action));
}

void StoreFacade::RegisterOnClickSpecificHeroChest(Callback<int> action) {
  specialChests_->RegisterOnClickSpecificHeroChest(std::move(action));
}

void StoreFacade::RegisterOnOpenHeroDetail(Callback<int> action) {
  dailyPurchase_->RegisterOpenHeroDetail(std::move(action));
}

void StoreFacade::RegisterOnPruchasedCurrencyEvent(Callback<> action) {
  currencyPurchase_->RegisterOnPruchasedCurrencyEvent(std::move(action));
}

}  // namespace zandrel
