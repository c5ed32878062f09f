/*
 * Answers questions about ranks, trophies and rewards from tables that must be loaded first. The
 * trophy searches stop at the first row that settles the matter, so they depend on the rows being
 * in rising order of trophies.
 */
#include "app/model/arena_tables.h"

#include <algorithm>

#include "framework/localization/language.h"

namespace zandrel {

int ArenaRankDefineTable::ConvertTrophiesToRank(int trophies) const {
  // Goes from the highest rank down and takes the first one reached. With ranks 1, 2 and 3 at 0,
  // 100 and 250 trophies, 180 fails 250, meets 100 and gives rank 2.
  for (auto row = Rows().rbegin(); row != Rows().rend(); ++row) {
    if (row->TrophiesRequired <= trophies) return row->Rank;
  }
  // Reached when the trophies are below the first row's requirement or the table is empty.
  LogError(Format("No Matched Rank With Trophies, trophies: {0}", trophies));
  return Rows().empty() ? 0 : Rows().front().Rank;
}

int ArenaRankDefineTable::GetRankTrophiesRequired(int rank) const {
  // The row count serves as the highest rank, which holds while ranks run from 1 without gaps:
  // with 10 rows, rank 12 becomes 10. An empty table turns any positive rank into 0, which needs
  // no trophies.
  rank = std::min(rank, Count(Rows()));
  if (rank <= 0) return 0;
  const ArenaRankDefineData* row = FindOrLog(rank, "No Matched Trophies With Rank, rank: {0}");
  return row ? row->TrophiesRequired : GetMaxTrophies();
}

// Returns a copy because the blank row for an empty table is a temporary. The highest rank and
// trophies are then both 0.
ArenaRankDefineData ArenaRankDefineTable::Last_() const {
  return Rows().empty() ? ArenaRankDefineData() : Rows().back();
}

std::vector<ArenaRewardDefineData> ArenaDefineTable::GetRewardDefinesInTrophiesBound(int lowerBoundTrophies,
                                                                                     int upperBoundTrophies) const {
  std::vector<ArenaRewardDefineData> rewards;
  for (const ArenaRewardDefineData& reward : Rows()) {
    // For bounds 100 and 300, rewards at 50, 100, 300 and 350 yield those at 100 and 300. Reusing
    // 300 as the next lower bound would return that reward again.
    if (reward.TrophiesRequired > upperBoundTrophies) break;
    if (reward.TrophiesRequired >= lowerBoundTrophies) rewards.push_back(reward);
  }
  return rewards;
}

int ArenaCreditBuffTable::GetRewardCoin(int rank) const {
  return GetOrBlank(rank, "Not found CoinBuff By rank: {0}", LogLevelEnum::Fatal).CoinBuff;
}

std::array<int, 2> ArenaSelectHeroDefineTable::GetHeroIDs(int rewardID) const {
  const auto& choice = GetOrBlank(rewardID, "Not found HeroeIDs by rewardID: {0}", LogLevelEnum::Fatal);
  return {choice.HeroID1, choice.HeroID2};
}

const LocalizationArenaRankData& LocalizationArenaRankTable::GetNameData(int rank) const {
  return GetOrBlank(rank, "{0}Not found ArenaNameLocalizationTable", LogLevelEnum::Fatal);
}

void LoadArenaDefines(ArenaCreditBuffTable& credits, ArenaDefineTable& road, ArenaRankDefineTable& ranks,
                      ArenaSelectHeroDefineTable& heroChoices) {
  credits.Load(ShippedDataPath("Arena/ArenaCreditBuff.csv"));
  road.Load(ShippedDataPath("Arena/ArenaDefine.csv"));
  ranks.Load(ShippedDataPath("Arena/ArenaRankDefine.csv"));
  heroChoices.Load(ShippedDataPath("Arena/ArenaSelectHeroDefine.csv"));
}

void ArenaAllDefinesLoader::Load() {
  // The path follows the language at the time of loading, so a change of language needs another
  // load for the names.
  names_->Load(LanguageSetting::GetLocalizationRootPath() + "/Arena/LocalizationArenaRank.csv");
  LoadArenaDefines(*credits_, *road_, *ranks_, *heroChoices_);
}

}  // namespace zandrel
