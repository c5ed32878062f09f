// The edits that a bag asks of the feature whose deck it shows. That feature sends them to the server itself.
#pragma once

#include "decks/model/decks.h"
#include "engine/base/callback.h"

namespace zandrel {

struct HeroBagObserver {
  static constexpr bool kAutoBind = true;

  Callback<int, int> OnNeedSendSwapDeckHeroProtocol;                   // From a slot, to a slot.
  Callback<int, int, HeroTransState> OnNeedSendPutHeroToDeckProtocol;  // A hero, to a slot.
  Callback<const CopyBagHeroData&> OnNeedPaste;
};

}  // namespace zandrel
