/*
 * Binds the identity card's presenter, facade and friend handler in the kernel, and its view
 * through a lazy factory on the lobby's dialog canvas.
 */
#include "social/identity/identity_module.h"

#include "framework/inject/kernel.h"
#include "framework/view/view_bindings.h"
#include "social/identity/player_identity_facade.h"
#include "social/identity/player_identity_handlers.h"
#include "social/identity/player_identity_presenters.h"
#include "social/identity/player_identity_views.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

void PlayerIdentityModule(Kernel& kernel) {
  // FriendRequestMessages needs no entry here, as it is marked kAutoBind.
  kernel.BindEach<PlayerIdentityPresenter, PlayerIdentityFacade, PlayerIdentityFriendHandler>();
  BindToLazyViewFactory<PlayerIdentityView, LobbyDialogCanvasAttr>(kernel, "social/identity/card");
}

}  // namespace zandrel
