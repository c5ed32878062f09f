#include "rewards/gifts/server_gift_module.h"

#include "framework/inject/kernel.h"
#include "framework/view/view_bindings.h"
#include "rewards/gifts/server_gift_facade.h"
#include "rewards/gifts/server_gift_views.h"

namespace zandrel {

void ServerGiftModule(Kernel& kernel) {
  kernel.BindEach<ServerGiftFacade>();
  BindToTemplate<ServerGiftButtonView>(kernel, "rewards/gifts/gift_button");
  BindToAssetKeyViewFactory<ServerGiftView>(kernel, "rewards/gifts/gift_box");
}

}  // namespace zandrel
