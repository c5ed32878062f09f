/*
 * Serves a card from the shared model while it is fresh, and otherwise asks the server, stores the
 * answer and only then reports success, so the callback can read the card from the model.
 */
#include "social/model/player_identity_steps.h"

#include "app/model/account_info.h"
#include "app/model/game_clock.h"
#include "framework/time/date_time.h"

namespace zandrel {

void GetPlayerIdentityInfoQueueCommand::SendProtocol(const std::string& friendCode, Callback<bool> onEnd) {
  // Set before the cache is checked, so the code becomes current even when no request is sent or
  // the request finds no player.
  model_->SetCurrentFriendCodeFromProtocol(friendCode);
  const PlayerIdentityData* cached = model_->FindIdentityData(friendCode);
  // A card stored at a reading of 1000 seconds is still served at 1120, and asked for again after
  // that.
  if (cached &&
      SystemClock::Monotonic() <= cached->InsertMonotonicTime + TimeSpan::FromSeconds(kCoolDownProtocolSeconds)) {
    return onEnd(true);
  }
  Request_(friendCode, std::move(onEnd));
}

void GetPlayerIdentityInfoQueueCommand::SendGetSelfIdentityProtocolWithoutCoolDown(Callback<bool> onEnd) {
  Request_(account_->FriendInviteCode, std::move(onEnd));
}

void GetPlayerIdentityInfoQueueCommand::Request_(const std::string& friendCode, Callback<bool> onEnd) {
  command_->Send(
      {.FriendCode = friendCode}, [this, friendCode, onEnd](const GetPlayerIdentityInfoResultPackage& answer) {
        // Returns before anything is stored, so a card cached earlier for this code stays as it
        // was.
        if (answer.PlayerName.empty()) return onEnd(false);
        model_->AddIdentityDataFromProtocol({friendCode, answer.PlayerName, answer.IdentityPack, answer.GuildInfo,
                                             clock_->GetAccuracyServerTime(), SystemClock::Monotonic()});
        onEnd(true);
      });
}

}  // namespace zandrel
