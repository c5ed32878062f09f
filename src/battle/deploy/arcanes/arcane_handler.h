// What the handlers of the server's arcane answers share: taking note of a use, and showing it again after a resume.
#pragma once

#include <vector>

#include "battle/deploy/arcanes/used_arcanes.h"
#include "battle/link/recv_commands.h"
#include "framework/inject/inject.h"

namespace zandrel {

class ArcaneButtonPresenter;
class ArcaneParser;
class OpponentArcaneEffectPresenter;
class PlayerInfoGroup;
class RoundCountsProtocolModel;
class SelfArcaneEffectPresenter;

class ArcaneHandler {
 public:
  virtual ~ArcaneHandler() = default;

  virtual void SetUp() = 0;
  // Shows the uses of its arcanes that were missed while the link was down.
  virtual void NetworkRecovery();

 protected:
  explicit ArcaneHandler(std::vector<ArcaneIDType> arcaneIds) : arcaneIds_(std::move(arcaneIds)) {}

  // `listener`, but deaf outside the deploy phase.
  template <class Listener>
  auto WhileDeploying_(Listener listener) const {
    return [this, listener](const auto&... args) {
      if (IsDeploying_()) listener(args...);
    };
  }
  bool IsDeploying_() const { return state_->GetCurrentState() == BattleState::DeployCard; }

  // Both take note of the use and play its launch.
  void ShowOwnUse_(Callback<> afterLaunch);
  void ShowOpponentUse_();
  void RefreshPanel_(PlayerType side);
  virtual void ShowResumedUse_(PlayerType /*side*/, const ArcaneRecord& /*record*/) {}

  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<PlayerInfoGroup> panels_;

 private:
  void TakeNote_(PlayerType side);
  bool IsUseToShowAgain_(PlayerType side) const;

  Inject<BattleMainStateModel> state_;
  Inject<RoundCountsProtocolModel> rounds_;
  Inject<ArcaneParser> arcanes_;
  Inject<ArcaneDisplayedUsingLocalModel> displayed_;
  Inject<ResumeUsedArcaneProtocolModel> resumed_;
  Inject<UsedArcaneParser> used_;
  Inject<ArcaneButtonPresenter> button_;
  Inject<SelfArcaneEffectPresenter> selfEffect_;
  Inject<OpponentArcaneEffectPresenter> opponentEffect_;
  std::vector<ArcaneIDType> arcaneIds_;
};

}  // namespace zandrel
