// The player's last battles, newest first, each with both decks as the client's records write them.
#include "devserver/battle/battle_awards.h"
#include "devserver/battle/match_server.h"
#include "devserver/core/routes.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "heroes/model/hero_ids.h"
#include "net/protocols/modes/battle_records.h"

namespace zandrel::devserver {
namespace {

// Turns each finished battle into one record seen from the account's side and serves the stored
// list on request. The BattleFinished event drives Record, which reads both loadouts from the
// battle's setup, sorts them into winner and loser and puts the result at the front of the
// account's BattleHistory. The command handler returns that list as it stands, so its order and
// length are settled at writing.
constexpr int kBattlesKept = 20;

struct BattleHistory {
  std::vector<BattleHistoriesData> Battles;  // Newest first.
  RECORD(Battles)
};

// "arcane_level|hero_level_evoLevel_form-...|mastery", each hero by its avatar, which carries the skin.
std::string DeckText(const Loadout& loadout) {
  // Heroes keep the deck's slot order. Arcane 4 at level 2 with two heroes gives, say,
  // "4_2|12_5_1_0-15_3_0_0|" and then the mastery set.
  std::vector<std::string> heroes;
  for (const BattleHero& hero : loadout.Deck.Heroes) {
    heroes.push_back(Format("{0}_{1}_{2}_{3}",
                            HeroSkinIDConverter::GetHeroAvatarID(hero.HeroID, loadout.Info.HeroSkins), hero.Lv,
                            hero.EvoLv, static_cast<int>(hero.Form)));
  }
  return Format("{0}_{1}|{2}|{3}", static_cast<int>(loadout.Deck.Arcane.ArcaneID), loadout.Deck.Arcane.Level,
                Join(heroes, "-"), loadout.Deck.MasterySet);
}

BattleHistoryPlayerInfo InfoOf(const Loadout& loadout, int change) {
  return {.Name = loadout.Info.PlayerName,
          .Lv = loadout.Info.PlayerLv,
          .Trophies = loadout.Info.Trophies,
          .ChangeTrophies = change};
}

void Record(Account& account, const BattleFinished& finished) {
  const Battle& battle = finished.Battle;
  const int self = finished.PlayerIndex;
  const int other = OtherIndex(self);
  // May be null, in which case the record says ForceMatchAI is false. With a room, an empty player
  // ID in the other seat marks the computer.
  const Room* room = account.GetRealm().Memory<MatchServer>().RoomOf(account.Id());
  const bool isWinner = battle.ResultOf(self) == BattleResult::Win;
  const Loadout& selfLoadout = At(battle.Setup.Loadouts, self);
  const Loadout& otherLoadout = At(battle.Setup.Loadouts, other);
  // The computer's trophies move as the player's do, the other way.
  const BattleHistoryPlayerInfo selfInfo = InfoOf(selfLoadout, finished.Award.Trophy);
  // An award of 30 is written as 30 for the player and -30 for the opponent.
  const BattleHistoryPlayerInfo otherInfo = InfoOf(otherLoadout, -finished.Award.Trophy);
  // Winner and Loser, with their decks, hang on isWinner alone: any result but a win puts the
  // player under Loser, and BattleResult keeps the exact outcome.
  BattleHistoriesData record{.RoomID = finished.Award.RoomID,
                             .GameMode = static_cast<int>(battle.Setup.GameMode),
                             .BattleMode = static_cast<int>(battle.Setup.RoomMode),
                             .ForceMatchAI = room && room->PlayerAt(other).empty(),
                             .BattleResult = static_cast<int>(battle.ResultOf(self)),
                             .TotalRound = battle.Round,
                             .IsWinner = isWinner,
                             .Winner = isWinner ? selfInfo : otherInfo,
                             .Loser = isWinner ? otherInfo : selfInfo,
                             .WinnerDeck = DeckText(isWinner ? selfLoadout : otherLoadout),
                             .LoserDeck = DeckText(isWinner ? otherLoadout : selfLoadout),
                             .InsertTime = TimeText(account.Now())};
  auto& battles = account.State<BattleHistory>().Battles;
  battles.insert(battles.begin(), std::move(record));
  // Newest first means that resize drops the oldest. The check matters, as resizing a shorter list
  // would pad it with blank records.
  if (Count(battles) > kBattlesKept) battles.resize(kBattlesKept);
}

const Feature kBattleHistory([](Routes& routes) {
  routes.On<GetPlayerBattleHistoryCommand>(
      [](Account& account) { return GetPlayerBattleHistoryResultPackage{account.State<BattleHistory>().Battles}; });
  routes.OnEvent<BattleFinished>(Record);
});

}  // namespace
}  // namespace zandrel::devserver
