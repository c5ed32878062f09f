/*
 * Supplies what `PacketSender::Send` fills in before it logs and sends a packet. The getters serve
 * fields that many packets share, chosen by whether the packet has such a field; then one
 * `Complete_` overload is chosen by the packet's type. Values are read from the models at each
 * send, so these must already describe the battle being joined or played.
 */
#include "battle/link/send_commands.h"

#include "app/model/account_info.h"
#include "battle/link/arrangement_text.h"
#include "battle/model/battle_entry.h"
#include "battle/model/state/player_info.h"
#include "battle/model/state/rounds.h"
#include "engine/base/log.h"

namespace zandrel {

const std::string& PacketSender::PlayerId_() const { return account_->PlayerId(); }

int PacketSender::PlayerIndex_() const { return playerInfo_->GetSelfInfo().PlayerIndex; }

int64_t PacketSender::RoomId_() const { return entry_->GetRoomID(); }

int PacketSender::BattleMode_() const { return static_cast<int>(entry_->GetBattleRoomMode()); }

// `Send` writes the result over any `HeroID` the caller gave, so the caller's `SlotID` alone
// decides the hero.
int PacketSender::HeroInSlot_(int slotId) const { return At(playerInfo_->GetSelfInfo().HeroSlots, slotId).Hero.HeroID; }

void PacketSender::Complete_(SetUpBattleRoundPacket& packet) const { packet.Round = roundCounts_->GetRoundCounts(); }

// Changes nothing, yet must take a non-const reference: with a const one, the empty `auto&`
// overload would match better and the log line would vanish.
void PacketSender::Complete_(SetPickCardsSendPacket& packet) const {
  Log(LogLevelEnum::Debug,
      "<color=Red>Send: </color>" + ArrangementText(packet.SelectedCards, packet.SelectedHeroHandIndexes));
}

// The round counter may already be at the next round.
void PacketSender::Complete_(BattleAnimEndSendPacket& packet) const { packet.Round = roundResult_->GetRoundCount(); }

void PacketSender::Complete_(JoinChallengePacket& packet) const { packet.ChallengeID = entry_->GetChallengeId(); }

void PacketSender::Complete_(JoinStrongholdBattlePacket& packet) const {
  const EnterGuildWarData& war = entry_->GetGuildWarData();
  packet.PlayerTag = account_->FriendInviteCode;
  packet.AreaID = war.AreaID;
  packet.StrongholdID = war.StrongholdID;
  packet.DeckID = war.DeckID;
  packet.GuildTag = war.GuildTag;
}

void PacketSender::Complete_(JoinContestBattleSendPacket& packet) const {
  packet.DeckID = entry_->GetContestData().DeckID;
  packet.Bet = entry_->GetContestData().BetPointsIndex;
}

void PacketSender::Complete_(JoinEventBattlePacket& packet) const { packet.EventID = entry_->GetEventID(); }

void PacketSender::Complete_(SpectateBattleSendPacket& packet) const { packet.WatchID = entry_->GetWatchID(); }

}  // namespace zandrel
