// The piggy bank's bindings.
#pragma once

namespace zandrel {

class Kernel;

// The side menu's button and the panel.
void PiggyBankModule(Kernel& kernel);

}  // namespace zandrel
