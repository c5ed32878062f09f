/*
 * Binds the lobby page's facade and block presenter, and ties the page's view and the block's view
 * each to its own template.
 */
#include "tutorial/lobby/lobby_tutorial_module.h"

#include "framework/view/view_bindings.h"
#include "tutorial/lobby/lobby_tutorial.h"
#include "tutorial/lobby/lobby_tutorial_facade.h"

namespace zandrel {

void TutorialLobbyModule(Kernel& kernel) {
  kernel.BindEach<LobbyTutorialFacade, LobbyTutorialBlockPresenter>();
  BindToTemplate<LobbyTutorialView>(kernel, "tutorial/training_lobby");
  BindToTemplate<LobbyTutorialBlockView>(kernel, "tutorial/lobby_block");
}

}  // namespace zandrel
