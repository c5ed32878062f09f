/*
 * Registers the cover's view class, which adds nothing to its base.
 */
#include "app/platform/store_iap_views.h"

namespace zandrel {

REGISTER_VIEW(StoreWaitForPurchaseView)

}  // namespace zandrel
