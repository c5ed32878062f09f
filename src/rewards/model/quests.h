// The daily quests, their chest and the daily gifts: the shipped tables that give the server's ids a meaning, the
// state as the server last told it, and the rules that read both.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/files/csv_table.h"
#include "framework/inject/inject.h"
#include "framework/time/date_time.h"
#include "net/protocols/common/awards.h"
#include "net/protocols/rewards/daily_quests.h"
#include "net/steps.h"

namespace zandrel {

class GameDateTimeRegulator;

enum class QuestTaskType { WinBattle, UseSkill, TotalDamage, PokerForce, ShieldCharged, GainHeroCard };
ENUM_NAMES(QuestTaskType, WinBattle, UseSkill, TotalDamage, PokerForce, ShieldCharged, GainHeroCard)

// How a replacement is paid; the client reads only the fee.
enum class ConsumeCurrencyType { PayCash, PayDiamond, PayCredit, PayWatchAD, Free };
ENUM_NAMES(ConsumeCurrencyType, PayCash, PayDiamond, PayCredit, PayWatchAD, Free)

struct QuestDefineData {
  int Id = 0;
  QuestTaskType QuestType = QuestTaskType::WinBattle;
  int ExpRequired = 0;  // The progress that completes it.
  int PointGiven = 0;   // Into the chest, once claimed.
  CommonAwardType AwardType = CommonAwardType::Credit;
  int AwardNumber = 0;
};

struct QuestChestTypeData {
  int ChestType = 0;  // A ChestName.
  int PointRequired = 0;
  RECORD(ChestType, PointRequired)
};

struct RefreshQuestPriceData {
  ConsumeCurrencyType ConsumeType = ConsumeCurrencyType::PayDiamond;
  int Fee = 0;
  RECORD(ConsumeType, Fee)
};

struct QuestAwardDefineData {
  int ID = 0;
  int PointGiven = 0;
  CommonAwardType AwardType = CommonAwardType::Credit;
  int AwardId = 0;
  int AwardNum = 0;
};

struct QuestDefineLocalizationData {
  QuestTaskType Type = QuestTaskType::WinBattle;
  std::string TypeText;         // The title.
  std::string DescriptionText;  // {0} is the progress required.
};

// Each table's LoadShipped reads its file of the shipped data, once a scene.
class QuestDefineTable : public DefineTable<QuestDefineData, &QuestDefineData::Id> {
 public:
  void LoadShipped();
  const QuestDefineData* GetQuestDataById(int id) const;
};

class QuestChestTypeTable : public DefineTable<QuestChestTypeData, &QuestChestTypeData::ChestType> {
 public:
  void LoadShipped();
  int GetPointRequiredByChest(int chestName) const;  // -1 for a chest without a row.
};

// Row n is the fee after n replacements not paid by an ad; the last row holds for every later one.
class RefreshQuestPriceTable : public DefineTable<RefreshQuestPriceData> {
 public:
  void LoadShipped();
  int GetConsumePriceDataByCount(int count) const;
};

class QuestAwardDefineTable : public DefineTable<QuestAwardDefineData, &QuestAwardDefineData::ID> {
 public:
  void LoadShipped();
  const QuestAwardDefineData* GetInfoById(int id) const;
  int GetPointById(int id) const;
};

class QuestDefineLocalizationTable
    : public DefineTable<QuestDefineLocalizationData, &QuestDefineLocalizationData::Type> {
 public:
  void LoadShipped();  // In the current language.
  // A type without a row reads "Error".
  const QuestDefineLocalizationData& GetQuestTaskText(QuestTaskType type) const;
};

// Fills the five tables.
class QuestTablesLoader {
 public:
  void Load();

