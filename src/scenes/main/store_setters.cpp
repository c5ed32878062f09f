/*
 * Hands the store page the callbacks through which its events reach the currency bar, the bag, the
 * lobby's buttons, the gift packs, the season pass and the mailbox. Each callback looks its
 * services up when it fires, not when it is registered. Purchase awards take a longer way: they
 * start the reward performance, and the refreshes of the store page and the lobby button wait for
 * the end of that flow.
 */
#include "scenes/main/store_setters.h"

#include "app/claim_reward_performance_observer.h"
#include "decks/player_bag_facade.h"
#include "lobby/currency_bar_facade.h"
#include "offers/event_buttons/lobby_event_button_facade.h"
#include "offers/gift_packs/gift_pack_facade.h"
#include "offers/top_ups/top_ups_facade.h"
#include "rewards/season_pass/season_pass_facade.h"
#include "scenes/main/reward_setters.h"
#include "scenes/scene_services.h"
#include "social/mail/mail_facade.h"
#include "store/cash/purchase_by_cash_facade.h"
#include "store/chests/specific_hero_chest_facade.h"
#include "store/odds/chest_probability_facade.h"
#include "store/page/store_facade.h"
#include "store/page/store_refresh_observer.h"
#include "store/page/store_tags.h"

namespace zandrel {

void PlayStorePurchaseAwards(const std::vector<PurchasePackDefine>& awards) {
  Get<PlayerBagFacade>().RefreshBagHint();
  // The end callback is registered before StartFlow, so that even a flow that ended at once would
  // find it. The bag's dots are refreshed both before the performance and at its end.
  Get<ClaimRewardPerformanceObserver>().RegisterOnFlowEndOnce([] {
    Get<StoreFacade>().PerformanceRewardEnd();
    Get<ChargeCashFacade>().RefreshLobbyButton();
    Get<StoreRefreshObserver>().RefreshStorePage();
    Get<PlayerBagFacade>().RefreshBagHint();
    Get<StoreFacade>().RefreshEvolveStore();
  });
  Get<ClaimRewardPerformanceObserver>().StartFlow(awards);
}

void StoreSetter::SetUp() {
  StoreFacade& store = Get<StoreFacade>();
  store.SetUp();
  store.RegisterOnCurrencyUpdated([] {
    Get<CurrencyBarFacade>().RefreshCurrencyWithFlyAnim();
    Get<PlayerBagFacade>().RefreshBagHint();
    Get<ChargeCashFacade>().RefreshLobbyButton();
  });
  store.RegisterOnPruchasedCurrencyEvent([] {
    Get<LobbyEventButtonFacade>().RefreshPanelFromServer(false);
    EventQuestSetter::RefreshButtons();
  });
  store.RegisterPlayChestAwardsEvent(PlayStorePurchaseAwards);
  store.RegisterOnNeedRebuildBagEvent([] {
    Get<PlayerBagFacade>().RebuildCurrentBag();
    Get<PlayerBagFacade>().RefreshBagHint();
  });
  store.RegisterOnOpenHeroDetail([](int heroId) { Get<GiftPackFacade>().OpenHeroDetail(heroId); });
  store.RegisterOnClickPurchaseSeasonPassEvent([] {
    Get<SeasonPassFacade>().OpenPurchaseDialogFromStore();
    Get<PlayerBagFacade>().RefreshBagHint();
  });
  store.RegisterOnClickSpecificHeroChest([](int index) { Get<SpecificHeroChestFacade>().Open(index); });
  Get<StoreTagsSetter>().RegisterOnNeedRefreshBagHint([] { Get<PlayerBagFacade>().RefreshBagHint(); });
  Get<ChestProbabilityFacade>().SetUp();
  PurchaseByCashFacade& cash = Get<PurchaseByCashFacade>();
  cash.SetUp();
  // A purchase by cash starts no reward performance here: it refreshes the mails, the first
  // top-up's button and the event panel directly.
  cash.RegisterOnPurchaseByCashSuccess([] {
    Get<MailFacade>().RefreshMail();
    Get<FirstTopUpFacade>().RefreshEnterButtonState();
    Get<LobbyEventButtonFacade>().RefreshPanelDirectly(false);
  });
}

}  // namespace zandrel
