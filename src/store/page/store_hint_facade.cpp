#include "store/page/store_hint_facade.h"

#include "lobby/lower_bar_menu_facade.h"
#include "offers/milestones/milestone_facade.h"
#include "skins/model/skin_store.h"
#include "store/model/store_goods.h"
#include "store/page/store_tags.h"

namespace zandrel {

void StoreHintFacade::RefreshStoreHint() {
  const StoreTagHintData hints{
      .IsNormalHintActive = daily_->IsDailyStoreFirstGoodsNotSoldOut(),
      .IsSpecialHintActive = milestones_->HasCanGetReward(),
      .IsSkinNewHintActive = skins_->HasNewSkin(),
  };
  tags_->SetTagHintState(hints);
  lowerBar_->SetStoreHintActive(hints.IsNormalHintActive || hints.IsSpecialHintActive);
  // The lower bar's new-gift-pack mark stays hidden: the packs carry their own new marks, which go at the first tap.
}

}  // namespace zandrel
