/*
 * Wires the lobby's offers to the store, the bag's dots, the mails and the event buttons, and
 * decides where a touched event button leads. For a button, the carousel calls DirectToObtainWay
 * with the button's definition, and the obtain way found in it picks the page to open. The other
 * setters register callbacks that look their targets up when they fire. The milestone section in
 * the store and the milestone screen are two facades, joined by the callback that
 * GiftPackMilestoneSetter registers.
 */
#include "scenes/main/offer_setters.h"

#include "app/cooling_store_observer.h"
#include "app/model/ads_state.h"
#include "decks/player_bag_facade.h"
#include "lobby/lower_bar_menu_facade.h"
#include "modes/coin_event/bet_wheel/bet_wheel_facade.h"
#include "modes/coin_event/box_lottery/box_lottery_facade.h"
#include "modes/coin_event/lucky_wheel/lucky_wheel_facade.h"
#include "modes/coin_event/poking_lottery/poking_lottery_facade.h"
#include "modes/live/live_event_facade.h"
#include "offers/event_buttons/lobby_event_button_facade.h"
#include "offers/gift_packs/gift_pack_facade.h"
#include "offers/milestones/milestone_facade.h"
#include "offers/monthly_cards/monthly_card_facade.h"
#include "offers/tiered_top_up/tiered_top_up_facade.h"
#include "rewards/event_quests/event_quest_facade.h"
#include "rewards/model/season_pass.h"
#include "rewards/season_pass/season_pass_facade.h"
#include "scenes/main/store_setters.h"
#include "scenes/scene_services.h"
#include "social/mail/mail_facade.h"
#include "store/page/store_facade.h"
#include "store/page/store_refresh_observer.h"
#include "ui/pages/scrolling_screen_presenter.h"

namespace zandrel {
namespace {

// Maps a button's obtain way to one page. The branches that return a call's result compile only
// while that call returns void, so giving such a method a return value means splitting the line.
void DirectToObtainWay(const EventButtonDefine& define) {
  switch (GetEventButtonDefineProtocolModel::GetObtainWayType(define)) {
    case ObtainWayType::ToStore:
      // Switching the page does not go through the lower bar here, so the bar's selected button is
      // set as a second step; without it the bar could still mark the page the player came from.
      Get<ScrollingScreenPresenter>().SwitchPage(ScrollScreenSlotType::Store);
      return Get<LowerBarMenuFacade>().SetSelectButton(ScrollScreenSlotType::Store);
    case ObtainWayType::ToEventQuest:
      // The event's id comes out of the Redirect. When none can be read from it, the optional is
      // empty and the touch opens nothing.
      if (const std::optional<int> id = ObtainWayParser::TryGetEventID(define.Redirect))
        Get<EventQuestFacade>().OpenPanel(*id);
      return;
    case ObtainWayType::ToSeasonPass:
      return Get<SeasonPassFacade>().ShowSeasonPassPanelToTargetLevel(SeasonPassLevelSettingTable::PokerSkinLevel());
    case ObtainWayType::ToTieredTopUp:
      if (const std::optional<int> id = ObtainWayParser::TryGetEventID(define.Redirect))
        Get<TieredTopUpEventFacade>().OpenPanel(*id);
      return;
    case ObtainWayType::ToEventStore:
      return Get<CoolingStoreObserver>().OpenCoolingStore(CoolingStoreType::Event);
    case ObtainWayType::ToCoinCollectionEvent:
      return Get<LuckyWheelFacade>().OpenPanel();
    case ObtainWayType::ToBetWheel:
      return Get<BetWheelFacade>().OpenPanel();
    case ObtainWayType::ToLittleMary:
      return Get<BoxLotteryFacade>().OpenPanel();
    case ObtainWayType::ToAILiveStreaming:
      return Get<AIDrawEventFacade>().Open(0);
    case ObtainWayType::ToPokingLottery:
      return Get<PokingLotteryFacade>().OpenPanel();
    // An obtain way without a page of its own here, including one added later, is ignored.
    default:
      return;
  }
}

}  // namespace

void GiftPackSetter::SetUp() {
  GiftPackFacade& packs = Get<GiftPackFacade>();
  packs.SetUp();
  packs.RegisterOnRebuildGiftPackEvent([] { Get<StoreRefreshObserver>().RefreshStorePage(); });
  packs.RegisterOnNeedRefreshBagHint([] { Get<PlayerBagFacade>().RefreshBagHint(); });
  packs.RegisterOnPlayAwards(PlayStorePurchaseAwards);
  // The store is scrolled to its top before the page switches to it, so the player arrives at the
  // top and not at an earlier scroll position.
  packs.RegisterOnGoToStore([] {
    Get<StoreFacade>().ScrollStoreToTop();
    Get<ScrollingScreenPresenter>().SwitchPage(ScrollScreenSlotType::Store);
    Get<LowerBarMenuFacade>().SetSelectButton(ScrollScreenSlotType::Store);
  });
}

void SpecialStoreSetter::SetUp() {
  MonthlyCardFacade& cards = Get<MonthlyCardFacade>();
  cards.SetUp();
  cards.RegisterOnPurchaseSucceed([] { Get<MailFacade>().RefreshMail(); });
  cards.RegisterOnReceivedPurchasedAwardFlowEnd([] { Get<LobbyEventButtonFacade>().RefreshPanelDirectly(false); });
  cards.RegisterOnNeedRefreshStorePage([] { Get<StoreRefreshObserver>().RefreshStorePage(); });
  // A function is stored, not its result, so the ads button learns of a card bought during the
  // session the next time it asks.
  Get<AdsButtonBuilder>().IsNoAdsCardPurchased = [] {
    return Get<MonthlyCardPurchaseStateParser>().IsNoAdsCardPurchased();
  };
  // In the lobby's set-up GiftPackMilestoneSetter runs earlier and has already registered its
  // opening callback on this facade, so this SetUp has to leave that registration standing.
  Get<ShopGiftPackMilestoneFacade>().SetUp();
}

void GiftPackMilestoneSetter::SetUp() {
  GiftPackMilestoneFacade& milestones = Get<GiftPackMilestoneFacade>();
  milestones.SetUp();
  milestones.RegisterOnNeedRefreshBagHint([] { Get<PlayerBagFacade>().RefreshBagHint(); });
  Get<ShopGiftPackMilestoneFacade>().RegisterOnOpenGiftPackEvent(
      [](PackageType type) { Get<GiftPackMilestoneFacade>().OpenPanel(type); });
}

void LobbyEventButtonSetter::SetUp() {
  auto& carousel = Get<LobbyEventButtonFacade>();
  // Registered before the carousel's own set-up, so a button has its destination from the moment
  // the carousel is ready.
  carousel.RegisterOnDirectToObtainWay(DirectToObtainWay);
  carousel.SetUp();
}

void LobbyEventButtonSetter::OnUpdate(float deltaTime) { Get<LobbyEventButtonFacade>().OnUpdate(deltaTime); }

}  // namespace zandrel
