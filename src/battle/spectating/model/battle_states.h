// Who is offline, online or in a battle, by player tag, and whether that battle may be watched.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/inject/inject.h"
#include "net/protocols/common/battle_kinds.h"
#include "net/protocols/modes/battle_records.h"

namespace zandrel {

class AccountInfo;

enum class BattleStateType { Offline, Online, InBattle };
ENUM_NAMES(BattleStateType, Offline, Online, InBattle)

// A question about some players.
struct SerachBattleStateData {
  bool CanJoinGuild = false;  // whether guild-war battles may be watched
  std::vector<std::string> PlayerTags;
};

struct PlayerBattleStateInfo {
  std::string PlayerTag;
  zandrel::GameMode GameMode = GameMode::Undefined;
  std::int64_t RoomID = -1;
  int PlayerIndex = -1;  // the watch id
  BattleStateType StateType = BattleStateType::Offline;
  bool IsOnline = false;
  bool IsInBattle = false;
  bool CanSpectate = false;
};

// The states of the last answer only: each answer replaces the whole set.
class GetPlayerBattleStatesProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void RecorderPlayerBattleStateInfos(std::vector<PlayerBattleStateInfo> infos) { infos_ = std::move(infos); }
  const std::vector<PlayerBattleStateInfo>& GetPlayerBattleStateInfos() const { return infos_; }

 private:
  std::vector<PlayerBattleStateInfo> infos_;
};

class GetPlayerBattleStatesParser {
 public:
  static constexpr bool kAutoBind = true;

  // A player missing from the last answer is offline, unless it is the player, who is online.
  PlayerBattleStateInfo GetPlayerBattleStateInfo(const std::string& playerTag) const;

  // One state for each of the answer's texts, in order. A text that doesn't read is an offline player.
  static std::vector<PlayerBattleStateInfo> ParsePlayerBattleStateInfoFromServer(
      const SerachBattleStateData& searchData, const GetPlayerBattleStatesResultPackage& package);
  static PlayerBattleStateInfo ParsePlayerBattleStateInfo(const SerachBattleStateData& searchData,
                                                          const std::string& battleStateText);

 private:
  Inject<GetPlayerBattleStatesProtocolModel> model_;
  Inject<AccountInfo> account_;
};

}  // namespace zandrel
