// The monthly cards on the store's Special tab: each card with its awards and its days, bought on the real-money
// road; an active card shows the days left and can't be bought again. Card 2 ends the ads.
#pragma once

#include <string>
#include <vector>

#include "app/claim_reward_performance_observer.h"
#include "app/model/purchase_records.h"
#include "app/platform/purchase_by_cash_observer.h"
#include "framework/view/view_bindings.h"
#include "offers/model/monthly_cards.h"
#include "ui/dialogs/purchase_dialog_facade.h"
#include "ui/widgets/price_tag.h"

namespace zandrel {

class DialogObserver;
class Kernel;
class LocalizationTextDefineModel;
class StoreObserver;
class VoucherParser;

struct MonthlyCardContentData {
  int CardID = 0;
  std::string Title;
  std::string ImmediatelyAwardTitle;
  int ImmediatelyAwardNumber = 0;
  std::string RewardInfo;
  int DailyAwardNumber = 0;
  std::string RemainDayTitle;
  std::string RemainDayContent;
  std::string PurchaseContent;
  GoodsPriceContentData PriceData;
  std::string ActivateContent;
  bool IsPurchased = false;
  bool IsResumePurchase = false;
};

// Template offers/monthly_card; card 2 shows the ads crossed out.
class MonthlyCardContentView : public RectGUIViewBase {
 public:
  static constexpr const char* kTemplate = "offers/monthly_card";

  void SetContent(const MonthlyCardContentData& data);
  void RegisterOnPurchaseButtonClick(Callback<> action) { purchase_->RegisterOnClick(std::move(action)); }

 private:
  Child<UITextView> title_{this, "title"};
  Child<Object> noAds_{this, "no_ads"};
  Child<UITextView> nowTitle_{this, "now/title"};
  Child<UITextView> nowNumber_{this, "now/number"};
  Child<UITextView> rewardInfo_{this, "daily/title"};
  Child<UITextView> dailyNumber_{this, "daily/number"};
  Child<Object> daily_{this, "daily/amount"};
  Child<UITextView> remainTitle_{this, "days/title"};
  Child<UITextView> remainContent_{this, "days/left"};
  Child<Object> offer_{this, "offer"};
  Child<UIButtonView> purchase_{this, "offer/buy"};
  Child<UITextView> purchaseText_{this, "offer/label"};
  Child<PriceTagView> price_{this, "offer/buy/price"};
  Child<Object> activated_{this, "activated"};
  Child<UITextView> activatedText_{this, "activated/label"};
};

// Template offers/monthly_cards: the Special tab's section of cards.
class MonthlyCardView : public RectGUIViewBase {
 public:
  void RegisterOnClickInfoButton(Callback<Object&> action) { info_.RegisterOnClickInfoButtonEvent(std::move(action)); }
  void SetTitle(std::string_view title) { title_->SetText(title); }
  MonthlyCardContentView& AddCard();
  void ClearCards() { cards_->DestroyChildren(); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "title/label"};
  StoreInfoContent info_{this, "info"};
  Child<Object> cards_{this, "cards"};
};

class MonthlyCardBuilder {
 public:
  static constexpr bool kAutoBind = true;

  std::vector<MonthlyCardContentData> GetCardDatas() const;
  // For a paid record: the card as sold, all its days.
  MonthlyCardContentData BuildResumePurchaseCardData(const MonthlyCardDefine& define) const;

 private:
  MonthlyCardContentData Build_(const MonthlyCardDefine& define, const GoodsPayment& payment) const;

  Inject<GetMonthlyCardDefineProtocolModel> defines_;
  Inject<GetMonthlyCardAwardDefineProtocolModel> awards_;
  Inject<MonthlyCardPurchaseStateParser> states_;
  Inject<StoreObserver> store_;
  Inject<VoucherParser> vouchers_;
  Inject<LocalizationTextDefineModel> texts_;
};

// No dialog comes first: the card's button starts the payment.
class MonthlyCardPurchaseHandler {
 public:
  void PurchaseCard(int cardId);
  void RegisterOnPurchaseSucceed(Callback<> action) { onPurchaseSucceed_ = std::move(action); }
  void RegisterOnReceivedPurchasedAwardFlowEnd(Callback<> action) { onAwardFlowEnd_ = std::move(action); }

 private:
  void OnAnswer_(const PurchaseMonthlyCardResultPackage& answer);

  Inject<GetMonthlyCardDefineProtocolModel> defines_;
  Inject<PurchaseByCashObserver> cash_;
  Inject<PurchaseMonthlyCardCommand> purchase_;
  Inject<ClaimRewardPerformanceObserver> performance_;
  Inject<DialogObserver> dialogs_;
  Inject<LocalizationTextDefineModel> texts_;
  Callback<> onPurchaseSucceed_;
  Callback<> onAwardFlowEnd_;
};

class MonthlyCardFacade {
 public:
  void SetUp();
  void OpenStore();
  void CloseStore();
  // The days left go down by one.
  void StartNewDay();
  // After each purchase, and once its awards have played.
  void RegisterOnPurchaseSucceed(Callback<> action) { onPurchaseSucceed_ = std::move(action); }
  void RegisterOnReceivedPurchasedAwardFlowEnd(Callback<> action);
  void RegisterOnNeedRefreshStorePage(Callback<> action) { onNeedRefreshStorePage_ = std::move(action); }
  // The card under Restore of a paid record of a card; null for a record of another kind.
  Object* BuildRecordCard(const RecordPurchaseData& record) const;

 private:
  void Build_();
  void OnPurchaseSucceed_();

  Inject<MonthlyCardView> view_;
  Inject<MonthlyCardBuilder> builder_;
  Inject<MonthlyCardPurchaseHandler> purchase_;
  Inject<GetMonthlyCardDefineProtocolModel> defines_;
  Inject<GetMonthlyCardStatesQueueCommand> getStates_;
  Inject<PurchaseDialogFacade> dialogs_;
  Inject<LocalizationTextDefineModel> texts_;
  bool isOpen_ = false;
  Callback<> onPurchaseSucceed_;
  Callback<> onNeedRefreshStorePage_;
};

void MonthlyCardModule(Kernel& kernel);

}  // namespace zandrel
