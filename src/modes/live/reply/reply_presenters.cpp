/*
 * Drives three panels: the reply bar, the donate dialog and the list of ready phrases. Each
 * presenter wires its view's taps to its own handlers, and a comment that passes the checks goes
 * out through a callback registered from outside. The bar stores no button state: it works it out
 * again from the clock, the typed text and the two last send times. That refresh repeats through
 * the event invoker, so it advances only while OnUpdate is called. Sending starts no cool-down
 * here; the caller does that with the CoolDown methods.
 */
#include "modes/live/reply/reply_presenters.h"

#include "app/model/account_info.h"
#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"
#include "app/store_observer.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "modes/live/reply/reply_rules.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

namespace {

constexpr DonatePrice kPrices[] = {DonatePrice::Tier1, DonatePrice::Tier2, DonatePrice::Tier3};

// The tier's value less one picks the price, and the price's enum value is itself the amount. Tier
// value 2 gives index 1, so Tier2; values outside 1 to 3 are clamped, so 0 gives Tier1 and 5 gives
// Tier3.
int PriceOf(CommentType tier) {
  const int index = std::clamp(static_cast<int>(tier) - 1, 0, 2);
  return static_cast<int>(kPrices[index]);
}

void PopMessage(DialogObserver& dialogs, const char* key) {
  dialogs.ShowPopMsgDialog({.UseMsgKey = true, .Content = key});
}

}  // namespace

void AIDrawEventCustomReplyPresenter::OpenPanel() {
  AIDrawEventCustomReplyView& view = view_->View();
  view.RegisterOnSendNormalComment([this] { OnSendNormalComment_(); });
  view.RegisterOnInputCommentTextChanged([this] { UpdateSendState_(); });
  view.RegisterOnBlockedCharacter([this] { TellBlockedReplyCharacters(*dialogs_, *texts_); });
  // The text is handed on unchecked, even when empty; the donate dialog tests its own text when a
  // tier is tapped.
  view.RegisterOnSendSpecialComment([this] { onSendSpecialCommentEvent_(view_->View().GetCustomText()); });
  view.SetCustomTextHint(texts_->GetTextByKey("AIChatSaySomething"));
  view.SetLiveEndRemainTimeTitle(texts_->GetTextByKey("AIChatRemainingLivestream"));
  view.Show();
  RefreshPanel();
}

void AIDrawEventCustomReplyPresenter::RegisterOnNeedOpenRecommend(Callback<> action) {
  view_->View().RegisterOnOpenRecommendButtonClick(std::move(action));
}

void AIDrawEventCustomReplyPresenter::RefreshPanel() {
  // Both KeepUpdating methods queue themselves again, so without this cancel each refresh would
  // add another pair of running chains.
  eventInvoker_.CancelAllInvoke();
  view_->View().SetRemainSendNormalCount(accountInfo_->CurrentEventCoins2);
  view_->View().SetLiveEndRemainTimeActive(IsShowLiveEndRemainTime_());
  KeepUpdatingSendState_();
  KeepUpdatingLiveEndRemainTime_();
}

// The send times are kept, so a bar closed 4 s after a send and reopened at once still has 6 s to
// cool down.
void AIDrawEventCustomReplyPresenter::ClosePanel() {
  eventInvoker_.CancelAllInvoke();
  view_->View().Hide();
}

void AIDrawEventCustomReplyPresenter::CoolDownSendNormal() {
  prevSendNormalTime_ = SystemClock::Monotonic();
  // Updating at once locks the button now, not at the next 0.1 s tick.
  UpdateSendState_();
}

void AIDrawEventCustomReplyPresenter::CoolDownSendSpecial() {
  prevSendSpecialTime_ = SystemClock::Monotonic();
  UpdateSendState_();
}

// With no send time the ratio is 0, but the button still needs a running live and some text.
void AIDrawEventCustomReplyPresenter::LiftSendNormalCoolDown() {
  prevSendNormalTime_.reset();
  UpdateSendState_();
}

void AIDrawEventCustomReplyPresenter::LiftSendSpecialCoolDown() {
  prevSendSpecialTime_.reset();
  UpdateSendState_();
}

void AIDrawEventCustomReplyPresenter::KeepUpdatingSendState_() {
  UpdateSendState_();
  eventInvoker_.Invoke(this, &AIDrawEventCustomReplyPresenter::KeepUpdatingSendState_, kUpdateSendStateCDSec);
}

// The chain goes on while the countdown is hidden, which lets it appear by itself once the
// remaining time drops to 300 s.
void AIDrawEventCustomReplyPresenter::KeepUpdatingLiveEndRemainTime_() {
  const bool shown = IsShowLiveEndRemainTime_();
  view_->View().SetLiveEndRemainTimeActive(shown);
  if (shown) {
    view_->View().SetLiveEndRemainTime(
        timeUnits_->ParseDefaultTime(std::max(0, clock_->GetRemainSecondWithServerTime(eventInfo_->GetLiveEndTime()))));
  }
  eventInvoker_.Invoke(this, &AIDrawEventCustomReplyPresenter::KeepUpdatingLiveEndRemainTime_, 1);
}

bool AIDrawEventCustomReplyPresenter::IsStreaming_() const {
  const DateTime now = clock_->GetAccuracyServerTime();
  // The start counts as live and the end does not; the event's own flag must hold as well.
  return eventInfo_->IsStreaming() && now >= eventInfo_->GetLiveStartTime() && now < eventInfo_->GetLiveEndTime();
}

