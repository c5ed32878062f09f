/*
 * Asks about the room mode first, so the deck is looked at only where empty slots matter; a
 * refusal opens its dialog before returning false.
 */
#include "lobby/deck_check_facade.h"

#include "battle/model/transit.h"
#include "decks/model/hero_bag_parser.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

bool DeckCheckFacade::CheckDeckIsReady(BattleRoomMode roomMode) {
  if (!BattleRoomModeCheckTool::NeedCheckHeroIsEmpty(roomMode) || !decks_->HasEmptySlotInCurrentDeck()) return true;
  dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "SomeTeamSlotEmpty"});
  return false;
}

}  // namespace zandrel
