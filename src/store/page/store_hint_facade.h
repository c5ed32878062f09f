// The dots that say the store has something waiting: on the lower bar's store button and on the store's tabs.
#pragma once

#include "framework/inject/inject.h"
#include "offers/milestones/milestone_facade.h"
#include "store/model/store_goods.h"

namespace zandrel {

class LowerBarMenuFacade;
class SkinStoreParser;
class StoreTagsPresenter;

class StoreHintFacade {
 public:
  void RefreshStoreHint();

 private:
  Inject<GetDailyStoreInfoProtocolModel> daily_;
  Inject<StoreTagsPresenter> tags_;
  Inject<LowerBarMenuFacade> lowerBar_;
  Inject<SkinStoreParser> skins_;
  Inject<GiftPackMilestoneBuilder> milestones_;
};

}  // namespace zandrel
