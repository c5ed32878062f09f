// The player's place on the ladder and on the trophy road, and the calls that refresh and advance it.
#pragma once

#include "net/protocols/modes/arena.h"
#include "net/steps.h"

namespace zandrel {

struct ArenaInfo;

// The three values come from the server together; the rank is never worked out from the trophies.
class GetArenaRankProtocolModel {
 public:
  void SetPackage(const ArenaInfo& info);
  void SetPackage(const GetArenaRankResultPackage& package);
  void SetTrophies(int trophies) { trophies_ = trophies; }

  int GetRank() const { return rank_; }
  int GetTrophies() const { return trophies_; }
  int GetHighestTrophies() const { return highestTrophies_; }  // This is what unlocks rewards and heroes.

 private:
  int rank_ = 1;
  int trophies_ = 0;
  int highestTrophies_ = 0;
};

class GetArenaAwardInfoProtocolModel {
 public:
  void SetClaimIndex(int claimIndex) { claimIndex_ = claimIndex; }
  int GetClaimIndex() const { return claimIndex_; }  // The `Order` of the last reward claimed; 0 before the first.

 private:
  int claimIndex_ = 0;
};

class GetArenaRankQueueCommand : public StoreStep<GetArenaRankCommand, GetArenaRankProtocolModel> {};

class GetArenaAwardInfoQueueCommand : public RequestStep<GetArenaAwardInfoCommand> {
  void Store_(const Result& result) override { model_->SetClaimIndex(result.ClaimIndex); }

  Inject<GetArenaAwardInfoProtocolModel> model_;
};

// Changes no model: after a claim, the award-info step tells how far the road has come.
class ClaimArenaAwardQueueCommand {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int kNoHeroChoice = -1;

  void Send(int claimIndex, int selectHeroIndex = kNoHeroChoice);
  void RegisterOnReceivedProtocol(Callback<const ClaimArenaAwardResultPackage&> action) {
    onReceivedProtocolEvent_ = std::move(action);
  }

 private:
  Inject<ClaimArenaAwardCommand> command_;
  Callback<const ClaimArenaAwardResultPackage&> onReceivedProtocolEvent_;
};

}  // namespace zandrel
