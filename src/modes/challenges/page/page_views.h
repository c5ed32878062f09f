// The lobby's challenge page: the challenges in progress under one title and the upcoming ones under another, each a
// slot with its icon, countdown, wins, loss marks and what its enter button will do.
#pragma once

#include <string>

#include "engine/widgets/image.h"
#include "framework/records/enum_names.h"
#include "modes/challenges/challenge_contents.h"
#include "modes/challenges/model/challenges.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/red_dot.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class ChallengeBuilder;

// SeasonPassContinue and CostContinue both mean that the allowed losses are used up and differ
// only by the ticket. Playing still has a loss to spare, and Finish has at least as many wins as
// there are award defines.
enum class ChallengePlayingState { Upcoming, FirstJoin, SeasonPassContinue, CostContinue, Playing, Finish };
// Repeats the enumerators by hand, so a new state goes into both lists. SwitchState_ needs it too,
// since a state that it does not compare with leaves all the state objects off.
ENUM_NAMES(ChallengePlayingState, Upcoming, FirstJoin, SeasonPassContinue, CostContinue, Playing, Finish)

// Which the slot shows: what its enter button will do.
ChallengePlayingState ChallengePlayingStateOf(const ChallengeMainContent& content, bool hasTicket);

// One loss mark, lit once the loss is spent.
class MainChallengeFailSlotView : public UIViewBase {
 public:
  static constexpr const char* kTemplate = "modes/challenges/loss_mark";

  void SetLost(bool isLost) { fail_->SetActive(isLost); }

 private:
  Child<Object> fail_{this, "fail"};
};

// The marks of a challenge's allowed losses, in a centred row.
class ChallengeLossMarks {
 public:
  explicit ChallengeLossMarks(SceneObjectViewBase* owner)
      : marks_(owner, "marks", MainChallengeFailSlotView::kTemplate) {}

  // Fixes the number of marks, each unlit until Refresh is told of a loss.
  void Build(int maxLose) {
    marks_.Show(maxLose, [](MainChallengeFailSlotView& mark, int) { mark.SetLost(false); });
  }
  // Lights from the first mark on: 2 losses of 3 light marks 0 and 1 and put out mark 2. A count
  // above the number of marks lights them all, and a lower count than before puts marks out again.
  void Refresh(int loseCount) {
    for (int index = 0; index < Count(marks_); ++index) marks_[index].SetLost(index < loseCount);
  }

 private:
  ViewList<MainChallengeFailSlotView> marks_;
};

// One challenge on the page. BuildFailedSlot and SetContent prepare it once, after which the
// Refresh methods may be called again and again. The slot does not keep its content, so each
// refresh has to be handed what it should show.
class MainChallengeContenSlotView : public UIViewBase {
 public:
  static constexpr const char* kTemplate = "modes/challenges/slot";

  void SetContent(const ChallengeMainContent& content, const ChallengeBuilder& builder);
  void BuildFailedSlot(int maxLose) { marks_.Build(maxLose); }
  // Works the state out anew from the given content, so the caller renews the content's define
  // first.
  void RefreshState(const ChallengeMainContent& content, bool hasTicket) {
    SwitchState_(ChallengePlayingStateOf(content, hasTicket));
  }
  // Lights only marks that exist, so BuildFailedSlot comes before it.
  void RefreshChallengeInfo(const ChallengeInfo& info);
  void RefreshRemainTime(const std::string& text) { remainTime_->SetText(text); }
  void EnableRedDot(bool isOn) { redDot_->SetActive(isOn); }
  // The action takes no arguments because the slot does not know its challenge; ChallengeView
  // binds the ID into it.
  void RegisterOnEnterButtonClick(Callback<> action) { enter_->RegisterOnClick(std::move(action)); }
  void RegisterOnInfoButtonClick(Callback<> action) { info_->RegisterOnClick(std::move(action)); }
  // The state of the last RefreshState, or Upcoming before the first.
  ChallengePlayingState State() const { return state_; }

