/*
 * Carries the player from the lobby into a battle and back. The start of a battle puts the lobby's
 * polling and timers to sleep, registers for the return and passes the battle's data on. The
 * return reads the lobby's data again, shows the lobby and then plays the gains that fit the game
 * mode. Callbacks link these stages, so the gains wait for the reads.
 */
#include "scenes/main/battle_transit.h"

#include "app/game_time_facade.h"
#include "app/lifecycle/start_the_day_facade.h"
#include "app/model/arena_standing.h"
#include "app/model/currencies.h"
#include "app/widgets/loading_page.h"
#include "decks/player_bag_facade.h"
#include "heroes/model/hero_achievements.h"
#include "lobby/currency_bar_facade.h"
#include "lobby/deck_check_facade.h"
#include "lobby/lobby_facade.h"
#include "lobby/lower_bar_menu_facade.h"
#include "lobby/notices/ratings_app_facade.h"
#include "lobby/player_info_bar_facade.h"
#include "lobby/prepare_battle_observer.h"
#include "lobby/transit_battle_room_facade.h"
#include "modes/arena/arena_facade.h"
#include "modes/arena/arena_level_up_facade.h"
#include "modes/challenges/challenge_facade.h"
#include "modes/contest/contest_facade.h"
#include "modes/history/model/battle_history.h"
#include "modes/season/start_new_season_facade.h"
#include "net/polling.h"
#include "net/unheard_writes.h"
#include "offers/event_buttons/lobby_event_button_facade.h"
#include "offers/gift_packs/gift_pack_facade.h"
#include "offers/milestones/milestone_facade.h"
#include "offers/model/gift_packs.h"
#include "rewards/model/holiday_doubles.h"
#include "rewards/model/quests.h"
#include "rewards/model/season_pass.h"
#include "rewards/season_pass/season_pass_facade.h"
#include "scenes/main/reward_setters.h"
#include "scenes/scene_services.h"
#include "social/friends/friend_panel_facade.h"
#include "social/guild/page/guild_page_facade.h"
#include "social/guild_war/guild_war_setter.h"
#include "social/model/player_identity_steps.h"
#include "store/chests/chest_facade.h"
#include "store/page/store_refresh_observer.h"
#include "ui/pages/scrolling_screen_presenter.h"

