// One command for each battle message that the client sends. A caller gives what the player chose; who the player is,
// which battle was entered and which round it is are filled in:
//
//   Inject<DeployCardFinishedSendCmd> finished_;
//   finished_->Send({.SelectedCards = cards, .SelectedHeroHandIndexes = heroes});
#pragma once

#include "battle/link/battle_log.h"
#include "battle/link/socket_facade.h"
#include "battle/model/records/client_packets.h"

namespace zandrel {

class AccountInfo;
class EnterBattleDefineModel;
class PlayerInfoProtocolModel;
class RoundBattleResultProtocolModel;
class RoundCountsProtocolModel;

// Completes a message, logs it and sends it.
class PacketSender {
 public:
  template <class Packet>
  void Send(Packet packet) {
    if constexpr (requires { packet.PlayerID; }) packet.PlayerID = PlayerId_();
    if constexpr (requires { packet.PlayerIndex; }) packet.PlayerIndex = PlayerIndex_();
    if constexpr (requires { packet.RoomID; }) packet.RoomID = RoomId_();
    if constexpr (requires { packet.BattleMode; }) packet.BattleMode = BattleMode_();
    if constexpr (requires { packet.SlotID; }) packet.HeroID = HeroInSlot_(packet.SlotID);
    Complete_(packet);
    logger_->Log(CmdLogType::Send, packet);
    socket_->Send(RawPacket::Of(packet));
  }

 private:
  const std::string& PlayerId_() const;
  int PlayerIndex_() const;
  int64_t RoomId_() const;
  int BattleMode_() const;
  int HeroInSlot_(int slotId) const;

  void Complete_(auto&) const {}
  void Complete_(SetUpBattleRoundPacket& packet) const;
  void Complete_(SetPickCardsSendPacket& packet) const;
  void Complete_(BattleAnimEndSendPacket& packet) const;
  void Complete_(JoinChallengePacket& packet) const;
  void Complete_(JoinStrongholdBattlePacket& packet) const;
  void Complete_(JoinContestBattleSendPacket& packet) const;
  void Complete_(JoinEventBattlePacket& packet) const;
  void Complete_(SpectateBattleSendPacket& packet) const;

  Inject<SocketFacade> socket_;
  Inject<BattleCmdTxtLogger> logger_;
  Inject<AccountInfo> account_;
  Inject<EnterBattleDefineModel> entry_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<RoundCountsProtocolModel> roundCounts_;
  Inject<RoundBattleResultProtocolModel> roundResult_;
};

template <class Packet>
class ISendCmd {
 public:
  virtual ~ISendCmd() = default;
  virtual void Send(Packet packet = {}) = 0;
};

template <class Packet>
class SendCmd final : public ISendCmd<Packet> {
 public:
  static constexpr bool kAutoBind = true;

  void Send(Packet packet = {}) override { sender_->Send(std::move(packet)); }

 private:
  Inject<PacketSender> sender_;
};

// For a scripted round, which has no server to tell.
template <class Packet>
class MockSendCmd final : public ISendCmd<Packet> {
 public:
  void Send(Packet) override {}
};

// The link.
using HeartbeatSendCmd = SendCmd<HeartbeatPacket>;
using ReconnectGameSendCmd = SendCmd<ReconnectGamePacket>;
using ResumePickCardStateSendCmd = SendCmd<ResumePickCardStatePacket>;
using ResumeRoundResultStateSendCmd = SendCmd<ResumeRoundResultStatePacket>;
using ResumeGameOverStateSendCmd = SendCmd<ResumeGameOverStatePacket>;

// Joining and leaving.
class StartBattleSendCmd {
 public:
  static constexpr bool kAutoBind = true;

  // The inviter opens a friend's room; the invitee who accepts joins it.
  void SendStartWaitingFriendAgreePacket() { sender_->Send(CreateFriendBattleRoomPacket{}); }
  void SendAgreeInviteBattlePacket() { sender_->Send(JoinFriendBattleRoomPacket{}); }

 private:
  Inject<PacketSender> sender_;
};
using SetAIHandSendCmd = SendCmd<SetAIHandPacket>;  // Give Rows.
using LeaveSpectatingSendCmd = SendCmd<LeaveSpectatingSendPacket>;
using PlayerSurrenderedSendCmd = SendCmd<SurrenderPacket>;

// Arranging a round.
using GetRemainTimeSendCmd = SendCmd<GetRemainTimeSendPacket>;
using DeployCardFinishedSendCmd = SendCmd<SetUpBattleRoundPacket>;  // Give the cards and the heroes.
using SetPickCardsSendCmd = SendCmd<SetPickCardsSendPacket>;        // Give everything.
using UsePokerSkillSendCmd = SendCmd<UsePokerSkillSendPacket>;
using UseNormalSkillSendCmd = SendCmd<UseNormalSkillSendPacket>;    // Give DrawNum.
using ReturnPokerCardSendCmd = SendCmd<ReturnPokerCardSendPacket>;  // Give the skill and the cards.
using EvolveHeroSendCmd = SendCmd<EvolveHeroPacket>;                // Give SlotID.
using UnEvolveHeroSendCmd = SendCmd<UnEvolveHeroPacket>;            // Give SlotID.
using BattleEmoticonSendCmd = SendCmd<BattleEmoticonSendPacket>;    // Give everything.

// How far the animations have come. The card tutorial binds the three interfaces to a MockSendCmd.
using IntroAnimEndSendCmd = SendCmd<IntroAnimEndSendPacket>;
using IRowBattleAnimStateSendCmd = ISendCmd<RowBattleAnimStatePacket>;  // Give RowIndex.
using IStrikeTriggeredPacketSendCmd = ISendCmd<StrikeTriggeredPacket>;  // Give BeingStricken.
using IBattleAnimEndSendCmd = ISendCmd<BattleAnimEndSendPacket>;

}  // namespace zandrel
