// One command for each battle message that the client receives. By the time that its event is raised, the models hold
// what the message said. An event has one listener: register just before sending the request that it answers.
#pragma once

#include <vector>

#include "battle/model/records/server_packets.h"
#include "battle/model/state/room_state.h"
#include "battle/model/values/deploy_values.h"
#include "engine/base/callback.h"

namespace zandrel {

// What receiving needs of the features that are built on the link. Each fills its own in when it is set up.
struct BattleLinkHooks {
  static constexpr bool kAutoBind = true;

  Callback<Callback<>> PreloadStartBattleAssets = [](Callback<> onLoaded) { onLoaded(); };
  Callback<const NewBattleRoundPacket&> CatchNewRound;
  // Answers whether the deploy panel must be rebuilt.
  Callback<const ResumePickCardStateResultPacket&, Callback<bool>> CatchResumedRound;
};

template <class PacketType>
struct CommandBase {
  static constexpr bool kAutoBind = true;
  using Packet = PacketType;
};

template <class Packet, class... Args>
struct RecvCmd : CommandBase<Packet> {
  void RegisterOnReceivedCmdEvent(Callback<Args...> listener) { OnReceived = std::move(listener); }

  Callback<Args...> OnReceived;
};

// An answer whose `Result` is 0 or a failure with a `Reason`.
template <class Packet>
struct AnswerRecvCmd : CommandBase<Packet> {
  void RegisterOnJoinSuccessEvent(Callback<> listener) { OnSuccess = std::move(listener); }
  void RegisterOnJoinFailedEvent(Callback<int, const std::string&> listener) { OnFailed = std::move(listener); }

  Callback<> OnSuccess;
  Callback<int, const std::string&> OnFailed;
};

// An arcane or a card switch, by the side that used it.
template <class Packet, class SelfEvent, class OpponentEvent = SelfEvent>
struct SkillRecvCmd : CommandBase<Packet> {
  void RegisterOnSelfUseArcaneEvent(SelfEvent listener) { OnSelfUse = std::move(listener); }
  void RegisterOnOpponentUseArcaneEvent(OpponentEvent listener) { OnOpponentUse = std::move(listener); }

  SelfEvent OnSelfUse;
  OpponentEvent OnOpponentUse;
};

// The link, and resuming a battle.
using HeartbeatPacketRecvCmd = RecvCmd<HeartbeatResultPacket>;
using ReconnectGameRecvCmd = RecvCmd<ReconnectGameResultPacket>;
using ResumePickCardStateRecvCmd = RecvCmd<ResumePickCardStateResultPacket, bool /*needRefreshDeployPanel*/>;
// The event is raised only when the replay must be rebuilt.
struct ResumeRoundResultStateRecvCmd : RecvCmd<ResumeRoundResultStateResultPacket> {
  void RegisterOnNeedSendClaimBattleAward(Callback<> listener) { OnAwardUpdated = std::move(listener); }

