/*
 * Draws the chat button with its cool-down, the picker's mute switch and the bubbles. A bubble
 * runs on its own timer: it shows a content, plays its closing clip after the content's duration,
 * and hides when the clip is over. The sides' bubbles are reused and advance through OnUpdate,
 * whereas a spectator's bubble is built for one item and destroyed after a fixed time. Which
 * bubble a player's item uses depends on its side, its type and whether the cards are being
 * arranged.
 */
#include "battle/hud/chat/chat_views.h"

#include "framework/random/random.h"

namespace zandrel {
namespace {

constexpr float kSpectatorSeconds = 2.5f;
// By the spectators' badge, clear of the first row's buff and cards.
constexpr Vec2 kSpectatorSpread{10, 4};
// The third message bubble, after those of the two sides.
constexpr int kOpponentMessageWhileArranging = 2;

}  // namespace

REGISTER_VIEW(UseEmoticonButtonView)
REGISTER_VIEW(BattleSelectChatContentView)
REGISTER_VIEW(DisplayBattleChatView)

void UseEmoticonButtonView::SetMuted(bool isMuted) {
  icon_->SetSprite(isMuted ? "icon/speaker-off" : "icon/chat-bubble");
}

void UseEmoticonButtonView::StartCoolDown(float seconds) {
  coolDown_ = remaining_ = seconds;
  // Applies the new state at once instead of a frame later; with zero seconds this enables the
  // button.
  OnUpdate(0);
}

void UseEmoticonButtonView::OnUpdate(float deltaTime) {
  if (remaining_ > 0) remaining_ -= deltaTime;
  const bool isCooling = remaining_ > 0;
  button_->SetButtonEnabled(!isCooling);
  coolDownMask_->GetObject().SetActive(isCooling);
  // The mask shows the share still left: 3 of 4 seconds gives 0.75. Dividing only while cooling
  // also keeps a zero coolDown_ out of the division.
  if (isCooling) coolDownMask_->SetFillAmount(remaining_ / coolDown_);
}

void BattleSelectChatContentView::SetMuted(bool isMuted) {
  mute_->SetVisible(!isMuted);
  talkative_->SetVisible(isMuted);
}

void BattleSelectChatContentView::SetUpHook_() {
  // OnSwitchMute is read at the click, so it may be assigned after this set-up but must be set
  // before the first tap.
  mute_->RegisterOnClick([this] { OnSwitchMute(true); });
  talkative_->RegisterOnClick([this] { OnSwitchMute(false); });
  SetMuted(false);
  SelectChatContentViewBase::SetUpHook_();
}

void ChatBubbleView::ShowContent(const ChatContent& content) {
  // Cancels the timers and removes the emoticon of an earlier content. Without this, the old
  // closing would cut the new content short.
  Hide();
  Show();
  animator_->Play("Show");
  const bool isEmoticon = content.Type == BattleChatType::Emoticon;
  emoticon_->SetActive(isEmoticon);
  message_->SetVisible(!isEmoticon);
  if (isEmoticon) {
    BuildView<EmoticonTemplateView>(content.Value, *emoticon_).PlayEmoticon();
  } else {
    message_->SetText(content.Value);
  }
  // Counts from now, and Close_ then adds the closing clip: 3 seconds of content and a clip of 0.5
  // keep the bubble up for 3.5.
  eventInvoker_.Invoke(this, &ChatBubbleView::Close_, content.Duration);
}

void ChatBubbleView::Hide() {
  // Also needed when hidden from outside, or a pending Close_ would still play on a bubble that
  // may be in use again.
  eventInvoker_.CancelAllInvoke();
  emoticon_->DestroyChildren();
  UIViewBase::Hide();
}

void ChatBubbleView::Close_() {
  animator_->Play("Hide");
  eventInvoker_.Invoke([this] { Hide(); }, GetCloseAnimDuration());
}

ChatBubbleView& DisplayBattleChatView::Bubble(PlayerType side, BattleChatType type, bool isArranging) const {
  // Emoticons have one bubble per side, so isArranging makes no difference to them.
  if (type == BattleChatType::Emoticon) return emoticons_[side];
  return side == PlayerType::Opponent1 && isArranging ? messages_[kOpponentMessageWhileArranging] : messages_[side];
}

bool DisplayBattleChatView::IsShowing(PlayerType side, BattleChatType type) const {
  // Looks at both places, because an item opened while arranging may still be up after that state
  // has ended, and the other way round.
  return Bubble(side, type, false).IsActive() || Bubble(side, type, true).IsActive();
}

void DisplayBattleChatView::Show(PlayerType side, const ChatContent& content, bool isArranging) {
  Bubble(side, content.Type, isArranging).ShowContent(content);
}

void DisplayBattleChatView::ShowSpectatorContent(const ChatContent& content) {
  auto& item = BuildView<ChatBubbleView>("battle/hud/spectator_bubble", *spectators_);
  // Spread at random, up to 10 to either side and 4 up or down, so that several items at once
  // don't all lie on one spot.
  const float x = Random::Range(-kSpectatorSpread.x, kSpectatorSpread.x);
  item.SetAnchoredPosition(x, Random::Range(-kSpectatorSpread.y, kSpectatorSpread.y));
  item.ShowContent(content);
  item.GetObject().Get<Animator>()->SetTrigger(Format("Show{0}", Random::Range(0, 2)));
  // This ends the item. OnUpdate doesn't reach spectator bubbles, so the close that ShowContent
  // books from the content's duration doesn't run for them.
  item.GetObject().Destroy(kSpectatorSeconds);
}

void DisplayBattleChatView::Clear() {
  for (const auto& bubble : emoticons_) bubble->Hide();
  for (const auto& bubble : messages_) bubble->Hide();
  spectators_->DestroyChildren();
}

void DisplayBattleChatView::OnUpdate(float deltaTime) {
  for (const auto& bubble : emoticons_) bubble->OnUpdate(deltaTime);
  for (const auto& bubble : messages_) bubble->OnUpdate(deltaTime);
}

}  // namespace zandrel
