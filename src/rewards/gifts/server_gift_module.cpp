/*
 * Wires the gift screens into the kernel: the facade, the lobby button built from a template, and
 * the list loaded by asset key. The rest describes a claim to UnheardWrites: which reads reveal
 * its outcome, what to redraw after them, and which entity it writes.
 */
#include "rewards/gifts/server_gift_module.h"

#include "app/model/account_steps.h"
#include "framework/inject/kernel.h"
#include "framework/records/json.h"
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
  // A gift in the box, by its code.
  unheard.Entity(
      "gift",
      [&kernel](std::string_view code) {
        // Searches the box as the model holds it at the time of the call, so the JSON is true
        // while the gift waits and false once it is gone. An empty box gives false.
        const std::vector<GiftInfo>& gifts = kernel.Get<GetGiftBoxInfoProtocolModel>().GetInfo();
        return ToJson(std::ranges::any_of(gifts, [code](const GiftInfo& gift) { return gift.AuthCode == code; }));
      },
      UnheardReads::Of<GetGiftBoxInfoQueueCommand>());
  // A claim of the code "ab12" yields the key "gift/ab12". The part before the slash is the entity
  // name given above, so the two must change together.
  unheard.WritesFrom<ClaimGiftCommand>(
      [](const ClaimGiftPackage& request) { return UnheardKeys{"gift/" + request.AuthCode}; });
}

}  // namespace zandrel
