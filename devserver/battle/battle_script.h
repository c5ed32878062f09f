// What scripts have ordered for the battles to come: `server battle ...`, listed in docs/match-rules.md. Get it with
// `realm.Memory<BattleScript>()`.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "devserver/battle/loadouts.h"

namespace zandrel::devserver {

class BattleChanges {
 public:
  using Change = std::function<void(Battle&, int playerIndex)>;

  void Add(Change change) { changes_.push_back(std::move(change)); }
  void RunOnce(Battle& battle, int playerIndex) {
    for (const Change& change : std::exchange(changes_, {})) change(battle, playerIndex);
  }

 private:
  std::vector<Change> changes_;
};

struct BattleScript {
  using Contenders = std::array<Contender, kPlayerCount>;  // The player, then the opponent.

  double SearchSeconds = 3;  // Until the computer steps in.
  // These hold for the next battle only.
  int JoinRefusal = 0;
  std::optional<int> PlayerIndex;
  std::vector<std::function<void(BattleSetup&, Contenders&)>> SetupChanges;

  BattleChanges BeforeOpening;
  BattleChanges BeforeShowing;  // The next round or the next result, whichever is sent first.
};

}  // namespace zandrel::devserver
