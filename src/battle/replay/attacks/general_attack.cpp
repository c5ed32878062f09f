/*
 * Shows the two heroes of a row and plays the winner's blow. The handler passes round and row
 * results to one presenter per side and has two main entry points: one raises the winner's attack,
 * first by shield bash and then by the hand's multiplier, and the other strikes and takes the
 * attack to the loser. The presenters display numbers held in battle result data that other
 * classes change as well, so a row has to be initialized before its steps begin. Delayed steps
 * advance only while OnUpdate is called.
 */
#include "battle/replay/attacks/general_attack.h"

#include "battle/model/rules/buff_rules.h"
#include "battle/model/rules/hero_slot_rules.h"
#include "battle/model/state/hit_effects.h"
#include "battle/model/state/player_info.h"
#include "battle/model/view_tags.h"
#include "battle/replay/attacks/skill_panels.h"
#include "battle/replay/services/effects.h"
#include "battle/replay/skills/relay_kinds.h"
#include "battle/result/battle_info_parser.h"
#include "battle/result/tween_group.h"
#include "framework/audio/game_audio.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "heroes/model/hero_parser.h"
#include "heroes/model/hero_skins.h"

namespace zandrel {
namespace {

// These delays are fixed and not read from the animations, so a clip that changes length does not
// move the step that waits for it.
constexpr float kAddBufferDelay = 0.2f;
constexpr float kAttackTime = 0.42f;
constexpr float kInjuredVoiceDelay = 0.2f;
constexpr float kDieTime = 1.5f;
constexpr float kParalysisTime = 1;

// Looked up by RowType, so the order has to follow that enum.
constexpr std::array kRowTitles{"BattleVanguard", "BattleCentralGuard", "BattleRearguard"};

// Those that a row earns while it plays.
constexpr HeroMarker kEffectMarkers[] = {HeroMarker::IncAtk,           HeroMarker::DecAtk,
                                         HeroMarker::Revenge,          HeroMarker::ComeBack,
                                         HeroMarker::EnhanceLifeSteal, HeroMarker::EnhanceMagicAttack,
                                         HeroMarker::PierceAttack,     HeroMarker::Weapon};

}  // namespace

// The player matters because the portrait depends on that player's skins: one HeroID can look
// different on the two sides.
Sprite FightingHeroParser::GetImage(PlayerType player, const HeroCard& hero) const {
  return skins_->GetHeroHeadIcon(hero.HeroID, playerInfo_->GetPlayerInfo(player).HeroSkins);
}

// The frame is taken from the hero's Normal entry whatever state the hero is in. Only being a
// clone changes the choice.
Sprite FightingHeroParser::GetFrame(const HeroCard& hero) const {
  const HeroContentInformation info = heroes_->GetHeroInfo(hero.HeroID, HeroTransState::Normal);
  return hero.Clone == CloneState::Clone ? info.HeroCloneFrame : info.HeroBattleFrame;
}

Sprite FightingHeroParser::GetTransStateFrame(const HeroCard& hero) const {
  const HeroContentInformation info = heroes_->GetHeroInfo(hero.HeroID, HeroTransState::Normal);
  return hero.Clone == CloneState::Clone ? info.HeroCloneTransStateFrame : info.HeroTransStateFrame;
}

Color FightingHeroParser::GetAttackColor(const HeroSlot& slot, int attack) const {
  return colors_->GetHeroAttackColor(slot, static_cast<float>(attack));
}

GeneralAttackPresenter::GeneralAttackPresenter(PlayerType player, GeneralAttackView& view)
    : player_(player), view_(view), data_(Inject<PlayerBattleResultInfoModel>()->GetPlayerInfo(player)) {}

// The row is stored first because the detail, the markers and the attack colour are all read from
// it. Pending delays are cancelled before anything is shown, or a hide left over from a death in
// the row before could remove the new hero.
void GeneralAttackPresenter::InitializeRowData(RowType rowType, const RowResult& row) {
  row_ = row;
  eventInvoker_.CancelAllInvoke();
  HideEffects_();
  // The attack starts at the row's own value, with nothing added and a factor of 1, so no bonus
  // carries over from the row before.
  data_.GeneralAtk.SetAllValue(static_cast<float>(row.HeroAttack.HeroAtk));
  data_.RowTweenInfo.AdditionAtk.SetAllValue(0);
  data_.RowTweenInfo.MultiplyAtk.SetAllValue(1);
  SetHeroDetail_(rowType);
  SetBuffMarkers_(rowType);
  // Has to follow the reset of GeneralAtk, whose current value it displays.
  RefreshBattleResultInfo();
}

// Blind, Mad, Curse and Paralysis are not cleared here, since SetBuffMarkers_ sets each of them on
// or off for every row. Weapon is in both places: cleared here, then decided again from the row's
// hit effects.
void GeneralAttackPresenter::HideEffects_() {
  for (const HeroMarker marker : kEffectMarkers) view_.EnableMarker(marker, false);
  view_.ClearAllHurtEffect();
}

void GeneralAttackPresenter::SetHeroDetail_(RowType rowType) {
  const HeroCard& hero = row_.HeroSlot.Hero;
  view_.Hero().SetHero(looks_->GetImage(player_, hero), looks_->GetFrame(hero));
  view_.SetEvolveState(hero, looks_->GetTransStateFrame(hero));
  view_.SetHeroLevel(Format("Lv{0}", hero.Lv));
  // The description joins two localized texts, the row's title and the name of the hand's rank.
  // The factor is the multiplier placed after its own localized label.
  view_.SetRankClass(texts_->GetTextByKey(At(kRowTitles, rowType)) + texts_->GetTextByKey(EnumName(row_.RankClass)),
                     texts_->GetTextByKey("AttackValueMultiply") + ToText(row_.HeroAttack.RankClassMulti));
}

// Paralysis is judged from the round result and the row, not from the hero's slot like the other
// buffs, because a position on the table can cause it too.
void GeneralAttackPresenter::SetBuffMarkers_(RowType rowType) {
  const HeroSlot& slot = row_.HeroSlot;
  view_.EnableMarker(HeroMarker::Blind, HeroSlotParseTool::IsHeroHasBuff(slot, SlotBuffType::BuffBlinded));
  view_.EnableMarker(HeroMarker::Mad, HeroSlotParseTool::IsHeroHasBuff(slot, SlotBuffType::BuffMad));
  view_.EnableMarker(HeroMarker::Curse, HeroSlotParseTool::IsHeroHasBuff(slot, SlotBuffType::BuffCurse));
  view_.SetCurseCount(HeroSlotParseTool::GetHeroBuffValueByAddMethod(slot, SlotBuffType::BuffCurse));
  view_.EnableMarker(HeroMarker::Paralysis, IsPlayerParalysis(roundResult_, rowType));
  view_.EnableMarker(HeroMarker::Weapon, HitEffectTypeMappings::IsAppendHitEffect(row_.HitEffects));
}

void GeneralAttackPresenter::ShowGeneralAttack() {
  view_.Show();
  view_.Play("Show");
}

// Serves both as a direct call and as the delayed end of a death. The side's skill panels go with
// the hero.
void GeneralAttackPresenter::Hide() {
  view_.Hide();
  HideEffects_();
  panels_->Hide(player_);
}

// The delays are cancelled first so that a waiting step, such as the report of an attack, does not
// run after the hero is gone.
void GeneralAttackPresenter::ForceQuit() {
  eventInvoker_.CancelAllInvoke();
  Hide();
}

// The number and its colour come from the same integer value, so they cannot disagree about a
// fraction.
void GeneralAttackPresenter::RefreshBattleResultInfo() {
  view_.Hero().SetHeroAttack(GeneralAtk_(), looks_->GetAttackColor(row_.HeroSlot, GeneralAtk_()));
}

// A factor of 1 changes nothing, so the callback runs at once, before this method returns, and no
// animation plays. With a factor of 2 the AddBuffer animation starts and the callback gets 2 after
// kAddBufferDelay. Callers have to cope with both timings.
void GeneralAttackPresenter::StartGeneralAtkMultiplyRankClass(Callback<float> onPlayIncreaseAtkAnim) {
  RefreshBattleResultInfo();
  const float factor = row_.HeroAttack.RankClassMulti;
  if (factor == 1) return onPlayIncreaseAtkAnim(factor);
  view_.Play("AddBuffer");
  eventInvoker_.Invoke([onPlayIncreaseAtkAnim, factor] { onPlayIncreaseAtkAnim(factor); }, kAddBufferDelay);
}

void GeneralAttackPresenter::StartGeneralAtk(Callback<float> onGeneralAtkOver) {
  PlayVoice_(HeroVoiceType::Attack);
  sounds_->Play(SoundClip::HeroAttack);
  view_.Play("Attack");
  panels_->PassiveSkillDisappear(player_);
  if (data_.HasPierceEffect) {
    effects_->GetSkillEffectView(player_, SkillEffectType::Pierce);
    sounds_->Play(SoundClip::Pierce);
  }
  // The attack is read when the delay ends, not when the blow starts, so a change made in between
  // is part of the value reported.
  eventInvoker_.Invoke([this, onGeneralAtkOver] { onGeneralAtkOver(static_cast<float>(GeneralAtk_())); }, kAttackTime);
}

// A dead hero loses both kinds of skill panel and shows no hurt effect. A survivor keeps its
// passive panels.
void GeneralAttackPresenter::PlayHurtAnim(bool isDead, HurtEffectType hurtEffectType) {
  if (isDead) {
    view_.Play("Die");
    panels_->PassiveSkillDisappear(player_);
    PlayVoice_(HeroVoiceType::Dead);
    // Hiding at once would cut off the death animation.
    eventInvoker_.Invoke(this, &GeneralAttackPresenter::Hide, kDieTime);
  } else {
    hurtEffects_->GetHurtEffectSlotView(hurtEffectType, player_, view_.HurtEffectParent()).StartDisplay();
    view_.Play("Hurt");
    eventInvoker_.Invoke(this, &GeneralAttackPresenter::PlayInjuredVoice_, kInjuredVoiceDelay);
  }
  panels_->ProactiveSkillDisappear(player_);
}

// The exchange reads the flag and clears it in one step. With the flag set, the first call shows
// the marker and a second call removes it, unless the flag has been set again in the meantime.
void GeneralAttackPresenter::PlayIncAtkEffect() {
  view_.EnableMarker(HeroMarker::IncAtk, std::exchange(data_.HasIncAtkEffect, false));
}

void GeneralAttackPresenter::PlayDecAtkEffect() {
  view_.EnableMarker(HeroMarker::DecAtk, std::exchange(data_.HasDecAtkEffect, false));
}

void GeneralAttackPresenter::PlayRevengeEffect() {
  view_.EnableMarker(HeroMarker::Revenge, std::exchange(data_.HasRevengeEffect, false));
}

// IncAtk still depends on its flag and may turn the marker off. The four others are shown
// unconditionally and stay until HideEffects_ clears them. Any other type does nothing.
void GeneralAttackPresenter::PlayAppendEffect(AppendSkillEffectType type) {
  using Type = AppendSkillEffectType;
  if (type == Type::IncAtk) PlayIncAtkEffect();
  if (type == Type::ComeBack) view_.EnableMarker(HeroMarker::ComeBack, true);
  if (type == Type::PierceAttack) view_.EnableMarker(HeroMarker::PierceAttack, true);
  if (type == Type::EnhanceMagicAttack) view_.EnableMarker(HeroMarker::EnhanceMagicAttack, true);
  if (type == Type::EnhanceLifeSteal) view_.EnableMarker(HeroMarker::EnhanceLifeSteal, true);
}

void GeneralAttackPresenter::PlayVoice_(HeroVoiceType voice) {
  sounds_->PlayHeroVoice(row_.HeroSlot.Hero.HeroID, voice);
}

GeneralAttackGroup::GeneralAttackGroup()
    : self_(PlayerType::Self, *Inject<GeneralAttackView, SelfView_Tag>()),
      opponent_(PlayerType::Opponent1, *Inject<GeneralAttackView, OpponentView_Tag>()) {}

void GeneralAttackGroup::ForceQuit() {
  for (const PlayerType player : kPlayerTypes) Of(player).ForceQuit();
}

void GeneralAttackGroup::OnUpdate(float deltaTime) {
  for (const PlayerType player : kPlayerTypes) Of(player).OnUpdate(deltaTime);
}

// Has to come before the row data, because InitializeRowData looks up paralysis in the stored
// round result.
void GeneralAttackHandler::ExtraSetRoundResultData_() {
  for (const PlayerType player : kPlayerTypes) heroes_->Of(player).SetRoundBattleResultData(GetRoundResult_(player));
}

void GeneralAttackHandler::ExtraInitializeRowData_() {
  for (const PlayerType player : kPlayerTypes) heroes_->Of(player).InitializeRowData(rowType_, GetRowResult_(player));
}

void GeneralAttackHandler::ShowGeneralAttack() {
  for (const PlayerType player : kPlayerTypes) heroes_->Of(player).ShowGeneralAttack();
}

void GeneralAttackHandler::RefreshActiveSkillEffect() {
  for (const PlayerType player : {winner_, loser_}) {
    GeneralAttackPresenter& hero = heroes_->Of(player);
    hero.PlayIncAtkEffect();
    hero.PlayDecAtkEffect();
    hero.PlayRevengeEffect();
    // This is asked of the parser and not held in a flag that gets cleared, so calling the method
    // again can play the pop again.
    if (parser_->CurseBuffWork(player)) hero.PlayPopCurseAnim();
  }
}

// Death is checked before the draw, so a row that is drawn with a dead player ends through
// OnAnyPlayerDead.
void GeneralAttackHandler::WinnerStartShieldBash() {
  eventInvoker_.CancelAllInvoke();
  if (parser_->CheckAnyPlayerDead()) return phase_.OnAnyPlayerDead();
  if (selfRowResult_.BattleResult == BattleResult::Draw) return phase_.OnSkipToEndRowAttack(/*isDraw=*/true);
  // Registered before the tween starts, so the callback is in place even if the tween ends at
  // once.
  tweens_->RegisterOnTweenOver(winner_, {this, &GeneralAttackHandler::MultiplyRankClass_});
  tweens_->StartShieldBash(winner_);
  heroes_->Of(winner_).PlayIncAtkEffect();
}

// The next tween to end closes the phase. That tween is started inside the hero's callback, at
// once for a factor of 1 and after the AddBuffer delay otherwise, so it runs even when there is
// nothing to multiply.
void GeneralAttackHandler::MultiplyRankClass_() {
  tweens_->RegisterOnTweenOver(winner_, phase_.OnOver);
  heroes_->Of(winner_).StartGeneralAtkMultiplyRankClass([this](float factor) {
    tweens_->StartCalculateGeneralAtkMultiplyFactor(winner_, factor);
    heroes_->Of(winner_).PlayIncAtkEffect();
  });
}

void GeneralAttackHandler::WinnerStartGeneralAttack() {
  if (parser_->CheckAnyPlayerDead()) return phase_.OnAnyPlayerDead();
  if (!IsPlayerParalysis(GetRoundResult_(winner_), rowType_)) {
    return heroes_->Of(winner_).StartGeneralAtk({this, &GeneralAttackHandler::LoserGetHurt_});
  }
  // No blow is struck, so neither StartGeneralAtk nor PlayHurtAnim runs to close the panels, and
  // it is done here. The winner's proactive panels stay open.
  ShowParalysis_();
  panels_->PassiveSkillDisappear(winner_);
  panels_->PassiveSkillDisappear(loser_);
  panels_->ProactiveSkillDisappear(loser_);
  // The callback is copied into the lambda, so the waiting call does not depend on what phase_
  // holds later.
  eventInvoker_.Invoke([onOver = phase_.OnOver] { onOver(); }, kParalysisTime);
}

// The position's buff and the hero's own buff are tested separately, so one row can show both
// effects.
void GeneralAttackHandler::ShowParalysis_() {
  heroes_->Of(winner_).PlayParalysisAnim();
  const PosBuffInfo& posBuffs = GetRoundResult_(winner_).PosBuffInfo;
  if (PosBuffParser::CheckRowHasPositionBuffsByType(posBuffs, rowType_, PosBuffType::Paralysis)) {
    posBuffEffects_->OnPlaySinglePosBuffEffect(winner_, PosBuffType::Paralysis, rowType_, 0);
  }
  const HeroSlot& slot = GetRowResult_(winner_).HeroSlot;
  if (HeroSlotParseTool::IsHeroHasBuff(slot, SlotBuffType::BuffParalysis)) {
    const int value = HeroSlotParseTool::GetHeroBuffValueByAddMethod(slot, SlotBuffType::BuffParalysis);
    buffs_->PlayActiveBuffAnim(winner_, static_cast<float>(value), BuffType::Paralysis);
  }
}

// The reflect and absorb amounts are worked out before the branch, so they are set even when the
// blow does no damage and the absorb phase takes over.
void GeneralAttackHandler::LoserGetHurt_(float attack) {
  tweens_->Engine(loser_).CalculatePercentReflectAtkValue(attack);
  tweens_->Engine(loser_).CalculatePercentAbsorbValue(attack);
  if (parser_->IsGeneralAtkUseless(loser_)) return phase_.OnStartAbsorb(attack);
  const HurtEffectType hurtEffectType = HandleHitEffect_();
  tweens_->RegisterOnTweenOver(loser_, phase_.OnOver);
  tweens_->StartDecreaseHpAndShield(loser_, attack, parser_->IsHasPierceEffect(winner_), hurtEffectType);
}

// All effects are recorded against the loser, but only the first decides how the hurt looks: of
// two infos, both are recorded and the first one's type is returned. Without any, nothing is
// recorded and the hurt is Basic.
HurtEffectType GeneralAttackHandler::HandleHitEffect_() {
  const auto infos = HitEffectInfoFactory::GetHitEffectInfos(GetRowResult_(winner_), GetRowResult_(loser_));
  if (infos.empty()) return HurtEffectType::Basic;
  std::vector<HitEffectSet> effects;
  for (const HitEffectInfo& info : infos) effects.push_back(info.HitEffectSet);
  hitEffects_->RecordHitEffects(loser_, effects);
  return infos.front().HurtEffectType;
}

}  // namespace zandrel
