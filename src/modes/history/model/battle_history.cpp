/*
 * Turns the server's package of battles into rows and details seen from the player's side, where
 * the package speaks of winner and loser. SetPackage picks the sides, mends the names, splits the
 * deck texts and fills two vectors that share one index, which the lookup by id relies on. The
 * queue command stands before it: while its flag is raised it fetches and stores a new package and
 * then calls onEnd_, otherwise it calls onEnd_ at once.
 */
#include "modes/history/model/battle_history.h"

#include "app/model/account_info.h"
#include "engine/base/log.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"

namespace zandrel {
namespace {

constexpr int kDeckParts = 3;
constexpr int kFullHeroValues = 4;

// The value at `index` as a decimal number; 0 where there is none or it is no number.
int NumberAt(const std::vector<std::string>& values, int index) {
  return index < std::ssize(values) ? TryParseInt(values[index]).value_or(0) : 0;
}

IdLvData StringToIdLv(std::string_view item) {
  const std::vector<std::string> values = Split(item, '_');
  return {NumberAt(values, 0), NumberAt(values, 1)};
}

HeroIdLvData StringToHeroIdLv(std::string_view item) {
  const std::vector<std::string> values = Split(item, '_');
  HeroIdLvData hero{.AvatarID = NumberAt(values, 0), .Lv = NumberAt(values, 1)};
  // Only exactly four values carry an evolution: "12_5_2_1" gives avatar 12, level 5, EvoLv 2 and
  // form 1, while "12_5" and "12_5_2" both keep EvoLv 0 and Normal.
  if (std::ssize(values) == kFullHeroValues) {
    hero.EvoLv = NumberAt(values, 2);
    hero.TransState = static_cast<HeroTransState>(NumberAt(values, 3));
  }
  return hero;
}

BattleHistoryDetailData DetailOf(const BattleHistoryPlayerInfo& player, std::string_view deck) {
  return {.PlayerName = player.Name, .Lv = player.Lv, .DeckDatas = StringToDeckConverter(deck)};
}

}  // namespace

DeckData StringToDeckConverter(std::string_view deckString) {
  const std::vector<std::string> parts = Split(deckString, '|');
  // A short text is logged and still read as far as it goes: "7_3" gives arcane 7 at level 3, no
  // heroes and an empty mastery.
  if (std::ssize(parts) < kDeckParts) Log(LogLevelEnum::Debug, "somethingwrong");
  DeckData deck{.Arcane = StringToIdLv(parts[0])};
  if (parts.size() > 1) {
    for (const std::string& hero : SplitNonEmpty(parts[1], '-')) deck.Heroes.push_back(StringToHeroIdLv(hero));
  }
  if (parts.size() > 2) deck.Mastery = parts[2];
  return deck;
}

void GetPlayerBattleHistoryProtocolModel::SetPackage(const GetPlayerBattleHistoryResultPackage& package) {
  gamesInfo_.clear();
  gameDetails_.clear();
  // Taken as a copy, because the names in it are overwritten below and the package is const.
  for (BattleHistoriesData battle : package.BattleHistories) {
    const auto mode = static_cast<GameMode>(battle.GameMode);
    // Both are references into the copy, so a name changed through them also reaches the details
    // built from Winner and Loser further down. The side is chosen by IsWinner, not by
    // BattleResult.
    BattleHistoryPlayerInfo& self = battle.IsWinner ? battle.Winner : battle.Loser;
    BattleHistoryPlayerInfo& oppo = battle.IsWinner ? battle.Loser : battle.Winner;
    // Each side is named as the battle named it: a challenge's computer is its demon, and the partner of the tutorial
    // and of training is the sparring partner, whatever name the server gave it.
    if (battle.ForceMatchAI && mode == GameMode::Challenge) {
      oppo.Name = texts_->GetTextByKey("HeroCountryDemon");
    } else if (mode == GameMode::Tutorial || mode == GameMode::Training) {
      oppo.Name = texts_->GetTextByKey("TrainingModeOpponentName");
    }
    // The tutorial's battle comes before the player has chosen a name, and its record keeps none.
    if (self.Name.empty()) self.Name = account_->Name;
    gamesInfo_.push_back({.ID = battle.RoomID,
                          .BattleRoomIDText = Format("{0} {1}", texts_->GetTextByKey("BattleRoomID"), battle.RoomID),
                          .GameMode = mode,
                          .BattleRoomMode = static_cast<BattleRoomMode>(battle.BattleMode),
                          .ForceMatchAI = battle.ForceMatchAI,
                          .Result = static_cast<BattleResultType>(battle.BattleResult),
                          .Self = self,
                          .Oppo = oppo,
                          .InsertTime = battle.InsertTime});
    // Each deck text belongs to the winner or the loser, so the details are built that way first
    // and only then put in order, the player's own in front.
    BattleHistoryDetailData winner = DetailOf(battle.Winner, battle.WinnerDeck);
    BattleHistoryDetailData loser = DetailOf(battle.Loser, battle.LoserDeck);
    gameDetails_.push_back(battle.IsWinner ? BattleHistoryDetail{std::move(winner), std::move(loser)}
                                           : BattleHistoryDetail{std::move(loser), std::move(winner)});
  }
}

std::optional<BattleHistoryDetail> GetPlayerBattleHistoryProtocolModel::GetBattleHistoryDetailById(
    std::int64_t id) const {
  // Both vectors get one element in each pass of SetPackage, so a row's index finds its detail. An
  // unknown id gives nullopt.
  for (std::size_t index = 0; index < gamesInfo_.size(); ++index) {
    if (gamesInfo_[index].ID == id) return gameDetails_[index];
  }
  return std::nullopt;
}

void GetPlayerBattleHistoryQueueCommand::Execute() {
  if (!toUpdate_) return onEnd_();
  // Lowered before sending, so a battle that ends while the answer is under way can raise it again
  // and is fetched the next time.
  toUpdate_ = false;
  command_->Send({}, [this](const GetPlayerBattleHistoryResultPackage& answer) {
    // Stored before onEnd_ runs, so whoever waits there reads the new rows.
    model_->SetPackage(answer);
    onEnd_();
  });
}

}  // namespace zandrel
