// The milestone packages' screen and their section on the store's Special tab. The section shows a card for each pack
// that still has a reward to take; a card opens the screen on its pack: a tag for each package, its immediate reward,
// its price and its milestones, each claimed once reached. Packages are bought on the real-money road.
#pragma once

#include "app/model/purchase_records.h"
#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "offers/milestones/milestone_builder.h"
#include "ui/dialogs/purchase_dialog_facade.h"

namespace zandrel {

class GiftPackMilestonePurchaseHandler;
class GiftPackMilestoneUIHandler;
class Object;
class ShopGiftPackMilestoneView;

class GiftPackMilestoneFacade {
 public:
  void SetUp();
  void OpenPanel(PackageType type);
  // Asks for the state only when it is out of date, and then refreshes the dots.
  void GetMilestoneStoreStateIfNeed();
  void RegisterOnNeedRefreshBagHint(Callback<> action) { onNeedRefreshBagHint_ = std::move(action); }

 private:
  Inject<GiftPackMilestoneUIHandler> ui_;
  Inject<GiftPackMilestonePurchaseHandler> purchase_;
  Inject<GetMilestoneStoreStateQueueCommand> getState_;
  Callback<> onNeedRefreshBagHint_;
};

class ShopGiftPackMilestoneFacade {
 public:
  void SetUp();
  // The Special tab opened, or the store rebuilt while it shows: hidden once every reward is taken.
  void OpenStore();
  void CloseStore();
  void RegisterOnOpenGiftPackEvent(Callback<PackageType> action) { onOpenGiftPack_ = std::move(action); }
  // The card under Restore of a paid record of a package; null for a record of another kind.
  Object* BuildRecordCard(const RecordPurchaseData& record) const;

 private:
  Inject<ShopGiftPackMilestoneView> view_;
  Inject<GiftPackMilestoneBuilder> builder_;
  Inject<GiftPackMilestoneLocalizationTextParser> texts_;
  Inject<PurchaseDialogFacade> dialogs_;
  Callback<PackageType> onOpenGiftPack_;
};

}  // namespace zandrel
