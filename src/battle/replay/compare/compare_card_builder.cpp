/*
 * Turns round results into what the card comparison shows. GetPlayerFinalPokerInfo splits a row's
 * poker sum into its base and its bonuses, and GetCompareCardData makes texts of them.
 * GetEnterRoundBattleResultPoker picks the cards to lay out, going by how many sides swap hands.
 */
#include "battle/replay/compare/compare_card_builder.h"

#include "battle/model/rules/buff_rules.h"
#include "battle/model/state/player_info.h"
#include "battle/model/state/rounds.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

PokerEnhance EnhanceOf(RowType row, const RoundResult& result, PosBuffType posBuff, EffectType relay) {
  // The row's received skill counts only if its effect is the one asked for; with another, Append
  // is 0.
  const SkillEffect& received = result.Row(row).AppendSkill;
  return {.PosBuff = ToInt(PosBuffParser::GetRowPositionBuffTotalValueByType(result.PosBuffInfo, row, posBuff)),
          .Append = received.EffectType == relay ? ToInt(received.EffectValue) : 0};
}

// A bonus of 3 gives +(3); anything below 1 gives an empty text.
std::string EnhanceText(int bonus) { return bonus >= 1 ? Format("+({0})", bonus) : ""; }

PokerEnhanceTexts TextsOf(const PokerEnhance& enhance) {
  // The second text is the total, not the appended part alone.
  return {EnhanceText(enhance.PosBuff), EnhanceText(enhance.Total()), enhance.Append > 0};
}

}  // namespace

SwapHandState CompareCardBuilder::GetSwapHandState(const RowResult& selfRow, const RowResult& opponentRow) {
  const auto swaps = [](const RowResult& row) { return row.AppendSkill.EffectType == EffectType::SwapPokerHand; };
  // Two bools add up to 0, 1 or 2, so the enum's values must stand for that number of swaps.
  return static_cast<SwapHandState>(swaps(selfRow) + swaps(opponentRow));
}

PlayerPokerInfo CompareCardBuilder::GetPlayerFinalPokerInfo(RowType row, const RoundResult& result) {
  const RowResult& rowResult = result.Row(row);
  // PokerSum already holds the bonuses, so they are taken off again for OrgPokerSum: 30 with a
  // total bonus of 5 gives 25.
  const PokerEnhance sum = EnhanceOf(row, result, PosBuffType::PokerSumEnhance, EffectType::PokerSumEnhance);
  // Both sides read alike, lowest first as the hand ranks them, whatever order the cards were laid in.
  std::vector<PokerCard> cards = rowResult.Cards;
  PokerCardTool::OrderAsRanked(cards);
  // The first member moves cards away, so the hand is ranked from rowResult.Cards.
  return {.PokerCards = std::move(cards),
          .OrgPokerSum = rowResult.PokerSum - sum.Total(),
          .PokerSumEnhance = sum,
          .PokerSuitEnhance = EnhanceOf(row, result, PosBuffType::AdditionalSuitCount, EffectType::AddSuitCount),
          .RankClassEnum = PokerCardTool::GetPokerHand(rowResult.Cards).HandRankClass};
}

std::string CompareCardBuilder::GetRowBattleName(RowType row) const {
  return texts_->GetTextByKey(Format("RoundBattleRow{0}Name", RowParser::GetRowBattleIndex(row)));
}

CompareCardData CompareCardBuilder::GetCompareCardData(PlayerType player, const PlayerPokerInfo& own,
                                                       const PlayerPokerInfo& shown, const RowResult& row) const {
  const bool hasSuitBonus = own.PokerSuitEnhance.PosBuff > 0 || own.PokerSuitEnhance.Append > 0;
  // Rank and base sum come from shown, the bonuses from own, so the two may describe different
  // hands.
  return {.RankClassName = texts_->GetTextByKey(EnumName(shown.RankClassEnum)),
          .PokerSum = Format("{0}{1}", texts_->GetTextByKey("PokerSumTitle"), shown.OrgPokerSum),
          .PokerSumEnhance = TextsOf(own.PokerSumEnhance),
          .PokerSuit = hasSuitBonus ? texts_->GetTextByKey("DesignatedSuit") : "",
          .PokerSuitEnhance = TextsOf(own.PokerSuitEnhance),
          .TeamAtk = playerInfo_->GetPlayerInfo(player).TeamAtk,
          .StartWinStar = row.RowWinStarState.StartWinStar};
}

std::vector<PokerCard> CompareCardBuilder::GetEnterRoundBattleResultPoker() const {
  std::vector<PokerCard> cards;
  for (const RowType row : kRowTypes) {
    const RowResult& self = result_->GetSelfRoundResultEnd().Row(row);
    const RowResult& opponent = result_->GetOpponentRoundResultEnd().Row(row);
    // Exactly one swap puts the opponent's cards in this row; two cancel out and leave self's own.
    const RowResult& laidOut = GetSwapHandState(self, opponent) == SwapHandState::SwapOnce ? opponent : self;
    cards.insert(cards.end(), laidOut.Cards.begin(), laidOut.Cards.end());
  }
  return cards;
}

}  // namespace zandrel
