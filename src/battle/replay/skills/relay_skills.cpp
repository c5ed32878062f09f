/*
 * Shows the skill that a row passes on as a badge, and later plays that badge's flight and applies
 * what it brings. DisplayRelaySkill reads what the current row gives, while StartRelaySkill reads
 * what it receives. Each player's handover ends by calling a shared callback, and the phase is
 * over once both have done so.
 */
#include "battle/replay/skills/relay_skills.h"

#include "battle/replay/attacks/general_attack.h"
#include "battle/replay/both_players.h"
#include "battle/replay/compare/compare_card_handler.h"
#include "battle/result/tween_group.h"
#include "engine/assets/fields.h"
#include "framework/audio/game_audio.h"
#include "framework/text/format.h"

namespace zandrel {

using Kind = AppendSkillEffectType;

REGISTER_VIEW(RelaySkillsView)

void RelaySkillView::SetFactor(float factor) {
  const Fields fields = Fields::Of(GetObject());
  // The field holds the label that goes before the number: a label "ATK" and a factor of 1.5 give
  // "ATK 1.5".
  if (fields.Has("factor")) factorText_->SetText(Format("{0} {1}", fields.String("factor"), factor));
}

float RelaySkillView::PlayGiveToNextAnim() {
  constexpr std::string_view kState = "GiveToNext";
  animator_->Play(kState);
  return animator_->ClipLength(kState);
}

void RelaySkillsView::HideAll() {
  for (const Handle<RelaySkillView>& badge : badges_) badge->Hide();
}

void RelaySkillHandler::DisplayRelaySkill() {
  for (const PlayerType player : kPlayerTypes) {
    const RowResult& row = GetRowResult_(player);
    const Kind kind = AppendSkillEffectTypeMappings::GetShowEffectType(row);
    if (kind == Kind::NoEffect) continue;
    RelaySkillView& badge = Badges_(player).Of(kind);
    // The number comes from the same source as the kind: the multiplier for IncAtk, otherwise the
    // effect's own value.
    badge.SetFactor(kind == Kind::IncAtk ? row.RowRelayAtkMulti : row.RowRelaySkill.EffectValue);
    badge.Show();
    badge.PlayShowAnim();
    sounds_->Play(SoundClip::RelaySkillIncAtkFlyOut);
  }
}

void RelaySkillHandler::StartRelaySkill() {
  const Callback<> done = WhenBothAreDone(phase_.OnOver);
  for (const PlayerType player : kPlayerTypes) HandOver_(player, done);
}

void RelaySkillHandler::Hide() {
  // Drops arrivals that are still in flight, so a badge hidden here can't land afterwards, and its
  // player's done isn't called.
  eventInvoker_.CancelAllInvoke();
  for (const PlayerType player : kPlayerTypes) Badges_(player).HideAll();
}

void RelaySkillHandler::HandOver_(PlayerType player, const Callback<>& done) {
  const RowResult& row = GetRowResult_(player);
  const Kind kind = AppendSkillEffectTypeMappings::GetGiveToNextEffectType(row);
  // A player who receives nothing must still report, or the phase would wait for that side
  // forever.
  if (kind == Kind::NoEffect) return done();
  // The badge isn't shown here: it is expected to be up already from DisplayRelaySkill on the row
  // before.
  RelaySkillView& badge = Badges_(player).Of(kind);
  if (kind == Kind::IncAtk) badge.SetFactor(row.HeroAttack.RowRelayMulti);
  // The flight starts while the arguments are evaluated, and its length becomes the delay before
  // the arrival. The lambda holds a copy of done, since it runs after this call has returned.
  eventInvoker_.Invoke([=, this] { Arrive_(player, kind, done); }, badge.PlayGiveToNextAnim());
  sounds_->Play(SoundClip::RelaySkillIncAtkFlyIn);
}

void RelaySkillHandler::Arrive_(PlayerType player, AppendSkillEffectType kind, const Callback<>& done) {
  // Both rows use the same badge object for a kind, so DisplayRelaySkill for the new row has to
  // come after this, or its badge would be hidden.
  Badges_(player).Of(kind).Hide();
  switch (kind) {
    case Kind::IncAtk:
      // The kinds that move values hand done to the tween, registered before it starts so that its
      // end isn't missed. The other kinds only start an effect and report at once.
      tweens_->RegisterOnTweenOver(player, done);
      tweens_->StartCalculateGeneralAtkMultiplyFactor(player, GetRowResult_(player).HeroAttack.RowRelayMulti);
      return heroes_->Of(player).PlayAppendEffect(kind);
    case Kind::ReduceMagicAttack:
      tweens_->RegisterOnTweenOver(player, done);
      return tweens_->StartWeakenAttackSkill(player);
    case Kind::PhysicalDamageResistance:
      tweens_->RegisterOnTweenOver(player, done);
      return tweens_->StartBarrierSkill(player);
    case Kind::SwapHand:
      compare_->Show();
      compare_->PlayPrepareSwapEffect();
      return done();
    case Kind::PokerSumEnhance:
      compare_->PlayPreparePointUpEffect(player);
      return done();
    case Kind::SuitCountEnhance:
      compare_->PlayPrepareSuitUpEffect(player);
      return done();
    default:
      heroes_->Of(player).PlayAppendEffect(kind);
      return done();
  }
}

}  // namespace zandrel
