// Talking to the host: the reply bar's free comment, the donate dialog's paid one in three tiers, and the ready
// phrases; each kind cools down for 10 s, and both sends work only while a live runs.
#pragma once

#include <string>
#include <vector>

#include "app/model/account_steps.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view.h"
#include "framework/view/view_factory.h"
#include "modes/live/model/live_models.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/input_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class AccountInfo;
class CurrencyBarFacade;
class DialogObserver;
class GameDateTimeRegulator;
class LocalizationTextDefineModel;
class StoreObserver;
class TextField;
class TimeUnitParser;

// Without the characters that would read as markup, a name or a cut of the story, and cut by whole characters to
// `byteLimit` (a character beyond ASCII counts twice per UTF-16 unit).
std::string FilterReplyText(std::string_view text, int byteLimit);

// 1 right after a send, falling to 0 at 10 s.
float SendCoolDownRatio(DateTime sentAt, DateTime now);

// A text field that filters what is typed: the block list and the long limit while typing, the short one at the end.
// `onBlocked` hears of each change that brought a character of the block list, so that the player is told why it
// did not stay.
void SetReplyFilters(TextField& field, Callback<> onBlocked);

// What the player is told then: which characters a comment can't hold.
void TellBlockedReplyCharacters(DialogObserver& dialogs, const LocalizationTextDefineModel& texts);

// Template live/custom_reply.
class AIDrawEventCustomReplyView : public UIViewBase {
 public:
  void RegisterOnSendNormalComment(Callback<> action);
  void RegisterOnInputCommentTextChanged(Callback<> action);
  void RegisterOnSendSpecialComment(Callback<> action);
  void RegisterOnOpenRecommendButtonClick(Callback<> action);
  void RegisterOnBlockedCharacter(Callback<> action) { onBlockedCharacter_ = std::move(action); }
  void SetCustomTextHint(const std::string& text);
  void SetCustomText(const std::string& text);
  std::string GetCustomText() const;
  void SetRemainSendNormalCount(int count);
  void SetSendNormalEnableAction(bool enabled);
  void SetSendNormalEnable(bool enabled);
  void SetSendNormalCDRatio(float ratio);
  void SetSendSpecialEnableAction(bool enabled);
  void SetSendSpecialEnable(bool enabled);
  void SetSendSpecialCDRatio(float ratio);
  void SetLiveEndRemainTimeActive(bool active);
  void SetLiveEndRemainTimeTitle(const std::string& text);
  void SetLiveEndRemainTime(const std::string& text);

 private:
  void SetUpHook_() override;

  Child<UIInputView> inputField_{this, "input"};
  Child<UITextView> remainSendNormalCount_{this, "send_normal/count"};
  Child<UIButtonView> sendNormal_{this, "send_normal"};
  Child<Image> sendNormalCD_{this, "send_normal/cool_down"};
  Child<Object> disableSendNormal_{this, "send_normal/disabled"};
  Child<UIButtonView> sendSpecial_{this, "send_special"};
  Child<Image> sendSpecialCD_{this, "send_special/cool_down"};
  Child<Object> disableSendSpecial_{this, "send_special/disabled"};
  Child<UIButtonView> openRecommend_{this, "open_recommend"};
  Child<Object> liveEndRemainTimeRoot_{this, "live_end"};
  Child<UITextView> liveEndRemainTimeTitle_{this, "live_end/title"};
  Child<UITextView> liveEndRemainTime_{this, "live_end/time"};
  Callback<> onTextChanged_;
  Callback<> onBlockedCharacter_;
};

class AIDrawEventCustomReplyPresenter {
 public:
  static constexpr float kSendCDSec = 10;
  static constexpr float kUpdateSendStateCDSec = 0.1f;
  static constexpr int kStartShowLiveEndRemainTimeRemainSec = 300;

  void OpenPanel();
  void RefreshPanel();
  void ClosePanel();
  void ClearInput() { view_->View().SetCustomText(""); }
  void CoolDownSendNormal();
  void CoolDownSendSpecial();
  void RegisterOnSendNormalComment(Callback<const std::string&> action) {
    onSendNormalCommentEvent_ = std::move(action);
  }
  void RegisterOnSendSpecialComment(Callback<const std::string&> action) {
    onSendSpecialCommentEvent_ = std::move(action);
  }
  void RegisterOnNeedOpenRecommend(Callback<> action);
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  // Whether the live runs by the game's clock: comments are taken only then.
  bool IsStreaming_() const;

 private:
  void KeepUpdatingSendState_();
  void KeepUpdatingLiveEndRemainTime_();
  bool IsShowLiveEndRemainTime_() const;
  void UpdateSendState_();
  void OnSendNormalComment_();

