/*
 * Shows the playground page from a mode list kept for the server's current date, fetching the list
 * first when that date has changed, and turns the player's choice into a battle. Open reaches
 * OpenPlaygroundPage_ either directly or through OnModesReceived_.
 */
#include "modes/playground/playground_handlers.h"

#include "app/model/game_clock.h"
#include "battle/widgets/playground_mode_view.h"
#include "decks/model/hero_bag_parser.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

void PlaygroundModeHandler::Open() {
  if (updateTime_.Date() == clock_->GetAccuracyServerTime().Date()) return OpenPlaygroundPage_();
  getModes_->Send({}, {this, &PlaygroundModeHandler::OnModesReceived_});
}

void PlaygroundModeHandler::OnUpdate(float) {
  if (view_->IsActive() && touches_->IsPlayerTouchBegan()) view_->CloseAllInfo();
}

void PlaygroundModeHandler::OnModesReceived_(const GetPlaygroundModeResultPackage& result) {
  modes_.clear();
  for (const int mode : result.AvailableModes) modes_.push_back(static_cast<BattleRoomMode>(mode));
  // Stamped only on an answer: until one arrives, Open finds the old date and asks again.
  updateTime_ = clock_->GetAccuracyServerTime();
  OpenPlaygroundPage_();
}

void PlaygroundModeHandler::OpenPlaygroundPage_() {
  view_->Open(builder_->GetDisplayInfo(modes_), {this, &PlaygroundModeHandler::OnSelectedBattleModeEvent_});
}

void PlaygroundModeHandler::OnSelectedBattleModeEvent_(BattleRoomMode mode) {
  // Modes that don't need this check start even with an empty slot.
  if (BattleRoomModeCheckTool::NeedCheckHeroIsEmpty(mode) && heroBag_->HasEmptySlotInCurrentDeck())
    return dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "SomeTeamSlotEmpty"});
  battles_->StartStrangerBattle(GameMode::Playground, mode);
}

}  // namespace zandrel
