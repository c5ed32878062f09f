// The chat button, its picker, and the bubbles in which players and spectators are heard.
#pragma once

#include "battle/model/state/room_state.h"
#include "chat/widgets/chat_picker.h"
#include "engine/widgets/image.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

// The button can't be tapped while it cools down.
class UseEmoticonButtonView : public UIViewBase {
 public:
  void SetMuted(bool isMuted);
  void StartCoolDown(float seconds);
  void OnUpdate(float deltaTime);
  void RegisterOnClickButton(Callback<> action) { button_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> button_{this, "chat"};
  Child<Image> icon_{this, "icon"};
  Child<Image> coolDownMask_{this, "cool_down"};
  float coolDown_ = 0;
  float remaining_ = 0;
};

class BattleSelectChatContentView : public SelectChatContentViewBase {
 public:
  ChatPagesView& SelectChatMsgPanel() const { return *messages_; }
  void SetMuted(bool isMuted);

  Callback<bool> OnSwitchMute;

 private:
  void SetUpHook_() override;

  Child<ChatPagesView> messages_{this, "messages"};
  Child<UIButtonView> mute_{this, "mute"};
  Child<UIButtonView> talkative_{this, "talk"};
};

// One emoticon or message.
struct ChatContent {
  BattleChatType Type{};
  std::string Value;  // The emoticon's template, or the message's text.
  float Duration = 0;
};

// Shows a content for its duration, and then closes.
class ChatBubbleView : public UIViewBase {
 public:
  void ShowContent(const ChatContent& content);
  void Hide() override;
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  float GetCloseAnimDuration() const { return animator_->ClipLength("Hide"); }

 private:
  void SetUpHook_() override { Hide(); }
  void Close_();

  Child<Animator> animator_{this, ""};
  Child<Object> emoticon_{this, "emoticon"};
  Child<UITextView> message_{this, "message"};
  EventInvoker eventInvoker_;
};

// Each side has a bubble for its emoticons and one for its messages. While the cards are arranged the opponent's
// messages have a bubble of their own, since the first row below its portrait is then the player's.
class DisplayBattleChatView : public UIViewBase {
 public:
  ChatBubbleView& Bubble(PlayerType side, BattleChatType type, bool isArranging = false) const;
  // In either of the side's bubbles for the type.
  bool IsShowing(PlayerType side, BattleChatType type) const;
  // In the side's bubble for its type, which hangs from the side's portrait.
  void Show(PlayerType side, const ChatContent& content, bool isArranging);
  // Any number of these float at once.
  void ShowSpectatorContent(const ChatContent& content);
  void Clear();
  void OnUpdate(float deltaTime);

 private:
  Children<ChatBubbleView> emoticons_{this, "emoticon_bubble"};  // By side.
  Children<ChatBubbleView> messages_{this, "message_bubble"};    // By side, then the opponent's while arranging.
  Child<Object> spectators_{this, "spectator_chat"};
};

}  // namespace zandrel
