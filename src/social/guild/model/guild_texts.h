// The guild's rules on its texts: how wide a name and a description may be, and which message a refusal shows.
#pragma once

#include <string>
#include <string_view>

#include "framework/inject/inject.h"

namespace zandrel {

class PopUpMessagePresenter;

// Widths count each character, 1 for ASCII and 2 for any other; both bounds belong to the range.
struct GuildTextSettingTable {
  int NameMin = 4;
  int NameMax = 16;
  int DescriptionMin = 0;
  int DescriptionMax = 128;
};

int GuildTextWidth(std::string_view text);
bool IsGuildNameInRange(std::string_view name, const GuildTextSettingTable& table = {});
bool IsGuildDescriptionInRange(std::string_view description, const GuildTextSettingTable& table = {});

// Tells the player when a text is out of range.
class GuildTextChecker {
 public:
  static constexpr bool kAutoBind = true;

  bool CheckCreateNameIsAvaliable(std::string_view name);
  bool CheckDescriptionIsAvaliable(std::string_view description);

 private:
  GuildTextSettingTable table_;
  Inject<PopUpMessagePresenter> popUp_;
};

// The key of the message for a guild answer's non-zero `Result`; "UnknownFailed" for any other.
struct GuildSendCommandResultMsgKeyModel {
  static std::string GetCreateGuildResultMsgKey(int result);
  static std::string GetModifyGuildIdentityResultMsgKey(int result);
  static std::string GetSetBulletinResultMsgKey(int result) { return GetModifyGuildIdentityResultMsgKey(result); }
  static std::string GetModifyMemberRoleResultMsgKey(int result);
  static std::string GetApplyJoinGuildResultMsgKey(int result);
  static std::string GetAcceptJoinGuildApplicationResultMsgKey(int result);
  static std::string GetRejectAllJoinGuildApplicationResultMsgKey(int result);
  static std::string GetLeaveGuildResultMsgKey(int result);
  static std::string GetKickGuildMemberResultMsgKey(int result);
  static std::string GetRejectJoinGuildApplicationResultMsgKey(int result);
};

}  // namespace zandrel
