/*
 * Checks, for both players, the values the client has arrived at against the server's result of
 * the round. `CheckResultIsCorrect` has `LogDifferences_` log each value that is too far off and
 * add up how many there were. If there was at least one, it logs a single report made of a
 * readable block and a JSON block for each player. The methods only read the injected models and
 * keep no state.
 */
#include "tools/check_result_handler.h"

#include <cmath>

#include "battle/model/state/player_info.h"
#include "battle/model/state/rounds.h"
#include "battle/model/values/replay_values.h"
#include "engine/base/log.h"
#include "framework/records/json.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

// The client keeps the fractions that the server cuts off, and over a round they add up.
constexpr float kSumTolerance = 10;
// For values that are not running sums. Both tolerances are inclusive, so a difference of exactly
// 1 still passes here.
constexpr float kCountTolerance = 1;

// One row of the comparison table; to check a further value, add a row in `LogDifferences_`.
struct Comparison {
  const char* Name;
  float Client;
  int Server;
  float Tolerance;
};

// Must stand above `JoinTexts`: for a plain `int`, a template finds just the overloads declared
// before it.
std::string TextOf(int index) { return ToText(index); }
std::string TextOf(const PokerCard& card) { return card.ToString(); }

// {1, 3} becomes "1,3" and an empty list becomes an empty text. Any type with a `TextOf` overload
// will do.
template <class Item>
std::string JoinTexts(const std::vector<Item>& items) {
  std::string text;
  for (const Item& item : items) text += (text.empty() ? "" : ",") + TextOf(item);
  return text;
}

}  // namespace

void CheckResultHandler::CheckResultIsCorrect() const {
  for (const PlayerType player : kPlayerTypes) {
    // A negative HP on either side calls off the check for both players, before anything is
    // logged.
    if (result_->GetRoundResultEnd(player).CurrentHP < 0) return;
  }
  int differences = 0;
  // Runs through both players before deciding, so a difference of the first does not hide those of
  // the second.
  for (const PlayerType player : kPlayerTypes) differences += LogDifferences_(player);
  if (differences == 0) return;

  std::string report = Format("Round Count : {0}\r\n", result_->GetRoundCount());
  for (const PlayerType player : kPlayerTypes) report += BasicBlock_(player);
  for (const PlayerType player : kPlayerTypes) report += DetailBlock_(player);
  LogError(report);
}

int CheckResultHandler::LogDifferences_(PlayerType player) const {
  const PlayerBattleResultInfoData& client = shown_->GetPlayerInfo(player);
  const RoundResult& server = result_->GetRoundResultEnd(player);
  const Comparison comparisons[] = {
      {"TotalDamage", client.TotalDamage.GetTarget(), server.TotalDamage, kSumTolerance},
      {"CurrentMaxHP", client.Hp.GetCurrentMax(), server.CurrentMaxHP, kCountTolerance},
      {"CurrentMaxShield", client.Shield.GetCurrentMax(), server.CurrentMaxShield, kCountTolerance},
      {"CurrentHP", client.Hp.GetTarget(), server.CurrentHP, kSumTolerance},
      {"CurrentShield", client.Shield.GetTarget(), server.CurrentShield, kSumTolerance},
      {"CurrentMana", client.PokerMana.GetTarget(), server.CurrentMana, kCountTolerance},
      {"CurrentSwitchPokerCount", client.SwitchPokerAmount.GetTarget(), server.CurrentSwitchPokerCount,
       kCountTolerance},
  };
  int differences = 0;
  for (const Comparison& value : comparisons) {
    // HP of 87.6 against 80 is 7.6 apart and passes the tolerance of 10, while mana of 3 against 5
    // is 2 apart and is logged. A NaN from the client fails the `<=` below and so counts as a
    // difference.
    const float difference = std::abs(value.Client - static_cast<float>(value.Server));
    if (difference <= value.Tolerance) continue;
    ++differences;
    LogError(Format("currentRound : {0} , {1} , {2} is Error , Client is {3} , Server is {4} , Difference is {5}",
                    result_->GetRoundCount(), playerInfo_->GetPlayerInfo(player).PlayerName, value.Name, value.Client,
                    value.Server, difference));
  }
  return differences;
}

// Opens both blocks of a player, so that each can be told apart in the joined report.
std::string CheckResultHandler::Heading_(PlayerType player) const {
  return Format("PlayerType {0} PlayerName {1}\r\n", player, playerInfo_->GetPlayerInfo(player).PlayerName);
}

std::string CheckResultHandler::BasicBlock_(PlayerType player) const {
  // The start values are not compared; they are in the report to show what the round set out from.
  const PlayerBattleState& start = result_->GetRoundResultStart(player);
  std::string text = Heading_(player) + "RoundResult Start\r\n";
  text +=
      Format("CurrentHP : {0} CurrentMaxHP : {1} MaxHP : {2}\r\n", start.CurrentHP, start.CurrentMaxHP, start.MaxHP);
  text += Format("CurrentShield : {0} CurrentMaxHP : {1} MaxShield : {2}\r\n", start.CurrentShield,
                 start.CurrentMaxShield, start.MaxShield);
  text += Format("CurrentMana : {0} CurrentSwitchPokerCount : {1}\r\n", start.CurrentPokerMana, start.SwitchPokerCount);
  text += Format("TotalDamage : {0}\r\n", start.TotalDamage);

  const RoundResult& end = result_->GetRoundResultEnd(player);
  text += "RoundResult End\r\n";
  text += Format("CurrentHP : {0} CurrentMaxHP : {1}\r\n", end.CurrentHP, end.CurrentMaxHP);
  text += Format("CurrentShield : {0} CurrentMaxHP : {1}\r\n", end.CurrentShield, end.CurrentMaxShield);
  text += Format("CurrentMana : {0} CurrentSwitchPokerCount : {1}\r\n", end.CurrentMana, end.CurrentSwitchPokerCount);
  text +=
      Format("TotalDamage : {0} SelectedHeroIndexes : {1}\r\n", end.TotalDamage, JoinTexts(end.SelectedHeroIndexes));
  text += Format("WinCount : {0} StrikeAttack : {1}\r\n", end.WinCount, end.StrikeAttack);
  // One line for each row, with the hero in it and the cards played there.
  for (const RowType rowType : kRowTypes) {
    const RowResult& row = end.Row(rowType);
    text += Format("RowType : {0} Result : {1} HeroID : {2} TransState : {3} Card : {4} \r\n", rowType,
                   row.BattleResult, row.HeroSlot.Hero.HeroID, row.HeroSlot.Hero.EvoState, JoinTexts(row.Cards));
  }
  return text + "\r\n";
}

// The whole end result as JSON, which also holds fields that the readable block leaves out.
std::string CheckResultHandler::DetailBlock_(PlayerType player) const {
  return Heading_(player) + "Round Ruslt End Detail " + ToJson(result_->GetRoundResultEnd(player)) + "\r\n";
}

}  // namespace zandrel
