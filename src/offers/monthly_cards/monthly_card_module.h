// The monthly cards' bindings.
#pragma once

namespace zandrel {

class Kernel;

// The Special tab's section of cards.
void MonthlyCardModule(Kernel& kernel);

}  // namespace zandrel
