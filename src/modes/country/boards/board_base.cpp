/*
 * Fills the part of a player's row that the country event's boards have in common, with the choice
 * between a medal, a place number and the text for an unranked player.
 */
#include "modes/country/boards/board_base.h"

#include "framework/text/format.h"

namespace zandrel {

void ShowRank(bool isInRanking, int rank, std::string_view notInRanking, const Children<Object>& medals,
              UITextView& number) {
  // Medals stand in place order from index 0: rank 2 lights only index 1, and rank 4 lights none.
  // Each one is set, so a reused row loses its old medal.
  for (int index = 0; index < std::ssize(medals); ++index) medals[index].SetActive(isInRanking && index + 1 == rank);
  const bool showsText = !isInRanking || rank > kMedals;
  number.GetObject().SetActive(showsText);
  if (showsText) number.SetText(isInRanking ? ToText(rank) : std::string(notInRanking));
}

// Other players' names are drawn as typed.
void CountryEventRankingBoardContentView::SetCommonData_(const CountryEventRankingBoardContentViewData& data) {
  selfBg_->SetActive(data.IsSelf);
  othersBg_->SetActive(!data.IsSelf);
  ShowRank(data.IsInRanking, data.Rank, data.NotInRanking, medals_, *othersRank_);
  playerName_->SetLiteralText(data.PlayerName);
  eventScoreTitle_->SetText(data.EventScoreTitle);
  eventScore_->SetText(LargeNumberFormatter::FormatLargeNumber(data.EventScore));
}

}  // namespace zandrel
