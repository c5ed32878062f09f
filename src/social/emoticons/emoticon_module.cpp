#include "social/emoticons/emoticon_module.h"

#include "framework/inject/kernel.h"
#include "framework/view/view_bindings.h"
#include "social/emoticons/emoticon_bag_facade.h"
#include "social/emoticons/emoticon_bag_views.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

void EmoticonBagModule(Kernel& kernel) {
  kernel.BindEach<EmoticonBagFacade>();
  BindToTemplate<EmoticonBagPanelView>(kernel, "social/emoticon_bag/bag");
  BindToLazyViewFactory<ExchangeEmoticonView, LobbyDialogCanvasAttr>(kernel, "social/emoticon_bag/exchange");
}

}  // namespace zandrel
