// What there is to say about each row of an arrangement: its class, whether it keeps the order, and its chances.
#pragma once

#include <array>
#include <span>
#include <string>

#include "app/model/poker/poker_card.h"
#include "engine/sprites/sprite.h"
#include "framework/inject/inject.h"

namespace zandrel {

class BlindCardChecker;
class LocalizationTextDefineModel;
class PokerRankClassParser;
class PokerRankLogoSettingTable;

inline constexpr std::string_view kBlindRowText = "----";

struct RowStatusData {
  std::string RankClass;
  bool IsLegal = true;
  bool IsGreatClass = false;
  bool HasBlindCard = false;
  Sprite RankLogo;
};
using EachRowStatusData = std::array<RowStatusData, kRowCount>;

// The builders of this file throw for fewer than 13 cards, unless they say otherwise.
class EachRowStatusDataBuilder {
 public:
  EachRowStatusData BuildEachRowStatusData(std::span<const PokerCard> cards) const;

 private:
  Inject<PokerRankClassParser> classes_;
  Inject<PokerRankLogoSettingTable> logos_;
  Inject<BlindCardChecker> blinds_;
  Inject<LocalizationTextDefineModel> texts_;
};

// An earlier row that beats a later one. All is empty for a row that keeps the order.
struct NotLegalReasonData {
  struct Row {
    std::string Name;
    std::string Class;
    Sprite ClassIcon;  // None for a row with a blinded card.
  };

  Row Bigger;
  std::string CannotBeGreaterThan;
  Row Smaller;
};

class EachRowNotLegalReasonDataBuilder {
 public:
  NotLegalReasonData GetReasonData(int clickRow, std::span<const PokerCard> currentDeck) const;

 private:
  NotLegalReasonData::Row Describe_(int row, const PokerHand& hand) const;

  Inject<PokerRankLogoSettingTable> logos_;
  Inject<BlindCardChecker> blinds_;
  Inject<LocalizationTextDefineModel> texts_;
};

enum class PokerRankClassWinRate { VeryHigh, High, Medium, Low, VeryLow };
ENUM_NAMES(PokerRankClassWinRate, VeryHigh, High, Medium, Low, VeryLow)

// For each row, the lowest score that still earns each estimate.
class PokerRankClassWinRateTable {
 public:
  static constexpr std::string_view kFileName = "Poker/PokerRankClassWinRate.csv";

  void Load(const std::string& filePath);
  void AddData(int row, PokerRankClassWinRate winRate, int score) { At(At(eachRowData_, row), winRate) = score; }
  PokerRankClassWinRate GetWinRate(std::span<const PokerCard> handCards, int row) const;

 private:
  static constexpr int kWinRateCount = 5;

  std::array<std::array<int, kWinRateCount>, kRowCount> eachRowData_{};
};

struct EachRowAnalysisTipData {
  std::string PokerSumTitle;
  std::string WinRateTitle;
  int PokerSum = 0;
  std::string WinRateMsg;
};

class EachRowAnalysisTipDataBuilder {
 public:
  EachRowAnalysisTipData GetTipData(std::span<const PokerCard> currentDeck, int row) const;

 private:
  Inject<PokerRankClassWinRateTable> winRates_;
  Inject<LocalizationTextDefineModel> texts_;
};

struct GreatClassEffectData {
  std::array<bool, kRowCount> NeedPlayGreatClassEffect{};

  bool IsAnyRowNeedPlayEffect() const { return Contains(NeedPlayGreatClassEffect, true); }
};

// Marks the rows on which a hand that earns a bonus has newly formed. Too few cards make no hand.
class GreatClassEffectDataBuilder {
 public:
  GreatClassEffectData BuildGreatClassEffectData(std::span<const PokerCard> pastCards,
                                                 std::span<const PokerCard> newCards) const;
  GreatClassEffectData BuildGreatClassEffectData(std::span<const PokerCard> newCards) const {
    return BuildGreatClassEffectData({}, newCards);
  }

 private:
  Inject<PokerRankClassParser> classes_;
  Inject<BlindCardChecker> blinds_;
};

}  // namespace zandrel
