/*
 * Plays a strike from banner to damage. A handler passes the data to Strike_, the banner shows the
 * heroes and may first run their attacks to a new value, and the blow then hands back the strike
 * value, by which the loser's life and shield run down. The way out is through phase_, by OnOver
 * or OnAnyPlayerDead. The all-win strike adds an arcane, paid for before its effect, that raises
 * the winner's strike or lets the loser reflect part of it. The banner's timed steps need
 * AllWinAttackPresenter::OnUpdate.
 */
#include "battle/replay/attacks/strikes.h"

#include <algorithm>
#include <cmath>

#include "battle/replay/attacks/general_attack.h"
#include "battle/replay/attacks/skill_panels.h"
#include "battle/result/battle_info_parser.h"
#include "battle/result/tween_group.h"
#include "engine/base/log.h"
#include "framework/audio/game_audio.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

bool IsApproximatelyOne(float value) {
  constexpr float kTolerance = 0.000001f;
  // The max keeps the tolerance from shrinking below 0.000001 for small values. 1.01 is off by
  // 0.01 and so doesn't pass.
  return std::abs(1 - value) < kTolerance * std::max(std::abs(value), 1.f);
}

std::vector<HeroSlot> RowHeroes(const RoundResult& result) {
  std::vector<HeroSlot> heroes;
  // The position in this list becomes the banner row, and the last hero is the one who speaks in
  // StartStrikeAttack.
  for (const RowResult& row : result.RowResults) heroes.push_back(row.HeroSlot);
  return heroes;
}

}  // namespace

void AllWinAttackPresenter::StartAllWinAttackProcess(AllWinAttackData data, Callback<> onShowOver,
                                                     Callback<float> onStrikeAttackOver) {
  data_ = std::move(data);
  onStrikeAttackOver_ = std::move(onStrikeAttackOver);
  // onShowOver doesn't run in this case, and the value goes back before this call returns.
  if (data_.StrikeValue <= 0) return onStrikeAttackOver_(data_.StrikeValue);

  RoundBattleResultAllWinAttackView& view = View_(data_.PlayerType);
  view.SetAllWin(texts_->GetTextByKey(data_.TitleKey));
  view.SetEnhanceFactor(texts_->GetTextByKey("AttackValueMultiply") +
                        NumberParseTool::GetMaxTwoDecimalPlacesString(data_.EnhanceFactor));
  ShowHeroes_();
  view.Show();
  eventInvoker_.Invoke([onShowOver] { onShowOver(); }, view.GetShowAnimLength());
  strikeTriggered_->Send({.BeingStricken = data_.PlayerType != PlayerType::Self});
}

void AllWinAttackPresenter::ShowHeroes_() {
  heroAtks_.assign(data_.HeroSlots.size(), {});
  for (int row = 0; row < Count(data_.HeroSlots); ++row) {
    const HeroCard& hero = At(data_.HeroSlots, row).Hero;
    const auto attack = static_cast<float>(hero.Attack);
    At(heroAtks_, row).SetAllValue(attack);
    // The target drops the fraction: 25 at a factor of 1.5 goes to 37, not 37.5. It is set after
    // SetAllValue, so that call can't overwrite it.
    At(heroAtks_, row).SetTarget(std::trunc(attack * data_.EnhanceFactor));
    View_(data_.PlayerType).SetHero(row, looks_->GetImage(data_.PlayerType, hero), looks_->GetFrame(hero));
  }
  RefreshHeroAtks_();
}

void AllWinAttackPresenter::RefreshHeroAtks_() {
  for (int row = 0; row < Count(heroAtks_); ++row) {
    const int attack = ToInt(At(heroAtks_, row).GetCurrent());
    View_(data_.PlayerType).SetHeroAttack(row, attack, looks_->GetAttackColor(At(data_.HeroSlots, row), attack));
  }
}

