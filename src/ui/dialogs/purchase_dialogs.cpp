/*
 * Runs two dialogs: a plain confirmation of one purchase, and a refresh paid by a fee or an ad.
 * For the second, SetOption stores whether an ad may be used and sets the button actions.
 * SetAdsContentState then combines that with the current ad data, which the presenter reads again
 * at an interval while the dialog is active. SetOption therefore belongs before Show.
 */
#include "ui/dialogs/purchase_dialogs.h"

#include "framework/audio/clips.h"

namespace zandrel {
namespace {

constexpr float kAdsStateInterval = 1;

}  // namespace

REGISTER_VIEW(SimpleConfirmPurchaseDialogView)
REGISTER_VIEW(PayRefreshDialogView)

void SimpleConfirmPurchaseDialogView::SetUpHook_() {
  // Hooked once: the handlers look at onPurchase_ at the click, so a new purchase action needs no
  // new hooking.
  btnClose_->RegisterOnClick({this, &SimpleConfirmPurchaseDialogView::OnCloseButtonClick_});
  btnBuy_->RegisterOnClick({this, &SimpleConfirmPurchaseDialogView::OnBuyButtonClick_});
  btnBuy_->SetSound(SoundClip::PayCurrency);
  Hide();
}

void SimpleConfirmPurchaseDialogView::SetContent(std::string_view title, std::string_view content) {
  textTitle_->SetText(title);
  textContent_->SetText(content);
}

void SimpleConfirmPurchaseDialogView::OnBuyButtonClick_() {
  // Hidden before the action runs, so a dialog that the action opens is not hidden afterwards.
  Hide();
  onPurchase_();
}

void SimpleConfirmPurchaseDialogView::OnCloseButtonClick_() {
  // A declined purchase must not stay ready to run for an offer opened later.
  onPurchase_ = nullptr;
  Hide();
}

void SimpleConfirmPurchaseDialogPresenter::OpenPanel(const SimpleCconfirmPurchaseData& data) {
  view_->SetContent(data.Title, data.Content);
  view_->SetCurrency(data.PriceData);
  view_->Show();
}

void PayRefreshDialogView::SetUpHook_() {
  closeBtn_->RegisterOnClick([this] { Hide(); });
  payFeeBtn_->SetSound(SoundClip::PayCurrency);
  Hide();
}

// Hiding first lets the action open the dialog again.
Callback<> PayRefreshDialogView::AfterHiding_(Callback<> action) {
  // The lambda keeps its own copy of the action, because it runs long after this call has
  // returned.
  return [this, action] {
    Hide();
    action();
  };
}

void PayRefreshDialogView::SetOption(bool isNoAds, bool canRefreshWithAD, int fee, Callback<> onPayFee,
                                     Callback<> onWatchAd, Callback<> onClaimWithoutAds) {
  payFeeBtn_->RegisterOnClick(AfterHiding_(std::move(onPayFee)));
  watchADBtn_->RegisterOnClick(AfterHiding_(std::move(onWatchAd)));
  claimWithoutAds_->RegisterOnClick(AfterHiding_(std::move(onClaimWithoutAds)));
  canRefreshWithAD_ = canRefreshWithAD;
  feeText_->SetText(std::to_string(fee));
  // Exactly one of the three blocks is active. If an ad can be used it is the first; if not,
  // isNoAds chooses the second and its absence the third.
  watchADEnable_->SetActive(canRefreshWithAD);
  canNotFreeNoAD_->SetActive(!canRefreshWithAD && isNoAds);
  watchADDisable_->SetActive(!canRefreshWithAD && !isNoAds);
}

void PayRefreshDialogView::SetAdsContentState(const AdsButtonViewData& data) {
  // With ads removed and a refresh left, the claim button takes the place of the watch button.
  // With no refresh left, the watch button stays visible and the cooldown view gets default data.
  const bool claimsWithoutAds = canRefreshWithAD_ && data.NoAD;
  claimWithoutAds_->SetVisible(claimsWithoutAds);
  watchADBtn_->SetVisible(!claimsWithoutAds);
  adsInCDButtonView_->SetData(canRefreshWithAD_ ? data.InCDStateData : AdsButtonStateData{});
}

void PayRefreshDialogPresenter::SetOption(bool canRefreshWithAD, int fee, Callback<> onPayFee, Callback<> onWatchAd,
                                          Callback<> onClaimWithoutAds) {
  view_->View().SetOption(buildAdsData_().NoAD, canRefreshWithAD, fee, std::move(onPayFee), std::move(onWatchAd),
                          std::move(onClaimWithoutAds));
}

void PayRefreshDialogPresenter::Show() {
  // The view must be active before the update starts, or KeepUpdatingAdsState_ would return at
  // once.
  view_->View().Show();
  KeepUpdatingAdsState_();
}

void PayRefreshDialogPresenter::Hide() {
  if (view_->IsViewActive()) view_->View().Hide();
}

void PayRefreshDialogPresenter::KeepUpdatingAdsState_() {
  // Ends the chain: the first call after hiding schedules no other, and Show starts it anew.
  if (!view_->IsViewActive()) return;
  view_->View().SetAdsContentState(buildAdsData_());
  eventInvoker_.Invoke(this, &PayRefreshDialogPresenter::KeepUpdatingAdsState_, kAdsStateInterval);
}

}  // namespace zandrel
