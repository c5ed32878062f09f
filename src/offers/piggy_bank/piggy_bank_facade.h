// The piggy bank's button in the lobby's left side menu while it runs, and its panel: the fill, the awards, the time
// left and the price, bought on the real-money road once the server allows it.
#pragma once

#include <vector>

#include "app/claim_reward_performance_observer.h"
#include "app/model/purchase_records.h"
#include "app/platform/purchase_by_cash_observer.h"
#include "engine/widgets/box.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_bindings.h"
#include "offers/model/piggy_bank.h"
#include "offers/widgets/lobby_countdown_button.h"
#include "rewards/common_award_observer.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/price_tag.h"
#include "ui/widgets/red_dot.h"

namespace zandrel {

class DialogObserver;
class Kernel;
class LocalizationTextDefineModel;
class StoreObserver;
class TimeUnitParser;
class VoucherParser;

class LobbyPiggyBankButtonView : public LobbyCountdownButtonView {};

class PiggyBankView : public UIViewBase {
 public:
  void RegisterOnCloseButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  void RegisterOnPurchaseButtonClick(Callback<> action) { purchase_->RegisterOnClick(std::move(action)); }
  void SetRemainTime(std::string_view text) { remainTime_->SetText(text); }
  void SetPiggyBankBarInfo(const PiggyBankBarInfo& info);
  void SetAwards(const std::vector<Handle<Object>>& awards);
  void SetPurchaseState(bool canPurchase);
  void SetPayment(const GoodsPriceContentData& price) { price_->SetData(price); }
  void DestroyAllInstantObj() { awards_->DestroyChildren(); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> close_{this, "close"};
  Child<UIButtonView> purchase_{this, "buy"};
  Child<PriceTagView> price_{this, "buy/price"};
  Child<UITextView> remainTime_{this, "left/label"};
  Child<Box> bar_{this, "bar/fill"};
  Child<UITextView> barCount_{this, "bar/label"};
  Child<Object> awards_{this, "awards"};
  Child<Object> canNotPurchase_{this, "full_deposit"};
};

class PiggyBankFacade {
 public:
  static constexpr float kCheckSeconds = 1;

  void SetUp();
  // Asks for the state and shows it.
  void RefreshPiggyBank();
  // The same, only while the bank runs.
  void RefreshPiggyBankWithCheckCanStorePiggyBank();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  // The card under Restore of a paid record of the bank; null for a record of another kind.
  Object* BuildRecordCard(const RecordPurchaseData& record) const;

 private:
  void CheckState_();
  void WatchStart_();
  void TickInProgress_();
  void OpenButton_();
  void OpenPanel_();
  void ClosePanel_();
  void OnClickPurchase_();
  void OnAnswer_(const PurchasePiggyBankItemResultPackage& answer);
  std::vector<Handle<Object>> GetAwardObjs_() const;

  Inject<LobbyPiggyBankButtonView> button_;
  Inject<PiggyBankView> panel_;
  Inject<PiggyBankProtocolModel> model_;
  Inject<PiggyBankBuilder> builder_;
  Inject<GetPiggyBankStateQueueCommand> getState_;
  Inject<PurchasePiggyBankItemCommand> purchase_;
  Inject<PurchaseByCashObserver> cash_;
  Inject<ClaimRewardPerformanceObserver> performance_;
  Inject<CommonAwardObserver> awards_;
  Inject<StoreObserver> store_;
  Inject<VoucherParser> vouchers_;
  Inject<DialogObserver> dialogs_;
  Inject<TimeUnitParser> units_;
  Inject<LocalizationTextDefineModel> texts_;
  EventInvoker eventInvoker_;
  float price_ = 0;
};

void PiggyBankModule(Kernel& kernel);

}  // namespace zandrel
