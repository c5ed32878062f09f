/*
 * Runs the player's side of the live chat: the reply bar, the paid comment dialog, the recommended
 * lines, and the handler that sends what they produce. Text passes the input filters, then a
 * presenter's checks on text and balance, then the handler, which tests that the live is on air,
 * starts the cool-down and sends. An answer triggers a new read of the balances, hands on the
 * comments and records that the player has commented. The bar refreshes itself by timer, so its
 * presenter needs OnUpdate.
 */
#include "modes/live/reply/reply_panels.h"

#include <algorithm>

#include "app/model/account_info.h"
#include "app/model/account_steps.h"
#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"
#include "app/store_observer.h"
#include "engine/base/log.h"
#include "engine/text/markup.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_field.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "lobby/currency_bar_facade.h"
#include "ui/dialogs/dialog_observer.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/input_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

REGISTER_VIEW(AIDrawEventCustomReplyView)
REGISTER_VIEW(AIDrawEventDonateDialogView)
REGISTER_VIEW(AIDrawEventRecommendView)

namespace {

// Same order as kPrices and as the dialog's send buttons and price labels: position 0 is tier 1 in
// all of them. A new tier has to be added to each at the same position.
constexpr CommentType kTiers[] = {CommentType::DonateTier1, CommentType::DonateTier2, CommentType::DonateTier3};
constexpr DonatePrice kPrices[] = {DonatePrice::Tier1, DonatePrice::Tier2, DonatePrice::Tier3};

// The start of the last whole character.
size_t LastCharacterStart(std::string_view text) {
  // The text must not be empty, or the subtraction wraps round. In UTF-8 the later bytes of a
  // character look like 10xxxxxx, so the loop steps back over them: for 61 C3 A9 it goes from 2 to
  // 1 and returns 1, and erasing from there leaves the whole letter 61.
  size_t at = text.size() - 1;
  while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xc0) == 0x80) --at;
  return at;
}

int PriceOf(CommentType tier) {
  // Relies on the tiers' numeric values running from 1: value 1 gives index 0 and value 3 gives
  // index 2. Values outside are pulled to the nearest tier, so the array is never read out of
  // bounds.
  const int index = std::clamp(static_cast<int>(tier) - 1, 0, 2);
  // The enum's value is itself the price in the donation currency, not an index.
  return static_cast<int>(kPrices[index]);
}

void PopMessage(DialogObserver& dialogs, const char* key) {
  dialogs.ShowPopMsgDialog({.UseMsgKey = true, .Content = key});
}

}  // namespace

// Drops blocked characters first, so they use up none of the limit, then cuts whole characters
// from the end until the measured length fits. The result is never half a character, provided the
// input was valid UTF-8.
std::string FilterReplyText(std::string_view text, int byteLimit) {
  std::string kept;
  for (const char byte : text) {
    // Compares single bytes, so the block list may hold only one-byte characters. A byte of a
    // longer character in it would tear other characters apart.
    if (AIDrawEventDefine::kReplyBlockTexts.find(byte) == std::string_view::npos) kept += byte;
  }
  // A text measuring exactly the limit is kept. The length is measured again after each cut, as
  // characters differ in size; the test for empty ends the loop even with a limit nothing can
  // meet.
  while (!kept.empty() && CalculateTextByteLengthTool::GetByteAmount(kept) > byteLimit) {
    kept.erase(LastCharacterStart(kept));
  }
  return kept;
}

// The share of the cool-down still to wait: 1 at the moment of sending, 0.5 half way through, 0
// from the end on. Both times must come from the same clock.
float SendCoolDownRatio(DateTime sentAt, DateTime now) {
  const double seconds = (now - sentAt).TotalSeconds();
  constexpr double kCoolDown = AIDrawEventCustomReplyPresenter::kSendCDSec;
  if (seconds > kCoolDown) return 0;
  return static_cast<float>((kCoolDown - seconds) / kCoolDown);
}

// Gives the bar and the dialog the same rules. The first filter allows the limit with extra and
// reports blocked characters; the second cuts to the plain limit and reports nothing.
void SetReplyFilters(TextField& field, Callback<> onBlocked) {
  field.SetFilters(
      [onBlocked](const std::string& text) {
        // Tested on the text as it came in, because after the filter no blocked character would be
        // left to report.
        if (text.find_first_of(AIDrawEventDefine::kReplyBlockTexts) != std::string::npos) onBlocked();
        return FilterReplyText(text, AIDrawEventDefine::kInputLimitByteAmountWithExtra);
      },
      [](const std::string& text) { return FilterReplyText(text, AIDrawEventDefine::kInputLimitByteAmount); });
}

