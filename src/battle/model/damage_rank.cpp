/*
 * Turns sorted damage targets into bands without gaps, then finds a damage's band and how far
 * through it the damage lies.
 */
#include "battle/model/damage_rank.h"

#include <algorithm>

namespace zandrel {
namespace {

constexpr int kTopCeiling = 2'000'000'000;

}  // namespace

void GetStrongholdDamageRankDefineLocalModel::SetRankDefines(std::vector<DamageRankDefine> defines) {
  std::ranges::stable_sort(defines, {}, &DamageRankDefine::TargetDamage);
  ranks_.clear();
  for (const DamageRankDefine& define : defines) {
    // The lowest band starts at 0 whatever its target: targets 50, 100 and 500 give 0-99, 100-499
    // and 500 up to kTopCeiling. Of two equal targets above the lowest, the earlier gets an empty
    // band.
    const int bottom = ranks_.empty() ? 0 : std::max(define.TargetDamage, 0);
    if (!ranks_.empty()) ranks_.back().Ceiling = bottom - 1;
    ranks_.push_back({ParseEnum<DamageRank>(define.Rank), bottom, kTopCeiling});
  }
}

float DamageRankParser::GetPercentageValue(int damage) const {
  const DamageRankData band = Band_(damage);
  if (band.Rank == DamageRank::SS) return 1;
  if (band.Ceiling <= band.Bottom) return 0;
  // In a band of 100-499, a damage of 150 gives 50 / 399, about 0.125.
  return static_cast<float>(damage - band.Bottom) / static_cast<float>(band.Ceiling - band.Bottom);
}

DamageRankData DamageRankParser::Band_(int damage) const {
  for (const DamageRankData& band : defines_->GetSortedRankDefine()) {
    if (band.Bottom <= damage && damage <= band.Ceiling) return band;
  }
  Log(LogLevelEnum::Fatal, Format("Can not find Rank by damage : {0}", damage));
  return {};
}

}  // namespace zandrel
