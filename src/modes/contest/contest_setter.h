// Wires the contest to the lobby's other features, and ticks it. The scene gives it the cooling decks' bag.
#pragma once

#include "framework/inject/inject.h"

namespace zandrel {

class ArcaneFacade;
class ContestBattleClaimSeasonRewardPresenter;
class ContestBattleEntranceFacade;
class ContestBattleLastSeasonRankingPresenter;
class ContestBattleMainFacade;
class ContestBattleMainHandler;
class ContestBattleMainPresenter;
class CurrencyBarFacade;
class LobbyContestBattleButtonFacade;
class PlayerIdentityFacade;

class ContestBattleSetter {
 public:
  void SetUp();
  void OnUpdate(float deltaTime);

 private:
  Inject<ContestBattleMainFacade> main_;
  Inject<ContestBattleMainHandler> handler_;
  Inject<ContestBattleMainPresenter> panel_;
  Inject<ContestBattleLastSeasonRankingPresenter> lastSeason_;
  Inject<ContestBattleEntranceFacade> entrance_;
  Inject<LobbyContestBattleButtonFacade> button_;
  Inject<ContestBattleClaimSeasonRewardPresenter> claimSeasonReward_;
  Inject<ArcaneFacade> arcanes_;
  Inject<PlayerIdentityFacade> identity_;
  Inject<CurrencyBarFacade> currencyBar_;
};

}  // namespace zandrel
