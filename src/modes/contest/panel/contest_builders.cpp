/*
 * Turns the stored contest state, the cooling decks and the player's seen marks into view data for
 * the main panel, the ranking board, the checkpoint reward and the season animations. These
 * builders send no requests and record nothing, so their results are as fresh as the models they
 * read. The checkpoint and animation checks compare the state with the local data, and keep
 * answering true until the caller records there that the item was seen.
 */
#include "modes/contest/panel/contest_builders.h"

#include <algorithm>

#include "app/model/account_info.h"
#include "app/model/game_clock.h"
#include "boosts/model/mastery.h"
#include "framework/localization/localization.h"
#include "heroes/model/hero_ids.h"
#include "heroes/model/hero_parser.h"
#include "heroes/model/hero_skins.h"

namespace zandrel {

using enum CoolingDeckType;

// The season, trophies and level are filled in even when no deck information has arrived;
// `DeckDatas` is then empty. Having joined the previous season is read from the ranking boards: no
// rows means not joined.
ContestBattleMainViewData ContestBattleMainBuilder::BuildViewData() const {
  const ContestBattleRegisterInfo& registered = state_->GetRegisterInfo();
  const bool isRest = state_->GetSeasonInfo().State == ContestBattleSeasonState::Rest;
  ContestBattleMainViewData data{
      .Trophies = registered.Trophies,
      .SeasonState = texts_->GetTextByKey(isRest ? "RankedMatchOffseason" : "RankedMatchDuringTheGame"),
      .ContestLvData = levels_->GetContestLvData(registered.ContestLv),
      .IsJoinedPreviousSeason = !state_->GetRankingBoards().empty(),
      .IsRest = isRest,
      .IsRegistered = registered.RegisterState == ContestBattleRegisterState::RegisteredAndJoined,
      .CanNotBattle =
          texts_->GetTextByKey(isRest ? "GuildBattleStrongholdUnopenedButton" : "RankedMatchUnopenedBattle"),
      .HasPendingReward = pending_->HasAward()};
  if (!decks_->IsCoolingInfoExist(ContestBattle)) return data;
  const auto& decks = decks_->GetPackage(ContestBattle).DeckSets;
  // Each deck adds an entry, even one without heroes, so a position in `DeckDatas` equals the deck
  // index that the other methods take. `Number` is that index plus one.
  for (int index = 0; index < Count(decks); ++index) {
    ContestBattleMainViewDeckData deck{.ID = decks[index].DeckID,
                                       .Number = index + 1,
                                       .State = deckParser_->GetTeamSlotState(ContestBattle, index),
                                       // Decks without talents have none to spend.
                                       .MasteryUnfinished = decks_->GetPackage(ContestBattle).IsMasteryActive &&
                                                            mastery_->IsCoolingDeckNeedToTip(ContestBattle, index)};
    const int leader = deckParser_->FindFirstHeroInTeam(ContestBattle, index);
    // A deck without a hero keeps the default `AvatarData`, as there is no hero to look up.
    if (leader != kNoHero) {
      deck.AvatarData = {.Avatar = skins_->GetSelfHeroHeadIcon(leader),
                         .Frame = heroes_->GetHeroInfo(leader, HeroTransState::Normal).HeroFrame};
    }
    data.DeckDatas.push_back(deck);
  }
  return data;
}

int ContestBattleMainBuilder::GetDeckID(int index) const { return decks_->GetDeck(ContestBattle, index).DeckID; }

std::string ContestBattleMainBuilder::GetDeckCDTime(int index) const {
  return deckParser_->GetDisplayCoolingTime(ContestBattle, index);
}

bool ContestBattleMainBuilder::IsDeckCDEnd(int index) const {
  return !deckParser_->CheckTeamIsCooling(ContestBattle, index);
}

// Any slot state other than `Cooling` counts, so true does not by itself mean that the deck can
// fight. Without cooling information the answer is false.
bool ContestBattleMainBuilder::HasNotInCDDeck() const {
  if (!decks_->IsCoolingInfoExist(ContestBattle)) return false;
  for (int index = 0; index < decks_->GetCoolingDeckAmount(ContestBattle); ++index) {
    if (deckParser_->GetTeamSlotState(ContestBattle, index) != TeamSlotState::Cooling) return true;
  }
  return false;
}

// The empty check keeps rows without a tag from matching an account whose code is empty too, which
// would mark them as the player's own.
bool ContestBattleRankingBoardBuilder::IsSelf_(const ContestBattleRankingBoard& row) const {
  return !row.PlayerTag.empty() && row.PlayerTag == account_->FriendInviteCode;
}

// For the player's own row, name and avatar come from the account and the lobby, so a change there
// shows without a new answer. Points, rank and battle count come from the row in both cases. The
// frame belongs to the hero that the avatar ID converts to.
ContestBattleRankingBoardsCardViewData ContestBattleRankingBoardBuilder::Build_(const ContestBattleRankingBoard& row,
                                                                                bool isSelf) const {
  const int avatarId = isSelf ? lobbyHero_->GetCurrentAvatarId() : row.AvatarID;
  return {.PlayerName = isSelf ? account_->Name : row.PlayerName,
          .BattleCount = texts_->GetTextByKey("RankedMatchTime", row.BattleCount),
          .Points = row.Points,
          .Avatar = skins_->GetHeroHeadIconByAvatarID(avatarId),
          .AvatarFrame =
              heroes_->GetHeroInfo(HeroSkinIDConverter::ConvertToHeroID(avatarId), HeroTransState::Normal).HeroFrame,
          .IsSelf = isSelf,
          .Rank = row.Rank,
          .FriendCode = row.PlayerTag};
}

std::vector<ContestBattleRankingBoardsCardViewData> ContestBattleRankingBoardBuilder::BattleRankingBoardsCardViewDatas()
    const {
  std::vector<ContestBattleRankingBoardsCardViewData> cards;
  for (const ContestBattleRankingBoard& row : state_->GetRankingBoards()) cards.push_back(Build_(row, IsSelf_(row)));
  return cards;
}

// A player who is not on the board still gets a card: an empty row supplies the default rank,
// points and battle count, while name and avatar are the player's own.
ContestBattleRankingBoardsCardViewData ContestBattleRankingBoardBuilder::BuildSelfRankingBoardsCardData() const {
  const auto& rows = state_->GetRankingBoards();
  const auto own = std::ranges::find_if(rows, [this](const ContestBattleRankingBoard& row) { return IsSelf_(row); });
  return Build_(own == rows.end() ? ContestBattleRankingBoard{} : *own, true);
}

// Needs at least one point added at the last checkpoint, and a current checkpoint that differs
// from the one last seen. To stop it showing again, the caller has to record the value of
// `GetCurrentCheckPointTime`.
bool ContestBattleFightRewardBuilder::IsNeedShowFightReward() const {
  if (state_->GetCheckPointTimes().empty()) return false;
  return state_->GetLastCheckPointInfo().AddedPoints >= 1 &&
         GetCurrentCheckPointTime() != localData_->GetLastTimeSeenFightRewardCheckPointTime();
}

// Gives the latest checkpoint strictly before now, or the first one if none has passed. With
// checkpoints at 10:00, 14:00 and 18:00, 15:00 gives 14:00, 9:00 gives 10:00, and exactly 14:00
// still gives 10:00.
DateTime ContestBattleFightRewardBuilder::GetCurrentCheckPointTime() const {
  const std::vector<DateTime> times = state_->GetCheckPointTimes();
  if (times.empty()) return DateTime::MinValue();
  const DateTime now = clock_->GetAccuracyServerTime();
  DateTime current = times.front();
  for (const DateTime time : times) {
    if (time < now) current = time;
  }
  return current;
}

// Strictly after now: with the same three times, 14:00 sharp gives 18:00. After the last
// checkpoint, or with none, it gives the maximum time, which callers must treat as no next
// checkpoint.
DateTime ContestBattleFightRewardBuilder::GetNextFightRewardCheckPointTime() const {
  const DateTime now = clock_->GetAccuracyServerTime();
  for (const DateTime time : state_->GetCheckPointTimes()) {
    if (time > now) return time;
  }
  return DateTime::MaxValue();
}

// Judged by the registration kept from the season before, as the current one may already belong to
// the new season. The boards must have rows, or there would be no result to show.
bool ContestBattleSeasonAnimBuilder::IsNeedPlaySeasonEndAnim() const {
  return !localData_->HasSeenSeasonEndAnim() && !state_->GetRankingBoards().empty() &&
         localData_->GetPreviousSeasonRegisterInfo().RegisterState == ContestBattleRegisterState::RegisteredAndJoined;
}

// Waits for the battle part, so a player who registers during `Rest` sees it once an answer has
// moved the stored state to `InBattle`.
bool ContestBattleSeasonAnimBuilder::IsNeedPlaySeasonStartAnim() const {
  return state_->GetSeasonInfo().State == ContestBattleSeasonState::InBattle &&
         state_->GetRegisterInfo().RegisterState == ContestBattleRegisterState::RegisteredAndJoined &&
         !localData_->HasSeenSeasonStartAnim();
}

// Compares the registration kept at the season change with the current one, so it is meaningful
// after `OnAnswer_` has stored both. Going from 120 trophies to 95 gives a `ChangedTrophies` of
// -25.
ContestBattleEndViewData ContestBattleSeasonAnimBuilder::BuildEndViewData() const {
  const ContestBattleRegisterInfo& previous = localData_->GetPreviousSeasonRegisterInfo();
  const ContestBattleRegisterInfo& current = state_->GetRegisterInfo();
  return {.Rank = state_->GetSelfRank(),
          .ChangedTrophies = current.Trophies - previous.Trophies,
          .PreviousContestLvData = levels_->GetContestLvData(previous.ContestLv),
          .CurrentContestLvData = levels_->GetContestLvData(current.ContestLv),
          .ShowSeasonInfo = !state_->GetRankingBoards().empty() &&
                            previous.RegisterState != ContestBattleRegisterState::NotRegisterYet,
          .HasReward = pending_->GetRankReward().AwardNumber >= 1 || pending_->GetTrophiesReward().AwardNumber > 0,
          .RankReward = pending_->GetRankReward(),
          .TrophiesReward = pending_->GetTrophiesReward()};
}

}  // namespace zandrel
