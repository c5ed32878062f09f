/*
 * Shows the box lottery's panel and plays its two performances. A draw turns a pointer with an
 * easing tool, and the pointer's angle, divided into equal sectors among the closed boxes, picks
 * the box to light. When the turn ends, timed calls play the win, run the caller's end action,
 * tick the box and free the buttons. A board change uses the same timed calls to hide and refill
 * the boxes in a wave. Both refuse to start while one is performing, and both advance only through
 * OnUpdate.
 */
#include "modes/coin_event/box_lottery/box_lottery_views.h"

#include <cmath>

#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "framework/audio/game_audio.h"
#include "framework/random/random.h"
#include "framework/text/format.h"
#include "modes/coin_event/model/wheel_spin.h"
#include "rewards/common_award_observer.h"

namespace zandrel {

REGISTER_VIEW(BoxLotteryRewardView)
REGISTER_VIEW(BoxLotteryPerformer)
REGISTER_VIEW(BoxLotteryView)

void BoxLotteryRewardView::SetData(const BoxLotteryRewardViewData& data) {
  // Boxes are reused from board to board, so the old tile must go or the new one would lie on top
  // of it.
  slot_->DestroyChildren();
  Object& tile = awards_->GetInteractiveAwardObject(data.AwardDefine);
  tile.SetParent(&*slot_);
  tile.Rect().SetLocalPosition({0, 0});
  light_->SetActive(false);
  claimedTick_->SetActive(data.isClaimed);
}

// A won box stays dark even when asked to light.
void BoxLotteryRewardView::SetLight(bool on) { light_->SetActive(on && !IsClaimed()); }

// The tick's own visibility is the record of a won box; there is no separate flag, so hiding the
// tick makes the box drawable again.
bool BoxLotteryRewardView::IsClaimed() const { return claimedTick_->IsActive(); }

void BoxLotteryRewardView::SetClaimedTick(bool on) { claimedTick_->SetActive(on); }

void BoxLotteryPerformer::SetUpHook_() {
  easingMoveTool_.SetRectTransform(pointer_->Rect());
  easingMoveTool_.SetMovingType(MovingType::Rotate);
  easingMoveTool_.SetEasing(kEase);
}

// The flag and the buttons change together, so the panel cannot be closed nor a draw pressed
// during a performance.
void BoxLotteryPerformer::SetPerformingState_(bool on) {
  isPerforming_ = on;
  enableBtns_(!on);
}

void BoxLotteryPerformer::LightOff_() {
  for (BoxLotteryRewardView* box : boxes_) box->SetLight(false);
}

// During a performance the call is dropped and `endAction` does not run; the other paths run it,
// at once or after the win.
void BoxLotteryPerformer::PerformLottery(int slotIndex, Callback<> endAction) {
  if (isPerforming_) return;
  // Rebuilt for each draw in board order; a box's place in this list, not on the board, decides
  // its sector.
  closed_.clear();
  for (BoxLotteryRewardView* box : boxes_) {
    if (!box->IsClaimed()) closed_.push_back(box);
  }
  if (!HasIndex(boxes_, slotIndex)) {
    LogError(Format("The board has no box {0}", slotIndex));
    closeMiniChest_();
    return endAction();
  }
  BoxLotteryRewardView* target = boxes_[slotIndex];
  const auto found = std::ranges::find(closed_, target);
  // A box already won still pays what the server granted.
  if (found == closed_.end()) {
    Log(LogLevelEnum::Fatal, "target reward is claimed!");
    closeMiniChest_();
    return endAction();
  }
  // With one closed box left there is nothing for the light to run over, so the award is handed
  // out at once.
  if (closed_.size() == 1) {
    closeMiniChest_();
    endAction();
    return target->SetClaimedTick(true);
  }
  const auto index = static_cast<float>(found - closed_.begin());
  SetPerformingState_(true);
  const int turns = Random::Range(kRound, kRound + 2);
  // At least 1, so that the lower bound below cannot be negative; a kDuration of 3 gives a run of
  // 2 to 4 seconds.
  const float duration = std::max(kDuration, 1.f);
  const float seconds = Random::Range(duration - 1, duration + 1);
  sectorWidth_ = 360.f / static_cast<float>(closed_.size());
  // The last run may have ended several turns on. Starting again from 1206 degrees, a stop at 1100
  // would turn the pointer backwards.
  const float from = NormalisedAngle(pointer_->Rect().Rotation());
  pointer_->Rect().SetRotation(from);
  easingMoveTool_.SetStartVector3(0, 0, from);
  // The half sector aims at the middle, away from the borders. With 10 closed boxes a sector is 36
  // degrees; index 3 and 3 turns give 3.5 * 36 + 1080 = 1206.
  easingMoveTool_.SetDestinationVector3(0, 0, (index + 0.5f) * sectorWidth_ + static_cast<float>(turns) * 360.f);
  easingMoveTool_.SetDuration(seconds);
  easingMoveTool_.RegisterOnMoveEnd([this, slotIndex, endAction] { OnStop_(slotIndex, endAction); });
  isLighting_ = true;
  // No normalised angle equals -1, so the call below lights a box even if the pointer has not
  // moved since the last draw.
  lastAngle_ = -1;
  UpdateLight_();
  easingMoveTool_.Start();
  if (sounds_) sounds_->Play(SoundClip::EventLittleMaryRun);
}

void BoxLotteryPerformer::UpdateLight_() {
  const float angle = NormalisedAngle(pointer_->Rect().Rotation());
  if (angle == lastAngle_ || closed_.empty()) return;
  lastAngle_ = angle;
  LightOff_();
  // With sectors of 36 degrees, 126 lights index 3. The cap keeps an angle that rounds up to the
  // full circle on the last box.
  const int lit = std::min(FloorToInt(angle / sectorWidth_), Count(closed_) - 1);
  closed_[lit]->SetLight(true);
}

void BoxLotteryPerformer::OnStop_(int slotIndex, Callback<> endAction) {
  isLighting_ = false;
  eventInvoker_.CancelAllInvoke();
  BoxLotteryRewardView& target = *boxes_[slotIndex];
  eventInvoker_.Invoke(
      [this, &target] {
        LightOff_();
        target.PlayAnim("Win");
        if (sounds_) sounds_->Play(SoundClip::EventLittleMaryStop);
      },
      kDelay);
  // Waits for the win clip. The first box's clip length serves for the target, as they share a
  // template, and `boxes_` cannot be empty once a slot index has passed PerformLottery's check.
  eventInvoker_.Invoke(
      [this, &target, endAction] {
        closeMiniChest_();
        endAction();
        target.SetClaimedTick(true);
        SetPerformingState_(false);
      },
      boxes_.front()->GetAnimClipDuration("Win") + kDelay);
}

// Box j starts hiding at j * 0.02 s and gets its new award 1 s later, so the last of 26 starts at
// 0.5 s and refills at 1.5 s. A box without a datum is hidden and stays so.
void BoxLotteryPerformer::PerformChangeBox(std::vector<BoxLotteryRewardViewData> data) {
  if (isPerforming_) return;
  SetPerformingState_(true);
  float last = 0;
  for (int j = 0; j < Count(boxes_); ++j) {
    BoxLotteryRewardView* box = boxes_[j];
    const float start = static_cast<float>(j) * kChangeBoxItemDelay;
    last = start;
    eventInvoker_.Invoke([box] { box->PlayAnim("Hide"); }, start);
    if (!HasIndex(data, j)) continue;
    eventInvoker_.Invoke(
        [box, datum = data[j]] {
          box->SetData(datum);
          box->PlayAnim("Show");
        },
        start + kChangeBoxWaveDelay);
  }
  const float show = boxes_.empty() ? 0 : boxes_.front()->GetAnimClipDuration("Show");
  // The buttons come back when the last box has finished its Show clip.
  eventInvoker_.Invoke([this] { SetPerformingState_(false); }, show + kChangeBoxWaveDelay + last);
}

void BoxLotteryPerformer::OnUpdate(float deltaTime) {
  // The pointer moves before the light is read from it, so the light follows this frame's angle.
  easingMoveTool_.OnUpdate(deltaTime);
  if (isLighting_) UpdateLight_();
  eventInvoker_.OnUpdate(deltaTime);
}

void BoxLotteryView::SetUpHook_() {
  // Kept before an event's background can replace it, for SetBackgroundSprite to fall back on.
  defaultBackground_ = backgroundImage_->GetSprite();
  closeBtn_->RegisterOnClick([this] {
    onClose_();
    Hide();
  });
  Hide();
}

// The performer gets plain pointers to boxes that this view owns, in child order, which is the
// order that slot indices refer to.
void BoxLotteryView::SetUpPerformer(GameSoundPlayer& sounds) {
  std::vector<BoxLotteryRewardView*> boxes;
  for (const Handle<BoxLotteryRewardView>& box : boxIcons_) boxes.push_back(&*box);
  performer_->SetSoundPlayer(sounds);
  performer_->SetData(std::move(boxes));
  performer_->RegisterEnableBtns({this, &BoxLotteryView::EnableBtns_});
}

void BoxLotteryView::RegisterCloseBtn(Callback<> action) { onClose_ = std::move(action); }

void BoxLotteryView::SetBackgroundSprite(const Sprite& background) {
  // An empty sprite brings back the panel's own background instead of leaving the previous
  // event's.
  backgroundImage_->SetSprite(background ? background : defaultBackground_);
}

void BoxLotteryView::SetCurrencySprite(const Sprite& coin) {
  for (const Handle<Image>& image : currencyImages_) image->SetSprite(coin);
}

void BoxLotteryView::SetText(const BoxLotteryTextData& data) {
  barTitle_->SetText(data.BarTitle);
  timeTitle_->SetText(data.TimeTitle);
  eventRule_->SetText(data.EventRule);
  closeBtnText_->SetText(data.CloseBtnText);
}

// Boxes beyond the data are hidden, and data beyond the boxes is not shown.
void BoxLotteryView::BuildBox(const std::vector<BoxLotteryRewardViewData>& data) {
  for (int i = 0; i < Count(boxIcons_); ++i) {
    boxIcons_[i].SetVisible(HasIndex(data, i));
    if (HasIndex(data, i)) boxIcons_[i].SetData(data[i]);
  }
}

void BoxLotteryView::BuildProgressBar(int current, const std::vector<int>& targets) {
  barCounter_->SetText(std::to_string(current));
  expBar_->SetTargetDrawCount(targets);
  expBar_->UpdateExp(current);
}

void BoxLotteryView::BuildProgressSlots(const std::vector<NoviceLoginAwardData>& data) {
  progressIcons_.Show(data,
                      [](NoviceLoginAwardSlotView& slot, const NoviceLoginAwardData& datum) { slot.SetData(datum); });
}

// The milestone slots are not covered here; their click actions ask IsPerforming themselves.
void BoxLotteryView::EnableBtns_(bool active) {
  closeBtn_->SetButtonEnabled(active);
  lotteryBtn_->SetButtonEnabled(active);
}

void BoxLotteryView::OnUpdate(float deltaTime) {
  // A hidden panel stands still: a run or a pending timed call waits and goes on when the panel is
  // shown again.
  if (IsActive()) performer_->OnUpdate(deltaTime);
}

}  // namespace zandrel
