/*
 * Ties the country event into the kernel and the lobby. The module function first binds the views,
 * then hands the lobby a set of callbacks that it runs at its own moments: loading tables, forcing
 * updates, placing views, refreshing. Last it registers the event's two writing commands, so that
 * an answer that went unheard leads to the facade's ShowAsRead.
 */
#include "modes/country/country_event_module.h"

#include <algorithm>

#include "app/model/account_steps.h"
#include "app/model/lobby_parts.h"
#include "framework/localization/language.h"
#include "framework/view/view_bindings.h"
#include "heroes/model/player_heroes.h"
#include "lobby/currency_bar_facade.h"
#include "modes/country/banner/banner_view.h"
#include "modes/country/boards/last_season_view.h"
#include "modes/country/boards/ranking_boards_view.h"
#include "modes/country/button/lobby_button_view.h"
#include "modes/country/country_event_facade.h"
#include "modes/country/model/country_event.h"
#include "modes/country/model/country_event_steps.h"
#include "modes/country/register/register_views.h"
#include "modes/country/reward_list/reward_list_view.h"
#include "modes/country/rules/rule_view.h"
#include "modes/country/season_end/season_end_result_view.h"
#include "net/protocols/modes/country_event.h"
#include "net/unheard_writes.h"
#include "social/identity/player_identity_facade.h"
#include "store/model/cooling_store_steps.h"
#include "ui/lobby_canvases.h"
#include "ui/pages/scrolling_screen_presenter.h"

namespace zandrel {
namespace {

// The callbacks ask the kernel for their objects only when they run, so adding them here creates
// none of the event's objects. They hold the kernel by reference, so it must outlive the lobby's
// lists.
void AddLobbyParts(Kernel& kernel, LobbyParts& parts) {
  // The path is built when the callback runs, and so follows the language set by then.
  parts.tables.Add([&kernel] {
    kernel.Get<LocalizationCountryEventRuleTable>().LoadLocalization(LanguageSetting::GetLocalizationRootPath() +
                                                                     "/CountryEvent/LocalizationCountryEventRule.csv");
  });
  // The last three are the commands that CountryCalculateResultEndHandler forces when a season's
  // results are final; the store's define is forced only here.
  parts.forceUpdate.Add([&kernel] {
    kernel.Get<GetCountryEventStoreDefineQueueCommand>().ForceUpdate();
    kernel.Get<GetCountryEventDefineQueueCommand>().ForceUpdate();
    kernel.Get<GetCountryEventRankingResultQueueCommand>().ForceUpdate();
    kernel.Get<GetPlayerLastSeasonRankingResultQueueCommand>().ForceUpdate();
  });
  parts.views.Add(LobbyViewPlace::RightColumnTop,
                  [&kernel](Object& column) { PlaceView(kernel.Get<LobbyCountryEventButtonView>(), column); });
  // The last-season, reward-list and rule views, which open from the banner's buttons, aren't
  // appended.
  parts.covers.Add([&kernel](ScrollingScreenPresenter& pages) {
    pages.AppendViewFactory(kernel.Get<IAssetKeyViewFactory<CountryEventBannerView>>());
    pages.AppendViewFactory(kernel.Get<IAssetKeyViewFactory<CountryEventRegisterPanelView>>());
    pages.AppendViewFactory(kernel.Get<IAssetKeyViewFactory<CountryEventRankingBoardsView>>());
    pages.AppendViewFactory(kernel.Get<IAssetKeyViewFactory<CountryEventSeasonEndResultView>>());
  });
  parts.refresh.Add(LobbyRefreshPlace::AfterNewSeason, [&kernel] {
    kernel.Get<CurrencyBarFacade>().RefreshCurrencyDirectly(CurrencyType::CountryEventCoin);
  });
  // RefreshLobbyButton drops the facade's waiting calls before it reads the data, so a repeated
  // lobby refresh leaves no earlier check of an expired define running beside the new one.
  parts.refresh.Add(LobbyRefreshPlace::End, [&kernel] { kernel.Get<CountryEventFacade>().RefreshLobbyButton(); });
}

}  // namespace

void CountryEventModule(Kernel& kernel) {
  // The lobby button is bound to a template, not to an asset-key factory like the rest, as it is
  // placed in the lobby's own column and not on the event's canvas.
  BindToTemplate<LobbyCountryEventButtonView>(kernel, "modes/country/lobby_button");
  BindToAssetKeyViewFactory<CountryEventBannerView, CountryEventCanvasAttr>(kernel, "modes/country/banner");
  BindToAssetKeyViewFactory<CountryEventRegisterPanelView, CountryEventCanvasAttr>(kernel, "modes/country/register");
  BindToAssetKeyViewFactory<CountryEventRankingBoardsView, CountryEventCanvasAttr>(kernel, "modes/country/boards");
  BindToAssetKeyViewFactory<CountryEventPrevSeasonGlobalRankingBoardView, CountryEventCanvasAttr>(
      kernel, "modes/country/last_season");
  BindToAssetKeyViewFactory<CountryEventRankingRewardListView, CountryEventCanvasAttr>(kernel,
                                                                                       "modes/country/reward_list");
  BindToAssetKeyViewFactory<CountryEventSeasonEndResultView, CountryEventCanvasAttr>(kernel,
                                                                                     "modes/country/season_end");
  BindToAssetKeyViewFactory<CountryEventRuleView, CountryEventCanvasAttr>(kernel, "modes/country/rules");
  AddLobbyParts(kernel, kernel.Get<LobbyParts>());
  // A choice of country, which may pay, and a season's reward: the event reads its own state again.
  kernel.Get<UnheardWrites>().Name<SelectCountryCommand, ClaimCountryEventPendingRewardCommand>(
      UnheardReads::OfAwards(), [&kernel] { kernel.Get<CountryEventFacade>().ShowAsRead(); });
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  // The country chosen and the season's reward, which the event reads again itself.
  unheard.EntityUnread("country_event");
  // The same two commands as named above, each with the one path it writes under the entity.
  unheard.Writes<SelectCountryCommand>({"country_event/country"});
  unheard.Writes<ClaimCountryEventPendingRewardCommand>({"country_event/reward"});
}

}  // namespace zandrel
