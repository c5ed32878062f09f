// The bindings of the lobby's shell. The scene places the views of page/lobby_views.h and bars/bar_views.h.
#pragma once

namespace zandrel {

class Kernel;

// The player's bar, the currency bar, the lower bar, the flying gains and the level-up page.
void LobbyBarsModule(Kernel& kernel);
// The middle page, behind ILobbyFacade.
void LobbyPageModule(Kernel& kernel);
// The news page, the maintenance banner and the rating prompt.
void LobbyNoticesModule(Kernel& kernel);
// The news page alone, with its seen-today file's defaults for a new account; part of LobbyNoticesModule.
void WebAnnouncementModule(Kernel& kernel);
// The settings panel and its account section.
void PlayerGameSettingModule(Kernel& kernel);
// The manual: the game, the skills, poker and the three rows.
void GameManualModule(Kernel& kernel);

}  // namespace zandrel
