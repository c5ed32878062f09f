// The season pass's own dialogs: buying the next level for diamonds, and claiming the gold that the last season's
// overflow gathered.
#pragma once

#include <string_view>

#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"
#include "rewards/model/season_pass.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class LocalizationTextDefineModel;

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
  Callback<> onPurchase_;
};

class SeasonPassPayNextSlotDialogPresenter {
 public:
  void SetUpLanguage();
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
