/*
 * Turns chat batches into one stream held in memory and on the device, and looks up its unknown
 * speakers. GuildChatMsgParser loads the file when memory is empty, merges each batch or replaces
 * the stream with it, and makes the same change to the file. Memory is newest first and the file
 * oldest first, so the file model reverses the order both ways. Once a batch is recorded,
 * MeetUnknownPlayerNameHandler can walk its speakers, one request at a time, and store those found
 * through SeenPlayerTxtModel.
 */
#include "social/guild/model/guild_chat_cache.h"

#include <algorithm>
#include <exception>

#include "app/model/account_info.h"
#include "app/model/game_clock.h"
#include "engine/base/log.h"
#include "framework/text/strings.h"
#include "social/guild/model/guild_cache.h"
#include "social/model/player_identity.h"

namespace zandrel {
namespace {

bool SameMessage(const GuildMessage& one, const GuildMessage& other) {
  return one.PTag == other.PTag && one.Type == other.Type && one.Content == other.Content &&
         one.InsertTime == other.InsertTime;
}

bool HasType(const std::vector<GuildMessage>& messages, GuildMessageType type) {
  return std::ranges::any_of(messages,
                             [&](const GuildMessage& message) { return message.Type == static_cast<int>(type); });
}

}  // namespace

std::string SpeakerOf(const GuildMessage& message) {
  if (message.Type != static_cast<int>(GuildMessageType::Notification)) return message.PTag;
  const std::vector<std::string> fields = Split(message.Content, '-');
  return fields.size() > 1 ? fields[1] : std::string();
}

void GuildChatMsgLocalTxtModel::WriteDefaultData() const {
  if (!file_.CheckFileIsExist()) file_.WriteLines({});
  std::vector<GuildMessage> messages = GetAllMessages();
  if (static_cast<int>(messages.size()) < kKeptMessages) return;
  // The list is newest first, so resize drops the oldest: of 230 messages, the last 30 go.
  messages.resize(kKeptMessages);
  // AddRecord appends to what the file holds, so without clearing first the kept messages would
  // stand there twice.
  ClearAll();
  AddRecord(messages);
}

std::vector<GuildMessage> GuildChatMsgLocalTxtModel::GetAllMessages() const {
  try {
    const std::vector<std::string> lines = file_.ReadLines();
    std::vector<GuildMessage> messages;
    messages.reserve(lines.size());
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
      if (line->empty()) continue;
      std::vector<GuildMessage> one;
      detail::DecodeLine(*line, one, FileForm::Items);
      if (one.empty()) throw std::runtime_error("A line without a message");
      messages.push_back(std::move(one.front()));
    }
    return messages;
  } catch (const std::exception& error) {
    LogError("Cannot analyze GuildChatMsg.txt file on GetAllMessages Flow.");
    LogError(error.what());
    ClearAll();
    return {};
  }
}

void GuildChatMsgLocalTxtModel::AddRecord(const std::vector<GuildMessage>& messages) const {
  try {
    std::vector<std::string> lines = file_.ReadLines();
    for (auto message = messages.rbegin(); message != messages.rend(); ++message) {
      lines.push_back(detail::EncodeLine(std::vector{*message}, FileForm::Items));
    }
    file_.WriteLines(lines);
  } catch (const std::exception& error) {
    LogError("Cannot analyze GuildChatMsg.txt file on AddRecord Flow.");
    LogError(error.what());
    ClearAll();
  }
}

std::string GuildChatMsgParser::GetStringLastMsgTime() {
  LoadIfEmpty_();
  if (!totalMessages_.empty()) return totalMessages_.front().InsertTime;
  std::string joined = selfGuildInfo_->GetModifyTime();
  return joined.empty() ? ServerTimeNow_() : joined;
}

const std::vector<GuildMessage>& GuildChatMsgParser::GetCurrentTotalMsg() {
  LoadIfEmpty_();
  return totalMessages_;
}

std::string GuildChatMsgParser::GetServerFirstMsgTime() {
  if (!serverFirstMsgTime_ || serverFirstMsgTime_->empty()) {
    LogWarn("ServerFirstMsgTime is empty");
    // Stored, so later calls return this same moment until a batch or ClearAll sets another.
    serverFirstMsgTime_ = ServerTimeNow_();
  }
  return *serverFirstMsgTime_;
}

void GuildChatMsgParser::RecordSelfGuildMsgFromServer(const std::string& firstMsgTime,
                                                      const std::vector<GuildMessage>& messages) {
  serverFirstMsgTime_ = firstMsgTime;
  // Set for an empty batch too, so that the speakers and notifications of the previous one are no
  // longer reported.
  lastTimeUpdateMessages_ = messages;
  if (messages.empty()) return;
  const DateTime first = DateTimeConverter::ConvertTextToDateTime(firstMsgTime);
  // GetStringLastMsgTime loads the file first when memory is empty, so the merge below also sees
  // messages kept from an earlier run.
  const DateTime newestHeld = DateTimeConverter::ConvertTextToDateTime(GetStringLastMsgTime());
  // With the newest held at 12:00, a batch that starts at 11:50 or at 12:00 exactly continues the
  // stream; one that starts at 12:05 leaves a gap and replaces it.
  if (first <= newestHeld) {
    // A poll and a send asked with one time answer the same messages: keep each once.
    std::vector<GuildMessage> fresh;
    for (const GuildMessage& message : messages) {
      const auto held = [&](const GuildMessage& other) { return SameMessage(message, other); };
      if (std::ranges::none_of(totalMessages_, held) && std::ranges::none_of(fresh, held)) fresh.push_back(message);
    }
    // Narrowed to the new messages, so that speakers and notifications of those already held
    // aren't reported again.
    lastTimeUpdateMessages_ = fresh;
    totalMessages_.insert(totalMessages_.begin(), fresh.begin(), fresh.end());
    file_->AddRecord(fresh);
  } else {
    totalMessages_ = messages;
    file_->ClearAll();
    file_->AddRecord(messages);
  }
}

