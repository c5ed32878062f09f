/*
 * Binds the dialogs and routes the requests made through DialogObserver. DialogsModule declares
 * the bindings. DialogSetter::SetUp then puts the views on the canvas and registers with the
 * observer, after which a request goes through OnShowDialog_ to the presenter of its type.
 * OnUpdate has to be called regularly, because the toast's timer and the pay-refresh dialog's
 * polling run on it.
 */
#include "ui/dialogs/dialogs_module.h"

#include "framework/audio/clips.h"
#include "framework/view/view_bindings.h"
#include "ui/dialogs/common_dialog_views.h"
#include "ui/dialogs/common_dialogs.h"
#include "ui/dialogs/dialog_observer.h"
#include "ui/dialogs/new_season_dialog.h"
#include "ui/dialogs/purchase_dialogs.h"
#include "ui/lobby_canvases.h"

namespace zandrel {
namespace {

// The comma fold works from left to right, so the views are placed in the order in which they are
// listed.
template <class... Views>
void PlaceViews(Object& parent) {
  (PlaceView(*Inject<Views>(), parent), ...);
}

}  // namespace

void DialogSetter::SetUp(Object& systemCanvas) {
  // The toast is placed last, after the dialogs. The pay-refresh and new-season views are not
  // listed, since lazy factories make them.
  PlaceViews<AnnouncementDialogView, SimpleConfirmPurchaseDialogView, DoubleCheckDialogView, SimpleDialogView,
             PopUpMessageView>(systemCanvas);
  // The observer keeps a single handler for showing and one for closing, so another setter
  // registering with it would take over the requests.
  observer_->RegisterOnShowDialog({this, &DialogSetter::OnShowDialog_});
  observer_->RegisterOnForceCloseDialog({this, &DialogSetter::OnForceCloseDialog_});
  // Without this call the confirmation would show, but its buttons would lead to no callback.
  doubleCheck_->SetUp();
}

void DialogSetter::OnUpdate(float deltaTime) {
  popUpMessage_->OnUpdate(deltaTime);
  payRefresh_->OnUpdate(deltaTime);
}

void DialogSetter::OnShowDialog_(DialogType type, const DialogData& data) {
  if (type == DialogType::Simple) ShowSimpleDialog_(data);
  if (type == DialogType::DoubleCheck) ShowDoubleCheckDialog_(data);
  if (type == DialogType::PopMsg) ShowPopMsgDialog_(data);
}

// Calls Close directly instead of the click handlers, so the pending callbacks are dropped without
// running.
void DialogSetter::OnForceCloseDialog_(DialogType type) {
  if (type == DialogType::Simple) simple_->Close();
  if (type == DialogType::DoubleCheck) doubleCheck_->Close();
}

void DialogSetter::ShowSimpleDialog_(const DialogData& data) {
  // Registered even if the request brings no action, so that the action of a message still showing
  // is replaced and cannot run for this one.
  simple_->RegisterOnClickConfirmButton(data.OnClickConfirm);
  if (data.UseMsgKey) {
    simple_->OpenWithLocalizationKey(data.Content, SoundClip::ScaleUI);
  } else {
    simple_->OpenWithContentText(data.Content, SoundClip::ScaleUI);
  }
}

void DialogSetter::ShowDoubleCheckDialog_(const DialogData& data) {
  doubleCheck_->RegisterOnClickConfirmButton(data.OnClickConfirm);
  doubleCheck_->RegisterOnClickCancelButton(data.OnClickCancel);
  doubleCheck_->RegisterOnClickCloseButton(data.OnClickClose);
  if (data.UseMsgKey) {
    doubleCheck_->OpenWithLocalizationKey(data.Content);
  } else {
    doubleCheck_->OpenWithContentText(data.Content);
  }
}

// Reads only the text and whether it is a key. A toast has no buttons, so callbacks in the request
// play no part.
void DialogSetter::ShowPopMsgDialog_(const DialogData& data) {
  if (data.UseMsgKey) {
    popUpMessage_->PopUpMessageWithKey(data.Content);
  } else {
    popUpMessage_->PopUpMessage(data.Content);
  }
}

void DialogsModule(Kernel& kernel) {
  kernel.BindEach<DialogSetter, DialogObserver, PopUpMessagePresenter, SimpleDialogPresenter,
                  DoubleCheckDialogPresenter, AnnouncementDialogPresenter, StartNewSeasonDialogPresenter,
                  SimpleConfirmPurchaseDialogPresenter, PayRefreshDialogPresenter>();
  BindToTemplate<PopUpMessageView>(kernel, "dialogs/toast");
  BindToTemplate<SimpleDialogView>(kernel, "dialogs/simple");
  BindToTemplate<DoubleCheckDialogView>(kernel, "dialogs/double_check");
  BindToTemplate<AnnouncementDialogView>(kernel, "dialogs/announcement");
  BindToTemplate<SimpleConfirmPurchaseDialogView>(kernel, "dialogs/confirm_purchase");
  // Presenters reach these two through ILazyViewFactory, and ask whether the view exists or is
  // active where they must not create it.
  BindToLazyViewFactory<PayRefreshDialogView, DialogCanvasAttr>(kernel, "dialogs/pay_refresh");
  BindToLazyViewFactory<StartNewSeasonDialogView, DialogCanvasAttr>(kernel, "dialogs/new_season");
}

}  // namespace zandrel
