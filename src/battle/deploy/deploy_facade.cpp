#include "battle/deploy/deploy_facade.h"

#include "battle/deploy/cards/card_handler.h"
#include "battle/deploy/cards/recommend_deck_presenter.h"
#include "battle/deploy/finish/finish_handler.h"
#include "battle/deploy/finish/force_pick.h"
#include "battle/deploy/finish/live_upload.h"
#include "battle/deploy/heroes/hero_handler.h"
#include "battle/deploy/model/card_arrangement.h"
#include "battle/model/state/room_state.h"
#include "battle/model/state/rounds.h"

namespace zandrel {

void DeployDeckCardFacade::SetUp() {
  // TODO(battle/deploy): the opening, the player-info refresh, card switching
  heroes_->SetUp();
  cards_->SetUp();
  finish_->SetUp();
  // TODO(battle/deploy): the rules panel, the arcane button, the seven arcanes

  // TODO(battle/hud): BattleChatContentHandler::SetUp
  upload_->SetUp();
  // TODO(battle/hud): PlayerBuffDetailHandler::SetUp, WeaponDetailHandler::SetUp

  // TODO(battle/deploy): the spectator's view, the switch-card mastery effect, life and attack changes

  ConnectArranging_();
  ConnectSkills_();
}

void DeployDeckCardFacade::ConnectArranging_() {
  cards_->RegisterOnDealPokerEndEvent([this] { heroes_->StartDealHeroFlow(); });
  cards_->RegisterOnSortedDefaultPokerEndEvent({this, &DeployDeckCardFacade::OnSortedDefaultPokerEndEvent_});
  cards_->RegisterOnSwitchCardEvent([this] { OnCardsChanged_(true); });
  heroes_->RegisterOnDealHeroFlowEnd({this, &DeployDeckCardFacade::OnDealHeroFlowEnd_});
  heroes_->RegisterOnDispatchHeroHasAnyChangeEvent([this] {
    finish_->RefreshFinishDeployButtonStatus();
    upload_->UploadCurrentPokerAndHero(true);
  });
  finish_->RegisterOnNeedUploadDeployFinishResult([this] {
    hint_->CloseHint();
    upload_->UploadCurrentPokerAndHero(false);
  });
  finish_->RegisterOnReceivedRoundResultEvent({this, &DeployDeckCardFacade::OnReceivedRoundResultEvent_});
}

void DeployDeckCardFacade::ConnectSkills_() {
  // TODO(battle/deploy): extra, picked and watched cards run OnAdditionCards_; a new deal OnUsedDealPokerArcane_; the
  // end of switching OnSwitchPokerFlowEnd_; a position buff heroes_->RefreshAllHeroSkillLight; an attack change
  // heroes_->ChangedAtkInDeployingEvent; the watched player's upload forcePick_->StartForcePickBySpectate
}

void DeployDeckCardFacade::Initialize() {
  // TODO(battle/deploy): the opening
  cards_->Initialize();
  heroes_->Initialize();
  finish_->Initialize();
  // TODO(battle/deploy): the arcane button; close the pick-card panel

  // TODO(battle/hud): BattleChatContentHandler::Initialize
  upload_->Initialize();
  hint_->CloseHint();
}

void DeployDeckCardFacade::OnUpdate(float deltaTime) {
  // TODO(battle/deploy): the opening, the player-info refresh
  cards_->OnUpdate(deltaTime);
  finish_->OnUpdate(deltaTime);
  heroes_->OnUpdate(deltaTime);
  // TODO(battle/hud): BattleChatContentHandler::OnUpdate, PlayerBuffDetailHandler::OnUpdate
  upload_->OnUpdate(deltaTime);
  // TODO(battle/deploy): the own arcane's effect, card switching
  forcePick_->OnUpdate(deltaTime);
  hint_->OnUpdate(deltaTime);
  // TODO(battle/deploy): life and attack changes
}

void DeployDeckCardFacade::ForceQuit() {
  // TODO(battle/deploy): the opening, the player-info refresh
  heroes_->ForceQuit();
  cards_->ForceQuit();
  finish_->ForceQuit();
  // TODO(battle/deploy): the arcane button, life changes, card switching; close the pick-card panel
  hint_->CloseHint();
  upload_->ForceQuit();
  forcePick_->ForceQuit();
  // TODO(battle/hud): BattleChatContentHandler::ForceQuit, PlayerBuffDetailHandler::ForceQuit
}

void DeployDeckCardFacade::OpenNewRound() {
  // TODO(battle/deploy): the opening's normal start, which ends in StartNewRoundByNormalProcess_
}

void DeployDeckCardFacade::OpenNewRoundWaitingPanel() {
  // TODO(battle/deploy): pass on to the opening
}

void DeployDeckCardFacade::RegisterOnStartNewRoundFlowStartEvent([[maybe_unused]] Callback<> action) {
  // TODO(battle/deploy): pass on to the opening
}

void DeployDeckCardFacade::RegisterOnNeedForceEnterDeploy([[maybe_unused]] Callback<> action) {
  // TODO(battle/deploy): pass on to the opening
}

void DeployDeckCardFacade::NetworkRecovery(BattleState lastState, bool needRefreshDeployPanel) {
  if (lastState != BattleState::DeployCard || needRefreshDeployPanel) {
    ForceQuit();
    // TODO(battle/deploy): the opening's recovery start, which ends in StartNewRoundByNetworkRecoveryProcess_
    return;
  }
  // TODO(battle/deploy): DeployCardNetworkRecoveryPlayerInfoHandler refreshes the panels and restarts the countdown
  ResumeArcane_();
  if (role_->CheckSelfIsSpectate()) RebuildTable_();
}

void DeployDeckCardFacade::StartNewRoundByNormalProcess_() {
  // TODO(battle/deploy): the music
  finish_->StartDeployFlow();
  // TODO(battle/deploy): the player-info refresh, whose end starts the arcane button's flow
  hint_->CloseHint();
  heroes_->SetNewRoundHeroSlots();
  heroes_->SetUnDealHeroIsBlank();
  // TODO(battle/hud): PlayerBuffDetailHandler refreshes both players' buffs
  cards_->StartDeployFlow();
}

void DeployDeckCardFacade::StartNewRoundByNetworkRecoveryProcess_() {
  const bool wasArranged = rounds_->CheckPlayerHasUploadPokerAndHeroInThisRound() ||
                           finished_->CheckAlreadySendDeployResult() || role_->CheckSelfIsSpectate();
  wasArranged ? SetRecoveredPokerAndHero_() : StartNewRoundByNormalProcess_();
  ResumeArcane_();
}

void DeployDeckCardFacade::SetRecoveredPokerAndHero_() {
  // TODO(battle/deploy): the music
  finish_->StartDeployFlow();
  // TODO(battle/deploy): the player-info refresh, with nothing at its end; start card switching's flow
  hint_->CloseHint();
  RebuildTable_();
  // TODO(battle/hud): PlayerBuffDetailHandler refreshes both players' buffs
  finish_->RefreshFinishDeployButtonStatus();
  upload_->UploadCurrentPokerAndHero(false);
}

void DeployDeckCardFacade::RebuildTable_() {
  // TODO(battle/deploy): cards_->SetRecoveredPoker and heroes_->SetRecoveredHero, from ResumeDeployCardsProtocolModel
}

void DeployDeckCardFacade::ResumeArcane_() {
  // TODO(battle/deploy): the recovery step of the seven arcanes, then of the arcane button
}

void DeployDeckCardFacade::OnSortedDefaultPokerEndEvent_() {
  // TODO(battle/deploy): start card switching's flow
  heroes_->RefreshAllHeroSkillLight();
  finish_->RefreshFinishDeployButtonStatus();
  upload_->OnPreparedNewRoundPoker();
}

void DeployDeckCardFacade::OnDealHeroFlowEnd_() {
  heroes_->RefreshAllHeroSkillLight();
  finish_->RefreshFinishDeployButtonStatus();
  upload_->OnPreparedNewRoundHero();
}

void DeployDeckCardFacade::OnCardsChanged_(bool uploadWithCoolDown) {
  heroes_->RefreshAllHeroSkillLight();
  hint_->OpenHintAfterCheckNotLegal();
  finish_->RefreshFinishDeployButtonStatus();
  upload_->UploadCurrentPokerAndHero(uploadWithCoolDown);
}

void DeployDeckCardFacade::OnAdditionCards_(const Cards& cards) {
  cards_->SetAdditionCards(cards);
  cards_->UpdateIncludeAdditionCardRecommendDecks();
}

void DeployDeckCardFacade::OnUsedDealPokerArcane_(const Cards& newDeck) {
  cards_->UsedDealPokerArcaneEvent(newDeck);
  heroes_->RefreshAllHeroSkillLight();
  hint_->CloseHint();
  finish_->RefreshFinishDeployButtonStatus();
}

void DeployDeckCardFacade::OnSwitchPokerFlowEnd_(const Cards& currentDeck) {
  cards_->SetSwitchPokerSkillFlowEndCards(currentDeck);
  OnCardsChanged_(false);
}

void DeployDeckCardFacade::OnReceivedRoundResultEvent_(bool needForceQuitCurrentRoundBattleResult) {
  if (needForceQuitCurrentRoundBattleResult) return OnDeployDeckEndEvent_(true);
  forcePick_->StartForcePickByRoundBattleResult([this] { OnDeployDeckEndEvent_(false); });
}

void DeployDeckCardFacade::OnDeployDeckEndEvent_(bool needForceQuitCurrentRoundBattleResult) {
  // TODO(battle/deploy): close the opening's displays
  cards_->CloseDeployFlowEndUI();
  finish_->CloseDeployFlowEndUI();
  heroes_->CloseDeployFlowEndUI();
  // TODO(battle/deploy): close the opponent's arcane effect and the rules panel

  // TODO(battle/hud): close the buff detail panels
  upload_->CancelUploading();
  onDeployDeckEndEvent_(needForceQuitCurrentRoundBattleResult);
}

}  // namespace zandrel
