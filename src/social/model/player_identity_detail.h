// A player's identity pack unpacked: the profile, with the arcane and the heroes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/protocols/common/loadout.h"

namespace zandrel {

struct ArcaneBasicData {
  ArcaneIDType ID = ArcaneIDType::None;
  int Level = 0;
  bool operator==(const ArcaneBasicData&) const = default;
};

struct HeroBasicData {
  int AvatarID = 0;  // Hero and skin.
  int Level = 0;
  int EvoLv = 0;
  HeroTransState TransState = HeroTransState::Normal;
  bool operator==(const HeroBasicData&) const = default;
};

// One player's profile. The null detail, all zero and without heroes, stands for a pack that can't be read.
struct PlayerIdentityDetail {
  int PlayerLevel = 0;
  int AvatarID = 0;
  int ArenaRank = 0;
  int Trophies = 0;
  ArcaneBasicData arcaneBasicData;
  std::vector<HeroBasicData> heroBasicDatas;  // In slot order.
  std::string MasterySet;
  int WinRounds = 0;
  float WinRate = 0;  // 0 to 1.
  int OwnedCard = 0;
  int OwnedArcane = 0;
  int Strike = 0;
  int LastArenaRank = 0;
  int LastTrophies = 0;
  int BestArenaRank = 0;
  int BestTrophies = 0;
  int LastSerialWin = 0;
  int BestSerialWin = 0;

  bool operator==(const PlayerIdentityDetail&) const = default;
};

class PlayerIdentityParser {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int kFieldCount = 18;

  // Reads the 18 fields by position, each number strictly. Anything else is logged at Fatal and gives the null
  // detail; a pack with fewer heroes than a deck has is read as it is.
  PlayerIdentityDetail GetIdentityDetailFromIdentityPack(std::string_view pack) const;
};

}  // namespace zandrel
