// The players' identity cards fetched lately, as the server packs them: the cache that the card, the friendly-battle
// invitation and the guild's chat share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/inject/inject.h"
#include "framework/time/date_time.h"
#include "net/protocols/account/profile.h"

namespace zandrel {

struct PlayerIdentityData {
  std::string FriendCode;
  std::string PlayerName;
  std::string IdentityPack;
  IdentityGuildInfo GuildInfo;
  DateTime InsertDate;           // The game clock's: the server's time, whatever the phone's clock reads.
  TimeSpan InsertMonotonicTime;  // For the cool-down: a reading of SystemClock::Monotonic.
};

// Lives as long as the lobby; an entry for each code, the latest last.
class PlayerIdentityLocalModel {
 public:
  static constexpr bool kAutoBind = true;

  // An empty record when there is none.
  PlayerIdentityData GetIdentityDataByFriendCode(std::string_view friendCode) const;
  const PlayerIdentityData* FindIdentityData(std::string_view friendCode) const;
  const std::string& GetCurrentFriendCode() const { return currentFriendCode_; }
  void AddIdentityDataFromProtocol(PlayerIdentityData data);
  void SetCurrentFriendCodeFromProtocol(std::string friendCode) { currentFriendCode_ = std::move(friendCode); }

 private:
  std::string currentFriendCode_;
  std::vector<PlayerIdentityData> identities_;
};

}  // namespace zandrel
