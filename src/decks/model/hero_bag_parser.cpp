/*
 * Answers questions about deck slots and owned heroes by combining the deck model with the
 * player's hero states, and changes neither. Slot questions go through a copy of the team and one
 * search by hero id, in which an empty slot is simply a slot that holds kNoHero. Callers should
 * test IsHeroTeamExist before they ask for a team, since a deck that has not been fetched is
 * logged as fatal.
 */
#include "decks/model/hero_bag_parser.h"

#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "framework/text/format.h"
#include "heroes/model/hero_ids.h"
#include "heroes/model/player_heroes.h"

namespace zandrel {
namespace {

constexpr int kNoSlot = -1;

int SlotOf(const std::vector<DeckInfo>& team, int heroId) {
  const DeckInfo* slot = FindBy(team, &DeckInfo::HeroID, heroId);
  // FindBy points into the team's own storage, so the distance from its start is the slot index.
  return slot ? static_cast<int>(slot - team.data()) : kNoSlot;
}

}  // namespace

std::vector<DeckInfo> HeroBagParser::GetHeroesTeam(int deckId) const {
  if (IsHeroTeamExist(deckId)) return decks_->GetTargetDeckTeamState(deckId).HeroTeam;
  Log(LogLevelEnum::Fatal, "Please check team exist after get team.");
  return {};
}

bool HeroBagParser::HasEmptySlotInDeck(int deckId) const {
  // The existence test comes first, so a deck that has not been fetched counts as having room
  // without reaching the fatal log.
  return !IsHeroTeamExist(deckId) || SlotOf(GetHeroesTeam(deckId), kNoHero) != kNoSlot;
}

int HeroBagParser::GetTeamCaptainId() const {
  if (IsHeroTeamExist(GetCurrentDeckId())) return GetCurrentHeroesTeamHeroID(kLeaderSlot);
  Log(LogLevelEnum::Fatal, "Cannot find leader in HeroParser.");
  return kNoHero;
}

int HeroBagParser::GetCurrentHeroesTeamHeroID(int slot) const {
  const std::vector<DeckInfo> team = GetCurrentHeroesTeam();
  return HasIndex(team, slot) ? At(team, slot).HeroID : kNoHero;
}

int HeroBagParser::GetCurrentHeroesTeamSlotIndex(int heroId) const { return SlotOf(GetCurrentHeroesTeam(), heroId); }

int HeroBagParser::GetFirstEmptySlotIndexInCurrentDeck() const {
  // Searching for kNoHero gives the first empty slot: a team of 7, kNoHero, 9 gives 1, and a full
  // team gives kNoSlot.
  return IsHeroTeamExist(GetCurrentDeckId()) ? GetCurrentHeroesTeamSlotIndex(kNoHero) : kNoSlot;
}

int HeroBagParser::GetHumanCount() const { return Count(heroes_->GetAllHumanStates()); }

bool HeroBagParser::CheckOwnedHeroById(int heroId) const { return heroes_->CheckOwnedHeroById(heroId); }

std::string HeroBagParser::GetPlayerOwnedHeroFormat() const {
  return Format("{0}/{1}", Count(Humans_(true)), GetHumanCount());
}

std::vector<int> HeroBagParser::GetInBagHeroInfo(int deckId) const {
  const std::vector<DeckInfo> team = GetHeroesTeam(deckId);
  std::vector<int> pool = Humans_(true);
  // With 3, 5 and 8 owned and 5 in the deck, 3 and 8 remain, in the order of the hero states.
  std::erase_if(pool, [&](int heroId) { return SlotOf(team, heroId) != kNoSlot; });
  return pool;
}

std::vector<int> HeroBagParser::GetNotOwnedHeroInfo() const { return Humans_(false); }

std::vector<int> HeroBagParser::Humans_(bool owned) const {
  std::vector<int> heroIds;
  for (const HeroState& state : heroes_->GetAllHumanStates()) {
    if (state.Owned == owned && HeroJudgeSetting::CheckIsHuman(state.HeroID)) heroIds.push_back(state.HeroID);
  }
  return heroIds;
}

}  // namespace zandrel
