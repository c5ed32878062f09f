/*
 * Runs three timed phases, each of which shows its cause first and then moves the values on the
 * players' boards. Curses hurt the player who holds them, auras add values to their owner or the
 * enemy, and arcanes spend the caster's mana before they curse the enemy. Delays go through
 * eventInvoker_ and changes through tweens_, and a phase with nothing to do ends at once.
 */
#include "battle/replay/skills/round_buff_phases.h"

#include <algorithm>

#include "battle/model/rules/buff_rules.h"
#include "battle/model/rules/hero_slot_rules.h"
#include "battle/model/state/player_info.h"
#include "battle/replay/services/auras.h"
#include "battle/replay/services/buff_observer.h"
#include "battle/result/battle_info_parser.h"
#include "battle/result/tween_group.h"

namespace zandrel {
namespace {

// Both times count from StartCurseSkill, not from one another: the icons appear after 1 second and
// the damage follows after 2, so the icons lead by one second.
constexpr float kCurseShowTime = 1;
constexpr float kCurseHurtTime = 2;
// These too share one start, in StartFlow, which leaves half a second between the aura icons and
// the tweens.
constexpr float kAuraShowTime = 0.5f;
constexpr float kAuraTweenTime = 1;
// Counts from the end of the curse tweens, so the result stays visible before the phase ends.
constexpr float kArcaneLingerTime = 1;

// Pairs a team buff that alters curses with the icon that shows it beside the curse count.
constexpr std::pair<TeamBuffType, BuffType> kCurseModifiers[] = {
    {TeamBuffType::TeamBuffWeakenCurse, BuffType::WeakenCurse},
    {TeamBuffType::TeamBuffEnhanceCurse, BuffType::EnhanceCurse}};

// Only these auras are handled in this phase. Their order here is also the order in which a
// player's auras are shown and added.
constexpr AuraType kNeedDealAuras[] = {AuraType::AuraAddSwitchCard,
                                       AuraType::AuraAddMana,
                                       AuraType::AuraAddOppoCurseMaxAtkHero,
                                       AuraType::AuraAddOppoCurseMinAtkHero,
                                       AuraType::AuraAddOppoCurseRandomHero,
                                       AuraType::AuraAddSelfCurseMaxAtkHero,
                                       AuraType::AuraAddSelfCurseMinAtkHero,
                                       AuraType::AuraAddSelfCurseRandomHero,
                                       AuraType::AuraAddRevenge};

}  // namespace

void RoundBattleResultCurseSkillHandler::StartCurseSkill() {
  // A death leaves through its own callback, and OnOver isn't called as well.
  if (parser_->CheckAnyPlayerDead()) return phase_.OnAnyPlayerDead();
  PerPlayer<float> counts;
  PerPlayer<bool> isCursed;
  for (const PlayerType player : kPlayerTypes) {
    counts[player] = HeroSlotParseTool::GetPlayerCurseCount(playerInfo_->GetPlayerInfo(player), GetRoundResult_(player),
                                                            /*calculateAll=*/false);
    isCursed[player] = counts[player] > 0;
    // The lambda copies the counts, because these locals are gone by the time it runs.
    if (isCursed[player]) eventInvoker_.Invoke([=, this] { ShowCurses_(player, counts[player]); }, kCurseShowTime);
  }
  // Nothing has been scheduled at this point, since each event above needs a count over 0.
  if (!Contains(isCursed.Sides, true)) return phase_.OnOver();

  const auto hurt = [this, counts](PlayerType player) { tweens_->StartGetHurtByCurse(player, counts[player]); };
  // Only the cursed players are tweened. With counts of 0 and 3, the second alone gets hurt, and
  // Finish_ waits for that one.
  eventInvoker_.Invoke([=, this] { TweenThose(*tweens_, isCursed, hurt, [this] { Finish_(); }); }, kCurseHurtTime);
}

void RoundBattleResultCurseSkillHandler::ShowCurses_(PlayerType player, float curseCount) {
  buffs_->PlayActiveBuffAnim(player, curseCount, BuffType::CurseHero);
  const std::vector<TeamBuff>& teamBuffs = playerInfo_->GetPlayerInfo(player).TeamBuffs;
  for (const auto& [teamBuff, icon] : kCurseModifiers) {
    // A modifier's icon appears only while its team buff is active, with the total of the buffs of
    // that type.
    if (!TeamBuffParseTool::CheckTeamBuffActiveByType(teamBuffs, teamBuff)) continue;
    buffs_->PlayActiveBuffAnim(player, TeamBuffParseTool::GetTotalTeamBuffValue(teamBuffs, teamBuff), icon);
  }
}

void AuraAddValueHandler::StartFlow() {
  // A fresh start drops pending steps and the details gathered before, so that no aura is added
  // twice.
  eventInvoker_.CancelAllInvoke();
  auras_->Reset();
  needCheckAuraDetails_ = {};
  for (const PlayerType player : kPlayerTypes) {
    for (const AuraType type : kNeedDealAuras) {
      const AuraDetail detail = auras_->GetAuraDetail(player, type);
      // NoAura marks a type that the player doesn't have, so the lists hold only auras with
      // something to add.
      if (detail.AuraType != AuraType::NoAura) needCheckAuraDetails_[player].push_back(detail);
    }
  }
  if (std::ranges::all_of(needCheckAuraDetails_, &std::vector<AuraDetail>::empty)) return Finish_();
  eventInvoker_.Invoke(this, &AuraAddValueHandler::AddValues_, kAuraShowTime);
  eventInvoker_.Invoke(this, &AuraAddValueHandler::TweenValues_, kAuraTweenTime);
}

void AuraAddValueHandler::AddValues_() {
  for (const PlayerType owner : kPlayerTypes) {
    for (const AuraDetail& aura : needCheckAuraDetails_[owner]) buffs_->PlayActiveAuraAnim(owner, aura.AuraType);
  }
  for (const PlayerType owner : kPlayerTypes) {
    for (const auto& [type, value] : needCheckAuraDetails_[owner]) {
      // The icon plays for the owner, but the value goes to the player whom the aura affects,
      // which may be the enemy.
      const PlayerType target = AuraParseTool::NeedApplyToSelf(type) ? owner : PlayerTypeConverter::GetEnemy(owner);
      // Values only gather in the engine here. Both owners' auras must be in before TweenValues_
      // starts, as either may add to either player.
      tweens_->Engine(target).AddAuraValue(type, value);
    }
  }
}

void AuraAddValueHandler::TweenValues_() {
  const auto tween = [this](PlayerType player) {
    tweens_->Engine(player).StartTriggerGetBuffs();
    tweens_->StartTween(player);
    tweens_->Engine(player).StartPlayDeBuffWardWorkAnim();
  };
  TweenBoth(*tweens_, tween, [this] { Finish_(); });
}

void ArcaneBuffSkillHandler::StartActiveCurseEnemySkill() {
  // Unlike the curse phase, a death here ends the phase through OnOver.
  if (parser_->CheckAnyPlayerDead() || !(CursesByArcane_(winner_) || CursesByArcane_(loser_))) return phase_.OnOver();
  // The stages are nested so that no curse starts until all casters have spent their mana.
  ForEachCaster_({this, &ArcaneBuffSkillHandler::SpendMana_}, [this] {
    ForEachCaster_({this, &ArcaneBuffSkillHandler::CurseEnemy_},
                   [this] { eventInvoker_.Invoke([this] { phase_.OnOver(); }, kArcaneLingerTime); });
  });
}

bool ArcaneBuffSkillHandler::CursesByArcane_(PlayerType player) const {
  const ArcaneRecord& arcane = GetRoundResult_(player).ArcaneRecord;
  return arcane.ActivateType == ArcaneActivateTimingType::PassiveWhenRoundEnd &&
         arcane.SkillType == ArcaneSkillType::AddCurseToOppo;
}

void ArcaneBuffSkillHandler::ForEachCaster_(const Callback<PlayerType, const Callback<>&>& cast,
                                            Callback<> next) const {
  const Callback<> done = WhenBothAreDone(std::move(next));
  // Both players are started in this one pass, the winner first but without waiting for that cast
  // to end. One who doesn't curse reports done at once, so that next still runs.
  for (const PlayerType player : {winner_, loser_}) CursesByArcane_(player) ? cast(player, done) : done();
}

void ArcaneBuffSkillHandler::SpendMana_(PlayerType caster, const Callback<>& done) {
  launches_->PlayLaunchEffect(caster);
  tweens_->RegisterOnTweenOver(caster, done);
  tweens_->DecMaxPokerManaOnce(caster);
}

void ArcaneBuffSkillHandler::CurseEnemy_(PlayerType caster, const Callback<>& done) {
  const PlayerType enemy = PlayerTypeConverter::GetEnemy(caster);
  // The tween runs on the enemy's values, so its end is registered for the enemy, though the
  // amount comes from the caster's record.
  tweens_->RegisterOnTweenOver(enemy, done);
  tweens_->GetCurseByArcane(enemy, GetRoundResult_(caster).ArcaneRecord.EffectValue);
  tweens_->Engine(enemy).StartPlayDeBuffWardWorkAnim();
}

}  // namespace zandrel
