/*
 * Wires the lobby's chests, claim flow, quests, event quests, season pass and reissued battle
 * results to the screens they affect. The SetUp methods prepare their facades and hand them
 * callbacks, which run later when a facade raises its event and mostly look their targets up
 * through Get at that moment. The claim flow has the widest reach: its end redraws the currency
 * bar, bag, chest slots, store and lobby buttons, then runs the notification queue. StartFlow
 * differs from the rest, as it starts work at once and reports its end through the callback it is
 * given.
 */
#include "scenes/main/reward_setters.h"

#include "app/model/notifications.h"
#include "app/platform/ads_facade.h"
#include "battle/result/reissue_battle_result_facade.h"
#include "decks/player_bag_facade.h"
#include "heroes/hero_card_detail_observer.h"
#include "lobby/currency_bar_facade.h"
#include "lobby/lobby_facade.h"
#include "lobby/player_info_bar_facade.h"
#include "modes/challenges/challenge_facade.h"
#include "offers/event_buttons/lobby_event_button_facade.h"
#include "offers/gift_packs/gift_pack_facade.h"
#include "offers/top_ups/top_ups_facade.h"
#include "rewards/claim/notification_goods_facade.h"
#include "rewards/claim_flow_facade.h"
#include "rewards/event_quests/event_quest_facade.h"
#include "rewards/event_quests/event_quest_presenters.h"
#include "rewards/quests/quest_facade.h"
#include "rewards/season_pass/season_pass_facade.h"
#include "scenes/scene_services.h"
#include "store/chests/chest_facade.h"
#include "store/chests/specific_hero_chest_facade.h"
#include "store/page/store_facade.h"
#include "store/page/store_refresh_observer.h"

