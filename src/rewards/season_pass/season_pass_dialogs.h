// The season pass's own dialogs: buying its ticket, buying the next level for diamonds, and claiming the gold that
// the last season's overflow gathered.
#pragma once

#include <string>
#include <string_view>

#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"
#include "rewards/model/season_pass.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/price_tag.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class GameSoundPlayer;
class LocalizationTextDefineModel;
class StoreObserver;
class VoucherParser;

// The ticket's prices in dollars, by step.
struct SeasonPassUSDPriceData {
  // Taking the pass first and the upgrade later comes to 8.99 + 3.99 = 12.98, a cent under the
  // 12.99 of the premium ticket bought outright.
  std::string NoneToNormal = "8.99";
  std::string NoneToPremium = "12.99";
  std::string NormalToPremium = "3.99";
};

// The same three steps in the form that PriceOf_ returns and SetPayment takes.
struct PurchaseSeasonPassPriceData {
  GoodsPriceContentData NoneToNormal;
  GoodsPriceContentData NoneToPremium;
  GoodsPriceContentData NormalToPremium;
};

struct SpPurchaseDialogLocalizationText {
  std::string Title;
  std::string PassTitle;
  std::string PassHint;
  std::string PremiumTitle;
  std::string PremiumHint;
  std::string BuyPass;
  std::string BuyPremium;
  std::string Bought;
};

// Sells the ticket and the premium ticket, or, to a ticket holder, the upgrade to the premium one.
class PurchaseSeasonPassDialogView : public UIViewBase {
 public:
  void SetUpLanguage(const SpPurchaseDialogLocalizationText& texts);
  void SetPayment(const PurchaseSeasonPassPriceData& prices);
  void SetCountDownTimer(std::string_view text) { countdownTimer_->SetText(text); }
  void RegisterOnBuyTicketButtonEvent(Callback<> action) { buyTicketButton_->RegisterOnClick(std::move(action)); }
  void RegisterOnBuyPremiumButtonEvent(Callback<> action);
  void RegisterOnClickCancelButtonEvent(Callback<> action) { cancelButton_->RegisterOnClick(std::move(action)); }
  void SetBuyButtonView(bool isPaid);
  void SetSeasonName(std::string_view text) { seasonName_->SetText(text); }
  void SetSeasonSubName(std::string_view text) { seasonSubName_->SetText(text); }

 private:
  void SetUpHook_() override;

  Child<UITextView> seasonName_{this, "season"};
  Child<UITextView> seasonSubName_{this, "season_dates"};
  Child<UITextView> countdownTimer_{this, "deadline"};
  // This branch holds the upgrade for a ticket holder, and notYetBuyObj_ the two offers for a
  // player without one. Both node names are also the start of button and price paths below, so a
  // renamed node has to be changed in those too.
  Child<Object> alreadyBuyTicketObj_{this, "upgrade_offer"};
  Child<Object> notYetBuyObj_{this, "offers"};
  Child<UIButtonView> buyTicketButton_{this, "offers/buy_pass"};
  Child<UIButtonView> buyPremiumButton_{this, "offers/buy_premium"};
  // The second premium button, in the upgrade branch with a price tag of its own.
  Child<UIButtonView> buyPremiumDiscountButton_{this, "upgrade_offer/buy_premium"};
  Child<UIButtonView> cancelButton_{this, "close"};
  Child<PriceTagView> noneToNormalPrice_{this, "offers/buy_pass/price"};
  Child<PriceTagView> noneToPremiumPrice_{this, "offers/buy_premium/price"};
  Child<PriceTagView> normalToPremiumPrice_{this, "upgrade_offer/buy_premium/price"};
  Child<UITextView> textTitle_{this, "title"};
  Child<UITextView> textPassTitle_{this, "offers/pass_title"};
  Child<UITextView> textPassHint_{this, "offers/pass_hint"};
  Children<UITextView> textPremiumTitle_{this, "premium_title"};
  Children<UITextView> textPremiumHint_{this, "premium_hint"};
  Child<UITextView> textBought_{this, "upgrade_offer/bought"};
  Child<UITextView> textBuyPass_{this, "buy_pass_label"};
  Children<UITextView> textBuyPremium_{this, "buy_premium_label"};
};

