// The rules by which a bag shows and edits another feature's deck, whose slots may be locked and whose heroes lent.
#pragma once

#include <map>

#include "decks/bag/card_events.h"
#include "decks/hero_bag_observer.h"
#include "decks/model/deck_states.h"
#include "decks/model/hero_filter.h"
#include "decks/model/open_hero_bag_data.h"

namespace zandrel {

class ArcaneParser;
class CopyBagHeroObserver;
class DialogObserver;
class HeroParser;
class SwapBagHeroPresenter;

// Where the bag begins, below its header, from the top of the stage.
inline constexpr float kHeroBagOffsetY = -120;

// The deck on screen, and how each deck's pool was last sorted and filtered: that lasts as long as the scene.
struct HeroBagLocalModel : HeroBagCardEvents {
  OpenHeroBagData OpenData;
  std::map<int, CharacterAbilityType> SortAbilityTypes;  // By deck.
  std::map<int, HeroFilterOptionsData> FilterOptions;    // By deck.
  Callback<bool> OnSwappingChanged;

  const HeroBagDeckData& Deck() const { return OpenData.RequiredData.DeckData; }
  const OpenHeroBagOptionalData& Options() const { return OpenData.OptionalData; }
  // A deck's first is Level, or the first allowed after it. One stays in use until the next press, even if the
  // options exclude it by then.
  CharacterAbilityType GetSortAbilityType();
  void SwitchToNextSortAbilityType();
  HeroFilterOptionsData& GetCurrentFilterOptionsData() { return FilterOptions[OpenData.RequiredData.DeckID]; }
  void ClearEvents() { static_cast<HeroBagCardEvents&>(*this) = {}; }

 private:
  // Steps round once at most: with every ability excluded, Level.
  CharacterAbilityType GetNextNotExcludedAbilityType_(CharacterAbilityType from) const;
};

// A copy of an opener's deck, in which the player's own heroes show his levels.
class HeroBagOwnedInfoBuilder {
 public:
  OpenHeroBagData SetOwnedInfoIfNeed(OpenHeroBagData data) const;

 private:
  void SetHeroStatus_(HeroBagHeroStatus& status) const;

  Inject<HeroParser> heroes_;
};

class HeroBagDeckDataBuilder {
 public:
  HeroBagDeckViewData BuildViewData() const;
  // The swap panel's cards, on which a lent hero's evolved form always counts as unlocked.
  DeckCards BuildSwapCards() const;
  CharacterContentData BuildSwapCard(const HeroBagHeroStatus& hero, HeroTransState form) const;
  // In the deck and the pool, a lent hero's evolved form counts only if he is lent at an evolved level.
  CharacterContentData BuildCard(const HeroBagHeroStatus& hero, HeroTransState form) const {
    return BuildCard_(hero, form, hero.EvoLv > 0);
  }
  bool IsUnlockEvolve(const HeroBagHeroStatus& hero) const;

 private:
  HeroBagDeckSelectorData BuildSelector_() const;
  CharacterContentData BuildDeckCard_(int slot) const;
  CharacterContentData BuildCard_(const HeroBagHeroStatus& hero, HeroTransState form, bool isLentEvolved) const;
  bool IsUnlockEvolve_(const HeroBagHeroStatus& hero, bool isLentEvolved) const;

  Inject<HeroBagLocalModel> model_;
  Inject<HeroParser> heroes_;
  Inject<ArcaneParser> arcanes_;
  Inject<HeroBagDeckNameParser> names_;
};

// The pool as the filter and the sort button of its deck leave it. The pool's heroes are the opener's choice alone.
class HeroBagPoolDataBuilder {
 public:
  HeroBagPoolViewData BuildViewData() const;
  // Shown evolved only if the filter asks for that form and it is unlocked.
  CharacterContentData BuildOwnedHeroData(const HeroBagHeroStatus& hero, HeroTransState filterForm) const;

 private:
  Inject<HeroBagLocalModel> model_;
  Inject<HeroBagDeckDataBuilder> cards_;
  Inject<HeroFilterHeroIDParser> filter_;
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
