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
  HideBlockAndConnectingUI();
  description_->SetTextByKey(textKey);
  failure_->SetActive(true);
}

void NetworkPanelView::HideConfirmPanel_() {
  failure_->SetActive(false);
  onCloseMessage_();
}

}  // namespace zandrel
