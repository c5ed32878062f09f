// The contest's tables that the server defines (hour windows, the five stakes, the trophy change of each finishing
// place, the season's award sets), its pending season reward, and the calls of its store.
#pragma once

#include <vector>

#include "net/cached_define.h"
#include "net/protocols/modes/contest.h"

namespace zandrel {

class AccountInfo;

class GetContestBattleOpeningDefineProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  // Kept sorted by `Start`.
  void SetDurations(std::vector<ContestBattleOpeningDuration> durations);
  const std::vector<ContestBattleOpeningDuration>& GetDurations() const { return durations_; }

 private:
  std::vector<ContestBattleOpeningDuration> durations_;
};

class GetContestBattleBetDefineProtocolModel {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int betPointsAmount_ = 5;

  // Anything but five stakes gives five of 0.
  void RecordFromPackage(const GetContestBattleBetDefineResultPackage& answer);
  const std::vector<int>& GetBetPoints() const { return betPoints_; }
  // 0 for an index that no stake has.
  int GetBetPoint(int index) const;

 private:
  std::vector<int> betPoints_;
};

class GetContestBattleGroupRankPointDefineProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void RecordFromPackage(const GetContestBattleGroupRankPointDefineResultPackage& answer) {
    defines_ = answer.RankPointDefines;
  }
  // The first define of the level; empty, with an Error, if there is none.
  std::vector<int> GetRankPoints(int contestLv) const;

 private:
  std::vector<ContestBattleRankPointDefine> defines_;
};

class GetContestBattleRankingAwardDefineProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  // Kept sorted by level, highest first.
  void RecordFromPackage(const GetContestBattleRankingAwardDefineResultPackage& answer);
  // Throws for an index past the sets.
  const ContestBattleRankingAwardDefine& GetRankingAwardDefineByIndex(int index) const;
  // An empty set of level 0, with an Error, for a level of none.
  ContestBattleRankingAwardDefine GetRankingAwardDefineByContestLv(int contestLv) const;
  std::vector<int> GetRankingAwardContestLvs() const;

 private:
  std::vector<ContestBattleRankingAwardDefine> sets_;
};

class HasContestBattlePendingRewardProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  bool HasPendingReward() const { return hasPendingReward_; }
  const AwardDefine& GetRankReward() const { return rankReward_; }
  const AwardDefine& GetTrophiesReward() const { return trophiesReward_; }
  bool HasAward() const { return rankReward_.AwardNumber > 0 || trophiesReward_.AwardNumber > 0; }

  void SetHasPendingReward(bool hasPendingReward) { hasPendingReward_ = hasPendingReward; }
  void SetRewards(AwardDefine rankReward, AwardDefine trophiesReward);

 private:
  bool hasPendingReward_ = false;
  AwardDefine rankReward_;
  AwardDefine trophiesReward_;
};

class GetContestBattleOpeningDefineQueueCommand : public CachedDefine<GetContestBattleOpeningDefineCommand> {
  void Store_(const Result& result) override { model_->SetDurations(result.Durations); }
  Inject<GetContestBattleOpeningDefineProtocolModel> model_;
};

class GetContestBattleBetDefineQueueCommand : public CachedDefine<GetContestBattleBetDefineCommand> {
  void Store_(const Result& result) override { model_->RecordFromPackage(result); }
  Inject<GetContestBattleBetDefineProtocolModel> model_;
};

class GetContestBattleGroupRankPointDefineQueueCommand
    : public CachedDefine<GetContestBattleGroupRankPointDefineCommand> {
  void Store_(const Result& result) override { model_->RecordFromPackage(result); }
  Inject<GetContestBattleGroupRankPointDefineProtocolModel> model_;
};

class GetContestBattleRankingAwardDefineQueueCommand : public CachedDefine<GetContestBattleRankingAwardDefineCommand> {
  void Store_(const Result& result) override { model_->RecordFromPackage(result); }
  Inject<GetContestBattleRankingAwardDefineProtocolModel> model_;
};

// Whether a season reward waits, and what it is. A missing award counts as no honor coins.
class HasContestBattlePendingRewardQueueCommand : public RequestStep<HasContestBattlePendingRewardCommand> {
  void Store_(const Result& result) override;
  Inject<HasContestBattlePendingRewardProtocolModel> model_;
};

// On success both awards are spent and the honor coins are the server's new balance.
class ClaimContestBattlePendingRewardQueueCommand {
 public:
  static constexpr bool kAutoBind = true;

  void Send();
  void RegisterOnReceived(Callback<int> onReceived) { onReceived_ = std::move(onReceived); }
  // The answer was lost: the server may have paid, so only a new read of the reward tells.
  void RegisterOnFailed(Callback<> onFailed) { onFailed_ = std::move(onFailed); }

 private:
  Inject<ClaimContestBattlePendingRewardCommand> command_;
  Inject<HasContestBattlePendingRewardProtocolModel> model_;
  Inject<AccountInfo> account_;
  Callback<int> onReceived_;
  Callback<> onFailed_;
};

}  // namespace zandrel
