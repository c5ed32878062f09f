/*
 * Wires the widgets of three reply views to callbacks and passes texts, colours and states on to
 * them. Each SetUpHook_ connects the widgets and then hides its view. Some callbacks go straight
 * to a button, while others are kept in a field and looked up when the event comes, so those can
 * be registered or replaced after the set-up. The two views with an input share the filters of
 * SetReplyFilters. Whether a reply may be sent is not decided here: the views only report taps and
 * show the state they are given.
 */
#include "modes/live/reply/reply_views.h"

#include "engine/base/log.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_field.h"
#include "framework/text/format.h"
#include "modes/live/reply/reply_rules.h"

namespace zandrel {

REGISTER_VIEW(AIDrawEventCustomReplyView)
REGISTER_VIEW(AIDrawEventDonateDialogView)
REGISTER_VIEW(AIDrawEventRecommendView)

namespace {

// The tier by button position: sendBtn_[0] sends DonateTier1. SetSendPrice maps prices to the same
// positions, so the two orders must change together.
constexpr CommentType kTiers[] = {CommentType::DonateTier1, CommentType::DonateTier2, CommentType::DonateTier3};

}  // namespace

void AIDrawEventCustomReplyView::SetUpHook_() {
  // The lambda reads onBlockedCharacter_ when a blocked character comes; capturing the callback
  // itself would freeze the one held during set-up.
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
  // Leaves the cover and the button's enabled flag alone; SetSendNormalEnable changes those.
  enabled ? sendNormal_->EnableAction() : sendNormal_->DisableAction();
}
// A button under its cover neither sinks under the finger nor calls back: it shows that it can't be used.
void AIDrawEventCustomReplyView::SetSendNormalEnable(bool enabled) {
  disableSendNormal_->SetActive(!enabled);
  sendNormal_->SetButtonEnabled(enabled);
}
void AIDrawEventCustomReplyView::SetSendNormalCDRatio(float ratio) { sendNormalCD_->SetFillAmount(ratio); }
void AIDrawEventCustomReplyView::SetSendSpecialEnableAction(bool enabled) {
  enabled ? sendSpecial_->EnableAction() : sendSpecial_->DisableAction();
}
void AIDrawEventCustomReplyView::SetSendSpecialEnable(bool enabled) {
  disableSendSpecial_->SetActive(!enabled);
  sendSpecial_->SetButtonEnabled(enabled);
}
void AIDrawEventCustomReplyView::SetSendSpecialCDRatio(float ratio) { sendSpecialCD_->SetFillAmount(ratio); }
void AIDrawEventCustomReplyView::SetLiveEndRemainTimeActive(bool active) { liveEndRemainTimeRoot_->SetActive(active); }
void AIDrawEventCustomReplyView::SetLiveEndRemainTimeTitle(const std::string& text) {
  liveEndRemainTimeTitle_->SetText(text);
}
void AIDrawEventCustomReplyView::SetLiveEndRemainTime(const std::string& text) { liveEndRemainTime_->SetText(text); }

void AIDrawEventDonateDialogView::SetUpHook_() {
  SetReplyFilters(inputField_->GetField(), [this] { onBlockedCharacter_(); });
  // Both lists must hold one entry per tier. On a mismatch no send button is wired at all, which
  // also keeps kTiers[i] and sendBtn_[i] in range; the view is still hidden below.
  if (std::ssize(sendBtn_) != std::ssize(kTiers) || std::ssize(sendPrice_) != std::ssize(kTiers)) {
    LogError("DonateButtons length is not same as DonatePrice.");
  } else {
    for (int i = 0; i < std::ssize(kTiers); ++i) {
      // `i` is captured by value because the loop variable is gone by the time of a tap.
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
  // Tier3 gives 2, Tier2 gives 1, and any other price falls to 0.
  const int index = price == DonatePrice::Tier3 ? 2 : price == DonatePrice::Tier2 ? 1 : 0;
  // SetUpHook_ only logs a wrong count, so the index is checked again here: with two price labels,
  // a Tier3 price is dropped without a change.
  if (index >= std::ssize(sendPrice_)) return;
  sendPrice_[index].SetText(text);
  sendPrice_[index].SetColor(color);
}

void AIDrawEventRecommendView::SetUpHook_() {
  for (int i = 0; i < std::ssize(recommends_); ++i) {
    recommends_[i].RegisterOnClick([this, i] {
      // Its own words, not the price that it shows beside them.
      const Object* words = recommends_[i].GetObject().Find("label");
      // A phrase without a "label" child, or whose child carries no Text, sends nothing when
      // tapped.
      if (const Text* label = words ? words->Get<Text>() : nullptr) onRecommendSent_(label->VisibleText());
    });
  }
  Hide();
}

void AIDrawEventRecommendView::SetPrice(const GoodsPriceContentData& price) {
  // One price goes to all the tags, since each phrase is sent as the same kind of comment.
  for (const auto& tag : prices_) tag->SetData(price);
}

void AIDrawEventRecommendView::RegisterOnCloseButtonClick(Callback<> action) {
  close_->RegisterOnClick(std::move(action));
}

}  // namespace zandrel
