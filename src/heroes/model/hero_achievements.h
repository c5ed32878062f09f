// Each hero's tasks: a start task and three lines of steps. The server counts; this decides what can be claimed.
#pragma once

#include <array>
#include <vector>

#include "framework/files/csv_table.h"
#include "heroes/model/hero_ids.h"
#include "net/cached_define.h"
#include "net/protocols/heroes/achievements.h"
#include "net/protocols/heroes/heroes.h"
#include "net/steps.h"

namespace zandrel {

class GetPlayerAllHeroesInfoLocalModel;
class HeroInformationTable;
class HintNewHeroLocalTxtModel;

enum class AchievementProcessState { None, Processing, Done };

// A hero's progress in one task.
struct CompositeAchievementInfo {
  int Step = 0;
  int Progress = 0;
  bool Completed = false;  // The last award has been claimed.
};

CompositeAchievementInfo GetTaskInfo(const HeroAchievementInfo& info, ClaimHeroAchievementIndex task);
void SetTaskInfo(HeroAchievementInfo& info, ClaimHeroAchievementIndex task, CompositeAchievementInfo state);
// The step that the hero is working on. Where there is none it is of type None, which is never claimable.
HeroAchievementContentDefine GetCurrentTask(const HeroAchievementDefine& define, const HeroAchievementInfo& info,
                                            ClaimHeroAchievementIndex task);
// The hero's level has no say in this.
bool IsTaskClaimable(const HeroAchievementDefine& define, const HeroAchievementInfo& info,
                     ClaimHeroAchievementIndex task);
// What a successful claim does to the progress.
void AdvanceTask(const HeroAchievementDefine& define, HeroAchievementInfo& info, ClaimHeroAchievementIndex task);

// All that the panels show of one hero. The lists are indexed by ClaimHeroAchievementIndex.
struct HeroAchievementBuildData {
  int HeroId = 0;
  HeroAchievementInfo Info;
  std::array<CompositeAchievementInfo, 4> CompositeInfo;
  HeroAchievementDefine Define;
  HeroState State;
  std::vector<int> Level;  // The hero level that unlocks each task.

  AchievementProcessState GetProcessState(ClaimHeroAchievementIndex task) const;
};

class GetHeroAchievementDefineProtocolModel {
 public:
  void SetPackage(const std::vector<HeroAchievementDefine>& defines) { defines_.SetRows(defines); }
  const HeroAchievementDefine& GetDefine(int heroId) const;

 private:
  DefineTable<HeroAchievementDefine, &HeroAchievementDefine::HeroID> defines_;
};

class GetHeroAchievementActiveDefineProtocolModel {
 public:
  void SetPackage(const std::vector<HeroAchievementRankDefine>& defines) { defines_ = defines; }
  // The hero level that unlocks each task.
  std::vector<int> GetRankDefine(HeroRarity rarity) const;

 private:
  std::vector<HeroAchievementRankDefine> defines_;
};

class GetHeroAchievementInfoLocalModel {
 public:
  void SetPackage(const GetHeroAchievementInfoResultPackage& package) { infos_ = package.HeroInfo; }

  const std::vector<HeroAchievementInfo>& GetInfos() const { return infos_; }
  bool IsInfoExist(int heroId) const;
  HeroAchievementInfo GetInfo(int heroId) const;

  void AppendNewHeroFromClaimAwardProtocol(int heroId);
  void SetHeroCompleteAchievementState(const HeroAchievementInfo& info);

 private:
  std::vector<HeroAchievementInfo> infos_;
};

// The red dot of a hero's card.
class AchievementEncoder {
 public:
  bool GetHeroNewAchieve(int heroId, HeroRarity rarity, int level) const;
  bool IsHeroAchievementEnableClaimed(int heroId, HeroRarity rarity, int level) const;

 private:
  Inject<HintNewHeroLocalTxtModel> hints_;
  Inject<GetHeroAchievementInfoLocalModel> infos_;
  Inject<GetHeroAchievementDefineProtocolModel> defines_;
  Inject<GetHeroAchievementActiveDefineProtocolModel> unlockLevels_;
};

class HeroAchievementParser {
 public:
  HeroAchievementBuildData GetBuildData(const HeroAchievementInfo& info) const;
  bool IsAnyHeroEnableClaim() const;  // Whatever the heroes' levels.
  bool IsHeroAchievementEnableClaimed(int heroId) const;

 private:
  Inject<AchievementEncoder> encoder_;
  Inject<GetHeroAchievementInfoLocalModel> infos_;
  Inject<GetHeroAchievementDefineProtocolModel> defines_;
  Inject<GetHeroAchievementActiveDefineProtocolModel> unlockLevels_;
  Inject<GetPlayerAllHeroesInfoLocalModel> heroes_;
  Inject<HeroInformationTable> table_;
};

class GetHeroAchievementDefinePersistentQueueCommand
    : public CachedDefineList<GetHeroAchievementDefineCommand,
                              &GetHeroAchievementDefineResultPackage::HeroAchievementDefine> {
  void Store_(const Defines& defines) override { model_->SetPackage(defines); }

  Inject<GetHeroAchievementDefineProtocolModel> model_;
};

class GetHeroAchievementActiveDefinePersistentQueueCommand
    : public CachedDefineList<GetHeroAchievementActiveDefineCommand,
                              &GetHeroAchievementActiveDefineResultPackage::HeroActiveDefine> {
  void Store_(const Defines& defines) override { model_->SetPackage(defines); }

  Inject<GetHeroAchievementActiveDefineProtocolModel> model_;
};

class GetHeroAchievementInfoQueueCommand
    : public StoreStep<GetHeroAchievementInfoCommand, GetHeroAchievementInfoLocalModel> {};

}  // namespace zandrel
