/*
 * Runs the timed parts of the coin event's widgets: the label that asks for its time again and
 * again, the award slot that swaps its content between two clips, and the wheel's spin. A spin is
 * a chain of callbacks: StartDrawFlow begins the charge-up, its end calls Turn_, the end of that
 * turn calls OnTurnEnd_, and a delay later the owner hears that the wheel has stopped. Time passes
 * only through OnUpdate, so a widget that its owner does not tick stands still.
 */
#include "modes/coin_event/widgets/wheel_views.h"

#include "engine/animation/animator.h"
#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "engine/widgets/image.h"
#include "framework/audio/game_audio.h"
#include "framework/random/random.h"
#include "framework/text/format.h"
#include "ui/widgets/text_view.h"

namespace zandrel {
namespace {

constexpr float kRefreshSeconds = 1;

}  // namespace

REGISTER_VIEW(RemainTimeView)
REGISTER_VIEW(LuckyWheelRewardView)
REGISTER_VIEW(WheelView)

void RemainTimeView::SetLanguageData(std::string_view title) { title_->SetText(title); }

void RemainTimeView::SetRemainTime(std::string_view text) { time_->SetText(text); }

void RemainTimeView::StartCounting() {
  // Drops the chain that is already running; a second start would otherwise refresh twice a
  // second.
  eventInvoker_.CancelAllInvoke();
  Count_();
}

void RemainTimeView::Count_() {
  onNeedRefresh_();
  eventInvoker_.Invoke(this, &RemainTimeView::Count_, kRefreshSeconds);
}

void LuckyWheelRewardView::SetInfo(const WheelDisplayInfo& info) {
  // A swap still waiting from an earlier call is dropped, or its older award would later overwrite
  // this one.
  eventInvoker_.CancelAllInvoke();
  if (!info.NeedChangeAward) return Show_(info);
  animator_->Play("DisappearForChange");
  eventInvoker_.Invoke(
      [this, info] {
        Show_(info);
        animator_->Play("AppearForChange");
      },
      animator_->ClipLength("DisappearForChange"));
}

void LuckyWheelRewardView::PlayDrawnAnim() { animator_->Play("Win"); }

void LuckyWheelRewardView::Show_(const WheelDisplayInfo& info) {
  icon_->SetSprite(info.AwardSprite);
  text_->SetText(info.AwardContent);
}

void SpinningWheelView::SetUpHook_() {
  mover_.SetRectTransform(disc_->Rect());
  mover_.SetMovingType(MovingType::Rotate);
}

float SpinningWheelView::GetAngle() const { return disc_->Rect().Rotation(); }

void SpinningWheelView::StartDrawFlow(int resultSlotId) {
  eventInvoker_.CancelAllInvoke();
  resultSlotId_ = resultSlotId;
  // With ten slots, 0 to 9 pass. For 10 the stop callback runs inside this call, without the
  // delay, so it must be registered before the draw starts.
  if (resultSlotId < 0 || resultSlotId >= SlotCount_()) {
    LogError(Format("The wheel has no slot {0} of {1}", resultSlotId, SlotCount_()));
    return onStop_();
  }
  shape_ = builder_.DrawData(resultSlotId);
  // Without a sound player the wheel spins silently.
  if (sounds_) {
    switch (shape_.WheelSoundType) {
      case WheelSoundType::ActivitySlot_06:
        sounds_->Play(SoundClip::ActivitySlot_06);
        break;
      case WheelSoundType::ActivitySlot_09:
        sounds_->Play(SoundClip::ActivitySlot_09);
        break;
    }
  }
  const float from = NormalisedAngle(GetAngle());
  mover_.RegisterOnMoveEnd({this, &SpinningWheelView::Turn_});
  Move_(from, from + shape_.ChargeUpAngle, shape_.ChargeUpDuration, shape_.ChargeUpEase);
}

// From where the charge-up ended, so that the wheel never jumps; the stop is absolute.
void SpinningWheelView::Turn_() {
  const WheelStop stop = Stop_();
  // The random offset lets the wheel rest at varying points around the slot's angle, within the
  // stop's own limit on either side.
  const float offset = Random::Range(-stop.MaxOffset(), stop.MaxOffset());
  mover_.RegisterOnMoveEnd({this, &SpinningWheelView::OnTurnEnd_});
  Move_(GetAngle(), stop.TargetAngle(resultSlotId_, shape_.TurnRounds, offset), shape_.TurnDuration, shape_.TurnEase);
}

void SpinningWheelView::OnTurnEnd_() {
  mover_.RegisterOnMoveEnd({});
  PlayWin_(resultSlotId_);
  eventInvoker_.Invoke([this] { onStop_(); }, kStopDelaySeconds);
}

void SpinningWheelView::Move_(float from, float to, float duration, Ease ease) {
  mover_.SetStartVector3(0, 0, from);
  mover_.SetDestinationVector3(0, 0, to);
  mover_.SetDuration(duration);
  mover_.SetEasing(ease);
  mover_.Start();
}

void SpinningWheelView::OnUpdate(float deltaTime) {
  TickSlots_(deltaTime);
  mover_.OnUpdate(deltaTime);
  eventInvoker_.OnUpdate(deltaTime);
}

void WheelView::SetWheelDisplayInfo(const std::vector<WheelDisplayInfo>& infos) {
  // The shorter side decides: with twelve infos and ten slots the last two are ignored, and with
  // fewer infos the remaining slots keep what they show.
  for (int i = 0; i < Count(infos) && i < SlotCount_(); ++i) slots_[i].SetInfo(infos[i]);
}

void WheelView::TickSlots_(float deltaTime) {
  for (const Handle<LuckyWheelRewardView>& slot : slots_) slot->OnUpdate(deltaTime);
}

}  // namespace zandrel
