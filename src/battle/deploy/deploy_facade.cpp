/*
 * Orders the deploy phase by calling injected handlers and passing the events of one on to others.
 * SetUp makes those links; a round then enters through OpenNewRound or NetworkRecovery, and the
 * opening flow hands control back through its end event to one of the two StartNewRound
 * continuations. From there changes to cards or heroes arrive as callbacks, which refresh the
 * finish button and, for most of them, the skill lights and the upload. The round's result comes
 * in through the finish handler and leaves through OnDeployDeckEndEvent_, which tells the
 * registered listener last.
 */
#include "battle/deploy/deploy_facade.h"

#include "battle/deploy/arcanes/deploy_arcanes.h"
#include "battle/deploy/cards/card_handler.h"
#include "battle/deploy/cards/recommend_deck_presenter.h"
#include "battle/deploy/finish/finish_handler.h"
#include "battle/deploy/finish/force_pick.h"
#include "battle/deploy/finish/live_upload.h"
#include "battle/deploy/heroes/hero_handler.h"
#include "battle/deploy/model/card_arrangement.h"
#include "battle/deploy/opening/new_round_flow.h"
#include "battle/deploy/opening/opening_stages.h"
#include "battle/deploy/recovery/resumed_cards.h"
#include "battle/deploy/recovery/round_followers.h"
#include "battle/deploy/rules/rule_panel.h"
#include "battle/deploy/switching/switch_handler.h"
#include "battle/hud/chat/battle_chat.h"
#include "battle/hud/details/buff_detail.h"
#include "battle/hud/details/weapons.h"
#include "battle/model/state/player_info.h"
#include "battle/model/state/room_state.h"
#include "battle/model/state/rounds.h"

