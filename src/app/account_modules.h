// The bindings of the account and of the game clock, which every scene that talks to the servers carries.
#pragma once

namespace zandrel {

class Kernel;

// Also tells the protocol layer whose id its requests carry.
void AccountDataModule(Kernel& kernel);
// Also gives the protocol layer's cool-downs their clock. Needs AccountDataModule and the texts.
void TimeModule(Kernel& kernel);

}  // namespace zandrel
