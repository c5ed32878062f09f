// The playground's bindings.
#pragma once

namespace zandrel {

class Kernel;

// Needs PlaygroundModelModule. The scene places the PlaygroundModeView.
void PlaygroundModule(Kernel& kernel);

}  // namespace zandrel
