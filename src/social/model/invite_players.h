// The rewards for inviting players: what the server says of this player's invitations, the rewards themselves, and
// the state in which each reward shows.
#pragma once

#include <string_view>

#include "net/protocol_model.h"
#include "net/protocols/social/invitations.h"

namespace zandrel {

inline constexpr int kInviteSeatCount = 5;

class InvitePlayerInfoLocalModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetPackage(GetInvitePlayerInfoResultPackage package) { package_ = std::move(package); }
  // What a refused answer leaves: nothing to claim, and the code may still be entered.
  void SetStandBy();
  const GetInvitePlayerInfoResultPackage& GetPackage() const { return package_; }

  void RecordEnterFriendCodeWithProtocol() { package_.AlreadyEnterCode = true; }
  void ClaimedDailyAwardWithProtocol() { package_.DailyClaim = true; }
  void ClaimCountAwardWithProtocol() { ++package_.ClaimIndex; }
  // Tiers 0, 1 and 2 of the first invited player with the code.
  void ClaimArenaAwardWithProtocol(std::string_view friendCode, int claimIndex);
  // The daily reward, a count reward or an arena tier waits.
  bool HasCanClaimInvitePlayerReward() const;

 private:
  GetInvitePlayerInfoResultPackage package_;
};

class GetInvitePlayerAwardDefineProtocolModel : public ProtocolModel<GetInvitePlayerAwardDefineResultPackage> {};

}  // namespace zandrel
