/*
 * Puts the bulletin and the editor's labels into their widgets, and hands on the typed text at a
 * confirm click.
 */
#include "social/guild/bulletin/bulletin_views.h"

namespace zandrel {

REGISTER_VIEW(BulletinView)
REGISTER_VIEW(BulletinModifyView)

void BulletinView::SetContent(const std::string& content, bool canModify) {
  content_->SetLiteralText(content);
  empty_->SetActive(content.empty());
  // Back to the start, so that a text scrolled down earlier does not open halfway.
  contentTransform_->SetOffset({0, 0});
  modifyButton_->SetVisible(canModify);
}

void BulletinModifyView::SetUpHook_() {
  // onConfirm_ is read at the click, so each opening can replace it after SetUp.
  confirmButton_->RegisterOnClick([this] { onConfirm_(content_->GetText()); });
  Hide();
}

void BulletinModifyView::SetLocalizationText(const std::string& title, const std::string& pleaseInput) {
  title_->SetText(title);
  content_->SetPlaceHolder(pleaseInput);
}

}  // namespace zandrel
