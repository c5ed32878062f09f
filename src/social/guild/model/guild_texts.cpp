/*
 * Checks the width of guild texts and turns the result codes of guild commands into message keys.
 * The checkers measure a text, compare it with the table's limits and pop up a message on failure.
 * The key methods each pass their own ordered list to KeyOf, so the position of a key in its list
 * is its meaning.
 */
#include "social/guild/model/guild_texts.h"

#include <initializer_list>

#include "ui/dialogs/common_dialogs.h"
#include "ui/widgets/input_view.h"

namespace zandrel {
namespace {

constexpr std::string_view kUnknown = "UnknownFailed";

// Keys of results -1, -2, ... in order; an empty key is unknown.
std::string KeyOf(int result, std::initializer_list<std::string_view> keys) {
  // Result -1 gives index 0 and -3 gives index 2. Result 0 gives -1, which the next line turns
  // into the unknown key, as it does any positive result.
  const int index = -result - 1;
  if (index < 0 || index >= static_cast<int>(keys.size())) return std::string(kUnknown);
  const std::string_view key = keys.begin()[index];
  return std::string(key.empty() ? kUnknown : key);
}

// Keys shared by several commands, named once so that their lists agree.
constexpr std::string_view kCooling = "GuildRefreshingMemberInformationCoolingDown";
constexpr std::string_view kNoGuild = "GuildDoesNotExist";
constexpr std::string_view kNotIn = "GuildYouNotInTheGuild";
constexpr std::string_view kNoRight = "GuildYouCannotUseThisPermission";

}  // namespace

// Both range checks measure through here, so names and descriptions count width by the same rule.
int GuildTextWidth(std::string_view text) { return CalculateTextByteLengthTool::GetByteAmount(text); }

bool IsGuildNameInRange(std::string_view name, const GuildTextSettingTable& table) {
  const int width = GuildTextWidth(name);
  // Both limits are allowed: with limits of 3 and 15, widths 3 and 15 pass while 2 and 16 fail.
  return table.NameMin <= width && width <= table.NameMax;
}

bool IsGuildDescriptionInRange(std::string_view description, const GuildTextSettingTable& table) {
  const int width = GuildTextWidth(description);
  return table.DescriptionMin <= width && width <= table.DescriptionMax;
}

bool GuildTextChecker::CheckCreateNameIsAvaliable(std::string_view name) {
  if (IsGuildNameInRange(name, table_)) return true;
  // The check shows the message itself, so a caller has just to stop on false.
  popUp_->PopUpMessageWithKey("GuildNameIsOutOfRange");
  return false;
}

bool GuildTextChecker::CheckDescriptionIsAvaliable(std::string_view description) {
  if (IsGuildDescriptionInRange(description, table_)) return true;
  popUp_->PopUpMessageWithKey("GuildInfoIsOutOfRange");
  return false;
}

std::string GuildSendCommandResultMsgKeyModel::GetCreateGuildResultMsgKey(int result) {
  // -6 is the sixth key, about gold, and -8 is past the end and so unknown. The repeated key keeps
  // the later ones in place; removing one copy would shift them.
  return KeyOf(result, {"GuildYouHaveGuild", "GuildMustWaitTime", "GuildNameAlreadyInUseInfo", "GuildFailedCreate",
                        "GuildFailedCreate", "GuildNotEnoughGoldInfo", "GuildFillInTheNameInfo"});
}

std::string GuildSendCommandResultMsgKeyModel::GetModifyGuildIdentityResultMsgKey(int result) {
  return KeyOf(result, {kNoGuild, kNotIn, kNoRight, kCooling});
}

std::string GuildSendCommandResultMsgKeyModel::GetModifyMemberRoleResultMsgKey(int result) {
  // -8 and -9 both mean cooling down; -5 and -7 share a key around the full co-leader case at -6.
  return KeyOf(result, {kNoGuild, kNotIn, "GuildMemberNotInTheGuild", kNoRight, "GuildFailedAdjustPosition",
                        "GuildCoLeaderFull", "GuildFailedAdjustPosition", kCooling, kCooling});
}

std::string GuildSendCommandResultMsgKeyModel::GetApplyJoinGuildResultMsgKey(int result) {
  // -2 and -7 both say that the player has a guild; the last key, for the level requirement,
  // answers -10.
  return KeyOf(result, {kNoGuild, "GuildYouHaveGuild", "GuildFailedApply", "GuildTrophiesRequirement",
                        "GuildFailedApply", "GuildFailedJoin", "GuildYouHaveGuild", "GuildMustWaitTime",
                        "GuildFailedApply", "GuildPlayerLevelsRequirement"});
}

std::string GuildSendCommandResultMsgKeyModel::GetAcceptJoinGuildApplicationResultMsgKey(int result) {
  // -3 concerns the applicant, who already has a guild.
  return KeyOf(result, {kNoGuild, "GuildDeleteApplicationFailed", "GuildPlayersHaveGuild", "GuildFailedJoin", kCooling,
                        kCooling});
}

std::string GuildSendCommandResultMsgKeyModel::GetRejectAllJoinGuildApplicationResultMsgKey(int result) {
  return KeyOf(result, {kNoGuild, kNotIn, kNoRight, "GuildDeleteApplicationFailed"});
}

std::string GuildSendCommandResultMsgKeyModel::GetLeaveGuildResultMsgKey(int result) {
  // -3 asks for a new leader to be appointed first.
  return KeyOf(result, {kNoGuild, kNotIn, "GuildAppointSomeoneLeaderInfo", "GuildFailedQuit", "GuildFailedQuit",
                        kCooling, kCooling});
}

std::string GuildSendCommandResultMsgKeyModel::GetKickGuildMemberResultMsgKey(int result) {
  // -3 and -5 give the same message about missing rights, with the absent member at -4 between
  // them.
  return KeyOf(result, {kNoGuild, kNotIn, kNoRight, "GuildMemberNotInTheGuild", kNoRight, "GuildFailedKickMember",
                        kCooling, kCooling});
}

std::string GuildSendCommandResultMsgKeyModel::GetRejectJoinGuildApplicationResultMsgKey(int result) {
  // Shorter than the accept list: -3 is unknown here.
  return KeyOf(result, {kNoGuild, "GuildDeleteApplicationFailed"});
}

}  // namespace zandrel
