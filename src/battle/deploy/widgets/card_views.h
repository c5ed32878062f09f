// The cards on the table: the slots between which they glide, the arrangement, and the deal that brings them.
#pragma once

#include <span>
#include <vector>

#include "battle/deploy/widgets/card_display.h"

namespace zandrel {

struct GreatClassEffectData;

using PokerCardViews = std::vector<Handle<PokerCardView>>;

// On the template "battle/deploy/card_slots": the 13 places of the rows, then three for extra cards. They are named
// "card0" to "card15", since a gliding slot comes to the front.
class PokerSlotsView : public UIViewBase {
 public:
  void SetCardViewsToSlots(const PokerCardViews& cardViews);
  void RemoveInSlotCards();
  // The end is reported once, and only if anything moved.
  void StartMovingCard(std::span<const MovePokerData> data);
  void RegisterOnMoveEndEvent(Callback<> action) { onMoveEndEvent_ = std::move(action); }
  // Centres that many of the extra slots.
  void SetAdditionCardsPoint(int cardAmount);

 private:
  struct Pose {
    Vec2 Position;
    float Scale = 1;
  };

  void SetUpHook_() override;
  std::vector<Pose> CurrentPoses_() const;
  void Put_(int slot, Pose pose);

  Children<Object> cardSlots_{this, "slot"};
  std::vector<Pose> homes_;
  Vec2 additionCenter_;
  float additionSpacing_ = 0;
  int glideCount_ = 0;
  Callback<> onMoveEndEvent_;
};

class DeployDeckCardView : public UIViewBase {
 public:
  void RegisterOnClickCardEvent(Callback<int> action) { onClickCard_ = std::move(action); }
  void RegisterOnSetCardAnimEndEvent(Callback<> action) { slots_->RegisterOnMoveEndEvent(std::move(action)); }

  // Takes the cards over, in place of any that it had.
  void BuildCards(const PokerCardViews& cardViews);
  void RemoveCards();
  void SetCardsDirectly(std::span<const DisplayPokerData> data);
  void SetAllCardsWithAnim(std::span<const MovePokerData> data);

  void OpenAdditionCards(int cardAmount);
  void HideAdditionCards();
  void PlayOpenAdditionCardsAnim() { additionFrame_->Play("Show"); }

  void SetCardSelected(int index);
  void SetCardUnselect(int index);
  void SetAllCardUnselect();
  void SetAllButtonEnableWithoutLocked(std::span<const bool> lockedState);
  void SetAllButtonDisable();

  void PlayGreatClassEffect(const GreatClassEffectData& data);
  void PlayFlopCardAnim();
  void AllOtherCardPlayAlreadyChangeAnim(int cardId);
  void AllCardPlayIdleAnim();
  void PlayPickUpAllCardsAnim();

 private:
  void SetUpHook_() override { Hide(); }

  Child<PokerSlotsView> slots_{this, "slots"};
  Child<Animator> additionFrame_{this, "extra_frame"};
  PokerCardViews cards_;
  Callback<int> onClickCard_;
};

// Card backs that fly from the pack to the places of the rows.
class DealPokerAnimView : public UIViewBase {
 public:
  int GetNeedCardsAmount() const { return kDeckCardCount; }
  float GetAnimLength() const;
  void SetCardBack(const PokerCardViews& cardViews);
  void RemoveCards();
  void PlayAnim();

 private:
  void SetUpHook_() override { Hide(); }

  Child<PokerSlotsView> slots_{this, "slots"};
  Child<Object> pack_{this, "pack"};
  PokerCardViews cards_;
};

}  // namespace zandrel
