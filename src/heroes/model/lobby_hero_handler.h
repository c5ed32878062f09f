// Changes the hero who stands in the lobby.
#pragma once

#include "heroes/model/hero_skins.h"

namespace zandrel {

class LobbyHeroHandler {
 public:
  static constexpr bool kAutoBind = true;

  // Sends nothing for the hero who is there already, whatever skin is shown.
  void OnClickToBeLobbyHero(int heroId);
  void RegisterOnNeedRefreshLobbyHero(Callback<> action) { onRebuildLobbyPortraitEvent_ = std::move(action); }
  // Once the lobby's hero is read again, as after a change whose answer went unheard: what shows it shows it so.
  void ShowAsRead() { onRebuildLobbyPortraitEvent_(); }

 private:
  Inject<GetLobbyHeroProtocolModel> lobbyHero_;
  Inject<SetLobbyHeroCommand> setLobbyHeroCommand_;
  Inject<HeroSkinParser> skinParser_;
  Callback<> onRebuildLobbyPortraitEvent_;
};

}  // namespace zandrel
