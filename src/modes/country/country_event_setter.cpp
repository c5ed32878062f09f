#include "modes/country/country_event_setter.h"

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

void CountryEventSetter::SetUp() {
  countryEventFacade_->SetUp();
  countryEventFacade_->RegisterOnNeedOpenPlayerIdentity(
      [this](const std::string& friendCode) { playerIdentityFacade_->OpenPanel(friendCode); });
}

}  // namespace zandrel
