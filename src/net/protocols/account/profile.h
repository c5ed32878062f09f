// The player's name, level and identity card, and whether others may watch their battles.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

struct NameRequest {
  std::string PlayerID;
  std::string Name;
  RECORD(PlayerID, Name)
};

struct NameAnswer {
  std::string PlayerID;
  std::string Name;
  int Result = 0;
  RECORD(PlayerID, Name, Result)
};

using CreatePlayerNamePackage = NameRequest;
using CreatePlayerNameResultPackage = NameAnswer;
using CreatePlayerNameCommand =
    Command<"CreatePlayerName", Server::App, CreatePlayerNamePackage, CreatePlayerNameResultPackage>;

using GetPlayerNamePackage = PlayerRequest;
struct GetPlayerNameResultPackage {
  std::string Name;
  int AvatarHeroID = 0;
  std::string FriendCode;
  int ModifyCount = 0;  // renames made so far
  RECORD(Name, AvatarHeroID, FriendCode, ModifyCount)
};
using GetPlayerNameCommand = Command<"GetPlayerName", Server::App, GetPlayerNamePackage, GetPlayerNameResultPackage>;

using ModifyPlayerNamePackage = NameRequest;
using ModifyPlayerNameResultPackage = NameAnswer;
using ModifyPlayerNameCommand =
    Command<"ModifyPlayerName", Server::App, ModifyPlayerNamePackage, ModifyPlayerNameResultPackage>;

struct ModifierNameDefine {
  std::vector<int> DiamondCost;  // the price of the next rename, by renames made so far
  RECORD(DiamondCost)
};

using GetModifierNameDefinePackage = PlayerRequest;
struct GetModifierNameDefineResultPackage {
  ModifierNameDefine Defines;
  RECORD(Defines)
};
using GetModifierNameDefineCommand =
    Command<"GetModifierNameDefine", Server::App, GetModifierNameDefinePackage, GetModifierNameDefineResultPackage>;

// The guild on a player's identity card.
struct IdentityGuildInfo {
  std::string GuildTag;  // empty without a guild
  int PlayerRole = 0;    // a GuildMemberRole
  std::string GuildName;
  int BadgeID = 0;
  int GuildTrophies = 0;
  RECORD(GuildTag, PlayerRole, GuildName, BadgeID, GuildTrophies)
};

struct GetPlayerIdentityInfoPackage {
  std::string FriendCode;
  RECORD(FriendCode)
};
struct GetPlayerIdentityInfoResultPackage {
  std::string FriendCode;
  std::string PlayerName;    // empty when there is no such player
  std::string IdentityPack;  // the card's content, packed into one text
  IdentityGuildInfo GuildInfo;
  RECORD(FriendCode, PlayerName, IdentityPack, GuildInfo)
};
using GetPlayerIdentityInfoCommand =
    Command<"GetPlayerIdentityInfo", Server::App, GetPlayerIdentityInfoPackage, GetPlayerIdentityInfoResultPackage>;

using GetMasterInfoPackage = PlayerRequest;
struct GetMasterInfoResultPackage {
  std::string PlayerID;
  int Lv = 0;
  int Exp = 0;
  RECORD(PlayerID, Lv, Exp)
};
using GetMasterInfoCommand = Command<"GetMasterInfo", Server::App, GetMasterInfoPackage, GetMasterInfoResultPackage>;

using GetPlayerOptionsPackage = PlayerRequest;
struct GetPlayerOptionsResultPackage {
  bool IsSpectateAllowed = false;
  RECORD(IsSpectateAllowed)
};
using PlayerOptionsCommand =
    Command<"GetPlayerOptions", Server::App, GetPlayerOptionsPackage, GetPlayerOptionsResultPackage>;

struct SetAllowSpectateStatePackage {
  std::string PlayerID;
  bool IsSpectateAllowed = false;
  RECORD(PlayerID, IsSpectateAllowed)
};
using SetAllowSpectateStateResultPackage = GetPlayerOptionsResultPackage;
using SetAllowSpectateStateCommand =
    Command<"SetAllowSpectateState", Server::App, SetAllowSpectateStatePackage, SetAllowSpectateStateResultPackage>;

// A developer's tool: erases the account on the server, whatever it holds.
using DeleteAccountPackage = PlayerRequest;
struct DeleteAccountResultPackage {
  int Result = 0;
  RECORD(Result)
};
using DeleteAccountCommand =
    Command<"DeleteAccount", Server::App, DeleteAccountPackage, DeleteAccountResultPackage, Lane::NoResponse>;

}  // namespace zandrel
