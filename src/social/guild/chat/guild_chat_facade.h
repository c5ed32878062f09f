// The guild's chat room: polled every 30 s on the Community page and every 5 s while it is open, each answer merged
// into the cache and its new rows added, shown or not; the chat button's dot while a message is newer than the last
// seen; texts and emoticons sent, with a mute of 10 s after a burst.
#pragma once

#include <string>
#include <vector>

#include "chat/widgets/chat_picker.h"
#include "net/protocols/guild/chat.h"
#include "social/guild/model/guild_chat_cache.h"
#include "social/guild/model/guild_chat_steps.h"

namespace zandrel {

class AccountInfo;
class GuildChatInputFieldPresenter;
class GuildChatRoomNewMsgDetectHandler;
class GuildChatRoomPresenter;
class GuildChatRoomRedDotHandler;
class GuildChatSelectChatContentView;
class PopUpMessagePresenter;
class PreventNoiseHandler;
class RefreshCurrentMsgHandler;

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
