// What each received message does to the models before its command's event is raised.
#pragma once

#include "battle/link/battle_log.h"
#include "battle/link/recv_commands.h"
#include "battle/link/socket_facade.h"
#include "battle/model/state/player_info.h"
#include "battle/model/state/rounds.h"

namespace zandrel {

class PacketReceiver {
 protected:
  // Has the command's frames parsed, logged and given to `handle(command, packet)`.
  template <class Cmd, class Handle>
  void On_(Handle handle) {
    invoker_->RegisterCommand(Cmd::Packet::kHeader, [this, handle, command = Inject<Cmd>()](const RawPacket& frame) {
      const auto packet = frame.As<typename Cmd::Packet>();
      logger_->Log(CmdLogType::Recv, packet);
      handle(*command, packet);
    });
  }

  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<BattleMainStateModel> mainState_;

 private:
  Inject<CommandInvoker> invoker_;
  Inject<BattleCmdTxtLogger> logger_;
};

// Joining, the course of the battle, spectating and resuming.
class RoomPacketReceiver : PacketReceiver {
 public:
  void RegisterCommands();

 private:
  void RegisterJoining_();
  void RegisterBattle_();
  void RegisterSpectating_();
  void RegisterResuming_();

  void OnChat_(BattleEmoticonRecvCmd& command, const BattleEmoticonResultPacket& packet);
  void OnRoundResult_(RoundBattleResultRecvCmd& command, const RoundBattleResultPacket& packet);
  void OnResumeDeploy_(ResumePickCardStateRecvCmd& command, const ResumePickCardStateResultPacket& packet);
  void OnResumeResult_(ResumeRoundResultStateRecvCmd& command, const ResumeRoundResultStateResultPacket& packet);
  void LogRoundComparison_(int serverRound, std::string_view title, bool verdict) const;

  Inject<BattleLinkHooks> hooks_;
  Inject<BattleRoleTypeParser> role_;
  Inject<ReconnectGameLocalModel> reconnect_;
  Inject<EnterSpectatingProtocolModel> spectators_;
  Inject<SetPickCardResultProtocolModel> watchedPicks_;
  Inject<RoundCountsProtocolModel> roundCounts_;
  Inject<RoundTimeProtocolModel> roundTime_;
  Inject<RoundBattleResultPacketRecorder> resultRecorder_;
};

// Arcanes, card switches, mastery effects and evolving, by either side.
class SkillPacketReceiver : PacketReceiver {
 public:
  void RegisterCommands();

 private:
  struct MasteryGain;

  void RegisterCardSkills_();
  void RegisterLifeArcanes_();
  void RegisterHeroSkills_();

  // Throws for a player who does not exist, so that the message is skipped.
  PlayerType SideOf_(int playerIndex) const;
  // Records the mana that the user has left.
  PlayerInfoData& Pay_(int playerIndex, int manaLeft);
  bool IsSelf_(int playerIndex) const;
  void RaiseForUser_(auto& command, int playerIndex, const auto&... args) const;
  // Applies `change(player, data)`, and tells what it did.
  DeployingLifeTweeningData ChangeLife_(PlayerType side, const auto& change);
  void OnMasteryEffects_(SwitchCardMasteryEffectRecvCmd& command, const SwitchCardMasteryEffectSendPacket& packet);

  Inject<DeployStatusAtkBuffLocalModel> atkBuffs_;
  Inject<LimitValueDefine> limits_;
};

}  // namespace zandrel
