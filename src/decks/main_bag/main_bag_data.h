// Turns the current deck and the player's other heroes into what the main bag shows.
#pragma once

#include "app/model/arena_standing.h"
#include "decks/bag/card_events.h"
#include "decks/model/deck_states.h"
#include "decks/model/hero_bag_data.h"
#include "decks/model/hero_filter.h"

namespace zandrel {

class ArcaneParser;
class GetHeroDeckLocalModel;
class HeroBagParser;
class HeroRaritySettingTable;
class HeroSkinParser;
class MasteryParser;

// The editor's state, which lasts as long as the scene.
struct MainHeroBagLocalModel : HeroBagCardEvents {
  HeroFilterOptionsData FilterOptions;
  CharacterAbilityType SortAbilityType = CharacterAbilityType::Level;
};

class MainHeroBagDeckDataBuilder {
 public:
  HeroBagDeckViewData BuildViewData() const;
  HeroBagDeckSelectorData BuildSelectorData() const;
  DeckCards BuildHeroDatas() const;

 private:
  HeroBagDeckArcaneViewData BuildArcane_() const;
  CharacterContentData BuildHeroData_(int heroId, int slot) const;

  Inject<MainHeroBagLocalModel> model_;
  Inject<HeroBagParser> bag_;
  Inject<GetPlayerDeckStatesProtocolModel> states_;
  Inject<HeroBagDeckNameParser> names_;
  Inject<HeroParser> heroes_;
  Inject<ArcaneParser> arcanes_;
  Inject<MasteryParser> mastery_;
};

class MainHeroBagPoolDataBuilder {
 public:
  HeroBagPoolViewData BuildViewData() const;
  // Evolved only if the player owns that form.
  CharacterContentData BuildOwnedHeroData(int heroId, HeroTransState displayState) const;

 private:
  HeroBagNotOwnedHeroViewData BuildNotOwnedHeroData_(int heroId) const;

  Inject<MainHeroBagLocalModel> model_;
  Inject<HeroBagParser> bag_;
  Inject<HeroFilterHeroIDParser> filter_;
  Inject<HeroBagHeroDataSorter> sorter_;
  Inject<HeroParser> heroes_;
  Inject<HeroInformationTable> table_;
  Inject<HeroSkinParser> skins_;
  Inject<HeroRaritySettingTable> rarities_;
  Inject<GetArenaRankProtocolModel> arena_;
  Inject<LocalizationTextDefineModel> texts_;
};

}  // namespace zandrel
