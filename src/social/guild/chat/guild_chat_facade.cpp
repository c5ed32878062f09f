/*
 * Ties the chat room's buttons, input field, emoticon picker, pollers, mute and red dot together.
 * Polled answers and answers to the player's own sends both end in HasNewMsgEvent_, which has the
 * speakers identified, records the batch in the cache and then updates the rows and the dot from
 * that cache. Texts and emoticons take the same way out: the mute is checked, the answer's
 * callback is registered, then the command sends. SetUp connects these steps, so it comes before
 * the first opening.
 */
#include "social/guild/chat/guild_chat_facade.h"

#include <algorithm>

#include "app/model/account_info.h"
#include "net/protocols/common/call_result.h"
#include "social/guild/chat/guild_chat_handlers.h"
#include "social/guild/chat/guild_chat_presenters.h"
#include "social/guild/chat/guild_chat_views.h"
#include "ui/dialogs/common_dialogs.h"

namespace zandrel {

void GuildChatRoomFacade::SetUp() {
  guildChatInputFieldPresenter_->SetUp();
  guildChatRoomPresenter_->SetUp();
  guildChatRoomNewMsgDetectHandler_->SetUp();
  // The picker's view is set up here directly, since its presenter is handed the view only when
  // the picker opens.
  guildChatSelectChatContentView_->SetUp();
  guildChatRoomPresenter_->RegisterOnClickExitButton({this, &GuildChatRoomFacade::OnClickExitButton_});
  guildChatRoomPresenter_->RegisterOnClickSelectEmoticonButton({this, &GuildChatRoomFacade::OpenSelectEmoticonPanel_});
  guildChatRoomPresenter_->RegisterOnClickOpenInputFieldButton([this] { guildChatInputFieldPresenter_->OpenPanel(); });
  guildChatInputFieldPresenter_->RegisterOnEnteredMessageEvent(
      [this](const std::string& text) { OnEnteredMessageEvent_(text); });
  guildChatRoomNewMsgDetectHandler_->RegisterOnReceivedNewMsgEvent(
      [this](const std::string& firstMsgTime, const std::vector<GuildMessage>& messages) {
        HasNewMsgEvent_(firstMsgTime, messages);
      });
}

void GuildChatRoomFacade::OpenPanel() {
  guildChatRoomPresenter_->Show();
  guildChatRoomNewMsgDetectHandler_->OnOpenChatRoom();
}

// Hides the room and the two panels that open from it. The pollers and the last-seen time are not
// touched here; OnClickExitButton_ deals with those.
void GuildChatRoomFacade::ClosePanel() {
  guildChatRoomPresenter_->Hide();
  guildChatInputFieldPresenter_->ClosePanel();
  guildChatSelectChatContentView_->Hide();
}

void GuildChatRoomFacade::ClearChatRoom() { guildChatRoomPresenter_->ClearAll(); }

// Drives both the fall of the noise score and the end of a mute: without regular calls a muted
// player would stay muted.
void GuildChatRoomFacade::OnUpdate(float deltaTime) { preventNoiseHandler_->OnUpdate(deltaTime); }

void GuildChatRoomFacade::RegisterOnNeedOpenPlayerIdentityEvent(Callback<const std::string&> action) {
  guildChatRoomPresenter_->RegisterOnClickSpeakerAvatarEvent(std::move(action));
}

void GuildChatRoomFacade::OnClickExitButton_() {
  // Takes the newest cached message as seen and puts the dot out, so what came while the room was
  // open does not light it afterwards.
  guildChatRoomRedDotHandler_->OnExitChatRoom();
  guildChatRoomNewMsgDetectHandler_->OnExitChatRoom();
  ClosePanel();
}

void GuildChatRoomFacade::OpenSelectEmoticonPanel_() {
  guildChatSelectChatContentPresenter_.OpenPanel(*guildChatSelectChatContentView_,
                                                 [this](int emoticonId) { OnSelectChatContentEvent_(emoticonId); });
}

void GuildChatRoomFacade::OnSelectChatContentEvent_(int emoticonId) {
  if (CheckMute_()) return;
  sendGuildMessageQueueCommand_->RegisterOnReceivedProtocol(
      [this](int result, const std::string& firstMsgTime, const std::vector<GuildMessage>& messages) {
        OnReceivedSendMessageEvent_(result, firstMsgTime, messages);
      });
  sendGuildMessageQueueCommand_->SendEmoticon(emoticonId);
}

void GuildChatRoomFacade::OnEnteredMessageEvent_(const std::string& text) {
  if (CheckMute_()) return;
  sendGuildMessageQueueCommand_->RegisterOnReceivedProtocol(
      [this](int result, const std::string& firstMsgTime, const std::vector<GuildMessage>& messages) {
        OnReceivedSendMessageEvent_(result, firstMsgTime, messages);
      });
  sendGuildMessageQueueCommand_->SendText(text);
}

// The player who changed the bulletin has read it: only another's change marks it unread.
bool GuildChatRoomFacade::HasOthersBulletinChange_() const {
  return std::ranges::any_of(guildChatMsgParser_->GetLastTimeUpdateMessages(), [this](const GuildMessage& message) {
    return message.Type == static_cast<int>(GuildMessageType::UpdateBulletin) &&
           message.PTag != accountInfo_->FriendInviteCode;
  });
}

// Tells the player as well as testing, so it is called once for each attempt to speak. On true the
// caller stops before anything is sent.
bool GuildChatRoomFacade::CheckMute_() {
  if (!preventNoiseHandler_->IsMute()) return false;
  popUpMessagePresenter_->PopUpMessageWithKey("GuildSpeakingTooOften");
  return true;
}

void GuildChatRoomFacade::OnReceivedSendMessageEvent_(int result, const std::string& firstMsgTime,
                                                      const std::vector<GuildMessage>& messages) {
  if (result != CallResult::kSuccess) return popUpMessagePresenter_->PopUpMessageWithKey("GuildChatroomFailedSend");
  // Only a send that succeeded raises the noise score; a failed one has returned above.
  preventNoiseHandler_->OnSpeakEvent();
  // The answer brings messages just as a poll does, so new rows need not wait for the next poll.
  HasNewMsgEvent_(firstMsgTime, messages);
}

// A batch that comes while an earlier one is still being identified replaces it; the earlier one was never recorded,
// so the next answer brings its messages again.
void GuildChatRoomFacade::HasNewMsgEvent_(const std::string& firstMsgTime, const std::vector<GuildMessage>& messages) {
  // An answer can come after the player has left the guild; it is dropped before it reaches the
  // cache.
  if (!guilds_->CheckSelfHaveGuild()) return;
  std::vector<std::string> speakers;
  for (const GuildMessage& message : messages) speakers.push_back(SpeakerOf(message));
  // The time and the messages are captured as copies, because identifying may end after this call
  // has returned and the references are no longer valid.
  meetUnknownPlayerNameHandler_->RegisterOnIdentifyFlowEnd([this, firstMsgTime, messages] {
    // Recording comes first: the checks, the rows and the dot below read the cache, not this
    // batch.
    guildChatMsgParser_->RecordSelfGuildMsgFromServer(firstMsgTime, messages);
    if (guildChatMsgParser_->CheckLastUpdateMsgHasAnyNotification()) onGetAnyNotificationEvent_();
    if (HasOthersBulletinChange_()) onBulletinHasBeenModified_();
    refreshCurrentMsgHandler_->RefreshMsgDirectly();
    guildChatRoomRedDotHandler_->HasNewMsgEvent();
  });
  meetUnknownPlayerNameHandler_->StartIdentify(std::move(speakers));
}

}  // namespace zandrel
