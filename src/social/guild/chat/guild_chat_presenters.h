// The guild chat room's presenters: the room with its rows, and the field a message is typed in.
#pragma once

#include <string>

#include "framework/inject/inject.h"
#include "net/protocols/guild/chat.h"

namespace zandrel {

class GuildChatDisplayContentDataBuilder;
class GuildChatInputFieldView;
class GuildChatRoomView;
class LocalizationTextDefineModel;

class GuildChatRoomPresenter {
 public:
  // ClearAll sets the room's last time to this 1999 date, so cached messages of a later day all
  // count as newer, and the first one added gets a date row because its day differs.
  static constexpr const char* kDefaultLastTime = "1999-06-16T15:42:04.740597+08:00";

  void SetUp();
  void Show();
  void Hide();
  void ClearAll();
  void AddContent(const GuildMessage& message);
  void AddNewDayContent(const std::string& serverTime);
  // RefreshCurrentMsgHandler takes this as the line between handled and new messages. It also
  // moves on for a bulletin change, which gets no row.
  const std::string& GetLastDisplayMsgTime() const { return lastDisplayMsgTime_; }

  void RegisterOnClickExitButton(Callback<> action);
  void RegisterOnClickSelectEmoticonButton(Callback<> action);
  void RegisterOnClickOpenInputFieldButton(Callback<> action);
  void RegisterOnClickSpeakerAvatarEvent(Callback<const std::string&> action);

 private:
  Inject<GuildChatRoomView> guildChatRoomView_;
  Inject<GuildChatDisplayContentDataBuilder> guildChatDisplayContentDataBuilder_;
  Inject<LocalizationTextDefineModel> localizationTextDefineModel_;
  // The tag of the last row's sender; a date row empties it, so the next message starts a run of
  // its own.
  std::string lastSpeaker_;
  std::string lastDisplayMsgTime_;  // Unset, it reads as the earliest time there is.
};

class GuildChatInputFieldPresenter {
 public:
  void SetUp();
  void OpenPanel();
  void ClosePanel();
  void RegisterOnEnteredMessageEvent(Callback<const std::string&> action) {
    onEnteredMessageEvent_ = std::move(action);
  }

 private:
  void OnClickSend_();

  Inject<GuildChatInputFieldView> guildChatInputFieldView_;
  Inject<LocalizationTextDefineModel> localizationTextDefineModel_;
  // Called with trimmed text that is never empty, after the field has been hidden.
  Callback<const std::string&> onEnteredMessageEvent_;
};

}  // namespace zandrel
