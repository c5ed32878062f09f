/*
 * Keeps each handler's copies of the round and of the current row, and calls a subclass hook once
 * the new values are in place.
 */
#include "battle/result/skill_handler_base.h"

namespace zandrel {

void SkillHandlerBase::SetRoundBattleResultData(const RoundResult& selfResult, const RoundResult& oppoResult) {
  selfResult_ = selfResult;
  oppoResult_ = oppoResult;
  ExtraSetRoundResultData_();
}

void SkillHandlerBase::InitializeRowData(RowType rowType) {
  rowType_ = rowType;
  // Read from the stored copies, so SetRoundBattleResultData must have run for this round first.
  selfRowResult_ = selfResult_.Row(rowType);
  oppoRowResult_ = oppoResult_.Row(rowType);
  winner_ = selfRowResult_.BattleResult == BattleResult::Win ? PlayerType::Self : PlayerType::Opponent1;
  loser_ = PlayerTypeConverter::GetEnemy(winner_);
  ExtraInitializeRowData_();
}

const RoundResult& SkillHandlerBase::GetRoundResult_(PlayerType player) const {
  return player == PlayerType::Self ? selfResult_ : oppoResult_;
}

const RowResult& SkillHandlerBase::GetRowResult_(PlayerType player) const {
  return player == PlayerType::Self ? selfRowResult_ : oppoRowResult_;
}

}  // namespace zandrel
