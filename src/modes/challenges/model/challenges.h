// Challenges: the server's defines of them, the player's progress, which in-progress ones the player has yet to
// look at, and the calls that join, fight, continue and claim them.
#pragma once

#include <string>
#include <vector>

#include "framework/files/txt_model.h"
#include "net/protocols/modes/challenges.h"
#include "net/result_step.h"
#include "net/steps.h"

namespace zandrel {

class AccountInfo;
class GameDateTimeRegulator;

// Merged from every answer, never shrunk: an id that a later answer no longer lists stays until the scene ends.
class ChallengeLocalModel {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int kNoChallenge = -1;

  void RecordChallengeDefine(const ChallengeDefine& define);
  // An empty define whose `ChallengeID` and `AreaID` are -1, with an Error, for an unknown id.
  ChallengeDefine GetChallengeDefine(int challengeID) const;
  ChallengeDefine GetCurrentChallengeDefine() const { return GetChallengeDefine(currentChallengeID_); }
  bool HasChallengeDefine(int challengeID) const { return Find_(challengeID) != nullptr; }
  const std::vector<ChallengeDefine>& GetAllChallengeDefines() const { return challengeDefines_; }

  void SetCurrentChallengeID(int challengeID) { currentChallengeID_ = challengeID; }
  int GetCurrentChallengeID() const { return currentChallengeID_; }

  void SetAlreadyJoinChallenge(int challengeID);
  void RecordChallengeInfo(int challengeID, const ChallengeInfo& info);
  bool IsCurrencyNotEnough(int challengeID, float currency) const;
  void Clear();

 private:
  const ChallengeDefine* Find_(int challengeID) const;
  ChallengeDefine* Find_(int challengeID);

  int currentChallengeID_ = kNoChallenge;
  std::vector<ChallengeDefine> challengeDefines_;
};

struct ChallengeTipInfo {
  bool NeedTips = false;
  int ChallengeID = 0;
  RECORD(NeedTips, ChallengeID)
};

// Which in-progress challenges the player has not entered since they were first seen.
class ChallengeLocalTxtModel {
 public:
  static constexpr bool kAutoBind = true;

  // A damaged file is replaced by an empty list.
  void ReadChallengeFromFile();
  void WriteDefaultData();
  void DeleteFile() { file_.DeleteFile(); }

  void RecordNeedTipsChallenge(int challengeID);
  void RemoveChallenge(int challengeID);
  void SetChallengeTipOver(int challengeID);

  bool IsChallengeNeedTips(int challengeID) const;
  bool IsNeedToTip() const;
  bool IsChallengeExist(int challengeID) const;
  ChallengeTipInfo GetChallengeTipInfo(int challengeID) const;

 private:
  void SaveFile_() const { file_.Save(tipInfos_); }
  ChallengeTipInfo* Find_(int challengeID);

  TxtModel<std::vector<ChallengeTipInfo>> file_{"Challenge.txt"};
  std::vector<ChallengeTipInfo> tipInfos_;
};

class GetChallengeDefineQueueCommand : public RequestStep<GetChallengeDefineCommand> {
  Request BuildRequest_() override;
  void Store_(const Result& result) override;
  void RecordNeedTipsChallenge_(const Result& result);

  Inject<ChallengeLocalModel> challenges_;
  Inject<ChallengeLocalTxtModel> tips_;
  Inject<GameDateTimeRegulator> clock_;
};

// The steps of the challenge that the player entered last. Each ends with the server's `Result`, or `kNotDelivered`
// when a write's answer was lost.
template <class CommandType>
class CurrentChallengeStep : public ResultStep<CommandType> {
 public:
  virtual ~CurrentChallengeStep() = default;

  void Execute() {
    this->Send_({.ChallengeID = challenges_->GetCurrentChallengeID()},
                [this](const typename CommandType::Result& result) { Store_(result); });
  }

 protected:
  virtual void Store_(const typename CommandType::Result&) {}

  Inject<ChallengeLocalModel> challenges_;
};

class JoinChallengeQueueCommand : public CurrentChallengeStep<JoinChallengeCommand> {
  void Store_(const Result& result) override;
};

class IsEnableChallengeQueueCommand : public CurrentChallengeStep<IsEnableChallengeCommand> {};

class GetChallengeResultQueueCommand : public CurrentChallengeStep<GetChallengeResultCommand> {
  void Store_(const Result& result) override;
};

class PurchaseChallengeTimesQueueCommand : public CurrentChallengeStep<PurchaseChallengeTimesCommand> {};

// Hears the awards that were paid as well.
class ClaimChallengeAwardQueueCommand : public CurrentChallengeStep<ClaimChallengeAwardCommand> {
 public:
  void RegisterOnRecvResult(Callback<const Result&> onResult) { onResult_ = std::move(onResult); }

 private:
  void Store_(const Result& result) override { onResult_(result); }
  Callback<const Result&> onResult_;
};

class SwitchChallengeArcaneQueueCommand : public ResultStep<SwitchChallengeArcaneCommand> {
 public:
  void Send(int challengeID, ArcaneIDType arcaneID) { Send_({.ChallengeID = challengeID, .ArcaneID = arcaneID}); }
};

class ClearChallengeDeckQueueCommand : public ResultStep<ClearChallengeDeckCommand> {
 public:
  void Send(int challengeID, bool needClearMastery) {
    Send_({.ChallengeID = challengeID, .NeedClearMastery = needClearMastery});
  }
};

class SetChallengeDeckSetQueueCommand : public ResultStep<SetChallengeDeckSetCommand> {
 public:
  void SendDeck(int challengeID, std::string masterySet, ArcaneIDType arcaneID, std::vector<int> heroes,
                std::string evoSet) {
    Send_({.ChallengeID = challengeID,
           .MasterySet = std::move(masterySet),
           .ArcaneID = arcaneID,
           .Heroes = std::move(heroes),
           .EvoSet = std::move(evoSet)});
  }
};

}  // namespace zandrel
