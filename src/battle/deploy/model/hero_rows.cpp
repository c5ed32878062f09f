/*
 * Tracks which hero of the hand stands on which row, and completes rows that are still empty. The
 * free functions work on plain lists with one index per row, where kNoHeroIndex means empty.
 * CompleteRows chains them: mad heroes claim their rows first, then ForceGetHeroIndexes fills what
 * is left. Entries that can't be placed are logged and dropped.
 */
#include "battle/deploy/model/hero_rows.h"

#include "battle/model/rules/hero_slot_rules.h"
#include "battle/model/state/player_info.h"
#include "engine/base/log.h"
#include "framework/text/format.h"

namespace zandrel {

bool DispatchHeroCardModel::CheckRowHeroIsMad(int row) const {
  return HeroSlotParseTool::IsHeroHasBuff(GetHero(row).HeroSlot, SlotBuffType::BuffMad);
}

std::vector<HeroSlot> DispatchHeroCardModel::GetCurrentHeroSlots() const {
  std::vector<HeroSlot> slots;
  for (const Row& row : rows_) slots.push_back(row.Hero.HeroSlot);
  return slots;
}

std::vector<int> DispatchHeroCardModel::GetCurrentDispatchHeroIndexes() const {
  std::vector<int> indexes;
  for (const Row& row : rows_) indexes.push_back(row.Hero.HeroDeployIndex);
  return indexes;
}

int DispatchHeroCardModel::GetSelectedHeroRow() const {
  for (int row = 0; row < kRowCount; ++row) {
    if (rows_[row].Status == DispatchHeroCardStatus::Used_Selected) return row;
  }
  return kNoRow;
}

// Asked for kNoHeroIndex, this finds the first blank row, which is what GetTheTopBlankRow relies
// on.
int DispatchHeroCardModel::GetDispatchRowByHeroDeployIndex(int heroDeployIndex) const {
  for (int row = 0; row < kRowCount; ++row) {
    if (rows_[row].Hero.HeroDeployIndex == heroDeployIndex) return row;
  }
  return kNoRow;
}

std::vector<HeroSlot> DeployOnHandHeroParser::GetOnHandHeroes(PlayerType playerType) const {
  const std::vector<HeroSlot>& slots = playerInfo_->GetPlayerInfo(playerType).HeroSlots;
  if (playerType != PlayerType::Self) return slots;
  const std::vector<int> placed = rows_->GetCurrentDispatchHeroIndexes();
  std::vector<HeroSlot> onHand;
  for (int index = 0; index < Count(slots); ++index) {
    // The order of the hand is kept, but once a placed hero is left out, positions in the result
    // no longer equal deploy indexes.
    if (!Contains(placed, index)) onHand.push_back(slots[index]);
  }
  return onHand;
}

std::vector<int> ForceFindHeroIndexTool::ForceGetHeroIndexes(std::vector<int> dispatchHeroIndexes,
                                                             std::span<const int> lockedIndex) {
  // The list is changed in place, so an index given to one row already counts as placed for the
  // next: {-1, 1, -1} without locks becomes {0, 1, 2}. A row stays negative when no hero is left.
  for (int& rowHero : dispatchHeroIndexes) {
    for (int index = 0; rowHero < 0 && index < kHandHeroCount; ++index) {
      if (!Contains(dispatchHeroIndexes, index) && !Contains(lockedIndex, index)) rowHero = index;
    }
  }
  return dispatchHeroIndexes;
}

std::vector<int> ForceFindHeroIndexTool::CompleteRows(std::vector<int> dispatchHeroIndexes,
                                                      std::span<const HeroSlot> hand) {
  // Empty slots join the locked ones, because ForceGetHeroIndexes sees only indexes and would
  // place a hero that isn't there. Mad heroes are placed before this list is applied, so a lock
  // doesn't keep them off their row.
  std::vector<int> unusable = HeroSlotParseTool::GetLockedHeroIndex(hand);
  for (int index = 0; index < kHandHeroCount; ++index) {
    if (!HandHasHero(hand, index)) unusable.push_back(index);
  }
  return ForceGetHeroIndexes(WithMadHeroes(std::move(dispatchHeroIndexes), hand), unusable);
}

bool HandHasHero(std::span<const HeroSlot> hand, int heroDeployIndex) {
  // A HeroID of 0 marks an empty slot. HasIndex has to come before the access, as the hand may be
  // short.
  return heroDeployIndex < kHandHeroCount && HasIndex(hand, heroDeployIndex) && hand[heroDeployIndex].Hero.HeroID != 0;
}

std::vector<int> CheckedRowHeroes(std::span<const int> heroDeployIndexes, std::span<const HeroSlot> hand) {
  std::vector<int> rows(kRowCount, kNoHeroIndex);
  // Runs over the whole input, so that surplus entries are logged as well. The first of two equal
  // heroes stays: {0, 0, 2} becomes {0, -1, 2}.
  for (int row = 0; row < Count(heroDeployIndexes); ++row) {
    const int index = heroDeployIndexes[row];
    if (index == kNoHeroIndex) continue;
    if (row < kRowCount && HandHasHero(hand, index) && !Contains(rows, index)) {
      rows[row] = index;
    } else {
      LogError(Format("Hero {0} of the hand cannot stand on row {1}.", index, row));
    }
  }
  return rows;
}

std::vector<int> MadRowHeroes(std::span<const HeroSlot> hand) {
  std::vector<int> rows(kRowCount, kNoHeroIndex);
  for (int index = 0; index < Count(hand); ++index) {
    if (!HandHasHero(hand, index) || !HeroSlotParseTool::IsHeroHasBuff(hand[index], SlotBuffType::BuffMad)) continue;
    const int row = HeroSlotParseTool::GetMadTargetRow(hand[index]);
    // If two mad heroes name the same row, the one with the lower index keeps it.
    if (HasIndex(rows, row) && rows[row] == kNoHeroIndex) {
      rows[row] = index;
    } else {
      LogError(Format("Mad hero {0} of the hand cannot stand on row {1}.", index, row));
    }
  }
  return rows;
}

std::vector<int> WithMadHeroes(std::vector<int> rowHeroes, std::span<const HeroSlot> hand) {
  const std::vector<int> mad = MadRowHeroes(hand);
  for (int row = 0; row < kRowCount; ++row) {
    // A mad hero that already stands on another row isn't placed twice. Without a mad hero for the
    // row, Contains finds the row's own kNoHeroIndex and nothing is written.
    if (At(rowHeroes, row) == kNoHeroIndex && !Contains(rowHeroes, mad[row])) rowHeroes[row] = mad[row];
  }
  return rowHeroes;
}

}  // namespace zandrel
