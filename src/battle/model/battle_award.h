// The award of a battle: how it is claimed, and where it is kept until the player has seen it.
#pragma once

#include <vector>

#include "framework/files/txt_model.h"
#include "net/protocols/common/battle_kinds.h"
#include "net/protocols/rewards/battle_award.h"

namespace zandrel {

struct ClaimBattleAwardData {
  std::vector<BattleAwardDefine> AwardDefines;
  zandrel::GameMode GameMode{};
  int TrophyAdded = 0;
  int FlagAdded = 0;  // Season-pass experience.
  int BeadAdded = 0;
  BattleResultType ResultType = BattleResultType::NoResult;
  zandrel::OtherInfo OtherInfo;
  RECORD(AwardDefines, GameMode, TrophyAdded, FlagAdded, BeadAdded, ResultType, OtherInfo)
};

class ClaimBattleAwardProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetDefines(const ClaimBattleAwardResultPackage& answer);
  void Clear() { data_ = {}; }
  const ClaimBattleAwardData& GetClaimBattleAwardData() const { return data_; }

 private:
  ClaimBattleAwardData data_;
};

// The result whose award was claimed but whose panel the player has not left yet.
class BattleGameResultTxtModel : public TxtModel<std::vector<ClaimBattleAwardData>> {
 public:
  static constexpr bool kAutoBind = true;

  BattleGameResultTxtModel() : TxtModel("BattleGameResult.txt") {}

  void RecordDisplayData(const ClaimBattleAwardData& data) const { Save({data}); }
  void RemoveDisplayData() const { Save({}); }
  bool CheckHasNotDisplayedYetData() const { return !Load().empty(); }
  // Without one, a record of no result.
  ClaimBattleAwardData GetNotDisplayedYetData() const;
};

class IClaimBattleAwardCommand {
 public:
  using OnAnswer = Callback<const ClaimBattleAwardResultPackage&>;

  virtual ~IClaimBattleAwardCommand() = default;
  virtual void SendClaimBattleAwardProtocol(BattleResultType resultType, OnAnswer onAnswer, Callback<> onFailed) = 0;
};

// For the tutorial's battles: answers at once, with a chest for a win.
class LocalClaimBattleAwardCommand final : public IClaimBattleAwardCommand {
 public:
  static constexpr bool kAutoBind = true;

  void SendClaimBattleAwardProtocol(BattleResultType resultType, OnAnswer onAnswer, Callback<> onFailed) override;
};

// The server knows the result itself.
class ServerClaimBattleAwardCommand final : public IClaimBattleAwardCommand {
 public:
  static constexpr bool kAutoBind = true;

  void SendClaimBattleAwardProtocol(BattleResultType resultType, OnAnswer onAnswer, Callback<> onFailed) override;

 private:
  Inject<ClaimBattleAwardCommand> command_;
};

// Claims from the server, unless it is given another command.
class ClaimBattleAwardQueueCommand {
 public:
  static constexpr bool kAutoBind = true;

  void SetReader(IClaimBattleAwardCommand& command) { command_ = &command; }
  void RegisterOnEndOfExecuted(Callback<> onEnd) { onEnd_ = std::move(onEnd); }

  // A claim that fails ends too, leaving the model as it was.
  void Execute() { ExecuteWithResult(BattleResultType::Draw); }
  void ExecuteWithResult(BattleResultType resultType);

 private:
  Inject<ServerClaimBattleAwardCommand> server_;
  Inject<ClaimBattleAwardProtocolModel> model_;
  IClaimBattleAwardCommand* command_ = &*server_;
  Callback<> onEnd_;
};

}  // namespace zandrel
