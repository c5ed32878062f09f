/*
 * Shows the quest panel: the main chest, the row of daily gifts, the list of quests and the dialog
 * for a free swap. The views hold no rules of claiming; they get finished award data, set objects
 * on or off, and pass a press on with the index of its slot. QuestView also keeps timerIndex_, the
 * gift slot that carries the countdown, or -1 for none, and asks for the countdown to start when
 * it places one.
 */
#include "rewards/quests/quest_views.h"

#include <utility>

#include "rewards/common_award_observer.h"
#include "rewards/model/award_types.h"

namespace zandrel {

REGISTER_VIEW(QuestRewardTypeView)
REGISTER_VIEW(QuestSlotDetails)
REGISTER_VIEW(QuestView)
REGISTER_VIEW(QuestFreeRefreshDialogView)

void QuestRewardTypeView::SetUpHook_() {
  // Reads the action and slot at the press, so SetButtonAction can replace both without
  // registering on the button again.
  button_->RegisterOnClick([this] { onClickReward_(slotID_); });
  HideTimer();
}

void QuestRewardTypeView::SetRewardContent(const std::optional<StandardCommonAwardData>& award) {
  tile_->GetObject().SetActive(award.has_value());
  expHint_->SetActive(award.has_value());
  empty_->SetActive(!award);
  if (!award) return button_->SetSound(SoundClip::NormalButton);
  awards_->FillTile(*tile_, *award);
  // The slot's own button takes every tap, so that a chest claims rather than tells what it holds.
  tile_->RegisterOnClick({});
  button_->SetSound(GetAwardSound_(award->AwardType));
}

void QuestRewardTypeView::SetRewardType(QuestRewardState state) {
  lockObj_->SetActive(state == QuestRewardState::Lock);
  canReceivedObj_->SetActive(state == QuestRewardState::EnableClaim);
  alreadyReceived_->SetActive(state == QuestRewardState::AlreadyClaimed);
  // Null matches none of the three marks, so they all go off and the award is emptied as well.
  // Callers set the content first and the state after it, since SetRewardContent would bring the
  // tile back.
  if (state == QuestRewardState::Null) SetRewardContent(std::nullopt);
}

void QuestRewardTypeView::SetButtonAction(Callback<int> action, int slotID) {
  onClickReward_ = std::move(action);
  slotID_ = slotID;
}

void QuestRewardTypeView::SetTimer(std::string_view text) {
  timer_->GetObject().SetActive(true);
  timerPlate_->SetActive(true);
  timer_->SetText(text);
}

void QuestRewardTypeView::HideTimer() {
  timer_->GetObject().SetActive(false);
  timerPlate_->SetActive(false);
}

SoundClip QuestRewardTypeView::GetAwardSound_(CommonAwardType type) {
  return CurrencySound(type, SoundClip::NormalButton);
}

void QuestSlotDetails::SetData(const QuestTaskAward& task, int index, Callback<int> onClaim, Callback<int> onRefresh) {
  const QuestDetails& details = task.Details;
  const bool isClaimed = details.Task.Claimed;
  questTitle_->SetText(details.QuestTitle);
  questInfo_->SetText(details.QuestInfo);
  progress_->SetFillAmount(details.Progress);
  progressText_->SetText(details.ProgressText);
  emptyState_->SetActive(isClaimed);
  // A quest whose award waits can't be replaced.
  refresh_->GetObject().SetActive(details.Progress < 1 || isClaimed);
  refresh_->RegisterOnClick([onRefresh, index] { onRefresh(index); });
  reward_->SetRewardContent(task.AwardInfo);
  reward_->SetEXPContent(task.PointGiven);
  using enum QuestRewardState;
  // Claimed is tested first, as a claimed quest may still have full progress: 0.6 gives Lock, 1
  // gives EnableClaim, and 1 with Claimed set gives AlreadyClaimed.
  reward_->SetRewardType(isClaimed ? AlreadyClaimed : details.Progress >= 1 ? EnableClaim : Lock);
  reward_->SetButtonAction(std::move(onClaim), index);
}

// Sets the same marks as SetData does for a claimed quest, but needs no new data. The refresh
// button returns because no award waits any longer.
void QuestSlotDetails::SwitchToClaimed() {
  reward_->SetRewardType(QuestRewardState::AlreadyClaimed);
  emptyState_->SetActive(true);
  refresh_->GetObject().SetActive(true);
}

void QuestView::SetUpHook_() {
  mainChestButton_->RegisterOnClick([this] { onClickClaimMainChest_(); });
  mainChestButton_->SetSound(SoundClip::NormalButton);
  exitButtonView_->RegisterOnClick([this] { Hide(); });
  // Goes to the base class, as QuestView::Hide would also call for the player info bar although no
  // panel had been opened.
  UIViewBase::Hide();
}

void QuestView::Show() {
  UIViewBase::Show();
  onHidePlayerInfoBar_();
}

void QuestView::Hide() {
  // A second Hide does nothing, so the info bar is brought back once for each closing.
  if (!IsActive()) return;
  UIViewBase::Hide();
  onShowPlayerInfoBar_();
}

void QuestView::SetUpMainChest(const MainChestAward& bigChest) {
  arenaRank_->SetText(bigChest.Details.QuestTitle);
  mainChestName_->SetText(bigChest.Details.QuestInfo);
  mainChestIcon_->SetSprite(bigChest.Icon);
  // Both icons get the sprite now, because the count of points later calls SetMainChestExp alone,
  // which shows the ready chest without setting any picture.
  mainChestReadyIcon_->SetSprite(bigChest.Icon);
  SetMainChestExp(bigChest.Details.Progress);
  SetMainChestExpText(bigChest.Details.ProgressText);
}

void QuestView::SetMainChestExp(float progress) {
  // Progress can pass 1: at 1.3 the bar stays full at 1 and the chest can be claimed, while 0.9
  // keeps the ordinary chest.
  progressBar_->SetFillAmount(std::min(progress, 1.f));
  mainChestCanClaimObj_->SetActive(progress >= 1);
  mainChestObj_->SetActive(progress < 1);
}

void QuestView::FillGift_(QuestRewardTypeView& slot, const DailyGiftAward& gift, int index) {
  slot.SetRewardContent(gift.allClaimed ? std::nullopt : At(gift.Awards, index));
  slot.SetEXPContent(At(gift.PointGiven, index));
  slot.SetRewardType(At(gift.RewardStates, index));
  slot.SetButtonAction(onClickClaimDailyChest_, index);
  // A slot is filled again at each rebuild and may still show an old countdown; SetCountDownTimer
  // brings it back on the slot at timerIndex_ only.
  slot.HideTimer();
}

void QuestView::SetUpDailyGift(const DailyGiftAward& dailyGiftAward) {
  dailyAwards_.Show(Count(dailyGiftAward.Awards),
                    [&](QuestRewardTypeView& slot, int index) { FillGift_(slot, dailyGiftAward, index); });
  timerText_->SetActive(dailyGiftAward.allClaimed);
  // The countdown to the next cycle stands on the middle slot.
  timerIndex_ = dailyGiftAward.allClaimed ? 1 : dailyGiftAward.TimerIndex;
  // Called last, since it leads to ActiveCountDown, which may write the time through
  // SetCountDownTimer at once and needs the new timerIndex_ and the filled slots.
  if (timerIndex_ >= 0) onStartTimerCountDown_();
}

void QuestView::SetCountDownTimer(std::string_view time) {
  if (timerIndex_ >= 0) dailyAwards_[timerIndex_].SetTimer(time);
}

// Changes the marks but keeps the awards and points in place, except that a Null state empties its
// slot.
void QuestView::UpdateDailyGiftState(const std::array<QuestRewardState, 3>& states) {
  timerText_->SetActive(false);
  // Set to -1 so that a later SetCountDownTimer can't put the countdown back on a slot.
  timerIndex_ = -1;
  for (int slot = 0; slot < Count(states); ++slot) {
    dailyAwards_[slot].HideTimer();
    dailyAwards_[slot].SetRewardType(At(states, slot));
  }
}

void QuestView::SetUpQuestTask(const std::vector<QuestTaskAward>& taskInfo) {
  // Rows pass on their place in the list, not the quest's Slot; QuestActionHandler finds the Slot
  // from it before sending.
  questTasks_.Show(taskInfo, [this](QuestSlotDetails& row, const QuestTaskAward& task, int index) {
    row.SetData(task, index, onClickClaimTask_, onClickRefreshQuest_);
  });
  noQuest_->SetActive(taskInfo.empty());
}

// The index must belong to a row that SetUpQuestTask has already shown, as this adds none.
void QuestView::ChangeSingleQuestTask(const QuestTaskAward& slotData, int index) {
  questTasks_[index].SetData(slotData, index, onClickClaimTask_, onClickRefreshQuest_);
}

void QuestView::SwitchQuestTaskToClaimed(int index) { questTasks_[index].SwitchToClaimed(); }

void QuestView::SetTaskTimer(std::string_view timerText) {
  // All quests run out together, so each row shows the same time; with no rows this does nothing.
  for (const Handle<QuestSlotDetails>& row : questTasks_) row->SetTimer(timerText);
}

void QuestFreeRefreshDialogView::SetUpHook_() {
  confirm_->RegisterOnClick([this] {
    Hide();
    // The action is taken out before it runs, so it serves one press, and an action registered
    // during the call isn't wiped afterwards.
    std::exchange(onClickConfirm_, {})();
  });
  close_->RegisterOnClick([this] {
    // Closing drops the action, so that the swap of a quest turned down here can't be confirmed
    // later.
    onClickConfirm_ = {};
    Hide();
  });
  Hide();
}

}  // namespace zandrel
