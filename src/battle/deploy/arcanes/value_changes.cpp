/*
 * Turns one change of life, shield or attack into what the player sees and hears.
 * SwitchCardMasteryEffectHandler wires the mastery events to the other two handlers. An attack
 * factor becomes an icon and perhaps a new value on the heroes. A life change shows its numbers,
 * plays a sound and moves the panel through a tween that is settled by a timer of its own side.
 */
#include "battle/deploy/arcanes/value_changes.h"

#include "battle/hud/panels/player_info_group.h"
#include "battle/replay/services/buff_numbers.h"
#include "battle/replay/services/buff_observer.h"
#include "battle/result/engine/engine_io.h"
#include "framework/audio/game_audio.h"

namespace zandrel {
namespace {

constexpr float kTweenTime = 0.5f;
// A factor between these is too slight to show on the heroes.
constexpr float kSlightestNerf = 0.99f;
constexpr float kSlightestBuff = 1.01f;

}  // namespace

void DeployingAtkChangeHandler::ChangeAtk(PlayerType side, float multi) {
  // Both bounds are exclusive. 1.005 shows the icon but leaves the heroes as they are, while 1.01
  // changes both.
  const bool isSlight = multi > kSlightestNerf && multi < kSlightestBuff;
  if (side == PlayerType::Self && !isSlight) onHeroNeedChangeAtk_(multi);
  PlayBuffIcon(side, multi);
}

void DeployingAtkChangeHandler::PlayBuffIcon(PlayerType side, float multi) {
  if (multi != 1) buffs_->PlayGetBuffAnim(side, multi < 1 ? BuffType::DecAtk : BuffType::IncAtk, multi);
}

void DeployingAtkChangeHandler::OnUpdate(float deltaTime) {
  if (state_->GetCurrentState() == BattleState::DeployCard) buffs_->OnUpdate(deltaTime);
}

void DeployingLiveChangeHandler::SetUp() {
  for (const PlayerType side : kPlayerTypes) {
    // The side is captured by value, because the callback outlives the loop.
    values_->GetPlayerInfo(side).RegisterOnValueChange([this, side] { panels_->RefreshDeployingLifeInfo(side); });
  }
}

void DeployingLiveChangeHandler::StartLiveChange(const DeployingLifeTweeningData& data) {
  const PlayerType side = data.PlayerType;
  PlayBuffNumbers_(data);
  sounds_->Play(SoundClip::ArcaneSkill_2);

  DeployingLifeTweeningInfoData& values = values_->GetPlayerInfo(side);
  values.SetTweeningData(data);
  values.CalculateChangeDelta(kTweenTime);
  values.StartTweening();

  const auto settle = [this, side] {
    values_->GetPlayerInfo(side).SetCurrentToTarget();
    panels_->RefreshPlayerInfoFromServer(side);
  };
  // An earlier settle must go first. After a second change at 0.3 s it would still come at 0.5 s,
  // and end the new tween 0.2 s after its start.
  eventInvokers_[side].CancelAllInvoke();
  eventInvokers_[side].Invoke(settle, kTweenTime);
}

void DeployingLiveChangeHandler::ForceQuit() {
  values_->RecordCurrentToTarget();
  // With the timers cancelled, settle no longer runs, so the values are brought to their targets
  // above instead.
  for (EventInvoker& eventInvoker : eventInvokers_) eventInvoker.CancelAllInvoke();
}

void DeployingLiveChangeHandler::OnUpdate(float deltaTime) {
  // The values move before the timers, so in the last frame settle has the final word.
  values_->OnUpdate(deltaTime);
  for (EventInvoker& eventInvoker : eventInvokers_) eventInvoker.OnUpdate(deltaTime);
}

void DeployingLiveChangeHandler::PlayBuffNumbers_(const DeployingLifeTweeningData& data) {
  using enum BuffNumberType;
  // A change of zero shows no number. A life change of -300 goes out as GetHurt with its sign
  // kept.
  if (const int shield = data.ShieldChangedValue) numbers_->Show({data.PlayerType, AddShield, shield});
  if (const int life = data.HpChangedValue) numbers_->Show({data.PlayerType, life > 0 ? AddHp : GetHurt, life});
}

void SwitchCardMasteryEffectHandler::SetUp() {
  effects_->RegisterOnNeedLiveChangeEvent({&*life_, &DeployingLiveChangeHandler::StartLiveChange});
  effects_->RegisterOnNeedAtkChangeEvent({&*attack_, &DeployingAtkChangeHandler::ChangeAtk});
}

}  // namespace zandrel
