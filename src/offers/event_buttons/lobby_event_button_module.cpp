/*
 * Binds the carousel's facade, builder and presenters, and the views they show, in the kernel.
 */
#include "offers/event_buttons/lobby_event_button_module.h"

#include "framework/view/view_bindings.h"
#include "offers/event_buttons/lobby_event_button_facade.h"
#include "offers/event_buttons/lobby_event_button_presenters.h"
#include "offers/event_buttons/lobby_event_button_views.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

void LobbyEventButtonModule(Kernel& kernel) {
  kernel.BindEach<LobbyEventButtonFacade, LobbyEventsButtonBuilder, LobbyEventsButtonPresenter, WebEventsPresenter>();
  BindToTemplate<LobbyEventsButtonView>(kernel, "offers/event_buttons");
  // The web panel's view comes from a lazy factory, which its presenter asks through View() when a
  // page opens.
  BindToLazyViewFactory<WebEventsView, LobbyEventButtonCanvasAttr>(kernel, "offers/web_events");
}

}  // namespace zandrel
