/*
 * Stores the server's definitions of openings, bets, rank points and ranking awards, and handles
 * the season's pending reward. Openings and award sets are sorted and bets are checked as they are
 * stored, so readers need not do it again. The pending-reward command fills the reward model, and
 * a successful claim empties it.
 */
#include "modes/contest/model/contest_defines.h"

#include <algorithm>

#include "app/model/account_info.h"
#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "framework/text/format.h"
#include "net/protocols/common/call_result.h"

namespace zandrel {
namespace {

AwardDefine NoHonorCoins() { return {.AwardType = static_cast<int>(CommonAwardType::HonorCoin)}; }

}  // namespace

void GetContestBattleOpeningDefineProtocolModel::SetDurations(std::vector<ContestBattleOpeningDuration> durations) {
  durations_ = std::move(durations);
  // Starts of 20, 5 and 12 become 5, 12 and 20; equal starts keep the order in which they came.
  std::ranges::stable_sort(durations_, {}, &ContestBattleOpeningDuration::Start);
}

void GetContestBattleBetDefineProtocolModel::RecordFromPackage(const GetContestBattleBetDefineResultPackage& answer) {
  // An answer with the wrong number of bets is dropped whole: if four are expected and three come,
  // four zeros are stored. The list thus has the expected length after each answer.
  betPoints_ = static_cast<int>(answer.BetDefines.size()) == betPointsAmount_ ? answer.BetDefines
                                                                              : std::vector<int>(betPointsAmount_, 0);
}

int GetContestBattleBetDefineProtocolModel::GetBetPoint(int index) const {
  return HasIndex(betPoints_, index) ? At(betPoints_, index) : 0;
}

// An unknown level is logged and gives an empty list, so callers must check before they index it.
std::vector<int> GetContestBattleGroupRankPointDefineProtocolModel::GetRankPoints(int contestLv) const {
  const auto found = std::ranges::find(defines_, contestLv, &ContestBattleRankPointDefine::ContestLv);
  if (found != defines_.end()) return found->RankPoints;
  LogError(Format("GetRankPoints Failed, Not Found By contestLv: {0}", contestLv));
  return {};
}

void GetContestBattleRankingAwardDefineProtocolModel::RecordFromPackage(
    const GetContestBattleRankingAwardDefineResultPackage& answer) {
  sets_ = answer.ContestSets;
  // Highest level first: levels 1, 3 and 2 are kept as 3, 2 and 1, so index 0 is the top level.
  std::ranges::stable_sort(sets_, std::greater{}, &ContestBattleRankingAwardDefine::ContestLv);
}

const ContestBattleRankingAwardDefine& GetContestBattleRankingAwardDefineProtocolModel::GetRankingAwardDefineByIndex(
    int index) const {
  // The index must lie within the sets, as there is no fallback here. The reference points into
  // the stored list, so it must not be kept past the next answer.
  return At(sets_, index);
}

// Returns a copy, and a default award set after logging when the level is unknown.
ContestBattleRankingAwardDefine GetContestBattleRankingAwardDefineProtocolModel::GetRankingAwardDefineByContestLv(
    int contestLv) const {
  const auto found = std::ranges::find(sets_, contestLv, &ContestBattleRankingAwardDefine::ContestLv);
  if (found != sets_.end()) return *found;
  LogError(Format("GetRankingAwardDefine Failed, Not Found By contestLv: {0}", contestLv));
  return {};
}

// Keeps the order of the stored sets, so a position in this list is also the index for
// GetRankingAwardDefineByIndex.
std::vector<int> GetContestBattleRankingAwardDefineProtocolModel::GetRankingAwardContestLvs() const {
  std::vector<int> levels;
  for (const auto& set : sets_) levels.push_back(set.ContestLv);
  return levels;
}

void HasContestBattlePendingRewardProtocolModel::SetRewards(AwardDefine rankReward, AwardDefine trophiesReward) {
  rankReward_ = rankReward;
  trophiesReward_ = trophiesReward;
}

void HasContestBattlePendingRewardQueueCommand::Store_(const Result& result) {
  // Any result but success counts as no reward waiting.
  model_->SetHasPendingReward(result.Result == CallResult::kSuccess);
  // An award that the answer lacks reads as all zeros, which is no award at all.
  const auto orNone = [](const AwardDefine& award) {
    // All four fields must be zero: an award of type 2 with number 0 is stored as it came.
    const bool isMissing =
        award.AwardType == 0 && award.AwardItemID == 0 && award.AwardNumber == 0 && award.ExchangeCredit == 0;
    return isMissing ? NoHonorCoins() : award;
  };
  model_->SetRewards(orNone(result.RankReward), orNone(result.TrophiesReward));
}

void ClaimContestBattlePendingRewardQueueCommand::Send() {
  command_->Send(
      {},
      [this](const ClaimContestBattlePendingRewardResultPackage& answer) {
        if (answer.Result == CallResult::kSuccess) {
          // Rewards and coins are updated before the callback, which refreshes what shows them. A
          // refused claim leaves both as they were, and so does a failed send.
          model_->SetRewards({}, {});
          account_->CurrentHonorCoins = answer.FinalHonorCoin;
        }
        onReceived_(answer.Result);
      },
      [this](const std::exception&) { onFailed_(); });
}

}  // namespace zandrel
