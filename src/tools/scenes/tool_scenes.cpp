/*
 * Pairs each tool scene's name with the function that builds it, in one fixed table that callers
 * read through a span. Nothing is built until a caller invokes an entry's Build.
 */
#include "tools/scenes/tool_scenes.h"

namespace zandrel {

// Defined beside their scenes and declared by hand here, so a new scene needs both a declaration
// and a row in the table.
void BuildLotteryToolScene();
void BuildTweenedNumberToolScene();
void BuildFrameRateToolScene();
void BuildWheelToolScene();
void BuildPortraitsToolScene();
void BuildCardSkinsToolScene();
void BuildSceneSwitcherToolScene();
void BuildDeleteAccountToolScene();

std::span<const ToolScene> ToolScenes() {
  // Static, so the returned span stays valid after the call.
  static constexpr ToolScene kScenes[] = {
      {"lottery", BuildLotteryToolScene},
      {"tweened-number", BuildTweenedNumberToolScene},
      {"frame-rate", BuildFrameRateToolScene},
      {"wheel", BuildWheelToolScene},
      {"portraits", BuildPortraitsToolScene},
      {"card-skins", BuildCardSkinsToolScene},
      {"scene-switcher", BuildSceneSwitcherToolScene},
      {"delete-account", BuildDeleteAccountToolScene},
  };
  return kScenes;
}

}  // namespace zandrel
