// Fire chests, whose cards the player may swap before claiming them: those that wait, and the odds of each kind.
#pragma once

#include <deque>
#include <vector>

#include "net/cached_define.h"
#include "net/protocol_model.h"
#include "net/protocols/rewards/fire_chests.h"
#include "net/steps.h"

namespace zandrel {

class FireChestStateProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetPackage(const GetFireChestStateResultPackage& package);

  // The chests that have not been started.
  int GetFireChestCount() const { return static_cast<int>(waiting_.size()); }
  std::vector<PurchasePackDefine> GetPurchasePackDefines() const;
  // Makes the first of them the current one.
  const FireChestState& GetNextFireChestState();

  const FireChestState& GetCurrent() const { return current_; }
  bool IsOpening() const { return current_.UID != 0; }
  // Null, and logged, for a slot whose choice is none of its candidates.
  const AwardDefine* GetCurrentSelectReward(int slot) const;
  std::vector<AwardDefine> GetCurrentSelectRewards() const;
  std::vector<int> GetCurrentSelectIndexes() const;
  void SetCurrentSelectIndex(const std::vector<int>& indexes);
  void SetRemainCount(int count) { current_.RemainReplaceCount = count; }

 private:
  std::deque<FireChestState> waiting_;
  FireChestState current_;
};

class GetFireChestStateQueueCommand : public StoreStep<GetFireChestStateCommand, FireChestStateProtocolModel> {};

class GetFireChestProbDefineProtocolModel : public ProtocolModel<GetFireChestProbDefineResultPackage> {
 public:
  // An unknown pair is logged and gives a chest without content.
  FireChestRankProbDefine GetData(ChestName type, int arenaRank) const;
};

class GetFireChestProbDefineQueueCommand
    : public StoreDefine<GetFireChestProbDefineCommand, GetFireChestProbDefineProtocolModel> {};

}  // namespace zandrel
