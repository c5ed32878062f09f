// The guild chat room's handlers: the mute after a burst of sends, the rows added from the cache, the chat button's dot
// while a message is newer than the last seen, and which of the two pollers runs.
#pragma once

#include <string>
#include <vector>

#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "net/protocols/guild/chat.h"
#include "social/guild/chat/guild_chat_presenters.h"
#include "social/guild/model/guild_chat_cache.h"
#include "social/guild/model/guild_chat_steps.h"
#include "social/guild/model/guild_life_files.h"

namespace zandrel {

class GuildLobbyView;
class PollingSender;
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

}  // namespace zandrel
