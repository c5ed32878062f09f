// The top-ups' bindings. Their facades bind themselves.
#pragma once

namespace zandrel {

class Kernel;

// The side menu's two buttons and their panels.
void TopUpsModule(Kernel& kernel);

}  // namespace zandrel