// Shown from 300 s down to 1 s: 301 is too early, and a passed end is clamped to 0, which hides
// it.
bool AIDrawEventCustomReplyPresenter::IsShowLiveEndRemainTime_() const {
  const int seconds = std::max(0, clock_->GetRemainSecondWithServerTime(eventInfo_->GetLiveEndTime()));
  return eventInfo_->IsStreaming() && seconds > 0 && seconds <= kStartShowLiveEndRemainTimeRemainSec;
}

// Enable leaves the cool-down out, while EnableAction includes it: 3 s after a send, with text
// typed during a live, the first is true and the second false. The special send needs no text.
void AIDrawEventCustomReplyPresenter::UpdateSendState_() {
  AIDrawEventCustomReplyView& view = view_->View();
  const bool streaming = IsStreaming_();
  const bool hasText = !view.GetCustomText().empty();
  // This must be the same clock that the CoolDown methods stamp with, or the elapsed time would
  // mean nothing.
  const TimeSpan now = SystemClock::Monotonic();
  const float normalRatio = prevSendNormalTime_ ? SendCoolDownRatio(*prevSendNormalTime_, now) : 0;
  const float specialRatio = prevSendSpecialTime_ ? SendCoolDownRatio(*prevSendSpecialTime_, now) : 0;
  view.SetSendNormalEnable(streaming && hasText);
  view.SetSendNormalEnableAction(streaming && hasText && normalRatio <= 0);
  view.SetSendNormalCDRatio(normalRatio);
  view.SetSendSpecialEnable(streaming);
  view.SetSendSpecialEnableAction(streaming && specialRatio <= 0);
  view.SetSendSpecialCDRatio(specialRatio);
}

// Empty text is reported before missing coins. Cool-down and live state are not tested here;
// UpdateSendState_ applies them to the button.
void AIDrawEventCustomReplyPresenter::OnSendNormalComment_() {
  const std::string text = view_->View().GetCustomText();
  if (text.empty()) return PopMessage(*dialogs_, "AIChatEnterTextFirst");
  if (accountInfo_->CurrentEventCoins2 < AIDrawEventDefine::kNormalCommentPrice)
    return PopMessage(*dialogs_, "AIChatNotEnoughPaperPlane");
  onSendNormalCommentEvent_(text);
}

void AIDrawEventDonateDialogPresenter::OpenPanel(const std::string& text) {
  AIDrawEventDonateDialogView& view = view_->View();
  view.RegisterOnCloseButtonClick([this] { ClosePanel(); });
  view.RegisterOnSendButtonClick([this](CommentType tier) { OnSendButtonClick_(tier); });
  view.RegisterOnBlockedCharacter([this] { TellBlockedReplyCharacters(*dialogs_, *texts_); });
  view.Show();
  view.SetTitle(texts_->GetTextByKey("AIChatSuperChat"));
  view.SetInputTextHint(texts_->GetTextByKey("AIChatSaySomething"));
  view.SetSendHint(texts_->GetTextByKey("AIChatSuperChatGiftInfo"));
  view.SetInputText(text);
  // The colours reflect the balance at opening; the tap tests the balance again.
  for (const DonatePrice price : kPrices) {
    const int diamonds = static_cast<int>(price);
    view.SetSendPrice(price, store_->GetCurrencyTextColor(AIDrawEventDefine::kDonateCurrencyType, diamonds),
                      ToText(diamonds));
  }
}

// The balance is tested before the text.
void AIDrawEventDonateDialogPresenter::OnSendButtonClick_(CommentType tier) {
  const std::string text = view_->View().GetInputText();
  // With too few diamonds and no text, the player hears only about the diamonds. A refusal leaves
  // the dialog open with its text.
  if (!store_->IsCurrencyEnough(AIDrawEventDefine::kDonateCurrencyType, static_cast<float>(PriceOf(tier)))) {
    return PopMessage(*dialogs_, "NotEnoughDiamond");
  }
  if (text.empty()) return PopMessage(*dialogs_, "AIChatEnterTextFirst");
  onNeedSendSpecialCommentEvent_(text, tier);
}

void AIDrawEventRecommendPresenter::RegisterOnNeedSendRecommend(Callback<const std::string&> action) {
  // The balance is read at each tap, not at registration, so coins spent in between count. The
  // callback holds this presenter, which must outlive its use.
  view_->View().RegisterOnRecommendSent([this, action = std::move(action)](const std::string& text) {
    if (!store_->IsCurrencyEnough(AIDrawEventDefine::kNormalCommentCurrencyType,
                                  static_cast<float>(AIDrawEventDefine::kNormalCommentPrice))) {
      return PopMessage(*dialogs_, "AIChatNotEnoughPaperPlane");
    }
    action(text);
  });
}

// Each phrase shows the comment coin that it takes, in the not-enough colour once none is left.
void AIDrawEventRecommendPresenter::OpenPanel() {
  // Only closing is wired here; phrase taps depend on RegisterOnNeedSendRecommend.
  view_->View().RegisterOnCloseButtonClick([this] { ClosePanel(); });
  view_->View().Show();
  view_->View().SetPrice(store_->GetGoodsPriceContent(AIDrawEventDefine::kNormalCommentCurrencyType,
                                                      static_cast<float>(AIDrawEventDefine::kNormalCommentPrice)));
}

}  // namespace zandrel
