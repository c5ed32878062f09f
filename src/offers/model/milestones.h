// The milestone packages: two packs (player level, arena rank) of packages bought once for real money, each of which
// pays its milestones as the player reaches their targets. The server owns defines and states; the state is kept in
// files and asked for again only when a level or rank past the pack's first target has changed since it was stored.
//
// Whatever the server sends, a pack, package, milestone or state that isn't there is simply absent: it has no first
// target, nothing of it can be claimed and nothing of it is bought.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/checked.h"
#include "framework/files/txt_model.h"
#include "net/cached_define.h"
#include "net/protocol_model.h"
#include "net/protocols/offers/milestones.h"
#include "net/steps.h"

namespace zandrel {

class AccountInfo;
class GetArenaRankProtocolModel;

class GetMilestoneStoreDefineProtocolModel : public ProtocolModel<GetMilestoneStoreDefineResultPackage> {
 public:
  const std::vector<MilestoneStoreDefine>& GetDefines() const { return package_.Defines; }
  // Null when the pack or the package isn't defined.
  const MilestoneStorePackage* GetMilestoneStorePackage(PackageType type, int packageIndex) const;
};

class GetMilestoneStoreDefineQueueCommand
    : public StoreDefine<GetMilestoneStoreDefineCommand, GetMilestoneStoreDefineProtocolModel> {
 public:
  GetMilestoneStoreDefineQueueCommand() : StoreDefine({.Form = FileForm::Bare}) {}
};

// Each package belongs to a product of the platform store: a player-level package's goods id is its index, an arena
// package's its index plus ten, so that a pack holds at most ten.
class GiftPackMilestoneDefineParser {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int kArenaGoodsIDShift = 10;

  const std::vector<MilestoneStoreDefine>& GetGiftPacks() const { return model_->GetDefines(); }
  int GetGiftPackNumber() const { return Count(GetGiftPacks()); }
  const MilestoneStorePackage* GetPackage(PackageType type, int packageIndex) const {
    return model_->GetMilestoneStorePackage(type, packageIndex);
  }
  // By `MilestoneID`: the position is the milestone's index, also in its state. Empty for a missing package.
  std::vector<Milestone> GetPackageRewards(PackageType type, int packageIndex) const;
  // The first milestone's target of the pack's first package; none when either is missing.
  std::optional<int> GetFirstRewardTarget(PackageType type) const;

  static int GetIAPGoodsID(PackageType type, int packageIndex);
  static PackageType GetResumePurchaseGoodsType(int iapGoodsID);
  static int GetResumePurchaseGoodsID(int iapGoodsID);

 private:
  Inject<GetMilestoneStoreDefineProtocolModel> model_;
};

// The state kept in AccountData/GetMilestoneStoreState.txt, with the level and rank that the player had when it was
// stored in LastGetMilestoneStoreStatePlayerInfo.txt.
class RecordGetMilestoneStoreStateTxtModel {
 public:
  static constexpr bool kAutoBind = true;

  struct LastGetStatePlayerInfo {
    int PlayerLevel = 0;
    int Rank = 0;
    RECORD(PlayerLevel, Rank)
  };

  // At each account's loading: the stored player info (written as zeros when missing) and the stored state.
  void WriteDefaultData();
  bool IsNeedToUpdateState() const;
  // Holds the state and writes it, with the player's level and rank of now.
  void RecordStatePackage(const GetMilestoneStoreStateResultPackage& package);
  // Empty for a pack without states.
  const std::vector<MilestoneStoreState>& GetGiftPackStates(PackageType type) const;
  void RecordGiftPack(PackageType type, std::vector<MilestoneStoreState> states);
  // The files go, and so the next check asks; what is held stays until the next `WriteDefaultData`.
  void DeleteFiles();
  // The loading's refresh of everything kept.
  void ForceUpdate();

 private:
  LastGetStatePlayerInfo CurrentPlayerInfo_() const;
  // The files hold an array of one record. False, with the reason logged, when the file can't serve.
  template <class T>
  static bool TryLoadSingle_(const TxtModel<std::vector<T>>& file, T& value);

  TxtModel<std::vector<LastGetStatePlayerInfo>> playerInfoFile_{"LastGetMilestoneStoreStatePlayerInfo.txt",
                                                                FileForm::Bare};
  TxtModel<std::vector<GetMilestoneStoreStateResultPackage>> stateFile_{
      "GetMilestoneStoreState.txt", FileForm::Bare, {}, kMostKeptAnswerBytes};
  bool hasStatePackageData_ = false;
  std::optional<LastGetStatePlayerInfo> lastGetStatePlayerInfo_;
  GetMilestoneStoreStateResultPackage statePackage_;

  Inject<GiftPackMilestoneDefineParser> defines_;
  Inject<AccountInfo> account_;
  Inject<GetArenaRankProtocolModel> arena_;
};

// Asks the server only when the kept state is out of date; `ExecuteDirectly` always asks.
class GetMilestoneStoreStateQueueCommand : public RequestStep<GetMilestoneStoreStateCommand> {
 public:
  void Execute() override;
  void ExecuteDirectly() { RequestStep::Execute(); }

 private:
  void Store_(const Result& result) override { states_->RecordStatePackage(result); }

  Inject<RecordGetMilestoneStoreStateTxtModel> states_;
};

// The rules over the held state. A package counts as claimable only when it is bought and has a reached milestone.
class GiftPackMilestoneStateParser {
 public:
  static constexpr bool kAutoBind = true;

  const std::vector<MilestoneStoreState>& GetGiftPackAllPackages(PackageType type) const {
    return states_->GetGiftPackStates(type);
  }
  // Null for a missing state.
  const MilestoneStoreState* GetPackage(PackageType type, int packageIndex) const;
  // CannotPurchase for a missing state.
  MilestonePurchaseState GetPackagePurchaseState(PackageType type, int packageIndex) const;
  bool IsPackagePurchased(PackageType type, int packageIndex) const {
    return GetPackagePurchaseState(type, packageIndex) == MilestonePurchaseState::Purchased;
  }
  // TargetNotReached for a missing one.
  RewardState GetRewardState(PackageType type, int packageIndex, int milestoneIndex) const;

  bool IsPackageHasCanGetReward(PackageType type, int packageIndex) const;
  bool IsGiftPackHasCanGetReward(PackageType type) const;
  bool IsGiftPackAllRewardsGotton(PackageType type) const;
  bool IsGiftPackAllPackagePurchased(PackageType type) const;
  // The first package that can be bought, else the last; 0 for a pack without states.
  int GetFirstCanPurchasePackageIndex(PackageType type) const;
  // The first package with a milestone still to take, else the last; 0 for a pack without states.
  int GetFirstNotAllGottonPackageIndex(PackageType type) const;
  static RewardState GetImmediatelyRewardState(MilestonePurchaseState state) {
    return state == MilestonePurchaseState::Purchased ? RewardState::Gotton : RewardState::TargetNotReached;
  }
  // Marks it taken, in memory and in the files. A missing milestone changes nothing.
  void ClaimMilestoneReward(PackageType type, int packageIndex, int milestoneIndex);

 private:
  Inject<RecordGetMilestoneStoreStateTxtModel> states_;
};

}  // namespace zandrel
