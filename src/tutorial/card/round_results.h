// How the card tutorial's rounds turn out, from its tables to the records that a battle server would send.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/model/sides_and_rows.h"
#include "battle/model/records/round_result.h"
#include "framework/files/csv_table.h"
#include "framework/inject/inject.h"

namespace zandrel {

class HeroParser;

struct RoundBattleResultRowDefine {
  int Round = 0;
  int CompareRow = 0;  // From 1.
  std::vector<PokerCard> PokerCards;
  float RankClassMulti = 0;
  int HeroID = 0;
  int HeroLevel = 0;
  zandrel::BattleResult BattleResult{};
  bool IsDead = false;
};

// One player after a round.
struct RoundBattleResultDefine {
  int Round = 0;
  int Hp = 0;
  int Shield = 0;
  int ArcanePower = 0;
  int SwitchPokerCount = 0;
  RECORD(Round, Hp, Shield, ArcanePower, SwitchPokerCount)
};

// A missing round or row is logged, and throws.
class TutorialRoundBattleResultDefineTable {
 public:
  void Load(const std::string& folderPath);
  const RoundBattleResultDefine& GetMainDefine(PlayerType side, int round) const;
  const RoundBattleResultRowDefine& GetRowDefine(PlayerType side, int round, int compareRow) const;

 private:
  PerPlayer<DefineTable<RoundBattleResultDefine, &RoundBattleResultDefine::Round>> mainDefines_;
  PerPlayer<DefineTable<RoundBattleResultRowDefine>> rowDefines_;
};

// The tables decide everything: each hero's skill fires, whatever its conditions.
class TutorialRoundBattleResultDataBuilder {
 public:
  // The round that `start` opens.
  RoundBattleResultPacket BuildResultPacket(const NewBattleRoundPacket& start) const;

 private:
  RoundResult BuildResult_(PlayerType side, int round, const PlayerBattleState& start) const;
  RowResult BuildRow_(const RoundBattleResultRowDefine& row) const;

  Inject<TutorialRoundBattleResultDefineTable> table_;
  Inject<HeroParser> heroes_;
};

}  // namespace zandrel
