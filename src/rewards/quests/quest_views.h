// The daily quest panel: the quest chest, the row of three daily gifts and the day's quests; and the dialog that
// offers the day's free replacement.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/widgets/box.h"
#include "engine/widgets/image.h"
#include "framework/audio/clips.h"
#include "framework/inject/inject.h"
#include "rewards/quests/quest_content.h"
#include "rewards/widgets/award_views.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// Forward declaration: the name appears in this header just as Inject's argument.
class CommonAwardObserver;

// A quest's or a gift's award, with the chest points it adds. Its button reports every press, whatever the state.
class QuestRewardTypeView : public UIViewBase {
 public:
  // Without an award the slot shows its empty look.
  void SetRewardContent(const std::optional<StandardCommonAwardData>& award);
  // The plus sign is added here, so the caller passes the bare number: 50 shows as "+50".
  void SetEXPContent(int exp) { expText_->SetText(Format("+{0}", exp)); }
  void SetRewardType(QuestRewardState state);
  // The callback takes one int, so a single handler can serve a whole row, with slotID telling the
  // slots apart.
  void SetButtonAction(Callback<int> action, int slotID);
  void SetTimer(std::string_view text);
  void HideTimer();

  static SoundClip GetAwardSound_(CommonAwardType type);

 private:
  void SetUpHook_() override;

  Inject<CommonAwardObserver> awards_;
  Child<UIButtonView> button_{this, ""};
  Child<AwardTileView> tile_{this, "award_tile"};
  Child<Object> empty_{this, "empty"};
  Child<Object> expHint_{this, "points"};
  Child<UITextView> expText_{this, "points/label"};
  // The locked, ready and claimed looks are separate objects, so a change of state has to set them
  // all, or the former look stays on beside the new one.
  Child<Object> lockObj_{this, "locked"};
  Child<Object> canReceivedObj_{this, "ready"};
  Child<Object> alreadyReceived_{this, "claimed"};
  Child<UITextView> timer_{this, "timer"};
  // A sibling of the timer's text in the template, not its parent, so hiding one leaves the other
  // showing.
  Child<Object> timerPlate_{this, "timer_plate"};
  Callback<int> onClickReward_;
  int slotID_ = 0;
};

// One quest: its title and description, its progress, its award and its replace button.
class QuestSlotDetails : public UIViewBase {
 public:
  // Both callbacks carry an int, so the view can wire every row to the same pair of handlers;
  // index is the row's place in the list.
  void SetData(const QuestTaskAward& task, int index, Callback<int> onClaim, Callback<int> onRefresh);
  void SwitchToClaimed();
  void SetTimer(std::string_view text) { timerText_->SetText(text); }

 private:
  Child<UITextView> questTitle_{this, "title"};
  Child<UITextView> questInfo_{this, "info"};
  Child<Box> progress_{this, "progress/fill"};
  Child<UITextView> progressText_{this, "progress/label"};
  Child<QuestRewardTypeView> reward_{this, "reward"};
  Child<Object> emptyState_{this, "done"};
  Child<UIButtonView> refresh_{this, "refresh"};
  Child<UITextView> timerText_{this, "remain/time"};
};

// Holds widgets, callbacks and one timer index but no model: content comes in through the setters
// and presses go out through the registered callbacks. Whatever changes in the model has to be
// pushed here again to be seen.
class QuestView : public UIViewBase {
 public:
  void Show() override;
  void Hide() override;
  bool IsViewActive() const { return IsActive(); }

  void SetUpMainChest(const MainChestAward& bigChest);
  void SetMainChestExp(float progress);
  // The label is set apart from the bar, which takes a bare fraction, so a change of points needs
  // both calls, or the two disagree.
  void SetMainChestExpText(std::string_view text) { progressText_->SetText(text); }

  void SetUpDailyGift(const DailyGiftAward& dailyGiftAward);
  void SetCountDownTimer(std::string_view time);
  // One state per gift, by position; the array's fixed size means that all three are given at
  // once, never a single one.
  void UpdateDailyGiftState(const std::array<QuestRewardState, 3>& states);

