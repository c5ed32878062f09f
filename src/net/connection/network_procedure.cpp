#include "net/connection/network_procedure.h"

#include "engine/base/log.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "framework/view/view_bindings.h"
#include "net/connection/network_panel_view.h"
#include "net/lanes.h"
#include "ui/screen/screen_views.h"

namespace zandrel {
namespace {

constexpr float kShowConnectingDelaySeconds = 2;

}  // namespace

void NetworkConnectionPresenter::RegisterOnPlayerClickCloseFailedButtonEvent(Callback<> onClosed) {
  view_->RegisterCloseNetworkMessageEvent([this, onClosed] {
    if (!CanSaveAgain_()) return;  // The failure shows the panel again.
    onClosed();
    for (const Callback<>& work : std::exchange(onceSaving_, {})) work();
  });
}

void NetworkConnectionPresenter::RunOnceSaving(Callback<> work) {
  if (!unwritableFolder_ && CanSaveIn(AccountDataFolder())) return work();
  onceSaving_.push_back(std::move(work));
  ShowFileFault_();
}

void NetworkConnectionPresenter::OnPanelPlaced() {
  isPanelPlaced_ = true;
  ShowFileFault_();
}

void NetworkConnectionPresenter::ShowFileFault_() {
  if ((!unwritableFolder_ && !unreadablePlace_) || !isPanelPlaced_) return;
  eventInvoker_.CancelAllInvoke();
  // A file that can't be read is told first: the game can't go on without it, wherever it may save.
  if (unreadablePlace_)
    return view_->ShowCannotReadPanel(texts_->GetTextByKey("UnreadableFilesInfo"), *unreadablePlace_);
  view_->ShowCannotSavePanel(texts_->GetTextByKey("CannotSaveFiles", *unwritableFolder_));
}

void NetworkConnectionPresenter::OnSaveFailed_(const SaveError& failure) {
  LogWarn(Format("The game can't save in {0}: {1}", failure.Place(), failure.what()));
  unwritableFolder_ = failure.Place();
  ShowFileFault_();
}

void NetworkConnectionPresenter::OnReadFailed_(const UnreadableFileError& failure) {
  LogWarn(Format("The game can't read {0}: {1}", failure.Place(), failure.what()));
  unreadablePlace_ = failure.Place();
  ShowFileFault_();
}

bool NetworkConnectionPresenter::CanSaveAgain_() {
  if (unreadablePlace_ && FindUnreadable(*unreadablePlace_)) {
    ShowFileFault_();
    return false;
  }
  unreadablePlace_.reset();
  if (!unwritableFolder_) return true;
  if (!CanSaveIn(*unwritableFolder_)) return false;
  unwritableFolder_.reset();
  return true;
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
  // That the game can't save is told first: trying again will send what failed too.
  if (unwritableFolder_ || unreadablePlace_) return ShowFileFault_();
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
  presenter_->OnPanelPlaced();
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
