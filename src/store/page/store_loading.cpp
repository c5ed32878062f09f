/*
 * Runs the store page's reads as chains of steps, each started by the end of the one before, and
 * rebuilds the page when a chain ends. The first switch to the store reads everything under a
 * touch block, and a day change after that reads a shorter list. A day change is remembered in the
 * stay handler's flags until the page is entered or the notice can be shown.
 */
#include "store/page/store_loading.h"

#include "store/evolve/evolve_store_facade.h"
#include "store/model/store_goods.h"
#include "store/page/store_facade.h"
#include "store/page/store_messages.h"
#include "store/page/store_refresh_observer.h"
#include "store/page/store_views.h"
#include "ui/dialogs/dialog_observer.h"
#include "ui/dialogs/purchase_dialog.h"
#include "ui/dialogs/store_page_state.h"
#include "ui/pages/scrolling_screen_presenter.h"
#include "ui/screen/screen_views.h"

namespace zandrel {

namespace {

template <class Step>
ResumableChain::Step Read(Step& step) {
  // The continuation is registered before Execute, so a step that ends at once still moves the
  // chain on. The step is held by reference and must outlive the chain.
  return ResumableChain::Read([&step](Callback<> next) {
    step.RegisterOnEndOfExecuted(std::move(next));
    step.Execute();
  });
}

}  // namespace

void OpenStoreProtocolSender::SendProtocols() {
  std::vector<ResumableChain::Step> steps = {
      Read(*getChestStore_),
      Read(*getSpecificHeroChestStore_),
      Read(*getDailyStoreInfo_),
      Read(*getEmoticonStore_),
      Read(*getDailyGiftPackInfo_),
      Read(*getEventGiftPackDefine_),
      Read(*getEventGiftPackPurchaseInfo_),
      Read(*getRecommendPackInfo_),
      ResumableChain::Read([this](Callback<> next) {
        // Written out because this command starts through ExecuteWithTryLoadFileFirst, not the
        // Execute that Read calls.
        getEvolveStoreDefine_->RegisterOnEndOfExecuted(std::move(next));
        getEvolveStoreDefine_->ExecuteWithTryLoadFileFirst();
      }),
      Read(*getEvolveStoreState_),
  };
  if (std::exchange(isNewDay_, false)) steps.push_back(Read(*getSeasonPassInfo_));
  chain_.Run(std::move(steps), [this] {
    // The list is emptied before the actions run, so one that registers another adds it for the
    // next run, not to the list being walked.
    for (const Callback<>& action : std::exchange(onAllProtocolReceived_, {})) action();
  });
}

void FirstTimeEnterStoreHandler::SetUp() {
  pages_->AddRegisterOnSwitchPage([this] { OnEnterStore_(); }, ScrollScreenSlotType::Store);
}

void FirstTimeEnterStoreHandler::OnEnterStore_() {
  // Set as the first load starts, not as it ends, so switching away and back can't start it twice,
  // and the refresh in OnAllReceived_ passes the check for a visited store.
  if (std::exchange(alreadyEnterStore_, true)) return;
  touchBlock_->Show();
  sender_->RegisterOnAllProtocolReceived([this] { OnAllReceived_(); });
  sender_->SendProtocols();
}

void FirstTimeEnterStoreHandler::OnAllReceived_() {
  refresh_->RefreshStorePage();
  view_->SetLoadingIconActive(false);
  touchBlock_->Hide();
  evolveStore_->StartRoutine();
  pages_->AddRegisterOnSwitchPage([this] { messages_->Check(); }, ScrollScreenSlotType::Store);
  // The switch that began this visit is already over, so the action just registered serves later
  // visits and this one is checked directly.
  messages_->Check();
}

void StorePageStayHandler::SetUp() {
  pages_->AddRegisterOnSwitchPage(
      [this] {
        if (std::exchange(isNewDay_, false)) Reload_();
      },
      ScrollScreenSlotType::Store);
}

// Away from the store, only the flag is set and the next switch reloads without a notice. At the
// store, the notice and reload come now, or from OnUpdate once the purchase dialog and the
// performance are over.
void StorePageStayHandler::SetNewDay() {
  isNewDay_ = true;
  if (!pages_->IsAtPage(ScrollScreenSlotType::Store)) return;
  if (purchaseDialog_->IsPanelActive() || performing_->IsPerforming()) {
    checkPurchaseDialogClosedFlag_ = true;
    return;
  }
  ShowExpired_();
}

void StorePageStayHandler::OnUpdate() {
  if (!checkPurchaseDialogClosedFlag_ || purchaseDialog_->IsPanelActive() || performing_->IsPerforming()) return;
  checkPurchaseDialogClosedFlag_ = false;
  ShowExpired_();
}

void StorePageStayHandler::ShowExpired_() {
  dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "StoreExpiredInfo"});
  // A switch back to the page may have reloaded already while the notice waited. The flag is then
  // clear and only the notice shows.
  if (std::exchange(isNewDay_, false)) Reload_();
}

void StorePageStayHandler::Reload_() {
  chain_.Run(
      {
          Read(*getSeasonPassInfo_),
          Read(*getEmoticonStore_),
          Read(*getDailyStoreInfo_),
          Read(*getDailyGiftPackInfo_),
          Read(*getEventGiftPackPurchaseInfo_),
          Read(*getSpecificHeroChestStore_),
      },
      [this] { refresh_->RefreshStorePage(); });
}

}  // namespace zandrel