void TellBlockedReplyCharacters(DialogObserver& dialogs, const LocalizationTextDefineModel& texts) {
  // Kept on one line by no-break spaces: a lone '<' at a line's end would read as no character at all.
  std::string characters;
  for (const char character : AIDrawEventDefine::kReplyBlockTexts) {
    if (!characters.empty()) characters += "\u00a0";
    characters += character;
  }
  // The list may contain markup characters such as '<', which are escaped to show as themselves.
  // The text is already localized, so it goes in as content and not as a message key.
  dialogs.ShowPopMsgDialog({.Content = texts.GetTextByKey("AIChatBlockedCharacters", EscapeMarkup(characters))});
}

void AIDrawEventCustomReplyView::SetUpHook_() {
  // The lambdas look the callbacks up when they run, not now, so the presenter can register them
  // later, in OpenPanel.
  SetReplyFilters(inputField_->GetField(), [this] { onBlockedCharacter_(); });
  inputField_->RegisterOnValueChanged([this](const std::string&) { onTextChanged_(); });
  Hide();
}

void AIDrawEventCustomReplyView::RegisterOnSendNormalComment(Callback<> action) {
  sendNormal_->RegisterOnClick(std::move(action));
}
void AIDrawEventCustomReplyView::RegisterOnInputCommentTextChanged(Callback<> action) {
  onTextChanged_ = std::move(action);
}
void AIDrawEventCustomReplyView::RegisterOnSendSpecialComment(Callback<> action) {
  sendSpecial_->RegisterOnClick(std::move(action));
}
void AIDrawEventCustomReplyView::RegisterOnOpenRecommendButtonClick(Callback<> action) {
  openRecommend_->RegisterOnClick(std::move(action));
}
void AIDrawEventCustomReplyView::SetCustomTextHint(const std::string& text) { inputField_->SetPlaceHolder(text); }
void AIDrawEventCustomReplyView::SetCustomText(const std::string& text) { inputField_->SetText(text); }
std::string AIDrawEventCustomReplyView::GetCustomText() const { return inputField_->GetText(); }
void AIDrawEventCustomReplyView::SetRemainSendNormalCount(int count) { remainSendNormalCount_->SetText(ToText(count)); }
void AIDrawEventCustomReplyView::SetSendNormalEnableAction(bool enabled) {
  // Separate from the cover set by SetSendNormalEnable: during a cool-down the button is uncovered
  // but takes no action.
  enabled ? sendNormal_->EnableAction() : sendNormal_->DisableAction();
}
void AIDrawEventCustomReplyView::SetSendNormalEnable(bool enabled) { disableSendNormal_->SetActive(!enabled); }
void AIDrawEventCustomReplyView::SetSendNormalCDRatio(float ratio) { sendNormalCD_->SetFillAmount(ratio); }
void AIDrawEventCustomReplyView::SetSendSpecialEnableAction(bool enabled) {
  enabled ? sendSpecial_->EnableAction() : sendSpecial_->DisableAction();
}
void AIDrawEventCustomReplyView::SetSendSpecialEnable(bool enabled) { disableSendSpecial_->SetActive(!enabled); }
void AIDrawEventCustomReplyView::SetSendSpecialCDRatio(float ratio) { sendSpecialCD_->SetFillAmount(ratio); }
void AIDrawEventCustomReplyView::SetLiveEndRemainTimeActive(bool active) { liveEndRemainTimeRoot_->SetActive(active); }
void AIDrawEventCustomReplyView::SetLiveEndRemainTimeTitle(const std::string& text) {
  liveEndRemainTimeTitle_->SetText(text);
}
void AIDrawEventCustomReplyView::SetLiveEndRemainTime(const std::string& text) { liveEndRemainTime_->SetText(text); }

void AIDrawEventCustomReplyPresenter::OpenPanel() {
  AIDrawEventCustomReplyView& view = view_->View();
  view.RegisterOnSendNormalComment([this] { OnSendNormalComment_(); });
  view.RegisterOnInputCommentTextChanged([this] { UpdateSendState_(); });
  view.RegisterOnBlockedCharacter([this] { TellBlockedReplyCharacters(*dialogs_, *texts_); });
  // Passes the text on even when empty. This button only opens the donation dialog, where the text
  // can still be typed and is checked on sending.
  view.RegisterOnSendSpecialComment([this] { onSendSpecialCommentEvent_(view_->View().GetCustomText()); });
  view.SetCustomTextHint(texts_->GetTextByKey("AIChatSaySomething"));
  view.SetLiveEndRemainTimeTitle(texts_->GetTextByKey("AIChatRemainingLivestream"));
  view.Show();
  RefreshPanel();
}

