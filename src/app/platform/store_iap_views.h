// The store's cover while a payment is under way.
#pragma once

#include "framework/view/view.h"

namespace zandrel {

class StoreWaitForPurchaseView : public UIViewBase {};

}  // namespace zandrel
