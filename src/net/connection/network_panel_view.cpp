#include "net/connection/network_panel_view.h"

#include <algorithm>
#include <utility>

#include "engine/input/input_handler.h"
#include "engine/input/modal.h"
#include "engine/scene/world.h"
#include "framework/text/strings.h"
#include "ui/touch/touch_effects.h"

namespace zandrel {

REGISTER_VIEW(NetworkPanelView)

void NetworkPanelView::SetUpHook_() {
  confirm_->RegisterOnClick({this, &NetworkPanelView::HideConfirmPanel_});
  close_->RegisterOnClick({this, &NetworkPanelView::GiveUp_});
  // The block and the connecting view take presses that lead nowhere, which show no sparkle. A press on either, on the
  // connecting view's scrim as much as on the view, is told.
  for (Object* cover : {&*block_, &*connecting_}) {
    cover->GetOrAdd<NoTouchEffect>();
    cover->GetOrAdd<PointerListener>();
    for (PointerListener* taker : cover->GetAllInChildren<PointerListener>())
      taker->OnDown = [this](const PointerEvent&) { onBlockedPress_(); };
  }
  HideBlockAndConnectingUI();
  ShowFailure_(false);
}

void NetworkPanelView::ShowTouchBlock() {
  connecting_->SetActive(false);
  block_->SetActive(true);
}

void NetworkPanelView::ShowConnectingUI() {
  block_->SetActive(false);
  connecting_->SetActive(true);
}

void NetworkPanelView::HideBlockAndConnectingUI() {
  block_->SetActive(false);
  connecting_->SetActive(false);
}

void NetworkPanelView::ShowMessageConfirmPanel(std::string_view textKey) {
  description_->SetTextByKey(textKey);
  ShowPanel_(Shape::Connection);
}

void NetworkPanelView::ShowWrongTimePanel() {
  description_->SetTextByKey("WrongTimeInfo");
  ShowPanel_(Shape::WrongTime);
}

void NetworkPanelView::ShowCannotSavePanel(std::string_view message, Way way) {
  // A folder's name is shown as it is, whatever it holds.
  description_->SetLiteralText(message);
  ShowPanel_(Shape::CannotSave, way);
}

void NetworkPanelView::ShowCannotReadPanel(std::string_view message, std::string_view place) {
  description_->SetLiteralText(std::string(message) + "\n" + ShortenedPath(place));
  ShowPanel_(Shape::CannotRead);
}

void NetworkPanelView::ShowPanel_(Shape shape, Way way) {
  HideBlockAndConnectingUI();
  constexpr std::pair<Shape, std::string_view> kTitles[] = {
      {Shape::Connection, "NetworkFailedTitle"},
      {Shape::WrongTime, "WrongTimeTitle"},
      {Shape::CannotSave, "CannotSaveTitle"},
      {Shape::CannotRead, "UnreadableFilesTitle"},
  };
  title_->SetTextByKey(std::ranges::find(kTitles, shape, &std::pair<Shape, std::string_view>::first)->second);
  unplugged_->SetActive(shape == Shape::Connection);
  clock_->SetActive(shape == Shape::WrongTime);
  files_->SetActive(shape == Shape::CannotSave);
  padlock_->SetActive(shape == Shape::CannotRead);
  confirmLabel_->SetTextByKey(shape == Shape::Connection ? "ButtonConfirm"
                              : way == Way::CloseGame    ? "ButtonCloseGame"
                                                         : "ButtonTryAgain");
  close_->Hide();
  ShowFailure_(true);
}

void NetworkPanelView::HideConfirmPanel_() {
  ShowFailure_(false);
  onCloseMessage_();
}

void NetworkPanelView::GiveUp_() {
  ShowFailure_(false);
  onGiveUp_();
}

// A dialog beneath, whose plaque and close would stand out above the panel's frame, is covered whole; a screen alone
// is dimmed by the panel's own scrim, as a dialog's. So is a dialog that opens beneath it while it shows, as an entry
// pop-up under a start's Can't Save.
void NetworkPanelView::ShowFailure_(bool show) {
  cover_->SetActive(show && IsOverAnotherModal_());
  failure_->SetActive(show);
  SetUpdating_(show);
}

void NetworkPanelView::OnUpdate_(float /*deltaTime*/) { cover_->SetActive(IsOverAnotherModal_()); }

// Anything shown that dims the screen, as a dialog's scrim does, outside the panel itself.
bool NetworkPanelView::IsOverAnotherModal_() const {
  for (const Object* root : World::Current().Roots()) {
    for (const Modal* modal : root->GetAllInChildren<Modal>()) {
      const Object& dimmer = modal->GetObject();
      if (modal->IsEnabled() && dimmer.IsActiveInHierarchy() && !dimmer.IsWithin(GetObject())) return true;
    }
  }
  return false;
}

}  // namespace zandrel
