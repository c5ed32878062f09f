#include "scenes/main/unheard_write_setters.h"

#include "app/model/account_steps.h"
#include "app/model/arena_standing.h"
#include "decks/main_hero_bag_facade.h"
#include "decks/player_bag_facade.h"
#include "heroes/hero_card_detail_facade.h"
#include "heroes/model/hero_skins.h"
#include "heroes/model/player_heroes.h"
#include "lobby/currency_bar_facade.h"
#include "lobby/player_info_bar_facade.h"
#include "modes/arena/arena_facade.h"
#include "modes/coin_event/bet_wheel/bet_wheel_facade.h"
#include "modes/coin_event/box_lottery/box_lottery_facade.h"
#include "modes/coin_event/lucky_wheel/lucky_wheel_facade.h"
#include "modes/coin_event/poking_lottery/poking_lottery_facade.h"
#include "net/protocol_hooks.h"
#include "net/steps.h"
#include "offers/top_ups/top_ups_facade.h"
#include "rewards/model/quests.h"
#include "rewards/model/season_pass.h"
#include "rewards/quests/quest_facade.h"
#include "rewards/season_pass/season_pass_facade.h"
#include "scenes/scene_services.h"
#include "skins/store/select_hero_skin_facade.h"
#include "social/mail/mail_facade.h"
#include "store/page/store_facade.h"
#include "store/page/store_refresh_observer.h"
#include "ui/dialogs/purchase_dialog_facade.h"

namespace zandrel {
namespace {

// A write whose answer went unheard may have spent, paid or raised anything that the player holds. What such writes
// change is read again, each read a step of its own: the balances first, the player's level, the heroes, their skins,
// the season pass, the quests and the daily gifts, the trophy road's claims, the mails, and the draw state of an open
// coin game. Then every screen that shows them, or offered something on them, shows what the server holds: a dialog
// whose offer stood on the state of before closes, and opened again offers what holds now.
class UnheardWriteReader {
 public:
  static constexpr bool kAutoBind = true;

  void Read() {
    chain_.Run({&Get<ReadAgain<GetPlayerCurrencyQueueCommand>>(), &Get<ReadAgain<GetMasterInfoQueueCommand>>(),
                &Get<ReadAgain<GetPlayerAllHeroesInfoQueueCommand>>(), &Get<ReadAgain<GetPlayerHeroSkinQueueCommand>>(),
                &Get<ReadAgain<GetSeasonPassInfoQueueCommand>>(), &Get<ReadAgain<GetQuestInfoQueueCommand>>(),
                &Get<ReadAgain<GetDailyGiftInfoQueueCommand>>(), &Get<ReadAgain<GetArenaAwardInfoQueueCommand>>()},
               ShowAsRead_);
  }

 private:
  static void ShowAsRead_() {
    CurrencyBarFacade& bar = Get<CurrencyBarFacade>();
    bar.RefreshCurrencyWhenSpend();
    bar.RefreshCurrencyWithFlyAnim();
    Get<PlayerInfoBarFacade>().UpdatePlayerInfoDirectly();
    Get<ChargeCashFacade>().RefreshLobbyButton();
    if (Get<PurchaseDialogFacade>().IsOpen()) Get<PurchaseDialogFacade>().Hide();
    Get<SeasonPassFacade>().ShowAsRead();
    Get<QuestFacade>().ShowAsRead();
    Get<ArenaFacade>().RefreshPanel();
    Get<ArenaFacade>().RefreshEnterArenaButtonDirectly();
    Get<MailFacade>().ReadAgain();
    // An open game of the coin event reads its own draw state again, a step of its own, and shows it with the coins.
    Get<LuckyWheelFacade>().ShowAsRead();
    Get<BetWheelFacade>().ShowAsRead();
    Get<BoxLotteryFacade>().ShowAsRead();
    Get<PokingLotteryFacade>().ShowAsRead();
    // A level bought, a skin, or the cards of a chest: the hero's card and the bag show them, and a skin's dialog
    // offers only what is not yet owned.
    Get<HeroCardDetailFacade>().RefreshPanel();
    Get<SelectHeroSkinFacade>().RefreshPanel();
    Get<MainHeroBagFacade>().RefreshPanel();
    Get<PlayerBagFacade>().RefreshBagHint();
    StoreFacade& store = Get<StoreFacade>();
    // A store not yet visited reads all as it is first opened.
    if (store.CheckHasEverEnterStore()) store.ReadAll([] { Get<StoreRefreshObserver>().RefreshStorePage(); });
  }

  QueuedCommandSequenceTrigger chain_;
};

}  // namespace

void UnheardWriteSetter::SetUp() {
  Get<ProtocolHooks>().ReadAfterUnheardWrite = [] { Get<UnheardWriteReader>().Read(); };
}

}  // namespace zandrel
