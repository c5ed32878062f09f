// Talking to the host: the reply bar's free comment, the donate dialog's paid one in three tiers, and the ready
// phrases.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/image.h"
#include "framework/view/view.h"
#include "modes/live/model/live_models.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/input_view.h"
#include "ui/widgets/price_tag.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// Template live/custom_reply.
class AIDrawEventCustomReplyView : public UIViewBase {
 public:
  void RegisterOnSendNormalComment(Callback<> action);
  void RegisterOnInputCommentTextChanged(Callback<> action);
  void RegisterOnSendSpecialComment(Callback<> action);
  void RegisterOnOpenRecommendButtonClick(Callback<> action);
  // Called from the input's filter on each change that brings a blocked character; the view itself
  // shows no notice.
  void RegisterOnBlockedCharacter(Callback<> action) { onBlockedCharacter_ = std::move(action); }
  void SetCustomTextHint(const std::string& text);
  void SetCustomText(const std::string& text);
  std::string GetCustomText() const;
  void SetRemainSendNormalCount(int count);
  // Switches only the button's action. To show the button as unusable, with its cover on,
  // SetSendNormalEnable is the one to call.
  void SetSendNormalEnableAction(bool enabled);
  void SetSendNormalEnable(bool enabled);
  // Goes to the image's fill amount unchanged and unclamped; SendCoolDownRatio gives fitting
  // values, from 1 right after a send down to 0.
  void SetSendNormalCDRatio(float ratio);
  void SetSendSpecialEnableAction(bool enabled);
  void SetSendSpecialEnable(bool enabled);
  void SetSendSpecialCDRatio(float ratio);
  // Switches the root node, under which the title and the time both lie, so neither needs hiding
  // by itself.
  void SetLiveEndRemainTimeActive(bool active);
  void SetLiveEndRemainTimeTitle(const std::string& text);
  void SetLiveEndRemainTime(const std::string& text);

 private:
  void SetUpHook_() override;

  // The strings are paths in the view's template, so a node renamed there must be renamed here
  // too.
  Child<UIInputView> inputField_{this, "input"};
  Child<UITextView> remainSendNormalCount_{this, "send_normal/count"};
  Child<UIButtonView> sendNormal_{this, "send_normal"};
  Child<Image> sendNormalCD_{this, "send_normal/cool_down"};
  // SetSendNormalEnable sets this to the opposite of its argument, together with the button's own
  // flag, so that look and behaviour agree.
  Child<Object> disableSendNormal_{this, "send_normal/disabled"};
  Child<UIButtonView> sendSpecial_{this, "send_special"};
  Child<Image> sendSpecialCD_{this, "send_special/cool_down"};
  Child<Object> disableSendSpecial_{this, "send_special/disabled"};
  Child<UIButtonView> openRecommend_{this, "open_recommend"};
  Child<Object> liveEndRemainTimeRoot_{this, "live_end"};
  Child<UITextView> liveEndRemainTimeTitle_{this, "live_end/title"};
  Child<UITextView> liveEndRemainTime_{this, "live_end/time"};
  // Carries no text: a listener reads the current one with GetCustomText.
  Callback<> onTextChanged_;
  Callback<> onBlockedCharacter_;
};

// Template live/donate_dialog: the three paid tiers.
class AIDrawEventDonateDialogView : public UIViewBase {
 public:
  void RegisterOnCloseButtonClick(Callback<> action);
  // The callback gets the tier of the tapped button but not the words, which are read with
  // GetInputText.
  void RegisterOnSendButtonClick(Callback<CommentType> action) { onSendButtonClick_ = std::move(action); }
  void RegisterOnBlockedCharacter(Callback<> action) { onBlockedCharacter_ = std::move(action); }
  void SetTitle(const std::string& text);
  void SetInputTextHint(const std::string& text);
  void SetSendHint(const std::string& text);
  std::string GetInputText() const;
  void SetInputText(const std::string& text);
  // Text and colour are set together on the label at the tier's position; a tier without a label
  // is ignored.
  void SetSendPrice(DonatePrice price, Color color, const std::string& text);

 private:
  void SetUpHook_() override;

  Child<UIButtonView> close_{this, "close"};
  Child<UITextView> title_{this, "title"};
  Child<UIInputView> inputField_{this, "input"};
  Child<UITextView> sendHint_{this, "send_hint"};
  // Must hold exactly as many entries as there are tiers, and so must sendPrice_; otherwise
  // SetUpHook_ logs an error and leaves the send buttons without a click handler.
  Children<UIButtonView> sendBtn_{this, "tier"};
  Children<UITextView> sendPrice_{this, "price"};
  Callback<CommentType> onSendButtonClick_;
  Callback<> onBlockedCharacter_;
};

// Template live/recommend: ready phrases, each sent as a free comment with one tap, and each showing that comment's
// price.
class AIDrawEventRecommendView : public UIViewBase {
 public:
  void RegisterOnCloseButtonClick(Callback<> action);
  // The callback gets the visible text of the tapped phrase's label, so what is sent is what the
  // player saw there.
  void RegisterOnRecommendSent(Callback<const std::string&> action) { onRecommendSent_ = std::move(action); }
  void SetPrice(const GoodsPriceContentData& price);

 private:
  void SetUpHook_() override;

  Child<UIButtonView> close_{this, "close"};
  // A tapped button finds its words in its own "label" child, so the order of this list doesn't
  // matter, and prices_ need not match it in length.
  Children<UIButtonView> recommends_{this, "phrase"};
  Children<PriceTagView> prices_{this, "price"};
  Callback<const std::string&> onRecommendSent_;
};

}  // namespace zandrel
