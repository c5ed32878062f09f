/*
 * Registers the panel's views and swaps the button that starts a battle with its blocked
 * counterpart.
 */
#include "modes/contest/panel/main_views.h"

namespace zandrel {

REGISTER_VIEW(ContestBoostArcaneView)
REGISTER_VIEW(ContestBattleMainView)

void ContestBattleMainView::UpdateBattleOpeningState(bool isOpening) {
  StartBattle->GetObject().SetActive(isOpening);
  CanNotBattle->GetObject().SetActive(!isOpening);
}

}  // namespace zandrel
