// What both tutorial scenes bind and place of the step framework. Each binds its own IStepParser.
#pragma once

namespace zandrel {

class Kernel;
class Object;

void TutorialModule(Kernel& kernel);

// The touch block, and the click spots in front of it.
void PlaceTutorialSpots(Object& canvas);
// The three dialogs, the focus, the skip button with its question, and the fade.
void PlaceTutorialDialogs(Object& canvas);

}  // namespace zandrel
