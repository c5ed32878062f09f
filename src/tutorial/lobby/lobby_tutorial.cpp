/*
 * Registers the lobby page's two views, and sets the training bar's fill and label together.
 */
#include "tutorial/lobby/lobby_tutorial.h"

#include "framework/view/view_bindings.h"

namespace zandrel {

REGISTER_VIEW(LobbyTutorialView)
REGISTER_VIEW(LobbyTutorialBlockView)

void LobbyTutorialView::SetPbar(float progress, std::string_view exp) {
  newbiePBar_->SetFillAmount(progress);
  newbieExp_->SetText(exp);
}

}  // namespace zandrel
