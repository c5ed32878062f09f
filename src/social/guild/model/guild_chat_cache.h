// The guild chat's stream kept on the device, so that the room rebuilds after a restart and each poll asks only for
// what is newer; and the players seen in the guild, whose names and avatars the chat shows for a week.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/files/txt_model.h"
#include "framework/inject/inject.h"
#include "net/protocols/guild/chat.h"
#include "social/guild/model/guild_cache.h"
#include "social/model/player_identity.h"
#include "social/model/player_identity_detail.h"
#include "social/model/player_identity_steps.h"

namespace zandrel {

class AccountInfo;
class GameDateTimeRegulator;

// The player a message is about: a notification names them second in its content ("kind-tag-..."), any other message
// is its sender's. Empty for a notification without a second field.
std::string SpeakerOf(const GuildMessage& message);

// AccountData/GuildChatMsg.txt: a line for each message, oldest first.
class GuildChatMsgLocalTxtModel {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int kKeptMessages = 200;

  // Creates the file, and keeps only the newest 200 messages.
  void WriteDefaultData() const;
  void DeleteFile() const { file_.DeleteFile(); }
  // Newest first. A damaged line is logged and empties the file.
  std::vector<GuildMessage> GetAllMessages() const;
  void ClearAll() const { file_.WriteLines({}); }
  // `messages` newest first, as the server sends them.
  void AddRecord(const std::vector<GuildMessage>& messages) const;

 private:
  LocalFile file_{"GuildChatMsg.txt", kMostKeptAnswerBytes};
};

class GuildChatMsgParser {
 public:
  static constexpr bool kAutoBind = true;

  // Of the newest message held; else the joining of the own guild; else the server's time now.
  std::string GetStringLastMsgTime();
  const std::vector<GuildMessage>& GetCurrentTotalMsg();
  // The oldest time that the server still keeps, as last told; the server's time now when never told.
  std::string GetServerFirstMsgTime();
  // Takes a batch, newest first. A batch that starts after the newest message held replaces the stream, which the
  // server no longer keeps whole; one that continues it is added, without the messages already held.
  void RecordSelfGuildMsgFromServer(const std::string& firstMsgTime, const std::vector<GuildMessage>& messages);
  void ClearAll();

  // Of the batch recorded last.
  bool CheckLastUpdateMsgHasAnyNotification() const;
  std::vector<std::string> GetLastTimeUpdateMsgSpeakers() const;
  const std::vector<GuildMessage>& GetLastTimeUpdateMessages() const { return lastTimeUpdateMessages_; }

 private:
  void LoadIfEmpty_();
  std::string ServerTimeNow_() const;

  Inject<GuildChatMsgLocalTxtModel> file_;
  Inject<SelfGuildInfoTxtModel> selfGuildInfo_;
  Inject<GameDateTimeRegulator> clock_;
  std::vector<GuildMessage> totalMessages_;  // Newest first.
  std::vector<GuildMessage> lastTimeUpdateMessages_;
  std::optional<std::string> serverFirstMsgTime_;
};

struct SeenPlayerData {
  std::string Name;
  std::string PTag;
  int AvatarId = 0;
  std::string LastLoginTime;  // Server time text.
  RECORD(Name, PTag, AvatarId, LastLoginTime)
};

// AccountData/SeenPlayer.txt, which survives a logout. Entries that nothing refreshed for 7 days go at each rewrite.
class SeenPlayerTxtModel {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int kKeptDays = 7;

  void WriteDefaultData() const { file_.WriteDefaultData(); }
  bool CheckHasSeenPlayerByTag(std::string_view playerTag) const;
  // An entry with an empty name when the player wasn't seen.
  SeenPlayerData GetSeenPlayerByPTag(std::string_view playerTag) const;
  std::string GetNameByPTag(std::string_view playerTag) const { return GetSeenPlayerByPTag(playerTag).Name; }
  // A record replaces the entry of its tag, and goes last.
  void RecordSeenPlayer(const SeenPlayerData& record) const { RecordSeenPlayer(std::vector{record}); }
  void RecordSeenPlayer(const std::vector<SeenPlayerData>& records) const;

 private:
  TxtModel<std::vector<SeenPlayerData>> file_{"SeenPlayer.txt"};
  Inject<GameDateTimeRegulator> clock_;
};

// Before the chat shows a batch, asks the server one by one for each speaker whom neither the own guild nor the seen
// players know, and records those it finds. A newer scan replaces a running one, whose answer is then dropped.
class MeetUnknownPlayerNameHandler {
 public:
  static constexpr bool kAutoBind = true;

  void RegisterOnIdentifyFlowEnd(Callback<> onEnd) { onIdentifyFlowEnd_ = std::move(onEnd); }
  void StartIdentify(std::vector<std::string> speakers);
  void StartIdentify();  // The speakers of the batch recorded last.

 private:
  void CheckNextPlayer_();
  void OnReceivedProtocol_(std::uint64_t scan, bool found, const std::string& tag);
  void IdentifyFlowEnd_();

  Inject<GuildChatMsgParser> chat_;
  Inject<AccountInfo> account_;
  Inject<PlayerIdentityParser> identityParser_;
  Inject<GuildLocalModel> guilds_;
  Inject<SeenPlayerTxtModel> seenPlayers_;
  Inject<PlayerIdentityLocalModel> identities_;
  Inject<GetPlayerIdentityInfoQueueCommand> getIdentity_;
  Callback<> onIdentifyFlowEnd_;
  std::vector<std::string> checkingSpeakers_;
  std::size_t checkingIndex_ = 0;
  std::uint64_t scan_ = 0;
};

}  // namespace zandrel
