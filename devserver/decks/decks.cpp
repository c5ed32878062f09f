/*
 * Answers the requests that read and edit an account's decks, and turns a stored deck into what a
 * battle needs. Clients' edits put together a full deck and hand it to SaveDeck, which tidies and
 * checks it before it replaces the stored one, so a refused edit changes nothing. The script
 * command and the account state write to the stored deck directly and skip those checks.
 * GetBattleDeck reads hero levels and the arcane's level anew at each call, so progress shows
 * without saving the deck again.
 */
#include "devserver/decks/decks.h"

#include <algorithm>

#include "boosts/model/mastery_set.h"
#include "decks/model/evolution_set.h"
#include "devserver/app/accounts.h"
#include "devserver/app/system_define.h"
#include "devserver/boosts/arcanes.h"
#include "devserver/core/routes.h"
#include "devserver/heroes/heroes.h"
#include "devserver/skins/battle_skins.h"
#include "heroes/model/hero_ids.h"
#include "net/protocols/decks/decks.h"

namespace zandrel::devserver {
namespace {

constexpr ArcaneIDType kStartingArcane = ArcaneIDType::AdditionalPoker;

// Holds a zero for each talent, group by group: groups of 3 and 2 talents give {0, 0, 0} and {0,
// 0}.
MasteryPoints NoMasteryPoints(Realm& realm) {
  const MasteryDefineTable& table = realm.Memory<BoostCatalog>().Mastery;
  MasteryPoints points;
  for (int group = 0; group < table.GetGroupCount(); ++group) points.emplace_back(table.GetMemberCount(group));
  return points;
}

// The reference points into the account's list, so a write through it is an edit without checks.
// Adding a deck may invalidate it.
SavedDeck& DeckOf(Account& account, int deckId) {
  SavedDeck* deck = FindBy(account.State<DeckCollection>().Decks, &SavedDeck::DeckID, deckId);
  if (!deck) throw Refusal(DeckResult::kNoSuchDeck);
  return *deck;
}

// Forms are matched to heroes by slot, so the list must have its full length even when slots are
// empty.
bool MayFieldHeroes(Account& account, const SavedDeck& deck) {
  if (Count(deck.Heroes) != kDeckSlotCount) return false;
  const std::vector<HeroTransState> forms = HeroTransStateConvertor::ConvertToEnum(deck.EvoSet);
  for (int slot = 0; slot < kDeckSlotCount; ++slot) {
    const int heroId = At(deck.Heroes, slot);
    // This comes before the duplicate test, as several slots may be empty at once.
    if (heroId == kNoHero) continue;
    const HeroState* hero = account.State<HeroCollection>().Find(heroId);
    if (!hero || std::ranges::count(deck.Heroes, heroId) > 1) return false;
    if (At(forms, slot) == HeroTransState::Evolve && !hero->EvoOwned) return false;
  }
  return true;
}

// Deck ids run on from the first: with FirstDeckID 1 and an amount of 3 they are 1, 2 and 3. The
// decks all start with the same heroes, which is allowed, as a hero must be unique only within one
// deck.
void GiveStartingDecks(Account& account) {
  const GameMainDeckDefine& define = SystemDefine().MainDeckDefine;
  DeckCollection& collection = account.State<DeckCollection>();
  collection.CurrentDeckID = define.FirstDeckID;
  for (int index = 0; index < define.MainDeckAmount; ++index) {
    collection.Decks.push_back({.DeckID = define.FirstDeckID + index,
                                .Heroes = {kStartingHeroes.begin(), kStartingHeroes.end()},
                                .ArcaneID = kStartingArcane,
                                .MasterySet = EmptyMasterySet(account.GetRealm()),
                                .EvoSet = HeroTransStateConvertor::GetDefaultStatesString()});
  }
}

GetCurrentDeckInfoResultPackage GetCurrentDeckInfo(Account& account) {
  return {account.Id(), account.State<DeckCollection>().CurrentDeckID};
}

GetDeckResultPackage GetDeck(Account& account, const GetDeckPackage& request) {
  const SavedDeck& deck = DeckOf(account, request.DeckID);
  GetDeckResultPackage result{.ArcaneID = deck.ArcaneID,
                              .DeckID = deck.DeckID,
                              .MasterySet = deck.MasterySet,
                              .PlayerID = account.Id(),
                              .EvoSet = deck.EvoSet};
  // Empty slots are sent too, so that each hero keeps its position.
  for (const int heroId : deck.Heroes) result.Heroes.push_back({heroId});
  return result;
}

ResultAnswer SetDeckSet(Account& account, const SetDeckSetPackage& request) {
  SaveDeck(account, {request.DeckID, request.Heroes, request.ArcaneID, request.MasterySet, request.EvoSet});
  return {};
}

SetMasterySetResultPackage SetMasterySet(Account& account, const SetMasterySetPackage& request) {
  SavedDeck deck = GetSavedDeck(account, request.DeckID);
  deck.MasterySet = request.MasterySet;
  SaveDeck(account, deck);
  // Read back from the account, since SaveDeck works on its own copy and may have put zeros in
  // place of an empty set.
  return {account.Id(), deck.DeckID, DeckOf(account, deck.DeckID).MasterySet};
}

SwitchCurrentArcaneResultPackage SwitchArcane(Account& account, const SwitchCurrentArcanePackage& request) {
  SavedDeck deck = GetSavedDeck(account, request.DeckID);
  // The cast takes any number; SaveDeck then refuses an arcane that the account does not own. None
  // passes, and takes the arcane off.
  deck.ArcaneID = static_cast<ArcaneIDType>(request.ArcaneID);
  SaveDeck(account, deck);
  return {account.Id(), deck.DeckID, deck.ArcaneID};
}

// server deck-arcane NAME: the current deck's, owned from now on.
void EquipArcane(Account& account, const Words& words) {
  const auto arcaneId = ParseEnum<ArcaneIDType>(At(words, 0));
  if (arcaneId != ArcaneIDType::None) GrantArcaneCards(account, arcaneId, 0);
  DeckOf(account, account.State<DeckCollection>().CurrentDeckID).ArcaneID = arcaneId;
}

// Overwrites the slot instead of removing it, as a deck with fewer entries would be refused at its
// next save.
void EmptyLastSlot(Account& account) {
  DeckOf(account, account.State<DeckCollection>().CurrentDeckID).Heroes.back() = kNoHero;
}

const Feature kDecks([](Routes& routes) {
  routes.On<GetCurrentDeckInfoCommand>(GetCurrentDeckInfo);
  routes.On<GetDeckCommand>(GetDeck);
  routes.On<SetDeckSetCommand>(SetDeckSet);
  routes.On<SetMasterySetCommand>(SetMasterySet);
  routes.On<SwitchCurrentArcaneCommand>(SwitchArcane);
  routes.OnNewAccount(GiveStartingDecks);
  routes.AccountState("empty-deck-slot", EmptyLastSlot);
  routes.ScriptCommand("deck-arcane", EquipArcane);
});

}  // namespace

SavedDeck GetSavedDeck(Account& account, int deckId) { return DeckOf(account, deckId); }

std::string EmptyMasterySet(Realm& realm) { return ToMasterySet(NoMasteryPoints(realm)); }

bool MaySpendMastery(Account& account, const std::string& masterySet) {
  // Checked first, since the table's own reader logs what it cannot place.
  const auto shapeOf = [](std::string set) {
    // Each digit becomes 0 and the rest stays, so 3 turns into 0 and 12 into 00. A set passes only
    // if its separators and the lengths of its numbers equal those of the empty set.
    std::ranges::replace_if(
        set, [](char c) { return c >= '0' && c <= '9'; }, '0');
    return set;
  };
  if (shapeOf(masterySet) != EmptyMasterySet(account.GetRealm())) return false;
  const MasteryPoints points = ParseMasterySet(masterySet);
  // Points of all groups count together: an account at level 10 may spend 10 in total.
  return IsValidMasterySet(points, account.GetRealm().Memory<BoostCatalog>().Mastery) &&
         CountMasteryPoints(points) <= account.State<Profile>().Lv;
}

// Every refusal is thrown before the last line, so the stored deck is replaced whole or not at
// all.
void SaveDeck(Account& account, SavedDeck deck) {
  SavedDeck& saved = DeckOf(account, deck.DeckID);
  if (deck.MasterySet.empty()) deck.MasterySet = EmptyMasterySet(account.GetRealm());
  // Reading the forms and writing them again stores them in the convertor's own spelling.
  deck.EvoSet = HeroTransStateConvertor::ConvertToString(HeroTransStateConvertor::ConvertToEnum(deck.EvoSet));
  if (!MayFieldHeroes(account, deck)) throw Refusal(DeckResult::kBadHeroes);
  if (deck.ArcaneID != ArcaneIDType::None && !OwnsArcane(account, deck.ArcaneID))
    throw Refusal(DeckResult::kArcaneNotOwned);
  if (!MaySpendMastery(account, deck.MasterySet)) throw Refusal(DeckResult::kBadMastery);
  saved = std::move(deck);
}

// The totals are floats, so effects that the client takes as whole numbers are rounded here, while
// the others pass unchanged.
MasteryEffect MasteryTotals::ToMasteryEffect() const {
  using enum MasteryEffectType;
  const MasteryTotals& total = *this;
  return {.IncHeroBaseAtk = total[IncHeroBaseAtk],
          .IncTeamHP = total[IncTeamHP],
          .IncTeamShield = total[IncTeamShield],
          .IncRowAtk = {total[IncRow0Atk], total[IncRow1Atk], total[IncRow2Atk]},
          .InitialPokerMana = RoundToInt(total[InitialPokerMana]),
          .InitialSwitchCard = RoundToInt(total[InitialSwitchCard]),
          .InitialShield = total[InitialShield],
          .AddShieldAfterBeingStricken = total[AddShieldAfterBeingStricken],
          .AddPokerManaAfterBeingStricken = RoundToInt(total[AddPokerManaAfterBeingStricken]),
          .AddAllHeroCardAtkAfterBeingStricken = total[AddAllHeroCardAtkAfterBeingStricken],
          .HealWhenStrike = RoundToInt(total[HealWhenStrike]),
          .SwitchCardWhenStrike = RoundToInt(total[SwitchCardWhenStrike]),
          .DecOppoPokerManaWhenStrike = RoundToInt(total[DecOppoPokerManaWhenStrike]),
          .AddPokerManaEachRound = RoundToInt(total[AddPokerManaEachRound]),
          .AddShieldEachRound = total[AddShieldEachRound],
          .HealEachRound = total[HealEachRound]};
}

MasteryTotals TotalMastery(Realm& realm, std::string_view masterySet) {
  const MasteryDefineTable& table = realm.Memory<BoostCatalog>().Mastery;
  // The set's own shape drives the loops below, so it must fit the table, as a set that passed
  // MaySpendMastery does.
  const MasteryPoints points = ParseMasterySet(masterySet);
  MasteryTotals totals;
  for (int group = 0; group < Count(points); ++group) {
    for (int index = 0; index < Count(At(points, group)); ++index) {
      const MasteryDefine& talent = table.GetMasteryDefine(group, index);
      // Talents of one type add up: 3 points at 0.02 and 2 points at 0.01 make 0.08. The first
      // effect value is what a single point is worth.
      At(totals.Values, talent.EffectType) +=
          At(talent.EffectValues, 0) * static_cast<float>(At(At(points, group), index));
    }
  }
  return totals;
}

BattleDeck GetBattleDeck(Account& account, const SavedDeck& deck) {
  BattleDeck result{.MasterySet = deck.MasterySet,
                    .Mastery = TotalMastery(account.GetRealm(), deck.MasterySet),
                    .PokerSkinID = CurrentPokerSkin(account),
                    .SkillBoardSkinID = CurrentSkillBoardSkin(account)};
  const std::vector<HeroTransState> forms = HeroTransStateConvertor::ConvertToEnum(deck.EvoSet);
  for (int slot = 0; slot < Count(deck.Heroes); ++slot) {
    const int heroId = At(deck.Heroes, slot);
    // The form is looked up by slot, not by place in the result, which closes the gaps: heroes in
    // slots 0 and 2 become the first and second, and the second still gets the form of slot 2.
    if (heroId != kNoHero) result.Heroes.push_back(GetBattleHero(account, heroId, At(forms, slot)));
  }
  if (deck.ArcaneID != ArcaneIDType::None) {
    const BoostCatalog& catalog = account.GetRealm().Memory<BoostCatalog>();
    result.Arcane = catalog.ArcaneEffect(deck.ArcaneID, GetArcaneState(account, deck.ArcaneID).Lv);
    result.IsArcanePassive = catalog.Arcanes.GetArcaneDefine(deck.ArcaneID).Type == ArcaneActiveType::Passive;
  }
  return result;
}

BattleDeck GetBattleDeck(Account& account) {
  return GetBattleDeck(account, DeckOf(account, account.State<DeckCollection>().CurrentDeckID));
}

}  // namespace zandrel::devserver
