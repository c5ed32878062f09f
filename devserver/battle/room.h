// One running battle with the people in it: it tells them what happens, waits for them, and keeps the deadlines.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "battle/model/records/client_packets.h"
#include "battle/model/records/server_packets.h"
#include "devserver/battle/loadouts.h"
#include "devserver/core/socket.h"

namespace zandrel::devserver {

template <class Packet>
void Send(Socket& socket, const Packet& packet) {
  socket.Send(Packet::kHeader, packet);
}

// At most one pending action, which ends with its owner.
class Timer {
 public:
  explicit Timer(Realm& realm) : realm_(realm) {}
  Timer(const Timer&) = delete;
  ~Timer() { Stop(); }

  void Start(double seconds, std::function<void()> action);
  void Stop() { realm_.Cancel(std::exchange(id_, 0)); }

 private:
  Realm& realm_;
  Realm::TimerId id_ = 0;
};

// A person in a room, who stays there without a connection too.
struct Member {
  std::string PlayerId;
  std::string Name;
  RoomRoleType Role = RoomRoleType::Player;
  int Index = 0;  // The side that they play or watch.
  std::weak_ptr<Socket> Link;
  bool IsFollowing = false;  // Their client knows where the battle stands, and can take its news.
  bool HasSeenReplay = false;
  // Once they have seen the battle's end, when the room lets their link go. The battle is over for them, but what is
  // said on the result screen until then still reaches the others.
  std::optional<DateTime> LeavesAt;

  bool IsPlayer() const { return Role == RoomRoleType::Player; }
  bool IsConnected() const;
  void Tell(const RawPacket& frame) const;
  template <class Packet>
  void Tell(const Packet& packet) const {
    Tell(RawPacket::Of(packet));
  }
};

class Room {
 public:
  // `setup` has its loadouts. `scriptedIndex` is the side that scripts call the player.
  Room(Realm& realm, std::int64_t id, BattleSetup setup, int scriptedIndex);

  void SeatPlayer(int index, const std::string& playerId, std::weak_ptr<Socket> link);
  void SeatComputer(int index, Computer computer) { At(computers_, index) = computer; }
  void Begin();

  std::int64_t Id() const { return id_; }
  GameState State() const { return state_; }
  Battle& GetBattle() { return battle_; }
  int ScriptedIndex() const { return scriptedIndex_; }
  Member* Find(const std::string& playerId) { return FindBy(members_, &Member::PlayerId, playerId); }
  std::string PlayerAt(int index) const;  // Empty for the computer.
  std::vector<SpectatorInfo> Spectators() const;
  bool IsDeserted() const { return battle_.IsOver() && members_.empty(); }

  void AddSpectator(Member spectator);
  void Remove(const Member& member);
  void Chat(int index, bool isSpectator, BattleChatType type, int id);
  void Surrender(int index);
  void EndArranging();  // As if time were up.
  void TellAll(const RawPacket& frame) const;
  void OnLinkLost();

  // A frame that doesn't fit the state or the sender's role is ignored.
  void On(Member& member, const IntroAnimEndSendPacket&);
  void On(Member& member, const GetRemainTimeSendPacket&);
  void On(Member& member, const SetPickCardsSendPacket& upload);
  void On(Member& member, const SetUpBattleRoundPacket& arrangement);
  void On(Member& member, const UsePokerSkillSendPacket&);
  void On(Member& member, const UseNormalSkillSendPacket& request);
  void On(Member& member, const ReturnPokerCardSendPacket& request);
  void On(Member& member, const EvolveHeroPacket& request);
  void On(Member& member, const UnEvolveHeroPacket& request);
  void On(Member& member, const BattleEmoticonSendPacket& chat);
  void On(Member& member, const SurrenderPacket&);
  void On(Member& member, const RowBattleAnimStatePacket& progress);
  void On(Member& member, const BattleAnimEndSendPacket& progress);
  void On(Member& member, const ResumePickCardStatePacket&);
  void On(Member& member, const ResumeRoundResultStatePacket&);
  void On(Member& member, const ResumeGameOverStatePacket&);

 private:
  bool IsArranging_(const Member& member) const;
  bool HasPlayers_() const { return !computers_[0] || !computers_[1]; }
  // Else the member is told that the battle has moved on.
  bool CanResume_(Member& member, GameState state);
  int RemainSeconds_() const;
  NewBattleRoundPacket RoundPacket_(int index) const;

  void OpenRound_();
  void StartComputersThinking_();
  void MoveComputers_();
  void Announce_(int moverIndex, const Reports& reports);
  void ShowArrangement_(int index);
  void ChangeForm_(Member& member, int slot, int heroId, HeroTransState form);
  void ResolveIfReady_();
  void Resolve_();
  void WaitForReplay_();
  void AdvanceIfReplaySeen_();
  void PayAwards_();
  void TellPlayersOfRound_();
  void Close_();
  void SeeOff_(Member& member);
  void LetGoOfLeavers_();
  void Dismiss_(const Member& member);

  template <class PacketFor>
  void TellFollowers_(PacketFor packetFor) {
    for (const Member& member : members_) {
      if (member.IsFollowing) member.Tell(packetFor(member));
    }
  }

  Realm& realm_;
  const std::int64_t id_;
  const int scriptedIndex_;
  Battle battle_;
  GameState state_ = GameState::IntroPlayers;
  std::list<Member> members_;
  std::array<std::optional<Computer>, kPlayerCount> computers_;
  DateTime deadline_;
  bool areComputersThinking_ = false;
  RoundBattleResultPacket lastResult_;
  int replayedRow_ = 0;
  Timer stateTimer_{realm_};
  Timer computerTimer_{realm_};
  Timer farewellTimer_{realm_};
};

}  // namespace zandrel::devserver