void AllWinAttackPresenter::StartAtkUp(Callback<> onAtkUpOver) {
  RoundBattleResultAllWinAttackView& view = View_(data_.PlayerType);
  // The numbers run for as long as the animation, so both end together.
  const float tweenTime = view.GetAtkUpAnimLength(data_.EnhanceFactor);
  sounds_->Play(SoundClip::SkillIncAtk);
  view.PlayAtkUpAnim(data_.EnhanceFactor);
  for (TweeningFloat& attack : heroAtks_) {
    attack.SetTweenData(tweenTime);
    attack.StartTween();
  }
  isRising_ = true;
  // The flag falls first, so OnUpdate leaves the numbers alone, and the targets are set outright
  // because the last frame may not land on them. The callback comes last, since it may start the
  // blow.
  const auto endRise = [this, onAtkUpOver] {
    isRising_ = false;
    for (TweeningFloat& attack : heroAtks_) attack.SetValueToTarget();
    RefreshHeroAtks_();
    onAtkUpOver();
  };
  eventInvoker_.Invoke(endRise, tweenTime);
}

void AllWinAttackPresenter::StartStrikeAttack() {
  RoundBattleResultAllWinAttackView& view = View_(data_.PlayerType);
  sounds_->Play(SoundClip::StrikeAttack);
  view.PlayAtkAnim();
  // Calling back() on an empty list is undefined, so a strike without heroes goes on without a
  // voice.
  if (data_.HeroSlots.empty()) {
    LogWarn("AllWinAttackPresenter PlayLastHeroVoice_ heroSlots is empty");
  } else {
    sounds_->PlayHeroVoice(data_.HeroSlots.back().Hero.HeroID, HeroVoiceType::StrikeAttack);
  }
  // data_ is read when the animation ends, so it must not be replaced before then. The value is
  // passed on as it came: EnhanceFactor only moves the attacks on the banner.
  eventInvoker_.Invoke([this] { onStrikeAttackOver_(data_.StrikeValue); }, view.GetAtkAnimLength());
}

void AllWinAttackPresenter::PlayHurtAnim(PlayerType player) { View_(player).PlayHurtAnim(); }

void AllWinAttackPresenter::Hide() {
  for (const PlayerType player : kPlayerTypes) View_(player).Hide();
}

void AllWinAttackPresenter::ForceQuit() {
  // The queued endRise that would clear the flag is cancelled below.
  isRising_ = false;
  eventInvoker_.CancelAllInvoke();
  Hide();
}

void AllWinAttackPresenter::OnUpdate(float deltaTime) {
  // Delays run first: if endRise fires now, the tweens are no longer advanced in this frame.
  eventInvoker_.OnUpdate(deltaTime);
  if (!isRising_) return;
  for (TweeningFloat& attack : heroAtks_) attack.OnUpdate(deltaTime);
  RefreshHeroAtks_();
}

RoundBattleResultAllWinAttackView& AllWinAttackPresenter::View_(PlayerType player) const {
  return player == PlayerType::Opponent1 ? *opponentView_ : *selfView_;
}

void StrikeHandlerBase::Strike_(AllWinAttackData data, Callback<> onShowOver, Callback<float> onSurvived) {
  banner_->StartAllWinAttackProcess(std::move(data), std::move(onShowOver), [this, onSurvived](float value) {
    // Registered before the tween starts, so its end can't be missed. After a death, onSurvived
    // isn't called.
    tweens_->RegisterOnTweenOver(loser_, [this, onSurvived, value] {
      parser_->CheckAnyPlayerDead() ? phase_.OnAnyPlayerDead() : onSurvived(value);
    });
    tweens_->StartDecreaseHpAndShield(loser_, value, /*ignoreShield=*/false);
  });
}

void StrikeHandlerBase::RaiseAndStrike_() {
  banner_->StartAtkUp({banner_.Get(), &AllWinAttackPresenter::StartStrikeAttack});
}

void StrikeHandlerBase::Finish_() {
  banner_->Hide();
  phase_.OnOver();
}

