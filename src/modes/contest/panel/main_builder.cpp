/*
 * Turns the contest's state, the cooling decks and the localized texts into one plain data object
 * for the main panel. The standing and season are filled first, then one entry for each deck set,
 * in order. The methods after it answer by deck index, counted from 0, or for the decks as a
 * whole, and ask the models afresh, so that a countdown can call them each second without building
 * everything again.
 */
#include "modes/contest/panel/main_builder.h"

#include "boosts/model/mastery.h"
#include "framework/localization/localization.h"
#include "heroes/model/hero_ids.h"
#include "heroes/model/hero_parser.h"
#include "heroes/model/hero_skins.h"

namespace zandrel {

using enum CoolingDeckType;

ContestBattleMainViewData ContestBattleMainBuilder::BuildViewData() const {
  const ContestBattleRegisterInfo& registered = state_->GetRegisterInfo();
  const bool isRest = state_->GetSeasonInfo().State == ContestBattleSeasonState::Rest;
  // Only RegisteredAndJoined counts as registered, and a single ranking row is enough for
  // IsJoinedPreviousSeason. The text for a closed battle is filled even while battles are open.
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
  // Without cooling info the standing is still returned, with an empty deck list.
  if (!decks_->IsCoolingInfoExist(ContestBattle)) return data;
  const auto& decks = decks_->GetPackage(ContestBattle).DeckSets;
  for (int index = 0; index < Count(decks); ++index) {
    ContestBattleMainViewDeckData deck{.ID = decks[index].DeckID,
                                       .Number = index + 1,
                                       .State = deckParser_->GetTeamSlotState(ContestBattle, index),
                                       // Decks without talents have none to spend.
                                       .MasteryUnfinished = decks_->GetPackage(ContestBattle).IsMasteryActive &&
                                                            mastery_->IsCoolingDeckNeedToTip(ContestBattle, index)};
    const int leader = deckParser_->FindFirstHeroInTeam(ContestBattle, index);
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

bool ContestBattleMainBuilder::HasNotInCDDeck() const {
  if (!decks_->IsCoolingInfoExist(ContestBattle)) return false;
  // One deck in any state but Cooling is enough: with one deck Cooling and one Empty the answer is
  // true.
  for (int index = 0; index < decks_->GetCoolingDeckAmount(ContestBattle); ++index) {
    if (deckParser_->GetTeamSlotState(ContestBattle, index) != TeamSlotState::Cooling) return true;
  }
  return false;
}

}  // namespace zandrel
