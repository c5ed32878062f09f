// Which round the battle is in, the time left in it, and the result of the latest one.
#pragma once

#include "battle/model/battle_settings.h"
#include "battle/model/records/round_result.h"
#include "framework/files/txt_model.h"
#include "framework/inject/inject.h"

namespace zandrel {

class PlayerInfoProtocolModel;

class RoundCountsProtocolModel {
 public:
  void SetRoundCounts(int round) { roundCounts_ = round; }
  int GetRoundCounts() const { return roundCounts_; }  // From 1.
  void SetLastTimeResumedRoundCount(int round) { lastTimeResumedRoundCount_ = round; }
  int GetLastTimeResumedRoundCount() const { return lastTimeResumedRoundCount_; }

 private:
  int roundCounts_ = 0;
  int lastTimeResumedRoundCount_ = 0;
};

// The seconds left to arrange, as the server last gave them.
class RoundTimeProtocolModel {
 public:
  void SetRoundRemainTime(int seconds) { roundRemainSeconds_ = seconds; }
  int GetRemainTimes() const { return roundRemainSeconds_; }

 private:
  int roundRemainSeconds_ = 0;
};

// The last round whose arrangement was uploaded, kept over a restart.
class LastTimeUploadDeployingCardsTxtModel : public TxtModel<int> {
 public:
  static constexpr int kNoUpload = -1;

  LastTimeUploadDeployingCardsTxtModel() : TxtModel("LastTimeUploadDeployingCards.txt", FileForm::Bare, kNoUpload) {}

  void Initialize() const { Save(kNoUpload); }
  void SetLastTimeUploadCardsRound(int round) const { Save(round); }
  int GetLastTimeUploadCardsRound() const { return Load(); }
};

// The result that is being replayed: each side's state as it starts, and its outcome.
class RoundBattleResultProtocolModel {
 public:
  void RecordRoundCount(int round) { roundCounts_ = round; }
  int GetRoundCount() const { return roundCounts_; }
  // The row that the server has reached.
  void RecordCurrentAnimRowType(RowType row) { currentAnimRowType_ = row; }
  RowType GetCurrentAnimRowType() const { return currentAnimRowType_; }

  void RecordRoundResultStart(PlayerType side, PlayerBattleState state) { starts_[side] = std::move(state); }
  const PlayerBattleState& GetRoundResultStart(PlayerType side) const { return starts_[side]; }

  void RecordRoundResultEnd(PlayerType side, RoundResult result) { ends_[side] = std::move(result); }
  const RoundResult& GetRoundResultEnd(PlayerType side) const { return ends_[side]; }
  const RoundResult& GetSelfRoundResultEnd() const { return ends_[PlayerType::Self]; }
  const RoundResult& GetOpponentRoundResultEnd() const { return ends_[PlayerType::Opponent1]; }

 private:
  int roundCounts_ = 0;
  RowType currentAnimRowType_ = RowType::FirstRow;
  PerPlayer<PlayerBattleState> starts_;
  PerPlayer<RoundResult> ends_;
};

// The row that this client is replaying.
class RoundBattleResultLocalModel {
 public:
  void RecordRowType(RowType row) { currentAnimRowType_ = row; }
  RowType GetCurrentAnimRowType() const { return currentAnimRowType_; }

 private:
  RowType currentAnimRowType_ = RowType::FirstRow;
};

class RoundCountsParser {
 public:
  bool IsFirstRound() const { return counts_->GetRoundCounts() == 1; }
  bool IsLastRound() const;
  bool IsRoundBattleResultLastRound() const;
  bool IsCurrentRoundFromNetworkRecovery() const;
  bool CheckPlayerHasUploadPokerAndHeroInThisRound() const;
  bool IsCurrentRoundCanSurrender() const { return counts_->GetRoundCounts() >= GetCanSurrenderRound(); }
  int GetCanSurrenderRound() const { return surrender_->CanSurrenderRound; }

 private:
  Inject<RoundCountsProtocolModel> counts_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<RoundBattleResultProtocolModel> result_;
  Inject<LastTimeUploadDeployingCardsTxtModel> lastUpload_;
  Inject<SurrenderDefine> surrender_;
};

class DeployStatusAtkBuffLocalModel;

// Spreads a round's result over the models before its replay starts. A result that lacks a player or a row throws
// std::out_of_range and changes nothing.
class RoundBattleResultPacketRecorder {
 public:
  void RecordRoundBattleResultPacket(const RoundBattleResultPacket& packet);
  void RecordRoundBattleResultPacketFromResume(int rowBattleIndex, const RoundBattleResultPacket& packet);
  // The server's row, after a resume into the replay that is on screen.
  void RecordRowBattleIndex(int rowBattleIndex);

  // For the panels, which start the replay's values from it.
  Callback<PlayerType> OnStartStateRecorded;
  Callback<> OnReplayBehindServer;

 private:
  void Record_(const RoundBattleResultPacket& packet, RowType serverRow);

  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<RoundBattleResultProtocolModel> result_;
  Inject<RoundBattleResultLocalModel> replay_;
  Inject<RoundCountsProtocolModel> counts_;
  Inject<DeployStatusAtkBuffLocalModel> atkBuffs_;
};

}  // namespace zandrel
