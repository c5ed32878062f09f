// Talking to the host: the sends of free and paid comments, and the comments that come back.
#pragma once

#include <string>
#include <vector>

#include "app/model/account_steps.h"
#include "modes/live/model/live_models.h"
#include "modes/live/reply/reply_presenters.h"
#include "net/unheard_writes.h"

namespace zandrel {

class AccountInfo;
class CurrencyBarFacade;
class DialogObserver;
class LocalizationTextDefineModel;

class AIDrawEventReplyHandler {
 public:
  void Open();
  void Close();
  void CloseDialog();
  void RefreshCustomReplyDirectly() { customReply_->RefreshPanel(); }
  // Once the balances are read again after a comment whose answer went unheard: an open panel shows the comments left
  // and the bar what the server holds.
  void ShowAsRead();
  void OnUpdate(float deltaTime) { customReply_->OnUpdate(deltaTime); }
  void RegisterOnNeedSetComments(Callback<const std::vector<Comment>&> action) {
    onNeedSetCommentsEvent_ = std::move(action);
  }

 private:
  void SendNormalComment_(const std::string& content);
  void OpenSpecialCommentPanel_(const std::string& text);
  void SendSpecialComment_(const std::string& content, CommentType tier);
  void OnRecvComment_(const std::vector<Comment>& comments);
  void ShowBalances_();

  Inject<AIDrawEventCustomReplyPresenter> customReply_;
  Inject<AIDrawEventRecommendPresenter> recommend_;
  Inject<AIDrawEventDonateDialogPresenter> donateDialog_;
  Inject<CurrencyBarFacade> currencyBar_;
  Inject<AddNormalCommentQueueCommand> addNormalComment_;
  Inject<AddSpecialCommentQueueCommand> addSpecialComment_;
  Inject<GetPlayerCurrencyQueueCommand> getPlayerCurrency_;
  Inject<AccountInfo> accountInfo_;
  Inject<AIDrawEventCanClaimGiftLocalTxtModel> canClaimGift_;
  Inject<UnheardWrites> unheard_;
  Callback<const std::vector<Comment>&> onNeedSetCommentsEvent_;
};

}  // namespace zandrel
