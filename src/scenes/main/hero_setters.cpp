/*
 * Wires the hero detail panel and the hero achievements to the lobby, the bag, the store and the
 * evolution intro. The detail panel only announces what it needs, and the callbacks here pick the
 * feature that answers. The two screens also feed each other: the detail opens the achievements
 * for a hero id, and closing them or claiming there refreshes the detail.
 */
#include "scenes/main/hero_setters.h"

#include "decks/main_hero_bag_facade.h"
#include "decks/player_bag_facade.h"
#include "heroes/evo_intro_facade.h"
#include "heroes/hero_card_detail_facade.h"
#include "lobby/lobby_facade.h"
#include "lobby/player_info_bar_facade.h"
#include "offers/milestones/milestone_facade.h"
#include "rewards/hero_achievements/hero_achievement_facade.h"
#include "scenes/scene_services.h"
#include "skins/store/select_hero_skin_facade.h"
#include "store/page/store_refresh_observer.h"
#include "ui/pages/scrolling_screen_presenter.h"

namespace zandrel {

void HeroCardDetailSetter::SetUp() {
  HeroCardDetailFacade& card = Get<HeroCardDetailFacade>();
  card.SetUp();
  card.RegisterOnNeedRefreshLobbyHero([] { Get<ILobbyFacade>().RefreshPortrait(); });
  card.RegisterOnNeedOpenHeroAchievement([](int heroId) { Get<HeroAchievementFacade>().OpenPanel(heroId); });
  // The success handler is registered at each opening, not once at set-up, so that a skin switched
  // from this panel comes back to this panel. It must be in place before OpenPanel lets the player
  // choose.
  card.RegisterOnNeedSelectSkin([](int heroId) {
    Get<SelectHeroSkinFacade>().RegisterOnSwitchSkinSuccess(
        [] { Get<HeroCardDetailFacade>().RefreshPanelIncludePortrait(); });
    Get<SelectHeroSkinFacade>().OpenPanel(heroId);
  });
  card.RegisterOnNeedResetPage([] { Get<ScrollingScreenPresenter>().InitializeCurrentPage(); });
  card.RegisterOnUpdatePlayerLevelExp([] {
    Get<PlayerInfoBarFacade>().UpdatePlayerInfoWithAnim();
    Get<StoreRefreshObserver>().RefreshStorePage();
  });
  card.RegisterOnShowPlayerInfoBar([] { Get<PlayerInfoBarFacade>().Show(); });
  card.RegisterOnPlayerLevelUp([] {
    Get<GiftPackMilestoneFacade>().GetMilestoneStoreStateIfNeed();
    Get<HeroCardDetailFacade>().RefreshPanel();
  });
  card.RegisterOnNeedRefreshMainHeroBag([] { Get<MainHeroBagFacade>().RefreshPanel(); });
  card.RegisterOnNeedOpenEvoIntro([] { Get<EvoIntroFacade>().Open(false); });
  card.RegisterOpenEvoIntroIfNeed([] { Get<EvoIntroFacade>().OpenEvoIntroIfNeed(); });
  card.RegisterUpdateNotification([] { Get<EvoIntroFacade>().UpdateNotificationIfNeed(); });
}

void HeroAchievementSetter::SetUp() {
  Get<HeroAchievementFacade>().RegisterOnPanelClosed([] { Get<HeroCardDetailFacade>().RefreshPanel(); });
  // What a claim paid shows on the hero's page under the open feats, its balance and what it affords.
  Get<HeroAchievementFacade>().RegisterOnUpdateDetail([] {
    Get<HeroCardDetailFacade>().RefreshPanel();
    // The bag and its hint are refreshed as well, since the claim can be made while the bag's page
    // lies behind the panels.
    Get<PlayerBagFacade>().RebuildCurrentBag();
    Get<PlayerBagFacade>().RefreshBagHint();
  });
}

}  // namespace zandrel
