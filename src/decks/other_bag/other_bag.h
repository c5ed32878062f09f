// The rules by which a bag shows and edits another feature's deck, whose slots may be locked and whose heroes lent.
#pragma once

#include <map>

#include "decks/bag/card_events.h"
#include "decks/hero_bag_observer.h"
#include "decks/model/deck_states.h"
#include "decks/model/open_hero_bag_data.h"

namespace zandrel {

class ArcaneParser;
class CopyBagHeroObserver;
class DialogObserver;
class HeroParser;
class SwapBagHeroPresenter;

// TODO(decks): other modes' deck editor: the panel that opens on such a deck.
struct HeroBagLocalModel : HeroBagCardEvents {
  OpenHeroBagData OpenData;
  std::map<int, CharacterAbilityType> SortAbilityTypes;  // By deck.
  Callback<bool> OnSwappingChanged;

  const HeroBagDeckData& Deck() const { return OpenData.RequiredData.DeckData; }
  const OpenHeroBagOptionalData& Options() const { return OpenData.OptionalData; }
  CharacterAbilityType GetSortAbilityType() { return SortAbilityTypes[OpenData.RequiredData.DeckID]; }
};

class HeroBagDeckDataBuilder {
 public:
  HeroBagDeckViewData BuildViewData() const;
  // The swap panel's cards, on which a lent hero's evolved form always counts as unlocked.
  DeckCards BuildSwapCards() const;
  CharacterContentData BuildSwapCard(const HeroBagHeroStatus& hero, HeroTransState form) const;

 private:
  HeroBagDeckSelectorData BuildSelector_() const;
  CharacterContentData BuildDeckCard_(int slot) const;
  CharacterContentData BuildCard_(const HeroBagHeroStatus& hero, HeroTransState form, bool isLentEvolved) const;

  Inject<HeroBagLocalModel> model_;
  Inject<HeroParser> heroes_;
  Inject<ArcaneParser> arcanes_;
  Inject<HeroBagDeckNameParser> names_;
};

// The swap panel stays open until the deck's owner reports success, so that a refused player can choose again.
class HeroBagSwapHeroHandler {
 public:
  void StartSwapDeckHeroFlow(int selectedSlot);
  void StartPutHeroToDeckFlow(int heroId, HeroTransState form);
  void ExitSwappingState();

 private:
  void ChooseSlot_(DeckCards cards, CharacterContentData selected, Callback<int> onChosen);
  bool RefuseIfLocked_(int slot);
  const HeroBagHeroStatus& PoolHero_(int heroId) const;

  Inject<HeroBagLocalModel> model_;
  Inject<HeroBagDeckDataBuilder> cards_;
  Inject<SwapBagHeroPresenter> swapPanel_;
  Inject<HeroBagObserver> owner_;
  Inject<DialogObserver> dialogs_;
};

class HeroBagCopyPasteHandler {
 public:
  void CopyDeck();
  // Hands the owner the copy, less whatever this deck may not use.
  void PasteDeck();

 private:
  std::vector<int> FitHeroes_(std::vector<int> copied) const;

  Inject<HeroBagLocalModel> model_;
  Inject<CopyBagHeroObserver> clipboard_;
  Inject<HeroBagObserver> owner_;
};

}  // namespace zandrel
