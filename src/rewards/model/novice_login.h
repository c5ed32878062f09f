// A new player's calendar of login awards: one track counts days in a row, the other all days.
#pragma once

#include <vector>

#include "net/cached_define.h"
#include "net/protocols/rewards/novice_login.h"
#include "net/steps.h"

namespace zandrel {

// The state of one day on one track, worked out afresh by GetClaimState and not stored.
enum class NoviceLoginAwardClaimState { AlreadyClaim, CanClaim, Locked };

// Defines comes from one answer and the two counters from another, so a track can be half filled
// until both are in.
struct LoginAwardTrack {
  std::vector<LoginAwardDefine> Defines;  // By rising day.
  int Days = 0;
  // Compared with DayID, so it is a day number and not an index into Defines; 0 until a claim is
  // known.
  int ClaimedDay = 0;  // Of the last award claimed.
};

class NoviceLoginAwardProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetPackage(const GetNoviceLoginAwardDefineResultPackage& package);
  void SetPackage(const GetNoviceLoginAwardStateResultPackage& package);
  void SetHasNoviceLoginAward(bool has) { hasNoviceLoginAward_ = has; }

  bool HasNoviceLoginAward() const { return hasNoviceLoginAward_; }
  const LoginAwardTrack& GetTrack(NoviceLoginAwardType type) const;
  NoviceLoginAwardClaimState GetClaimState(int day, NoviceLoginAwardType type) const;
  bool CheckHasCanClaimButNotClaimYetAward() const;
  bool CheckHasClaimAllAward() const;
  bool CheckHasUnClaimAwardBefore(int targetDay, NoviceLoginAwardType type) const;

 private:
  // Set only through SetHasNoviceLoginAward; neither package changes it.
  bool hasNoviceLoginAward_ = false;
  LoginAwardTrack consecutive_;
  LoginAwardTrack cumulative_;
};

// This step and the next store into the same model, each through its own SetPackage overload.
class GetNoviceLoginAwardDefineQueueCommand
    : public StoreDefine<GetNoviceLoginAwardDefineCommand, NoviceLoginAwardProtocolModel> {};
class GetNoviceLoginAwardStateQueueCommand
    : public StoreStep<GetNoviceLoginAwardStateCommand, NoviceLoginAwardProtocolModel> {};

}  // namespace zandrel