  Callback<> OnAwardUpdated;
};
using ResumeGameOverStateRecvCmd =
    RecvCmd<ResumeGameOverStateResultPacket, bool /*isSameRound*/, bool /*awardUpdated*/>;
using ResumeErrorStateRecvCmd = RecvCmd<ResumeErrorStateResultPacket>;

// Joining and leaving.
// Raised for a failure only, and once for each registration.
using JoinMatchResultRecvCmd = RecvCmd<JoinMatchResultPacket, int /*result*/, const std::string& /*reason*/>;
using CancelMatchRecvCmd = RecvCmd<CancelMatchResultPacket, bool /*isCancelled*/>;
using CreateFriendBattleRoomResultRecvCmd = CommandBase<CreateFriendBattleRoomResultPacket>;
using JoinFriendBattleRoomRecvCmd = RecvCmd<JoinFriendBattleRoomResultPacket>;  // Raised for a failure only.
using CloseFriendBattleRoomRecvCmd = RecvCmd<CloseFriendBattleRoomResultPacket, bool /*isClosed*/>;
using JoinTutorialBattleRoomRecvCmd = AnswerRecvCmd<JoinTutorialBattleRoomResultPacket>;
using JoinStrongholdBattleRecvCmd = AnswerRecvCmd<JoinStrongholdBattle>;
using JoinContestBattleRecvCmd = AnswerRecvCmd<JoinContestBattleRecvPacket>;
using JoinDebugBattleRecvCmd = AnswerRecvCmd<JoinDebugBattleResultPacket>;
using SetAIHandRecvCmd = AnswerRecvCmd<SetAIHandResultPacket>;
using CloseRoomRecvCmd = RecvCmd<CloseRoomPacket>;

// The course of a battle.
// Raised once the intro's assets have loaded, for whoever listened when the message came.
using StartBattleRecvCmd = RecvCmd<StartBattlePacket>;
using NewBattleRoundRecvCmd = RecvCmd<NewBattleRoundPacket>;
using GetRemainTimeResultRecvCmd = RecvCmd<GetRemainTimeResultPacket>;
using SetUpBattleRoundRespondRecvCmd = RecvCmd<SetUpBattleRoundRespondResultPacket>;
// `needForceQuit`: another round's replay is still running.
using RoundBattleResultRecvCmd = RecvCmd<RoundBattleResultPacket, bool /*needForceQuit*/>;
using GameResultRecvCmd = RecvCmd<GameResultPacket, BattleResultType>;
using PlayerSurrenderedRecvCmd = RecvCmd<PlayerSurrenderedPacket, BattleResult>;
// Not raised for the echo of the player's own chat.
using BattleEmoticonRecvCmd = RecvCmd<BattleEmoticonResultPacket, const BattleChatData&>;

// Spectating.
using SpectateBattleRecvCmd = AnswerRecvCmd<SpectateBattleResult>;
using EnterSpectatingResultRecvCmd = RecvCmd<EnterSpectatingResultPacket>;  // Once the intro's assets have loaded.
using SpectatingStateRecvCmd = RecvCmd<SpectatingStatePacket>;
using LeaveSpectateRecvCmd = RecvCmd<LeaveSpectateRecvPacket, int /*result*/>;
using SetPickCardResultRecvCmd = RecvCmd<SetPickCardsPacket>;

// Arcanes and skills. Only the user's side is told which cards were drawn.
template <class Packet>
using DrawCardsRecvCmd = SkillRecvCmd<Packet, Callback<const std::vector<PokerCard>&>, Callback<>>;
template <class Packet>
using LifeChangeRecvCmd = SkillRecvCmd<Packet, Callback<const DeployingLifeTweeningData&>>;

using PokerSkillAdditionalPokerResultRecvCmd = DrawCardsRecvCmd<PokerSkillAdditionalPokerResultPacket>;
using PokerSkillSwitchPokerHandRecvCmd = DrawCardsRecvCmd<PokerSkillSwitchPokerHandResultPacket>;
using PokerSkillPickPokerCardRecvCmd = DrawCardsRecvCmd<PokerSkillPickPokerCardResultPacket>;
using NormalSkillSwitchPokerResultRecvCmd = DrawCardsRecvCmd<NormalSkillSwitchPokerResultPacket>;
using PokerSkillHealResultRecvCmd = LifeChangeRecvCmd<PokerSkillHealResultPacket>;
using PokerSkillAddShieldResultRecvCmd = LifeChangeRecvCmd<PokerSkillAddShieldResultPacket>;
using ArcaneAppreciateManaRecvCmd = LifeChangeRecvCmd<ArcaneAppreciateManaResultPacket>;
using PokerSkillIncAllHeroAtkRecvCmd = SkillRecvCmd<PokerSkillIncAllHeroAtkResultPacket, Callback<float>>;
using PokerSkillDecAllHeroAtkRecvCmd = SkillRecvCmd<PokerSkillDecAllHeroAtkResultPacket, Callback<float>>;
using PokerSkillAddSwitchCardResultRecvCmd = SkillRecvCmd<PokerSkillAddSwitchCardResultPacket, Callback<>>;
using HeaderArcaneAddPositionBuffRecvCmd = SkillRecvCmd<ArcaneAddPositionBuffSendPacket, Callback<>>;
using ReturnPokerCardResultRecvCmd = RecvCmd<ReturnPokerCardResultPacket>;
using EvolveHeroResultRecvCmd = RecvCmd<EvolveHeroResultPacket, int /*result*/>;
using EvolvedHeroRecvCmd = RecvCmd<EvolvedHeroPacket, PlayerType, int /*slotId*/>;

// Ignored outside the deploy phase. Gaining switch cards counts as a life change.
struct SwitchCardMasteryEffectRecvCmd : CommandBase<SwitchCardMasteryEffectSendPacket> {
  void RegisterOnNeedLiveChangeEvent(Callback<const DeployingLifeTweeningData&> listener) {
    OnLifeChange = std::move(listener);
  }
  void RegisterOnNeedAtkChangeEvent(Callback<PlayerType, float> listener) { OnAtkChange = std::move(listener); }

  Callback<const DeployingLifeTweeningData&> OnLifeChange;
  Callback<PlayerType, float> OnAtkChange;
};

}  // namespace zandrel
