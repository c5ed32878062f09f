/*
 * Registers the lobby button's view and switches its hint's visibility and text together.
 */
#include "modes/contest/contest_views.h"

namespace zandrel {

REGISTER_VIEW(LobbyContestBattleButtonView)

void LobbyContestBattleButtonView::SetHint(bool isOn, const std::string& text) {
  hint_->SetActive(isOn);
  hintText_->SetText(text);
}

}  // namespace zandrel
