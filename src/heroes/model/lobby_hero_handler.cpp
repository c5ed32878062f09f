/*
 * Asks the server to change the lobby's hero, and updates the local model only when the answer is
 * a success.
 */
#include "heroes/model/lobby_hero_handler.h"

#include "engine/base/log.h"
#include "net/protocols/common/call_result.h"

namespace zandrel {

void LobbyHeroHandler::OnClickToBeLobbyHero(int heroId) {
  if (heroId == skinParser_->GetSelfUsingHeroID()) return;
  setLobbyHeroCommand_->Send({.HeroId = heroId}, [this, heroId](const auto& answer) {
    if (answer.Result != CallResult::kSuccess) return LogError("setLobbyHeroCommand_ Failed");
    // Set before the event fires, so that listeners who read the model find the new avatar.
    lobbyHero_->SetAvatarId(skinParser_->GetSelfAvatarID(heroId));
    onRebuildLobbyPortraitEvent_();
  });
}

}  // namespace zandrel
