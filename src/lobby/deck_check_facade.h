// What a feature asks before it starts a battle with the player's own deck.
#pragma once

#include "framework/inject/inject.h"

namespace zandrel {

class DialogObserver;
class HeroBagParser;
enum class BattleRoomMode;

class DeckCheckFacade {
 public:
  static constexpr bool kAutoBind = true;

  // False, and the player is told why, if the room needs a full deck and the current one has an empty slot.
  bool CheckDeckIsReady(BattleRoomMode roomMode);

 private:
  Inject<HeroBagParser> decks_;
  Inject<DialogObserver> dialogs_;
};

}  // namespace zandrel
