#include "net/connection/network_procedure.h"

#include "framework/view/view_bindings.h"
#include "net/connection/network_panel_view.h"
#include "net/lanes.h"
#include "ui/screen/screen_views.h"

namespace zandrel {
namespace {

constexpr float kShowConnectingDelaySeconds = 2;

}  // namespace

void NetworkConnectionPresenter::RegisterOnPlayerClickCloseFailedButtonEvent(Callback<> onClosed) {
  view_->RegisterCloseNetworkMessageEvent(std::move(onClosed));
}

void NetworkConnectionPresenter::OnRequestSent() {
  view_->ShowTouchBlock();
  eventInvoker_.Invoke(this, &NetworkConnectionPresenter::ShowConnectingView_, kShowConnectingDelaySeconds);
}

void NetworkConnectionPresenter::OnRequestAnswered() {
  eventInvoker_.CancelAllInvoke();
  view_->HideBlockAndConnectingUI();
}

void NetworkConnectionPresenter::ShowConnectionError() {
  eventInvoker_.CancelAllInvoke();
  if (givenWay_) return view_->HideBlockAndConnectingUI();
  view_->ShowMessageConfirmPanel("ConnectProtocolFailed");
}

void NetworkConnectionPresenter::GiveWayToLeavingDialog() {
  givenWay_ = true;
  view_->DropMessageConfirmPanel();
}

void NetworkConnectionPresenter::ShowConnectingView_() { view_->ShowConnectingUI(); }

void NetworkProcedure::SetUp() {
  presenter_->RegisterOnPlayerClickCloseFailedButtonEvent([this] {
    playerBehaviourBlock_->Hide();
    Inject<ProtocolLanes>()->RecoverFailedRequests();
  });
}

void NetworkingModule(Kernel& kernel) {
  BindToTemplate<NetworkPanelView>(kernel, "net/network_panel");
  kernel.BindEach<NetworkConnectionPresenter, NetworkProcedure>();
  kernel.Bind<ProtocolLanes>().OnActivation<ProtocolLanes>([&kernel](ProtocolLanes& lanes) {
    auto* presenter = &kernel.Get<NetworkConnectionPresenter>();
    lanes.OnBlockingRequestSent = {presenter, &NetworkConnectionPresenter::OnRequestSent};
    lanes.OnBlockingRequestAnswered = {presenter, &NetworkConnectionPresenter::OnRequestAnswered};
    lanes.OnRequestFailed = {presenter, &NetworkConnectionPresenter::ShowConnectionError};
  });
}

}  // namespace zandrel
