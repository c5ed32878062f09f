/*
 * Turns a claimed battle award into display data and draws that data on the result panel. The
 * builder copies the claim, resolves each award to an icon and a message, and settles the chest
 * status last, because it is worked out from the mode and the awards gathered by then. The view
 * decides from that data which blocks to show: a zero amount or a missing award hides its block.
 * Filling the panel and choosing the win, lose, draw or over picture are separate calls.
 */
#include "battle/widgets/game_result.h"

#include <algorithm>

#include "battle/model/state/room_state.h"
#include "battle/model/transit.h"
#include "engine/assets/fields.h"
#include "framework/text/format.h"
#include "rewards/common_award_observer.h"

namespace zandrel {
namespace {

// Gives the first match in the order of the awards, not of the types asked for. The pointer leads
// into data.AwardDefines, so it holds only while that data lives and its vector is unchanged. Null
// means no such award.
const GameResultAwardDisplayData* FindAward(const GameResultDisplayData& data,
                                            std::initializer_list<CommonAwardType> types) {
  for (const GameResultAwardDisplayData& award : data.AwardDefines)
    if (std::ranges::count(types, award.Type) > 0) return &award;
  return nullptr;
}

// Needs GameMode and AwardDefines to be filled already. Outside the listed modes, a missing chest
// award is read as full chest slots. The battle's result is not looked at here, so a defeat can
// also yield ChestIsFull; SetAwards_ filters that out.
GainBattleChestStatus ChestStatusOf(const GameResultDisplayData& data) {
  switch (data.GameMode) {
    case GameMode::FriendInvitedGame:
    case GameMode::Training:
    case GameMode::Challenge:
    case GameMode::EventBattleMode:
      return GainBattleChestStatus::MustBeNoChest;
    default:
      return FindAward(data, {CommonAwardType::Chest}) ? GainBattleChestStatus::HasChest
                                                       : GainBattleChestStatus::ChestIsFull;
  }
}

// A gain of 5 reads "+5" in the good color, and -3 reads "-3" in the bad one, its sign coming from
// the number itself. Zero would count as bad, but the callers hide the block then.
void ShowGain(UITextView& label, int gain) {
  label.SetText((gain > 0 ? "+" : "") + std::to_string(gain));
  label.SetColor(ThemeColor(gain > 0 ? "good" : "bad"));
}

}  // namespace

REGISTER_VIEW(GameResultView)

GameResultDisplayData GameResultDisplayDataBuilder::GetDisplayData(const ClaimBattleAwardData& claim,
                                                                   bool needShowName) const {
  GameResultDisplayData data{
      .GameMode = claim.GameMode,
      .SelfResult = claim.ResultType,
      .FlagAdded = claim.FlagAdded,
      .OtherInfo = claim.OtherInfo,
  };
  for (const BattleAwardDefine& award : claim.AwardDefines) {
    const AwardDefine define{
        .AwardType = award.AwardType, .AwardItemID = award.AwardItemID, .AwardNumber = award.AwardNumber};
    const AwardContentData content = awards_->GetAwardContentData(define);
    data.AwardDefines.push_back({define.Type(), content.AwardIcon, content.AwardMessage});
  }
  if (needShowName) {
    data.SelfPlayerName = names_->GetPlayerName(PlayerType::Self);
    data.OpponentName = names_->GetPlayerName(PlayerType::Opponent1);
  }
  // In contest mode the claim's TrophyAdded carries the contest score. Just one of the two fields
  // is filled, and the other stays zero, which keeps its block hidden.
  if (claim.GameMode == GameMode::ContestMode) {
    data.ContestScoreData = SplitContestScore_(claim.TrophyAdded);
  } else {
    data.TrophiesAdded = claim.TrophyAdded;
  }
  data.GainBattleChestStatus = ChestStatusOf(data);
  return data;
}

// Splits a contest gain into the points bet and what came on top: a gain of 30 on a bet of 20
// gives 20 and 10. A loss, or a negative bet index, is kept whole as the original score. If the
// index has no known bet points, the bet falls back to the gain and the bonus is 0.
ContestScoreData GameResultDisplayDataBuilder::SplitContestScore_(int gain) const {
  const int betIndex = LastEnterBattleRoomTxtModel().Load().EnterContestData.BetPointsIndex;
  if (gain < 0 || betIndex < 0) return {.OriginalScore = gain};
  const int bet = modes_->ContestBetPoints(betIndex).value_or(gain);
  return {.OriginalScore = bet, .BonusScore = gain - bet};
}

void GameResultAwardView::SetAward(const GameResultAwardDisplayData* award) {
  SetVisible(award != nullptr);
  if (!award) return;
  icon_->SetSprite(award->AwardSprite);
  SetMessage(award->Message);
}

void GameResultView::SetUpHook_() {
  DisableExitButton();
  Hide();
}

void GameResultView::SetResultData(const GameResultDisplayData& data) {
  names_->SetActive(!data.SelfPlayerName.empty() || !data.OpponentName.empty());
  selfPlayerName_->SetLiteralText(data.SelfPlayerName);
  opponentName_->SetLiteralText(data.OpponentName);
  SetAwards_(data);
  SetScores_(data);
}

void GameResultView::SetAwards_(const GameResultDisplayData& data) {
  // A chest is a matter of victories only. With any other result both the chest and its full
  // notice go away, whatever the builder found.
  const GainBattleChestStatus chest =
      data.SelfResult == BattleResultType::Win ? data.GainBattleChestStatus : GainBattleChestStatus::MustBeNoChest;
  chestAward_->SetAward(chest == GainBattleChestStatus::HasChest ? FindAward(data, {CommonAwardType::Chest}) : nullptr);
  chestIsFull_->SetActive(chest == GainBattleChestStatus::ChestIsFull);
  flagAward_->SetVisible(data.FlagAdded != 0);
  flagAward_->SetMessage(Format("x{0}", data.FlagAdded));
  // Diamonds and credits share one slot, so if a battle pays both, the one listed first is shown.
  currencyAward_->SetAward(FindAward(data, {CommonAwardType::Diamond, CommonAwardType::Credit}));
  eventCoinAward_->SetAward(FindAward(data, {CommonAwardType::EventCoin}));
  // Reads back the visibility set by the calls above, so it has to come after them. A full chest
  // counts too: a win that pays nothing else still keeps this block for the notice.
  awards_->SetActive(chest != GainBattleChestStatus::MustBeNoChest || flagAward_->IsActive() ||
                     currencyAward_->IsActive() || eventCoinAward_->IsActive());
}

void GameResultView::SetScores_(const GameResultDisplayData& data) {
  trophy_->SetActive(data.TrophiesAdded != 0);
  ShowGain(*trophyAmount_, data.TrophiesAdded);

  const auto [original, bonus] = data.ContestScoreData;
  contestScore_->SetActive(original != 0);
  ShowGain(*originalScore_, original);
  bonusScore_->SetText(bonus > 0 ? Format("(+{0})", bonus) : "");

  // A win that comes without a figure, as the tutorials' do, was not won with no damage.
  const bool isUncounted = data.SelfResult == BattleResultType::Win && data.OtherInfo.TotalDamage == 0;
  // A defeat or a draw shows its damage even when that is 0; only a win with 0 is left out.
  damage_->SetActive(data.SelfResult != BattleResultType::NoResult && !isUncounted);
  totalDamage_->SetText(Format("{0:N0}", data.OtherInfo.TotalDamage));
}

void GameResultView::PlayResultAnim(BattleResultType result) {
  win_->SetActive(result == BattleResultType::Win);
  lose_->SetActive(result == BattleResultType::Lose);
  draw_->SetActive(result == BattleResultType::Draw);
  // The fallback for whatever is not a win, a defeat or a draw, NoResult included. It depends on
  // the three lines above having run.
  over_->SetActive(!win_->IsActive() && !lose_->IsActive() && !draw_->IsActive());
}

}  // namespace zandrel
