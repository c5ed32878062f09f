#include "battle/room/ending/end_battle_game_facade.h"

#include "app/model/analytics.h"
#include "app/widgets/loading_page.h"
#include "battle/hud/chat/battle_chat.h"
#include "battle/hud/panels/player_info_group.h"
#include "battle/link/socket_facade.h"
#include "battle/model/state/player_info.h"
#include "battle/replay/ending/announcements.h"
#include "battle/room/stage/battle_background.h"
#include "battle/room/surrender/surrender_button.h"
#include "battle/widgets/game_result.h"
#include "battle/widgets/game_result_presenter.h"
#include "engine/base/log.h"
#include "framework/audio/game_audio.h"
#include "framework/files/files.h"
#include "net/connection/network_procedure.h"
#include "ui/dialogs/dialog_observer.h"
#include "ui/screen/screen_views.h"

namespace zandrel {
namespace {

constexpr int kMaxRoomChecks = 5;
constexpr float kRoomCheckInterval = 1;
constexpr float kLateClaimDelay = 3;

}  // namespace

void BattleRoomCloseLoopingChecker::StartChecking(Callback<> onRoomIsClose) {
  onRoomIsClose_ = std::move(onRoomIsClose);
  checkRoomCount_ = 0;
  Check_();
}

void BattleRoomCloseLoopingChecker::Check_() {
  if (checkRoomCount_++ >= kMaxRoomChecks || !link_->IsConnected()) return onRoomIsClose_.RunOnce();
  eventInvoker_.Invoke(this, &BattleRoomCloseLoopingChecker::Check_, kRoomCheckInterval);
}

void EndBattleGameFacade::SetUp() {
  gameResult_->RegisterOnReceivedCmdEvent([this](BattleResultType result) {
    onNeedCloseHeartBeat_();
    Claim_(result);
  });
}

void EndBattleGameFacade::InitializeUI() {
  panel_->Initialize();
  eventInvoker_.CancelAllInvoke();
  isClaiming_ = isAwardClaimed_ = false;
  isLastRoundOver_ = isClaimAnswered_ = isResultShown_ = false;
}

void EndBattleGameFacade::OnUpdate(float deltaTime) {
  panel_->OnUpdate(deltaTime);
  eventInvoker_.OnUpdate(deltaTime);
}

void EndBattleGameFacade::SendClaimBattleCommandLater() {
  if (!isClaimAnswered_) eventInvoker_.Invoke(this, &EndBattleGameFacade::SendClaimBattleCommand, kLateClaimDelay);
}

void EndBattleGameFacade::OnGameOver() {
  // A late confirmation or a recovery can end a battle a second time; the loading page would then never leave.
  if (isResultShown_) return;
  OpenLoginDataPage();
  isLastRoundOver_ = true;
  ShowIfReady_();
}

void EndBattleGameFacade::OpenLoginDataPage() { loadingPage_->Show(); }

void EndBattleGameFacade::Claim_(BattleResultType result) {
  // Whatever a spectator could claim belongs to another battle.
  if (role_->CheckSelfIsSpectate()) return;
  // The server pays once, and its empty second answer would wipe the award from what the lobby is handed.
  if (isAwardClaimed_ || std::exchange(isClaiming_, true)) return;
  // A stronghold's battle pays nothing now: its result waits on the guild server, to be uploaded or fought again.
  if (IsStrongholdBattle_()) {
    return modes_->FetchStrongholdResult([this] {
      isClaiming_ = false;
      isAwardClaimed_ = true;
      isClaimAnswered_ = true;
      ShowIfReady_();
    });
  }
  claim_->RegisterOnEndOfExecuted({this, &EndBattleGameFacade::OnClaimAnswered_});
  claim_->ExecuteWithResult(result);
}

void EndBattleGameFacade::OnClaimAnswered_() {
  const ClaimBattleAwardData& claimed = award_->GetClaimBattleAwardData();
  const bool hasResult = claimed.ResultType != BattleResultType::NoResult;
  isClaiming_ = false;
  isAwardClaimed_ = hasResult;
  const bool showsEarlierClaim = !hasResult && unshownResult_->CheckHasNotDisplayedYetData();
  const GameResultDisplayData data =
      builder_->GetDisplayData(showsEarlierClaim ? unshownResult_->GetNotDisplayedYetData() : claimed, true);
  panel_->SetResultData(data);
  FirebaseManager::GetInstance().LogAnalyticsEvent("Battle_result", "result", static_cast<int>(data.SelfResult));
  if (hasResult) {
    // A result that can't be kept waits, told by the connection panel, and shows once it can be.
    try {
      unshownResult_->RecordDisplayData(claimed);
    } catch (const SaveError&) {
      return connection_->RunOnceSaving({this, &EndBattleGameFacade::OnClaimAnswered_});
    }
  } else {
    LogWarn("Server sail no result, do not record to txt.");
  }
  eventInvoker_.CancelAllInvoke();
  isClaimAnswered_ = true;
  ShowIfReady_();
}

void EndBattleGameFacade::ShowIfReady_() {
  if (isResultShown_ || !isLastRoundOver_ || !(isClaimAnswered_ || role_->CheckSelfIsSpectate())) return;
  isResultShown_ = true;
  ClearTable_();
  OpenPanel_();
  music_->PlayBGM(entry_->CheckIsGuildWarMode() ? BGMClip::GuildWarBattleResult : BGMClip::BattleResult);
}

void EndBattleGameFacade::ClearTable_() {
  loadingPage_->Hide();
  waitingPanel_->Close();
  touchBlock_->Hide();
  for (const PlayerType side : kPlayerTypes) playerPanels_->Hide(side);
  chatButton_->ShowButtonBesideResult();
  surrenderButtons_->HideOutsideButton();
  surrenderButtons_->HideInsideButton();
}

void EndBattleGameFacade::OpenPanel_() {
  const Callback<> exit(this, &EndBattleGameFacade::Exit_);
  if (role_->CheckSelfIsSpectate()) {
    panel_->SetResultData(builder_->GetDisplayData({}, true));
    return panel_->Show(exit);
  }
  if (IsStrongholdBattle_()) {
    chatButton_->Hide();
    // The stronghold's result, or the notice that it was lost, stands over the battlefield just fought on.
    background_->Show();
    return onNeedOpenGuildWarResult_();
  }
  if (unshownResult_->GetNotDisplayedYetData().ResultType != BattleResultType::NoResult) return panel_->Show(exit);
  dialogs_->ShowSimpleDialog(
      {.UseMsgKey = true, .Content = "BattleErrorInfo", .OnClickClose = exit, .OnClickConfirm = exit});
}

bool EndBattleGameFacade::IsStrongholdBattle_() const {
  return entry_->CheckIsGuildWarMode() && playerInfo_->CheckIsImmortalMonster();
}

void EndBattleGameFacade::Exit_() {
  unshownResult_->RemoveDisplayData();
  panel_->Hide();
  chatButton_->Hide();
  OpenLoginDataPage();
  onClickExit_();
}

}  // namespace zandrel