namespace zandrel {

// The links that run through this class are made at the end, when the handlers above have set
// themselves up. The arcanes are set up inside ConnectSkills_, because their SetUp takes its
// callbacks as an argument.
void DeployDeckCardFacade::SetUp() {
  opening_->SetUp();
  refresh_->SetUp();
  switching_->SetUp();
  heroes_->SetUp();
  cards_->SetUp();
  finish_->SetUp();
  rules_->SetUp();

  chat_->SetUp();
  upload_->SetUp();
  buffDetail_->SetUp();
  weaponDetail_->SetUp();

  spectate_->SetUp();

  ConnectArranging_();
  ConnectSkills_();
}

void DeployDeckCardFacade::ConnectArranging_() {
  // Heroes are dealt only once the cards have been dealt, so the two deals run one after the
  // other.
  cards_->RegisterOnDealPokerEndEvent([this] { heroes_->StartDealHeroFlow(); });
  cards_->RegisterOnSortedDefaultPokerEndEvent({this, &DeployDeckCardFacade::OnSortedDefaultPokerEndEvent_});
  cards_->RegisterOnSwitchCardEvent([this] { OnCardsChanged_(true); });
  heroes_->RegisterOnDealHeroFlowEnd({this, &DeployDeckCardFacade::OnDealHeroFlowEnd_});
  // A change of heroes refreshes the button and uploads, but leaves the hint alone: the hint is
  // about the cards.
  heroes_->RegisterOnDispatchHeroHasAnyChangeEvent([this] {
    finish_->RefreshFinishDeployButtonStatus();
    upload_->UploadCurrentPokerAndHero(true);
  });
  // Fires at the start of each send by DeployCardFinishedCmdSender, half a second before the final
  // arrangement goes out. Hence the false: this upload asks for no cool-down.
  finish_->RegisterOnNeedUploadDeployFinishResult([this] {
    hint_->CloseHint();
    upload_->UploadCurrentPokerAndHero(false);
  });
  finish_->RegisterOnReceivedRoundResultEvent({this, &DeployDeckCardFacade::OnReceivedRoundResultEvent_});
}

void DeployDeckCardFacade::ConnectSkills_() {
  arcanes_->SetUp({.OnExtraCards = {this, &DeployDeckCardFacade::OnAdditionCards_},
                   .OnNewHandLaidOut = {this, &DeployDeckCardFacade::OnUsedDealPokerArcane_},
                   .OnPositionBuffs = [this] { heroes_->RefreshAllHeroSkillLight(); },
                   .OnHeroAtkChange = [this](float multi) { heroes_->ChangedAtkInDeployingEvent(multi); }});
  switching_->RegisterOnSwitchPokerSkillFlowEndEvent({this, &DeployDeckCardFacade::OnSwitchPokerFlowEnd_});
  spectate_->RegisterOnNeedOpenAdditionalPokers({this, &DeployDeckCardFacade::OnAdditionCards_});
  spectate_->RegisterOnNeedForcePickCardBySpectate([this] { forcePick_->StartForcePickBySpectate(); });
}

void DeployDeckCardFacade::Initialize() {
  opening_->Initialize();
  cards_->Initialize();
  heroes_->Initialize();
  finish_->Initialize();
  arcanes_->Initialize();

  chat_->Initialize();
  upload_->Initialize();
  hint_->CloseHint();
}

void DeployDeckCardFacade::OnUpdate(float deltaTime) {
  opening_->OnUpdate(deltaTime);
  refresh_->OnUpdate(deltaTime);
  cards_->OnUpdate(deltaTime);
  finish_->OnUpdate(deltaTime);
  heroes_->OnUpdate(deltaTime);
  chat_->OnUpdate(deltaTime);
  buffDetail_->OnUpdate(deltaTime);
  upload_->OnUpdate(deltaTime);
  arcanes_->OnUpdate(deltaTime);
  switching_->OnUpdate(deltaTime);
  forcePick_->OnUpdate(deltaTime);
  hint_->OnUpdate(deltaTime);
}

// Besides leaving the room, this serves NetworkRecovery, which calls it and then starts the
// opening flow again. It must therefore leave the handlers in a state from which a round can
// start, and it does not fire the deck end event.
void DeployDeckCardFacade::ForceQuit() {
  opening_->ForceQuit();
  refresh_->ForceQuit();
  heroes_->ForceQuit();
  cards_->ForceQuit();
  finish_->ForceQuit();
  arcanes_->ForceQuit();
  switching_->ForceQuit();
  rules_->CloseDeployFlowEndUI();
  hint_->CloseHint();
  upload_->ForceQuit();
  forcePick_->ForceQuit();
  chat_->ForceQuit();
  buffDetail_->ForceQuit();
}

void DeployDeckCardFacade::OpenNewRound() {
  // Registered at each opening and before the flow starts, because NetworkRecovery puts a
  // different continuation on the same event.
  opening_->RegisterOnStartNewRoundFlowEndEvent({this, &DeployDeckCardFacade::StartNewRoundByNormalProcess_});
  opening_->StartNewRoundByNormalProcess();
}

void DeployDeckCardFacade::OpenNewRoundWaitingPanel() { opening_->OpenNewRoundWaitingPanel(); }

void DeployDeckCardFacade::RegisterOnStartNewRoundFlowStartEvent(Callback<> action) {
  opening_->RegisterOnStartNewRoundFlowStartEvent(std::move(action));
}

void DeployDeckCardFacade::RegisterOnNeedForceEnterDeploy(Callback<> action) {
  opening_->RegisterOnNeedForceEnterDeploy(std::move(action));
}

void DeployDeckCardFacade::NetworkRecovery(BattleState lastState, bool needRefreshDeployPanel) {
  // The light path below is for a battle that was already in DeployCard and needs no refresh of
  // the panel. With DeployCard and true, or with another last state and false, everything is
  // closed and the round is opened anew.
  if (lastState != BattleState::DeployCard || needRefreshDeployPanel) {
    ForceQuit();
    opening_->RegisterOnStartNewRoundFlowEndEvent(
        {this, &DeployDeckCardFacade::StartNewRoundByNetworkRecoveryProcess_});
    opening_->StartNewRoundByNetworkRecoveryProcess();
    return;
  }
  recoveredPanels_->NetworkRecoveryPlayerInfo();
  switching_->NetworkRecovery();
  ResumeArcane_();
  // A player's table stays as it was arranged; a spectator's is set again from the resumed cards.
  if (role_->CheckSelfIsSpectate()) RebuildTable_();
}

void DeployDeckCardFacade::StartNewRoundByNormalProcess_() {
  music_->PlayBGM();
  finish_->StartDeployFlow();
  // Registered ahead of RefreshPlayerInfo, so that the end of this refresh is the moment at which
  // the arcane button is offered.
  refresh_->RegisterOnRefreshEndEvent([this] { arcanes_->OfferButton(); });
  refresh_->RefreshPlayerInfo();
  hint_->CloseHint();
  heroes_->SetNewRoundHeroSlots();
  heroes_->SetUnDealHeroIsBlank();
  buffDetail_->RefreshCurrentBuff();
  // Comes last because it sets off the deal, whose end events lead on to the heroes, the switch
  // and the uploads; the hero slots must be ready by then.
  cards_->StartDeployFlow();
}

void DeployDeckCardFacade::StartNewRoundByNetworkRecoveryProcess_() {
  // One true condition is enough to restore instead of deal. A player who has neither uploaded nor
  // finished this round gets the normal deal; one who uploaded once, or a spectator, gets the
  // resumed cards and heroes.
  const bool wasArranged = rounds_->CheckPlayerHasUploadPokerAndHeroInThisRound() ||
                           finished_->CheckAlreadySendDeployResult() || role_->CheckSelfIsSpectate();
  wasArranged ? SetRecoveredPokerAndHero_() : StartNewRoundByNormalProcess_();
  ResumeArcane_();
}

void DeployDeckCardFacade::SetRecoveredPokerAndHero_() {
  music_->PlayBGM();
  finish_->StartDeployFlow();
  // Replaces the callback of an earlier normal start, which would offer the arcane button here
  // too. ResumeArcane_ brings the arcanes back on this path.
  refresh_->RegisterOnRefreshEndEvent(nullptr);
  refresh_->RefreshPlayerInfo();
  // In a normal round this waits for OnSortedDefaultPokerEndEvent_; here it is called directly.
  switching_->StartDeployFlow();
  hint_->CloseHint();
  RebuildTable_();
  buffDetail_->RefreshCurrentBuff();
  // Has to follow both RebuildTable_, whose cards and heroes decide whether the button is legal,
  // and finish_->StartDeployFlow, which switches the button off.
  finish_->RefreshFinishDeployButtonStatus();
  upload_->UploadCurrentPokerAndHero(false);
}

void DeployDeckCardFacade::RebuildTable_() {
  cards_->SetRecoveredPoker(ResumePokerCorrectionTool::GetTableCards(playerInfo_->GetSelfInfo().ArcaneSkillID,
                                                                     resumed_->GetResumePokerCards()));
  heroes_->SetRecoveredHero(resumed_->GetResumeDispatchHeroCards());
}

void DeployDeckCardFacade::ResumeArcane_() { arcanes_->NetworkRecovery(); }

// The cards' half of getting ready; OnDealHeroFlowEnd_ is the heroes' half. Both refresh the
// finish button, since it depends on cards and heroes alike, and each reports its own half to the
// upload.
void DeployDeckCardFacade::OnSortedDefaultPokerEndEvent_() {
  switching_->StartDeployFlow();
  heroes_->RefreshAllHeroSkillLight();
  finish_->RefreshFinishDeployButtonStatus();
  upload_->OnPreparedNewRoundPoker();
}

void DeployDeckCardFacade::OnDealHeroFlowEnd_() {
  heroes_->RefreshAllHeroSkillLight();
  finish_->RefreshFinishDeployButtonStatus();
  upload_->OnPreparedNewRoundHero();
}

// The player's own card moves pass true; the end of a switch passes false.
void DeployDeckCardFacade::OnCardsChanged_(bool uploadWithCoolDown) {
  heroes_->RefreshAllHeroSkillLight();
  hint_->OpenHintAfterCheckNotLegal();
  finish_->RefreshFinishDeployButtonStatus();
  upload_->UploadCurrentPokerAndHero(uploadWithCoolDown);
}

// The extra cards must be set first, so that the recommended decks are worked out with them
// included.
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
  // Set before OnCardsChanged_, which judges and uploads the cards held at that moment.
  cards_->SetSwitchPokerSkillFlowEndCards(currentDeck);
  OnCardsChanged_(false);
}

void DeployDeckCardFacade::OnReceivedRoundResultEvent_(bool needForceQuitCurrentRoundBattleResult) {
  // True ends the deploy at once. False plays the force pick first, and the end waits for its
  // callback.
  if (needForceQuitCurrentRoundBattleResult) return OnDeployDeckEndEvent_(true);
  forcePick_->StartForcePickByRoundBattleResult([this] { OnDeployDeckEndEvent_(false); });
}

void DeployDeckCardFacade::OnDeployDeckEndEvent_(bool needForceQuitCurrentRoundBattleResult) {
  opening_->CloseDeployFlowEndUI();
  cards_->CloseDeployFlowEndUI();
  finish_->CloseDeployFlowEndUI();
  heroes_->CloseDeployFlowEndUI();
  arcanes_->CloseDeployFlowEndUI();
  rules_->CloseDeployFlowEndUI();

  buffDetail_->CloseDeployFlowEndUI();
  upload_->CancelUploading();
  // Called after the panels are closed and the upload is cancelled, so the listener can move on to
  // the battle without deploy work still pending from here.
  onDeployDeckEndEvent_(needForceQuitCurrentRoundBattleResult);
}

}  // namespace zandrel
