/*
 * Plays the four stages that move both sides' life, shield and mana to the new round's values.
 * RefreshPlayerInfo waits, takes one snapshot from the builder and passes it from stage to stage;
 * each stage calls back when it is done, and the last callback shows the server's own figures. A
 * stage announces its numbers and sounds first, then tweens its values, whose change events redraw
 * the panels. SetUp must come before the first refresh, and OnUpdate has to keep running because
 * it drives both the timers and the tweens.
 */
#include "battle/deploy/opening/opening_stages.h"

#include <algorithm>

#include "battle/hud/details/weapons.h"
#include "battle/hud/panels/player_info_group.h"
#include "battle/model/state/hit_effects.h"
#include "battle/model/state/player_info.h"
#include "battle/replay/services/buff_numbers.h"
#include "battle/replay/services/buff_observer.h"
#include "battle/replay/services/effects.h"
#include "battle/result/engine/engine_io.h"
#include "framework/audio/game_audio.h"

namespace zandrel {
namespace {

constexpr float kStagesDelay = 1.7f;
constexpr float kTweenTime = 0.5f;
// Added to kTweenTime by the stages whose PauseAfter_ returns it, so they last 0.5 + 0.5 = 1
// second.
constexpr float kPause = 0.5f;

struct Wound {
  HitEffectType Type;
  BuffNumberType Number;
  SoundClip Sound;
};
constexpr Wound kWounds[] = {
    {HitEffectType::HitEffectEachRoundBleeding, BuffNumberType::GetHurt, SoundClip::WeaponBleeding},
    {HitEffectType::HitEffectEachRoundReduceShield, BuffNumberType::DecShield, SoundClip::WeaponReduceShield},
    {HitEffectType::HitEffectEachRoundReduceMana, BuffNumberType::DecMana, SoundClip::WeaponReduceMana},
};

// Amount is a pointer to member, so one loop can test and show all the gains in the table.
struct TeamGain {
  int StartNewRoundTweeningData::*Amount;
  BuffType Icon;
  BuffNumberType Number;
};
constexpr TeamGain kTeamGains[] = {
    {&StartNewRoundTweeningData::BlessHealHp, BuffType::BlessHero, BuffNumberType::AddHp},
    {&StartNewRoundTweeningData::ProtectionHealShield, BuffType::ProtectionShield, BuffNumberType::AddShield},
    {&StartNewRoundTweeningData::ConcentrationAddMana, BuffType::ConcentrationMana, BuffNumberType::AddMana},
    {&StartNewRoundTweeningData::ConfessionDecMana, BuffType::ConfessionMana, BuffNumberType::DecMana},
};

bool ForEitherSide(const auto& holds) { return std::ranges::any_of(kPlayerTypes, holds); }
// Goes through double because the negative of the smallest int, 2147483648, does not fit into an
// int.
int Negated(int amount) { return ToInt(-static_cast<double>(amount)); }

}  // namespace

void DrawEffectTweeningInfoData::SetTweeningData(const StartNewRoundTweeningData& data) {
  SetRange_(Hp, data.MaxHp, data.CurrentMaxHp, data.DirtyHp, data.FinishDrawEffectHp);
  SetRange_(Shield, data.MaxShield, data.CurrentMaxShield, data.DirtyShield, data.FinishDrawEffectShield);
  SetRange_(Mana, data.DirtyMana, data.FinishDrawEffectMana);
}

// Starts where the mastery stage ended. The end values are the server's, since the builder leaves
// them as AtRest_ set them.
void StartTeamBuffTweeningInfoData::SetTweeningData(const StartNewRoundTweeningData& data) {
  SetRange_(Hp, data.MaxHp, data.CurrentMaxHp, data.FinishMasteryHp, data.FinishBlessHp);
  SetRange_(Shield, data.MaxShield, data.CurrentMaxShield, data.FinishMasteryShield, data.FinishProtectionShield);
  SetRange_(Mana, data.FinishMasteryAndRoundGainMana, data.FinishTeamBuffMana);
}

template <class Model>
void OpeningStage::Drive_(Model& model, const Callback<PlayerType>& refresh) {
  // SetTweeningData is called on the concrete data type, while values_ holds base pointers, so
  // this lambda keeps the type for Begin_. It captures the model by reference, so the model must
  // live as long as the stage is used.
  setRange_ = [&model](const StartNewRoundTweeningData& data) {
    model.GetPlayerInfo(data.PlayerType).SetTweeningData(data);
  };
  for (const PlayerType side : kPlayerTypes) {
    values_[side] = &model.GetPlayerInfo(side);
    values_[side]->RegisterOnValueChange([refresh, side] { refresh(side); });
  }
}

void OpeningStage::StartTweening(const OpeningData& data, Callback<> onEnd) {
  data_ = data;
  onEnd_ = std::move(onEnd);
  // The data is stored before this test because the team buff stage reads data_ in it. With
  // nothing to show, the delay is skipped too.
  if (!HasAnythingToShow_()) return onEnd_();
  DelayBefore_() > 0 ? eventInvoker_.Invoke(this, &OpeningStage::Begin_, DelayBefore_()) : Begin_();
}

// Stops without calling onEnd_, so no further stage starts and the values stay where they are.
void OpeningStage::ForceQuit() {
  isTweening_ = false;
  eventInvoker_.CancelAllInvoke();
}

void OpeningStage::OnUpdate(float deltaTime) {
  if (isTweening_) {
    for (LifeTweeningInfoData* values : values_) values->KeepTweening(deltaTime);
  }
  // The timer runs after the tween step, so OnFlowEnd_ has the last word on the values in its
  // frame.
  eventInvoker_.OnUpdate(deltaTime);
}

void OpeningStage::Begin_() {
  Announce_();
  isTweening_ = true;
  for (const PlayerType side : kPlayerTypes) {
    setRange_(data_[side]);
    values_[side]->CalculateChangeDelta(kTweenTime);
    values_[side]->StartTweening();
  }
  eventInvoker_.Invoke(this, &OpeningStage::OnFlowEnd_, kTweenTime + PauseAfter_());
}

void OpeningStage::OnFlowEnd_() {
  isTweening_ = false;
  // Frame steps need not add up to exactly kTweenTime, so the values are set to their targets
  // before the next stage starts.
  for (LifeTweeningInfoData* values : values_) values->SetCurrentToTarget();
  onEnd_();
}

void OpeningStage::ShowNumber_(PlayerType side, BuffNumberType type, int amount) const {
  numbers_->Show({side, type, amount});
}

void OpeningStage::ShowHeal_(PlayerType side, int amount) const {
  // An amount of -30 shows the hurt effect and a GetHurt number of -30; 30 shows only AddHp, and 0
  // shows nothing.
  if (amount < 0) ShowHurtEffect_(side);
  if (amount != 0) ShowNumber_(side, amount > 0 ? BuffNumberType::AddHp : BuffNumberType::GetHurt, amount);
}

void OpeningStage::ShowHurtEffect_(PlayerType side) const {
  effects_->GetSkillEffectView(side, SkillEffectType::BloodMutationHurt);
}

void DrawEffectTweeningProcessor::SetUp() {
  Drive_(model_, [this](PlayerType side) { panels_->RefreshDrawEffectInfo(side, model_.GetPlayerInfo(side)); });
}

bool DrawEffectTweeningProcessor::HasAnythingToShow_() const {
  return ForEitherSide([this](PlayerType side) { return drawEffects_->CheckHasAnyDrawEffect(side); });
}

float DrawEffectTweeningProcessor::PauseAfter_() const { return kPause; }

void DrawEffectTweeningProcessor::Announce_() {
  using enum EffectType;
  // Widened to 64 bits, so the sum of the two mana totals below cannot overflow.
  const auto total = [this](PlayerType side, EffectType type) -> int64_t {
    return ToInt(drawEffects_->GetTotalDrawEffectValue(side, type));
  };
  for (const PlayerType side : kPlayerTypes) {
    const StartNewRoundTweeningData& data = data_[side];
    if (!playerInfo_->CheckPlayerIsImmortalMonster(side)) ShowHeal_(side, data.DrawEffectHealHp);
    if (total(side, DrawEffectAddShield) != 0) ShowNumber_(side, BuffNumberType::AddShield, data.DrawEffectHealShield);
    if (total(side, DrawEffectAddMana) + total(side, DrawEffectAddManaByRounds) != 0) {
      ShowNumber_(side, BuffNumberType::AddMana, data.DrawEffectAddMana);
    }
  }
  for (const auto& sound :
       {std::pair{DrawEffectHeal, SoundClip::TalentHealing}, std::pair{DrawEffectAddShield, SoundClip::TalentShield},
        std::pair{DrawEffectAddMana, SoundClip::NewRoundMana}}) {
    // Asked for both sides together, so a sound plays once even when both have the effect.
    if (ForEitherSide([&](PlayerType side) { return total(side, sound.first) != 0; })) sounds_->Play(sound.second);
  }
}

void AppendHitTweeningProcessor::SetUp() { Drive_(*model_, {&*panels_, &PlayerInfoGroup::RefreshAppendHitInfo}); }

bool AppendHitTweeningProcessor::HasAnythingToShow_() const {
  return ForEitherSide([this](PlayerType side) { return hitEffects_->CheckHasAnyHitEffect(side); });
}

float AppendHitTweeningProcessor::PauseAfter_() const { return kPause; }

void AppendHitTweeningProcessor::Announce_() {
  for (const Wound& wound : kWounds) {
    bool isFelt = false;
    for (const PlayerType side : kPlayerTypes) {
      const int total = ToInt(hitEffects_->GetTotalHitEffectValue(side, wound.Type));
      if (total == 0) continue;
      isFelt = true;
      weaponButtons_->PlayScaleAnim(side);
      // The total is an amount to take away: a bleeding total of 15 is shown as -15.
      ShowNumber_(side, wound.Number, Negated(total));
      ShowHurtEffect_(side);
    }
    if (isFelt) sounds_->Play(wound.Sound);
  }
}

void NewRoundTweeningProcessor::SetUp() { Drive_(*model_, {&*panels_, &PlayerInfoGroup::RefreshStartNewRoundInfo}); }

// HasAnythingToShow_ is not overridden, so this stage runs its tween even with no number to show.
// Numbers appear for both sides, while the sounds follow the player's own gains alone.
void NewRoundTweeningProcessor::Announce_() {
  using enum BuffNumberType;
  for (const StartNewRoundTweeningData& data : data_) {
    const PlayerType side = data.PlayerType;
    if (!playerInfo_->CheckPlayerIsImmortalMonster(side)) {
      ShowHeal_(side, data.MasteryHealHp);
      if (data.MasteryHealShield > 0) ShowNumber_(side, AddShield, data.MasteryHealShield);
    }
    if (data.MasteryAndRoundGainAddMana > 0) ShowNumber_(side, AddMana, data.MasteryAndRoundGainAddMana);
    // Already negative, unlike the total of a wound, so it is shown without Negated.
    if (data.MasteryAndRoundGainSubMana < 0) ShowNumber_(side, DecMana, data.MasteryAndRoundGainSubMana);
  }

  const StartNewRoundTweeningData& self = data_[PlayerType::Self];
  if (self.MasteryHealHp > 0) sounds_->Play(SoundClip::TalentHealing);
  if (self.MasteryHealShield > 0) sounds_->Play(SoundClip::TalentShield);
  if (self.MasteryAndRoundGainAddMana > 0) sounds_->Play(SoundClip::NewRoundMana);
  if (self.HealSwitchPokerCount > 0) sounds_->Play(SoundClip::DeployChangeCard);
}

void TeamBuffTweeningProcessor::SetUp() {
  Drive_(model_, [this](PlayerType side) { panels_->RefreshTeamBuffInfo(side, model_.GetPlayerInfo(side)); });
}

bool TeamBuffTweeningProcessor::HasAnythingToShow_() const {
  return std::ranges::any_of(kTeamGains, [this](const TeamGain& gain) {
    return ForEitherSide([&](PlayerType side) { return data_[side].*gain.Amount != 0; });
  });
}

void TeamBuffTweeningProcessor::Announce_() {
  for (const TeamGain& gain : kTeamGains) {
    for (const PlayerType side : kPlayerTypes) {
      const int amount = data_[side].*gain.Amount;
      if (amount == 0) continue;
      buffs_->PlayActiveBuffAnim(side, 0, gain.Icon);
      // Blessing goes through ShowHeal_ because blood mutation can make it negative. Confession is
      // stored as a positive loss, so 8 appears as -8.
      if (gain.Number == BuffNumberType::AddHp) {
        ShowHeal_(side, amount);
      } else {
        ShowNumber_(side, gain.Number, gain.Number == BuffNumberType::DecMana ? Negated(amount) : amount);
      }
    }
  }
}

void NewRoundPlayerInfoRefreshHandler::SetUp() {
  for (OpeningStage* stage : stages_) stage->SetUp();
}

void NewRoundPlayerInfoRefreshHandler::RefreshPlayerInfo() {
  for (const PlayerType side : kPlayerTypes) panels_->RefreshTeamBuffStateFromServer(side);
  eventInvoker_.Invoke(this, &NewRoundPlayerInfoRefreshHandler::StartStages_, kStagesDelay);
}

void NewRoundPlayerInfoRefreshHandler::ForceQuit() {
  eventInvoker_.CancelAllInvoke();
  for (OpeningStage* stage : stages_) stage->ForceQuit();
}

// The handler's own timer ticks first: when it starts a stage, that stage is updated in the same
// frame.
void NewRoundPlayerInfoRefreshHandler::OnUpdate(float deltaTime) {
  eventInvoker_.OnUpdate(deltaTime);
  for (OpeningStage* stage : stages_) stage->OnUpdate(deltaTime);
}

void NewRoundPlayerInfoRefreshHandler::StartStages_() {
  data_ = builder_->BuildData();
  RunStage_(0);
}

void NewRoundPlayerInfoRefreshHandler::RunStage_(std::size_t index) {
  if (index == stages_.size()) return DisplayFinalInfo_();
  // A stage with nothing to show calls back at once, so this may recurse through several stages
  // within one call. Each callback starts a different stage, so none replaces the onEnd_ that is
  // running.
  stages_[index]->StartTweening(data_, [this, index] { RunStage_(index + 1); });
}

void NewRoundPlayerInfoRefreshHandler::DisplayFinalInfo_() {
  for (const PlayerType side : kPlayerTypes) panels_->RefreshPlayerInfoFromServer(side);
  onRefreshEnd_();
}

}  // namespace zandrel
