// The outside services without a platform: with --sandbox, a sheet on which the player picks each outcome; without
// it, none is available.
#pragma once

#include <string>
#include <vector>

#include "app/platform/platform_services.h"
#include "app/platform/sandbox_store.h"
#include "framework/inject/inject.h"
#include "framework/view/view.h"
#include "framework/view/view_factory.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/input_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class LocalizationTextDefineModel;

class SandboxSheetView : public UIViewBase {
 public:
  enum class Outcome { Succeed, Fail, Cancel };

  void Ask(std::string_view request, bool asksForUser, Callback<Outcome> onOutcome) {
    request_->SetLiteralText(request);
    user_->SetVisible(asksForUser);
    onOutcome_ = std::move(onOutcome);
    Show();
    // Like a screen of the system's, it covers even the game's touch block.
    GetObject().MoveToFront();
  }

  const std::string& GetUser() const { return user_->GetText(); }

 private:
  void SetUpHook_() override {
    user_->SetText("tester");
    succeed_->RegisterOnClick([this] { End_(Outcome::Succeed); });
    fail_->RegisterOnClick([this] { End_(Outcome::Fail); });
    cancel_->RegisterOnClick([this] { End_(Outcome::Cancel); });
  }

  void End_(Outcome outcome) {
    Hide();
    onOutcome_.RunOnce(outcome);
  }

  Child<UITextView> request_{this, "request"};
  Child<UIInputView> user_{this, "user"};
  Child<UIButtonView> succeed_{this, "succeed"};
  Child<UIButtonView> fail_{this, "fail"};
  Child<UIButtonView> cancel_{this, "cancel"};
  Callback<Outcome> onOutcome_;
};

class SandboxServices final : public ISignInService, public IStoreService, public IAdService {
 public:
  void Authenticate(BindAccountType service, Callback<const std::string&> onUserId) override;

  // Like a platform store, it hands over what was paid and not settled: here the server keeps that ledger.
  bool Initialize(const std::vector<std::string>& productIds,
                  Callback<const std::string&, const std::string&> onUnfinished,
                  Callback<const std::vector<std::string>&> onSettled) override;

  void RestorePurchases(Callback<const std::string&, const std::string&> onUnfinished,
                        Callback<const std::vector<std::string>&> onEnd) override;

  // The sheet's success is the payment, and the server's receipt its proof. A receipt whose answer went unheard is a
  // payment on its way, which the store hands over once it is sure (`HandOverOnceSure`).
  void Purchase(const std::string& productId, const StoreListing& listing, Callback<const std::string&> onReceipt,
                Callback<const std::string&> onFailed) override;
  bool IsPaymentOnItsWay() const override;
  // Once no receipt is unsure: as a platform store hands over a payment that was pending once it completes, the
  // receipts paid and not settled go to the callbacks that the store was initialized with.
  void HandOverOnceSure();

  void Initialize(Callback<bool> onEnd) override;
  bool IsAdReady() const override;
  void LoadAd(Callback<bool> onEnd) override;
  void ShowAd(const AdListener& listener) override;

 private:
  Inject<ILazyViewFactory<SandboxSheetView>> sheet_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<IssueSandboxReceiptCommand> issueReceipt_;
  Inject<GetSandboxReceiptsCommand> getReceipts_;
  std::vector<std::string> products_;
  Callback<const std::string&, const std::string&> onUnfinished_;
  Callback<const std::vector<std::string>&> onSettled_;
  // This run's payments on the sheet: each is a request of its own, so that a second payment of the same goods, which
  // the player chose over one on its way, is not taken for the first sent again.
  int payments_ = 0;
  bool isAdLoaded_ = false;
};

class UnavailableServices final : public ISignInService, public IStoreService, public IAdService {
 public:
  void Authenticate(BindAccountType, Callback<const std::string&> onUserId) override { onUserId(""); }

  bool Initialize(const std::vector<std::string>&, Callback<const std::string&, const std::string&>,
                  Callback<const std::vector<std::string>&>) override {
    return false;
  }
  void RestorePurchases(Callback<const std::string&, const std::string&>,
                        Callback<const std::vector<std::string>&> onEnd) override {
    onEnd({});
  }
  void Purchase(const std::string&, const StoreListing&, Callback<const std::string&>,
                Callback<const std::string&> onFailed) override {
    onFailed("PurchasingUnavailable");
  }
  bool IsPaymentOnItsWay() const override { return false; }

  void Initialize(Callback<bool> onEnd) override { onEnd(false); }
  bool IsAdReady() const override { return false; }
  void LoadAd(Callback<bool> onEnd) override { onEnd(false); }
  void ShowAd(const AdListener& listener) override { listener.OnClosed(); }
};

}  // namespace zandrel
