#include "rewards/gifts/server_gift_module.h"

#include "app/model/account_steps.h"
#include "framework/inject/kernel.h"
#include "framework/view/view_bindings.h"
#include "net/protocols/rewards/gifts.h"
#include "net/unheard_writes.h"
#include "rewards/gifts/server_gift_facade.h"
#include "rewards/gifts/server_gift_views.h"
#include "rewards/model/gift_box.h"

namespace zandrel {

void ServerGiftModule(Kernel& kernel) {
  kernel.BindEach<ServerGiftFacade>();
  BindToTemplate<ServerGiftButtonView>(kernel, "rewards/gifts/gift_button");
  BindToAssetKeyViewFactory<ServerGiftView>(kernel, "rewards/gifts/gift_box");
  // A claim pays its gift's awards and takes the gift from the box.
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  unheard.Name<ClaimGiftCommand>(UnheardReads::Of<GetGiftBoxInfoQueueCommand>() + UnheardReads::OfAwards());
  unheard.ShowAfterRead<GetGiftBoxInfoQueueCommand>([&kernel] { kernel.Get<ServerGiftFacade>().ShowAsRead(); });
}

}  // namespace zandrel
