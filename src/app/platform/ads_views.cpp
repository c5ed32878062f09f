/*
 * Registers the overlay that covers the screen during an ad.
 */
#include "app/platform/ads_views.h"

namespace zandrel {

REGISTER_VIEW(WaitForDownloadADView)

}  // namespace zandrel
