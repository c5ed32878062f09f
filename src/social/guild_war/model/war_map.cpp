/*
 * Holds the season's areas in memory as a flat list, each with its strongholds, and searches it by
 * id. Recording replaces by id, and the area and stronghold getters hand out copies, or a default
 * value when the id is not held. A stronghold update has an effect only after its area was
 * recorded with that stronghold in it.
 */
#include "social/guild_war/model/war_map.h"

#include <algorithm>

#include "engine/base/checked.h"

namespace zandrel {

// The pointer aims into `areas_`, so it must not be kept across a call that adds an area.
const GuildWarAreaInfo* GuildWarMapLocalModel::Find_(int areaId) const {
  const auto found = std::ranges::find(areas_, areaId, &GuildWarAreaInfo::AreaID);
  return found == areas_.end() ? nullptr : &*found;
}

void GuildWarMapLocalModel::RecordAreaInfo(GuildWarAreaInfo area) {
  if (const GuildWarAreaInfo* held = Find_(area.AreaID)) {
    const_cast<GuildWarAreaInfo&>(*held) = std::move(area);
  } else {
    areas_.push_back(std::move(area));
  }
}

void GuildWarMapLocalModel::RecordStrongholdInfo(int areaId, const StrongholdState& state) {
  const GuildWarAreaInfo* area = Find_(areaId);
  if (!area) return;
  auto& states = const_cast<GuildWarAreaInfo*>(area)->StrongholdStates;
  const int index = GetStrongholdIndex(states, state.ID);
  if (index >= 0) At(states, index) = state;
}

GuildWarAreaInfo GuildWarMapLocalModel::GetAreaInfo(int areaId) const {
  const GuildWarAreaInfo* area = Find_(areaId);
  return area ? *area : GuildWarAreaInfo{};
}

StrongholdState GuildWarMapLocalModel::GetStrongholdState(int areaId, int strongholdId) const {
  const GuildWarAreaInfo* area = Find_(areaId);
  if (!area) return {};
  const int index = GetStrongholdIndex(area->StrongholdStates, strongholdId);
  return index < 0 ? StrongholdState{} : At(area->StrongholdStates, index);
}

// Gives the first match or -1: with ids 7, 9, 9 a search for 9 gives 1, and one for 4 gives -1.
int GuildWarMapLocalModel::GetStrongholdIndex(const std::vector<StrongholdState>& states, int strongholdId) {
  const auto found = std::ranges::find(states, strongholdId, &StrongholdState::ID);
  return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

}  // namespace zandrel