  void SetUpQuestTask(const std::vector<QuestTaskAward>& taskInfo);
  // Replaces one row by its place in the list, as after a quest is exchanged, without handing over
  // the other quests again.
  void ChangeSingleQuestTask(const QuestTaskAward& slotData, int index);
  void SwitchQuestTaskToClaimed(int index);
  void SetTaskTimer(std::string_view timerText);

  // There is room for one handler per event here and below: registering again replaces the former
  // one.
  void RegisterOnClickClaimMainChest(Callback<> action) { onClickClaimMainChest_ = std::move(action); }
  void RegisterOnClickClaimDailyChest(Callback<int> action) { onClickClaimDailyChest_ = std::move(action); }
  void RegisterOnClickRefreshQuest(Callback<int> action) { onClickRefreshQuest_ = std::move(action); }
  void RegisterOnClickClaimTask_(Callback<int> action) { onClickClaimTask_ = std::move(action); }
  // When a gift's countdown is placed on a slot.
  void RegisterOnStartTimerCountDown_(Callback<> action) { onStartTimerCountDown_ = std::move(action); }
  void RegisterOnShowPlayerInfoBar_(Callback<> action) { onShowPlayerInfoBar_ = std::move(action); }
  void RegisterOnHidePlayerInfoBar_(Callback<> action) { onHidePlayerInfoBar_ = std::move(action); }

 private:
  void SetUpHook_() override;
  void FillGift_(QuestRewardTypeView& slot, const DailyGiftAward& gift, int index);

  Child<UIButtonView> exitButtonView_{this, "close"};
  Child<Object> mainChestObj_{this, "chest/shut"};
  Child<Object> mainChestCanClaimObj_{this, "chest/full"};
  Child<UITextView> arenaRank_{this, "chest/rank"};
  Child<UITextView> mainChestName_{this, "chest/name"};
  Child<Image> mainChestIcon_{this, "chest/shut/icon"};
  // Each face of the chest has its own icon, so a new chest picture has to reach both or it
  // changes when the chest fills.
  Child<Image> mainChestReadyIcon_{this, "chest/full/icon"};
  // Lies outside both faces in the template, so it does not go away when one face is swapped for
  // the other.
  Child<UIButtonView> mainChestButton_{this, "chest/open"};
  Child<Box> progressBar_{this, "chest/progress/fill"};
  Child<UITextView> progressText_{this, "chest/progress/label"};
  // Held as a plain object in spite of its name, so it can be shown or hidden but not written; the
  // digits belong to the slot's own timer text.
  Child<Object> timerText_{this, "gifts/next_cycle"};
  // The same slot class also serves as the "reward" child of a quest row, so renaming one of its
  // child paths means changing both templates.
  ViewList<QuestRewardTypeView> dailyAwards_{this, "gifts/slots", "rewards/quests/reward_slot"};
  ViewList<QuestSlotDetails> questTasks_{this, "quests", "rewards/quests/quest_row"};
  Child<Object> noQuest_{this, "no_quest"};
  // No list index is -1, so the starting value cannot be mistaken for a slot that carries the
  // countdown.
  int timerIndex_ = -1;
  Callback<> onClickClaimMainChest_;
  Callback<int> onClickClaimDailyChest_;
  Callback<int> onClickRefreshQuest_;
  Callback<int> onClickClaimTask_;
  Callback<> onStartTimerCountDown_;
  Callback<> onHidePlayerInfoBar_;
  Callback<> onShowPlayerInfoBar_;
};

// A confirm-or-close dialog. Closing has no callback, so the owner isn't told of it, and the next
// opening needs a fresh registration.
class QuestFreeRefreshDialogView : public UIViewBase {
 public:
  // Forgotten once the dialog is closed without it.
  void RegisterOnConfirmEvent(Callback<> action) { onClickConfirm_ = std::move(action); }

 private:
  void SetUpHook_() override;

  Child<UIButtonView> confirm_{this, "confirm"};
  Child<UIButtonView> close_{this, "close"};
  Callback<> onClickConfirm_;
};

}  // namespace zandrel
