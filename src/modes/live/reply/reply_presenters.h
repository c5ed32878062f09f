// Talking to the host: each kind of comment cools down for 10 s, and both sends work only while a live runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/time/date_time.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "modes/live/model/live_models.h"
#include "modes/live/reply/reply_views.h"

namespace zandrel {

class AccountInfo;
class DialogObserver;
class GameDateTimeRegulator;
class LocalizationTextDefineModel;
class StoreObserver;
class TimeUnitParser;

class AIDrawEventCustomReplyPresenter {
 public:
  static constexpr float kSendCDSec = 10;
  static constexpr float kUpdateSendStateCDSec = 0.1f;
  static constexpr int kStartShowLiveEndRemainTimeRemainSec = 300;

  void OpenPanel();
  void RefreshPanel();
  void ClosePanel();
  bool IsShown() const { return view_->IsViewInstantiated() && view_->IsViewActive(); }
  void ClearInput() { view_->View().SetCustomText(""); }
  void CoolDownSendNormal();
  void CoolDownSendSpecial();
  // A comment that the server turned down went nowhere: its send waits for no cool-down.
  void LiftSendNormalCoolDown();
  void LiftSendSpecialCoolDown();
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
  // On the monotonic clock, which no setting of the phone's clock moves; none before the first send.
  std::optional<TimeSpan> prevSendNormalTime_;
  std::optional<TimeSpan> prevSendSpecialTime_;
  Callback<const std::string&> onSendNormalCommentEvent_;
  Callback<const std::string&> onSendSpecialCommentEvent_;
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

class AIDrawEventRecommendPresenter {
 public:
  void OpenPanel();
  void ClosePanel() { view_->View().Hide(); }
  // A phrase is a free comment, and needs a comment coin as the bar's own send does.
  void RegisterOnNeedSendRecommend(Callback<const std::string&> action);

 private:
  Inject<IAssetKeyViewFactory<AIDrawEventRecommendView>> view_;
  Inject<DialogObserver> dialogs_;
  Inject<StoreObserver> store_;
};

}  // namespace zandrel
