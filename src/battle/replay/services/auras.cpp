/*
 * Works out each player's auras from the heroes left in the hand and keeps them for lookup until
 * the next Reset, which must have run before GetAuraDetail can find anything.
 */
#include "battle/replay/services/auras.h"

#include "battle/model/rules/hero_slot_rules.h"
#include "battle/model/state/player_info.h"
#include "battle/model/state/rounds.h"

namespace zandrel {

void AuraRecorder::Reset() {
  for (const PlayerType player : kPlayerTypes) {
    const std::vector<HeroSlot> heroes =
        HeroSlotParseTool::GetRemainHandHeroes(playerInfo_->GetPlayerInfo(player), result_->GetRoundResultEnd(player));
    const AuraStates states = AuraParseTool::GetAuraStates(heroes);
    // Emptied first, or a second Reset would leave the earlier values beside the new ones.
    auraDetails_[player].clear();
    for (const AuraType type : AuraParseTool::NeedCheckAuras()) {
      if (states[type])
        auraDetails_[player].push_back({type, AuraParseTool::CalculateAllHeroesAuraValue(heroes, type)});
    }
  }
}

AuraDetail AuraRecorder::GetAuraDetail(PlayerType player, AuraType type) const {
  const AuraDetail* found = FindBy(auraDetails_[player], &AuraDetail::AuraType, type);
  return found ? *found : AuraDetail{};
}

}  // namespace zandrel
