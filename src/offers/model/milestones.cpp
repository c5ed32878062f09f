/*
 * Reads the milestone packages' defines and keeps the player's progress in them, in memory and in
 * files. GetMilestoneStoreStateQueueCommand asks the server only when IsNeedToUpdateState finds
 * the stored state missing or possibly outdated by a change of level or rank. RecordStatePackage
 * stores a state together with the level and rank it was recorded at, which is what the next check
 * compares against. GiftPackMilestoneStateParser answers from that state, and writes a claimed
 * reward back through the same path.
 */
#include "offers/model/milestones.h"

#include <algorithm>

#include "app/model/account_info.h"
#include "app/model/arena_standing.h"
#include "app/model/purchase_records.h"
#include "engine/base/log.h"

namespace zandrel {
namespace {

// The enum's value is the position in both Defines and States, so its order has to match that of
// the server's lists.
int IndexOf(PackageType type) { return static_cast<int>(type); }

}  // namespace

// Null when either index is out of range. The pointer leads into the stored package, so it must
// not be kept across a new answer.
const MilestoneStorePackage* GetMilestoneStoreDefineProtocolModel::GetMilestoneStorePackage(PackageType type,
                                                                                            int packageIndex) const {
  if (!HasIndex(package_.Defines, IndexOf(type))) return nullptr;
  const std::vector<MilestoneStorePackage>& packages = package_.Defines[IndexOf(type)].Packages;
  return HasIndex(packages, packageIndex) ? &packages[packageIndex] : nullptr;
}

std::vector<Milestone> GiftPackMilestoneDefineParser::GetPackageRewards(PackageType type, int packageIndex) const {
  std::vector<Milestone> milestones;
  if (const MilestoneStorePackage* package = GetPackage(type, packageIndex)) {
    for (const auto& [key, milestone] : package->MilestoneMap) milestones.push_back(milestone);
  }
  // Puts the milestones in the order of their ids, whatever order the map yields;
  // GetFirstRewardTarget relies on this to take the front one.
  std::ranges::stable_sort(milestones, {}, &Milestone::MilestoneID);
  return milestones;
}

// Takes the target of the lowest milestone id in package 0. Nothing comes back when the define is
// missing or has no milestones, which differs from a target of 0.
std::optional<int> GiftPackMilestoneDefineParser::GetFirstRewardTarget(PackageType type) const {
  const std::vector<Milestone> milestones = GetPackageRewards(type, 0);
  if (milestones.empty()) return std::nullopt;
  return milestones.front().Target;
}

// Both types share one range of goods ids, with the Arena packages moved up by the shift: index 2
// stays 2 for the player level but becomes 2 + kArenaGoodsIDShift for the arena.
int GiftPackMilestoneDefineParser::GetIAPGoodsID(PackageType type, int packageIndex) {
  return type == PackageType::Arena ? packageIndex + kArenaGoodsIDShift : packageIndex;
}

PackageType GiftPackMilestoneDefineParser::GetResumePurchaseGoodsType(int iapGoodsID) {
  return static_cast<PackageType>(ResumePurchaseDefineModel::BuildMilestoneGiftPackDefine(iapGoodsID).GoodsType);
}

int GiftPackMilestoneDefineParser::GetResumePurchaseGoodsID(int iapGoodsID) {
  return ResumePurchaseDefineModel::BuildMilestoneGiftPackDefine(iapGoodsID).GoodsID;
}

// The files hold a list with a single record, of which the first is taken. On failure the value is
// left as it was, so callers must go by the result.
template <class T>
bool RecordGetMilestoneStoreStateTxtModel::TryLoadSingle_(const TxtModel<std::vector<T>>& file, T& value) {
  const std::optional<std::vector<T>> items = file.TryLoad();
  if (!items) return false;
  if (items->empty()) {
    LogError("Cannot analyze " + file.GetFilePath());
    LogError("Data is empty: " + file.GetFilePath());
    return false;
  }
  value = items->front();
  return true;
}

// Creates the player's record on a first run and otherwise loads what is there. The blank record
// alone doesn't hold a request back, since IsNeedToUpdateState also wants a loaded state.
void RecordGetMilestoneStoreStateTxtModel::WriteDefaultData() {
  if (!playerInfoFile_.CheckFileIsExist()) {
    lastGetStatePlayerInfo_ = LastGetStatePlayerInfo{};
    playerInfoFile_.Save({*lastGetStatePlayerInfo_});
  } else {
    LastGetStatePlayerInfo info;
    // Reset first, so that a file that can't be read leaves no record and the next check asks the
    // server.
    lastGetStatePlayerInfo_.reset();
    if (TryLoadSingle_(playerInfoFile_, info)) lastGetStatePlayerInfo_ = info;
  }
  if (stateFile_.CheckFileIsExist()) hasStatePackageData_ = TryLoadSingle_(stateFile_, statePackage_);
}

RecordGetMilestoneStoreStateTxtModel::LastGetStatePlayerInfo RecordGetMilestoneStoreStateTxtModel::CurrentPlayerInfo_()
    const {
  return {account_->PlayerLv, arena_->GetRank()};
}

// A change below a pack's first target never asks: nothing of the pack can have been reached by it.
bool RecordGetMilestoneStoreStateTxtModel::IsNeedToUpdateState() const {
  // Without a stored state there is nothing to show, and without a stored level and rank nothing
  // to compare with, so either gap leads to a request.
  if (!hasStatePackageData_ || !lastGetStatePlayerInfo_) return true;
  const LastGetStatePlayerInfo now = CurrentPlayerInfo_();
  // With a first target of 10 and a recorded level of 8, level 9 doesn't ask but level 10 does.
  // From a recorded 10, level 11 asks again, as a later milestone may now be reached. An unchanged
  // value, or a type without a target, doesn't ask.
  const auto passed = [this](PackageType type, int now, int then) {
    const std::optional<int> target = defines_->GetFirstRewardTarget(type);
    return now != then && target && now >= *target;
  };
  return passed(PackageType::PlayerLevel, now.PlayerLevel, lastGetStatePlayerInfo_->PlayerLevel) ||
         passed(PackageType::Arena, now.Rank, lastGetStatePlayerInfo_->Rank);
}

// Level and rank are taken at the moment of recording, so the state and the values it is compared
// by stay a pair, in memory and on disk. Both are saved as lists of one, the form that
// TryLoadSingle_ reads.
void RecordGetMilestoneStoreStateTxtModel::RecordStatePackage(const GetMilestoneStoreStateResultPackage& package) {
  statePackage_ = package;
  stateFile_.Save({statePackage_});
  lastGetStatePlayerInfo_ = CurrentPlayerInfo_();
  playerInfoFile_.Save({*lastGetStatePlayerInfo_});
  hasStatePackageData_ = true;
}

const std::vector<MilestoneStoreState>& RecordGetMilestoneStoreStateTxtModel::GetGiftPackStates(
    PackageType type) const {
  // Shared by all calls, so that a reference can be returned even for a type that the state lacks.
  static const std::vector<MilestoneStoreState> kNone;
  return HasIndex(statePackage_.States, IndexOf(type)) ? statePackage_.States[IndexOf(type)] : kNone;
}

void RecordGetMilestoneStoreStateTxtModel::RecordGiftPack(PackageType type, std::vector<MilestoneStoreState> states) {
  // Works on a copy because RecordStatePackage replaces the stored package and rewrites both
  // files. A type beyond the end grows the list first: index 1 in an empty list makes two entries,
  // with entry 0 left empty.
  GetMilestoneStoreStateResultPackage package = statePackage_;
  if (!HasIndex(package.States, IndexOf(type))) package.States.resize(IndexOf(type) + 1);
  package.States[IndexOf(type)] = std::move(states);
  RecordStatePackage(package);
}

void RecordGetMilestoneStoreStateTxtModel::DeleteFiles() {
  playerInfoFile_.DeleteFile();
  stateFile_.DeleteFile();
  // Only the flag is cleared: the package in memory stays, and GetGiftPackStates goes on answering
  // from it until a new one is recorded.
  hasStatePackageData_ = false;
}

// The cleared flag makes the next IsNeedToUpdateState true whatever the level and rank. The blank
// record is written back so that its file exists again.
void RecordGetMilestoneStoreStateTxtModel::ForceUpdate() {
  DeleteFiles();
  lastGetStatePlayerInfo_ = LastGetStatePlayerInfo{};
  playerInfoFile_.Save({*lastGetStatePlayerInfo_});
}

void GetMilestoneStoreStateQueueCommand::Execute() {
  if (states_->IsNeedToUpdateState()) return ExecuteDirectly();
  // The step has to report its end even when nothing is sent, or whatever waits for it would not
  // go on.
  onEnd_();
}

// The pointer leads into the stored states, so it must not be used after RecordGiftPack or a new
// answer.
const MilestoneStoreState* GiftPackMilestoneStateParser::GetPackage(PackageType type, int packageIndex) const {
  const std::vector<MilestoneStoreState>& states = GetGiftPackAllPackages(type);
  return HasIndex(states, packageIndex) ? &states[packageIndex] : nullptr;
}

// A package without a state counts as not for sale, so a missing answer offers no purchase.
MilestonePurchaseState GiftPackMilestoneStateParser::GetPackagePurchaseState(PackageType type, int packageIndex) const {
  const MilestoneStoreState* state = GetPackage(type, packageIndex);
  return state ? state->PurchaseState : MilestonePurchaseState::CannotPurchase;
}

RewardState GiftPackMilestoneStateParser::GetRewardState(PackageType type, int packageIndex, int milestoneIndex) const {
  const MilestoneStoreState* state = GetPackage(type, packageIndex);
  // An unknown package or milestone reads as not reached, so nothing is offered for claiming
  // without a state.
  if (!state || !HasIndex(state->MilestoneStates, milestoneIndex)) return RewardState::TargetNotReached;
  return state->MilestoneStates[milestoneIndex];
}

bool GiftPackMilestoneStateParser::IsPackageHasCanGetReward(PackageType type, int packageIndex) const {
  const MilestoneStoreState* state = GetPackage(type, packageIndex);
  // A reached target isn't enough: the package must be bought as well before its reward counts as
  // waiting.
  return state && state->PurchaseState == MilestonePurchaseState::Purchased &&
         Contains(state->MilestoneStates, RewardState::TargetReached);
}

bool GiftPackMilestoneStateParser::IsGiftPackHasCanGetReward(PackageType type) const {
  for (int index = 0; index < Count(GetGiftPackAllPackages(type)); ++index) {
    if (IsPackageHasCanGetReward(type, index)) return true;
  }
  return false;
}

bool GiftPackMilestoneStateParser::IsGiftPackAllRewardsGotton(PackageType type) const {
  // True also for a type without any states, and a package without milestones counts as finished,
  // since all_of holds on an empty list.
  return std::ranges::all_of(GetGiftPackAllPackages(type), [](const MilestoneStoreState& state) {
    return std::ranges::all_of(state.MilestoneStates, [](RewardState reward) { return reward == RewardState::Gotton; });
  });
}

bool GiftPackMilestoneStateParser::IsGiftPackAllPackagePurchased(PackageType type) const {
  // As above, a type without states gives true.
  return std::ranges::all_of(GetGiftPackAllPackages(type), [](const MilestoneStoreState& state) {
    return state.PurchaseState == MilestonePurchaseState::Purchased;
  });
}

// For Purchased, CanPurchase, CannotPurchase this gives 1. If no package can be bought it gives
// the last one, and for an empty list 0, which GetPackage then answers with null.
int GiftPackMilestoneStateParser::GetFirstCanPurchasePackageIndex(PackageType type) const {
  const std::vector<MilestoneStoreState>& states = GetGiftPackAllPackages(type);
  const auto found =
      std::ranges::find(states, MilestonePurchaseState::CanPurchase, &MilestoneStoreState::PurchaseState);
  if (found != states.end()) return static_cast<int>(found - states.begin());
  return std::max(0, Count(states) - 1);
}

// With everything taken in package 0 and one reward left in package 1 this gives 1. When nothing
// is left it falls back to the last index, or to 0 for an empty list.
int GiftPackMilestoneStateParser::GetFirstNotAllGottonPackageIndex(PackageType type) const {
  const std::vector<MilestoneStoreState>& states = GetGiftPackAllPackages(type);
  const auto found = std::ranges::find_if(states, [](const MilestoneStoreState& state) {
    return !std::ranges::all_of(state.MilestoneStates,
                                [](RewardState reward) { return reward == RewardState::Gotton; });
  });
  if (found != states.end()) return static_cast<int>(found - states.begin());
  return std::max(0, Count(states) - 1);
}

// Marks the reward as taken in the stored state without asking the server. The list is copied,
// changed and handed back whole, so the change reaches the file too. An index out of range changes
// and saves nothing.
void GiftPackMilestoneStateParser::ClaimMilestoneReward(PackageType type, int packageIndex, int milestoneIndex) {
  std::vector<MilestoneStoreState> states = GetGiftPackAllPackages(type);
  if (!HasIndex(states, packageIndex) || !HasIndex(states[packageIndex].MilestoneStates, milestoneIndex)) return;
  states[packageIndex].MilestoneStates[milestoneIndex] = RewardState::Gotton;
  states_->RecordGiftPack(type, std::move(states));
}

}  // namespace zandrel
