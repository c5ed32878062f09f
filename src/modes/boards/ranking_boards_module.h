// The ranking boards' bindings.
#pragma once

namespace zandrel {

class Kernel;

// Binds the views, and the defaults of the cool-downs and of the reward bands' look.
void RankingBoardsModule(Kernel& kernel);

}  // namespace zandrel
