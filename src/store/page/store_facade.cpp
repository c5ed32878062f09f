#include "store/page/store_facade.h"

#include "engine/widgets/scroll_view.h"
#include "store/model/store_page_state.h"
#include "store/page/store_loading.h"
#include "store/purchase/store_info.h"
#include "store/sections/currency_section.h"

namespace zandrel {

REGISTER_VIEW(StoreView)

void StoreView::SetUpHook_() { loadingIcon_->SetActive(true); }

void StoreView::AppendShopContent(SceneObjectViewBase& section) {
  section.SetUp();
  section.SetParentKeepLocalPosition(scroll_->Content());
}

void StoreView::ResetContentPosition() { scroll_->SetOffset(scroll_->Offset()); }

void StoreView::ScrollingRectToTop() { scroll_->SetVerticalPosition(1); }

void StoreFacade::SetUp() {
  firstVisit_->SetUp();
  // TODO(store): daily store: ShopDailyRefreshHandler::SetUp
  info_->SetUp();
  stay_->SetUp();
  // TODO(store): evolve store: EvolveStoreButtonHandler, EvolveStoreHandler and EvolveStoreUnlockPresenter::SetUp
  WireSections_();
}

void StoreFacade::WireSections_() {
  currencies_->RegisterOnPurchasePersistentEvent([this](int goodsId) { currencyPurchase_->PurchaseGoods(goodsId); });
  // TODO(store): emoticon store, chests, daily store, hero chests and evolve store: their events
}

void StoreFacade::OpenStore() {
  currencies_->BuildPersistentContent();
  // TODO(store): emoticon store, chests, daily store, season pass, hero chests and evolve store: build them
}

void StoreFacade::CloseStore() {
  currencies_->Hide();
  // TODO(store): emoticon store, chests, daily store, season pass, hero chests and evolve store: hide them
}

void StoreFacade::RefreshSeasonPass() {
  // TODO(store): season pass: ShopSeasonPassBuildHandler::BuildSeasonPassContent,
  // ShopDailyUpdateTimeHandler::StartTimer
}

void StoreFacade::RefreshEvolveStore() {
  // TODO(store): evolve store: EvolveStoreHandler::Rebuild, EvolveStoreButtonHandler::Rebuild
}

void StoreFacade::SetNewDay() {
  if (firstVisit_->CheckHasEverEnterStore()) return stay_->SetNewDay();
  sender_->SetNewDay();
}

bool StoreFacade::CheckHasEverEnterStore() const { return firstVisit_->CheckHasEverEnterStore(); }

void StoreFacade::PerformanceRewardEnd() { performing_->EndPerform(); }

void StoreFacade::OnUpdate(float) {
  // TODO(store): daily store and emoticon store: ShopDailyUpdateTimeHandler and PerformanceEmoticonPurchaseHandler
  info_->OnUpdate();
  stay_->OnUpdate();
  // TODO(store): evolve store: EvolveStoreButtonHandler and EvolveStoreHandler
}

void StoreFacade::RegisterOnCurrencyUpdated(Callback<> action) {
  currencyPurchase_->RegisterOnCurrencyUpdated(action);
  // TODO(store): daily store and evolve store: their currency refresh
}

void StoreFacade::RegisterPlayChestAwardsEvent(Callback<const std::vector<PurchasePackDefine>&> /*action*/) {
  // TODO(store): daily store, chests, hero chests and evolve store: their rewards
}

void StoreFacade::RegisterOnClickPurchaseSeasonPassEvent(Callback<> /*action*/) {
  // TODO(store): season pass: ShopSeasonPassBuildHandler::RegisterOnClickPurchaseSeasonPassEvent
}

void StoreFacade::RegisterOnClickSpecificHeroChest(Callback<int> /*action*/) {
  // TODO(store): hero chests: ShopSpecialChestBuildHandler::RegisterOnClickSpecificHeroChest
}

void StoreFacade::RegisterOnOpenHeroDetail(Callback<int> /*action*/) {
  // TODO(store): daily store: ShopDailyPurchaseHandler::RegisterOpenHeroDetail
}

void StoreFacade::RegisterOnPruchasedCurrencyEvent(Callback<> action) {
  currencyPurchase_->RegisterOnPruchasedCurrencyEvent(std::move(action));
}

}  // namespace zandrel
