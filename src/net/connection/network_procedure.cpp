#include "net/connection/network_procedure.h"

#include <algorithm>
#include <utility>

#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "framework/files/txt_model.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "framework/view/view_bindings.h"
#include "net/connection/network_panel_view.h"
#include "net/lanes.h"
#include "ui/dialogs/common_dialogs.h"
#include "ui/screen/screen_views.h"

namespace zandrel {
namespace {

constexpr float kShowConnectingDelaySeconds = 2;

// What the Can't Save panel says of each fault: {0} is the folder, {1} the system's own words; of another user's file,
// {0} is that file and {1} whose it is, in words of their own where the game was removing it or taking records back
// from it.
constexpr std::pair<SaveFault, std::string_view> kCannotSaveTexts[] = {
    {SaveFault::NoSpace, "CannotSaveNoSpace"},       {SaveFault::ReadOnly, "CannotSaveReadOnly"},
    {SaveFault::NoRight, "CannotSaveNoRight"},       {SaveFault::FolderRemoved, "CannotSaveFolderRemoved"},
    {SaveFault::OthersFile, "CannotSaveOthersFile"}, {SaveFault::Other, "CannotSaveFiles"},
};

std::string_view CannotSaveText(const SaveError& failure) {
  if (failure.Fault() == SaveFault::OthersFile && failure.IsRemoval()) return "CannotRemoveOthersFile";
  if (failure.Fault() == SaveFault::OthersFile && failure.WhatChange() == SaveError::Change::TakeBack)
    return "CannotTakeBackOthersRecords";
  return std::ranges::find(kCannotSaveTexts, failure.Fault(), &std::pair<SaveFault, std::string_view>::first)->second;
}

}  // namespace

void NetworkConnectionPresenter::RegisterOnPlayerClickCloseFailedButtonEvent(Callback<> onClosed) {
  onClosed_ = std::move(onClosed);
  view_->RegisterCloseNetworkMessageEvent([this] { OnClosed_(false); });
  view_->RegisterGiveUpEvent([this] { OnClosed_(true); });
}

void NetworkConnectionPresenter::OnClosed_(bool isGivenUp) {
  if (!CanSaveAgain_()) return;  // The failure shows the panel again.
  onClosed_();
  Callback<> onTryAgain = std::exchange(onLinkTryAgain_, {});
  Callback<> onGiveUp = std::exchange(onLinkGiveUp_, {});
  isGivenUp ? onGiveUp() : onTryAgain();
  for (const Callback<>& work : std::exchange(onceSaving_, {})) work();
}

void NetworkConnectionPresenter::RunOnceSaving(Callback<> work) {
  if (!unwritable_ && !unreadablePlace_ && CanSaveIn(AccountDataFolder())) return work();
  onceSaving_.push_back(std::move(work));
  ShowFileFault_();
}

void NetworkConnectionPresenter::OnPanelPlaced() {
  isPanelPlaced_ = true;
  view_->RegisterOnBlockedPress({this, &NetworkConnectionPresenter::OnBlockedPress_});
  ShowFileFault_();
}

void NetworkConnectionPresenter::ShowFileFault_() {
  if ((!unwritable_ && !unreadablePlace_) || !isPanelPlaced_) return;
  eventInvoker_.CancelAllInvoke();
  // A file that can't be read is told first: the game can't go on without it, wherever it may save.
  if (unreadablePlace_)
    return view_->ShowCannotReadPanel(texts_->GetTextByKey("UnreadableFilesInfo"), *unreadablePlace_);
  const SaveFault fault = unwritable_->Fault();
  view_->ShowCannotSavePanel(
      texts_->GetTextByKey(CannotSaveText(*unwritable_), unwritable_->Place(),
                           fault == SaveFault::OthersFile ? unwritable_->Owner() : unwritable_->SystemWords()),
      fault == SaveFault::FolderRemoved ? NetworkPanelView::Way::CloseGame : NetworkPanelView::Way::TryAgain);
}

void NetworkConnectionPresenter::OnSaveFailed_(const SaveError& failure) {
  LogWarn(Format("The game can't save in {0}: {1}", failure.Place(), failure.what()));
  unwritable_ = failure;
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
  if (!unwritable_) return true;
  // No save reaches a data folder removed while the game held it, whatever stands at its name since, until the game
  // starts anew: the panel's button closes the game, as it says, the panel staying until it has gone. What was paid
  // and not yet settled is the store's and the server's to give again at the next start, as after any close.
  if (unwritable_->Fault() == SaveFault::FolderRemoved) {
    ShowFileFault_();
    LogWarn(Format("The game closes, since {0} was removed while it ran", unwritable_->Place()));
    App::Current().Quit();
    return false;
  }
  // Another user's file is left whole: the save goes on only once it is the game's user's, or gone.
  if (unwritable_->Fault() == SaveFault::OthersFile) {
    if (IsAnotherUsers(unwritable_->Place())) {
      ShowFileFault_();
      return false;
    }
  } else if (const std::string folder = unwritable_->Place(); !CanSaveIn(folder)) {
    return false;  // The probe's failure, told as it is thrown, takes the place of the one kept.
  } else if (!LocalFile::SetAsideThoseKeptInPlace()) {
    return false;  // A damaged file that the disk would not let be set aside, the same.
  }
  unwritable_.reset();
  return true;
}

void NetworkConnectionPresenter::OnRequestSent() {
  isRequestOut_ = true;
  if (isPressWaiting_) {
    view_->ShowConnectingUI();
  } else {
    view_->ShowTouchBlock();
  }
  eventInvoker_.Invoke(this, &NetworkConnectionPresenter::ShowConnectingView_, kShowConnectingDelaySeconds);
}

void NetworkConnectionPresenter::OnRequestAnswered() {
  isRequestOut_ = false;
  eventInvoker_.CancelAllInvoke();
  // The next request of a chain goes out as this answer is handled: the view stays rather than showing again.
  if (isPressWaiting_) return World::Current().Post({this, &NetworkConnectionPresenter::EndPressedWait_});
  view_->HideBlockAndConnectingUI();
}

void NetworkConnectionPresenter::OnBlockedPress_() {
  isPressWaiting_ = true;
  view_->ShowConnectingUI();
}

void NetworkConnectionPresenter::EndPressedWait_() {
  if (isRequestOut_ || !isPressWaiting_) return;
  isPressWaiting_ = false;
  view_->HideBlockAndConnectingUI();
}

void NetworkConnectionPresenter::ShowConnectionError(ConnectionFault fault) {
  isRequestOut_ = false;
  isPressWaiting_ = false;
  eventInvoker_.CancelAllInvoke();
  if (givenWay_) return view_->HideBlockAndConnectingUI();
  ShowFault_(fault);
}

void NetworkConnectionPresenter::ShowLinkError(ConnectionFault fault, Callback<> onTryAgain, Callback<> onGiveUp) {
  onLinkTryAgain_ = std::move(onTryAgain);
  onLinkGiveUp_ = std::move(onGiveUp);
  if (!givenWay_) ShowFault_(fault);
}

void NetworkConnectionPresenter::ShowFault_(ConnectionFault fault) {
  // That the game can't save is told first: trying again will send what failed too.
  if (unwritable_ || unreadablePlace_) return ShowFileFault_();
  if (fault == ConnectionFault::CertificateDates) {
    view_->ShowWrongTimePanel();
  } else {
    view_->ShowMessageConfirmPanel("ConnectProtocolFailed");
  }
  if (onLinkGiveUp_) view_->OfferGiveUp();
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
    // A scene without the toast, as a test's, tells nothing more than its caller does.
    lanes.OnWriteHeldBack = [&kernel](int secondsAtMost) {
      if (kernel.IsBound<PopUpMessagePresenter>()) {
        kernel.Get<PopUpMessagePresenter>().PopUpMessage(
            kernel.Get<LocalizationTextDefineModel>().GetTextByKey("WriteStillBeingChecked", secondsAtMost));
      }
    };
  });
}

}  // namespace zandrel
