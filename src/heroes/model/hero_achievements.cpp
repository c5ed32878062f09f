/*
 * Tells how far a hero has come in the start task and the three lines, and whether an award can be
 * claimed. GetTaskInfo and SetTaskInfo turn the numbered fields of a progress record into one
 * uniform state and back, and the claim rules and AdvanceTask are written on top of them. Three
 * models hold the step definitions, the unlock levels and the heroes' progress, and each needs its
 * SetPackage before its answers mean much. AchievementEncoder joins them for one hero at a given
 * level, while HeroAchievementParser builds the panel data and scans the heroes that have records.
 */
#include "heroes/model/hero_achievements.h"

#include <algorithm>

#include "heroes/model/hero_tables.h"
#include "heroes/model/player_heroes.h"

namespace zandrel {
namespace {

using Task = ClaimHeroAchievementIndex;
using Info = HeroAchievementInfo;

// The records spell each line out; this lets the rules treat them alike.
struct LineFields {
  // Points into the definition, while the other three members point into the progress record.
  std::vector<HeroAchievementContentDefine> HeroAchievementDefine::*Steps;
  int Info::*Step;
  int Info::*Progress;
  bool Info::*Completed;
};

// The start task is left out because it has no row in FieldsOf and is judged by rules of its own.
constexpr std::array kLines = {Task::Achievement1, Task::Achievement2, Task::Achievement3};

// Rows start at Achievement1, hence the minus one. StartAchievement has no row, so callers must
// deal with it before they come here.
const LineFields& FieldsOf(Task line) {
  static constexpr LineFields kFields[] = {
      {&HeroAchievementDefine::Achievement1, &Info::QuestStep1, &Info::QuestProgress1, &Info::QuestCompleted1},
      {&HeroAchievementDefine::Achievement2, &Info::QuestStep2, &Info::QuestProgress2, &Info::QuestCompleted2},
      {&HeroAchievementDefine::Achievement3, &Info::QuestStep3, &Info::QuestProgress3, &Info::QuestCompleted3},
  };
  return At(kFields, static_cast<int>(line) - 1);
}

// A task beyond the end of the list counts as locked. With levels {1, 5} a level 5 hero has the
// start task and Achievement1 open, but Achievement2 stays shut at whatever level.
bool IsUnlocked(const std::vector<int>& unlockLevels, Task task, int level) {
  return HasIndex(unlockLevels, task) && level >= At(unlockLevels, task);
}

}  // namespace

// The start task has a single step, so its Step is reported as 0.
CompositeAchievementInfo GetTaskInfo(const HeroAchievementInfo& info, ClaimHeroAchievementIndex task) {
  if (task == Task::StartAchievement) return {0, info.StartQuestProgress, info.StartQuestCompleted};
  const LineFields& line = FieldsOf(task);
  return {info.*line.Step, info.*line.Progress, info.*line.Completed};
}

// The inverse of GetTaskInfo, except that the start task has nowhere to keep a Step and drops it.
void SetTaskInfo(HeroAchievementInfo& info, ClaimHeroAchievementIndex task, CompositeAchievementInfo state) {
  if (task == Task::StartAchievement) {
    info.StartQuestProgress = state.Progress;
    info.StartQuestCompleted = state.Completed;
    return;
  }
  const LineFields& line = FieldsOf(task);
  info.*line.Step = state.Step;
  info.*line.Progress = state.Progress;
  info.*line.Completed = state.Completed;
}

HeroAchievementContentDefine GetCurrentTask(const HeroAchievementDefine& define, const HeroAchievementInfo& info,
                                            ClaimHeroAchievementIndex task) {
  if (task == Task::StartAchievement) return define.StartDefine;
  const auto& steps = define.*FieldsOf(task).Steps;
  const int step = GetTaskInfo(info, task).Step;
  return HasIndex(steps, step) ? At(steps, step) : HeroAchievementContentDefine{};
}

bool IsTaskClaimable(const HeroAchievementDefine& define, const HeroAchievementInfo& info,
                     ClaimHeroAchievementIndex task) {
  const CompositeAchievementInfo state = GetTaskInfo(info, task);
  const HeroAchievementContentDefine step = GetCurrentTask(define, info, task);
  // Completed has to be tested on its own: after the last claim the step and its progress stay as
  // they were, so the count would still reach the target.
  return !state.Completed && step.AchievementType != HeroAchievementType::None && state.Progress >= step.TargetCount;
}

void AdvanceTask(const HeroAchievementDefine& define, HeroAchievementInfo& info, ClaimHeroAchievementIndex task) {
  CompositeAchievementInfo state = GetTaskInfo(info, task);
  // With three steps, a claim on step 0 or 1 moves to the next and a claim on step 2 completes the
  // line. The start task is tested first, which keeps it out of FieldsOf.
  if (task != Task::StartAchievement && state.Step < Count(define.*FieldsOf(task).Steps) - 1) {
    // A fresh state also sets Progress back to 0, so the next step is counted from the beginning.
    state = {.Step = state.Step + 1};
  } else {
    state.Completed = true;
  }
  SetTaskInfo(info, task, state);
}

AchievementProcessState HeroAchievementBuildData::GetProcessState(ClaimHeroAchievementIndex task) const {
  // This reads the copy in CompositeInfo, but GetCurrentTask below reads Info. Whoever changes one
  // must change the other.
  const CompositeAchievementInfo& state = At(CompositeInfo, task);
  // Tested before the unlock level, so a finished task shows as Done even for a hero below that
  // level.
  if (state.Completed) return AchievementProcessState::Done;
  if (!IsUnlocked(Level, task, State.Lv)) return AchievementProcessState::None;
  // Done also covers a target that is reached but not yet claimed; only Completed tells the two
  // apart.
  const bool isReached = state.Progress >= GetCurrentTask(Define, Info, task).TargetCount;
  return isReached ? AchievementProcessState::Done : AchievementProcessState::Processing;
}

const HeroAchievementDefine& GetHeroAchievementDefineProtocolModel::GetDefine(int heroId) const {
  return defines_.GetOrBlank(heroId,
                             "Not found hero in GetHeroAchievementDefineProtocolModel with GetDefine. HeroID : {0}");
}

// Callers index the result by task, so the rows of one rarity must arrive in task order, start
// task first. Rows of other rarities may stand between them.
std::vector<int> GetHeroAchievementActiveDefineProtocolModel::GetRankDefine(HeroRarity rarity) const {
  std::vector<int> levels;
  for (const HeroAchievementRankDefine& define : defines_) {
    if (define.HeroRank == static_cast<int>(rarity)) levels.push_back(define.HeroLv);
  }
  return levels;
}

bool GetHeroAchievementInfoLocalModel::IsInfoExist(int heroId) const { return FindBy(infos_, &Info::HeroID, heroId); }

// Returns a copy, so changes reach the model only through SetHeroCompleteAchievementState. Ask
// IsInfoExist first where a hero may have no record.
HeroAchievementInfo GetHeroAchievementInfoLocalModel::GetInfo(int heroId) const {
  if (const Info* info = FindBy(infos_, &Info::HeroID, heroId)) return *info;
  Log(LogLevelEnum::Fatal, Format("Cannot find hero in GetHeroAchievementInfoLocalModel. HeroID : {0}", heroId));
  return {.HeroID = kNoHero};
}

// Keeps one record for a hero: a repeated award neither adds a second nor resets the progress of
// the first.
void GetHeroAchievementInfoLocalModel::AppendNewHeroFromClaimAwardProtocol(int heroId) {
  if (!IsInfoExist(heroId)) infos_.push_back({.HeroID = heroId});
}

// Replaces the whole record. An unknown hero is ignored, so a new one must be appended first.
void GetHeroAchievementInfoLocalModel::SetHeroCompleteAchievementState(const HeroAchievementInfo& info) {
  if (Info* known = FindBy(infos_, &Info::HeroID, info.HeroID)) *known = info;
}

bool AchievementEncoder::GetHeroNewAchieve(int heroId, HeroRarity rarity, int level) const {
  return hints_->IsHeroNew(heroId) || IsHeroAchievementEnableClaimed(heroId, rarity, level);
}

bool AchievementEncoder::IsHeroAchievementEnableClaimed(int heroId, HeroRarity rarity, int level) const {
  // Without this test a hero that has no record would reach GetInfo and log a fatal message.
  if (!infos_->IsInfoExist(heroId)) return false;
  const Info info = infos_->GetInfo(heroId);
  const HeroAchievementDefine& define = defines_->GetDefine(heroId);
  const std::vector<int> levels = unlockLevels_->GetRankDefine(rarity);

  // An open start task hides the lines: until it is completed, they give no red dot even if their
  // targets are reached. If it is still locked by level or has no definition, the lines are judged
  // instead.
  const bool isStartOpen = !info.StartQuestCompleted && IsUnlocked(levels, Task::StartAchievement, level) &&
                           define.StartDefine.AchievementType != HeroAchievementType::None;
  if (isStartOpen) return IsTaskClaimable(define, info, Task::StartAchievement);
  return std::ranges::any_of(
      kLines, [&](Task line) { return IsUnlocked(levels, line, level) && IsTaskClaimable(define, info, line); });
}

HeroAchievementBuildData HeroAchievementParser::GetBuildData(const HeroAchievementInfo& info) const {
  HeroAchievementBuildData data{.HeroId = info.HeroID,
                                .Info = info,
                                .Define = defines_->GetDefine(info.HeroID),
                                .State = heroes_->GetHeroStateById(info.HeroID),
                                .Level = unlockLevels_->GetRankDefine(table_->GetHeroRarityById(info.HeroID))};
  // Taken from the same record as Info, so that GetProcessState finds the two in agreement.
  for (const Task task : EnumValues<Task>()) At(data.CompositeInfo, task) = GetTaskInfo(info, task);
  return data;
}

bool HeroAchievementParser::IsAnyHeroEnableClaim() const {
  return std::ranges::any_of(infos_->GetInfos(), [this](const Info& info) {
    const HeroAchievementDefine& define = defines_->GetDefine(info.HeroID);
    // Until the start task is completed, it alone decides for this hero.
    if (!info.StartQuestCompleted) return IsTaskClaimable(define, info, Task::StartAchievement);
    return std::ranges::any_of(kLines, [&](Task line) { return IsTaskClaimable(define, info, line); });
  });
}

// Supplies the rarity and the player's own level of the hero, then applies the same rule as the
// card's red dot.
bool HeroAchievementParser::IsHeroAchievementEnableClaimed(int heroId) const {
  return encoder_->IsHeroAchievementEnableClaimed(heroId, table_->GetHeroRarityById(heroId),
                                                  heroes_->GetHeroStateById(heroId).Lv);
}

}  // namespace zandrel
