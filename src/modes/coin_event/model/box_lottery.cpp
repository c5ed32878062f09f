/*
 * Works out which award sets form the board, how far the draw milestones are claimed, and when the
 * hint is lit. The milestone functions are free functions on plain numbers: ClaimedMilestones
 * turns the last claimed draw count into a number of milestones, and MilestoneStates builds on it.
 * The title table is separate, filled from a CSV file and read by event id.
 */
#include "modes/coin_event/model/box_lottery.h"

#include <algorithm>

#include "app/model/account_info.h"
#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "framework/files/csv_table.h"
#include "framework/text/format.h"

namespace zandrel {

void GetLittleMaryAwardDefineProtocolModel::SetPackage(GetLittleMaryAwardDefineResultPackage package) {
  package_ = std::move(package);
  hasPackage_ = true;
}

void GetLittleMaryDrawStateProtocolModel::SetPackage(GetLittleMaryDrawStateResultPackage package) {
  package_ = std::move(package);
  hasPackage_ = true;
}

std::vector<AwardSet> BoardSets(bool isReplacedAward, const std::vector<AwardSet>& awardSets) {
  std::vector<AwardSet> board;
  for (const AwardSet& set : awardSets) {
    // The two flags must differ: with isReplacedAward false the default sets pass, with true the
    // others. Their order is kept.
    if (set.IsDefault != isReplacedAward) board.push_back(set);
  }
  return board;
}

int ClaimedMilestones(const std::vector<int>& targets, int claimedDrawCount) {
  // Zero means nothing claimed yet, so it must not reach the search and be logged as an error.
  if (claimedDrawCount == 0) return 0;
  const auto found = std::ranges::find(targets, claimedDrawCount);
  if (found != targets.end()) return static_cast<int>(found - targets.begin()) + 1;
  Log(LogLevelEnum::Fatal, Format("error claimed count: {0}", claimedDrawCount));
  // The targets must ascend for this search. With targets 5, 10, 20 and a claimed count of 12 it
  // gives 2.
  return static_cast<int>(std::ranges::upper_bound(targets, claimedDrawCount) - targets.begin());
}

std::vector<NoviceLoginAwardClaimState> MilestoneStates(const std::vector<int>& targets, int claimedDrawCount,
                                                        int drawCount) {
  using enum NoviceLoginAwardClaimState;
  const int claimed = ClaimedMilestones(targets, claimedDrawCount);
  std::vector<NoviceLoginAwardClaimState> states;
  for (int i = 0; i < Count(targets); ++i) {
    // Claimed is tested first, so it wins over the draw count. With targets 5, 10, 20, a claimed
    // count of 5 and 12 draws, the states are AlreadyClaim, CanClaim, Locked.
    states.push_back(i < claimed ? AlreadyClaim : drawCount < targets[i] ? Locked : CanClaim);
  }
  return states;
}

bool BoxLotteryParser::IsHintActive() const {
  const GetLittleMaryDrawStateResultPackage& state = state_->GetPackage();
  if (account_->CurrentEventCoins >= state.DrawSpentCoins) return true;
  return std::ranges::any_of(define_->GetDrawCountAwardDefines(), [&](const DrawCountAwardDefine& milestone) {
    // The claimed ID is compared as a draw count, the highest one claimed so far.
    return state.DrawCount >= milestone.DrawCount && state.ClaimedDrawCountAwardID < milestone.DrawCount;
  });
}

std::string BoxLotteryTitleLocalizationTable::GetBoxLotteryTitle(int eventId) const {
  if (const auto found = titles_.find(eventId); found != titles_.end()) return found->second;
  Log(LogLevelEnum::Fatal, Format("Not found BoxLotteryTitleLocalizationTable: ({0})", eventId));
  const auto fallback = titles_.find(0);
  return fallback == titles_.end() ? "" : fallback->second;
}

void BoxLotteryTitleLocalizationTable::LoadLocalization(const std::string& fileName) {
  // Clearing first keeps titles of the former language from surviving where the new file has no
  // row.
  titles_.clear();
  CsvTableLoader::ParseFile(fileName, [this](const CsvRow& row) { Add(row.Int(0), row.EscapedText(1)); });
}

}  // namespace zandrel
