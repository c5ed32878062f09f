/*
 * Passes each step of the deploy phase on to the HUD parts concerned and keeps no state of its
 * own. Initialize puts the details and win stars in their starting state, Show or Restore brings
 * up the lasting panels, OpenRoundDisplays adds those of the round, and Close takes down panels
 * from both groups.
 */
#include "battle/deploy/opening/deploy_panels.h"

#include "battle/hud/buffs/pos_buffs.h"
#include "battle/hud/chat/battle_chat.h"
#include "battle/hud/details/strengthen_detail_facade.h"
#include "battle/hud/details/weapons.h"
#include "battle/hud/panels/player_info_group.h"
#include "battle/hud/small_pieces.h"
#include "battle/replay/ending/announcements.h"
#include "battle/room/surrender/surrender_button.h"

namespace zandrel {

void DeployPanels::Initialize() {
  winStars_->Initialize();
  strengthenDetail_->ClosePanel();
  weaponDetail_->CloseAllPanel();
}

void DeployPanels::Show() {
  for (const PlayerType side : kPlayerTypes) players_->Show(side);
  chatButton_->ShowButtonAfterCheckRoomType();
  surrender_->ShowOutsideButtonAfterCheckRoomType();
}

void DeployPanels::Restore() {
  // Both sides get their game-start values before the server's are applied, so the later state
  // isn't overwritten, and nothing is shown until both are in.
  for (const PlayerType side : kPlayerTypes) players_->SetGameStartPlayerInfo(side);
  for (const PlayerType side : kPlayerTypes) players_->RefreshPlayerInfoFromServer(side);
  Show();
}

void DeployPanels::OpenRoundDisplays() {
  opponentPosBuffs_->Show();
  opponentPosBuffs_->UpdateBuffFromServer();
  weaponButtons_->OpenPanel();
  winStars_->OpenPanel();
}

// Separate because Close leaves this panel alone.
void DeployPanels::CloseWaitForReturn() { waitForReturn_->Close(); }

void DeployPanels::Close() {
  for (const PlayerType side : kPlayerTypes) players_->Hide(side);
  opponentPosBuffs_->ForceQuit();
  chatButton_->Hide();
  strengthenDetail_->ClosePanel();
  weaponDetail_->CloseAllPanel();
  surrender_->HideOutsideButton();
  winStars_->ClosePanel();
}

}  // namespace zandrel