void RowStrikeAttackHandler::StartStrikeAttack() {
  if (parser_->CheckAnyPlayerDead()) return phase_.OnAnyPlayerDead();
  // Copied, because the lambda below runs after the show animation, when this call has returned.
  const RowStrike strike = GetRowResult_(winner_).RowStrike;
  if (strike.StrikeAttack <= 0) return Finish_();
  Strike_(
      {.TitleKey = "JointFollowUpAttack",
       .PlayerType = winner_,
       .HeroSlots = RowHeroes(GetRoundResult_(winner_)),
       .StrikeValue = static_cast<float>(strike.StrikeAttack),
       .EnhanceFactor = strike.StrikeMulti},
      [this, strike] { IsApproximatelyOne(strike.StrikeMulti) ? banner_->StartStrikeAttack() : RaiseAndStrike_(); },
      [this](float) { Finish_(); });
}

void AllWinAttackHandler::StartStrikeAttack() {
  if (parser_->CheckAnyPlayerDead()) return phase_.OnAnyPlayerDead();
  if (GetRoundResult_(winner_).StrikeAttack <= 0) return Finish_();
  // The loser's arcane goes first, so the reflection is ready before the banner opens.
  HasStrikeArcane_(loser_) ? ActivateArcane_(loser_, {this, &AllWinAttackHandler::PrepareReflection_}) : ShowStrike_();
}

bool AllWinAttackHandler::HasStrikeArcane_(PlayerType player) const {
  const ArcaneRecord& arcane = GetRoundResult_(player).ArcaneRecord;
  return arcane.ActivateType == ArcaneActivateTimingType::PassiveAfterBeingStricken &&
         arcane.SkillType == ArcaneSkillType::EnhanceStrikeAttack;
}

void AllWinAttackHandler::ActivateArcane_(PlayerType player, Callback<> next) {
  launches_->PlayLaunchEffect(player);
  tweens_->RegisterOnTweenOver(player, std::move(next));
  tweens_->DecMaxPokerManaOnce(player);
}

void AllWinAttackHandler::PrepareReflection_() {
  tweens_->RegisterOnTweenOver(loser_, [this] {
    // Asked only now, because the panel stays shut unless its total or detail has something to
    // show.
    panels_->Attack(SkillPanelKind::Reflect, loser_).CheckCanEnableSkill();
    ShowStrike_();
  });
  tweens_->SetAllWinReflectPercentage(loser_, GetRoundResult_(loser_).ArcaneRecord.EffectValue);
}

// The final row says who is hurt, but the counts of wins say whose banner shows.
void AllWinAttackHandler::ShowStrike_() {
  const PlayerType striker = selfResult_.WinCount > oppoResult_.WinCount ? PlayerType::Self : PlayerType::Opponent1;
  const RoundResult& result = GetRoundResult_(striker);
  Strike_({.TitleKey = "TotalWin",
           .PlayerType = striker,
           .HeroSlots = RowHeroes(result),
           .StrikeValue = static_cast<float>(result.StrikeAttack),
           .EnhanceFactor = HasStrikeArcane_(striker) ? result.ArcaneRecord.EffectValue : 1},
          {this, &AllWinAttackHandler::ShowOver_}, {this, &AllWinAttackHandler::Reflect_});
}

void AllWinAttackHandler::ShowOver_() {
  // Without the winner's arcane the blow follows at once; with it, the mana is paid before the
  // attacks rise.
  if (!HasStrikeArcane_(winner_)) return banner_->StartStrikeAttack();
  ActivateArcane_(winner_, [this] { RaiseAndStrike_(); });
}

void AllWinAttackHandler::Reflect_(float strikeValue) {
  if (!HasStrikeArcane_(loser_)) return Finish_();
  // Works out the reflected total that StartAttack reads next. There canEnhance is false, so the
  // row's multipliers stay out of it.
  tweens_->Engine(loser_).CalculatePercentReflectAtkValue(strikeValue);
  panels_->Attack(SkillPanelKind::Reflect, loser_)
      .StartAttack(/*canEnhance=*/false, {this, &AllWinAttackHandler::WinnerGetHurt_});
}

void AllWinAttackHandler::WinnerGetHurt_(float reflected) {
  // StartAttack reports 0 when there is nothing to reflect.
  if (reflected <= 0) return Finish_();
  tweens_->RegisterOnTweenOver(winner_, [this] { Finish_(); });
  tweens_->StartDecreaseHpAndShield(winner_, reflected, /*ignoreShield=*/false);
}

}  // namespace zandrel
