/*
 * Takes in a round's result, live or after a resume, and answers questions about the round count.
 * A result is checked for completeness, then written to the models of both sides, and only then
 * announced to the panels. The player indexes from the start packet decide which entry belongs to
 * which side, so that packet has to be recorded before. During a replay, the server's row is
 * compared with the local one to see whether the client lags.
 */
#include "battle/model/state/rounds.h"

#include <stdexcept>

#include "battle/model/state/player_info.h"
#include "battle/model/values/deploy_values.h"
#include "engine/base/log.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

// Looks at everything before the first write, so an incomplete result changes no model. Extra
// players or rows are let through.
void CheckIsComplete(const RoundBattleResultPacket& packet) {
  bool isComplete = Count(packet.RoundBattleStates) >= kPlayerCount && Count(packet.RoundBattleResults) >= kPlayerCount;
  for (const RoundResult& result : packet.RoundBattleResults) isComplete &= Count(result.RowResults) >= kRowCount;
  if (!isComplete) throw std::out_of_range(Format("The result of round {0} is incomplete.", packet.CurrentRound));
}

void Dump(PlayerType side, std::string_view title, ValueRef record) {
  constexpr std::string_view kRule = "-------------------------------------";
  Log(LogLevelEnum::Debug, Format("{0}{1} Start{0}", kRule, side));
  Log(LogLevelEnum::Debug, Format("{0} {1} : {2}", side, title, ToJson(record)));
  Log(LogLevelEnum::Debug, Format("{0}End{0}", kRule));
}

}  // namespace

bool RoundCountsParser::IsLastRound() const { return counts_->GetRoundCounts() >= playerInfo_->GetMaxRound(); }

// Asks about the round of the recorded result, which can differ from the current count once a new
// round has begun.
bool RoundCountsParser::IsRoundBattleResultLastRound() const {
  return result_->GetRoundCount() >= playerInfo_->GetMaxRound();
}

bool RoundCountsParser::IsCurrentRoundFromNetworkRecovery() const {
  return counts_->GetRoundCounts() == counts_->GetLastTimeResumedRoundCount();
}

// The upload's round is kept in a file, so this still holds after a restart in the middle of a
// round.
bool RoundCountsParser::CheckPlayerHasUploadPokerAndHeroInThisRound() const {
  return counts_->GetRoundCounts() == lastUpload_->GetLastTimeUploadCardsRound();
}

void RoundBattleResultPacketRecorder::RecordRoundBattleResultPacket(const RoundBattleResultPacket& packet) {
  CheckIsComplete(packet);
  Record_(packet, RowType::FirstRow);
}

void RoundBattleResultPacketRecorder::RecordRoundBattleResultPacketFromResume(int rowBattleIndex,
                                                                              const RoundBattleResultPacket& packet) {
  CheckIsComplete(packet);
  // Has to be set before Record_, whose callbacks may ask whether the current round came from a
  // resume.
  counts_->SetLastTimeResumedRoundCount(packet.CurrentRound);
  Record_(packet, RowParser::GetRowType(rowBattleIndex));
}

void RoundBattleResultPacketRecorder::RecordRowBattleIndex(int rowBattleIndex) {
  const RowType localRow = replay_->GetCurrentAnimRowType();
  const RowType serverRow = RowParser::GetRowType(rowBattleIndex);
  // Relies on the rows being declared in playing order: a client at the first row is behind a
  // server at the third, while an equal or later local row calls for nothing.
  const bool isBehind = localRow < serverRow;
  Log(LogLevelEnum::Debug,
      Format("Current localRowType : {0} serverRowType : {1} needSpeedUp : {2}", localRow, serverRow, isBehind));
  result_->RecordCurrentAnimRowType(serverRow);
  if (isBehind) OnReplayBehindServer();
}

void RoundBattleResultPacketRecorder::Record_(const RoundBattleResultPacket& packet, RowType serverRow) {
  atkBuffs_->ClearAllValue();
  result_->RecordRoundCount(packet.CurrentRound);
  result_->RecordCurrentAnimRowType(serverRow);
  for (PlayerType side : kPlayerTypes) {
    const int index = playerInfo_->GetPlayerInfo(side).PlayerIndex;
    result_->RecordRoundResultStart(side, At(packet.RoundBattleStates, index));
    result_->RecordRoundResultEnd(side, At(packet.RoundBattleResults, index));
  }
  counts_->SetRoundCounts(packet.CurrentRound);
  playerInfo_->RecordRoundBattleResultStart(packet.RoundBattleStates);

  // Runs after both sides are stored and the round is counted, so a listener for one side can
  // already read the other.
  for (PlayerType side : kPlayerTypes) OnStartStateRecorded(side);
  for (PlayerType side : kPlayerTypes) Dump(side, "PlayerBattleState", result_->GetRoundResultStart(side));
  for (PlayerType side : kPlayerTypes) Dump(side, "RoundBattleResult", result_->GetRoundResultEnd(side));
}

}  // namespace zandrel
