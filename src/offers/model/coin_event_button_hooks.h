// What the lobby's carousel asks of the coin events behind its buttons. The coin events' module fills it; until then an
// event's button has no dot, nothing to check and nothing to fetch.
#pragma once

#include <functional>

#include "engine/base/callback.h"

namespace zandrel {

struct CoinEventButtonHooks {
  static constexpr bool kAutoBind = true;

  struct Event {
    // The button's red dot.
    std::function<bool()> HasHint = [] { return false; };
    // Throws where the event's data no longer fits its define.
    std::function<void()> CheckIsDataValid = [] {};
    // Fetches what the button shows, then calls back.
    std::function<void(Callback<> onEnd)> Fetch = [](Callback<> onEnd) { onEnd(); };
  };

  Event LuckyWheel;
  Event BetWheel;
  Event BoxLottery;
  Event PokingLottery;
};

}  // namespace zandrel
