/*
 * Keeps the chat room's running state: how noisy the player is, which cached messages have rows,
 * whether the dot is lit and which poller runs. A poll's answer goes out through the detect
 * handler's callback; once it is in the cache, the refresh handler adds the missing rows and the
 * dot handler compares times. Message times arrive as text and are compared as instants through
 * Instant.
 */
#include "social/guild/chat/guild_chat_handlers.h"

#include <algorithm>

#include "app/model/server_dates.h"
#include "net/polling.h"
#include "social/guild/page/guild_page_views.h"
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

// On the device's calendar, as the day rows show it.
bool SameDay(const std::string& one, const std::string& other) {
  // The time is made local before its date is taken. On a device two hours ahead of the server,
  // 23:30 and 00:30 become 01:30 and 02:30, the same day.
  const auto day = [](const std::string& time) {
    return DateTimeConverter::ConvertServerTimeToLocal(Instant(time)).Date();
  };
  return day(one) == day(other);
}

}  // namespace

void PreventNoiseHandler::OnSpeakEvent() {
  // The score is tested before this send is added. From 0, two quick sends give 5 and then 10; a
  // third finds more than 8 if it comes less than 2 seconds later, and mutes.
  if (counting_ > kMuteScore) {
    mute_ = true;
    muteInvoker_.Invoke(this, &PreventNoiseHandler::OpenMute_, kMuteSeconds);
  }
  counting_ += kScorePerMessage;
}

void PreventNoiseHandler::OnUpdate(float deltaTime) {
  muteInvoker_.OnUpdate(deltaTime);
  // A frame may take the score slightly below 0; the next one sets it back to 0.
  if (counting_ > 0) {
    counting_ -= deltaTime;
  } else {
    counting_ = 0;
  }
}

void PreventNoiseHandler::OpenMute_() {
  counting_ = 0;
  mute_ = false;
}

void RefreshCurrentMsgHandler::RefreshMsgDirectly() {
  GuildChatRoomPresenter& room = *guildChatRoomPresenter_;
  // If the rows end at 10:00 and the server's first message is from 10:05, messages between them
  // may be missing, so the rows are dropped. This comes before shown is read, because ClearAll
  // resets that time.
  if (Instant(guildChatMsgParser_->GetServerFirstMsgTime()) > Instant(room.GetLastDisplayMsgTime())) room.ClearAll();
  const DateTime shown = Instant(room.GetLastDisplayMsgTime());
  const std::vector<GuildMessage>& cached = guildChatMsgParser_->GetCurrentTotalMsg();
  // The cache runs newest first, so the search ends at the first message that is not newer than
  // the rows. An equal time counts as shown.
  const auto firstShown =
      std::ranges::find_if(cached, [&](const GuildMessage& message) { return !(Instant(message.InsertTime) > shown); });
  std::vector<GuildMessage> fresh(cached.begin(), firstShown);
  std::ranges::reverse(fresh);
  for (const GuildMessage& message : fresh) {
    // The last shown time is read again in each round, since AddContent moves it on; two messages
    // of one day thus get a single date row.
    if (!SameDay(room.GetLastDisplayMsgTime(), message.InsertTime)) room.AddNewDayContent(message.InsertTime);
    room.AddContent(message);
  }
}

void GuildChatRoomRedDotHandler::HasNewMsgEvent() {
  const DateTime lastSeen = Instant(lastSeenChatRoomMsgTxtModel_->GetLastSeenMsgTime());
  const DateTime newest = Instant(guildChatMsgParser_->GetStringLastMsgTime());
  // With the last seen at 12:00:00, a newest message at 12:00:01 leaves the dot dark and one at
  // 12:00:02 lights it.
  guildLobbyPresenter_->EnableChatRoomRedDot((newest - lastSeen).TotalSeconds() > 1);
}

void GuildChatRoomRedDotHandler::OnExitChatRoom() {
  guildLobbyPresenter_->EnableChatRoomRedDot(false);
  lastSeenChatRoomMsgTxtModel_->RecordLastSeenMsgTime(guildChatMsgParser_->GetStringLastMsgTime());
}

void GuildChatRoomNewMsgDetectHandler::SetUp() {
  // Switching to the Community page needs the same state as leaving the room: the room's poller
  // stopped, the lobby's running.
  scrollingScreenPresenter_->AddRegisterOnSwitchPage({this, &GuildChatRoomNewMsgDetectHandler::OnExitChatRoom},
                                                     ScrollScreenSlotType::Community);
  using enum PollingSendType;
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
  onReceivedNewMsgEvent_(updateGuildMessageProtocolModel_->GetFirstMsgTime(),
                         updateGuildMessageProtocolModel_->GetMessages());
  // The answer is passed on before this test, so the last one is not lost. Both pollers are
  // stopped, as the page can be left with either running.
  if (scrollingScreenPresenter_->IsAtPage(ScrollScreenSlotType::Community)) return;
  pollingSender_->StopPolling(PollingSendType::AtGuildLobbyUpdateChatRoomMsg);
  pollingSender_->StopPolling(PollingSendType::AtChatRoomUpdateChatRoomMsg);
}

}  // namespace zandrel
