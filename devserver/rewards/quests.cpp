// The daily quests, their chest and the daily gifts. Three quests a day from the shipped tables, counted from battles
// and chests; a replacement is free once a day, then paid by the price table's row or by one ad a day.
#include <algorithm>
#include <array>
#include <functional>
#include <random>

#include "devserver/app/wallet.h"
#include "devserver/battle/battle_awards.h"
#include "devserver/battle/rules/battle.h"
#include "devserver/core/routes.h"
#include "devserver/rewards/awards.h"
#include "net/protocols/common/chest_name.h"
#include "rewards/model/award_types.h"
#include "rewards/model/quests.h"

namespace zandrel::devserver {
namespace {

using enum CommonAwardType;

constexpr int kQuestsADay = 3;
constexpr int kNoGiftClaimed = -1;
// After a gift of the cycle is claimed, the next one opens this much later. The first opens with the day.
constexpr std::array<double, 2> kGiftWaitMinutes = {30, 120};

// Get it with `realm.Memory<QuestCatalog>()`.
struct QuestCatalog {
  QuestCatalog() {
    Quests.LoadShipped();
    Chests.LoadShipped();
    Prices.LoadShipped();
    Gifts.LoadShipped();
  }

  QuestDefineTable Quests;
  QuestChestTypeTable Chests;
  RefreshQuestPriceTable Prices;
  QuestAwardDefineTable Gifts;
};

struct DailyQuests {
  DateTime Day;  // Of the quests below.
  int ChestType = static_cast<int>(ChestName::Silver);
  int ChestProgress = 0;
  std::vector<QuestInfo> Quests;
  int ReplaceCount = 0;
  int WatchAdCount = 0;
  RECORD(Day, ChestType, ChestProgress, Quests, ReplaceCount, WatchAdCount)
};

struct DailyGifts {
  int ClaimIndex = kNoGiftClaimed;
  DateTime NextOpenDate;
  std::vector<int> AwardIds;
  RECORD(ClaimIndex, NextOpenDate, AwardIds)
};

const QuestCatalog& CatalogOf(Account& account) { return account.GetRealm().Memory<QuestCatalog>(); }

// A draw follows the account, the moment and `salt` alone, so that it takes nothing from the chances that other
// features draw from the realm.
int Draw(Account& account, int count, int salt) {
  const std::size_t seconds = static_cast<std::size_t>(account.Now().Ticks() / TimeSpan::kTicksPerSecond);
  std::mt19937 engine(static_cast<std::uint32_t>(std::hash<std::string>{}(account.Id()) ^ seconds) +
                      static_cast<std::uint32_t>(salt));
  return static_cast<int>(engine() % static_cast<std::uint32_t>(std::max(count, 1)));
}

const QuestDefineData& DefineOf(Account& account, int questId) {
  const QuestDefineData* define = CatalogOf(account).Quests.Find(questId);
  if (!define) throw Refusal();
  return *define;
}

// A quest of that type, or of any other when `type` is empty, of a type that none of `taken` has, and not `replaced`.
int DrawQuest(Account& account, std::optional<QuestTaskType> type, const std::vector<QuestInfo>& taken,
              int replaced = 0) {
  std::vector<int> ids;
  for (const QuestDefineData& row : CatalogOf(account).Quests.Rows()) {
    const bool isTaken =
        row.Id == replaced || std::ranges::any_of(taken, [&](const QuestInfo& quest) {
          return quest.QuestID == row.Id || DefineOf(account, quest.QuestID).QuestType == row.QuestType;
        });
    if (!isTaken && (!type || row.QuestType == *type)) ids.push_back(row.Id);
  }
  if (ids.empty()) throw Refusal();
  return At(ids, Draw(account, Count(ids), Count(taken)));
}

// A new day brings new quests and new counts; the chest keeps its points. The first quest wins battles, and on the
// account's first day it is the easiest of them.
DailyQuests& QuestsOf(Account& account) {
  DailyQuests& daily = account.State<DailyQuests>();
  const DateTime today = account.Now().Date();
  if (daily.Day >= today) return daily;
  const bool isFirstDay = daily.Day == DateTime();
  daily.Day = today;
  daily.ReplaceCount = daily.WatchAdCount = 0;
  daily.Quests.clear();
  daily.Quests.push_back(
      {isFirstDay ? CatalogOf(account).Quests.Rows().front().Id : DrawQuest(account, QuestTaskType::WinBattle, {})});
  while (Count(daily.Quests) < kQuestsADay) daily.Quests.push_back({DrawQuest(account, {}, daily.Quests)});
  return daily;
}

void DrawGifts(Account& account, DailyGifts& gifts) {
  const auto& rows = CatalogOf(account).Gifts.Rows();
  for (int slot = 0; slot < Count(gifts.AwardIds); ++slot) {
    // The rows are grouped by slot, in thirds of the table; the last third takes what is left over.
    const int third = std::max(Count(rows) / Count(gifts.AwardIds), 1);
    const int first = std::min(slot * third, Count(rows) - 1);
    const int count = slot + 1 == Count(gifts.AwardIds) ? Count(rows) - first : third;
    At(gifts.AwardIds, slot) = At(rows, first + Draw(account, count, slot)).ID;
  }
}

DailyGifts& GiftsOf(Account& account) {
  DailyGifts& gifts = account.State<DailyGifts>();
  if (gifts.AwardIds.empty()) {
    gifts.AwardIds.resize(GetDailyGiftInfoProtocolModel::kSlots);
    DrawGifts(account, gifts);
    gifts.NextOpenDate = account.Now();
  }
  return gifts;
}

int PointsRequired(Account& account, int chestType) {
  const QuestChestTypeData* row = CatalogOf(account).Chests.Find(chestType);
  if (!row) throw Refusal();
  return row->PointRequired;
}

void CountProgress(Account& account, QuestTaskType type, int amount) {
  if (amount <= 0) return;
  for (QuestInfo& quest : QuestsOf(account).Quests) {
    const QuestDefineData& define = DefineOf(account, quest.QuestID);
    if (define.QuestType == type && !quest.Claimed) {
      quest.QuestProgress = std::min(quest.QuestProgress + amount, define.ExpRequired);
    }
  }
}

// Damage counts as the battle's result tells it, all the life that the opponent lost; the heroes' own blows, which
// leave burns, bleeding and the closing duel out and take shields in, count towards each hero's achievements alone.
void CountBattle(Account& account, const BattleFinished& finished) {
  if (finished.Battle.Setup.GameMode != GameMode::NormalGame) return;
  if (finished.Battle.ResultOf(finished.PlayerIndex) == BattleResult::Win) {
    CountProgress(account, QuestTaskType::WinBattle, 1);
  }
  CountProgress(account, QuestTaskType::TotalDamage, finished.Award.OtherInfo.TotalDamage);
  constexpr std::pair<HeroAchievementType, QuestTaskType> kDeeds[] = {
      {HeroAchievementType::SkillActiveTimes, QuestTaskType::UseSkill},
      {HeroAchievementType::Mana, QuestTaskType::PokerForce},
      {HeroAchievementType::Shield, QuestTaskType::ShieldCharged}};
  for (const auto& [deed, type] : kDeeds) {
    int amount = 0;
    for (const auto& [key, count] : finished.Battle[finished.PlayerIndex].Deeds)
      amount += key.second == deed ? count : 0;
    CountProgress(account, type, amount);
  }
}

void CountHeroCards(Account& account, const ChestOpened& opened) {
  int cards = 0;
  for (const AwardDefine& award : opened.Content)
    cards += HeroAwardTypeChecker::IsHero(award.Type()) ? award.AwardNumber : 0;
  CountProgress(account, QuestTaskType::GainHeroCard, cards);
}

GetQuestInfoResultPackage GetQuestInfo(Account& account) {
  const DailyQuests& daily = QuestsOf(account);
  return {account.Id(), daily.ChestType, daily.ChestProgress, daily.Quests, daily.ReplaceCount, daily.WatchAdCount};
}

ClaimQuestTaskResultPackage ClaimQuestTask(Account& account, const ClaimQuestTaskPackage& request) {
  DailyQuests& daily = QuestsOf(account);
  if (!HasIndex(daily.Quests, request.ClaimIndex)) throw Refusal();
  QuestInfo& quest = At(daily.Quests, request.ClaimIndex);
  const QuestDefineData& define = DefineOf(account, quest.QuestID);
  if (quest.Claimed || quest.QuestProgress < define.ExpRequired) throw Refusal();
  quest.Claimed = true;
  daily.ChestProgress += define.PointGiven;
  return {.PlayerID = account.Id(),
          .AppliedAwards = GrantAwards(account, {MakeAward(define.AwardType, 0, define.AwardNumber)})};
}

// The points beyond the chest's need stay for the next chest, which is the next kind of the table.
ClaimQuestChestResultPackage ClaimQuestChest(Account& account) {
  DailyQuests& daily = QuestsOf(account);
  const int required = PointsRequired(account, daily.ChestType);
  if (daily.ChestProgress < required) throw Refusal();
  const auto awards = GrantAwards(account, {MakeAward(AutoChest, daily.ChestType, 1)});
  daily.ChestProgress -= required;
  const auto& chests = CatalogOf(account).Chests.Rows();
  const auto current = std::ranges::find(chests, daily.ChestType, &QuestChestTypeData::ChestType);
  daily.ChestType = (current + 1 == chests.end() ? chests.front() : *(current + 1)).ChestType;
  return {.PlayerID = account.Id(), .AppliedAwards = awards};
}

ReplaceQuestResultPackage ReplaceQuest(Account& account, const ReplaceQuestPackage& request) {
  DailyQuests& daily = QuestsOf(account);
  if (!HasIndex(daily.Quests, request.QuestIndex)) throw Refusal();
  QuestInfo& quest = At(daily.Quests, request.QuestIndex);
  if (!quest.Claimed && quest.QuestProgress >= DefineOf(account, quest.QuestID).ExpRequired) throw Refusal();
  if (request.IsAD) {
    if (daily.WatchAdCount > 0) throw Refusal();
    ++daily.WatchAdCount;
  } else {
    const int fee = CatalogOf(account).Prices.GetConsumePriceDataByCount(daily.ReplaceCount);
    account.State<Wallet>().Spend(CurrencyType::Diamond, fee, ReplaceQuestResult::kNotEnoughDiamonds);
    ++daily.ReplaceCount;
  }
  std::vector<QuestInfo> others = daily.Quests;
  others.erase(others.begin() + request.QuestIndex);
  quest = {DrawQuest(account, {}, others, quest.QuestID)};
  return {account.Id(), 0, quest.QuestID};
}

GetDailyGiftInfoResultPackage GetDailyGiftInfo(Account& account) {
  const DailyGifts& gifts = GiftsOf(account);
  return {account.Id(),          gifts.ClaimIndex,      TimeText(gifts.NextOpenDate),
          At(gifts.AwardIds, 0), At(gifts.AwardIds, 1), At(gifts.AwardIds, 2)};
}

// The third gift ends the cycle until the next day, which draws new gifts.
ClaimDailyGiftByOrderResultPackage ClaimDailyGiftByOrder(Account& account) {
  DailyGifts& gifts = GiftsOf(account);
  if (account.Now() < gifts.NextOpenDate) throw Refusal();
  const int slot = gifts.ClaimIndex + 1;
  const QuestAwardDefineData* row = CatalogOf(account).Gifts.Find(At(gifts.AwardIds, slot));
  if (!row) throw Refusal();
  DailyQuests& daily = QuestsOf(account);
  daily.ChestProgress += row->PointGiven;
  const auto awards = GrantAwards(account, {MakeAward(row->AwardType, row->AwardId, row->AwardNum)});
  if (slot + 1 < Count(gifts.AwardIds)) {
    gifts.ClaimIndex = slot;
    gifts.NextOpenDate = account.Now().AddMinutes(At(kGiftWaitMinutes, slot));
  } else {
    gifts.ClaimIndex = kNoGiftClaimed;
    gifts.NextOpenDate = account.Now().Date().AddDays(1);
    DrawGifts(account, gifts);
  }
  return {account.Id(), 0, daily.ChestProgress, gifts.ClaimIndex, TimeText(gifts.NextOpenDate), awards};
}

// `server quest-progress SLOT AMOUNT`: counts towards one of today's quests.
void AddProgress(Account& account, const Words& words) {
  DailyQuests& daily = QuestsOf(account);
  const int slot = std::stoi(At(words, 0));
  if (!HasIndex(daily.Quests, slot)) throw std::invalid_argument("no quest in that slot");
  QuestInfo& quest = At(daily.Quests, slot);
  quest.QuestProgress =
      std::min(quest.QuestProgress + std::stoi(At(words, 1)), DefineOf(account, quest.QuestID).ExpRequired);
}

const Feature kQuests([](Routes& routes) {
  routes.On<GetQuestInfoCommand>(GetQuestInfo);
  routes.On<ClaimQuestTaskCommand>(ClaimQuestTask);
  routes.On<ClaimQuestChestCommand>(ClaimQuestChest);
  routes.On<ReplaceQuestCommand>(ReplaceQuest);
  routes.On<GetDailyGiftInfoCommand>(GetDailyGiftInfo);
  routes.On<ClaimDailyGiftByOrderCommand>(ClaimDailyGiftByOrder);
  routes.OnEvent<BattleFinished>(CountBattle);
  routes.OnEvent<ChestOpened>(CountHeroCards);
  routes.ScriptCommand("quest-progress", AddProgress);
});

}  // namespace
}  // namespace zandrel::devserver
