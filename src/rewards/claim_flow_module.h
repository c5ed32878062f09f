// The claim flow's bindings.
#pragma once

namespace zandrel {

class Kernel;

// Needs `AwardModule`, the dialogs and the lobby's canvases, and nothing else of the lobby.
void ClaimRewardPerformanceModule(Kernel& kernel);

}  // namespace zandrel
