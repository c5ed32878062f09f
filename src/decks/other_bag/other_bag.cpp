/*
 * Turns the deck data in the shared HeroBagLocalModel into cards for the deck, the pool and the
 * swap panel, and turns the player's edits into requests to the deck's owner. The builders read
 * the model's OpenData, so it must be filled before they run. The pool builder takes its cards and
 * its evolve rule from the deck builder, and the swap handler takes its cards from there too. The
 * swap and paste handlers check the locked slots, then call the owner; they leave the deck in the
 * model unchanged.
 */
#include "decks/other_bag/other_bag.h"

#include <algorithm>

#include "boosts/model/arcane_parser.h"
#include "decks/bag/swap_panel.h"
#include "decks/copy_bag_hero_observer.h"
#include "engine/base/log.h"
#include "framework/text/format.h"
#include "heroes/model/hero_parser.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

CharacterAbilityType HeroBagLocalModel::GetSortAbilityType() {
  const int deckId = OpenData.RequiredData.DeckID;
  // The key is the deck ID alone, so two openings with the same DeckID share one choice.
  if (!SortAbilityTypes.contains(deckId)) {
    using enum CharacterAbilityType;
    SortAbilityTypes[deckId] =
        Contains(Options().ExcludedSortAbilityTypes, Level) ? GetNextNotExcludedAbilityType_(Level) : Level;
  }
  return SortAbilityTypes[deckId];
}

void HeroBagLocalModel::SwitchToNextSortAbilityType() {
  // The right side of an assignment runs first, and this relies on it: operator[] on the left
  // would otherwise insert a zero value, which GetSortAbilityType() would take for a stored
  // choice.
  SortAbilityTypes[OpenData.RequiredData.DeckID] = GetNextNotExcludedAbilityType_(GetSortAbilityType());
}

CharacterAbilityType HeroBagLocalModel::GetNextNotExcludedAbilityType_(CharacterAbilityType from) const {
  const std::vector<CharacterAbilityType> abilities = EnumValues<CharacterAbilityType>();
  const auto position = std::ranges::find(abilities, from);
  // A value missing from the list counts as index 0, so the search then begins at index 1.
  const int index = position == abilities.end() ? 0 : static_cast<int>(position - abilities.begin());
  // The last step lands on the starting ability again, so it is returned if it is the only one
  // allowed. With four abilities and index 3, the steps try 0, 1, 2 and then 3.
  for (int step = 1; step <= Count(abilities); ++step) {
    const CharacterAbilityType next = abilities[(index + step) % Count(abilities)];
    if (!Contains(Options().ExcludedSortAbilityTypes, next)) return next;
  }
  return CharacterAbilityType::Level;
}

OpenHeroBagData HeroBagOwnedInfoBuilder::SetOwnedInfoIfNeed(OpenHeroBagData data) const {
  // Without the option the heroes are lent, and the levels the opener gave stand.
  if (!data.OptionalData.EnableOwnedRelatedInfo) return data;
  for (HeroBagDeckHeroStatus& slot : data.RequiredData.DeckData.HeroStatuses) SetHeroStatus_(slot.Status);
  for (HeroBagHeroStatus& hero : data.RequiredData.HeroStatusesInPool) SetHeroStatus_(hero);
  return data;
}

void HeroBagOwnedInfoBuilder::SetHeroStatus_(HeroBagHeroStatus& status) const {
  // An empty slot has no hero to look up. For the others only the two levels are overwritten; the
  // hero and the slot's form stay as given.
  if (status.HeroID < 1) return;
  const HeroContentInformation hero = heroes_->GetHeroInfo(status.HeroID, HeroTransState::Normal);
  status.Lv = hero.Level;
  status.EvoLv = hero.EvoLevel;
}

HeroBagDeckViewData HeroBagDeckDataBuilder::BuildViewData() const {
  const OpenHeroBagOptionalData& options = model_->Options();
  const HeroBagDeckArcaneData& arcane = model_->Deck().ArcaneData;
  // Heroes starts with one empty entry per deck slot, so an index into it is a slot number even
  // when slots before it are empty.
  HeroBagDeckViewData data{
      .SelectorData = BuildSelector_(),
      .HasRemainTime = options.HasRemainTime,
      .HasClearDeckButton = options.HasClearButton,
      .ArcaneData = {.State = arcane.State,
                     .Arcane =
                         arcane.ArcaneID == ArcaneIDType::None ? nullptr : &arcanes_->GetArcaneDefine(arcane.ArcaneID),
                     .ArcaneLv = Format("Lv{0}", arcane.Lv)},
      .MasteryState = options.MasteryState,
      .Heroes = DeckCards(model_->Deck().HeroStatuses.size()),
      .LockedSlots = options.LockedDeckSlotIndexes};
  for (int slot = 0; slot < Count(data.Heroes); ++slot) {
    // An empty slot keeps its empty card and adds nothing to StatusData.
    if (model_->Deck().HeroStatuses[slot].Status.HeroID == kNoHero) continue;
    const CharacterContentData& card = data.Heroes[slot].emplace(BuildDeckCard_(slot));
    data.StatusData.Add(heroes_->GetNormalTransStateHeroDetail(card.HeroId, card.Level));
  }
  return data;
}

