// The groups of a grant: how they are told apart, merged and ordered, and the file that keeps those not yet seen.
#pragma once

#include <vector>

#include "framework/files/txt_model.h"
#include "net/protocols/common/awards.h"

namespace zandrel {

struct PurchasePackDefineParser {
  // A fire chest, whose content the player must still settle.
  static bool IsUnskippable(const PurchasePackDefine& group);
};

struct RewardDataConverter {
  // The one award of a group that is no chest. Throws if the group is empty.
  static AwardDefine ConvertToAwardDefine(const PurchasePackDefine& group);
  static PurchasePackDefine ConvertToPurchasePackDefine(const AwardDefine& award);
  // Everything in the groups, chests unpacked, with each item once and in the order of its first appearance.
  static std::vector<AwardDefine> CombineToOneChest(const std::vector<PurchasePackDefine>& groups);
};

struct InChestRewardDataSorter {
  // The rarest things come last.
  static std::vector<AwardDefine> SortByPerformancePriority(std::vector<AwardDefine> awards);
};

class RecordClaimRewardPerformanceDataTxtModel : public TxtModel<std::vector<PurchasePackDefine>> {
 public:
  RecordClaimRewardPerformanceDataTxtModel()
      : TxtModel("ClaimRewardPerformanceData.txt", FileForm::Items, {}, kMostKeptAnswerBytes) {}

  // What a flow has yet to show, kept so that a start after a kill shows it. Where it can't be kept, the player is
  // told that the game can't save (SaveFailureListener) and the flow plays all the same: the server has paid it.
  void RecordRewards(const std::vector<PurchasePackDefine>& groups) const { TrySave_(groups); }
  void ClearRewards() const { TrySave_({}); }
  std::vector<PurchasePackDefine> GetRewards() const { return Load(); }

 private:
  void TrySave_(const std::vector<PurchasePackDefine>& groups) const {
    try {
      Save(groups);
    } catch (const SaveError&) {
    }
  }
};

}  // namespace zandrel