 private:
  void SwitchState_(ChallengePlayingState state);

  Child<UITextView> title_{this, "title"};
  Child<Image> icon_{this, "challengeIcon"};
  Child<UITextView> remainTimeTitle_{this, "remainTitle"};
  Child<UITextView> remainTime_{this, "remainTime"};
  // By their paths this label and several others sit below objects that SwitchState_ turns on and
  // off, so SetContent can fill them all whatever the state.
  Child<UITextView> entryFee_{this, "entranceFee/label"};
  Child<UITextView> entryFeeValue_{this, "entranceFee/value"};
  Child<UITextView> free_{this, "free/label"};
  Child<UITextView> continue_{this, "continue/label"};
  Child<UITextView> inChallenge_{this, "inChallenge/label"};
  Child<Image> currency_{this, "cost/icon"};
  Child<UITextView> price_{this, "cost/amount"};
  Child<UITextView> winTitle_{this, "win/title"};
  Child<UITextView> winCount_{this, "win/count"};
  Child<UITextView> finishTitle_{this, "finishState/label"};
  Child<Object> redDot_{this, "dot"};
  Child<UIButtonView> enter_{this, "enter"};
  Child<UIButtonView> info_{this, "info"};
  // Several of these objects are active at once. CostContinue, for example, shows waitState_,
  // continueState_, cost_, playingState_, win_ and lose_.
  Child<Object> waitState_{this, "waitState"};
  Child<Object> entranceFee_{this, "entranceFee"};
  Child<Object> continueState_{this, "continue"};
  Child<Object> freeState_{this, "free"};
  Child<Object> cost_{this, "cost"};
  Child<Object> playingState_{this, "playingState"};
  Child<Object> win_{this, "win"};
  Child<Object> lose_{this, "lose"};
  Child<Object> inChallengeState_{this, "inChallenge"};
  Child<Object> finishState_{this, "finishState"};
  Child<Object> upcomingState_{this, "upcomingState"};  // What the button says before the start.
  ChallengeLossMarks marks_{this};
  ChallengePlayingState state_ = ChallengePlayingState::Upcoming;
};

// The page's two lists. A rebuild runs Reset first, then AppendContent for each challenge; the
// slots in the lists are then refreshed from outside.
class ChallengeView : public UIViewBase {
 public:
  void Reset();
  // Under its list's title, which shows once the list has a slot.
  MainChallengeContenSlotView& AppendContent(const ChallengeMainContent& content, const ChallengeBuilder& builder);
  void EnableNoChallengeObj(bool isOn) { noChallenge_->SetActive(isOn); }
  void SetNoChallengeDesCription(const std::string& text) { noChallengeText_->SetText(text); }
  // Handed out for change, so that the presenter can refresh slots by index; adding or clearing
  // here would break the match with its contents.
  ViewList<MainChallengeContenSlotView>& InProgressViewList() { return inProgress_; }
  ViewList<MainChallengeContenSlotView>& UpcomingViewList() { return upcoming_; }
  void RegisterOnEnterChallengeButtonClick(Callback<int, EventDurationType> action) { onEnter_ = std::move(action); }
  void RegisterOnInfoButtonClick(Callback<int> action) { onInfo_ = std::move(action); }

 private:
  Child<Object> noChallenge_{this, "none"};
  Child<UITextView> noChallengeText_{this, "none/description"};
  Child<Object> inProgressTitle_{this, "inProgressTitle"};
  Child<Object> upcomingTitle_{this, "upcomingTitle"};
  ViewList<MainChallengeContenSlotView> inProgress_{this, "inProgress", MainChallengeContenSlotView::kTemplate};
  ViewList<MainChallengeContenSlotView> upcoming_{this, "upcoming", MainChallengeContenSlotView::kTemplate};
  // The slots' handlers reach both callbacks through this view at the press, so a later
  // registration also holds for slots already built.
  Callback<int, EventDurationType> onEnter_;
  Callback<int> onInfo_;
};

}  // namespace zandrel
