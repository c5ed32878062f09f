// The guild's chat room: polled every 30 s on the Community page and every 5 s while it is open, each answer merged
// into the cache and its new rows added, shown or not; the chat button's dot while a message is newer than the last
// seen; texts and emoticons sent, with a mute of 10 s after a burst.
#pragma once

#include <string>
#include <vector>

#include "chat/widgets/chat_picker.h"
#include "framework/time/event_invoker.h"
#include "net/protocols/guild/chat.h"
#include "social/guild/model/guild_chat_cache.h"
#include "social/guild/model/guild_chat_steps.h"
#include "social/guild/model/guild_life_files.h"

namespace zandrel {

class AccountInfo;
class GuildChatDisplayContentDataBuilder;
class GuildChatInputFieldView;
class GuildChatRoomView;
class GuildChatSelectChatContentView;
class GuildLobbyView;
class LocalizationTextDefineModel;
class PollingSender;
class PopUpMessagePresenter;
class ScrollingScreenPresenter;

// A score that each answered send raises by 5 and each second lowers by 1; a send that finds it above 8 mutes the
// player for 10 s, after which it starts again from 0.
class PreventNoiseHandler {
 public:
  static constexpr float kMuteSeconds = 10;

  void OnSpeakEvent();
  void OnUpdate(float deltaTime);
  bool IsMute() const { return mute_; }
  float Counting() const { return counting_; }

 private:
  void OpenMute_();

  EventInvoker muteInvoker_;
  float counting_ = 0;
  bool mute_ = false;
};

class GuildChatRoomPresenter {
 public:
  static constexpr const char* kDefaultLastTime = "1999-06-16T15:42:04.740597+08:00";

  void SetUp();
  void Show();
  void Hide();
  void ClearAll();
  void AddContent(const GuildMessage& message);
  void AddNewDayContent(const std::string& serverTime);
  const std::string& GetLastDisplayMsgTime() const { return lastDisplayMsgTime_; }

  void RegisterOnClickExitButton(Callback<> action);
  void RegisterOnClickSelectEmoticonButton(Callback<> action);
  void RegisterOnClickOpenInputFieldButton(Callback<> action);
  void RegisterOnClickSpeakerAvatarEvent(Callback<const std::string&> action);

 private:
  Inject<GuildChatRoomView> guildChatRoomView_;
  Inject<GuildChatDisplayContentDataBuilder> guildChatDisplayContentDataBuilder_;
  Inject<LocalizationTextDefineModel> localizationTextDefineModel_;
  std::string lastSpeaker_;
  std::string lastDisplayMsgTime_;  // Unset, it reads as the earliest time there is.
};

// Adds to the room the cached messages that are newer than the newest it shows, oldest first, each new day after a date
// row; a gap between the cache and the rows empties the room first, so that it is rebuilt from the whole cache.
class RefreshCurrentMsgHandler {
 public:
  void RefreshMsgDirectly();

 private:
  Inject<GuildChatRoomPresenter> guildChatRoomPresenter_;
  Inject<GuildChatMsgParser> guildChatMsgParser_;
};

// The guild page's chat dot: lit while the newest message held is more than a second newer than the last one seen.
class GuildChatRoomRedDotHandler {
 public:
  void HasNewMsgEvent();
  void OnExitChatRoom();

 private:
  Inject<GuildLobbyView> guildLobbyPresenter_;
  Inject<LastSeenChatRoomMsgTxtModel> lastSeenChatRoomMsgTxtModel_;
  Inject<GuildChatMsgParser> guildChatMsgParser_;
};

// Which of the two pollers runs: the lobby's on the Community page, the room's while it is open. Off the Community
// page, polling ends with the next answer.
class GuildChatRoomNewMsgDetectHandler {
 public:
  void SetUp();
  void OnOpenChatRoom();
  void OnExitChatRoom();
  void RegisterOnReceivedNewMsgEvent(Callback<const std::string&, const std::vector<GuildMessage>&> action) {
    onReceivedNewMsgEvent_ = std::move(action);
  }

 private:
  void HasNewMsgEvent_();

  Inject<ScrollingScreenPresenter> scrollingScreenPresenter_;
  Inject<PollingSender> pollingSender_;
  Inject<UpdateGuildMessageProtocolModel> updateGuildMessageProtocolModel_;
  Callback<const std::string&, const std::vector<GuildMessage>&> onReceivedNewMsgEvent_;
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
  Callback<const std::string&> onEnteredMessageEvent_;
};

class GuildChatRoomFacade {
 public:
  void SetUp();
  void OpenPanel();
  void ClosePanel();
  void ClearChatRoom();
  void OnUpdate(float deltaTime);

  void RegisterOnBulletinHasBeenModified(Callback<> action) { onBulletinHasBeenModified_ = std::move(action); }
  void RegisterOnGetAnyNotificationEvent(Callback<> action) { onGetAnyNotificationEvent_ = std::move(action); }
  void RegisterOnNeedOpenPlayerIdentityEvent(Callback<const std::string&> action);

 private:
  void OnClickExitButton_();
  void OpenSelectEmoticonPanel_();
  void OnSelectChatContentEvent_(int emoticonId);
  void OnEnteredMessageEvent_(const std::string& text);
  bool CheckMute_();
  bool HasOthersBulletinChange_() const;
  void OnReceivedSendMessageEvent_(int result, const std::string& firstMsgTime,
                                   const std::vector<GuildMessage>& messages);
  void HasNewMsgEvent_(const std::string& firstMsgTime, const std::vector<GuildMessage>& messages);

  Inject<GuildChatRoomNewMsgDetectHandler> guildChatRoomNewMsgDetectHandler_;
  Inject<RefreshCurrentMsgHandler> refreshCurrentMsgHandler_;
  Inject<PreventNoiseHandler> preventNoiseHandler_;
  Inject<MeetUnknownPlayerNameHandler> meetUnknownPlayerNameHandler_;
  Inject<GuildChatRoomRedDotHandler> guildChatRoomRedDotHandler_;
  Inject<GuildChatRoomPresenter> guildChatRoomPresenter_;
  Inject<GuildChatSelectChatContentView> guildChatSelectChatContentView_;
  SelectChatContentPresenter guildChatSelectChatContentPresenter_;
  Inject<GuildChatInputFieldPresenter> guildChatInputFieldPresenter_;
  Inject<PopUpMessagePresenter> popUpMessagePresenter_;
  Inject<GuildChatMsgParser> guildChatMsgParser_;
  Inject<SendGuildMessageQueueCommand> sendGuildMessageQueueCommand_;
  Inject<GuildLocalModel> guilds_;
  Inject<AccountInfo> accountInfo_;
  Callback<> onBulletinHasBeenModified_;
  Callback<> onGetAnyNotificationEvent_;
};

}  // namespace zandrel
