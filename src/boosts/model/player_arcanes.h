// The player's own arcanes: their levels, their red dots, and the steps that fetch and raise them.
#pragma once

#include <vector>

#include "framework/files/txt_model.h"
#include "net/protocol_model.h"
#include "net/protocols/decks/arcanes.h"
#include "net/steps.h"

namespace zandrel {

class AuthCodeGenerator;

class ArcaneStateList {
 public:
  void RecordArcaneStatesFromProtocol(std::vector<ArcaneState> states) { arcaneStates_ = std::move(states); }
  const std::vector<ArcaneState>& GetArcaneStates() const { return arcaneStates_; }
  int GetOwnedArcaneAmount() const;
  int GetMaxArcaneAmount() const;

 protected:
  const ArcaneState* Find_(ArcaneIDType arcaneId) const;

 private:
  std::vector<ArcaneState> arcaneStates_;
};

// The list of the last answer. Its two lookups differ in what they make of an arcane that it lacks.
class ArcaneLocalModel : public ArcaneStateList {
 public:
  // Not owned, at level 0.
  ArcaneState GetArcaneState(ArcaneIDType arcaneId) const;
  // The first arcane at level 1, so that there is always something to show.
  ArcaneState GetArcaneStatesByID(ArcaneIDType arcaneId) const;
};

// The arcanes on offer while a challenge, guild-war or contest deck is edited.
class ArcaneChallengeLocalModel : public ArcaneStateList {
 public:
  ArcaneState GetArcaneState(ArcaneIDType arcaneId) const;
  void SetCurrentUseArcaneID(ArcaneIDType arcaneId) { currentUseArcaneId_ = arcaneId; }
  ArcaneIDType GetCurrentUseArcaneID() const { return currentUseArcaneId_; }

 private:
  ArcaneIDType currentUseArcaneId_{};
};

struct BasicArcaneInfo {
  int MaxLevel = 0;
  ArcaneIDType ArcaneID{};
  int Level = 0;
  bool Owned = false;
  float CurrentExp = 0;
  float CostExp = 0;
  bool IsMaxLevel = false;
  bool CanLevelUp = false;
  RECORD(MaxLevel, ArcaneID, Level, Owned, CurrentExp, CostExp, IsMaxLevel, CanLevelUp)
};

// The arcanes that carry a red dot, being new or ready to level up.
class ArcaneTipsLocalTxtModel {
 public:
  void WriteDefaultData();
  void DeleteFile() const { file_.DeleteFile(); }

  bool CheckHaveAnyRequiredTipFromFile();
  bool CheckHaveAnyRequiredTip() const { return !basicArcaneInfos_.empty(); }
  bool IsNeedToTip(ArcaneIDType arcaneId) const;

  // Passes over an arcane that is not listed yet and has no news.
  void RecordBasicArcaneInfo(const BasicArcaneInfo& info);
  void RemoveBasicArcaneInfo(const BasicArcaneInfo& info);

 private:
  bool Erase_(ArcaneIDType arcaneId);

  TxtModel<std::vector<BasicArcaneInfo>> file_{"ArcaneTips.txt"};
  std::vector<BasicArcaneInfo> basicArcaneInfos_;
};

class GetPlayerAllArcanesInfoQueueCommand : public RequestStep<GetPlayerAllArcaneInfoCommand> {
  void Store_(const Result& result) override;

  Inject<ArcaneLocalModel> arcanes_;
  Inject<ArcaneTipsLocalTxtModel> tips_;
};

class LevelUpArcaneProtocolModel : public ProtocolModel<LevelUpArcaneResultPackage> {
 public:
  int GetResult() const { return package_.Result; }
};

class LevelUpArcaneQueueCommand : public StoreStep<LevelUpArcaneCommand, LevelUpArcaneProtocolModel> {
 public:
  void SendLevelUpMasterSkillProtocol(ArcaneIDType arcaneId);

 private:
  Inject<AuthCodeGenerator> authCodes_;
};

}  // namespace zandrel
