// Players' identity cards as the server packs them, unpacked; and the cache of those fetched lately, which the card,
// the friendly-battle invitation and the guild's chat share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/inject/inject.h"
#include "framework/time/date_time.h"
#include "net/protocols/account/profile.h"
#include "net/protocols/common/loadout.h"
#include "net/steps.h"

namespace zandrel {

class AccountInfo;

struct PlayerIdentityData {
  std::string FriendCode;
  std::string PlayerName;
  std::string IdentityPack;
  IdentityGuildInfo GuildInfo;
  DateTime InsertDate;  // The device's clock.
};

struct ArcaneBasicData {
  ArcaneIDType ID = ArcaneIDType::None;
  int Level = 0;
  bool operator==(const ArcaneBasicData&) const = default;
};

struct HeroBasicData {
  int AvatarID = 0;  // Hero and skin.
  int Level = 0;
  int EvoLv = 0;
  HeroTransState TransState = HeroTransState::Normal;
  bool operator==(const HeroBasicData&) const = default;
};

// One player's profile. The null detail, all zero and without heroes, stands for a pack that can't be read.
struct PlayerIdentityDetail {
  int PlayerLevel = 0;
  int AvatarID = 0;
  int ArenaRank = 0;
  int Trophies = 0;
  ArcaneBasicData arcaneBasicData;
  std::vector<HeroBasicData> heroBasicDatas;  // In slot order.
  std::string MasterySet;
  int WinRounds = 0;
  float WinRate = 0;  // 0 to 1.
  int OwnedCard = 0;
  int OwnedArcane = 0;
  int Strike = 0;
  int LastArenaRank = 0;
  int LastTrophies = 0;
  int BestArenaRank = 0;
  int BestTrophies = 0;
  int LastSerialWin = 0;
  int BestSerialWin = 0;

  bool operator==(const PlayerIdentityDetail&) const = default;
};

class PlayerIdentityParser {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int kFieldCount = 18;

  // Reads the 18 fields by position, each number strictly. Anything else is logged at Fatal and gives the null
  // detail; a pack with fewer heroes than a deck has is read as it is.
  PlayerIdentityDetail GetIdentityDetailFromIdentityPack(std::string_view pack) const;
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
