// Holds the server's new-round message until the opening is ready for it, and spreads a resume over the models.
#pragma once

#include <optional>

#include "battle/deploy/arcanes/used_arcanes.h"
#include "battle/deploy/recovery/resumed_cards.h"
#include "battle/model/records/server_packets.h"
#include "engine/base/callback.h"
#include "framework/inject/inject.h"

namespace zandrel {

class CursedAmountProtocolModel;
class DeployStatusAtkBuffLocalModel;
class EvolvedHeroInBattleLocalModel;
class PlayerInfoProtocolModel;
class RoundCountsProtocolModel;
class RoundTimeProtocolModel;
class SelfDeployFinishedStateModel;

// A message with an impossible hand throws std::out_of_range and changes nothing.
class NewBattleRoundPacketRecorder {
 public:
  void CatchPacketByNormalProcess(const NewBattleRoundPacket& packet);
  // Returns whether the deploy panel must be rebuilt.
  bool CatchPacketByResume(const ResumePickCardStateResultPacket& answer);
  void UseCatchedPacket();

 private:
  void RecordRound_(const NewBattleRoundPacket& packet);
  const PlayerBattleState& SelfStateIn_(const NewBattleRoundPacket& packet) const;

  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<RoundCountsProtocolModel> roundCounts_;
  Inject<RoundTimeProtocolModel> roundTime_;
  Inject<CursedAmountProtocolModel> curses_;
  Inject<DeployStatusAtkBuffLocalModel> atkBuffs_;
  Inject<EvolvedHeroInBattleLocalModel> evolved_;
  Inject<ResumeUsedArcaneProtocolModel> resumedArcanes_;
  Inject<ResumeDeployCardsProtocolModel> resumedCards_;
  Inject<SelfDeployFinishedStateModel> finished_;
  std::optional<NewBattleRoundPacket> heldPacket_;
};

}  // namespace zandrel
