// The bindings of the battle room itself.
#pragma once

namespace zandrel {

class Kernel;

// The room's canvas and camera, and the way in and out.
void EnterBattleRoomModule(Kernel& kernel);
void SearchOpponentModule(Kernel& kernel);
// The loop, surrender, spectating, the result and the replay's controls.
void BattleSystemModule(Kernel& kernel);
// Drafting before a battle. No mode drafts yet, so no scene carries it; the scene places the DeckSelectionView.
void DeckSelectionModule(Kernel& kernel);
// The shaker and the background, for every scene that shows battle views.
void BattleStageModule(Kernel& kernel);

}  // namespace zandrel