namespace zandrel {
namespace {

// An ad closed before its end opens nothing, and says so; one that failed to play still opens the chest.
void PlayAdsForChest(bool skipAds, Callback<> claim) {
  Get<CompositeAdsPlayer>().PlayAdsForReward(skipAds, std::move(claim), "ChestAdNotWatched");
}

// Runs when the claim flow ends, with the gains to fly to the currency bar. The redraws come first
// and the notification queue last.
void RefreshLobbyAfterRewards(const std::vector<FlyCurrencyRequest>& gains) {
  Get<CurrencyBarFacade>().PerformFlyAnim(gains);
  Get<PlayerBagFacade>().RebuildCurrentBag();
  Get<ChestFacade>().RefreshAllChestSlotDirectly();
  Get<StoreRefreshObserver>().RefreshStorePage();
  Get<LobbyEventButtonFacade>().RefreshPanelFromServer(false);
  EventQuestSetter::RefreshButtons();
  Get<ILobbyFacade>().UpdateQuestInfo();
  Get<StoreFacade>().PerformanceRewardEnd();
  Get<ChargeCashFacade>().RefreshLobbyButton();
  // The gift pack offer waits for the end of the queue, so it is registered before Execute: a
  // queue that finished at once would otherwise miss it. The offer gets its own callback to redraw
  // the store page, in addition to the redraw above.
  Get<GetNotificationQueueCommand>().RegisterOnEndOfExecuted(
      [] { Get<GiftPackFacade>().PopRecommendPackIfNeed([] { Get<StoreRefreshObserver>().RefreshStorePage(); }); });
  Get<GetNotificationQueueCommand>().Execute();
}

}  // namespace

void ChestSetter::SetUp() {
  auto& chests = Get<ChestFacade>();
  chests.SetUp();
  chests.RegisterOnNeedPlayAds(PlayAdsForChest);
  Get<SpecificHeroChestFacade>().SetUp();
  chests.RegisterOpenPurchaseSeasonPass([] { Get<SeasonPassFacade>().OpenPurchaseDialogFromStore(); });
  // The hero shown need not be owned, so it opens in the Demo group with the owned details
  // enabled. The caller's onClosed travels in the panel's events, which is how the chest side
  // learns that the panel has closed.
  chests.RegisterOnNeedOpenHeroDetail([](int heroId, Callback<> onClosed) {
    Get<HeroCardDetailObserver>().OpenPanel(
        {heroId, HeroBagGroupType::Demo},
        {.EnableOwnedRelatedInfo = true, .EventsData = {.OnPanelClosedEvent = onClosed}});
  });
}

void ClaimRewardPerformanceSetter::SetUp() {
  auto& flow = Get<ControlClaimRewardPerformanceFlowFacade>();
  flow.SetUp();
  flow.RegisterOnNeedRefreshLobbyHero([] { Get<ILobbyFacade>().RefreshPortraitFromProtocol(); });
  // Bound to the facade object itself, not looked up on each call like the lambdas around it, so
  // that object has to live as long as this registration.
  flow.RegisterOnAwardGranted({&Get<NotificationGoodsFacade>(), &NotificationGoodsFacade::RecordGoodsHintToLocal});
  flow.RegisterOnFlowEnd(RefreshLobbyAfterRewards);
}

void QuestSetter::SetUp() {
  auto& quests = Get<QuestFacade>();
  quests.SetUp();
  // Hiding and showing the bar also start and cancel the quest timers. The two callbacks form a
  // pair: work added to one usually needs its counterpart in the other.
  quests.RegisterOnHidePlayerInfoBar([] {
    Get<PlayerInfoBarFacade>().Hide();
    Get<QuestFacade>().SetTimer();
  });
  quests.RegisterOnShowPlayerInfoBar([] {
    Get<PlayerInfoBarFacade>().Show();
    Get<QuestFacade>().CancelAllTimer();
    Get<ILobbyFacade>().UpdateQuestInfo();
  });
  quests.RegisterOnQuestsFetched([] { Get<ILobbyFacade>().UpdateQuestInfo(); });
}

void EventQuestSetter::SetUp() {
  Get<EventQuestFacade>().SetUp();
  Get<LobbyReturningPlayerQuestButtonFacade>().SetUp();
  Get<LobbyNoviceQuestButtonFacade>().SetUp();
  // One handler serves both buttons because the event id comes from the button clicked; it
  // captures nothing, so it can be copied freely.
  const auto open = [](int eventId) { Get<EventQuestFacade>().OpenPanel(eventId); };
  Get<LobbyReturningPlayerQuestButtonFacade>().RegisterOnClick(open);
  Get<LobbyNoviceQuestButtonFacade>().RegisterOnClick(open);
}

void EventQuestSetter::OnUpdate(float deltaTime) {
  Get<EventQuestFacade>().OnUpdate(deltaTime);
  Get<LobbyReturningPlayerQuestButtonFacade>().OnUpdate(deltaTime);
  Get<LobbyNoviceQuestButtonFacade>().OnUpdate(deltaTime);
}

// Shared by the end of the claim flow here and by the guild wiring after a join, since both may
// move an event quest forward.
void EventQuestSetter::RefreshButtons() {
  Get<LobbyReturningPlayerQuestButtonFacade>().Refresh();
  Get<LobbyNoviceQuestButtonFacade>().Refresh();
}

void SeasonPassSetter::SetUp() {
  auto& pass = Get<SeasonPassFacade>();
  pass.SetUp();
  pass.RegisterOnHidePlayerInfoBar([] { Get<PlayerInfoBarFacade>().Hide(); });
  pass.RegisterOnShowPlayerInfoBar([] { Get<PlayerInfoBarFacade>().Show(); });
  pass.RegisterOnExitSeasonPassPanelEvent([] { Get<ILobbyFacade>().UpdateQuestInfo(); });
  // A bought pass reaches beyond its own panel: the store, the challenges and the lobby's charge
  // button are redrawn too.
  pass.RegisterOnPurchaseSuccess([] {
    Get<StoreRefreshObserver>().OnPurchaseSeasonPass();
    Get<ChallengeFacade>().RefreshContent();
    Get<ChargeCashFacade>().RefreshLobbyButton();
  });
  pass.RegisterRefreshCurrencyWithFlyAnim([] { Get<CurrencyBarFacade>().RefreshCurrencyWithFlyAnim(); });
}

// Calls onEnd whether or not anything was reissued, after the redraws if there are some. With
// hasReissue false the three redraws are skipped and onEnd still runs, so a caller can chain its
// next step on it. The lambda keeps its own copy of onEnd, as the flow may finish after this call
// has returned.
void ReissueBattleResultSetter::StartFlow(Callback<> onEnd) {
  Get<ReissueBattleResultFacade>().StartReissueBattleResultFlow([onEnd](bool hasReissue) {
    if (hasReissue) {
      Get<CurrencyBarFacade>().RefreshCurrencyDirectly();
      Get<SeasonPassFacade>().RefreshEnterSeasonPassButtonDirectly();
      Get<ChestFacade>().RefreshAllChestSlotDirectly();
    }
    onEnd();
  });
}

}  // namespace zandrel