DeckCards HeroBagDeckDataBuilder::BuildSwapCards() const {
  DeckCards cards;
  // Empty slots are pushed as well, because the swap handler uses a slot number as the index into
  // these cards.
  for (const auto& [hero, form] : model_->Deck().HeroStatuses)
    cards.push_back(hero.HeroID == kNoHero ? std::nullopt : std::optional(BuildSwapCard(hero, form)));
  return cards;
}

CharacterContentData HeroBagDeckDataBuilder::BuildSwapCard(const HeroBagHeroStatus& hero, HeroTransState form) const {
  // The true counts only for a lent hero who can evolve at all. With EnableOwnedRelatedInfo on,
  // the player's own EvoOwned decides instead.
  return BuildCard_(hero, form, true);
}

HeroBagDeckSelectorData HeroBagDeckDataBuilder::BuildSelector_() const {
  const OpenHeroBagOptionalData& options = model_->Options();
  // The unlocked amount is capped at the decks there are: 5 unlocked of 3 gives 3.
  return {.SelectorType = options.SelectorType,
          .UnlockedDeckAmount = std::min(options.DeckAmount, options.UnlockedDeckAmount),
          .DeckAmount = options.DeckAmount,
          .SelectedIndex = options.SelectedDeckIndex,
          .DeckNames = names_->GetDeckNames(options.DeckAmount, options.DeckNames)};
}

CharacterContentData HeroBagDeckDataBuilder::BuildDeckCard_(int slot) const {
  const OpenHeroBagOptionalData& options = model_->Options();
  const auto& [hero, form] = At(model_->Deck().HeroStatuses, slot);
  CharacterContentData card = BuildCard_(hero, form, hero.EvoLv > 0);
  // A hero in a locked slot is not marked as new, even when he is the player's own.
  if (options.IsLocked(slot)) card.IsNewHero = false;
  // The levels and the form are read while the card is built, so the card must be rebuilt after
  // the deck changes or its click will open the old values.
  card.OnClickCardEvent = model_->OpenDeckHero(hero.HeroID, slot,
                                               {.EnableOwnedRelatedInfo = options.EnableOwnedRelatedInfo,
                                                .DisableSwitchHeroTransState = options.DisableSwitchHeroTransState,
                                                .HeroLevel = hero.Lv,
                                                .EvolveLevel = hero.EvoLv,
                                                .HeroTransState = form});
  return card;
}

bool HeroBagDeckDataBuilder::IsUnlockEvolve(const HeroBagHeroStatus& hero) const {
  // Applies the same test as BuildCard, so the form the pool chooses agrees with the unlock flag
  // on the card.
  return IsUnlockEvolve_(hero, hero.EvoLv > 0);
}

CharacterContentData HeroBagDeckDataBuilder::BuildCard_(const HeroBagHeroStatus& hero, HeroTransState form,
                                                        bool isLentEvolved) const {
  const bool isOwn = model_->Options().EnableOwnedRelatedInfo;
  CharacterContentData card =
      heroes_->GetCharacterContentData({.HeroId = hero.HeroID,
                                        .Level = hero.Lv,
                                        .EvoLevel = hero.EvoLv,
                                        .NeedDisplayExp = isOwn,
                                        .HeroTransState = form,
                                        .IsUnlockEvolve = IsUnlockEvolve_(hero, isLentEvolved)});
  // Deck, pool and swap cards all take the ability the pool is sorted by, so a press on the sort
  // button calls for rebuilding the deck's cards too.
  card.OpenAbility = model_->GetSortAbilityType();
  if (!isOwn) card.IsNewHero = false;
  return card;
}

bool HeroBagDeckDataBuilder::IsUnlockEvolve_(const HeroBagHeroStatus& hero, bool isLentEvolved) const {
  const HeroContentInformation info = heroes_->GetHeroInfo(hero.HeroID, HeroTransState::Normal);
  // A hero who can evolve, lent at EvoLv 0, is locked in the deck and the pool but unlocked in the
  // swap panel, where isLentEvolved is true.
  return info.CanEvo && (model_->Options().EnableOwnedRelatedInfo ? info.EvoOwned : isLentEvolved);
}