void AIDrawEventCustomReplyPresenter::RegisterOnNeedOpenRecommend(Callback<> action) {
  view_->View().RegisterOnOpenRecommendButtonClick(std::move(action));
}

// Safe to repeat on an open panel because it cancels the booked ticks first. Both update methods
// book themselves again, so without the cancel each refresh would add another pair of timers.
void AIDrawEventCustomReplyPresenter::RefreshPanel() {
  eventInvoker_.CancelAllInvoke();
  // This balance serves as the number of free comments left; OnSendNormalComment_ asks for at
  // least 1 of it.
  view_->View().SetRemainSendNormalCount(accountInfo_->CurrentEventCoins2);
  view_->View().SetLiveEndRemainTimeActive(IsShowLiveEndRemainTime_());
  KeepUpdatingSendState_();
  KeepUpdatingLiveEndRemainTime_();
}

void AIDrawEventCustomReplyPresenter::ClosePanel() {
  eventInvoker_.CancelAllInvoke();
  view_->View().Hide();
}

void AIDrawEventCustomReplyPresenter::CoolDownSendNormal() {
  // Cool-downs use the device clock here and in UpdateSendState_, unlike the live's times, which
  // use server time. Keep the pair on one clock.
  prevSendNormalTime_ = DateTime::Now();
  // Updates at once, so the button stops taking clicks now and not at the next timer tick.
  UpdateSendState_();
}

void AIDrawEventCustomReplyPresenter::CoolDownSendSpecial() {
  prevSendSpecialTime_ = DateTime::Now();
  UpdateSendState_();
}

// Polls because cool-downs run out and a live begins or ends merely by time passing, with no event
// to react to.
void AIDrawEventCustomReplyPresenter::KeepUpdatingSendState_() {
  UpdateSendState_();
  eventInvoker_.Invoke(this, &AIDrawEventCustomReplyPresenter::KeepUpdatingSendState_, kUpdateSendStateCDSec);
}

void AIDrawEventCustomReplyPresenter::KeepUpdatingLiveEndRemainTime_() {
  const bool shown = IsShowLiveEndRemainTime_();
  view_->View().SetLiveEndRemainTimeActive(shown);
  if (shown) {
    view_->View().SetLiveEndRemainTime(
        timeUnits_->ParseDefaultTime(std::max(0, clock_->GetRemainSecondWithServerTime(eventInfo_->GetLiveEndTime()))));
  }
  // Booked even while the row is hidden, so that the countdown appears by itself once the live
  // comes within its last stretch.
  eventInvoker_.Invoke(this, &AIDrawEventCustomReplyPresenter::KeepUpdatingLiveEndRemainTime_, 1);
}

// Wants both the event's flag and the server clock, as the flag may lag behind the schedule. The
// start is included and the end is not: for a live from 20:00 to 21:00, 20:00:00 is on air and
// 21:00:00 is off. The handler asks this again before sending.
bool AIDrawEventCustomReplyPresenter::IsStreaming_() const {
  const DateTime now = clock_->GetAccuracyServerTime();
  return eventInfo_->IsStreaming() && now >= eventInfo_->GetLiveStartTime() && now < eventInfo_->GetLiveEndTime();
}

// Shows the countdown only near the end: exactly kStartShowLiveEndRemainTimeRemainSec seconds left
// already shows it, 0 seconds does not.
bool AIDrawEventCustomReplyPresenter::IsShowLiveEndRemainTime_() const {
  const int seconds = std::max(0, clock_->GetRemainSecondWithServerTime(eventInfo_->GetLiveEndTime()));
  return eventInfo_->IsStreaming() && seconds > 0 && seconds <= kStartShowLiveEndRemainTimeRemainSec;
}

