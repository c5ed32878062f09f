#include "modes/country/country_event_module.h"

#include <algorithm>

#include "app/model/account_info.h"
#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"
#include "battle/model/poker/rank_class.h"
#include "engine/base/log.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "framework/view/view_bindings.h"
#include "heroes/model/hero_ids.h"
#include "heroes/model/hero_looks.h"
#include "heroes/model/hero_skins.h"
#include "modes/country/country_event_views.h"
#include "rewards/claim_reward_performance_observer.h"
#include "rewards/common_award_observer.h"
#include "rewards/model/award_types.h"
#include "social/identity/player_identity_facade.h"
#include "store/cooling/cooling_store_observer.h"
#include "store/model/cooling_store.h"
#include "store/model/currencies.h"
#include "ui/dialogs/dialog_observer.h"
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
