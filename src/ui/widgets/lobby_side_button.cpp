/*
 * Passes the action to the button, then shows the view that set-up hid.
 */
#include "ui/widgets/lobby_side_button.h"

namespace zandrel {

void LobbySideButtonView::RegisterOnClick(Callback<> action) {
  button_->RegisterOnClick(std::move(action));
  Show();
}

}  // namespace zandrel
