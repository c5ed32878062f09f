#include "store/cooling/cooling_store_module.h"

#include <climits>

#include "app/model/account_info.h"
#include "app/model/account_steps.h"
#include "app/model/currency_caps.h"
#include "app/model/downloaded_sprites.h"
#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"
#include "engine/assets/fields.h"
#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "framework/audio/game_audio.h"
#include "framework/inject/kernel.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "framework/view/view_bindings.h"
#include "heroes/model/hero_levels.h"
#include "rewards/claim_reward_performance_observer.h"
#include "rewards/common_award_observer.h"
#include "rewards/model/award_types.h"
#include "store/chests/chest_facade.h"
#include "store/cooling/cooling_store_facade.h"
#include "store/cooling/cooling_store_observer.h"
#include "store/cooling/cooling_store_presenters.h"
#include "store/cooling/cooling_store_purchase.h"
#include "store/model/chest_parser.h"
#include "store/model/currencies.h"
#include "store/store_observer.h"
#include "store/widgets/shop_item_view.h"
#include "ui/dialogs/dialog_observer.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

void CoolingStoreModule(Kernel& kernel) {
  kernel.BindEach<CoolingStoreObserver, CoolingStoreProtocolSender, CoolingStoreRefreshHandler, CoolingStoreFacade,
                  CoolingStorePresenter, CoolingStoreRemainTimeDotTimer, CoolingStoreActiveSoundPlayer,
                  CoolingStoreCurrencyParser, CoolingStoreDisplayDataBuilder, CoolingStorePurchaseItemHandler,
                  CoolingStorePurchaseDialogDataBuilder>();
  BindToLazyViewFactory<CoolingStoreView, CoolingStoreCanvasAttr>(kernel, "store/cooling_store");
}

}  // namespace zandrel