HeroBagPoolViewData HeroBagPoolDataBuilder::BuildViewData() const {
  const std::vector<HeroBagHeroStatus>& pool = model_->OpenData.RequiredData.HeroStatusesInPool;
  const HeroFilterOptionsData& options = model_->GetCurrentFilterOptionsData();
  std::vector<int> heroIds;
  std::map<int, const HeroBagHeroStatus*> statuses;  // A hero offered twice is offered as last given.
  // The map holds pointers into the model's pool, so the pool must not change until the cards are
  // built.
  for (const HeroBagHeroStatus& hero : pool) {
    heroIds.push_back(hero.HeroID);
    statuses[hero.HeroID] = &hero;
  }
  HeroBagPoolViewData data{.SortBagBy = model_->GetSortAbilityType(), .IsFiltered = options.IsFiltered()};
  // The filter may only return IDs it was given: at() throws on one that is not in the map.
  for (const int heroId : filter_->Filter(heroIds, options))
    data.Owned.push_back(BuildOwnedHeroData(*statuses.at(heroId), options.DisplayHeroTransState()));
  data.Owned = HeroBagHeroDataSorter::SortByAbility(std::move(data.Owned), data.SortBagBy);
  return data;
}

CharacterContentData HeroBagPoolDataBuilder::BuildOwnedHeroData(const HeroBagHeroStatus& hero,
                                                                HeroTransState filterForm) const {
  const bool showsEvolved = filterForm == HeroTransState::Evolve && cards_->IsUnlockEvolve(hero);
  const HeroTransState form = showsEvolved ? HeroTransState::Evolve : HeroTransState::Normal;
  const OpenHeroBagOptionalData& options = model_->Options();
  CharacterContentData card = cards_->BuildCard(hero, form);
  const OpenHeroCardDetailOptionalData detail{
      .EnableOwnedRelatedInfo = options.EnableOwnedRelatedInfo,
      .DisableSwitchHeroTransState = options.DisableSwitchHeroTransState,
      .HeroLevel = hero.Lv,
      .EvolveLevel = hero.EvoLv,
      .HeroTransState = form,
      .EventsData = {.OnPanelClosedEvent = model_->OnHeroCardDetailClosed,
                     .SwapEvent = [this, heroId = hero.HeroID](HeroTransState chosen) {
                       model_->OnNeedPutHeroToDeck(heroId, chosen);
                     }}};
  // The ID and the details are captured by value, since the hero reference points into the pool
  // and may not outlive the next change of OpenData. The form put into the deck is the one handed
  // to SwapEvent, not necessarily the one on this card.
  card.OnClickCardEvent = [this, heroId = hero.HeroID, detail] {
    model_->OnNeedOpenHeroCardDetail({heroId, HeroBagGroupType::BagPool}, detail);
  };
  return card;
}

void HeroBagSwapHeroHandler::StartSwapDeckHeroFlow(int selectedSlot) {
  if (RefuseIfLocked_(selectedSlot)) return;
  DeckCards cards = cards_->BuildSwapCards();
  // The chosen hero is lifted out of the row, so he appears only as the selected card. The slot
  // must hold a hero: value() throws on an empty one.
  CharacterContentData selected = std::exchange(At(cards, selectedSlot), std::nullopt).value();
  ChooseSlot_(std::move(cards), std::move(selected), [=, this](int target) {
    // Choosing the hero's own slot cancels the swap without a request.
    if (target == selectedSlot || RefuseIfLocked_(target)) return ExitSwappingState();
    owner_->OnNeedSendSwapDeckHeroProtocol(selectedSlot, target);
  });
}

void HeroBagSwapHeroHandler::StartPutHeroToDeckFlow(int heroId, HeroTransState form) {
  // Shared by the direct path and the panel. It copies heroId and form because the panel calls it
  // after this method has returned.
  const auto putInto = [=, this](int target) {
    if (RefuseIfLocked_(target)) return ExitSwappingState();
    owner_->OnNeedSendPutHeroToDeckProtocol(heroId, target, form);
  };
  const std::vector<int> deck = model_->Deck().HeroIDs();
  // Compares counts, so the locked indexes must not repeat. When all slots are locked, the call on
  // the leader's slot is there to show the message before a panel opens that could accept nothing.
  const bool isAllLocked = Count(model_->Options().LockedDeckSlotIndexes) >= Count(deck);
  if (isAllLocked && RefuseIfLocked_(kLeaderSlot)) return;
  const auto empty = std::ranges::find_if(deck, [](int id) { return id < 1; });
  // An empty slot needs no choice, so the panel stays shut: hero IDs 5, 0, 7 give target 1.
  if (empty != deck.end()) return putInto(static_cast<int>(empty - deck.begin()));
  ChooseSlot_(cards_->BuildSwapCards(), cards_->BuildSwapCard(PoolHero_(heroId), form), putInto);
}

