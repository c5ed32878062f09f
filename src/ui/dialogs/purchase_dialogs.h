// Two dialogs that ask for a payment: confirming a price, and refreshing something for a fee or an advert.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "ui/widgets/ads_button.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/price_tag.h"

namespace zandrel {

// What one opening of the price confirmation needs, handed over whole so that the texts and the
// price can't come from different purchases.
struct SimpleCconfirmPurchaseData {
  std::string Title;
  std::string Content;
  GoodsPriceContentData PriceData;
};

// Holds a single purchase action beside its widgets; the quoted names are looked up under the
// dialog's own object, so they have to match its template.
class SimpleConfirmPurchaseDialogView : public UIViewBase {
 public:
  // Replaces the action held before, so registering twice leaves only the second.
  void RegisterOnPurchaseNextSlot(Callback<> action) { onPurchase_ = std::move(action); }
  void SetContent(std::string_view title, std::string_view content);
  void SetCurrency(const GoodsPriceContentData& priceData) { price_->SetData(priceData); }

 private:
  void SetUpHook_() override;
  void OnBuyButtonClick_();
  void OnCloseButtonClick_();

  Child<UIButtonView> btnClose_{this, "close"};
  Child<UIButtonView> btnBuy_{this, "buy"};
  Child<UITextView> textTitle_{this, "title"};
  Child<UITextView> textContent_{this, "content"};
  Child<PriceTagView> price_{this, "price"};
  Callback<> onPurchase_;
};

// Keeps no state of its own: the pending purchase action lives in the injected view.
class SimpleConfirmPurchaseDialogPresenter {
 public:
  // Forgotten when the player closes the dialog instead.
  void RegisterOnPurchaseNextSlot(Callback<> action) { view_->RegisterOnPurchaseNextSlot(std::move(action)); }
  void OpenPanel(const SimpleCconfirmPurchaseData& data);

 private:
  Inject<SimpleConfirmPurchaseDialogView> view_;
};

class PayRefreshDialogView : public UIViewBase {
 public:
  void SetContentByKey(std::string_view key) { textContent_->SetTextByKey(key); }
  void SetOption(bool isNoAds, bool canRefreshWithAD, int fee, Callback<> onPayFee, Callback<> onWatchAd,
                 Callback<> onClaimWithoutAds);
  void SetAdsContentState(const AdsButtonViewData& data);

 private:
  void SetUpHook_() override;
  Callback<> AfterHiding_(Callback<> action);

  Child<UIButtonView> payFeeBtn_{this, "pay"};
  Child<UIButtonView> watchADBtn_{this, "watchAd"};
  Child<UIButtonView> claimWithoutAds_{this, "claim"};
  Child<UIButtonView> closeBtn_{this, "close"};
  Child<Object> watchADEnable_{this, "freeOffer"};
  Child<Object> canNotFreeNoAD_{this, "claimUsed"};
  Child<Object> watchADDisable_{this, "watchAdUsed"};
  Child<AdsInCDButtonView> adsInCDButtonView_{this, "coolDown"};
  // The name is a path: the amount lies inside the "pay" object, so moving it out in the template
  // breaks this binding.
  Child<UITextView> feeText_{this, "pay/amount"};
  Child<UITextView> textContent_{this, "content"};
  bool canRefreshWithAD_ = false;
};

// Callers set the content, then the option, then show it.
class PayRefreshDialogPresenter {
 public:
  // Replaces the default builder outright. The function must not be empty, because calling an
  // empty std::function throws.
  void RegisterBuildAdsButtonViewData(std::function<AdsButtonViewData()> build) { buildAdsData_ = std::move(build); }

  void SetContentByLocalizationKey(std::string_view contentKey) { view_->View().SetContentByKey(contentKey); }
  // Unlike the view's SetOption, this one takes no isNoAds, so callers don't supply it.
  void SetOption(bool canRefreshWithAD, int fee, Callback<> onPayFee, Callback<> onWatchAd,
                 Callback<> onClaimWithoutAds);
  void Show();
  void Hide();
  // Hands the elapsed time to eventInvoker_, so whatever is timed there depends on the owner
  // calling this regularly.
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void KeepUpdatingAdsState_();

  Inject<ILazyViewFactory<PayRefreshDialogView>> view_;
  // Until a builder is registered, this gives default button data, where an empty std::function
  // would throw std::bad_function_call.
  std::function<AdsButtonViewData()> buildAdsData_ = [] { return AdsButtonViewData{}; };
  EventInvoker eventInvoker_;
};

}  // namespace zandrel
