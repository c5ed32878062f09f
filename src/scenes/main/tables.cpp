/*
 * Loads the core tables, then runs the lobby parts' own table entries.
 */
#include "app/model/lobby_parts.h"
#include "scenes/define_tables.h"
#include "scenes/main/loading.h"
#include "scenes/scene_services.h"

namespace zandrel {

void GameDefineSetter::SetUp() {
  LoadCoreTables();
  Get<LobbyParts>().tables.Run();
}

}  // namespace zandrel
