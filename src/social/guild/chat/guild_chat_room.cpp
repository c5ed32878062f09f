/*
 * Turns polled answers and the answers to the player's own sends into chat rows. Both paths meet
 * in GuildChatRoomFacade::HasNewMsgEvent_, which first has the speakers identified, then records
 * the batch in GuildChatMsgParser, from which the row refresh and the red dot read. The time of
 * the last message handled, kept by the room presenter, decides which cached messages are new.
 * GuildChatRoomFacade::SetUp has to run before the room is used, since it connects buttons, input
 * field and pollers, and OnUpdate has to be called regularly, or a mute never ends.
 */
#include "social/guild/chat/guild_chat_room.h"

#include <algorithm>

#include "app/model/account_info.h"
#include "app/model/server_dates.h"
#include "framework/localization/localization.h"
#include "framework/text/strings.h"
#include "net/polling.h"
#include "net/protocols/common/call_result.h"
#include "social/guild/chat/guild_chat_rows.h"
#include "social/guild/chat/guild_chat_views.h"
#include "social/guild/model/guild_chat_cache.h"
#include "social/guild/model/guild_life_files.h"
#include "social/guild/page/guild_page_views.h"
#include "ui/dialogs/common_dialogs.h"
#include "ui/pages/scrolling_screen_presenter.h"

