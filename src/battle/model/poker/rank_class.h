// What a class of hand is worth in each row, and its name and logo.
#pragma once

#include <array>
#include <map>
#include <string>

#include "app/model/poker/poker_card.h"
#include "framework/files/sprite_table.h"
#include "framework/inject/inject.h"

namespace zandrel {

class LocalizationTextDefineModel;

class PokerRankClassAdditionTable {
 public:
  static constexpr std::string_view kFileName = "Poker/PokerRankClassAddition.csv";
  static constexpr std::string_view kNoAddition = "1";

  void Load();  // The shipped file.
  void Load(const std::string& filePath);
  void AddData(RankClass rankClass, std::array<std::string, kRowCount> additions);
  // The attack factor as a text; empty for a class that the file leaves out.
  std::string GetAddition(RowType row, RankClass rankClass) const;

 private:
  std::map<RankClass, std::array<std::string, kRowCount>> data_;
};

class PokerRankClassParser {
 public:
  std::string GetAddition(RowType row, RankClass rankClass) const { return table_->GetAddition(row, rankClass); }
  bool CheckIsGreatClass(RowType row, RankClass rankClass) const;
  std::string GetRankClassName(RowType row, RankClass rankClass) const;

 private:
  Inject<PokerRankClassAdditionTable> table_;
  Inject<LocalizationTextDefineModel> texts_;
};

class PokerRankLogoSettingTable : public SpriteTable {
 public:
  PokerRankLogoSettingTable()
      : SpriteTable("battle/rank_logos", "Cannot find PokerRankLogo by rankClass.", LogLevelEnum::Fatal) {}

  Sprite GetRankLogo(RankClass rankClass) const { return Get(rankClass); }
};

}  // namespace zandrel
