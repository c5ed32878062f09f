// What the daily quest panel shows, built from the server's state and the quest tables, and kept while it is open.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/sprites/sprite.h"
#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"
#include "rewards/model/award_content.h"
#include "rewards/model/quests.h"

namespace zandrel {

class ChestIconSettingTable;
class ChestParser;
class LocalizationTextDefineModel;
class QuestView;

// The look of a reward slot. `Null`: there is nothing to show, as when the day's gifts are all claimed.
enum class QuestRewardState { Lock, EnableClaim, AlreadyClaimed, Null };

struct QuestDetails {
  zandrel::QuestInfo Task;
  std::string QuestTitle;
  std::string QuestInfo;
  float Progress = 0;  // 0 to 1.
  std::string ProgressText;
};

struct MainChestAward {
  QuestDetails Details;
  Sprite Icon;
};

struct DailyGiftAward {
  std::array<std::optional<StandardCommonAwardData>, GetDailyGiftInfoProtocolModel::kSlots> Awards;  // None: no row.
  std::array<QuestRewardState, GetDailyGiftInfoProtocolModel::kSlots> RewardStates{};
  std::array<int, GetDailyGiftInfoProtocolModel::kSlots> PointGiven{};
  int TimerIndex = -1;  // The slot that counts down to the next opening.
  int CurrentSlot = -1;
  bool allClaimed = false;
};

struct QuestTaskAward {
  int Slot = 0;  // In the server's list, which the claim and replace calls name.
  QuestDetails Details;
  StandardCommonAwardData AwardInfo;
  int PointGiven = 0;
};

struct QuestContentData {
  MainChestAward MainChest;
  DailyGiftAward dailyGiftAward;
  std::vector<QuestTaskAward> QuestTask;  // Quests without a row are left out.
};

// The records of the panel as last built; presses read them.
class QuestLocalModel {
 public:
  void SetData(QuestContentData data) { data_ = std::move(data); }
  const QuestContentData& GetData() const { return data_; }
  QuestContentData& Data() { return data_; }

  // By the index of the shown quest, which may differ from its slot.
  bool IsTaskReadyToClaimed_(int index) const;
  int GetQuestTaskPoint(int index) const;
  int GetDailyAwardPoint(int slot) const;
  void SetClaimedQuestTask(int index);
  const auto& GetDailyQuestState() const { return data_.dailyGiftAward.RewardStates; }
  void UpdateDailyQuestStateOnTimerUp(const std::array<QuestRewardState, 3>& states);
  bool IsAllDailyGiftClaimed() const { return data_.dailyGiftAward.allClaimed; }

 private:
  QuestContentData data_;
};

// Builds the three parts of the panel, keeps them in QuestLocalModel, and hands them to the view.
class QuestContentBuilderHandler {
 public:
  // Builds everything and shows the panel, which must be loaded.
  void SetupContent();
  void RebuildMainChest();
  void RebuildDailyQuest();
  void RebuildQuestTask();
  // After a replacement: the new quest, with no progress.
  void UpdateSingleTaskOnRefresh_(int index);
  void UpdateClaimedQuestTask(int index);
  // The waiting gift opens when its countdown ends, without asking the server.
  void OnTimersUpSwitchDailyAwardState();

  static std::array<QuestRewardState, 3> SwitchDailyQuestAwardStateOnTimerUp_(std::array<QuestRewardState, 3> states);

 private:
  MainChestAward BuildMainChestData_() const;
  DailyGiftAward BuildDailyGift_() const;
  std::optional<QuestTaskAward> BuildSingleQuestTask_(const QuestInfo& quest, int slot) const;
  std::vector<QuestTaskAward> BuildQuestTask_() const;
  QuestView& View_() const;

  Inject<GetQuestInfoProtocolModel> quests_;
  Inject<GetDailyGiftInfoProtocolModel> gifts_;
  Inject<QuestAwardDefineTable> giftTable_;
  Inject<QuestDefineLocalizationTable> questTexts_;
  Inject<QuestDefineTable> questTable_;
  Inject<QuestChestTypeTable> chestTable_;
  Inject<ChestIconSettingTable> chestIcons_;
  Inject<ChestParser> chests_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<QuestLocalModel> records_;
  Inject<IAssetKeyViewFactory<QuestView>> view_;
};

}  // namespace zandrel
