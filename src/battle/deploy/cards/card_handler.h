// The cards' way through a round: dealt, turned over, laid out as the first proposal, then changed by the player.
#pragma once

#include <vector>

#include "app/model/poker/poker_card.h"
#include "engine/base/callback.h"
#include "framework/inject/inject.h"

namespace zandrel {

class DealPokerAnimPresenter;
class DeployCancelSelectedButtonView;
class DeployDeckCardPresenter;
class DeployPokerHelperPresenter;
class HeroCardSlotController;
class LockPokerCardPresenter;
class PlayerInfoProtocolModel;
class RecommendDeckPresenter;

class DeployDeckCardHandler {
 public:
  using Cards = std::vector<PokerCard>;

  void SetUp();
  void Initialize();
  void ForceQuit();
  void OnUpdate(float deltaTime);

  void StartDeployFlow();
  // Shows the cards as they were left, without a deal.
  void SetRecoveredPoker(const Cards& cards);
  void CloseDeployFlowEndUI() { ForceQuit(); }

  void SetAdditionCards(const Cards& cards);
  void UpdateIncludeAdditionCardRecommendDecks();
  // The arcane has laid the cards out itself.
  void UsedDealPokerArcaneEvent(const Cards& newDeck);
  void SetSwitchPokerSkillFlowEndCards(const Cards& currentDeck);

  void RegisterOnDealPokerEndEvent(Callback<> action) { onDealPokerEnd_ = std::move(action); }
  void RegisterOnSortedDefaultPokerEndEvent(Callback<> action) { onSortedDefaultPokerEnd_ = std::move(action); }
  // The player swapped two cards or chose a proposal.
  void RegisterOnSwitchCardEvent(Callback<> action) { onSwitchCard_ = std::move(action); }

 private:
  void OpenTable_(const Cards& cards);
  void BuildCards_(Callback<> onShown);
  void OnDealAnimEnd_();
  void SetFromDefaultNewCardWithAnim_();
  void SetNewDeckInDeploying_(const Cards& currentDeck);
  void ShowHelper_(const Cards& cards);
  void EnableInput_();
  void OnSwitchCardEvent_(const Cards& cards);
  void ShowRecommendDeck_(const Cards& recommendCards);

  Inject<DeployDeckCardPresenter> cards_;
  Inject<DealPokerAnimPresenter> deal_;
  Inject<DeployCancelSelectedButtonView> cancelButton_;
  Inject<DeployPokerHelperPresenter> helper_;
  Inject<RecommendDeckPresenter> recommend_;
  Inject<HeroCardSlotController> heroes_;
  Inject<LockPokerCardPresenter> locks_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Callback<> onDealPokerEnd_;
  Callback<> onSortedDefaultPokerEnd_;
  Callback<> onSwitchCard_;
};

}  // namespace zandrel
