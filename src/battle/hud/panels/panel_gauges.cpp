/*
 * Draws the figures of a player's panel as bars, counters and padlocks. The life and mana bars
 * store what their setters get and redraw everything from it, so a single changed figure keeps
 * text, fill and effects in step. The padlock and the switch counter store no figure and write it
 * straight to their text. Gauges with a battle limit also play an animation when they cross it.
 */
#include "battle/hud/panels/panel_gauges.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

constexpr const char* kInfiniteStrongHoldDisplayText = "?\?\?/?\?\?";

// A whole of 0 or less gives 0 instead of a division by zero. The result is not capped at 1.
float Share(int part, int whole) { return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0; }

}  // namespace

void BarView::Initialize() {
  // Cleared before SetValues, whose redraw would otherwise still show the question marks.
  isInfiniteStrongHold_ = false;
  SetValues(0, 0, 0);
}

void BarView::SetMaxValue(int max) { SetValues(max, max, current_); }
void BarView::SetCurrentMaxValue(int currentMax) { SetValues(max_, currentMax, current_); }
void BarView::SetCurrentValue(int current) { SetValues(max_, currentMax_, current); }

void BarView::SetValues(int max, int currentMax, int current) {
  max_ = max;
  currentMax_ = currentMax;
  current_ = current;
  Refresh_();
}

void BarView::SetInfiniteStrongHold(bool isInfinite) {
  isInfiniteStrongHold_ = isInfinite;
  Refresh_();
}

void BarView::Refresh_() {
  // The stored figures are left alone, so they show again once the flag is dropped.
  if (isInfiniteStrongHold_) {
    text_->SetText(kInfiniteStrongHoldDisplayText);
    bar_->SetFillAmount(1);
    blockBar_->SetFillAmount(0);
    return;
  }
  // With a maximum of 100, a current maximum of 80 and a value of 40, usable is 0.8: the text
  // reads "40/80", the fill is 0.8 * 0.5 = 0.4 and the block covers 0.2. A maximum of 0 counts as
  // fully usable, which hides the block.
  const float usable = max_ > 0 ? Share(currentMax_, max_) : 1;
  text_->SetText(Format("{0}/{1}", current_, currentMax_));
  bar_->SetFillAmount(usable * Share(current_, currentMax_));
  blockBar_->SetFillAmount(1 - usable);
}

void LimitedGaugeView::ShowOverLimit_(bool isOverLimit) {
  // Fires the trigger on a change only, so repeated refreshes do not restart the animation.
  if (isOverLimit == isOverLimit_) return;
  isOverLimit_ = isOverLimit;
  animator_->SetTrigger(isOverLimit ? "OverLimit" : "Idle");
}

void PokerManaBarView::Initialize() {
  max_ = current_ = 0;
  ShowOverLimit_(false);
  Refresh_();
}

void PokerManaBarView::SetArcaneActiveType(ArcaneActiveType type) {
  isPassive_ = type != ArcaneActiveType::Initiative;
  initiativeBar_->GetObject().SetActive(!isPassive_);
  passiveBar_->GetObject().SetActive(isPassive_);
  Refresh_();
}

void PokerManaBarView::SetMax(int max) {
  max_ = max;
  Refresh_();
}

void PokerManaBarView::SetCurrent(int current, int limit) {
  current_ = current;
  // The limit is the battle's and not the arcane's cost, so a gauge can be full without being over
  // it.
  ShowOverLimit_(current >= limit);
  Refresh_();
}

// Mana goes on gathering past the arcane's cost, up to the battle's limit, and what is over is kept for the next use.
// The gauge never reads more than its cost: a full one says so in gold, and what is kept over it follows as "+3".
void PokerManaBarView::Refresh_() {
  const bool isFull = current_ >= max_;
  // With a cost of 5, mana of 8 reads "5/5 +3" and mana of 3 reads "3/5". Without a cost there is
  // no surplus.
  const int surplus = max_ > 0 ? current_ - max_ : 0;
  text_->SetText(surplus > 0 ? Format("{0}/{0} +{1}", max_, surplus) : Format("{0}/{1}", current_, max_));
  text_->SetColor(ThemeColor(isFull && max_ > 0 ? "legend" : "text"));
  (isPassive_ ? passiveBar_ : initiativeBar_)->SetFillAmount(Share(current_, max_));
  passiveFullEffect_->SetActive(isPassive_ && isFull);
  readyEffect_->SetActive(!isPassive_ && isFull && max_ > 0);
}

void LockCountView::SetCount(int count) {
  SetVisible(count > 0);
  SetCountButCanNotClose(count);
}

void LockCountView::SetCountButCanNotClose(int count) { count_->SetText(ToText(std::max(count, 0))); }

void NormalSkillAmountView::SetSwitchPokerCount(int amount, int limit) {
  counter_->SetActive(amount > 0);
  if (amount > 0) amount_->SetText(ToText(amount));
  ShowOverLimit_(amount >= limit);
}

}  // namespace zandrel
