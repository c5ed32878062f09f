#include "modes/live/reply/reply_handler.h"

#include "app/model/account_info.h"
#include "engine/base/cause.h"
#include "engine/base/log.h"
#include "framework/localization/localization.h"
#include "lobby/currency_bar_facade.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

void AIDrawEventReplyHandler::Open() {
  customReply_->RegisterOnSendNormalComment([this](const std::string& text) { SendNormalComment_(text); });
  customReply_->RegisterOnSendSpecialComment([this](const std::string& text) { OpenSpecialCommentPanel_(text); });
  customReply_->RegisterOnNeedOpenRecommend([this] { recommend_->OpenPanel(); });
  recommend_->RegisterOnNeedSendRecommend([this](const std::string& text) { SendNormalComment_(text); });
  customReply_->OpenPanel();
}

void AIDrawEventReplyHandler::Close() {
  customReply_->ClosePanel();
  CloseDialog();
}

void AIDrawEventReplyHandler::CloseDialog() {
  recommend_->ClosePanel();
  donateDialog_->ClosePanel();
}

// Off air a send is ignored, like the bar's covered buttons: the server takes no comment then.
void AIDrawEventReplyHandler::SendNormalComment_(const std::string& content) {
  if (!customReply_->IsStreaming_()) return;
  recommend_->ClosePanel();
  customReply_->CoolDownSendNormal();
  addNormalComment_->RegisterOnReceived([this](const AddNormalCommentResultPacket& answer) {
    customReply_->ClearInput();
    OnRecvComment_(answer.Comments);
  });
  // A comment that the server turned down, or that was held back behind one unsure, stays typed, to be sent again at
  // once; one whose answer went unheard may have gone, so it leaves the input as a sent one does, and its send waits
  // out its cool-down.
  addNormalComment_->RegisterOnFailed([this] {
    if (unheard_->IsPendingFrom(Cause::Current())) return customReply_->ClearInput();
    customReply_->LiftSendNormalCoolDown();
  });
  addNormalComment_->Send(content);
}

void AIDrawEventReplyHandler::OpenSpecialCommentPanel_(const std::string& text) {
  donateDialog_->RegisterOnNeedSendSpecialComment(
      [this](const std::string& content, CommentType tier) { SendSpecialComment_(content, tier); });
  donateDialog_->OpenPanel(text);
}

void AIDrawEventReplyHandler::SendSpecialComment_(const std::string& content, CommentType tier) {
  if (!customReply_->IsStreaming_()) return;
  donateDialog_->ClosePanel();
  customReply_->CoolDownSendSpecial();
  addSpecialComment_->RegisterOnReceived([this](const AddDonateCommentResultPacket& answer) {
    customReply_->ClearInput();
    OnRecvComment_(answer.Comments);
  });
  addSpecialComment_->RegisterOnFailed([this] {
    if (unheard_->IsPendingFrom(Cause::Current())) return customReply_->ClearInput();
    customReply_->LiftSendSpecialCoolDown();
  });
  addSpecialComment_->Send(content, tier);
}

void AIDrawEventReplyHandler::ShowAsRead() {
  if (customReply_->IsShown()) ShowBalances_();
}

void AIDrawEventReplyHandler::ShowBalances_() {
  customReply_->RefreshPanel();
  currencyBar_->SetCurrency(AIDrawEventDefine::kDonateCurrencyType,
                            accountInfo_->GetCurrentCurrency(AIDrawEventDefine::kDonateCurrencyType));
}

// The balances come from the server, never from what the client would have spent.
void AIDrawEventReplyHandler::OnRecvComment_(const std::vector<Comment>& comments) {
  getPlayerCurrency_->RegisterOnEndOfExecuted([this] { ShowBalances_(); });
  getPlayerCurrency_->Execute();
  onNeedSetCommentsEvent_(comments);
  canClaimGift_->SetAlreadySendMsg(true);
}

}  // namespace zandrel
