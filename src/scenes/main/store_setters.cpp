#include "scenes/main/store_setters.h"

#include "decks/player_bag_facade.h"
#include "lobby/currency_bar_facade.h"
#include "scenes/scene_services.h"
#include "store/cash/purchase_by_cash_facade.h"
#include "store/page/store_facade.h"

namespace zandrel {

void StoreSetter::SetUp() {
  StoreFacade& store = Get<StoreFacade>();
  store.SetUp();
  store.RegisterOnCurrencyUpdated([] {
    Get<CurrencyBarFacade>().RefreshCurrencyWithFlyAnim();
    Get<PlayerBagFacade>().RefreshBagHint();
    // TODO(offers): ChargeCashFacade::RefreshLobbyButton
  });
  store.RegisterOnPruchasedCurrencyEvent([] {
    // TODO(offers): LobbyEventButtonFacade::RefreshPanelFromServer, without its error dialog, then
    // LobbyReturningPlayerQuestButtonFacade::Refresh and LobbyNoviceQuestButtonFacade::Refresh
  });
  PurchaseByCashFacade& cash = Get<PurchaseByCashFacade>();
  cash.SetUp();
  cash.RegisterOnPurchaseByCashSuccess([] {
    // TODO(social): MailFacade::RefreshMail
    // TODO(offers): FirstTopUpFacade::RefreshEnterButton, then LobbyEventButtonFacade::RefreshPanelDirectly
  });
}

}  // namespace zandrel
