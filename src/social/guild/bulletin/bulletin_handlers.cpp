/*
 * Runs the two flows behind the bulletin. Opening registers Show_ with the get command and then
 * executes it, so the panel opens from the command's callback and reads the text from the model.
 * Confirming an edit sends the text and closes the editor when the answer comes. The success and
 * dropped callbacks have to be registered before the editor is used.
 */
#include "social/guild/bulletin/bulletin_handlers.h"

#include "net/protocols/common/call_result.h"
#include "social/guild/model/guild_texts.h"
#include "ui/dialogs/common_dialogs.h"

namespace zandrel {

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
  // A bulletin already read needs nothing more. For an unread one the seen state is set before the
  // callback runs, so a listener that reads the state finds it read.
  if (!bulletinTxtModel_->CheckNeverSeenBefore()) return;
  bulletinTxtModel_->SetAlreadySeenState();
  onNeedRefreshBulletinRedDot_();
}

void BulletinModifyHandler::OpenPanel() {
  bulletinModifyPresenter_->OpenPanel(
      [this](const std::string& bulletin, bool needRefresh) { OnConfirm_(bulletin, needRefresh); },
      [this] { onModifyDropped_(); });
}

void BulletinModifyHandler::ClosePanel() { bulletinModifyPresenter_->ClosePanel(); }

// The server alone judges the text; the editor has seen what it wrote.
void BulletinModifyHandler::OnConfirm_(const std::string& bulletin, bool needRefresh) {
  if (!needRefresh) {
    ClosePanel();
    return onModifyDropped_();
  }
  setGuildBulletinQueueCommand_->RegisterOnReciveProtocol([this](int result) {
    // The editor closes before the result is looked at, so a refused edit also leads back to the
    // old bulletin, with the reason popped up after it.
    ClosePanel();
    if (result != CallResult::kSuccess) {
      onModifyDropped_();
      return popUpMessagePresenter_->PopUpMessageWithKey(
          GuildSendCommandResultMsgKeyModel::GetSetBulletinResultMsgKey(result));
    }
    onModifySuccess_();
    bulletinTxtModel_->SetAlreadySeenState();
  });
  setGuildBulletinQueueCommand_->Send(bulletin);
}

}  // namespace zandrel
