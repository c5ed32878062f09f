/*
 * Passes the store page's calls on to the entry, the screen, the manual refresh and the unlock
 * notice, and joins them by callbacks. SetUp has to run before the entry is used, since taps and
 * refreshes travel through what it registers. The parts don't know one another; a change made by
 * one reaches the others through Rebuild.
 */
#include "store/evolve/evolve_store_facade.h"

#include "store/evolve/evolve_store_handlers.h"
#include "store/evolve/evolve_store_unlock.h"

namespace zandrel {

void EvolveStoreFacade::SetUp() {
  handler_->SetUp();
  button_->RegisterOnClick([this] { handler_->OpenPanel(); });
  handler_->RegisterOnClickRefreshBtn([this] { refresh_->ChooseRefreshPayment(); });
  // Both sources of new stock, the server fetch and the manual refresh, lead to the same Rebuild.
  handler_->RegisterRefreshEvolveStore([this] { Rebuild(); });
  refresh_->RegisterRefreshEvolveStore([this] { Rebuild(); });
  refresh_->RegisterRefreshCurrencyBar([this] { handler_->UpdateCurrencyBar(); });
}

void EvolveStoreFacade::CheckThenOpenEntry() { button_->CheckThenOpenPanel(); }

void EvolveStoreFacade::CloseEntry() { button_->ClosePanel(); }

void EvolveStoreFacade::Rebuild() {
  handler_->Rebuild();
  button_->Rebuild();
}

void EvolveStoreFacade::StartRoutine() { handler_->StartRoutine(); }

void EvolveStoreFacade::OpenUnlockNotice(Callback<> endAction) { unlock_->OpenPanel(std::move(endAction)); }

void EvolveStoreFacade::OnUpdate(float deltaTime) {
  button_->OnUpdate(deltaTime);
  handler_->OnUpdate(deltaTime);
}

void EvolveStoreFacade::RegisterRefreshCurrencyWithFlyAnim(Callback<> action) {
  handler_->RegisterRefreshCurrencyWithFlyAnim(std::move(action));
}

void EvolveStoreFacade::RegisterPerform(Callback<const std::vector<PurchasePackDefine>&> action) {
  handler_->RegisterPerform(std::move(action));
}

}  // namespace zandrel
