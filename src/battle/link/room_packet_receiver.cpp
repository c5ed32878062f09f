/*
 * Registers the handlers for joining, battling, spectating and resuming, which bring the models up
 * to date and then raise the command's event. Messages that start or restore a battle mostly raise
 * it through the preload hook, so the event may come after the handler has returned. Round results
 * and resume answers are compared with the local round count, and some with the main state as
 * well, to tell the listener whether to break off a replay, to rebuild it, or to leave it running.
 */
#include <stdexcept>

#include "battle/link/arrangement_text.h"
#include "battle/link/packet_receivers.h"
#include "engine/base/log.h"
#include "net/protocols/common/call_result.h"

namespace zandrel {
namespace {

constexpr auto kRaise = [](auto& command, auto&) { command.OnReceived(); };
constexpr auto kRaiseWithResult = [](auto& command, auto& packet) { command.OnReceived(packet.Result); };
// A `Result` of 0 runs `OnSuccess`; another value, say 3, runs `OnFailed` with that 3 and the
// packet's reason.
constexpr auto kRaiseSuccessOrFailure = [](auto& command, auto& packet) {
  packet.Result == CallResult::kSuccess ? command.OnSuccess() : command.OnFailed(packet.Result, packet.Reason);
};

// The deploy phase holds a round back for a while; a faulty one must not get that far.
void CheckIsComplete(const NewBattleRoundPacket& round) {
  // Both callers run this before anything else, so a throw leaves the models, the hooks and the
  // event untouched. Only a shortage is refused; extra entries pass.
  if (Count(round.PlayerBattleStates) < kPlayerCount) {
    throw std::out_of_range(Format("Round {0} lacks a player.", round.Round));
  }
}

}  // namespace

void RoomPacketReceiver::RegisterCommands() {
  RegisterJoining_();
  RegisterBattle_();
  RegisterSpectating_();
  RegisterResuming_();
}

void RoomPacketReceiver::RegisterJoining_() {
  On_<JoinMatchResultRecvCmd>([](auto& command, auto& packet) {
    if (packet.Result != CallResult::kSuccess) command.OnReceived.RunOnce(packet.Result, packet.Reason);
  });
  On_<CancelMatchRecvCmd>(kRaiseWithResult);
  // There is nothing to raise, yet registering the command still has its answer parsed and logged
  // by `On_`.
  On_<CreateFriendBattleRoomResultRecvCmd>([](auto&, auto&) {});
  On_<JoinFriendBattleRoomRecvCmd>([](auto& command, auto& packet) {
    if (packet.Result != CallResult::kSuccess) command.OnReceived();
  });
  On_<CloseFriendBattleRoomRecvCmd>(
      [](auto& command, auto& packet) { command.OnReceived(packet.Result == CallResult::kSuccess); });
  On_<JoinTutorialBattleRoomRecvCmd>(kRaiseSuccessOrFailure);
  On_<JoinStrongholdBattleRecvCmd>(kRaiseSuccessOrFailure);
  On_<JoinContestBattleRecvCmd>(kRaiseSuccessOrFailure);
  On_<JoinDebugBattleRecvCmd>(kRaiseSuccessOrFailure);
  On_<SetAIHandRecvCmd>(kRaiseSuccessOrFailure);
  On_<CloseRoomRecvCmd>(kRaise);
}

void RoomPacketReceiver::RegisterBattle_() {
  On_<StartBattleRecvCmd>([this](auto& command, auto& packet) {
    playerInfo_->RecordStartBattlePacket(packet);
    hooks_->PreloadStartBattleAssets(command.OnReceived);
  });
  On_<NewBattleRoundRecvCmd>([this](auto& command, auto& packet) {
    CheckIsComplete(packet);
    hooks_->CatchNewRound(packet);
    roundTime_->SetRoundRemainTime(packet.RoundRemainSeconds);
    command.OnReceived();
  });
  On_<GetRemainTimeResultRecvCmd>([this](auto& command, auto& packet) {
    roundTime_->SetRoundRemainTime(packet.RemainSeconds);
    command.OnReceived();
  });
  On_<SetUpBattleRoundRespondRecvCmd>(kRaise);
  On_<RoundBattleResultRecvCmd>(std::bind_front(&RoomPacketReceiver::OnRoundResult_, this));
  On_<GameResultRecvCmd>(
      [](auto& command, auto& packet) { command.OnReceived(static_cast<BattleResultType>(packet.BattleResult)); });
  On_<PlayerSurrenderedRecvCmd>([](auto& command, auto& packet) { command.OnReceived(packet.BattleResult); });
  On_<BattleEmoticonRecvCmd>(std::bind_front(&RoomPacketReceiver::OnChat_, this));
}

void RoomPacketReceiver::RegisterSpectating_() {
  On_<SpectateBattleRecvCmd>(kRaiseSuccessOrFailure);
  On_<EnterSpectatingResultRecvCmd>([this](auto& command, auto& packet) {
    playerInfo_->RecordStartBattlePacket(packet.StartBattlePacket);
    // Captures the command rather than its listener, so whoever is registered when loading ends is
    // called. `StartBattleRecvCmd` above hands over its listener on arrival instead.
    hooks_->PreloadStartBattleAssets([&command] { command.OnReceived(); });
  });
  On_<SpectatingStateRecvCmd>([this](auto& command, auto& packet) {
    spectators_->RecordSpectators(packet.Spectators);
    command.OnReceived();
  });
  On_<LeaveSpectateRecvCmd>(kRaiseWithResult);
  On_<SetPickCardResultRecvCmd>([this](auto& command, auto& packet) {
    watchedPicks_->SetPacket(packet);
    command.OnReceived();
  });
}

void RoomPacketReceiver::RegisterResuming_() {
  On_<HeartbeatPacketRecvCmd>(kRaise);
  On_<ReconnectGameRecvCmd>([this](auto& command, auto& packet) {
    reconnect_->RecordFromServer(packet);
    spectators_->RecordSpectators(packet.Spectators);
    command.OnReceived();
  });
  On_<ResumePickCardStateRecvCmd>(std::bind_front(&RoomPacketReceiver::OnResumeDeploy_, this));
  On_<ResumeRoundResultStateRecvCmd>(std::bind_front(&RoomPacketReceiver::OnResumeResult_, this));
  On_<ResumeGameOverStateRecvCmd>([this](auto& command, auto& packet) {
    playerInfo_->RecordStartBattlePacket(packet.StartBattlePacket);
    // With a local count of 4, a packet for round 4 gives true and one for round 5 gives false.
    // This answer skips the preload hook that the other two resume answers may go through, so its
    // event is raised at once.
    command.OnReceived(roundCounts_->GetRoundCounts() == packet.BattleResultPacket.CurrentRound, packet.AwardUpdated);
  });
  On_<ResumeErrorStateRecvCmd>(kRaise);
}

void RoomPacketReceiver::OnChat_(BattleEmoticonRecvCmd& command, const BattleEmoticonResultPacket& packet) {
  const PlayerType sender = playerInfo_->GetPlayerTypeByPlayerIndex(packet.PlayerIndex);
  // All three conditions are needed. A player's own message coming back during their battle is
  // dropped, but a message marked as a spectator's, or one that arrives while this client is
  // spectating, goes through even if its index maps to `Self`.
  const bool isEcho = sender == PlayerType::Self && !packet.IsSpectator && !role_->CheckSelfIsSpectate();
  if (!isEcho) command.OnReceived({sender, packet.Type, packet.EmoticonID, packet.IsSpectator});
}

void RoomPacketReceiver::OnRoundResult_(RoundBattleResultRecvCmd& command, const RoundBattleResultPacket& packet) {
  const bool isDifferentRound = packet.CurrentRound != roundCounts_->GetRoundCounts();
  // With a local count of 3, a result for round 4 that arrives in `RoundBattleResult` gives true.
  // A result for round 3 in that state, or for round 4 in another state, gives false.
  const bool needForceQuit = isDifferentRound && mainState_->GetCurrentState() == BattleState::RoundBattleResult;
  LogRoundComparison_(packet.CurrentRound, "isDifferentRound", isDifferentRound);
  Log(LogLevelEnum::Debug, Format("needForceQuitCurrentRoundBattleResult : {0}", needForceQuit));
  resultRecorder_->RecordRoundBattleResultPacket(packet);
  command.OnReceived(needForceQuit);
}

void RoomPacketReceiver::OnResumeDeploy_(ResumePickCardStateRecvCmd& command,
                                         const ResumePickCardStateResultPacket& packet) {
  CheckIsComplete(packet.NewRoundPacket);
  Log(LogLevelEnum::Debug,
      "<color=Red>Recv: </color>" + ArrangementText(packet.NewRoundPacket.DrawnPokerCards, packet.SelectedHeroIndexes));
  playerInfo_->RecordStartBattlePacket(packet.StartBattlePacket);
  // The event waits for two steps in turn: the hook's answer, then the preload. If the hook does
  // not answer, the event is not raised. `packet` is a local of `On_` and may be gone by the time
  // the inner callback runs, so that callback takes only `needRefresh`, by value.
  hooks_->CatchResumedRound(packet, [this, &command](bool needRefresh) {
    hooks_->PreloadStartBattleAssets([&command, needRefresh] { command.OnReceived(needRefresh); });
  });
}

void RoomPacketReceiver::OnResumeResult_(ResumeRoundResultStateRecvCmd& command,
                                         const ResumeRoundResultStateResultPacket& packet) {
  // Raised ahead of the checks below because the early return would otherwise swallow an updated
  // award.
  if (packet.AwardUpdated) command.OnAwardUpdated();

  const BattleState state = mainState_->GetCurrentState();
  const bool isSameRound = packet.BattleResultPacket.CurrentRound == roundCounts_->GetRoundCounts();
  const bool isOnScreen = state == BattleState::RoundBattleResult && isSameRound;
  // With a local count of 3 in `RoundBattleResult`, a packet for round 3 needs no rebuild and one
  // for round 4 does. In the deploy phase even round 3 needs one, as its replay is not on screen.
  // In `EndBattleGame` the answer is no for any round.
  const bool needsRebuild = !isOnScreen && state != BattleState::EndBattleGame;
  LogRoundComparison_(packet.BattleResultPacket.CurrentRound, "isSameRound", isSameRound);
  Log(LogLevelEnum::Debug,
      Format("needNetworkRecovery : {0},  RowBattleIndex : {1}", needsRebuild, packet.RowBattleIndex));
  // Only the row index is taken over here: the player data and the recorded result stay as they
  // are, and `OnReceived` is not raised.
  if (!needsRebuild) return resultRecorder_->RecordRowBattleIndex(packet.RowBattleIndex);

  playerInfo_->RecordStartBattlePacket(packet.StartBattlePacket);
  // Must precede the preload, whose default hook calls back at once: the listener would otherwise
  // rebuild from the earlier result.
  resultRecorder_->RecordRoundBattleResultPacketFromResume(packet.RowBattleIndex, packet.BattleResultPacket);
  hooks_->PreloadStartBattleAssets([&command] { command.OnReceived(); });
}

// Only logs. `title` names the verdict because the callers pass opposite ones: `isDifferentRound`
// for a live result, `isSameRound` for a resumed one. `isSameState` in the text means that the
// current state is `RoundBattleResult`.
void RoomPacketReceiver::LogRoundComparison_(int serverRound, std::string_view title, bool verdict) const {
  const BattleState state = mainState_->GetCurrentState();
  Log(LogLevelEnum::Debug,
      Format("LastState : {0} isSameState : {1} localRoundCount : {2} serverRoundCount : {3} {4} : {5} ", state,
             state == BattleState::RoundBattleResult, roundCounts_->GetRoundCounts(), serverRound, title, verdict));
}

}  // namespace zandrel
