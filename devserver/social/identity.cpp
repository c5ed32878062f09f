// The identity card that any player may look up by friend code: the account's level, face, arena standing, current
// deck and battle record, packed into one text of 18 fields separated by "|".
#include <algorithm>

#include "decks/model/evolution_set.h"
#include "devserver/app/accounts.h"
#include "devserver/battle/battle_awards.h"
#include "devserver/battle/rules/battle.h"
#include "devserver/boosts/arcanes.h"
#include "devserver/core/routes.h"
#include "devserver/decks/decks.h"
#include "devserver/heroes/heroes.h"
#include "devserver/modes/arena.h"
#include "devserver/social/guilds.h"
#include "framework/records/enum_names.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "heroes/model/hero_ids.h"
#include "net/protocols/account/profile.h"

namespace zandrel::devserver {
namespace {

// What the card tells of the account's battles. Strikes are not counted by this server.
struct BattleRecord {
  int Battles = 0;
  int Wins = 0;
  int SerialWins = 0;
  int BestSerialWins = 0;
  RECORD(Battles, Wins, SerialWins, BestSerialWins)
};

// Runs on each BattleFinished event and keeps the totals that PackIdentity later reads. A result
// other than Win, a draw included, counts as a battle and ends the streak.
void CountBattle(Account& account, const BattleFinished& battle) {
  BattleRecord& record = account.State<BattleRecord>();
  const bool isWin = battle.Battle.ResultOf(battle.PlayerIndex) == BattleResult::Win;
  ++record.Battles;
  record.Wins += isWin ? 1 : 0;
  // The streak restarts from 0 on anything but a win. Results of win, win, loss, win take it
  // through 1, 2, 0, 1 while the best stays at 2.
  record.SerialWins = isWin ? record.SerialWins + 1 : 0;
  // Must come after the streak is updated, or the win that sets a new best would be missed until
  // the next one.
  record.BestSerialWins = std::max(record.BestSerialWins, record.SerialWins);
}

// Avatar, level, evolution level and form of each hero of the current deck, in slot order.
std::string PackHeroes(Account& account, const SavedDeck& deck) {
  const HeroCollection& heroes = account.State<HeroCollection>();
  // One form per slot of the deck, so the loop below reads both lists with the same index.
  const auto forms = HeroTransStateConvertor::ConvertToEnum(deck.EvoSet);
  std::vector<std::string> packed;
  for (int slot = 0; slot < Count(deck.Heroes); ++slot) {
    const int heroId = At(deck.Heroes, slot);
    // An empty slot holds no positive hero id and is dropped, not written as a blank. Heroes in
    // slots 0 and 2 alone therefore give two groups joined by one "-", and the slot numbers are
    // not recoverable from the text.
    if (heroId <= 0) continue;
    const BattleHero hero = GetBattleHero(account, heroId, At(forms, slot));
    packed.push_back(Format("{0}_{1}_{2}_{3}", HeroSkinIDConverter::GetHeroAvatarID(heroId, heroes.EquippedSkins),
                            hero.Lv, hero.EvoLv, static_cast<int>(hero.Form)));
  }
  return Join(packed, "-");
}

// Gathers the account's state from several features and writes it as text. The fields carry no
// names, so a reader can tell them apart only by position.
std::string PackIdentity(Account& account) {
  const Profile& profile = account.State<Profile>();
  const ArenaStanding& standing = account.State<ArenaStanding>();
  const BattleRecord& record = account.State<BattleRecord>();
  // The table that turns trophies into a rank belongs to the realm, not to the account.
  const auto& ranks = account.GetRealm().Memory<ArenaCatalog>().Ranks;
  const SavedDeck deck = GetSavedDeck(account, account.State<DeckCollection>().CurrentDeckID);
  // A deck without an arcane is written with level 0, and no arcane state is asked for.
  const int arcaneLevel = deck.ArcaneID == ArcaneIDType::None ? 0 : GetArcaneState(account, deck.ArcaneID).Lv;
  // The collection can also hold heroes that are not owned, so its size would be the wrong number.
  const int ownedHeroes = static_cast<int>(
      std::ranges::count_if(account.State<HeroCollection>().Heroes, [](const HeroState& hero) { return hero.Owned; }));
  int ownedArcanes = 0;
  for (const ArcaneIDType arcane : EnumValues<ArcaneIDType>()) {
    // None is one of the enum's values and is skipped so that it can never count as an owned
    // arcane.
    ownedArcanes += arcane != ArcaneIDType::None && OwnsArcane(account, arcane) ? 1 : 0;
  }
  const int lastTrophies = LastSeasonTrophies(account);
  // An account without battles gets 0 instead of a division by zero. The cast comes before the
  // division: 3 wins in 4 battles give 0.75, where whole numbers would give 0.
  const float winRate = record.Battles == 0 ? 0.f : static_cast<float>(record.Wins) / record.Battles;
  // The order of this list is the format: adding, removing or moving an entry shifts what every
  // later position means. The constant "0" holds the twelfth place, so it has to stay even though
  // nothing is computed for it. A last season with no trophies is sent as rank 0 without asking
  // the rank table.
  const std::vector<std::string> fields{
      Format("{0}", profile.Lv),
      Format("{0}", LobbyAvatarId(account)),
      Format("{0}", standing.Rank),
      Format("{0}", standing.Trophies),
      Format("{0}_{1}", static_cast<int>(deck.ArcaneID), arcaneLevel),
      PackHeroes(account, deck),
      deck.MasterySet,
      Format("{0}", record.Wins),
      Format("{0:0.00}", winRate),
      Format("{0}", ownedHeroes),
      Format("{0}", ownedArcanes),
      "0",
      Format("{0}", lastTrophies == 0 ? 0 : ranks.ConvertTrophiesToRank(lastTrophies)),
      Format("{0}", lastTrophies),
      Format("{0}", ranks.ConvertTrophiesToRank(standing.HighestTrophies)),
      Format("{0}", standing.HighestTrophies),
      Format("{0}", record.SerialWins),
      Format("{0}", record.BestSerialWins)};
  return Join(fields, "|");
}

// An unknown code is answered without a name, as the card expects.
GetPlayerIdentityInfoResultPackage GetIdentity(Realm& realm, const GetPlayerIdentityInfoPackage& request) {
  // The handler takes the realm, not the asking account, because the answer depends on the code
  // alone.
  Account* account = realm.FindAccountByTag(request.FriendCode);
  if (!account) return {.FriendCode = request.FriendCode};
  return {.FriendCode = request.FriendCode,
          .PlayerName = account->State<Profile>().Name,
          .IdentityPack = PackIdentity(*account),
          .GuildInfo = IdentityGuildOf(*account)};
}

// Ties the two halves together: the event fills the record, and the command reads it back as part
// of the card.
const Feature kIdentity([](Routes& routes) {
  routes.On<GetPlayerIdentityInfoCommand>(GetIdentity);
  routes.OnEvent<BattleFinished>(CountBattle);
});

}  // namespace
}  // namespace zandrel::devserver