// Both copies go together: with memory alone cleared, LoadIfEmpty_ would bring the old messages
// back from the file.
void GuildChatMsgParser::ClearAll() {
  file_->ClearAll();
  totalMessages_.clear();
  serverFirstMsgTime_ = ServerTimeNow_();
}

bool GuildChatMsgParser::CheckLastUpdateMsgHasAnyNotification() const {
  return HasType(lastTimeUpdateMessages_, GuildMessageType::Notification);
}

std::vector<std::string> GuildChatMsgParser::GetLastTimeUpdateMsgSpeakers() const {
  std::vector<std::string> speakers;
  for (const GuildMessage& message : lastTimeUpdateMessages_) speakers.push_back(SpeakerOf(message));
  return speakers;
}

void GuildChatMsgParser::LoadIfEmpty_() {
  // Empty counts as not loaded, so while the file has no messages it is read again at each call.
  if (totalMessages_.empty()) totalMessages_ = file_->GetAllMessages();
}

std::string GuildChatMsgParser::ServerTimeNow_() const {
  return DateTimeConverter::ConvertDateTimeToServerFormat(clock_->GetAccuracyServerTime());
}

bool SeenPlayerTxtModel::CheckHasSeenPlayerByTag(std::string_view playerTag) const {
  return std::ranges::any_of(file_.Load(), [&](const SeenPlayerData& seen) { return seen.PTag == playerTag; });
}

SeenPlayerData SeenPlayerTxtModel::GetSeenPlayerByPTag(std::string_view playerTag) const {
  for (SeenPlayerData& seen : file_.Load()) {
    if (seen.PTag == playerTag) return std::move(seen);
  }
  return {};
}

void SeenPlayerTxtModel::RecordSeenPlayer(const std::vector<SeenPlayerData>& records) const {
  const DateTime now = clock_->GetAccuracyServerTime();
  std::vector<SeenPlayerData> kept;
  for (SeenPlayerData& seen : file_.Load()) {
    const bool replaced =
        std::ranges::any_of(records, [&](const SeenPlayerData& record) { return record.PTag == seen.PTag; });
    // An entry 6 days old stays and one of exactly 7 days goes. The new records are added below
    // whatever their age.
    const bool recent = (now - clock_->ConvertTextToDateTime(seen.LastLoginTime)).TotalDays() < kKeptDays;
    if (!replaced && recent) kept.push_back(std::move(seen));
  }
  kept.insert(kept.end(), records.begin(), records.end());
  file_.Save(kept);
}

void MeetUnknownPlayerNameHandler::StartIdentify() { StartIdentify(chat_->GetLastTimeUpdateMsgSpeakers()); }

void MeetUnknownPlayerNameHandler::StartIdentify(std::vector<std::string> speakers) {
  // Makes the answer to a request still under way stale before the new list takes over.
  ++scan_;
  checkingSpeakers_ = std::move(speakers);
  checkingIndex_ = 0;
  CheckNextPlayer_();
}

// Skips known speakers and stops at the first unknown one, whose answer resumes the walk. With no
// unknown speaker left the end is reported at once, even from within StartIdentify, so the
// callback has to be registered before that.
void MeetUnknownPlayerNameHandler::CheckNextPlayer_() {
  for (; checkingIndex_ < checkingSpeakers_.size(); ++checkingIndex_) {
    const std::string& tag = checkingSpeakers_[checkingIndex_];
    if (tag.empty() || tag == account_->FriendInviteCode || guilds_->CheckPlayerInSelfGuild(tag) ||
        seenPlayers_->CheckHasSeenPlayerByTag(tag)) {
      continue;
    }
    // The tag is captured by value, because a newer scan may replace the list it refers to before
    // the answer comes.
    getIdentity_->SendProtocol(tag, [this, scan = scan_, tag](bool found) { OnReceivedProtocol_(scan, found, tag); });
    return;
  }
  IdentifyFlowEnd_();
}

void MeetUnknownPlayerNameHandler::OnReceivedProtocol_(std::uint64_t scan, bool found, const std::string& tag) {
  if (scan != scan_) return;  // A newer scan has taken over.
  if (found) {
    const PlayerIdentityData identity = identities_->GetIdentityDataByFriendCode(tag);
    seenPlayers_->RecordSeenPlayer(
        {.Name = identity.PlayerName,
         .PTag = identity.FriendCode,
         .AvatarId = identityParser_->GetIdentityDetailFromIdentityPack(identity.IdentityPack).AvatarID,
         .LastLoginTime = DateTimeConverter::ConvertDateTimeToServerFormat(identity.InsertDate)});
  }
  // Moves on for a player who wasn't found too, so one failed look-up doesn't stop the scan.
  ++checkingIndex_;
  CheckNextPlayer_();
}

void MeetUnknownPlayerNameHandler::IdentifyFlowEnd_() {
  // Cleared before the callback, which may itself start a new scan; clearing afterwards would wipe
  // that scan's list.
  checkingSpeakers_.clear();
  checkingIndex_ = 0;
  onIdentifyFlowEnd_();
}

}  // namespace zandrel
