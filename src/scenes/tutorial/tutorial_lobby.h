// The reduced lobby that both tutorial scenes carry: the bag page, the training page with the chests, and the bars.
#pragma once

#include "tutorial/framework/protocol_sender.h"

namespace zandrel {

class Kernel;
class Object;

// First in a tutorial scene's list: the common modules, the step framework, and the main scene's modules for heroes,
// decks, chests, rewards and bars.
void TutorialSceneModules(Kernel& kernel);

struct TutorialLobbySetter {
  // Loads the tables, puts the pages and the bars on the static canvas and the system's views on theirs, shows the
  // loading page, and sets the lobby's features up.
  static void SetUp();
  // The running step first.
  static void OnUpdate(float deltaTime);

  static TutorialProtocolSender::Defines CachedDefines();
  // What the lobby's screens read. A scene appends its own.
  static TutorialProtocolSender::Steps PlayerDataSteps();
};

}  // namespace zandrel
