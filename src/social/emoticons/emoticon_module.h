// The bag's emoticon page's bindings.
#pragma once

namespace zandrel {

class Kernel;

void EmoticonBagModule(Kernel& kernel);

}  // namespace zandrel