void HeroBagSwapHeroHandler::ExitSwappingState() {
  swapPanel_->ClosePanel();
  model_->OnSwappingChanged(false);
}

void HeroBagSwapHeroHandler::ChooseSlot_(DeckCards cards, CharacterContentData selected, Callback<int> onChosen) {
  swapPanel_->OpenPanel({.ContentPosYOffset = kHeroBagOffsetY,
                         .DeckHeroes = std::move(cards),
                         .SelectedHero = std::move(selected),
                         .LockedDeckSlotIndexes = model_->Options().LockedDeckSlotIndexes},
                        std::move(onChosen), [this] { ExitSwappingState(); });
  // Each true sent here is answered by the false in ExitSwappingState(), which the panel also gets
  // as its last callback.
  model_->OnSwappingChanged(true);
}

// A true result means the player has already been told why, so callers just stop.
bool HeroBagSwapHeroHandler::RefuseIfLocked_(int slot) {
  if (!model_->Options().IsLocked(slot)) return false;
  dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = model_->Options().LockedDeckSlotPopMsgKey});
  return true;
}

const HeroBagHeroStatus& HeroBagSwapHeroHandler::PoolHero_(int heroId) const {
  const std::vector<HeroBagHeroStatus>& pool = model_->OpenData.RequiredData.HeroStatusesInPool;
  if (const HeroBagHeroStatus* hero = FindBy(pool, &HeroBagHeroStatus::HeroID, heroId)) return *hero;
  LogError(Format("GetPoolHeroStatus_ Failed, Not Found By selectedHeroID: {0}", heroId));
  // The first hero stands in for an unknown ID, so the pool must not be empty.
  return At(pool, 0);
}

void HeroBagCopyPasteHandler::CopyDeck() {
  // Only IDs are copied; levels and forms stay behind.
  clipboard_->Copy({model_->Deck().ArcaneData.ArcaneID, model_->Options().MasterySet, model_->Deck().HeroIDs()});
}

void HeroBagCopyPasteHandler::PasteDeck() {
  const OpenHeroBagOptionalData& options = model_->Options();
  if (!options.EnablePaste || !clipboard_->IsCopied()) return;
  CopyBagHeroData copy = clipboard_->GetCopyData(options.MasteryLv);
  // Whatever this deck can't take is replaced by what it has now, so the owner gets an arcane and
  // a mastery set in either case.
  if (!Contains(options.ArcaneIDsInPool, copy.ArcaneID)) copy.ArcaneID = model_->Deck().ArcaneData.ArcaneID;
  if (!clipboard_->GetValidateCopyData().MasteryFormatCorrect) copy.MasterySet = options.MasterySet;
  copy.HeroIDs = FitHeroes_(std::move(copy.HeroIDs));
  owner_->OnNeedPaste(copy);
}

// A locked slot keeps its hero, who therefore can go nowhere else.
std::vector<int> HeroBagCopyPasteHandler::FitHeroes_(std::vector<int> copied) const {
  const std::vector<int> deck = model_->Deck().HeroIDs();
  // Heroes already in the deck count as offered even when the pool lacks them.
  const auto isOffered = [&](int heroId) {
    return Contains(deck, heroId) ||
           FindBy(model_->OpenData.RequiredData.HeroStatusesInPool, &HeroBagHeroStatus::HeroID, heroId);
  };
  std::ranges::replace_if(copied, std::not_fn(isOffered), kNoHero);
  const std::vector<int>& locked = model_->Options().LockedDeckSlotIndexes;
  // Clearing must come before restoring, or it would wipe the heroes just put back. Say the deck
  // is 1, 2, 3 with slot 1 locked, and 2, 9, 3 is pasted with 9 not offered. The 9 is emptied
  // above, this loop empties the 2 in slot 0, and the next one puts 2 back into slot 1: empty, 2,
  // 3.
  for (const int slot : locked) std::ranges::replace(copied, At(deck, slot), kNoHero);
  for (const int slot : locked) At(copied, slot) = At(deck, slot);
  return copied;
}

}  // namespace zandrel