  Inject<IAssetKeyViewFactory<AIDrawEventCustomReplyView>> view_;
  Inject<AccountInfo> accountInfo_;
  Inject<GetEventInfoProtocolModel> eventInfo_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<DialogObserver> dialogs_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> timeUnits_;
  EventInvoker eventInvoker_;
  DateTime prevSendNormalTime_;
  DateTime prevSendSpecialTime_;
  Callback<const std::string&> onSendNormalCommentEvent_;
  Callback<const std::string&> onSendSpecialCommentEvent_;
};

// Template live/donate_dialog: the three paid tiers.
class AIDrawEventDonateDialogView : public UIViewBase {
 public:
  void RegisterOnCloseButtonClick(Callback<> action);
  void RegisterOnSendButtonClick(Callback<CommentType> action) { onSendButtonClick_ = std::move(action); }
  void RegisterOnBlockedCharacter(Callback<> action) { onBlockedCharacter_ = std::move(action); }
  void SetTitle(const std::string& text);
  void SetInputTextHint(const std::string& text);
  void SetSendHint(const std::string& text);
  std::string GetInputText() const;
  void SetInputText(const std::string& text);
  void SetSendPrice(DonatePrice price, Color color, const std::string& text);

 private:
  void SetUpHook_() override;

  Child<UIButtonView> close_{this, "close"};
  Child<UITextView> title_{this, "title"};
  Child<UIInputView> inputField_{this, "input"};
  Child<UITextView> sendHint_{this, "send_hint"};
  Children<UIButtonView> sendBtn_{this, "tier"};
  Children<UITextView> sendPrice_{this, "price"};
  Callback<CommentType> onSendButtonClick_;
  Callback<> onBlockedCharacter_;
};

class AIDrawEventDonateDialogPresenter {
 public:
  void OpenPanel(const std::string& text);
  void ClosePanel() { view_->View().Hide(); }
  void RegisterOnNeedSendSpecialComment(Callback<const std::string&, CommentType> action) {
    onNeedSendSpecialCommentEvent_ = std::move(action);
  }

 private:
  void OnSendButtonClick_(CommentType tier);

  Inject<IAssetKeyViewFactory<AIDrawEventDonateDialogView>> view_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<StoreObserver> store_;
  Inject<DialogObserver> dialogs_;
  Callback<const std::string&, CommentType> onNeedSendSpecialCommentEvent_;
};

// Template live/recommend: ready phrases, each sent as a free comment with one tap.
class AIDrawEventRecommendView : public UIViewBase {
 public:
  void RegisterOnCloseButtonClick(Callback<> action);
  void RegisterOnRecommendSent(Callback<const std::string&> action) { onRecommendSent_ = std::move(action); }

 private:
  void SetUpHook_() override;

  Child<UIButtonView> close_{this, "close"};
  Children<UIButtonView> recommends_{this, "phrase"};
  Callback<const std::string&> onRecommendSent_;
};

class AIDrawEventRecommendPresenter {
 public:
  void OpenPanel();
  void ClosePanel() { view_->View().Hide(); }
  void RegisterOnNeedSendRecommend(Callback<const std::string&> action) {
    view_->View().RegisterOnRecommendSent(std::move(action));
  }

 private:
  Inject<IAssetKeyViewFactory<AIDrawEventRecommendView>> view_;
};

class AIDrawEventReplyHandler {
 public:
  void Open();
  void Close();
  void CloseDialog();
  void RefreshCustomReplyDirectly() { customReply_->RefreshPanel(); }
  void OnUpdate(float deltaTime) { customReply_->OnUpdate(deltaTime); }
  void RegisterOnNeedSetComments(Callback<const std::vector<Comment>&> action) {
    onNeedSetCommentsEvent_ = std::move(action);
  }

 private:
  void SendNormalComment_(const std::string& content);
  void OpenSpecialCommentPanel_(const std::string& text);
  void SendSpecialComment_(const std::string& content, CommentType tier);
  void OnRecvComment_(const std::vector<Comment>& comments);

  Inject<AIDrawEventCustomReplyPresenter> customReply_;
  Inject<AIDrawEventRecommendPresenter> recommend_;
  Inject<AIDrawEventDonateDialogPresenter> donateDialog_;
  Inject<CurrencyBarFacade> currencyBar_;
  Inject<AddNormalCommentQueueCommand> addNormalComment_;
  Inject<AddSpecialCommentQueueCommand> addSpecialComment_;
  Inject<GetPlayerCurrencyQueueCommand> getPlayerCurrency_;
  Inject<AccountInfo> accountInfo_;
  Inject<AIDrawEventCanClaimGiftLocalTxtModel> canClaimGift_;
  Callback<const std::vector<Comment>&> onNeedSetCommentsEvent_;
};

}  // namespace zandrel
