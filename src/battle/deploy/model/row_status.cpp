/*
 * Cuts the cards into rows, scores each as a poker hand and derives what the player is told: class
 * names and logos, broken row order, a win estimate and the rows that earn an effect. Rows count
 * from the front, and none may score higher than a later one; FindBrokenPair holds that rule both
 * for the row status and for the reason given for a clicked row. A blinded card withholds a row's
 * class in the reason and also its effect, whereas the row status only flags it.
 */
#include "battle/deploy/model/row_status.h"

#include <optional>

#include "battle/deploy/model/card_arrangement.h"
#include "battle/model/poker/rank_class.h"
#include "framework/files/csv_table.h"
#include "framework/localization/localization.h"

namespace zandrel {
namespace {

using Hands = std::array<PokerHand, kRowCount>;

// Indexed by row, from the front to the back.
constexpr std::array<std::string_view, kRowCount> kRowNameKeys{"BattleVanguard", "BattleCentralGuard",
                                                               "BattleRearguard"};

struct RowPair {
  int Earlier;
  int Later;
};

// The first pair with this row in it whose earlier row is the stronger.
std::optional<RowPair> FindBrokenPair(const Hands& hands, int row) {
  // The pair of outer rows is tried first, and equal scores keep the order. With scores 300, 200
  // and 100, rows 0 and 2 both report the pair 0 and 2, while row 1 reports 0 and 1.
  for (const RowPair pair : {RowPair{0, 2}, RowPair{0, 1}, RowPair{1, 2}}) {
    const bool hasRow = pair.Earlier == row || pair.Later == row;
    if (hasRow && hands[pair.Earlier].Score > hands[pair.Later].Score) return pair;
  }
  return std::nullopt;
}

}  // namespace

EachRowStatusData EachRowStatusDataBuilder::BuildEachRowStatusData(std::span<const PokerCard> cards) const {
  const Hands hands = PokerCardTool::GetPokerHands(cards);
  EachRowStatusData rows;
  for (int row = 0; row < kRowCount; ++row) {
    const RowType rowType = kRowTypes[row];
    const RankClass rankClass = hands[row].HandRankClass;
    rows[row] = {.RankClass = classes_->GetRankClassName(rowType, rankClass),
                 .IsLegal = !FindBrokenPair(hands, row),
                 .IsGreatClass = classes_->CheckIsGreatClass(rowType, rankClass),
                 .HasBlindCard = blinds_->CheckHasBlindCard(hands[row].Cards),
                 .RankLogo = logos_->GetRankLogo(rankClass)};
    if (rows[row].IsGreatClass) rows[row].RankClass += "  ATKx" + classes_->GetAddition(rowType, rankClass);
  }
  return rows;
}

NotLegalReasonData EachRowNotLegalReasonDataBuilder::GetReasonData(int clickRow,
                                                                   std::span<const PokerCard> currentDeck) const {
  const Hands hands = PokerCardTool::GetPokerHands(currentDeck);
  const std::optional<RowPair> pair = FindBrokenPair(hands, clickRow);
  if (!pair) return {};
  return {.Bigger = Describe_(pair->Earlier, hands[pair->Earlier]),
          .CannotBeGreaterThan = texts_->GetTextByKey("CaptionCannotBeGreaterThan"),
          .Smaller = Describe_(pair->Later, hands[pair->Later])};
}

NotLegalReasonData::Row EachRowNotLegalReasonDataBuilder::Describe_(int row, const PokerHand& hand) const {
  const std::string name = texts_->GetTextByKey(kRowNameKeys[row]);
  if (blinds_->CheckHasBlindCard(hand.Cards)) return {name, std::string(kBlindRowText), {}};
  return {name, texts_->GetTextByKey(EnumName(hand.HandRankClass)), logos_->GetRankLogo(hand.HandRankClass)};
}

void PokerRankClassWinRateTable::Load(const std::string& filePath) {
  CsvTableLoader::ParseFile(filePath, [this](const CsvRow& line) {
    // Column 0 names the estimate; the columns after it hold the lowest scores for rows 0 to 2.
    for (int row = 0; row < kRowCount; ++row) AddData(row, line.Get<PokerRankClassWinRate>(0), line.Int(row + 1));
  });
}

PokerRankClassWinRate PokerRankClassWinRateTable::GetWinRate(std::span<const PokerCard> handCards, int row) const {
  const int score = static_cast<int>(PokerCardTool::GetPokerHand(handCards).Score);
  // Goes from VeryHigh down and stops at the first threshold that the score reaches, so a row's
  // thresholds must fall along the enum. With 900, 700, 500, 300 and 0, a score of 650 misses the
  // first two and gives Medium. Load has to come first: until then all thresholds are zero, and a
  // score of zero already gives VeryHigh.
  for (int rate = 0; rate < kWinRateCount; ++rate) {
    if (At(eachRowData_, row)[rate] <= score) return static_cast<PokerRankClassWinRate>(rate);
  }
  // Reached only by a score below all of the row's thresholds.
  Log(LogLevelEnum::Fatal, "PokerRankClassWinRateTable defined error.");
  return PokerRankClassWinRate::VeryLow;
}

EachRowAnalysisTipData EachRowAnalysisTipDataBuilder::GetTipData(std::span<const PokerCard> currentDeck,
                                                                 int row) const {
  const auto cards = PokerCardTool::GetRowCards(currentDeck, At(kRowTypes, row));
  return {.PokerSumTitle = texts_->GetTextByKey("CaptionPoints"),
          .WinRateTitle = texts_->GetTextByKey("CaptionWinRate"),
          .PokerSum = PokerCardTool::GetPokerHand(cards).PokerSum,
          .WinRateMsg = texts_->GetTextByKey(Format("CaptionWinRate{0}", winRates_->GetWinRate(cards, row)))};
}

GreatClassEffectData GreatClassEffectDataBuilder::BuildGreatClassEffectData(std::span<const PokerCard> pastCards,
                                                                            std::span<const PokerCard> newCards) const {
  if (Count(newCards) < kDeckCardCount) return {};
  // Without a full earlier arrangement, default hands stand in for the past ones.
  const Hands past = Count(pastCards) < kDeckCardCount ? Hands{} : PokerCardTool::GetPokerHands(pastCards);
  const Hands hands = PokerCardTool::GetPokerHands(newCards);
  GreatClassEffectData data;
  for (int row = 0; row < kRowCount; ++row) {
    // Scores are compared, not classes: a flush that gives way to a higher flush is marked again,
    // while a row whose score stayed the same isn't.
    data.NeedPlayGreatClassEffect[row] = classes_->CheckIsGreatClass(kRowTypes[row], hands[row].HandRankClass) &&
                                         hands[row].Score != past[row].Score &&
                                         !blinds_->CheckHasBlindCard(hands[row].Cards);
  }
  return data;
}

}  // namespace zandrel