// Brings both send buttons in line with the live, the text and the cool-downs. Example: on air
// with text and a ratio of 0.4, the free button loses its cover, still refuses clicks and shows
// 0.4 of its cool-down.
void AIDrawEventCustomReplyPresenter::UpdateSendState_() {
  AIDrawEventCustomReplyView& view = view_->View();
  const bool streaming = IsStreaming_();
  const bool hasText = !view.GetCustomText().empty();
  const DateTime now = DateTime::Now();
  const float normalRatio = SendCoolDownRatio(prevSendNormalTime_, now);
  const float specialRatio = SendCoolDownRatio(prevSendSpecialTime_, now);
  view.SetSendNormalEnable(streaming && hasText);
  view.SetSendNormalEnableAction(streaming && hasText && normalRatio <= 0);
  view.SetSendNormalCDRatio(normalRatio);
  // Needs no text, unlike the free button, since the paid comment can be written in the dialog.
  view.SetSendSpecialEnable(streaming);
  view.SetSendSpecialEnableAction(streaming && specialRatio <= 0);
  view.SetSendSpecialCDRatio(specialRatio);
}

// Tests the text before the balance, so with neither the player is told to type something first.
// The event gets a copy of the text, which stays intact when the input is cleared.
void AIDrawEventCustomReplyPresenter::OnSendNormalComment_() {
  const std::string text = view_->View().GetCustomText();
  if (text.empty()) return PopMessage(*dialogs_, "AIChatEnterTextFirst");
  if (accountInfo_->CurrentEventCoins2 < 1) return PopMessage(*dialogs_, "AIChatNotEnoughPaperPlane");
  onSendNormalCommentEvent_(text);
}

void AIDrawEventDonateDialogView::SetUpHook_() {
  SetReplyFilters(inputField_->GetField(), [this] { onBlockedCharacter_(); });
  // Buttons and labels are matched to tiers by position, so the buttons are wired only when both
  // counts equal the number of tiers. Otherwise a click could charge for another tier than the one
  // shown; the mismatch is logged and the buttons stay without a handler.
  if (std::ssize(sendBtn_) != std::ssize(kTiers) || std::ssize(sendPrice_) != std::ssize(kTiers)) {
    LogError("DonateButtons length is not same as DonatePrice.");
  } else {
    for (int i = 0; i < std::ssize(kTiers); ++i) {
      // The index is captured by value, because the loop variable is gone by the time of a click.
      sendBtn_[i].RegisterOnClick([this, i] { onSendButtonClick_(kTiers[i]); });
    }
  }
  Hide();
}

void AIDrawEventDonateDialogView::RegisterOnCloseButtonClick(Callback<> action) {
  close_->RegisterOnClick(std::move(action));
}
void AIDrawEventDonateDialogView::SetTitle(const std::string& text) { title_->SetText(text); }
void AIDrawEventDonateDialogView::SetInputTextHint(const std::string& text) { inputField_->SetPlaceHolder(text); }
void AIDrawEventDonateDialogView::SetSendHint(const std::string& text) { sendHint_->SetText(text); }
std::string AIDrawEventDonateDialogView::GetInputText() const { return inputField_->GetText(); }
void AIDrawEventDonateDialogView::SetInputText(const std::string& text) { inputField_->SetText(text); }

void AIDrawEventDonateDialogView::SetSendPrice(DonatePrice price, Color color, const std::string& text) {
  const int index = price == DonatePrice::Tier3 ? 2 : price == DonatePrice::Tier2 ? 1 : 0;
  // A template with too few labels gets no text for the missing one; the mismatch was already
  // logged in SetUpHook_.
  if (index >= std::ssize(sendPrice_)) return;
  sendPrice_[index].SetText(text);
  sendPrice_[index].SetColor(color);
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
  // Starts from what was typed in the bar. Edits made here stay in the dialog and do not flow
  // back.
  view.SetInputText(text);
  for (const DonatePrice price : kPrices) {
    const int diamonds = static_cast<int>(price);
    // The colour is chosen from the balance at opening, so a balance that changes while the dialog
    // is open does not recolour the prices.
    view.SetSendPrice(price, store_->GetCurrencyTextColor(AIDrawEventDefine::kDonateCurrencyType, diamonds),
                      ToText(diamonds));
  }
}

// The balance is tested before the text.
void AIDrawEventDonateDialogPresenter::OnSendButtonClick_(CommentType tier) {
  const std::string text = view_->View().GetInputText();
  // With an empty text and too small a balance, the message is therefore about diamonds. Either
  // refusal leaves the dialog open with its text, ready for another try.
  if (!store_->IsCurrencyEnough(AIDrawEventDefine::kDonateCurrencyType, static_cast<float>(PriceOf(tier)))) {
    return PopMessage(*dialogs_, "NotEnoughDiamond");
  }
  if (text.empty()) return PopMessage(*dialogs_, "AIChatEnterTextFirst");
  onNeedSendSpecialCommentEvent_(text, tier);
}

