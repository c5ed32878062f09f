// Finds the performance of a reward, and remembers which of the player's data that reward has made stale.
#pragma once

#include "rewards/claim/card_performances.h"
#include "rewards/claim/item_performances.h"

namespace zandrel {

class RefreshRewardDataHandler;

// For all but chests, which are made of these.
class ClaimRewardPerformanceClassificateFacade {
 public:
  // Logs why not.
  bool CheckCanPerform(const PurchasePackDefine& group) const;
  // Null for what has no performance.
  ClaimSkippableRewardPerformanceHandlerBase* GetSkippablePerformanceHandler(const PurchasePackDefine& group);

  void ClearCachedData();
  void TakeBackExp(const AwardDefine& card);
  void OnUpdate(float deltaTime);

 private:
  ClaimSkippableRewardPerformanceHandlerBase* Find_(CommonAwardType type) const;

  Inject<ClaimCurrencyPerformanceHandler> currency_;
  Inject<ClaimHeroPerformanceHandler> hero_;
  Inject<ClaimArcanePerformanceHandler> arcane_;
  Inject<ClaimEmoticonPerformanceHandler> emoticon_;
  Inject<ClaimChestAcceleratorPerformanceHandler> accelerator_;
  Inject<ClaimBattleSkinPerformanceHandler> battleSkin_;
  Inject<ClaimHeroSkinPerformanceHandler> heroSkin_;
  Inject<RefreshRewardDataHandler> refresh_;
};

}  // namespace zandrel
