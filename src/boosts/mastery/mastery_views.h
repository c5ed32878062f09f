// The mastery panel, with a row of talents for each group, and the summary of what a set adds up to.
#pragma once

#include <string>

#include "boosts/model/mastery.h"
#include "boosts/widgets/boost_views.h"
#include "boosts/widgets/mastery_totals_view.h"
#include "engine/animation/animator.h"
#include "engine/widgets/box.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class MasterySlotView : public UIViewBase {
 public:
  void SetTalent(const MasteryData& talent);
  void PlayGain() { animator_->Play("Gain"); }

  Child<UIButtonView> AddPointButton{this, "add"};
  Child<UIButtonView> DetailButton{this, "detail"};

 private:
  Child<Animator> animator_{this, ""};
  Child<UITextView> name_{this, "caption"};
  Child<Image> icon_{this, "picture"};
  Child<Object> selectedLook_{this, "selected"};
  Child<UITextView> pointText_{this, "points"};
};

class MasteryGroupSlotView : public UIViewBase {
 public:
  // Without a lock text the group is open to the player's level.
  void SetState(bool canBeSet, std::string_view lockText);

  ViewList<MasterySlotView> Talents{this, "talents", "boosts/talent"};

 private:
  Child<Object> canSetLook_{this, "open"};
  Child<Object> lock_{this, "lock"};
  Child<UITextView> lockText_{this, "lock/text"};
};

class MasteryView : public UIViewBase {
 public:
  // At its first group.
  void Open();
  // The box stands beside the talent, towards the middle of the screen, and stays until the next touch.
  void DisplayInfo(const MasterySlotView& talent, std::string_view text);

  Child<UIButtonView> CloseButton{this, "close"};
  Child<UIButtonView> SummaryButton{this, "summary"};
  Child<DeckNumberView> TeamNumber{this, "team"};
  Child<UITextView> RemainPointAmount{this, "remaining"};
  Child<Box> ExpAmount{this, "exp/fill"};
  Child<UITextView> ExpValue{this, "exp/label"};
  ViewList<MasteryGroupSlotView> Groups{this, "groups", "boosts/talent_group"};

 private:
  void SetUpHook_() override;
  void OnUpdate_(float deltaTime) override;

  Child<ScrollView> scroll_{this, "groups"};
  Child<Object> info_{this, "info"};
  Child<UITextView> infoContent_{this, "info/text"};
};

class MasterySummaryView : public UIViewBase {
 public:
  void Open(const std::vector<MasterySummaryData>& lines);

 private:
  void SetUpHook_() override;

  Child<UIButtonView> close_{this, "close"};
  Child<ScrollView> scroll_{this, "rows"};
  Child<MasteryTotalsView> totals_{this, "talent_totals"};
};

}  // namespace zandrel
