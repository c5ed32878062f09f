/*
 * Fills the bulletin's panel and its editor from the text held in the local model; nothing here
 * fetches or sends. Each opening reads the model anew, so a panel left open does not follow later
 * changes. SetUp prepares the views and their fixed texts, and comes before the first opening.
 */
#include "social/guild/bulletin/bulletin_presenters.h"

#include "framework/localization/localization.h"
#include "social/guild/model/guild_cache.h"

namespace zandrel {

void BulletinPresenter::SetUp() {
  bulletinView_->SetUp();
  bulletinView_->SetTitle(localizationTextDefineModel_->GetTextByKey("GuildNoticeBoard"));
}

void BulletinPresenter::OpenPanel() {
  const OpenGuildIdentity standing = guildParser_->GetOpenGuildIdentity(guildLocalModel_->GetSelfGuild().Identity);
  // The rank is read at each opening, so a member promoted meanwhile gets the edit button the next
  // time the panel opens.
  const bool canModify = standing == OpenGuildIdentity::CoLeader || standing == OpenGuildIdentity::Leader;
  bulletinView_->Show();
  bulletinView_->RegisterOnCloseButtonClick([this] { bulletinView_->Hide(); });
  bulletinView_->SetContent(bulletinLocalModel_->GetBulletin(), canModify);
}

void BulletinPresenter::ClosePanel() { bulletinView_->Hide(); }

void BulletinModifyPresenter::SetUp() {
  bulletinModifyView_->SetUp();
  bulletinModifyView_->SetLocalizationText(
      localizationTextDefineModel_->GetTextByKey("GuildNoticeBoardContent"),
      localizationTextDefineModel_->GetTextByKey("GuildNoticeBoardPleaseEnterContent"));
}

void BulletinModifyPresenter::OpenPanel(Callback<const std::string&, bool> onConfirm, Callback<> onClose) {
  // Kept to compare with on confirm: opened with "abc", confirming "abc" passes false and "abc!"
  // passes true. Confirming does not close the panel; that is left to onConfirm.
  recordBulletin_ = bulletinLocalModel_->GetBulletin();
  bulletinModifyView_->RegisterOnConfirmButtonClick(
      [this, onConfirm](const std::string& text) { onConfirm(text, text != recordBulletin_); });
  bulletinModifyView_->RegisterOnCloseButtonClick([this, onClose = std::move(onClose)] {
    ClosePanel();
    onClose();
  });
  bulletinModifyView_->Show();
  bulletinModifyView_->SetContent(recordBulletin_);
}

void BulletinModifyPresenter::ClosePanel() { bulletinModifyView_->Hide(); }

}  // namespace zandrel
