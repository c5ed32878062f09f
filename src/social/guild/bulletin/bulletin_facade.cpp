#include "social/guild/bulletin/bulletin_facade.h"

#include "engine/widgets/scroll_view.h"
#include "framework/localization/localization.h"
#include "net/protocols/common/call_result.h"
#include "social/guild/model/guild_builder.h"
#include "social/guild/model/guild_cache.h"
#include "social/guild/model/guild_life_files.h"
#include "social/guild/model/guild_steps.h"
#include "social/guild/model/guild_texts.h"
#include "ui/dialogs/common_dialogs.h"

namespace zandrel {

REGISTER_VIEW(BulletinView)
REGISTER_VIEW(BulletinModifyView)

void BulletinView::SetContent(const std::string& content, bool canModify) {
  content_->SetLiteralText(content);
  empty_->SetActive(content.empty());
  contentTransform_->SetOffset({0, 0});
  modifyButton_->SetVisible(canModify);
}

void BulletinModifyView::SetUpHook_() {
  confirmButton_->RegisterOnClick([this] { onConfirm_(content_->GetText()); });
  Hide();
}

void BulletinModifyView::SetLocalizationText(const std::string& title, const std::string& pleaseInput) {
  title_->SetText(title);
  content_->SetPlaceHolder(pleaseInput);
}

void BulletinPresenter::SetUp() {
  bulletinView_->SetUp();
  bulletinView_->SetTitle(localizationTextDefineModel_->GetTextByKey("GuildNoticeBoard"));
}

void BulletinPresenter::OpenPanel() {
  const OpenGuildIdentity standing = guildParser_->GetOpenGuildIdentity(guildLocalModel_->GetSelfGuild().Identity);
  const bool canModify = standing == OpenGuildIdentity::CoLeader || standing == OpenGuildIdentity::Leader;
  bulletinView_->Show();
  bulletinView_->RegisterOnCloseButtonClick([this] { bulletinView_->Hide(); });
  bulletinView_->SetContent(bulletinLocalModel_->GetBulletin(), canModify);
}

void BulletinPresenter::ClosePanel() { bulletinView_->Hide(); }

void BulletinHandler::OpenPanel() {
  getGuildBulletinQueueCommand_->RegisterOnReciveProtocol({this, &BulletinHandler::Show_});
  if (bulletinTxtModel_->CheckNeverSeenBefore()) return getGuildBulletinQueueCommand_->Execute();
  getGuildBulletinQueueCommand_->ExecuteWithCooling();
}

void BulletinHandler::ReOpenPanel() {
  getGuildBulletinQueueCommand_->RegisterOnReciveProtocol({this, &BulletinHandler::Show_});
  getGuildBulletinQueueCommand_->Execute();
}

void BulletinHandler::Show_() {
  bulletinPresenter_->OpenPanel();
  if (!bulletinTxtModel_->CheckNeverSeenBefore()) return;
  bulletinTxtModel_->SetAlreadySeenState();
  onNeedRefreshBulletinRedDot_();
}

void BulletinModifyPresenter::SetUp() {
  bulletinModifyView_->SetUp();
  bulletinModifyView_->SetLocalizationText(
      localizationTextDefineModel_->GetTextByKey("GuildNoticeBoardContent"),
      localizationTextDefineModel_->GetTextByKey("GuildNoticeBoardPleaseEnterContent"));
}

void BulletinModifyPresenter::OpenPanel(Callback<const std::string&, bool> onConfirm) {
  recordBulletin_ = bulletinLocalModel_->GetBulletin();
  bulletinModifyView_->RegisterOnConfirmButtonClick(
      [this, onConfirm](const std::string& text) { onConfirm(text, text != recordBulletin_); });
  bulletinModifyView_->RegisterOnCloseButtonClick({this, &BulletinModifyPresenter::ClosePanel});
  bulletinModifyView_->Show();
  bulletinModifyView_->SetContent(recordBulletin_);
}

void BulletinModifyPresenter::ClosePanel() { bulletinModifyView_->Hide(); }

void BulletinModifyHandler::OpenPanel() {
  bulletinModifyPresenter_->OpenPanel(
      [this](const std::string& bulletin, bool needRefresh) { OnConfirm_(bulletin, needRefresh); });
}

void BulletinModifyHandler::ClosePanel() { bulletinModifyPresenter_->ClosePanel(); }

// The server alone judges the text; the editor has seen what it wrote.
void BulletinModifyHandler::OnConfirm_(const std::string& bulletin, bool needRefresh) {
  if (!needRefresh) return ClosePanel();
  setGuildBulletinQueueCommand_->RegisterOnReciveProtocol([this](int result) {
    ClosePanel();
    if (result != CallResult::kSuccess)
      return popUpMessagePresenter_->PopUpMessageWithKey(
          GuildSendCommandResultMsgKeyModel::GetSetBulletinResultMsgKey(result));
    onModifySuccess_();
    bulletinTxtModel_->SetAlreadySeenState();
  });
  setGuildBulletinQueueCommand_->Send(bulletin);
}

void BulletinFacade::SetUp() {
  bulletinPresenter_->SetUp();
  bulletinModifyPresenter_->SetUp();
  bulletinPresenter_->RegisterOnModifyButtonClick([this] { bulletinModifyHandler_->OpenPanel(); });
  bulletinModifyHandler_->RegisterOnModifySuccess([this] { bulletinHandler_->ReOpenPanel(); });
}

void BulletinFacade::ClosePanel() {
  bulletinPresenter_->ClosePanel();
  bulletinModifyHandler_->ClosePanel();
}

}  // namespace zandrel