namespace zandrel {
namespace {

// Four calls have a counterpart in WakeLobby: the polling, the server time, the hourly season
// check and the day's facade. Anything else stopped here has to be started again there, or it
// stays stopped after the first battle.
void PutLobbyToSleep() {
  Get<PollingSenderFacade>().OnEnterBattleRoom();
  Get<GameTimeFacade>().StopUpdateServerTime();
  Get<StartNewSeasonFacade>().StopEveryHourChecking();
  Get<StartTheDayFacade>().EnterBattleRoom();
  // Has to happen before the battle, since the return reads the chest slots anew.
  Get<ChestFacade>().RecordPrevChestInfo();
  Get<TransitBattleRoomFacade>().HideLobbyRoom();
}

// What the lobby redraws directly after a battle relies on these reads; the chest slots in
// WakeLobby are one case. A feature redrawn that way needs its command in this list. The steps are
// plain pointers to services and own nothing, so the commands must outlive the run.
std::vector<QueuedCommandSequenceTrigger::Step> ReturnSteps() {
  // clang-format off
  return {
      &Get<GetServerTimeQueueCommand>(),
      &Get<UpdateCurrencyDisplayQueueCommand>(),
      &Get<GetChestSlotInfoQueueCommand>(),
      &Get<GetMasterInfoQueueCommand>(),
      &Get<GetQuestInfoQueueCommand>(),
      &Get<GetHolidayDoubleInfoQueueCommand>(),
      &Get<GetRecommendPackInfoAfterBattleQueueCommand>(),
      &Get<GetSelfIdentityQueueCommand>(),
      &Get<GetSeasonPassInfoQueueCommand>(),
      &Get<GetArenaRankQueueCommand>(),
      &Get<GetChestAcceleratorDateQueueCommand>(),
      &Get<GetHeroAchievementInfoQueueCommand>(),
  };
  // clang-format on
}

// Moves the row and the lower bar together. ReturnToLobbyRoom has just selected the lobby's
// button, so switching the page alone would leave the bar pointing at the wrong page.
void GoToPage(ScrollScreenSlotType page) {
  Get<ScrollingScreenPresenter>().SwitchPage(page);
  Get<LowerBarMenuFacade>().SetSelectButton(page);
}

void ShowContestGains(const TransitToLobbyRoomData& data) {
  Get<ContestBattleEntranceFacade>().OpenPanel();
  Get<CurrencyBarFacade>().RefreshCurrencyWithFlyAnim();
  Get<SeasonPassFacade>().RefreshEnterSeasonPassButtonWithFlyAnim(data.SeasonPassExp);
}

void ShowGuildWarGains(const TransitToLobbyRoomData& data) {
  GoToPage(ScrollScreenSlotType::Community);
  Get<GuildWarBattleEndEventObserver>().OnBattleEnd(data.EnterGuildWarData);
  // The war's map and stronghold lie over the lobby's bar, and their headers keep the screen's title.
  Get<CurrencyBarFacade>().RefreshCurrencyWithFlyAnim(CurrencyBarFacade::FlightEnd::BelowHeader);
}

// The other modes let the currency fly to its bar; here the bars are redrawn at once.
void ShowChallengeGains() {
  GoToPage(ScrollScreenSlotType::Challenge);
  Get<ChallengeFacade>().RefreshChallengeResultAfterBattleOver();
  Get<CurrencyBarFacade>().RefreshCurrencyDirectly();
  Get<SeasonPassFacade>().RefreshEnterSeasonPassButtonDirectly();
  Get<ArenaFacade>().RefreshEnterArenaButtonDirectly();
}

// Leaves out the arena button, which StartFollowUpFlows_ refreshes as its first step.
void ShowOrdinaryGains(const TransitToLobbyRoomData& data) {
  Get<CurrencyBarFacade>().RefreshCurrencyWithFlyAnim();
  Get<SeasonPassFacade>().RefreshEnterSeasonPassButtonWithFlyAnim(data.SeasonPassExp);
  Get<FriendPanelFacade>().RefreshFriendPanelAfterCheck();
}

void WakeLobby() {
  // Redraws the slots before the new chest's animation, so that it plays over their current state.
  Get<ChestFacade>().RefreshAllChestSlotDirectly();
  Get<ChestFacade>().PlayGetNewChestAnim();
  Get<PlayerBagFacade>().RebuildCurrentBag();
  Get<ILobbyFacade>().UpdateLobbyInfo();
  Get<ILobbyFacade>().RefreshPortrait();
  Get<PlayerInfoBarFacade>().UpdatePlayerInfoWithAnim();
  Get<ChallengeFacade>().CheckChallengeUnLocked();
  Get<GuildPageFacade>().RefreshGuildPage();
  Get<PollingSenderFacade>().OnEnterLobbyRoom();
  Get<GameTimeFacade>().StartUpdateServerTime();
  Get<StartNewSeasonFacade>().StartEveryHourChecking();
  // What a write whose answer went unheard did, if the server was slower than the read after it.
  Get<UnheardWrites>().ReadIfUnsettled();
  // Comes last, so that if a new day is reported here, its handlers meet a lobby whose polling and
  // timers are running again.
  Get<StartTheDayFacade>().EnterLobbyFromBattleRoom();
}

}  // namespace

void TransitBattleRoomSetter::SetUp() {
  // The handler holds `this`, so the setter must live as long as it stays registered.
  Get<PrepareBattleObserver>().RegisterOnStartBattle({this, &TransitBattleRoomSetter::EnterBattleRoom_});
}

void TransitBattleRoomSetter::EnterBattleRoom_(const TransitToBattleRoomData& data) {
  const bool needsDeckCheck = data.GameMode == GameMode::EventBattleMode;
  // Returns before anything is put to sleep, so a refused start leaves the lobby running as it
  // was. Modes other than the event battle skip the deck check.
  if (needsDeckCheck && !Get<DeckCheckFacade>().CheckDeckIsReady(data.BattleRoomMode)) return;
  PutLobbyToSleep();
  auto& battleRoom = Get<TransitBattleRoomObserver>();
  // Registered before the battle room is entered, so that the way back is in place however soon
  // the battle ends.
  battleRoom.RegisterOnEnterLobbyRoomEvent({this, &TransitBattleRoomSetter::OnEnterLobbyRoomEvent_});
  battleRoom.InvokeEnterBattleRoom(data);
}

void TransitBattleRoomSetter::OnEnterLobbyRoomEvent_(const TransitToLobbyRoomData& data) {
  // Copies `data`, since the callback runs after the reads, when the reference may no longer be
  // valid.
  Get<TransitBattleRoomProtocolHandler>().ReturnToLobbyRoom([data] {
    Get<BattleEndEnterLobbySetter>().StartPerformance(data);
    Get<GiftPackMilestoneFacade>().GetMilestoneStoreStateIfNeed();
    Get<LobbyEventButtonFacade>().RefreshPanelFromServer(false);
    EventQuestSetter::RefreshButtons();
  });
}

void TransitBattleRoomProtocolHandler::ReturnToLobbyRoom(Callback<> onShown) {
  // The battle history isn't among ReturnSteps; the flag leaves it to a later refresh.
  Get<GetPlayerBattleHistoryQueueCommand>().SetBattleHistoryCanBeRefreshFlag();
  // One chain step runs the whole list and calls `next` when the list is done, which leads to the
  // second callback. The step captures `this` for `runner_`, so the handler must outlive the
  // reads.
  chain_.Run({ResumableChain::Read([this](Callback<> next) { runner_.Run(ReturnSteps(), next); })}, [onShown] {
    // The lobby is shown and its button selected before the loading page is hidden; `onShown`
    // comes after that, so the gains aren't played behind the page.
    Get<TransitBattleRoomFacade>().ShowLobbyRoom();
    Get<LowerBarMenuFacade>().SetSelectButton(ScrollScreenSlotType::Lobby);
    Get<CheckLoginDataPagePresenter>().Hide();
    onShown();
  });
}

void BattleEndEnterLobbySetter::StartPerformance(const TransitToLobbyRoomData& data) {
  if (data.GameMode == GameMode::ContestMode) {
    ShowContestGains(data);
  } else if (data.GameMode == GameMode::GuildWarMode) {
    ShowGuildWarGains(data);
  } else if (data.GameMode == GameMode::Challenge) {
    ShowChallengeGains();
  } else {
    // Starts the chain without waiting for its end: the ordinary gains and WakeLobby follow in
    // this same call, even if a step of the chain is still open.
    StartFollowUpFlows_(data);
    ShowOrdinaryGains(data);
  }
  WakeLobby();
}

void BattleEndEnterLobbySetter::StartFollowUpFlows_(const TransitToLobbyRoomData& data) {
  // A Read step holds the chain until it calls `next`, so the arena's flight, the level-up, the
  // rating and the season check follow one another; a Do step has no `next` to call. With an arena
  // level of 3 before the battle, both the level-up and the rating flow get 3, whatever the level
  // is now. For a spectator the last two steps run but do nothing.
  followUps_.Run({
      ResumableChain::Read([](Callback<> next) { Get<ArenaFacade>().RefreshEnterArenaButtonWithFlyAnim(next); }),
      ResumableChain::Read([data](Callback<> next) {
        Get<ArenaLevelUpFlowFacade>().StartLevelUpFlow(data.BeforeBattleArenaLevel,
                                                       data.IsPlayerRankHighestBeforeBattle, next);
      }),
      ResumableChain::Read([rank = data.BeforeBattleArenaLevel](Callback<> next) {
        Get<RatingsAppFacade>().StartRatingsAppFlow(rank, next);
      }),
      ResumableChain::Read([](Callback<> next) { Get<StartNewSeasonFacade>().StartManualCheckingFlow(next); }),
      ResumableChain::Do([data] {
        if (!data.IsSpectateMode) Get<GiftPackFacade>().OpenRecommendPackPanel();
      }),
      ResumableChain::Do([data] {
        if (!data.IsSpectateMode) Get<StoreRefreshObserver>().RefreshStorePage();
      }),
  });
}

}  // namespace zandrel
