// The arcanes that change the round's cards: extra ones, a whole new hand, or one picked from several.
#pragma once

#include "battle/deploy/arcanes/arcane_handler.h"
#include "battle/deploy/recovery/resumed_cards.h"
#include "battle/deploy/switching/card_returner.h"

namespace zandrel {

class ArcanePickPokerCardPanelPresenter;
class DealPokerAnimPresenter;
class DeployCancelSelectedButtonView;
class DeployDeckCardPresenter;
class DeployFinishButtonView;
class DeployHeroHandler;
class DeployPokerHelperPresenter;
class DuringDeployUploadHandler;
class GameSoundPlayer;
class RecommendDeckPresenter;
class SelfDeployFinishedStateModel;
class SwitchPokerHandler;

class CardArcaneHandler : public ArcaneHandler {
 public:
  using Cards = std::vector<PokerCard>;

  // Hears the cards that the arcane has brought, when they are to be put on the table.
  void RegisterOnUsedArcaneEvent(Callback<const Cards&> action) { onUsedArcane_ = std::move(action); }

 protected:
  using ArcaneHandler::ArcaneHandler;

  // An own use with cards that the table cannot take is logged and dropped.
  template <class Answer>
  void ListenTo_(Answer& answer);
  virtual bool CanTake_(const Cards& drawn) const;
  virtual int DrawLimit_() const;
  virtual void OnOwnUse_(const Cards& drawn) = 0;
  void ShowResumedUse_(PlayerType side, const ArcaneRecord& record) override;

  void UploadWithExtra_(const Cards& extra);
  void AddToTable_(const Cards& extra);

  Inject<DeployDeckCardPresenter> cards_;
  Inject<DuringDeployUploadHandler> upload_;
  Inject<SelfDeployFinishedStateModel> finished_;
  Inject<SwitchPokerHandler> switching_;
  Inject<CardReturner> returner_;
  Callback<const Cards&> onUsedArcane_;

 private:
  Inject<GameSoundPlayer> sounds_;
};

class ArcaneAdditionalPokerHandler final : public CardArcaneHandler {
 public:
  ArcaneAdditionalPokerHandler()
      : CardArcaneHandler(
            {ArcaneIDType::AdditionalPoker, ArcaneIDType::AdditionalPair, ArcaneIDType::AdditionalHighPoker}) {}
  void SetUp() override;

 private:
  void OnOwnUse_(const Cards& drawn) override;

  Inject<PokerSkillAdditionalPokerResultRecvCmd> answer_;
};

// Each step is started by the end of the one before: pick up, deal, turn over, sort.
class ArcaneDealPokerHandler final : public CardArcaneHandler {
 public:
  ArcaneDealPokerHandler() : CardArcaneHandler({ArcaneIDType::SwitchPokerHand}) {}
  void SetUp() override;

 private:
  bool CanTake_(const Cards& drawn) const override;
  void OnOwnUse_(const Cards& drawn) override;
  void DisableInput_();
  void PickUp_();
  void Deal_();
  void TurnOver_();
  void Sort_();

  Inject<PokerSkillSwitchPokerHandRecvCmd> answer_;
  Inject<DealPokerAnimPresenter> deal_;
  Inject<DeployHeroHandler> heroes_;
  Inject<RecommendDeckPresenter> recommend_;
  Inject<DeployPokerHelperPresenter> helper_;
  Inject<DeployCancelSelectedButtonView> cancelButton_;
  Inject<DeployFinishButtonView> finishButton_;
};

class ArcanePickPokerCardHandler final : public CardArcaneHandler {
 public:
  ArcanePickPokerCardHandler() : CardArcaneHandler({ArcaneIDType::PickPokerCard}) {}
  void SetUp() override;
  void NetworkRecovery() override;

 private:
  void OnOwnUse_(const Cards& drawn) override;
  int DrawLimit_() const override { return kPickCandidateLimit; }
  void OpenPanel_(const Cards& candidates);
  void OnPicked_(const PokerCard& chosen, const Cards& others);
  bool IsResumedPickOpen_() const;

  Inject<PokerSkillPickPokerCardRecvCmd> answer_;
  Inject<ArcanePickPokerCardPanelPresenter> panel_;
  Inject<ResumeDeployCardsProtocolModel> resumedCards_;
  Inject<BattleRoleTypeParser> role_;
};

}  // namespace zandrel
