// Asks the player to rate the game when a battle has just lifted them to one of a few arena ranks.
#pragma once

#include "app/model/web_addresses.h"
#include "net/protocols/lobby/lobby.h"

namespace zandrel {

class DialogObserver;
class GetArenaRankProtocolModel;

class RatingsAppFacade {
 public:
  // `onEnd` runs once, whether or not the player was asked.
  void StartRatingsAppFlow(int beforeBattleArenaLevel, Callback<> onEnd);

 private:
  bool IsAtAskingLevel_() const;
  void Ask_(const Callback<>& onEnd);
  void Rate_(const Callback<>& onEnd);

  Inject<GetRatingsAppCommand> getRatings_;
  Inject<SetRatingsAppCommand> setRatings_;
  Inject<GetArenaRankProtocolModel> arena_;
  Inject<DialogObserver> dialogs_;
  Inject<WebAddressParser> webAddresses_;
};

}  // namespace zandrel
