// Hands cards back to the server, which expects them after a switch, a pick or a new hand.
#pragma once

#include <vector>

#include "battle/link/send_commands.h"
#include "battle/model/state/room_state.h"

namespace zandrel {

class CardReturner {
 public:
  static constexpr bool kAutoBind = true;

  // They go back without their marks. The server's answer is of no interest.
  void Return(ReturnSkillType skill, std::vector<PokerCard> cards) {
    if (role_->CheckSelfIsSpectate()) return;
    for (PokerCard& card : cards) card.Type = 0;
    send_->Send({.ReturnSkillType = skill, .ReturnCards = std::move(cards)});
  }

 private:
  Inject<ReturnPokerCardSendCmd> send_;
  Inject<BattleRoleTypeParser> role_;
};

}  // namespace zandrel