namespace zandrel {
namespace {

constexpr float kMuteScore = 8;
constexpr float kScorePerMessage = 5;

// An unset or unreadable time is the earliest there is.
DateTime Instant(const std::string& time) {
  if (time.empty()) return DateTime();
  return DateTimeConverter::ConvertTextToDateTime(time);
}

bool SameDay(DateTime one, DateTime other) {
  return one.Year() == other.Year() && one.Month() == other.Month() && one.Day() == other.Day();
}

}  // namespace

// For three sends answered at the same moment the score goes 0, 5, 10: the third finds 10, above
// 8, and starts the mute, leaving 15. The test comes before the raise, so the send that mutes has
// itself gone through. A score of exactly 8 does not mute.
void PreventNoiseHandler::OnSpeakEvent() {
  if (counting_ > kMuteScore) {
    mute_ = true;
    muteInvoker_.Invoke(this, &PreventNoiseHandler::OpenMute_, kMuteSeconds);
  }
  counting_ += kScorePerMessage;
}

void PreventNoiseHandler::OnUpdate(float deltaTime) {
  muteInvoker_.OnUpdate(deltaTime);
  if (counting_ > 0) {
    // A step can take the score slightly below 0, as 0.01 less 0.03 gives -0.02; the next update
    // sets it back to 0.
    counting_ -= deltaTime;
  } else {
    counting_ = 0;
  }
}

void PreventNoiseHandler::OpenMute_() {
  // Ten seconds of decay would only bring a score of 15 down to about 5; setting 0 gives the
  // player the full burst again.
  counting_ = 0;
  mute_ = false;
}

void GuildChatRoomPresenter::SetUp() {
  guildChatRoomView_->SetUp();
  guildChatRoomView_->SetTitle(localizationTextDefineModel_->GetTextByKey("GuildChatroom"));
}

void GuildChatRoomPresenter::Show() { guildChatRoomView_->Show(); }

void GuildChatRoomPresenter::Hide() { guildChatRoomView_->Hide(); }

void GuildChatRoomPresenter::ClearAll() {
  lastSpeaker_.clear();
  lastDisplayMsgTime_ = kDefaultLastTime;
  guildChatRoomView_->ClearAll();
}

void GuildChatRoomPresenter::AddContent(const GuildMessage& message) {
  // The time moves on before the bulletin check, so a bulletin change counts as handled and later
  // refreshes pass over it, though it adds no row.
  lastDisplayMsgTime_ = message.InsertTime;
  if (message.Type == static_cast<int>(GuildMessageType::UpdateBulletin)) return;
  const bool sameSpeaker = lastSpeaker_ == message.PTag;
  lastSpeaker_ = message.PTag;
  // In a run of rows from one sender only the newest keeps its time. This has to come before
  // AddContent, while the earlier row is still the last.
  if (sameSpeaker) guildChatRoomView_->ClearLastSpeakerContentTime();
  guildChatRoomView_->AddContent(guildChatDisplayContentDataBuilder_->GetData(message, sameSpeaker));
}

void GuildChatRoomPresenter::AddNewDayContent(const std::string& serverTime) {
  // Without this, a sender who wrote last before the date row and first after it would be taken
  // for one unbroken run. The last display time stays as it is; the AddContent that follows sets
  // it.
  lastSpeaker_.clear();
  guildChatRoomView_->AddContent(guildChatDisplayContentDataBuilder_->GetNewDayData(serverTime));
}

void GuildChatRoomPresenter::RegisterOnClickExitButton(Callback<> action) {
  guildChatRoomView_->RegisterOnClickExitButton(std::move(action));
}

void GuildChatRoomPresenter::RegisterOnClickSelectEmoticonButton(Callback<> action) {
  guildChatRoomView_->RegisterOnClickSelectEmoticonButton(std::move(action));
}

void GuildChatRoomPresenter::RegisterOnClickOpenInputFieldButton(Callback<> action) {
  guildChatRoomView_->RegisterOnClickOpenInputFieldButton(std::move(action));
}

void GuildChatRoomPresenter::RegisterOnClickSpeakerAvatarEvent(Callback<const std::string&> action) {
  guildChatRoomView_->RegisterOnClickSpeakerAvatarEvent(std::move(action));
}

void RefreshCurrentMsgHandler::RefreshMsgDirectly() {
  GuildChatRoomPresenter& room = *guildChatRoomPresenter_;
  // An unset room time reads as the earliest, so the first refresh with a readable server time
  // also passes through ClearAll.
  if (Instant(guildChatMsgParser_->GetServerFirstMsgTime()) > Instant(room.GetLastDisplayMsgTime())) room.ClearAll();
  // Read only now, because ClearAll may just have put the time back to its default.
  const DateTime shown = Instant(room.GetLastDisplayMsgTime());
  const std::vector<GuildMessage>& cached = guildChatMsgParser_->GetCurrentTotalMsg();
  // The search relies on the cache being ordered newest first. With 10:00 as the last time and a
  // cache of 10:03, 10:02, 10:00, 9:58, it stops at 10:00; the two before it are copied and
  // reversed, so 10:02 is added before 10:03. A message with the same time as the last one counts
  // as already shown.
  const auto firstShown =
      std::ranges::find_if(cached, [&](const GuildMessage& message) { return !(Instant(message.InsertTime) > shown); });
  std::vector<GuildMessage> fresh(cached.begin(), firstShown);
  std::ranges::reverse(fresh);
  for (const GuildMessage& message : fresh) {
    // AddContent moves the last time on with each pass, so every message is compared with the one
    // just before it, and a day gets one date row however many messages it has.
    if (!SameDay(Instant(room.GetLastDisplayMsgTime()), Instant(message.InsertTime)))
      room.AddNewDayContent(message.InsertTime);
    room.AddContent(message);
  }
}

void GuildChatRoomRedDotHandler::HasNewMsgEvent() {
  const DateTime lastSeen = Instant(lastSeenChatRoomMsgTxtModel_->GetLastSeenMsgTime());
  const DateTime newest = Instant(guildChatMsgParser_->GetStringLastMsgTime());
  // With the last seen message at 12:00:00.0, one at 12:00:00.8 leaves the dot off and one at
  // 12:00:01.5 lights it. If nothing was ever recorded as seen, the last seen time is the earliest
  // there is, so a held message lights it.
  guildLobbyPresenter_->EnableChatRoomRedDot((newest - lastSeen).TotalSeconds() > 1);
}

void GuildChatRoomRedDotHandler::OnExitChatRoom() {
  guildLobbyPresenter_->EnableChatRoomRedDot(false);
  lastSeenChatRoomMsgTxtModel_->RecordLastSeenMsgTime(guildChatMsgParser_->GetStringLastMsgTime());
}

void GuildChatRoomNewMsgDetectHandler::SetUp() {
  // Arriving at the Community page needs the same poller switch as leaving the room: the room's
  // poller off, the lobby's on.
  scrollingScreenPresenter_->AddRegisterOnSwitchPage({this, &GuildChatRoomNewMsgDetectHandler::OnExitChatRoom},
                                                     ScrollScreenSlotType::Community);
  using enum PollingSendType;
  // Both pollers report to one handler, so an answer is treated alike whichever of them brought
  // it.
  for (const PollingSendType type : {AtGuildLobbyUpdateChatRoomMsg, AtChatRoomUpdateChatRoomMsg})
    pollingSender_->RegisterOnReceivedProtocolEvent({this, &GuildChatRoomNewMsgDetectHandler::HasNewMsgEvent_}, type);
}

void GuildChatRoomNewMsgDetectHandler::OnOpenChatRoom() {
  pollingSender_->StopPolling(PollingSendType::AtGuildLobbyUpdateChatRoomMsg);
  pollingSender_->StartPolling(PollingSendType::AtChatRoomUpdateChatRoomMsg);
}

void GuildChatRoomNewMsgDetectHandler::OnExitChatRoom() {
  pollingSender_->StopPolling(PollingSendType::AtChatRoomUpdateChatRoomMsg);
  pollingSender_->StartPolling(PollingSendType::AtGuildLobbyUpdateChatRoomMsg);
}

void GuildChatRoomNewMsgDetectHandler::HasNewMsgEvent_() {
  // The answer is passed on before the page is checked, so the one that ends the polling still
  // reaches the cache.
  onReceivedNewMsgEvent_(updateGuildMessageProtocolModel_->GetFirstMsgTime(),
                         updateGuildMessageProtocolModel_->GetMessages());
  if (scrollingScreenPresenter_->IsAtPage(ScrollScreenSlotType::Community)) return;
  // Either poller may be the one running when the player leaves the page, so both are stopped.
  pollingSender_->StopPolling(PollingSendType::AtGuildLobbyUpdateChatRoomMsg);
  pollingSender_->StopPolling(PollingSendType::AtChatRoomUpdateChatRoomMsg);
}

void GuildChatInputFieldPresenter::SetUp() {
  GuildChatInputFieldView& view = *guildChatInputFieldView_;
  view.SetUp();
  view.SetInputHint(localizationTextDefineModel_->GetTextByKey("GuildEnterMessage"));
  view.RegisterOnClickSendMessageButton({this, &GuildChatInputFieldPresenter::OnClickSend_});
  view.RegisterOnClickExitButton({this, &GuildChatInputFieldPresenter::ClosePanel});
}

void GuildChatInputFieldPresenter::OpenPanel() {
  // The field is emptied at each opening, so text left behind by closing the panel does not come
  // back.
  guildChatInputFieldView_->ClearText();
  guildChatInputFieldView_->Show();
  guildChatInputFieldView_->FocusInput();
}

void GuildChatInputFieldPresenter::ClosePanel() { guildChatInputFieldView_->Hide(); }

void GuildChatInputFieldPresenter::OnClickSend_() {
  // The Enter that ends a line, and blanks around the words, are not part of what the player says.
  const std::string text = Trim(guildChatInputFieldView_->GetEnteredMessage());
  // Nothing but blanks sends nothing and leaves the field open for more typing.
  if (text.empty()) return;
  guildChatInputFieldView_->Hide();
  onEnteredMessageEvent_(text);
}

void GuildChatRoomFacade::SetUp() {
  guildChatInputFieldPresenter_->SetUp();
  guildChatRoomPresenter_->SetUp();
  guildChatRoomNewMsgDetectHandler_->SetUp();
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

// Only hides the three panels. Recording the last seen time and changing the poller is done by
// OnClickExitButton_, so a caller that closes the room this way leaves both as they were.
void GuildChatRoomFacade::ClosePanel() {
  guildChatRoomPresenter_->Hide();
  guildChatInputFieldPresenter_->ClosePanel();
  guildChatSelectChatContentView_->Hide();
}

void GuildChatRoomFacade::ClearChatRoom() { guildChatRoomPresenter_->ClearAll(); }

void GuildChatRoomFacade::OnUpdate(float deltaTime) { preventNoiseHandler_->OnUpdate(deltaTime); }

void GuildChatRoomFacade::RegisterOnNeedOpenPlayerIdentityEvent(Callback<const std::string&> action) {
  guildChatRoomPresenter_->RegisterOnClickSpeakerAvatarEvent(std::move(action));
}

void GuildChatRoomFacade::OnClickExitButton_() {
  guildChatRoomRedDotHandler_->OnExitChatRoom();
  guildChatRoomNewMsgDetectHandler_->OnExitChatRoom();
  ClosePanel();
}

void GuildChatRoomFacade::OpenSelectEmoticonPanel_() {
  guildChatSelectChatContentPresenter_.OpenPanel(*guildChatSelectChatContentView_,
                                                 [this](int emoticonId) { OnSelectChatContentEvent_(emoticonId); });
}

void GuildChatRoomFacade::OnSelectChatContentEvent_(int emoticonId) {
  // The mute is checked before anything is sent, for emoticons and texts alike, and both share one
  // score.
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
  // Only the parser's last update is searched, so this has to run after the batch is recorded. The
  // player's own tag is the account's FriendInviteCode.
  return std::ranges::any_of(guildChatMsgParser_->GetLastTimeUpdateMessages(), [this](const GuildMessage& message) {
    return message.Type == static_cast<int>(GuildMessageType::UpdateBulletin) &&
           message.PTag != accountInfo_->FriendInviteCode;
  });
}

bool GuildChatRoomFacade::CheckMute_() {
  if (!preventNoiseHandler_->IsMute()) return false;
  popUpMessagePresenter_->PopUpMessageWithKey("GuildSpeakingTooOften");
  return true;
}

void GuildChatRoomFacade::OnReceivedSendMessageEvent_(int result, const std::string& firstMsgTime,
                                                      const std::vector<GuildMessage>& messages) {
  if (result != CallResult::kSuccess) return popUpMessagePresenter_->PopUpMessageWithKey("GuildChatroomFailedSend");
  // Only a successful send raises the score; a failed one leaves it unchanged and shows the popup.
  // The answer brings messages just as a poll does, so it takes the same path into the cache.
  preventNoiseHandler_->OnSpeakEvent();
  HasNewMsgEvent_(firstMsgTime, messages);
}

// A batch that comes while an earlier one is still being identified replaces it; the earlier one was never recorded,
// so the next answer brings its messages again.
void GuildChatRoomFacade::HasNewMsgEvent_(const std::string& firstMsgTime, const std::vector<GuildMessage>& messages) {
  // Without a guild the batch is dropped before any lookup or recording.
  if (!guilds_->CheckSelfHaveGuild()) return;
  std::vector<std::string> speakers;
  for (const GuildMessage& message : messages) speakers.push_back(SpeakerOf(message));
  // The time and messages are captured by value, because the parameters are references and the
  // flow may end after this call has returned. The handler is registered before StartIdentify, so
  // that it is in place whenever the flow ends.
  meetUnknownPlayerNameHandler_->RegisterOnIdentifyFlowEnd([this, firstMsgTime, messages] {
    // Recording comes first: the notification and bulletin checks, the refresh and the dot below
    // all read what the parser holds.
    guildChatMsgParser_->RecordSelfGuildMsgFromServer(firstMsgTime, messages);
    if (guildChatMsgParser_->CheckLastUpdateMsgHasAnyNotification()) onGetAnyNotificationEvent_();
    if (HasOthersBulletinChange_()) onBulletinHasBeenModified_();
    refreshCurrentMsgHandler_->RefreshMsgDirectly();
    guildChatRoomRedDotHandler_->HasNewMsgEvent();
  });
  meetUnknownPlayerNameHandler_->StartIdentify(std::move(speakers));
}

}  // namespace zandrel
