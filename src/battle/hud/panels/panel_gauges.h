// The bars and counters of a player's panel.
#pragma once

#include "boosts/model/arcane_tables.h"
#include "engine/animation/animator.h"
#include "engine/widgets/box.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// Life or shield. Effects can lower the current maximum; the block covers what they took.
class BarView : public UIViewBase {
 public:
  void Initialize();
  void SetMaxValue(int max);  // The current maximum too.
  void SetCurrentMaxValue(int currentMax);
  void SetCurrentValue(int current);
  void SetValues(int max, int currentMax, int current);
  void SetInfiniteStrongHold(bool isInfinite);

 private:
  void Refresh_();

  Child<UITextView> text_{this, "label"};
  Child<Box> bar_{this, "fill"};
  Child<Box> blockBar_{this, "block"};
  int max_ = 0;
  int currentMax_ = 0;
  int current_ = 0;
  bool isInfiniteStrongHold_ = false;
};

// A gauge that plays "OverLimit" when it reaches the battle's limit, and "Idle" when it falls below it again.
class LimitedGaugeView : public UIViewBase {
 protected:
  void ShowOverLimit_(bool isOverLimit);

 private:
  void OnDisable_() override { isOverLimit_ = false; }

  Child<Animator> animator_{this, ""};
  bool isOverLimit_ = false;
};

class PokerManaBarView : public LimitedGaugeView {
 public:
  void Initialize();
  void SetArcaneActiveType(ArcaneActiveType type);
  void SetMax(int max);
  void SetCurrent(int current, int limit);

 private:
  void Refresh_();

  Child<UITextView> text_{this, "label"};
  Child<Box> initiativeBar_{this, "fill"};
  Child<Box> passiveBar_{this, "passive"};
  Child<Object> passiveFullEffect_{this, "full"};
  Child<Object> readyEffect_{this, "ready"};
  bool isPassive_ = false;
  int max_ = 0;
  int current_ = 0;
};

// A padlock with the number of rounds that it holds. It serves the arcane and the card switch.
class LockCountView : public UIViewBase {
 public:
  void SetCount(int count);
  // The padlock stays as it is, since the replay's figure passes through 0.
  void SetCountButCanNotClose(int count);

 private:
  Child<UITextView> count_{this, "count"};
};

// The card switches that are left.
class NormalSkillAmountView : public LimitedGaugeView {
 public:
  void SetSwitchPokerCount(int amount, int limit);

 private:
  Child<Object> counter_{this, "counter"};
  Child<UITextView> amount_{this, "count"};
};

}  // namespace zandrel
