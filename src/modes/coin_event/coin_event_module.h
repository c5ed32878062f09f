// Binds the coin event's games and what they share.
#pragma once

namespace zandrel {

class Kernel;

void CoinCollectionEventModule(Kernel& kernel);

}  // namespace zandrel
