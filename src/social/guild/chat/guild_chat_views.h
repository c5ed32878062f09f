// The guild's chat room: its scrolling rows, one row of a message, notification or date, the field in which the player
// writes, and the emoticon picker. Texts and names that players typed are drawn literally.
#pragma once

#include <string>
#include <vector>

#include "chat/widgets/chat_picker.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "social/guild/chat/guild_chat_rows.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/input_view.h"
#include "ui/widgets/red_dot.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// One row. Only the message and speaker rows have an avatar, a name, a bubble and a time.
class GuildChatContentView : public RectGUIViewBase {
 public:
  void SetContent(const GuildChatDisplayContentData& data, bool roomIsActive);
  void ClearTime();
  float GetHeight() const;
  void SetPoint(float x, float y) { SetAnchoredPosition(x, y); }
  void RegisterOnClickAvatarEvent(Callback<> action);

  // A bubble is the text's width on one line and its height wrapped at the widest bubble's inner width, within the
  // two limits; the row grows with it.
  float messageToBubbleSpacing_ = 20;
  float bubbleToBoxSpacing_ = 5;
  float speakerNameHeight_ = 46;
  float bubbleMinLimit_ = 80;
  float bubbleMaxLimit_ = 460;
  float timeToBubbleSpacing_ = 6;

 private:
  void SetUpHook_() override;
  void SetContentScale_(const GuildChatDisplayContentData& data);

  Child<UITextView> message_{this, "message"};
  Handle<Image> avatar_;
  Handle<UIButtonView> speakerAvatarBtn_;
  Handle<UITextView> name_;
  Handle<Object> emoticonParent_;
  Handle<UITextView> time_;
  Handle<Object> bubble_;
};

class GuildChatRoomView : public UIViewBase {
 public:
  void SetTitle(const std::string& title) { chatRoomTitle_->SetText(title); }
  void ClearAll();
  void ClearLastSpeakerContentTime();
  void AddContent(const GuildChatDisplayContentData& data);

  void RegisterOnClickSelectEmoticonButton(Callback<> action) { selectEmoticon_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickOpenInputFieldButton(Callback<> action) { openInputField_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickExitButton(Callback<> action) { exit_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickSpeakerAvatarEvent(Callback<const std::string&> action) {
    onClickSpeakerAvatarEvent_ = std::move(action);
  }

 private:
  void SetUpHook_() override;
  static const char* TemplateOf_(const GuildChatDisplayContentData& data);

  Child<UITextView> chatRoomTitle_{this, "title"};
  Child<UIButtonView> selectEmoticon_{this, "emoticon_button"};
  Child<UIButtonView> openInputField_{this, "write"};
  Child<UIButtonView> exit_{this, "close"};
  Child<ScrollView> scroll_{this, "rows"};
  Handle<Object> contentParent_;
  Callback<const std::string&> onClickSpeakerAvatarEvent_;
  std::vector<Handle<GuildChatContentView>> currentContents_;
  float currentLastPoint_ = 0;
  float originalScrollHeight_ = 0;
};

// The panel in which the player writes a text; at most 100 characters.
class GuildChatInputFieldView : public UIViewBase {
 public:
  void SetInputHint(const std::string& text) { inputMessage_->SetPlaceHolder(text); }
  void ClearText() { inputMessage_->SetText(""); }
  // The player asked to write: the field takes the typing, and a phone raises its keyboard.
  void FocusInput();
  const std::string& GetEnteredMessage() const { return inputMessage_->GetText(); }
  void RegisterOnClickSendMessageButton(Callback<> action) { sendMsgButton_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickExitButton(Callback<> action) { onClickExit_ = std::move(action); }

 private:
  void SetUpHook_() override;

  Child<UIButtonView> sendMsgButton_{this, "send"};
  Children<UIButtonView> exitButton_{this, "exit"};
  Child<UIInputView> inputMessage_{this, "input"};
  Callback<> onClickExit_;
};

class GuildChatSelectChatContentView : public SelectChatContentViewBase {};

}  // namespace zandrel
