/*
 * Sends the current arrangement to the server while the player is placing, either at once or after
 * a quiet spell. An upload that goes ahead first cancels the one still waiting, so timer_ holds at
 * most one packet. Everything leaves through SendPacket_, which drops a spectator's packets and
 * notes the round of those it sends.
 */
#include "battle/deploy/finish/live_upload.h"

#include "battle/deploy/finish/countdown.h"
#include "battle/deploy/model/card_arrangement.h"
#include "battle/deploy/model/hero_rows.h"
#include "battle/model/state/room_state.h"
#include "battle/model/state/rounds.h"

namespace zandrel {
namespace {

constexpr int kCoolDownSeconds = 5;

}  // namespace

void DuringDeployUploadHandler::SetUp() {
  countdown_->RegisterOnStartFinalCountDown([this] { UploadCurrentPokerAndHero(false); });
}

void DuringDeployUploadHandler::Initialize() {
  ForceQuit();
  // After a network recovery the record of the last upload is kept, as it still tells which round
  // was uploaded.
  if (!entry_->IsNetworkRecovery()) lastUpload_->Initialize();
}

void DuringDeployUploadHandler::ForceQuit() {
  CancelUploading();
  pokerPrepared_ = heroPrepared_ = false;
}

void DuringDeployUploadHandler::OnPreparedNewRoundPoker() {
  pokerPrepared_ = true;
  UploadIfPrepared_();
}

void DuringDeployUploadHandler::OnPreparedNewRoundHero() {
  heroPrepared_ = true;
  UploadIfPrepared_();
}

void DuringDeployUploadHandler::UploadCurrentPokerAndHero(bool withCoolDown) {
  if (state_->GetCurrentState() != BattleState::DeployCard) return;
  // Built now and captured by value, so a delayed send carries the arrangement as of this call. A
  // later change replaces the whole packet.
  const SetPickCardsSendPacket packet{.Valid = cards_->IsLegal(),
                                      .Broadcast = true,
                                      .SelectedCards = cards_->GetCurrentTotalCards(),
                                      .SelectedHeroHandIndexes = rows_->GetCurrentDispatchHeroIndexes()};
  CancelUploading();
  // With 4 seconds left, a wait of 5 would end after the countdown, so the packet goes out now.
  const bool isUrgent = spectators_->CheckHasAnySpectator() || countdown_->GetCurrentRemainTime() <= kCoolDownSeconds;
  if (!withCoolDown || isUrgent) return SendPacket_(packet);
  timer_.Invoke([this, packet] { SendPacket_(packet); }, kCoolDownSeconds);
}

void DuringDeployUploadHandler::ForceUpload(std::vector<PokerCard> needUploadCards, bool sendToSpectate) {
  // A waiting packet holds older cards and would otherwise follow this one and replace them.
  CancelUploading();
  SendPacket_({.Valid = true,
               .Broadcast = sendToSpectate,
               .SelectedCards = std::move(needUploadCards),
               .SelectedHeroHandIndexes = rows_->GetCurrentDispatchHeroIndexes()});
}

void DuringDeployUploadHandler::UploadIfPrepared_() {
  if (!pokerPrepared_ || !heroPrepared_) return;
  // Cleared before sending, so the next round needs both reports again.
  pokerPrepared_ = heroPrepared_ = false;
  UploadCurrentPokerAndHero(false);
}

void DuringDeployUploadHandler::SendPacket_(const SetPickCardsSendPacket& packet) {
  if (role_->CheckSelfIsSpectate()) return;
  send_->Send(packet);
  lastUpload_->SetLastTimeUploadCardsRound(rounds_->GetRoundCounts());
}

}  // namespace zandrel
