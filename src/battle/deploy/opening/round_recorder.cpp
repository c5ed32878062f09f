/*
 * Keeps a caught new-round packet until UseCatchedPacket writes it to the models, so the old
 * round's data stays in place until the opening starts. A resume holds its packet only when the
 * round or the hero slots differ from the models, and otherwise records it at once. Both ways of
 * catching check the hand before they write anything.
 */
#include "battle/deploy/opening/round_recorder.h"

#include <stdexcept>

#include "battle/deploy/arcanes/used_arcanes.h"
#include "battle/deploy/model/card_arrangement.h"
#include "battle/deploy/recovery/resumed_cards.h"
#include "battle/model/rules/hero_slot_rules.h"
#include "battle/model/state/player_info.h"
#include "battle/model/state/rounds.h"
#include "battle/model/values/deploy_values.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

void CheckHand(std::span<const PokerCard> cards, int round, int extraLimit) {
  if (!IsPlayableHand(cards, extraLimit))
    throw std::out_of_range(Format("The cards of round {0} cannot be played.", round));
}

}  // namespace

void NewBattleRoundPacketRecorder::CatchPacketByNormalProcess(const NewBattleRoundPacket& packet) {
  CheckHand(packet.DrawnPokerCards, packet.Round, kAdditionCardLimit);
  evolved_->ClearState();
  heldPacket_ = packet;
}

bool NewBattleRoundPacketRecorder::CatchPacketByResume(const ResumePickCardStateResultPacket& answer) {
  const PlayerInfoData& self = playerInfo_->GetSelfInfo();
  NewBattleRoundPacket packet = answer.NewRoundPacket;
  packet.DrawnPokerCards = ResumePokerCorrectionTool::FilterOutUnusualCards(self.ArcaneSkillID, packet.DrawnPokerCards);
  // An open pick brings candidates along with the hand, so a different limit applies.
  const bool picks = self.ArcaneSkillID == ArcaneIDType::PickPokerCard;
  CheckHand(packet.DrawnPokerCards, packet.Round, picks ? kPickCandidateLimit : kAdditionCardLimit);

  const PlayerBattleState& state = SelfStateIn_(answer.NewRoundPacket);
  // Compared before RecordRound_ below, which overwrites the stored round and the player's data.
  const bool needsRebuild = roundCounts_->GetRoundCounts() != packet.Round ||
                            !HeroSlotParseTool::CheckSlotsAreSame(state.HeroSlots, self.HeroSlots);
  // Takes the cards with the candidates still among them; the next step takes those out of the
  // packet.
  resumedCards_->SetPackage(answer.SelectedHeroIndexes, packet.DrawnPokerCards);
  // The candidates of an open pick are not dealt.
  packet.DrawnPokerCards = ResumePokerCorrectionTool::GetTableCards(self.ArcaneSkillID, packet.DrawnPokerCards);
  if (needsRebuild) {
    heldPacket_ = packet;
    atkBuffs_->ClearAllValue();
  } else {
    // Clears the held packet, so a later UseCatchedPacket does not record an older round over this
    // one.
    heldPacket_.reset();
    RecordRound_(packet);
  }
  roundCounts_->SetLastTimeResumedRoundCount(packet.Round);
  roundTime_->SetRoundRemainTime(packet.RoundRemainSeconds);

  for (const PlayerType side : kPlayerTypes) {
    const int index = playerInfo_->GetPlayerInfo(side).PlayerIndex;
    const bool hasRecord = HasIndex(answer.ArcaneRecords, index);
    // A side without a record gets an empty one, which replaces what an earlier resume left.
    resumedArcanes_->SetArcaneRecord(hasRecord ? answer.ArcaneRecords[index] : ArcaneRecord{}, side);
  }
  evolved_->RecordAllSwitchedEvoSlots(answer.SwitchedEvoIndexes);
  finished_->SetAlreadySendDeployResult(state.ReadyForRound);
  return needsRebuild;
}

void NewBattleRoundPacketRecorder::UseCatchedPacket() {
  // A resume into the round on screen has recorded its message already.
  if (!heldPacket_) return;
  RecordRound_(*heldPacket_);
  // Needs the hero slots that RecordRound_ has just stored.
  curses_->RecordCursedAmount(playerInfo_->GetSelfInfo().HeroSlots, heldPacket_->Round);
  finished_->SetAlreadySendDeployResult(SelfStateIn_(*heldPacket_).ReadyForRound);
  atkBuffs_->ClearAllValue();
}

void NewBattleRoundPacketRecorder::RecordRound_(const NewBattleRoundPacket& packet) {
  playerInfo_->RecordNewBattleRoundPacket(packet);
  roundCounts_->SetRoundCounts(packet.Round);
}

const PlayerBattleState& NewBattleRoundPacketRecorder::SelfStateIn_(const NewBattleRoundPacket& packet) const {
  return At(packet.PlayerBattleStates, playerInfo_->GetSelfInfo().PlayerIndex);
}

}  // namespace zandrel
