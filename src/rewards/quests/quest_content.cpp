/*
 * Turns the server's quest state and the quest tables into the records that the daily quest panel
 * shows. Each part is built from the models, stored in QuestLocalModel and then handed to the
 * view, so that what a press reads matches what is on screen. Claims and an ended countdown edit
 * the stored records in place instead of building them again. Updates by index therefore need an
 * earlier build.
 */
#include "rewards/quests/quest_content.h"

#include <algorithm>

#include "app/model/game_clock.h"
#include "engine/base/checked.h"
#include "framework/localization/localization.h"
#include "net/protocols/common/chest_name.h"
#include "rewards/model/chest_parser.h"
#include "rewards/quests/quest_views.h"

namespace zandrel {
namespace {

using States = std::array<QuestRewardState, GetDailyGiftInfoProtocolModel::kSlots>;

// 3 of 4 gives 0.75 and 5 of 4 is held at 1. A requirement of 0 or less gives 0 rather than a
// division by zero.
float Fill(int progress, int required) {
  return required > 0 ? std::clamp(static_cast<float>(progress) / static_cast<float>(required), 0.f, 1.f) : 0.f;
}

}  // namespace

bool QuestLocalModel::IsTaskReadyToClaimed_(int index) const {
  if (!HasIndex(data_.QuestTask, index)) return false;
  const QuestDetails& details = At(data_.QuestTask, index).Details;
  // Progress is the clamped share, not the count, so it reaches 1 exactly when the requirement is
  // met, as with 4 of 4.
  return details.Progress >= 1 && !details.Task.Claimed;
}

int QuestLocalModel::GetQuestTaskPoint(int index) const { return At(data_.QuestTask, index).PointGiven; }

int QuestLocalModel::GetDailyAwardPoint(int slot) const { return At(data_.dailyGiftAward.PointGiven, slot); }

// From here on IsTaskReadyToClaimed_ answers false for this quest, though its progress is still
// full.
void QuestLocalModel::SetClaimedQuestTask(int index) { At(data_.QuestTask, index).Details.Task.Claimed = true; }

void QuestLocalModel::UpdateDailyQuestStateOnTimerUp(const States& states) {
  data_.dailyGiftAward.RewardStates = states;
}

void QuestContentBuilderHandler::SetupContent() {
  records_->SetData({BuildMainChestData_(), BuildDailyGift_(), BuildQuestTask_()});
  const QuestContentData& data = records_->GetData();
  View_().SetUpMainChest(data.MainChest);
  View_().SetUpDailyGift(data.dailyGiftAward);
  View_().SetUpQuestTask(data.QuestTask);
  View_().Show();
}

void QuestContentBuilderHandler::RebuildMainChest() {
  records_->Data().MainChest = BuildMainChestData_();
  View_().SetUpMainChest(records_->GetData().MainChest);
}

void QuestContentBuilderHandler::RebuildDailyQuest() {
  records_->Data().dailyGiftAward = BuildDailyGift_();
  View_().SetUpDailyGift(records_->GetData().dailyGiftAward);
}

void QuestContentBuilderHandler::RebuildQuestTask() {
  records_->Data().QuestTask = BuildQuestTask_();
  View_().SetUpQuestTask(records_->GetData().QuestTask);
}

void QuestContentBuilderHandler::UpdateSingleTaskOnRefresh_(int index) {
  std::vector<QuestTaskAward>& tasks = records_->Data().QuestTask;
  // The shown index and the server's slot part ways once a quest is left out: if slot 1 has no
  // row, slot 2 is shown at index 1. The new quest's ID is looked up by slot, so the quest model
  // must already hold the replacement.
  const int slot = At(tasks, index).Slot;
  const std::optional<QuestTaskAward> task = BuildSingleQuestTask_({.QuestID = quests_->GetQuestIDbyIndex(slot)}, slot);
  if (!task) {
    tasks.erase(tasks.begin() + index);
    // The whole list is drawn again, because the quests after the erased one have each moved down
    // an index.
    return View_().SetUpQuestTask(tasks);
  }
  At(tasks, index) = *task;
  View_().ChangeSingleQuestTask(*task, index);
}

void QuestContentBuilderHandler::UpdateClaimedQuestTask(int index) {
  records_->SetClaimedQuestTask(index);
  View_().SwitchQuestTaskToClaimed(index);
}

void QuestContentBuilderHandler::OnTimersUpSwitchDailyAwardState() {
  // Only the states change; TimerIndex and CurrentSlot stay as last built.
  records_->UpdateDailyQuestStateOnTimerUp(SwitchDailyQuestAwardStateOnTimerUp_(records_->GetDailyQuestState()));
  View_().UpdateDailyGiftState(records_->GetDailyQuestState());
}

States QuestContentBuilderHandler::SwitchDailyQuestAwardStateOnTimerUp_(States states) {
  using enum QuestRewardState;
  // Opens the first locked slot that directly follows a claimed one: claimed, locked, locked
  // becomes claimed, claimable, locked. A slot set to Null for want of a row isn't Lock, so it
  // stays shut.
  for (int slot = 0; slot + 1 < Count(states); ++slot) {
    if (At(states, slot) == AlreadyClaimed && At(states, slot + 1) == Lock) {
      At(states, slot + 1) = EnableClaim;
      break;
    }
  }
  return states;
}

MainChestAward QuestContentBuilderHandler::BuildMainChestData_() const {
  const int type = quests_->GetMainChestType();
  const int progress = quests_->GetMainChestProgress();
  const int required = chestTable_->GetPointRequiredByChest(type);
  return {{.QuestTitle = texts_->GetTextByKey("ArenaRank", chests_->GetDisplayChestRank(0)),
           .QuestInfo = texts_->GetTextByKey("Chest" + std::string(EnumName(ChestKindOfNumber(type)))),
           .Progress = Fill(progress, required),
           .ProgressText = Format("{0}/{1}", progress, required)},
          chestIcons_->GetChestRankIcon(type)};
}

DailyGiftAward QuestContentBuilderHandler::BuildDailyGift_() const {
  using enum QuestRewardState;
  DailyGiftAward gift;
  for (int slot = 0; slot < Count(gift.Awards); ++slot) {
    const int id = gifts_->GetAwardIDByIndex(slot);
    const QuestAwardDefineData* row = giftTable_->Find(id);
    // The slot keeps no award and 0 points, and the last loop of this method sets its state to
    // Null.
    if (!row) {
      LogError(Format("The daily gift {0} has no row; its slot stays empty", id));
      continue;
    }
    At(gift.Awards, slot) = StandardCommonAwardData(row->AwardType, row->AwardId, row->AwardNum);
    At(gift.PointGiven, slot) = row->PointGiven;
  }
  // The gift opens at the very moment of the date, not just after it.
  const bool isOpen = clock_->GetAccuracyServerTime() >= gifts_->GetNextOpenDate();
  const int claimed = gifts_->GetClaimIndex();
  gift.CurrentSlot = claimed;
  gift.RewardStates.fill(Lock);
  // No claimed index while the next opening is still ahead means that the day's gifts are all
  // taken, not that none has been.
  if (!isOpen && claimed < 0) {
    gift.allClaimed = true;
    gift.RewardStates.fill(Null);
  } else {
    for (int slot = 0; slot <= claimed && slot < Count(gift.RewardStates); ++slot)
      At(gift.RewardStates, slot) = AlreadyClaimed;
    // Past the row, however far, the next slot is one past it.
    const int next = std::min(claimed, Count(gift.RewardStates)) + 1;
    // With slot 0 claimed, an open gift makes slot 1 claimable, while a closed one leaves it
    // locked and counting down. With -1 claimed and the gift open, next is 0, the first gift. With
    // 2 claimed, next is 3, off the row, and nothing opens.
    if (isOpen && HasIndex(gift.RewardStates, next)) At(gift.RewardStates, next) = EnableClaim;
    if (!isOpen) gift.TimerIndex = next;
  }
  // After the third gift the server answers -1; a waiting fourth slot is no slot of the row.
  if (gift.TimerIndex >= Count(gift.Awards)) {
    LogError(Format("The daily gift waits on slot {0}, which the row lacks", gift.TimerIndex));
    gift.TimerIndex = -1;
  }
  // Runs last so that it overrides whatever state the claims gave a slot without an award.
  for (int slot = 0; slot < Count(gift.Awards); ++slot) {
    if (!At(gift.Awards, slot)) At(gift.RewardStates, slot) = Null;
  }
  return gift;
}

std::optional<QuestTaskAward> QuestContentBuilderHandler::BuildSingleQuestTask_(const QuestInfo& quest,
                                                                                int slot) const {
  // Used both for the full list, which leaves out a quest without a row, and for a replacement,
  // which erases it from the shown ones.
  const QuestDefineData* define = questTable_->Find(quest.QuestID);
  if (!define) {
    LogError(Format("The quest {0} has no row; it is left out", quest.QuestID));
    return std::nullopt;
  }
  const QuestDefineLocalizationData& text = questTexts_->GetQuestTaskText(define->QuestType);
  return QuestTaskAward{slot,
                        {.Task = quest,
                         .QuestTitle = text.TypeText,
                         .QuestInfo = Format(text.DescriptionText, define->ExpRequired),
                         .Progress = Fill(quest.QuestProgress, define->ExpRequired),
                         .ProgressText = Format("{0}/{1}", quest.QuestProgress, define->ExpRequired)},
                        StandardCommonAwardData(define->AwardType, 0, define->AwardNumber),
                        define->PointGiven};
}

std::vector<QuestTaskAward> QuestContentBuilderHandler::BuildQuestTask_() const {
  std::vector<QuestTaskAward> tasks;
  const std::vector<QuestInfo>& quests = quests_->GetQuestInfo();
  for (int slot = 0; slot < Count(quests); ++slot) {
    // The slot passed on counts the quests left out too: if only slots 0 and 2 have rows, the
    // records at indexes 0 and 1 carry slots 0 and 2.
    if (auto task = BuildSingleQuestTask_(At(quests, slot), slot)) tasks.push_back(std::move(*task));
  }
  return tasks;
}

// The set-up, rebuild and update methods all reach the panel through here, so it must be loaded
// before any of them runs.
QuestView& QuestContentBuilderHandler::View_() const { return view_->View(); }

}  // namespace zandrel
