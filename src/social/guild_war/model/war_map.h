// The client's picture of the running season: its state and every area asked for, with its strongholds.
#pragma once

#include <string>
#include <vector>

#include "net/protocols/guild/war.h"
#include "social/guild_war/model/war_files.h"

namespace zandrel {

struct GuildWarAreaInfo {
  int AreaID = -1;
  bool ReadyToFight = false;  // The guild may fight in this area.
  float OccupancyRate = 0;    // 1: every stronghold is taken.
  std::vector<StrongholdState> StrongholdStates;
  int CurrentBattleCount = 0;
};

class GuildWarMapLocalModel {
 public:
  static constexpr bool kAutoBind = true;

  const GuildWarInfo& GetWarInfo() const { return warInfo_; }
  void RecordGuildWarInfo(GuildWarInfo info) { warInfo_ = std::move(info); }
  // Replaces the area of the same id, or adds it.
  void RecordAreaInfo(GuildWarAreaInfo area);
  // Replaces the stronghold in its area; one not held changes nothing.
  void RecordStrongholdInfo(int areaId, const StrongholdState& state);
  GuildWarAreaInfo GetAreaInfo(int areaId) const;
  StrongholdState GetStrongholdState(int areaId, int strongholdId) const;
  static int GetStrongholdIndex(const std::vector<StrongholdState>& states, int strongholdId);

  bool IsGuildWarRest() const { return warInfo_.WarState == WarStateType::Rest; }
  bool HaveLastSeason() const { return warInfo_.LastAreaID != -1; }
  const std::string& GetCurrentNeedCheckExpiredTime() const { return warInfo_.CurrentPhaseEnd(); }

 private:
  const GuildWarAreaInfo* Find_(int areaId) const;

  GuildWarInfo warInfo_;
  std::vector<GuildWarAreaInfo> areas_;
};

}  // namespace zandrel
