/*
 * Starts and abandons the tutorial battle, a three-round match against a weakened computer
 * contender. The match server opens the room first, and the prepared cards are then written into
 * that room's battle for both sides.
 */
#include "devserver/battle/tutorial_battle.h"

#include "devserver/battle/match_server.h"

namespace zandrel::devserver {
namespace {

constexpr int kRounds = 3;
constexpr int kRoundSeconds = 99;
constexpr int kPartnersHeroes[] = {10034, 10032, 10022, 10024, 10042, 10043};
// A pair, a straight and a full house, against little.
constexpr const char* kPlayersDeal = "qs qh 2d 5s 6d 7s 8h 9c ks kh kd 3c 3h";
constexpr const char* kPartnersDeal = "2c 4d 9h 4s 4h 7d tc ad js jh 6c 6s 8d";

Contender MakeFrailPartner(Realm& realm) {
  Contender partner = MakeSparringPartner(realm);
  partner.Computer.UsesTricks = false;
  // Nobody of the player's own deck, so that the two sides are easily told apart.
  partner.Loadout.Deck.Heroes = MakeTeam(realm, kPartnersHeroes, 1);
  // Attack drops to a third and health to three quarters: 900 and 1000 become 300 and 750.
  for (BattleHero& hero : partner.Loadout.Deck.Heroes) {
    hero.Attack /= 3;
    hero.Hp = hero.Hp * 3 / 4;
  }
  return partner;
}

}  // namespace

void StartTutorialBattle(Realm& realm, Socket& socket) {
  MatchServer& matches = realm.Memory<MatchServer>();
  matches.StartAgainst(socket, {.GameMode = GameMode::Tutorial, .MaxRound = kRounds, .RoundSeconds = kRoundSeconds},
                       MakeFrailPartner(realm));
  Room& room = *matches.RoomOf(socket.PlayerId);
  // The seat is looked up, not assumed, so each deal reaches its own side whichever index the
  // player got.
  const int index = room.Find(socket.PlayerId)->Index;
  room.GetBattle()[index].Fixed.Deal = PokerCardTool::ParseCards(kPlayersDeal);
  room.GetBattle()[OtherIndex(index)].Fixed.Deal = PokerCardTool::ParseCards(kPartnersDeal);
}

void AbandonTutorialBattle(Realm& realm, const std::string& playerId) {
  Room* room = realm.Memory<MatchServer>().RoomOf(playerId);
  if (!room || room->GetBattle().Setup.GameMode != GameMode::Tutorial) return;
  // A copy, because the index and the player check are still needed once the room has removed the
  // member.
  const Member member = *room->Find(playerId);
  room->Remove(*room->Find(playerId));
  if (member.IsPlayer()) room->Surrender(member.Index);
}

}  // namespace zandrel::devserver
