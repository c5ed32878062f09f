/*
 * Builds the display data for one chat row from one cached message. GetData first settles the
 * row's kind from the message type, the sender and, for notifications and emoticons, the content;
 * that kind then decides which fields are filled. Notifications go through
 * NotificationContentParser, which splits the content at dashes and is asked twice, once for the
 * kind of row and once for the sentence. Names come from the guild's members, then from players
 * seen before, then from a text for unknown members. Nothing is kept between calls.
 */
#include "social/guild/chat/guild_chat_rows.h"

#include <optional>

#include "app/model/account_info.h"
#include "app/model/server_dates.h"
#include "chat/model/emoticon_setting_table.h"
#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "engine/text/markup.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "heroes/model/hero_looks.h"
#include "heroes/model/hero_skins.h"
#include "social/guild/model/guild_builder.h"
#include "social/guild/model/guild_cache.h"
#include "social/guild/model/guild_chat_cache.h"

namespace zandrel {
namespace {

// How many fields each kind of notification needs.
int FieldsNeeded(NotificationType kind) {
  switch (kind) {
    case NotificationType::JoinGuild:
    case NotificationType::DetachGuild_voluntary:
      return 2;
    case NotificationType::DetachGuild_kickedOut:
    case NotificationType::OccupyStronghold:
      return 3;
    case NotificationType::ModifyRole:
      return 5;
  }
  return 1;
}

// The kind of a notification whose fields are all there and read; none for a malformed or unknown one.
std::optional<NotificationType> ReadableKind(const std::vector<std::string>& fields) {
  const std::optional<int> kind = TryParseInt(At(fields, 0));
  if (!kind) return std::nullopt;
  // Any int can be cast to this enum, so an unknown number does no harm here and is turned away by
  // the default case.
  const auto type = static_cast<NotificationType>(*kind);
  switch (type) {
    case NotificationType::JoinGuild:
    case NotificationType::DetachGuild_voluntary:
    case NotificationType::DetachGuild_kickedOut:
    case NotificationType::ModifyRole:
    case NotificationType::OccupyStronghold:
      break;
    default:
      return std::nullopt;
  }
  // The count is checked before fields 2 to 4 are indexed below.
  if (Count(fields) < FieldsNeeded(type)) return std::nullopt;
  // These number checks let GetNotificationContent dereference its own parses of the same fields
  // without testing them again. A new kind with numeric fields needs its check here too.
  if (type == NotificationType::ModifyRole && (!TryParseInt(fields[3]) || !TryParseInt(fields[4]))) return std::nullopt;
  if (type == NotificationType::OccupyStronghold && !TryParseInt(fields[2])) return std::nullopt;
  return type;
}

}  // namespace

bool IsTextRow(ChatContentType type) {
  return type == ChatContentType::SelfMessage || type == ChatContentType::OthersMessage;
}

bool IsEmoticonRow(ChatContentType type) {
  return type == ChatContentType::SelfEmoticon || type == ChatContentType::OthersEmoticon;
}

// False does not mean another player's row: notifications, dates and bulletin changes are not own
// rows either.
bool IsOwnRow(ChatContentType type) {
  return type == ChatContentType::SelfMessage || type == ChatContentType::SelfEmoticon;
}

std::string NotificationContentParser::GetNotificationContent(const GuildMessage& message) const {
  const std::vector<std::string> fields = Split(message.Content, '-');
  const std::optional<NotificationType> kind = ReadableKind(fields);
  if (!kind) {
    LogWarn("A guild notification that can't be read: " + message.Content);
    // The raw content is escaped because a notification row is drawn as markup.
    return EscapeMarkup(message.Content);
  }
  const auto name = [&](int field) { return EscapeMarkup(GetPlayerName_(fields[field])); };
  switch (*kind) {
    case NotificationType::JoinGuild:
      return texts_->GetTextByKey("GuildBulletinBoardJoinGuild_1", name(1));
    case NotificationType::DetachGuild_voluntary:
      return texts_->GetTextByKey("GuildBulletinBoardKickGuild_1", name(1));
    case NotificationType::DetachGuild_kickedOut:
      return texts_->GetTextByKey("GuildChatroomKickedOut_1", name(1), name(2));
    case NotificationType::ModifyRole: {
      const auto newRole = static_cast<GuildMemberRole>(*TryParseInt(fields[4]));
      // This has to be tested before the promotion. GetModifyRoleIsWhatNotification calls a
      // handover good as well, so it would otherwise read as a promotion, with the same player
      // named twice.
      if (IsLeadershipHandedOver(fields))
        return texts_->GetTextByKey("GuildChatroomHandOver_1", name(1),
                                    guildBuilder_->GetMemberRoleInSentenceText(newRole));
      const bool promotion = GetModifyRoleIsWhatNotification(fields) == ChatContentType::Notification_GoodThing;
      return texts_->GetTextByKey(promotion ? "GuildChatroomPromotion_1" : "GuildChatroomDowngrade_1", name(1), name(2),
                                  guildBuilder_->GetMemberRoleText(newRole));
    }
    case NotificationType::OccupyStronghold: {
      // The stronghold by its name when the guild war's defines hold it, else by its number.
      const std::string& stronghold = fields[2];
      // When no name is found, the field is shown just as it was sent.
      return texts_->GetTextByKey("GuildBattleStrongholdCapturedInfo_1", name(1),
                                  guildWar_->FindStrongholdName(*TryParseInt(stronghold)).value_or(stronghold));
    }
  }
  // Every kind that ReadableKind lets through has returned above, so this only gives the function
  // a value after the switch.
  return EscapeMarkup(message.Content);
}

ChatContentType NotificationContentParser::GetNotificationType(std::string_view content) const {
  const std::vector<std::string> fields = Split(content, '-');
  // Only the first field is read here. Joining a guild, an unknown number and an unreadable one
  // (-1) all end in the default, so a notification that can't be read becomes a good-news row
  // holding its raw content.
  switch (TryParseInt(At(fields, 0)).value_or(-1)) {
    case static_cast<int>(NotificationType::DetachGuild_voluntary):
    case static_cast<int>(NotificationType::DetachGuild_kickedOut):
      return ChatContentType::Notification_BadThing;
    case static_cast<int>(NotificationType::ModifyRole):
      return GetModifyRoleIsWhatNotification(fields);
    case static_cast<int>(NotificationType::OccupyStronghold):
      return ChatContentType::Notification_FinishStronghold;
    default:
      return ChatContentType::Notification_GoodThing;
  }
}

// A handover is no demotion: it reads as good news, as the new leader's promotion beside it does.
ChatContentType NotificationContentParser::GetModifyRoleIsWhatNotification(const std::vector<std::string>& fields) {
  // A missing or unreadable role stays empty and can't count as a promotion, so a cut-off role
  // change such as 10-A comes out as bad news.
  const std::optional<int> oldRole = HasIndex(fields, 3) ? TryParseInt(fields[3]) : std::nullopt;
  const std::optional<int> newRole = HasIndex(fields, 4) ? TryParseInt(fields[4]) : std::nullopt;
  // A lower number is the higher role: from 3 to 2 is a promotion, from 2 to 3 a demotion.
  return (oldRole && newRole && *newRole < *oldRole) || IsLeadershipHandedOver(fields)
             ? ChatContentType::Notification_GoodThing
             : ChatContentType::Notification_BadThing;
}

// The leader who changed their own role: they gave the leadership to another member, and took that member's old role.
bool NotificationContentParser::IsLeadershipHandedOver(const std::vector<std::string>& fields) {
  // The index check comes first and guards every field read after it. Comparing an empty optional
  // with a number gives false, so an unreadable old role is no handover.
  return HasIndex(fields, 4) && fields[1] == fields[2] &&
         TryParseInt(fields[3]) == static_cast<int>(GuildMemberRole::RoleLeader) && TryParseInt(fields[4]) &&
         *TryParseInt(fields[4]) != static_cast<int>(GuildMemberRole::RoleLeader);
}

// The member list comes first, so a current member's name wins over one remembered from an earlier
// meeting. The name is returned unescaped; the caller escapes it.
std::string NotificationContentParser::GetPlayerName_(const std::string& playerTag) const {
  std::string name = guilds_->GetInSelfGuildMemberInfoByPTag(playerTag).Name;
  if (name.empty()) name = seenPlayers_->GetNameByPTag(playerTag);
  if (name.empty()) name = texts_->GetTextByKey("GuildChatroomUnknownMember");
  return name;
}

GuildChatDisplayContentData GuildChatDisplayContentDataBuilder::GetData(const GuildMessage& message,
                                                                        bool isSameSpeaker) const {
  GuildChatDisplayContentData data{
      .PTag = message.PTag, .ChatContentType = GetChatContentType_(message), .IsSameAsLastSpeaker = isSameSpeaker};
  using enum ChatContentType;
  const ChatContentType type = data.ChatContentType;
  // Only other players' rows get a name and avatar here; the player's own rows and notifications
  // leave both empty.
  if (type == OthersMessage || type == OthersEmoticon) {
    const GuildMemberInfo member = guildLocalModel_->GetInSelfGuildMemberInfoByPTag(message.PTag);
    if (!member.Name.empty()) {
      data.Avatar = skinParser_->GetHeroHeadIconByAvatarID(member.AvatarID);
      // Name and avatar are taken from the same source, so a row never pairs a member's name with
      // a remembered avatar.
      data.SpeakerName = member.Name;
    } else if (const SeenPlayerData seen = seenPlayerTxtModel_->GetSeenPlayerByPTag(message.PTag); !seen.Name.empty()) {
      data.Avatar = skinParser_->GetHeroHeadIconByAvatarID(seen.AvatarId);
      data.SpeakerName = seen.Name;
    } else {
      data.Avatar = heroArtistSettingTable_->GetUnknownAvatar();
      data.SpeakerName = localizationTextDefineModel_->GetTextByKey("GuildChatroomUnknownMember");
    }
  }
  if (IsEmoticonRow(type)) {
    // The parse can be dereferenced because GetChatContentType_ gives an emoticon kind only when
    // the content reads as a number.
    data.Emoticon = emoticonSettingTable_->GetMotionEmoticonTemplate(*TryParseInt(message.Content));
    data.Time = GetDisplayTime_(message.InsertTime);
  } else if (IsTextRow(type)) {
    data.Content = message.Content;
    data.Time = GetDisplayTime_(message.InsertTime);
  } else if (type == Notification_GoodThing || type == Notification_BadThing || type == Notification_FinishStronghold) {
    // Notification rows get no time, and a row of the Unknown kind gets neither content nor time.
    data.Content = notificationContentParser_->GetNotificationContent(message);
  }
  return data;
}

GuildChatDisplayContentData GuildChatDisplayContentDataBuilder::GetNewDayData(const std::string& serverTime) const {
  // The date is the one on the device's clock: a message at 23:30 on the 4th by the server is
  // dated the 5th on a device one hour ahead. Month and day are not padded, as in 2024-3-5.
  const DateTime time = DeviceTimeOf(serverTime);
  return {.ChatContentType = ChatContentType::ChangeDate,
          .Content = Format("{0}-{1}-{2}", time.Year(), time.Month(), time.Day())};
}

DateTime GuildChatDisplayContentDataBuilder::DeviceTimeOf(const std::string& serverTime) {
  return DateTimeConverter::ConvertServerTimeToLocal(DateTimeConverter::ConvertTextToDateTime(serverTime));
}

std::string GuildChatDisplayContentDataBuilder::FormatTime(int hour, int minute) {
  // Only the minute is padded, so hour 0 and minute 7 give 0:07.
  return Format("{0}:{1}", hour, PadLeft(std::to_string(minute), 2, '0'));
}

// An emoticon whose content is not a number shows that content as a text.
ChatContentType GuildChatDisplayContentDataBuilder::GetChatContentType_(const GuildMessage& message) const {
  // The own tag is compared once here, and the result picks between the Self and Others kinds for
  // both texts and emoticons.
  const bool self = message.PTag == accountInfo_->FriendInviteCode;
  using enum ChatContentType;
  switch (static_cast<GuildMessageType>(message.Type)) {
    case GuildMessageType::UpdateBulletin:
      return UpdateBulletin;
    case GuildMessageType::Notification:
      return notificationContentParser_->GetNotificationType(message.Content);
    case GuildMessageType::Text:
      return self ? SelfMessage : OthersMessage;
    case GuildMessageType::Emoticon:
      if (!TryParseInt(message.Content)) {
        LogWarn("A guild emoticon that is not a number: " + message.Content);
        return self ? SelfMessage : OthersMessage;
      }
      return self ? SelfEmoticon : OthersEmoticon;
    // A message type that is not listed above still becomes a row, of the Unknown kind.
    default:
      return Unknown;
  }
}

std::string GuildChatDisplayContentDataBuilder::GetDisplayTime_(const std::string& insertTime) const {
  const DateTime time = DeviceTimeOf(insertTime);
  return FormatTime(time.Hour(), time.Minute());
}

}  // namespace zandrel
