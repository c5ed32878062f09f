/*
 * Picks the lists that belong to a skill's branch or to a row of position buffs.
 */
#include "battle/model/records/battle_state.h"

#include <utility>

namespace zandrel {

const std::vector<int>& Skill::GetSkillEffectIDs(SkillGroup group) const {
  return group == SkillGroup::BGroup ? SkillEffectIDs_B : SkillEffectIDs_A;
}

std::vector<int> Skill::GetDisplaySkillEffectIDs(SkillGroup group) const {
  if (RoundCountRule == zandrel::RoundCountRule::OddAndEven) return GetSkillEffectIDs(group);
  // Group A comes first, and an id in both groups appears twice: {1, 2} and {2, 3} give {1, 2, 2,
  // 3}.
  std::vector<int> ids = SkillEffectIDs_A;
  ids.insert(ids.end(), SkillEffectIDs_B.begin(), SkillEffectIDs_B.end());
  return ids;
}

const std::vector<AuraSet>& Skill::GetAuraSets(SkillGroup group) const {
  return group == SkillGroup::BGroup ? AuraSets_B : AuraSets_A;
}

const std::vector<PositionBuff>& PosBuffInfo::RowState(RowType row) const {
  if (row == RowType::FinalRow) return RowState2;
  return row == RowType::SecondRow ? RowState1 : RowState0;
}

std::vector<PositionBuff>& PosBuffInfo::RowState(RowType row) {
  // The const overload chooses the row, so the two cannot disagree. The const removed here is the
  // one that as_const added.
  return const_cast<std::vector<PositionBuff>&>(std::as_const(*this).RowState(row));
}

}  // namespace zandrel
