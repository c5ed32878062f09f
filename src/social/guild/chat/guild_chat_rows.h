// What one cached chat message becomes in the guild's chat room: the kind of its row, the speaker's name and avatar,
// its text, emoticon or notification sentence, and its time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/sprites/sprite.h"
#include "framework/inject/inject.h"
#include "framework/time/date_time.h"
#include "net/protocols/guild/chat.h"
#include "social/guild/model/guild_builder.h"
#include "social/guild/model/guild_cache.h"
#include "social/guild/model/guild_chat_cache.h"
#include "social/guild/model/guild_war_hooks.h"

namespace zandrel {

class AccountInfo;
class EmoticonSettingTable;
class HeroArtistSettingTable;
class HeroSkinParser;
class LocalizationTextDefineModel;

enum class ChatContentType {
  Unknown = 0,
  SelfMessage = 1,
  OthersMessage = 2,
  SelfEmoticon = 3,
  OthersEmoticon = 4,
  Notification_GoodThing = 5,
  Notification_BadThing = 6,
  Notification_FinishStronghold = 7,
  ChangeDate = 8,
  UpdateBulletin = 9,
};

// The first field of a notification's content, which the server joins with "-".
enum class NotificationType {
  JoinGuild = 0,
  DetachGuild_voluntary = 1,
  DetachGuild_kickedOut = 2,
  ModifyRole = 10,
  OccupyStronghold = 50,
};

struct GuildChatDisplayContentData {
  std::string PTag;
  zandrel::ChatContentType ChatContentType = zandrel::ChatContentType::Unknown;
  bool IsSameAsLastSpeaker = false;
  Sprite Avatar;
  std::string SpeakerName;  // Another player's typed name: drawn literally.
  std::string Emoticon;     // The emoticon's moving template.
  // A text row's content is what a player typed and is drawn literally; a notification's or a date's is markup, in
  // which the names are escaped.
  std::string Content;
  std::string Time;
};

bool IsTextRow(ChatContentType type);
bool IsEmoticonRow(ChatContentType type);
bool IsOwnRow(ChatContentType type);

// Reads the server's notifications and writes their sentences. Names fill the sentences escaped; a notification that
// lacks a field its kind needs, or whose numbers don't read, shows its raw content.
class NotificationContentParser {
 public:
  std::string GetNotificationContent(const GuildMessage& message) const;
  ChatContentType GetNotificationType(std::string_view content) const;
  // A promotion (the new role above the old), or a leader's handover, is good news; any other change bad.
  static ChatContentType GetModifyRoleIsWhatNotification(const std::vector<std::string>& fields);
  // The fields of a role change that the leader made to their own role: a handover of the leadership.
  static bool IsLeadershipHandedOver(const std::vector<std::string>& fields);

 private:
  std::string GetPlayerName_(const std::string& playerTag) const;

  Inject<GuildLocalModel> guilds_;
  Inject<SeenPlayerTxtModel> seenPlayers_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GuildBuilder> guildBuilder_;
  Inject<GuildWarHooks> guildWar_;
};

class GuildChatDisplayContentDataBuilder {
 public:
  GuildChatDisplayContentData GetData(const GuildMessage& message, bool isSameSpeaker) const;
  GuildChatDisplayContentData GetNewDayData(const std::string& serverTime) const;
  // 24-hour, without a leading zero: 9:05, 21:40.
  static std::string FormatTime(int hour, int minute);
  // Where a player reads a message's time and day: on his own clock, whatever the zone of the servers' times.
  static DateTime DeviceTimeOf(const std::string& serverTime);

 private:
  ChatContentType GetChatContentType_(const GuildMessage& message) const;
  std::string GetDisplayTime_(const std::string& insertTime) const;

  Inject<HeroArtistSettingTable> heroArtistSettingTable_;
  Inject<EmoticonSettingTable> emoticonSettingTable_;
  Inject<GuildLocalModel> guildLocalModel_;
  Inject<NotificationContentParser> notificationContentParser_;
  Inject<AccountInfo> accountInfo_;
  Inject<LocalizationTextDefineModel> localizationTextDefineModel_;
  Inject<SeenPlayerTxtModel> seenPlayerTxtModel_;
  Inject<HeroSkinParser> skinParser_;
};

}  // namespace zandrel
