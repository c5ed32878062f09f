#include "app/platform/platform_services.h"

#include <algorithm>
#include <stdexcept>

#include "app/platform/sandbox_store.h"
#include "framework/launch_options.h"
#include "framework/localization/localization.h"
#include "framework/view/view_bindings.h"
#include "ui/lobby_canvases.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/input_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

namespace {

enum class Outcome { Succeed, Fail, Cancel };

class SandboxSheetView : public UIViewBase {
 public:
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

REGISTER_VIEW(SandboxSheetView)

class SandboxServices final : public ISignInService, public IStoreService, public IAdService {
 public:
  void Authenticate(BindAccountType service, Callback<const std::string&> onUserId) override {
    sheet_->View().Ask(texts_->GetTextByKey("SandboxSignIn", service), true, [this, onUserId](Outcome outcome) {
      onUserId(outcome == Outcome::Succeed ? sheet_->View().GetUser() : "");
    });
  }

  // Like a platform store, it hands over what was paid and not settled: here the server keeps that ledger.
  bool Initialize(const std::vector<std::string>& productIds,
                  Callback<const std::string&, const std::string&> onUnfinished) override {
    products_ = productIds;
    RestorePurchases(std::move(onUnfinished), [](const std::vector<std::string>&) {});
    return true;
  }

  void RestorePurchases(Callback<const std::string&, const std::string&> onUnfinished,
                        Callback<const std::vector<std::string>&> onEnd) override {
    getReceipts_->Send({}, [onUnfinished, onEnd](const GetSandboxReceiptsResultPackage& answer) {
      for (const SandboxReceipt& receipt : answer.Receipts) onUnfinished(receipt.ProductID, receipt.Receipt);
      std::vector<std::string> finished;
      for (const SandboxReceipt& receipt : answer.Settled) finished.push_back(receipt.Receipt);
      onEnd(finished);
    });
  }

  // The sheet's success is the payment, and the server's receipt its proof.
  void Purchase(const std::string& productId, const StoreListing& listing, Callback<const std::string&> onReceipt,
                Callback<const std::string&> onFailed) override {
    if (std::ranges::find(products_, productId) == products_.end())
      throw std::invalid_argument("No product " + productId);
    const std::string request = texts_->GetTextByKey("SandboxPurchase", listing.Title, listing.Price);
    sheet_->View().Ask(request, false, [=, this](Outcome outcome) {
      if (outcome != Outcome::Succeed)
        return onFailed(outcome == Outcome::Cancel ? "UserCancelled" : "PaymentDeclined");
      issueReceipt_->Send(
          {.ProductID = productId},
          [=](const IssueSandboxReceiptResultPackage& answer) {
            answer.Receipt.empty() ? onFailed("PaymentDeclined") : onReceipt(answer.Receipt);
          },
          // The server may have taken the payment: it comes back with the next start.
          [onFailed](const std::exception&) { onFailed("PaymentPending"); });
    });
  }

  void Initialize(Callback<bool> onEnd) override { onEnd(true); }
  bool IsAdReady() const override { return isAdLoaded_; }

  void LoadAd(Callback<bool> onEnd) override {
    isAdLoaded_ = true;
    onEnd(true);
  }

  void ShowAd(const AdListener& listener) override {
    static constexpr int kNoAdToShow = 509;
    isAdLoaded_ = false;
    sheet_->View().Ask(texts_->GetTextByKey("SandboxAd"), false, [listener](Outcome outcome) {
      if (outcome == Outcome::Fail) return listener.OnDisplayFailed(kNoAdToShow, "No ad to show");
      if (outcome == Outcome::Succeed) listener.OnRewarded();
      listener.OnClosed();
    });
  }

 private:
  Inject<ILazyViewFactory<SandboxSheetView>> sheet_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<IssueSandboxReceiptCommand> issueReceipt_;
  Inject<GetSandboxReceiptsCommand> getReceipts_;
  std::vector<std::string> products_;
  bool isAdLoaded_ = false;
};

class UnavailableServices final : public ISignInService, public IStoreService, public IAdService {
 public:
  void Authenticate(BindAccountType, Callback<const std::string&> onUserId) override { onUserId(""); }

  bool Initialize(const std::vector<std::string>&, Callback<const std::string&, const std::string&>) override {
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

  void Initialize(Callback<bool> onEnd) override { onEnd(false); }
  bool IsAdReady() const override { return false; }
  void LoadAd(Callback<bool> onEnd) override { onEnd(false); }
  void ShowAd(const AdListener& listener) override { listener.OnClosed(); }
};

template <class Services>
void BindServices(Kernel& kernel) {
  kernel.BindTo<ISignInService, Services>();
  kernel.BindTo<IStoreService, Services>();
  kernel.BindTo<IAdService, Services>();
}

}  // namespace

void PlatformServicesModule(Kernel& kernel) {
  if (!LaunchOptions::Current().Sandbox) return BindServices<UnavailableServices>(kernel);
  BindServices<SandboxServices>(kernel);
  BindToLazyViewFactory<SandboxSheetView, LobbySystemCanvasAttr>(kernel, "app/sandbox_sheet");
}

}  // namespace zandrel