 private:
  Inject<QuestChestTypeTable> chests_;
  Inject<QuestDefineTable> quests_;
  Inject<RefreshQuestPriceTable> prices_;
  Inject<QuestAwardDefineTable> gifts_;
  Inject<QuestDefineLocalizationTable> texts_;
};

class GetQuestInfoProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  // Today's quests end at 23:59:59 of the day on which the answer is handled.
  void SetPackage(const GetQuestInfoResultPackage& package, DateTime serverTime);
  void SetReplaceTask(const ReplaceQuestResultPackage& package, int questIndex);
  void SetTaskToClaim(int index);
  void AddChestProgress(int pointAdded) { chestProgress_ += pointAdded; }
  void IncreaseReplaceCount() { ++replaceCount_; }
  void IncreaseWatchADCount() { ++watchAdCount_; }

  int GetMainChestType() const { return chestType_; }
  int GetMainChestProgress() const { return chestProgress_; }
  // A quest's place in the list is its slot, which the claim and replace calls name.
  const std::vector<QuestInfo>& GetQuestInfo() const { return questDefines_; }
  int GetReplaceCount() const { return replaceCount_; }
  int GetWatchADCount() const { return watchAdCount_; }
  DateTime GetCurReceivedDateTime() const { return nextReceivedDateTime_; }
  int GetQuestIDbyIndex(int index) const;

 private:
  int chestType_ = 0;
  int chestProgress_ = 0;
  std::vector<QuestInfo> questDefines_;
  int replaceCount_ = 0;  // The day's free replacement included.
  int watchAdCount_ = 0;
  DateTime nextReceivedDateTime_;
};

// Three gifts claimed in order. While the gift is open, slot ClaimIndex + 1 can be claimed; a ClaimIndex of -1 with
// the gift not open means that the whole cycle is claimed.
class GetDailyGiftInfoProtocolModel {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int kSlots = 3;

  void SetPackage(const GetDailyGiftInfoResultPackage& package);
  void SetDataAfterClaimed(int claimIndex, std::string_view date);

  int GetClaimIndex() const { return claimIndex_; }
  DateTime GetNextOpenDate() const { return nextOpenDate_; }
  int GetAwardIDByIndex(int index) const;

 private:
  int claimIndex_ = 0;
  DateTime nextOpenDate_;
  std::array<int, kSlots> awardID_{};
};

class GetQuestInfoQueueCommand : public RequestStep<GetQuestInfoCommand> {
 private:
  void Store_(const GetQuestInfoResultPackage& result) override;

  Inject<GetQuestInfoProtocolModel> model_;
  Inject<GameDateTimeRegulator> clock_;
};

class GetDailyGiftInfoQueueCommand : public StoreStep<GetDailyGiftInfoCommand, GetDailyGiftInfoProtocolModel> {};

class QuestParser {
 public:
  bool MainChestIsReady() const;
  float GetExpProgress(int exp) const;  // Not held at 1.
  std::string GetExpProgressText(int exp) const;
  // The chest is full, or a quest is complete and not claimed.
  bool HasUnclaimedAward() const;
  bool IsDailyGiftOpen() const;
  bool CanRefreshTaskForFree() const;
  bool CanRefreshWithAD() const;
  int GetRefreshFee() const;
  int GetReplaceCount() const { return quests_->GetReplaceCount(); }
  DateTime GetCurReceivedDateTime() const { return quests_->GetCurReceivedDateTime(); }
  int GetCurrentDailyClaimIndex() const { return gifts_->GetClaimIndex(); }
  DateTime GetDailyGiftNextOpenDate() const { return gifts_->GetNextOpenDate(); }

 private:
  int PointsRequired_() const;

  Inject<GetQuestInfoProtocolModel> quests_;
  Inject<GetDailyGiftInfoProtocolModel> gifts_;
  Inject<RefreshQuestPriceTable> prices_;
  Inject<QuestDefineTable> questTable_;
  Inject<QuestChestTypeTable> chestTable_;
  Inject<GameDateTimeRegulator> clock_;
};

}  // namespace zandrel
