#include "net/connection/network_panel_view.h"

namespace zandrel {

REGISTER_VIEW(NetworkPanelView)

void NetworkPanelView::SetUpHook_() {
  confirm_->RegisterOnClick({this, &NetworkPanelView::HideConfirmPanel_});
  HideBlockAndConnectingUI();
  failure_->SetActive(false);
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
  ShowPanel_(false);
}

void NetworkPanelView::ShowCannotSavePanel(std::string_view message) {
  // A folder's name is shown as it is, whatever it holds.
  description_->SetLiteralText(message);
  ShowPanel_(true);
}

void NetworkPanelView::ShowPanel_(bool isCannotSave) {
  HideBlockAndConnectingUI();
  title_->SetTextByKey(isCannotSave ? "CannotSaveTitle" : "NetworkFailedTitle");
  unplugged_->SetActive(!isCannotSave);
  files_->SetActive(isCannotSave);
  confirmLabel_->SetTextByKey(isCannotSave ? "ButtonTryAgain" : "ButtonConfirm");
  failure_->SetActive(true);
}

void NetworkPanelView::HideConfirmPanel_() {
  failure_->SetActive(false);
  onCloseMessage_();
}

}  // namespace zandrel
