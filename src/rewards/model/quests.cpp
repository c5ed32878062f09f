/*
 * Turns the shipped quest tables and the server's quest and gift state into the answers the quest
 * screens need. QuestTablesLoader fills the tables, the two protocol models take the server's
 * answers, and QuestParser joins them by id whenever it is asked, without keeping results. The
 * tables therefore have to be loaded before the parser is used. After a claim or a replacement,
 * the models are changed in place, slot by slot.
 */
#include "rewards/model/quests.h"

#include <algorithm>

#include "app/model/game_clock.h"
#include "framework/inject/kernel.h"
#include "framework/localization/language.h"
#include "net/protocols/common/chest_name.h"

namespace zandrel {
namespace {

// Columns are read by position, and 1 and 6 are passed over, so a column added in the middle of
// the file shifts the fields after it.
QuestDefineData ReadQuest(const CsvRow& row) {
  return {row.Int(0), row.Get<QuestTaskType>(2), row.Int(3), row.Int(4), row.Get<CommonAwardType>(5), row.Int(7)};
}

QuestAwardDefineData ReadGift(const CsvRow& row) {
  return {row.Int(0), row.Int(3), row.Get<CommonAwardType>(4), row.Int(5), row.Int(6)};
}

// The file names the chest, but the key is kept as an int because the server's chest type is
// looked up as one.
QuestChestTypeData ReadChest(const CsvRow& row) { return {static_cast<int>(row.Get<ChestName>(0)), row.Int(1)}; }

QuestDefineLocalizationData ReadText(const CsvRow& row) {
  return {row.Get<QuestTaskType>(0), row.EscapedText(1), row.EscapedText(2)};
}

}  // namespace

const QuestDefineData* QuestDefineTable::GetQuestDataById(int id) const {
  return FindOrLog(id, "Not found QuestDefineTable. ID= {0}", LogLevelEnum::Fatal);
}

int QuestChestTypeTable::GetPointRequiredByChest(int chestName) const {
  const QuestChestTypeData* row = FindOrLog(chestName, "Not found QuestChestTypeTable. ID= {0}", LogLevelEnum::Fatal);
  return row ? row->PointRequired : -1;
}

int RefreshQuestPriceTable::GetConsumePriceDataByCount(int count) const {
  if (Rows().empty()) return 0;
  // A count past the end keeps the last fee: with 4 rows, count 6 reads row 3. The empty check
  // must come first, since the upper bound would otherwise be -1.
  return At(Rows(), std::clamp(count, 0, Count(Rows()) - 1)).Fee;
}

const QuestAwardDefineData* QuestAwardDefineTable::GetInfoById(int id) const {
  return FindOrLog(id, "Not found QuestAwardDefineTable. ID= {0}", LogLevelEnum::Fatal);
}

int QuestAwardDefineTable::GetPointById(int id) const {
  const QuestAwardDefineData* row = GetInfoById(id);
  return row ? row->PointGiven : 0;
}

const QuestDefineLocalizationData& QuestDefineLocalizationTable::GetQuestTaskText(QuestTaskType type) const {
  // Static because a reference to it is returned, which must outlive the call.
  static const QuestDefineLocalizationData kError{.TypeText = "Error", .DescriptionText = "Error"};
  const QuestDefineLocalizationData* row =
      FindOrLog(type, "Not found QuestDefineLocalizationTable. Type= {0}", LogLevelEnum::Fatal);
  return row ? *row : kError;
}

void QuestDefineTable::LoadShipped() { Load(ShippedDataPath("Quest/QuestDefine.csv"), ReadQuest); }
void QuestChestTypeTable::LoadShipped() { Load(ShippedDataPath("Quest/QuestChestProgress.csv"), ReadChest); }
void RefreshQuestPriceTable::LoadShipped() { Load(ShippedDataPath("Quest/ReplaceQuestDefine.csv")); }
void QuestAwardDefineTable::LoadShipped() { Load(ShippedDataPath("Quest/DailyGift/DailyGiftDefine.csv"), ReadGift); }
void QuestDefineLocalizationTable::LoadShipped() {
  // The path is built at the time of the call, so a change of language shows only after another
  // load.
  Load(LanguageSetting::GetLocalizationRootPath() + "/Quest/LocalizationQuestDefine.csv", ReadText);
}

// No table reads another while loading, so the order is free.
void QuestTablesLoader::Load() {
  chests_->LoadShipped();
  quests_->LoadShipped();
  prices_->LoadShipped();
  gifts_->LoadShipped();
  texts_->LoadShipped();
}

void GetQuestInfoProtocolModel::SetPackage(const GetQuestInfoResultPackage& package, DateTime serverTime) {
  chestType_ = package.ChestType;
  chestProgress_ = package.ChestProgress;
  replaceCount_ = package.ReplaceCount;
  watchAdCount_ = package.WatchAdCount;
  // Date() drops the time of day, so an answer handled at 15:20 gives midnight plus 86399 seconds,
  // 23:59:59 of the same day.
  nextReceivedDateTime_ = serverTime.Date().AddSeconds(24 * 60 * 60 - 1);
  questDefines_.assign(package.Defines.begin(), package.Defines.end());
}

void GetQuestInfoProtocolModel::SetReplaceTask(const ReplaceQuestResultPackage& package, int questIndex) {
  // The whole entry is replaced, not just its id, so the old quest's progress and Claimed mark
  // don't carry over to the new one.
  At(questDefines_, questIndex) = {.QuestID = package.QuestID};
}

// Marks the slot only; the chest's points are added separately through AddChestProgress.
void GetQuestInfoProtocolModel::SetTaskToClaim(int index) { At(questDefines_, index).Claimed = true; }

int GetQuestInfoProtocolModel::GetQuestIDbyIndex(int index) const { return At(questDefines_, index).QuestID; }

void GetDailyGiftInfoProtocolModel::SetPackage(const GetDailyGiftInfoResultPackage& package) {
  claimIndex_ = package.ClaimIndex;
  nextOpenDate_ = DateTimeConverter::ConvertTextToDateTime(package.NextOpenDate);
  awardID_ = {package.AwardID1, package.AwardID2, package.AwardID3};
}

// The award ids stay as they were, since a claim moves only the index and the next opening.
void GetDailyGiftInfoProtocolModel::SetDataAfterClaimed(int claimIndex, std::string_view date) {
  claimIndex_ = claimIndex;
  nextOpenDate_ = DateTimeConverter::ConvertTextToDateTime(date);
}

int GetDailyGiftInfoProtocolModel::GetAwardIDByIndex(int index) const { return At(awardID_, index); }

// The model needs the server's time beside the answer to work out the end of the day, so it is
// taken here, when the answer is stored.
void GetQuestInfoQueueCommand::Store_(const GetQuestInfoResultPackage& result) {
  model_->SetPackage(result, clock_->GetAccuracyServerTime());
}

int QuestParser::PointsRequired_() const { return chestTable_->GetPointRequiredByChest(quests_->GetMainChestType()); }

bool QuestParser::MainChestIsReady() const { return quests_->GetMainChestProgress() >= PointsRequired_(); }

float QuestParser::GetExpProgress(int exp) const {
  // Both sides become float first, as whole numbers would cut 30 of 120 down to 0 instead of 0.25.
  return static_cast<float>(exp) / static_cast<float>(PointsRequired_());
}

std::string QuestParser::GetExpProgressText(int exp) const { return Format("{0}/{1}", exp, PointsRequired_()); }

bool QuestParser::HasUnclaimedAward() const {
  if (MainChestIsReady()) return true;
  return std::ranges::any_of(quests_->GetQuestInfo(), [this](const QuestInfo& quest) {
    const QuestDefineData* define = questTable_->GetQuestDataById(quest.QuestID);
    // The null test stands first: a quest whose id has no row is logged and counts as nothing to
    // claim.
    return define && !quest.Claimed && quest.QuestProgress >= define->ExpRequired;
  });
}

bool QuestParser::IsDailyGiftOpen() const { return clock_->GetAccuracyServerTime() >= gifts_->GetNextOpenDate(); }

bool QuestParser::CanRefreshTaskForFree() const {
  // Either kind of replacement uses up the free one, whether it was counted as an ad or not.
  return quests_->GetWatchADCount() == 0 && quests_->GetReplaceCount() == 0;
}

bool QuestParser::CanRefreshWithAD() const { return quests_->GetWatchADCount() == 0; }

// The count is also the row: 0 reads the first row, and after two counted replacements the third
// row applies.
int QuestParser::GetRefreshFee() const { return prices_->GetConsumePriceDataByCount(quests_->GetReplaceCount()); }

}  // namespace zandrel
