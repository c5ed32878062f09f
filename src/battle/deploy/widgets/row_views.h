// The hero's place beside each row: blank, waiting for the selected hero, or used.
#pragma once

#include "battle/deploy/widgets/hero_card_parts.h"

namespace zandrel {

// One row's place. The setters for icons and effects don't change the look, and changing the look
// doesn't reset them, so both have to be brought up to date when a hero leaves.
class DispatchSingleHeroCardView : public UIViewBase {
 public:
  // All but the attack number.
  void SetHero(const BattleHeroCardSlotData& hero);
  // Overrides both the number and its colour. SetHero writes the base attack again, so call this
  // after it.
  void ForceSetAtk(Color color, int attack);

  void SetBlankState() { SetLook_(*blank_); }
  // Switches on the object that WaitingButton is bound to as well, so the place can only be
  // clicked to put a hero down while it is waiting.
  void SetWaitingState() { SetLook_(*waiting_); }
  void SetUsedAndIdleState() { SetUsed_(false); }
  void SetSelectedState() { SetUsed_(true); }

  void SetRowMultiIcon(bool active) { rowMulti_->SetActive(active); }
  void SetPosBuffIcon(const RowPosBuffData& data);
  // The hero's skill would fire here.
  void SetSkillActivateEffect(bool active);
  // The selected hero's would.
  void SetWaitingStateSkillLight(bool active) { wouldFire_->SetActive(active); }
  void SetLockedSkillEffectActive(bool active) { sealed_->SetActive(active); }
  // Covers the face, the waiting button and the clear button; PosBuffButton isn't affected.
  void SetButtonsEnabled(bool enabled);

  Child<BattleHeroFaceView> Face{this, "face"};
  Child<UIButtonView> WaitingButton{this, "place"};
  Child<UIButtonView> ClearButton{this, "clear"};
  Child<UIButtonView> PosBuffButton{this, "pos_buff"};

 private:
  // Until a state is set the place is blank.
  void SetUpHook_() override { SetBlankState(); }
  void SetLook_(const Object& look);
  void SetUsed_(bool isSelected);

  Child<Object> blank_{this, "blank"};
  Child<Object> waiting_{this, "place"};
  Child<Object> used_{this, "used"};
  Child<Object> skillMarks_{this, "skill_marks"};
  Child<Object> skillFires_{this, "skill_fires"};
  Child<Object> skillHalo_{this, "skill_halo"};
  Child<Object> wouldFire_{this, "would_fire"};
  Child<Object> sealed_{this, "sealed"};
  Child<Object> rowMulti_{this, "row_multi"};
  Child<Image> posBuffIcon_{this, "pos_buff/icon"};
  Child<Object> posBuffIsMulti_{this, "pos_buff/multi"};
  // False until SetHero has run, so a place offers no clear button before its hero is known.
  bool canClear_ = false;
};

class DispatchHeroCardView : public UIViewBase {
 public:
  DispatchSingleHeroCardView& Row(int row) const { return rows_[row]; }
  void PlayMoveHeroCardFromDeployAnim(int targetRow, int deployHeroIndex);
  void PlayMoveHeroCardFromDispatch(int targetRow, int fromRow);

 private:
  Children<DispatchSingleHeroCardView> rows_{this, "row_hero"};
  // Indexed by the hero's position in the hand, not by row.
  Children<Object> handPoints_{this, "hand_hero"};
};

}  // namespace zandrel
