/*
 * Binds the emoticon page and its exchange panel, and tells `UnheardWrites` how to recover from a
 * swap whose answer never came: the emoticon info is read again, and the facade then redraws what
 * is open.
 */
#include "social/emoticons/emoticon_module.h"

#include "chat/model/emoticons.h"
#include "framework/inject/kernel.h"
#include "framework/records/json.h"
#include "framework/view/view_bindings.h"
#include "net/protocols/social/emoticons.h"
#include "net/unheard_writes.h"
#include "social/emoticons/emoticon_bag_facade.h"
#include "social/emoticons/emoticon_bag_views.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

void EmoticonBagModule(Kernel& kernel) {
  kernel.BindEach<EmoticonBagFacade>();
  BindToTemplate<EmoticonBagPanelView>(kernel, "social/emoticon_bag/bag");
  BindToLazyViewFactory<ExchangeEmoticonView, LobbyDialogCanvasAttr>(kernel, "social/emoticon_bag/exchange");

  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  unheard.Name<SwapEmoticonCommand>(UnheardReads::Of<GetEmoticonInfoQueueCommand>());
  unheard.AddAwardReads(UnheardReads::Of<GetEmoticonInfoQueueCommand>());
  // The emoticons owned, and which is in each slot.
  unheard.Entity(
      "emoticons",
      [&kernel](std::string_view) { return ToJson(kernel.Get<GetEmoticonInfoProtocolModel>().GetAllEmoticons()); },
      UnheardReads::Of<GetEmoticonInfoQueueCommand>());
  unheard.Writes<SwapEmoticonCommand>({"emoticons"});
  // The facade is fetched when the read is done, not while binding. The lambda refers to the
  // kernel, which must outlive it.
  unheard.ShowAfterRead<GetEmoticonInfoQueueCommand>([&kernel] { kernel.Get<EmoticonBagFacade>().ShowAsRead(); });
}

}  // namespace zandrel
