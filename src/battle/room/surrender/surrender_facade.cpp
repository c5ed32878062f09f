/*
 * Leads a surrender from the button click through a double check to the server and on to the panel
 * that announces it. A confirmed surrender waits for two messages, the result and the closed room,
 * which meet in CheckConfirmation_. When the replay shows a battle that is already lost, the panel
 * opens without that wait. OnUpdate has to keep running, since the event invoker times both the
 * end of the wait and the closing of the panel.
 */
#include "battle/room/surrender/surrender_facade.h"

#include "battle/model/state/player_info.h"
#include "battle/model/state/rounds.h"
#include "battle/room/surrender/surrender_button.h"
#include "battle/room/surrender/surrender_views.h"
#include "framework/localization/localization.h"
#include "ui/dialogs/dialog_observer.h"
#include "ui/screen/screen_views.h"

namespace zandrel {
namespace {

// A request can be lost with a link that still looks open. The player must then be able to play on.
constexpr float kConfirmationTimeOut = 5;

}  // namespace

void SurrenderFacade::SetUp() {
  buttons_->RegisterOnClickEvent({this, &SurrenderFacade::OnClick_});
  roomClosed_->RegisterOnReceivedCmdEvent([this] {
    isRoomClosed_ = true;
    CheckConfirmation_();
  });
  surrendered_->RegisterOnReceivedCmdEvent([this](BattleResult result) {
    result_ = result;
    CheckConfirmation_();
  });
}

void SurrenderFacade::Initialize() {
  buttons_->Initialize();
  eventInvoker_.CancelAllInvoke();
  view_->Hide();
  result_.reset();
  isRoomClosed_ = false;
}

void SurrenderFacade::OnUpdate(float deltaTime) {
  // Without a link no confirmation can arrive, so the touch block goes at once instead of after
  // the time-out. Doing this on each update is harmless, as StopWaiting_ does nothing when no
  // request is pending.
  if (!link_->IsConnected()) StopWaiting_();
  eventInvoker_.OnUpdate(deltaTime);
}

void SurrenderFacade::OnClick_() {
  if (role_->CheckSelfIsSpectate()) return;
  if (!buttons_->IsSurrenderAllowed())
    return dialogs_->ShowPopMsgDialog(
        {.Content = texts_->GetTextByKey("BattleSurrender", rounds_->GetCanSurrenderRound())});
  dialogs_->ShowDoubleCheckDialog(
      {.UseMsgKey = true, .Content = "AskSurrender", .OnClickConfirm = {this, &SurrenderFacade::OnConfirm_}});
}

void SurrenderFacade::OnConfirm_() {
  // Link and state are looked at here, after the dialog, because both can change while the
  // question is open.
  if (!link_->IsConnected()) return SayBattleIsOver_();
  switch (state_->GetCurrentState()) {
    case BattleState::DeployCard:
      return AskServer_();
    case BattleState::RoundBattleResult:
      return SurrenderInReplay_();
    default:
      return SayBattleIsOver_();
  }
}

void SurrenderFacade::SurrenderInReplay_() {
  const RoundResult& opponent = roundResult_->GetOpponentRoundResultEnd();
  const int ownLife = roundResult_->GetSelfRoundResultEnd().CurrentHP;
  const int opponentLife = playerInfo_->CheckIsImmortalMonster()
                               ? playerInfo_->GetStrongholdRemainOccupancyRate(opponent.TotalDamage)
                               : opponent.CurrentHP;
  // With 0 life against 300 the battle is decided and lost, so the panel opens at once. With 500
  // against 300 it is decided in the last round alone, and the player is told that it is over. A
  // tie counts as over too.
  const bool isDecided = ownLife < 1 || opponentLife < 1 || rounds_->IsRoundBattleResultLastRound();
  if (!isDecided) return AskServer_();
  if (ownLife >= opponentLife) return SayBattleIsOver_();
  surrender_->Send();
  onCutShort_();
  OpenPanel_(BattleResult::Lose);
}

void SurrenderFacade::AskServer_() {
  isWaitingForServer_ = true;
  touchBlock_->Show();
  eventInvoker_.Invoke(this, &SurrenderFacade::StopWaiting_, kConfirmationTimeOut);
  surrender_->Send();
}

void SurrenderFacade::SayBattleIsOver_() { dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "BattleIsOver"}); }

void SurrenderFacade::StopWaiting_() {
  // The exchange hides the block once per request, so the time-out, a lost link and the opening
  // panel may all call this in any order.
  if (std::exchange(isWaitingForServer_, false)) touchBlock_->Hide();
}

void SurrenderFacade::CheckConfirmation_() {
  // The first of the two messages ends here; the second finds both values set. Both are then
  // cleared, so a repeated message can't open the panel again by itself.
  if (!result_ || !isRoomClosed_) return;
  isRoomClosed_ = false;
  OpenPanel_(*std::exchange(result_, std::nullopt));
  onConfirmed_();
}

void SurrenderFacade::OpenPanel_(BattleResult result) {
  StopWaiting_();
  if (role_->CheckSelfIsSpectate()) {
    view_->Open("PlayerSurrender");
  } else {
    // Any result but a win reads as the player's own surrender.
    view_->Open(result == BattleResult::Win ? "OpponentSurrendered" : "SelfSurrender");
  }
  eventInvoker_.Invoke(this, &SurrenderFacade::ClosePanel_, view_->GetAnimDuration());
}

void SurrenderFacade::ClosePanel_() {
  view_->Hide();
  onFlowEnd_();
}

}  // namespace zandrel