// Stands between the facade and the lazily made view: it passes names and countdown down to the
// view, and keeps the purchase callbacks on its own side.
class PurchaseSeasonPassDialogPresenter {
 public:
  // The facade calls this before Show on every opening, so it has to bear being run again.
  void Initialize();
  // (ticket type, price in dollars)
  void RegisterOnBuyTicketButtonEvent(Callback<int, std::string> action) {
    // Kept here because the view's button reports a bare click, while this callback also wants the
    // ticket type and its price.
    onBuyTicketButtonEvent_ = std::move(action);
  }
  void RegisterOnBuyPremiumButtonEvent(Callback<int, std::string> action) {
    onBuyPremiumButtonEvent_ = std::move(action);
  }
  void RegisterOnClickCancelButtonEvent(Callback<> action) { onClickCancelButtonEvent_ = std::move(action); }
  void SetSeasonName(std::string_view text) { view_->View().SetSeasonName(text); }
  void SetSeasonSubName(std::string_view text) { view_->View().SetSeasonSubName(text); }
  void SetCountDownTimer(std::string_view text) { view_->View().SetCountDownTimer(text); }
  // True for a ticket holder, who is offered the upgrade. The display handler sets it before the
  // dialog opens, from the panel's build or from the store; for a premium user it is left as it
  // was.
  void SetPaidState(bool isPaid);
  void Show();
  void Hide() { view_->View().Hide(); }
  // The lazy factory answers this itself, so the question needs no call to View().
  bool IsOpen() const { return view_->IsViewActive(); }

 private:
  // These numbers leave the class: PurchaseSeasonPassHandler picks the goods id and the ticket's
  // name by them and sends them to the server as TicketTier, so a change here has to be made there
  // as well.
  static constexpr int normalTicketType_ = 1;
  static constexpr int premiumTicketType_ = 2;

  GoodsPriceContentData PriceOf_(const std::string& dollars) const;
  // Type 2 has two prices in prices_, 12.99 outright and 3.99 as the upgrade, so the type alone
  // does not settle the answer.
  std::string GetPrice_(int ticketType) const;

  Inject<LocalizationTextDefineModel> texts_;
  Inject<GameSoundPlayer> sounds_;
  Inject<ILazyViewFactory<PurchaseSeasonPassDialogView>> view_;
  SeasonPassUSDPriceData prices_;
  Inject<VoucherParser> vouchers_;
  Inject<StoreObserver> store_;
  bool isPaid_ = false;
  Callback<int, std::string> onBuyTicketButtonEvent_;
  Callback<int, std::string> onBuyPremiumButtonEvent_;
  Callback<> onClickCancelButtonEvent_;
};

class SeasonPassPayNextSlotDialogView : public UIViewBase {
 public:
  // The dialog hides itself first.
  void RegisterOnPurchaseNextSlot(Callback<> action) { onPurchase_ = std::move(action); }
  void SetPrice(int count);
  void SetUpLanguage(std::string_view title, std::string_view content);

 private:
  void SetUpHook_() override;

  Child<UIButtonView> btnClose_{this, "close"};
  Child<UIButtonView> btnBuy_{this, "buy"};
  Child<UITextView> count_{this, "buy/price"};
  Child<UITextView> textTitle_{this, "title"};
  Child<UITextView> textContent_{this, "content"};
  // Held by the view instead of being given to btnBuy_, so that the dialog can hide before the
  // action runs.
  Callback<> onPurchase_;
};

class SeasonPassPayNextSlotDialogPresenter {
 public:
  void SetUpLanguage();
  // The view keeps one callback, so a later registration replaces the earlier one.
  void RegisterOnConfirmEvent(Callback<> action) { view_->View().RegisterOnPurchaseNextSlot(std::move(action)); }
  void SetPrice(int count) { view_->View().SetPrice(count); }
  void Show() { view_->View().Show(); }

 private:
  Inject<LocalizationTextDefineModel> texts_;
  Inject<ILazyViewFactory<SeasonPassPayNextSlotDialogView>> view_;
};

class SeasonPassClaimCollectGoldView : public UIViewBase {
 public:
  void SetText(std::string_view title, std::string_view confirm);
  void RegisterOnClickConfirmBtn(Callback<> action) { confirmBtn_->RegisterOnClick(std::move(action)); }
  void SetCollectGoldValue(int current, int max);

 private:
  // Starts hidden: a mere registration reaches the view through View() before OpenPanel is called,
  // and must not put the dialog on the screen.
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> confirmBtn_{this, "confirm"};
  Child<UITextView> title_{this, "title"};
  Child<UITextView> confirmBtnText_{this, "confirm/label"};
  Child<UITextView> value1_{this, "current"};
  Child<UITextView> value2_{this, "limit"};
};

// It has no close of its own: the claim, or its refusal, ends it.
class SeasonPassClaimCollectGoldPresenter {
 public:
  // The panel handler registers the claim here just before OpenPanel, on each build that finds
  // gold to offer.
  void RegisterOnClickConfirmBtn(Callback<> action) { view_->View().RegisterOnClickConfirmBtn(std::move(action)); }
  void OpenPanel();
  void ClosePanel() { view_->View().Hide(); }
  bool IsOpen() const { return view_->IsViewActive(); }

 private:
  Inject<ILazyViewFactory<SeasonPassClaimCollectGoldView>> view_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GetSeasonPassInfoProtocolModel> info_;
  Inject<GetSeasonPassDefineProtocolModel> road_;
};

}  // namespace zandrel
