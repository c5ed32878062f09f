/*
 * Replays the buffs that lie on the rows. A phase handler gathers both players' details, waits,
 * asks the observer for icons and starts the tweens; the cleansing handler asks for its icons in
 * the same way and strips the buffs. The last class answers the observer and draws the icons
 * through popUps_, so its SetUp has to run before the first phase starts. A phase with nothing to
 * show reports itself over at once, without the delay.
 */
#include "battle/replay/pos_buffs/pos_buff_phases.h"

#include "battle/hud/buffs/active_buff_pop_ups.h"
#include "battle/hud/buffs/pos_buffs.h"
#include "battle/model/rules/buff_rules.h"
#include "battle/replay/stage.h"
#include "battle/result/tween_group.h"

namespace zandrel {
namespace {

constexpr float kActivateDelay = 1;
constexpr float kCleanTime = 1.5f;
// Towards the middle, from one icon to the next, when a row shows several at once.
constexpr float kPosBuffShift = 76;

}  // namespace

void PosBuffPhaseHandler::StartFlow() {
  bool isAnyActive = false;
  for (const PlayerType player : kPlayerTypes) {
    // Kept for both players before the delay, as Activate_ and StartTween_ read details_ and don't
    // go back to the result.
    details_[player] = PosBuffActiveDetailDataBuilder::GetPosBuffDetailData(rowType_, GetRoundResult_(player), type_);
    isAnyActive |= details_[player].IsActive;
  }
  if (!isAnyActive) return phase_.OnOver();
  eventInvoker_.Invoke(this, &PosBuffPhaseHandler::Activate_, kActivateDelay);
}

void PosBuffPhaseHandler::Activate_() {
  PerPlayer<bool> isActive;
  for (const PlayerType player : kPlayerTypes) {
    isActive[player] = details_[player].IsActive;
    if (isActive[player]) observer_->OnPlayMultiPosBuffEffect(player, details_[player].NeedDisplayTypes);
  }
  TweenThose(*tweens_, isActive, {this, &PosBuffPhaseHandler::StartTween_}, [this] { Finish_(); });
}

void PosBuffPhaseHandler::StartTween_(PlayerType player) {
  if (type_ == PosBuffType::Barrier) return tweens_->StartBarrierSkill(player);
  if (type_ == PosBuffType::ReduceMagicDamage) return tweens_->StartWeakenAttackSkill(player);
  // A burn of 20 with a BurnDamageMulti of 1.5 passes on 30.
  tweens_->StartGetHurtByPosBuff(player, details_[player].Value * details_[player].TotalEnhance, type_);
}

void CleanPosBuffHandler::StartFlow() {
  bool hasCleaned = false;
  // The |= runs Clean_ for both players; a short-circuiting || would skip the second one once the
  // first had something to clean.
  for (const PlayerType player : kPlayerTypes) hasCleaned |= Clean_(player);
  if (!hasCleaned) return phase_.OnOver();
  eventInvoker_.Invoke([this] { phase_.OnOver(); }, kCleanTime);
}

bool CleanPosBuffHandler::Clean_(PlayerType player) {
  const CleanPosBuffInfo info = strips_->GetCleanBuffInfo(player);
  if (!info.NeedCleanPositive && !info.NeedCleanNegative) return false;
  for (const RowCleanPosBuffInfo& row : info.RowCleanPosBuffInfos) {
    if (row.NeedCleanPositive) {
      observer_->OnPlaySinglePosBuffEffect(player, PosBuffType::CleanseOppoBuff, row.RowType, 0);
      strips_->CleanPositivePosBuffs(player, row.RowType);
    }
    if (row.NeedCleanNegative) {
      // A row cleansed both ways shows two icons, so this one moves a place on; alone it takes the
      // first place.
      observer_->OnPlaySinglePosBuffEffect(player, PosBuffType::CleanseDeBuff, row.RowType,
                                           row.NeedCleanPositive ? 1 : 0);
      strips_->CleanNegativePosBuffs(player, row.RowType);
    }
  }
  strips_->RefreshFromRecorder(player);
  return true;
}

void RoundBattleResultPosBuffSkillHandler::SetUp() {
  observer_->RegisterOnPlaySinglePosBuffEffect({this, &RoundBattleResultPosBuffSkillHandler::PlaySingleEffect_});
  observer_->RegisterOnPlayMultiPosBuffEffect({this, &RoundBattleResultPosBuffSkillHandler::PlayMultiEffect_});
  observer_->RegisterOnGetPosBuff({this, &RoundBattleResultPosBuffSkillHandler::GetPosBuff_});
}

void RoundBattleResultPosBuffSkillHandler::PlaySingleEffect_(PlayerType player, PosBuffType type, RowType row,
                                                             int shift) {
  const float value =
      PosBuffParser::GetRowPositionBuffTotalValueByType(GetRoundResult_(player).PosBuffInfo, rowType_, type);
  Vec2 position = strips_->GetPosBuffPos(player, row);
  // Shift 0 stays on the row's own place and shift 2 moves 152 units, with Up giving the direction
  // for the player's side.
  position.y -= ReplayStage::Up(player) * kPosBuffShift * static_cast<float>(shift);
  popUps_->GetActivePosBuff(type, value, position,
                            PosBuffConverter::IsCleanBuff(type) ? ActiveBuffAnim::Clean : ActiveBuffAnim::Show);
  popUps_->PlayPosBuffEffectValueSound(type);
}

void RoundBattleResultPosBuffSkillHandler::PlayMultiEffect_(PlayerType player, const std::vector<PosBuffType>& types) {
  int shift = 0;
  for (const PosBuffType type : types) {
    // Skipped types use up no shift, so the icons stand without gaps: a row with Burn but no
    // BurnEnhance shows one icon, at shift 0.
    if (!PosBuffParser::CheckRowHasPositionBuffsByType(GetRoundResult_(player).PosBuffInfo, rowType_, type)) continue;
    PlaySingleEffect_(player, type, rowType_, shift++);
  }
}

void RoundBattleResultPosBuffSkillHandler::GetPosBuff_(PlayerType player, const SkillEffect& effect, PosBuffType type) {
  const std::vector<PendingBuff>& record = GetRoundResult_(player).PosBuffInfo.Record;
  for (const PendingBuff& pending : PosBuffParser::GetRowPendingBuffByType(record, rowType_, type)) {
    // Pending buffs are matched to the effect by ApplySelf and exact value: of two worth 2 and 3,
    // an effect of 3 takes the second. A match is then added to the row of each of its targets.
    if (pending.ApplySelf != effect.ApplySelf || pending.Value != effect.EffectValue) continue;
    for (const int target : pending.Targets) {
      const RowType row = RowParser::GetRowType(target);
      strips_->AddPosBuff(player, row, PosBuffParser::TransToPositionBuff(pending));
      popUps_->GetActivePosBuff(type, pending.Value, strips_->GetPosBuffPos(player, row), ActiveBuffAnim::Show);
      popUps_->PlayActivePosBuffSound(type);
    }
  }
}

}  // namespace zandrel
