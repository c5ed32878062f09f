/*
 * Sets up the arcane panels and passes their events on: a level-up refreshes the hero bag, the
 * store page and the milestone packs, while experience and hint changes go to the info bar and the
 * player's bag. The targets are fetched when an event fires, not during SetUp.
 */
#include "scenes/main/boost_setters.h"

#include "boosts/arcane_facade.h"
#include "decks/main_hero_bag_facade.h"
#include "decks/player_bag_facade.h"
#include "lobby/player_info_bar_facade.h"
#include "offers/milestones/milestone_facade.h"
#include "scenes/scene_services.h"
#include "store/page/store_refresh_observer.h"

namespace zandrel {

void ArcaneSetter::SetUp() {
  ArcaneFacade& arcanes = Get<ArcaneFacade>();
  arcanes.SetUp();
  arcanes.RegisterOnLevelUpSuccess([] {
    Get<MainHeroBagFacade>().RefreshPanel();
    Get<StoreRefreshObserver>().RefreshStorePage();
    Get<GiftPackMilestoneFacade>().GetMilestoneStoreStateIfNeed();
  });
  arcanes.RegisterOnRefreshPlayerExp([] { Get<PlayerInfoBarFacade>().UpdatePlayerInfoWithAnim(); });
  arcanes.RegisterOnRefreshTip([] { Get<PlayerBagFacade>().RefreshBagHint(); });
}

}  // namespace zandrel
