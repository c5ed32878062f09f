#include "modes/country/country_event_module.h"

#include <algorithm>

#include "framework/view/view_bindings.h"
#include "modes/country/country_event_views.h"
#include "social/identity/player_identity_facade.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

void CountryEventModule(Kernel& kernel) {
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
}

}  // namespace zandrel