void AIDrawEventRecommendView::SetUpHook_() {
  for (int i = 0; i < std::ssize(recommends_); ++i) {
    recommends_[i].RegisterOnClick([this, i] {
      // Sends the label as the player sees it at the time of the click, so the buttons need no
      // list of their own texts. A button without a label sends nothing.
      if (const Text* label = recommends_[i].GetObject().GetInChildren<Text>()) onRecommendSent_(label->VisibleText());
    });
  }
  Hide();
}

void AIDrawEventRecommendView::RegisterOnCloseButtonClick(Callback<> action) {
  close_->RegisterOnClick(std::move(action));
}

void AIDrawEventRecommendPresenter::OpenPanel() {
  view_->View().RegisterOnCloseButtonClick([this] { ClosePanel(); });
  view_->View().Show();
}

void AIDrawEventReplyHandler::Open() {
  customReply_->RegisterOnSendNormalComment([this](const std::string& text) { SendNormalComment_(text); });
  customReply_->RegisterOnSendSpecialComment([this](const std::string& text) { OpenSpecialCommentPanel_(text); });
  customReply_->RegisterOnNeedOpenRecommend([this] { recommend_->OpenPanel(); });
  recommend_->RegisterOnNeedSendRecommend([this](const std::string& text) { SendNormalComment_(text); });
  // Opened last, when the callbacks are in place, so no click can come before its handler.
  customReply_->OpenPanel();
}

void AIDrawEventReplyHandler::Close() {
  customReply_->ClosePanel();
  CloseDialog();
}

// Closes what lies over the bar and leaves the bar itself open.
void AIDrawEventReplyHandler::CloseDialog() {
  recommend_->ClosePanel();
  donateDialog_->ClosePanel();
}

// Off air a send is ignored, like the bar's covered buttons: the server takes no comment then.
void AIDrawEventReplyHandler::SendNormalComment_(const std::string& content) {
  // Comes before any change, so a send ignored off air leaves the panels, the input and the
  // cool-down as they were.
  if (!customReply_->IsStreaming_()) return;
  recommend_->ClosePanel();
  customReply_->CoolDownSendNormal();
  customReply_->ClearInput();
  // Registered before the send, so that the answer finds its handler.
  addNormalComment_->RegisterOnReceived(
      [this](const AddNormalCommentResultPacket& answer) { OnRecvComment_(answer.Comments); });
  addNormalComment_->Send(content);
}

void AIDrawEventReplyHandler::OpenSpecialCommentPanel_(const std::string& text) {
  donateDialog_->RegisterOnNeedSendSpecialComment(
      [this](const std::string& content, CommentType tier) { SendSpecialComment_(content, tier); });
  donateDialog_->OpenPanel(text);
}

void AIDrawEventReplyHandler::SendSpecialComment_(const std::string& content, CommentType tier) {
  // Asked again here, as the live may have ended while the dialog was open.
  if (!customReply_->IsStreaming_()) return;
  donateDialog_->ClosePanel();
  customReply_->CoolDownSendSpecial();
  customReply_->ClearInput();
  addSpecialComment_->RegisterOnReceived(
      [this](const AddDonateCommentResultPacket& answer) { OnRecvComment_(answer.Comments); });
  addSpecialComment_->Send(content, tier);
}

// The balances come from the server, never from what the client would have spent.
void AIDrawEventReplyHandler::OnRecvComment_(const std::vector<Comment>& comments) {
  // The refresh waits for the end of the read, so the bar and the free comment count show the new
  // balances and not those from before the comment.
  getPlayerCurrency_->RegisterOnEndOfExecuted([this] {
    customReply_->RefreshPanel();
    currencyBar_->SetCurrency(AIDrawEventDefine::kDonateCurrencyType,
                              accountInfo_->GetCurrentCurrency(AIDrawEventDefine::kDonateCurrencyType));
  });
  getPlayerCurrency_->Execute();
  // Does not wait for the balances: the comments appear as soon as their answer is in.
  onNeedSetCommentsEvent_(comments);
  // Set on an answer rather than on sending. AIDrawEventGiftPresenter asks the same kind of model
  // each second whether its gift can be claimed.
  canClaimGift_->SetAlreadySendMsg(true);
}

}  // namespace zandrel
