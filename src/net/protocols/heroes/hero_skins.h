// The skins of the heroes: which exist, which the player owns and which are worn.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/loadout.h"
#include "net/protocols/common/obtain_way.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

// A skin is named by hero and skin id together, the same pair that SwitchHeroSkinPackage sends.
struct HeroSkinDefine {
  int HeroID = 0;
  int SkinID = 0;
  ObtainWayType ObtainWay = ObtainWayType::None;
  RECORD(HeroID, SkinID, ObtainWay)
};

using GetHeroSkinDefinePackage = PlayerRequest;
struct GetHeroSkinDefineResultPackage {
  std::vector<HeroSkinDefine> Defines;
  RECORD(Defines)
};
using GetHeroSkinDefineCommand =
    Command<"GetHeroSkinDefine", Server::App, GetHeroSkinDefinePackage, GetHeroSkinDefineResultPackage>;

using GetPlayerHeroSkinPackage = PlayerRequest;
// Both lists hold the same type, so nothing but the field name tells owned from worn; take care
// not to swap them.
struct GetPlayerHeroSkinResultPackage {
  std::vector<HeroSkinState> OwnedSkins;
  std::vector<HeroSkinState> EquippedSkins;
  RECORD(OwnedSkins, EquippedSkins)
};
using GetPlayerHeroSkinCommand =
    Command<"GetPlayerHeroSkin", Server::App, GetPlayerHeroSkinPackage, GetPlayerHeroSkinResultPackage>;

// The answer is a plain ResultAnswer without the new skins, so a caller that keeps EquippedSkins
// has to update its copy or fetch it again.
struct SwitchHeroSkinPackage {
  std::string PlayerID;
  int HeroID = 0;
  int SkinID = 0;
  RECORD(PlayerID, HeroID, SkinID)
};
using SwitchHeroSkinResultPackage = ResultAnswer;
using SwitchHeroSkinCommand =
    Command<"SwitchHeroSkin", Server::App, SwitchHeroSkinPackage, SwitchHeroSkinResultPackage>;

}  // namespace zandrel
