#include "battle/deploy/opening/deploy_panels.h"

#include "battle/hud/panels/player_info_group.h"
#include "battle/hud/small_pieces.h"
#include "battle/model/state/hit_effects.h"
#include "battle/replay/ending/announcements.h"
#include "battle/room/surrender/surrender_button.h"

namespace zandrel {

void DeployPanels::Initialize() {
  winStars_->Initialize();
  // TODO(battle/hud): close the strengthen detail and the weapon details
}

void DeployPanels::Show() {
  for (const PlayerType side : kPlayerTypes) players_->Show(side);
  // TODO(battle/hud): show the emoticon button, after its room-type check
  surrender_->ShowOutsideButtonAfterCheckRoomType();
}

void DeployPanels::Restore() {
  for (const PlayerType side : kPlayerTypes) players_->SetGameStartPlayerInfo(side);
  for (const PlayerType side : kPlayerTypes) players_->RefreshPlayerInfoFromServer(side);
  Show();
}

void DeployPanels::OpenRoundDisplays() {
  // TODO(battle/hud): show and update DeployOpponentPosBuffProxy; WeaponListButtonPresenter::OpenPanel replaces this
  // line
  hitEffects_->RecordFromServer();
  winStars_->OpenPanel();
}

void DeployPanels::CloseWaitForReturn() { waitForReturn_->Close(); }

void DeployPanels::Close() {
  for (const PlayerType side : kPlayerTypes) players_->Hide(side);
  // TODO(battle/hud): force-quit DeployOpponentPosBuffProxy; hide the emoticon button; close the strengthen and weapon
  // details
  surrender_->HideOutsideButton();
  winStars_->ClosePanel();
}

}  // namespace zandrel
