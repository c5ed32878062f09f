// Binds the challenges' classes in the main scene.
#pragma once

namespace zandrel {

class Kernel;

void ChallengeModule(Kernel& kernel);

}  // namespace zandrel
