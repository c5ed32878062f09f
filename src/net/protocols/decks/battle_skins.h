// The skins of the poker cards and of the skill board.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/obtain_way.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

// Describes the app server calls that read a player's poker and skill board skins, switch the
// current one, and list by period how skins are obtained. One call reads both kinds at once; the
// others come in pairs, one for each kind. The skill board's packages are aliases of the poker
// ones, so a field added to a poker package changes both calls. Reading and switching both answer
// with the current skin and the owned ones, so a client can refresh what it holds from either
// answer.
struct SkinInfo {
  int SkinID = 0;
  bool TimeLimited = false;
  std::string ExpireTime;  // only when TimeLimited
  RECORD(SkinID, TimeLimited, ExpireTime)
};

// Both kinds of skin at once.
using GetBattleSkinInfoPackage = PlayerRequest;
// Joins the answers of the two separate reads. The field names differ, CurrentPokerID here and
// CurrentSkinID there, so code that reads one answer doesn't fit the other.
struct GetBattleSkinInfoResultPackage {
  int CurrentPokerID = 0;
  std::vector<SkinInfo> OwnedPokerSkins;
  int CurrentSkillBoardID = 0;
  std::vector<SkinInfo> OwnedSkillBoardSkins;
  RECORD(CurrentPokerID, OwnedPokerSkins, CurrentSkillBoardID, OwnedSkillBoardSkins)
};
using GetBattleSkinInfoCommand =
    Command<"GetBattleSkinInfo", Server::App, GetBattleSkinInfoPackage, GetBattleSkinInfoResultPackage>;

using GetPokerSkinInfoPackage = PlayerRequest;
// Serves the skill board too, and nothing in it tells the kind: only the command that it answers
// does.
struct GetPokerSkinInfoResultPackage {
  int CurrentSkinID = 0;
  std::vector<SkinInfo> OwnedSkins;
  RECORD(CurrentSkinID, OwnedSkins)
};
using GetPokerSkinInfoCommand =
    Command<"GetPokerSkinInfo", Server::App, GetPokerSkinInfoPackage, GetPokerSkinInfoResultPackage>;

using GetSkillBoardSkinInfoPackage = PlayerRequest;
using GetSkillBoardSkinInfoResultPackage = GetPokerSkinInfoResultPackage;
using GetSkillBoardSkinInfoCommand =
    Command<"GetSkillBoardSkinInfo", Server::App, GetSkillBoardSkinInfoPackage, GetSkillBoardSkinInfoResultPackage>;

struct SwitchPokerSkinPackage {
  std::string PlayerID;
  // Read as a poker or a skill board skin according to the command that carries it.
  int SkinID = 0;
  RECORD(PlayerID, SkinID)
};
struct SwitchPokerSkinResultPackage {
  int Result = 0;
  int CurrentSkinID = 0;
  std::vector<SkinInfo> OwnedSkins;
  RECORD(Result, CurrentSkinID, OwnedSkins)
};
using SwitchPokerSkinCommand =
    Command<"SwitchPokerSkin", Server::App, SwitchPokerSkinPackage, SwitchPokerSkinResultPackage>;

using SwitchSkillBoardSkinPackage = SwitchPokerSkinPackage;
using SwitchSkillBoardSkinResultPackage = SwitchPokerSkinResultPackage;
using SwitchSkillBoardSkinCommand =
    Command<"SwitchSkillBoardSkin", Server::App, SwitchSkillBoardSkinPackage, SwitchSkillBoardSkinResultPackage>;

// Holds a single way, so a skin with two ways in one period takes two entries.
struct SkinObtainWay {
  int SkinID = 0;
  ObtainWayType ObtainWay = ObtainWayType::None;
  RECORD(SkinID, ObtainWay)
};

// Where skins can be obtained during one period.
struct SkinObtainWayDefine {
  std::string StartDate;
  std::string EndDate;
  std::vector<SkinObtainWay> ObtainWays;
  RECORD(StartDate, EndDate, ObtainWays)
};

using GetPokerSkinObtainWayDefinePackage = PlayerRequest;
struct GetPokerSkinObtainWayDefineResultPackage {
  // One entry for each period, so the same SkinID can turn up under several of them.
  std::vector<SkinObtainWayDefine> Defines;
  RECORD(Defines)
};
using GetPokerSkinObtainWayDefineCommand =
    Command<"GetPokerSkinObtainWayDefine", Server::App, GetPokerSkinObtainWayDefinePackage,
            GetPokerSkinObtainWayDefineResultPackage>;

using GetSkillBoardSkinObtainWayDefinePackage = PlayerRequest;
using GetSkillBoardSkinObtainWayDefineResultPackage = GetPokerSkinObtainWayDefineResultPackage;
using GetSkillBoardSkinObtainWayDefineCommand =
    Command<"GetSkillBoardSkinObtainWayDefine", Server::App, GetSkillBoardSkinObtainWayDefinePackage,
            GetSkillBoardSkinObtainWayDefineResultPackage>;

}  // namespace zandrel
