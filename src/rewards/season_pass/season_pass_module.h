// The season pass's bindings.
#pragma once

namespace zandrel {

class Kernel;

// The scene places EnterSeasonPassButtonView; SeasonPassView and its dialogs are made on SeasonPassCanvasAttr.
void SeasonPassModule(Kernel& kernel);

}  // namespace zandrel
