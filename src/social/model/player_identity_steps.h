// The steps that fetch identity cards into the cache.
#pragma once

#include <string>

#include "framework/inject/inject.h"
#include "net/protocols/account/profile.h"
#include "net/steps.h"
#include "social/model/player_identity.h"

namespace zandrel {

class AccountInfo;
class GameDateTimeRegulator;

// Asks the server for a card unless the cache has had it for less than two minutes.
class GetPlayerIdentityInfoQueueCommand {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int kCoolDownProtocolSeconds = 120;

  // Makes the code the current one, then tells whether its card can be shown: false for a player the server
  // doesn't know.
  void SendProtocol(const std::string& friendCode, Callback<bool> onEnd);
  // The player's own card, fresh, leaving the current code alone.
  void SendGetSelfIdentityProtocolWithoutCoolDown(Callback<bool> onEnd);

 private:
  void Request_(const std::string& friendCode, Callback<bool> onEnd);

  Inject<GetPlayerIdentityInfoCommand> command_;
  Inject<PlayerIdentityLocalModel> model_;
  Inject<AccountInfo> account_;
  Inject<GameDateTimeRegulator> clock_;
};

// The player's own card, for the chains that refresh the lobby. A player whom the server doesn't know still ends it.
class GetSelfIdentityQueueCommand : public BaseContinuouslySendQueuedCommand {
 public:
  void Execute() override {
    getIdentity_->SendGetSelfIdentityProtocolWithoutCoolDown([this](bool) { onEnd_(); });
  }

 private:
  Inject<GetPlayerIdentityInfoQueueCommand> getIdentity_;
};

}  // namespace zandrel
