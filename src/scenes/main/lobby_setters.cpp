/*
 * Starts the main scene's loading and connects lobby features that do not know each other.
 * LoadingLobbyRoomSetter comes first in the scene and sends the first request; the other setters
 * mostly register callbacks, which look up their target when they fire. A button press or a
 * panel's event thus goes from the feature that raises it, through a callback here, to the feature
 * that answers.
 */
#include "scenes/main/lobby_setters.h"

#include "battle/spectating/spectate_battle_facade.h"
#include "heroes/hero_card_detail_observer.h"
#include "lobby/currency_bar_facade.h"
#include "lobby/lobby_facade.h"
#include "lobby/manual/game_manual.h"
#include "lobby/notices/web_announcement_facade.h"
#include "lobby/player_info_bar_facade.h"
#include "lobby/settings/player_game_setting_facade.h"
#include "modes/arena/arena_facade.h"
#include "modes/boards/ranking_boards_facade.h"
#include "modes/history/battle_history_facade.h"
#include "modes/playground/playground_handlers.h"
#include "offers/event_buttons/lobby_event_button_facade.h"
#include "offers/piggy_bank/piggy_bank_facade.h"
#include "offers/tiered_top_up/tiered_top_up_facade.h"
#include "rewards/quests/quest_facade.h"
#include "scenes/common_modules.h"
#include "scenes/main/loading.h"
#include "scenes/scene_services.h"
#include "social/mail/mail_facade.h"
#include "store/cash/recover_purchased_facade.h"
#include "ui/touch/touch_effects.h"

namespace zandrel {

void LoadingLobbyRoomSetter::SetUp() {
  Get<CommonSetter>().SetUp();
  // A damaged table throws here, before the canvases are placed and before any request is sent.
  // The request comes last because its answers need the tables and the loading page; it returns at
  // once, so the other set-ups run while it is under way.
  GameDefineSetter::SetUp();
  LoadLobbySceneSetter::SetUp();
  Get<PrepareStartSetter>().SendProtocol();
}

void ArenaSetter::SetUp() {
  Get<ArenaFacade>().SetUp();
  auto& arena = Get<ArenaObserver>();
  arena.OnArenaPanelOpened = [] { Get<PlayerInfoBarFacade>().Hide(); };
  // Undoes the hiding done on opening, so the two handlers must stay a pair. The quest information
  // is updated too, as it may have changed during the visit.
  arena.OnArenaPanelClosed = [] {
    Get<PlayerInfoBarFacade>().Show();
    Get<ILobbyFacade>().UpdateQuestInfo();
  };
  // The arena's panel is refreshed when the hero's detail closes, through an event passed along
  // with this one opening.
  arena.OpenHeroDetailPanel = [](int heroId) {
    Get<HeroCardDetailObserver>().OpenPanel(
        {heroId, HeroBagGroupType::Demo},
        {.EventsData = {.OnPanelClosedEvent = [] { Get<ArenaFacade>().RefreshPanel(); }}});
  };
}

void LobbySetter::SetUp() {
  Get<ILobbyFacade>().RegisterOnClickQuest([] { Get<QuestFacade>().OpenPanel(); });
  Get<ILobbyFacade>().RegisterOnClickRankingBoard([] { Get<RankingBoardBasePanelFacade>().OpenStartUpPage(); });
  Get<ILobbyFacade>().RegisterOnClickBattleHistory([] { Get<BattleHistoryFacade>().OpenPanel(); });
  Get<ILobbyFacade>().RegisterOnClickOpenWebAWebAnnouncement(
      [] { Get<WebAnnouncementFacade>().OpenPageFromLobbyMenu(); });
  Get<ILobbyFacade>().RegisterOnClickSettingButtonEvent([] { Get<PlayerGameSettingFacade>().OpenPanel(); });
  Get<ILobbyFacade>().RegisterOnClickMailButtonEvent([] { Get<MailFacade>().OpenPanel(); });
  Get<ILobbyFacade>().RegisterOnClickGameManual(
      [] { Get<GameManualPresenter>().OpenPage(GameManualPageType::GameRules); });
  Get<ILobbyFacade>().RegisterOnNeedStartPlayground([] { Get<PlaygroundModeHandler>().Open(); });
  // The buttons' handlers are all registered by now, so the page never starts with a button that
  // leads nowhere.
  Get<ILobbyFacade>().SetUp();
  // The touch effects and spectating have no set-up row of their own in the scene's table, so they
  // depend on this one.
  Get<TouchScreenEFXPresenter>().SetUp();
  Get<SpectateBattleFacade>().SetUp();
}

void PiggyBankSetter::SetUp() {
  Get<PiggyBankFacade>().SetUp();
  Get<CurrencyBarFacade>().RegisterOnRefreshCurrencyWithFlyAnim(
      [] { Get<PiggyBankFacade>().RefreshPiggyBankWithCheckCanStorePiggyBank(); });
}

void RecoverPurchasedSetter::SetUp() {
  Get<PlayerGameSettingFacade>().RegisterOnNeedResumePurchase(
      [] { Get<RecoverPurchasedFacade>().StartRecoverPurchasedFlow(); });
  // The way back: once the recovered rewards have been played, the settings show the new balances.
  Get<RecoverPurchasedFacade>().RegisterOnRewardsPlayed([] { Get<PlayerGameSettingFacade>().RefreshBalances(); });
}

void TieredTopUpSetter::SetUp() {
  Get<TieredTopUpEventFacade>().RegisterOnNeedRefreshLobbyEventButton(
      [] { Get<LobbyEventButtonFacade>().RefreshPanelDirectly(false); });
}

}  // namespace zandrel
