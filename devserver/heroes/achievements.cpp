// The heroes' achievements: win a battle, then lines of wins, of skills fired, and of what the hero is best at.
#include <algorithm>

#include "devserver/app/wallet.h"
#include "devserver/core/routes.h"
#include "devserver/heroes/heroes.h"
#include "framework/text/strings.h"
#include "heroes/model/hero_achievements.h"

namespace zandrel::devserver {
namespace {

using Task = ClaimHeroAchievementIndex;

// The hero level from which each task counts deeds: the task at index 2 starts at level 4.
constexpr std::array kUnlockLevels = {1, 2, 4, 6};  // By task.

struct HeroSpeciality {
  int HeroID = 0;
  HeroAchievementType ThirdLine = HeroAchievementType::None;
  RECORD(HeroID, ThirdLine)
};

struct Step {
  int TargetCount = 0;
  int AwardNumber = 0;
};

// Builds the steps of one task, which share their deed and their currency and differ in target and
// amount.
std::vector<HeroAchievementContentDefine> Line(HeroAchievementType type, CommonAwardType award,
                                               std::initializer_list<Step> steps) {
  std::vector<HeroAchievementContentDefine> line;
  for (const Step& step : steps)
    line.push_back({type, step.TargetCount, {static_cast<int>(award), 0, step.AwardNumber}});
  return line;
}

// The file gives each hero only the deed of its third line; targets and awards are the same for
// every hero. StartDefine is a single step, hence the front() of a line of one.
struct AchievementTable : DefineTable<HeroAchievementDefine, &HeroAchievementDefine::HeroID> {
  AchievementTable() {
    Load(ShippedDataPath("server/heroes/achievements.csv"), [](const CsvRow& row) {
      using enum HeroAchievementType;
      const auto hero = row.Get<HeroSpeciality>(0);
      return HeroAchievementDefine{
          .HeroID = hero.HeroID,
          .StartDefine = Line(WinBattle, CommonAwardType::Credit, {{1, 50}}).front(),
          .Achievement1 = Line(WinBattle, CommonAwardType::Credit, {{5, 100}, {20, 300}, {60, 1000}}),
          .Achievement2 = Line(SkillActiveTimes, CommonAwardType::Diamond, {{10, 3}, {40, 8}, {120, 20}}),
          .Achievement3 = Line(hero.ThirdLine, CommonAwardType::EvoCoin, {{2000, 5}, {10000, 10}, {40000, 25}})};
    });
  }
};

struct HeroAchievementProgress {
  std::vector<HeroAchievementInfo> Heroes;
  RECORD(Heroes)
};

const AchievementTable& TableOf(Account& account) { return account.GetRealm().Memory<AchievementTable>(); }

// Makes a hero's record when it is first asked for, and copies the level on each call, as it may
// have risen since. The reference holds until another hero's record is added.
HeroAchievementInfo& ProgressOf(Account& account, const HeroState& hero) {
  std::vector<HeroAchievementInfo>& infos = account.State<HeroAchievementProgress>().Heroes;
  HeroAchievementInfo* info = FindBy(infos, &HeroAchievementInfo::HeroID, hero.HeroID);
  if (!info) info = &infos.emplace_back(HeroAchievementInfo{.HeroID = hero.HeroID});
  info->HeroLv = hero.Lv;
  return *info;
}

GetHeroAchievementInfoResultPackage GetInfo(Account& account) {
  GetHeroAchievementInfoResultPackage answer;
  // Asking creates the missing records, so heroes without a deed are listed too.
  for (const HeroState& hero : account.State<HeroCollection>().Heroes)
    answer.HeroInfo.push_back(ProgressOf(account, hero));
  return answer;
}

// The levels do not depend on rarity, but the answer has a row for each pair of rarity and task,
// so they are repeated.
GetHeroAchievementActiveDefineResultPackage GetUnlockLevels(Account&) {
  GetHeroAchievementActiveDefineResultPackage answer;
  for (const HeroRarity rarity : EnumValues<HeroRarity>()) {
    for (int tier = 0; tier < Count(kUnlockLevels); ++tier) {
      answer.HeroActiveDefine.push_back({static_cast<int>(rarity), tier, At(kUnlockLevels, tier)});
    }
  }
  return answer;
}

// The two enums are matched by the names of their members, so an award type needs a currency of
// the same name.
CurrencyType CurrencyOf(const AwardDefine& award) { return ParseEnum<CurrencyType>(EnumName(award.Type())); }

AppliedAwardsAnswer Claim(Account& account, const ClaimHeroAchievementPackage& request) {
  const HeroState* hero = account.State<HeroCollection>().Find(request.HeroID);
  const HeroAchievementDefine* define = TableOf(account).Find(request.HeroID);
  const auto task = static_cast<Task>(request.ClaimIndex);
  // The index comes from the client, so it must be a known task before the lines below look
  // anything up by it.
  if (!hero || !define || !IsDefined(task)) throw Refusal();
  HeroAchievementInfo& info = ProgressOf(account, *hero);
  if (!IsTaskClaimable(*define, info, task)) throw Refusal();

  // Copied before AdvanceTask moves the task on, since the answer reports the award just paid.
  const AwardDefine award = GetCurrentTask(*define, info, task).AwardDefine;
  account.State<Wallet>().Add(CurrencyOf(award), award.AwardNumber);
  AdvanceTask(*define, info, task);
  return {.AppliedAwards = {{.AwardType = award.Type(), .Awards = {award}}}};
}

// server hero-deed ID TYPE AMOUNT
void CountFromScript(Account& account, const Words& words) {
  CountHeroDeed(account, ParseInt(At(words, 0)), ParseEnum<HeroAchievementType>(At(words, 1)), ParseInt(At(words, 2)));
}

const Feature kHeroAchievements([](Routes& routes) {
  routes.On<GetHeroAchievementDefineCommand>(
      [](Account& account) { return GetHeroAchievementDefineResultPackage{TableOf(account).Rows()}; });
  routes.On<GetHeroAchievementActiveDefineCommand>(GetUnlockLevels);
  routes.On<GetHeroAchievementInfoCommand>(GetInfo);
  routes.On<ClaimHeroAchievementCommand>(Claim);
  routes.ScriptCommand("hero-deed", CountFromScript);
});

}  // namespace

void CountHeroDeed(Account& account, int heroId, HeroAchievementType type, int amount) {
  const HeroState* hero = account.State<HeroCollection>().Find(heroId);
  const HeroAchievementDefine* define = TableOf(account).Find(heroId);
  // Deeds of a hero that is not owned or has no achievements are dropped, without a refusal.
  if (!hero || !define) return;
  HeroAchievementInfo& info = ProgressOf(account, *hero);
  for (const Task task : EnumValues<Task>()) {
    const HeroAchievementContentDefine step = GetCurrentTask(*define, info, task);
    // One deed may count for several tasks: a win counts for both WinBattle tasks once the hero's
    // level allows each.
    if (step.AchievementType != type || hero->Lv < At(kUnlockLevels, task)) continue;
    CompositeAchievementInfo state = GetTaskInfo(info, task);
    // Progress stops at the target and the surplus is lost: at 18 of 20, an amount of 5 adds 2.
    state.Progress += std::min(amount, step.TargetCount - state.Progress);
    SetTaskInfo(info, task, state);
  }
}

}  // namespace zandrel::devserver
