#include "rewards/model/fire_chests.h"

#include <algorithm>

#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "framework/text/format.h"
#include "rewards/model/award_types.h"

namespace zandrel {

void FireChestStateProtocolModel::SetPackage(const GetFireChestStateResultPackage& package) {
  waiting_.assign(package.States.begin(), package.States.end());
  // The chest being opened stays the current one, as the server holds it now, with its swaps and the cards chosen: a
  // read of the chests while its panel is open, as after a swap whose answer went unheard, leaves it to be swapped and
  // kept. One that the server no longer holds has been claimed.
  const auto held = std::ranges::find(waiting_, current_.UID, &FireChestState::UID);
  if (current_.UID == 0 || held == waiting_.end()) {
    current_ = {};
    return;
  }
  current_ = *held;
  waiting_.erase(held);
}

std::vector<PurchasePackDefine> FireChestStateProtocolModel::GetPurchasePackDefines() const {
  std::vector<PurchasePackDefine> groups;
  for (const FireChestState& chest : waiting_) {
    const int kind = static_cast<int>(chest.ChestType);
    groups.push_back({.ChestID = kind,
                      .AwardType = CommonAwardType::AutoChest,
                      .Awards = {MakeAward(CommonAwardType::AutoChest, kind, 1)}});
  }
  return groups;
}

const FireChestState& FireChestStateProtocolModel::GetNextFireChestState() {
  current_ = At(waiting_, 0);
  waiting_.pop_front();
  return current_;
}

const AwardDefine* FireChestStateProtocolModel::GetCurrentSelectReward(int slot) const {
  const FireChestReward& reward = At(current_.Rewards, slot);
  if (HasIndex(reward.Defines, reward.Index)) return &At(reward.Defines, reward.Index);
  LogError(Format("Fire chest reward out of range. UID: {0}", current_.UID));
  return nullptr;
}

std::vector<AwardDefine> FireChestStateProtocolModel::GetCurrentSelectRewards() const {
  std::vector<AwardDefine> cards;
  for (int slot = 0; slot < Count(current_.Rewards); ++slot) {
    if (const AwardDefine* card = GetCurrentSelectReward(slot)) cards.push_back(*card);
  }
  return cards;
}

std::vector<int> FireChestStateProtocolModel::GetCurrentSelectIndexes() const {
  std::vector<int> indexes;
  for (const FireChestReward& reward : current_.Rewards) indexes.push_back(reward.Index);
  return indexes;
}

void FireChestStateProtocolModel::SetCurrentSelectIndex(const std::vector<int>& indexes) {
  if (indexes.size() != current_.Rewards.size()) {
    LogError("Update fire chest selecting index fail: length error");
    return;
  }
  for (std::size_t slot = 0; slot < indexes.size(); ++slot) current_.Rewards[slot].Index = indexes[slot];
}

FireChestRankProbDefine GetFireChestProbDefineProtocolModel::GetData(ChestName type, int arenaRank) const {
  const FireChestRankProbDefine* last = nullptr;
  for (const FireChestProbDefine& kind : package_.FireChestProbDefines) {
    for (const FireChestRankProbDefine& odds : kind.RankProbDefines) {
      if (kind.ChestType == type && odds.RequestArenaRank == arenaRank) last = &odds;
    }
  }
  if (last) return *last;
  LogError(Format("There are no odds for {0} at rank {1}", type, arenaRank));
  return {};
}

}  // namespace zandrel
