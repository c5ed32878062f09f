/*
 * Two builders gather what the parsers and models hold into view data, one for the current deck
 * and one for the pool of owned and not owned heroes. They keep no result, so a change shows only
 * once the data is built again. Both take the sort ability from `MainHeroBagLocalModel`, which
 * keeps the deck's and the pool's cards in step, and both wire the cards' clicks to that model's
 * events. A click holds the hero and slot as they were at the build, so cards built before an edit
 * should not outlast it.
 */
#include "decks/main_bag/main_bag_data.h"

#include "boosts/model/arcane_parser.h"
#include "boosts/model/mastery.h"
#include "decks/model/hero_bag_parser.h"
#include "framework/localization/localization.h"
#include "heroes/model/hero_looks.h"
#include "heroes/model/hero_parser.h"
#include "heroes/model/hero_skins.h"
#include "heroes/model/hero_tables.h"

namespace zandrel {

HeroBagDeckViewData MainHeroBagDeckDataBuilder::BuildViewData() const {
  HeroBagDeckViewData data{
      .SelectorData = BuildSelectorData(),
      .HasLeaderInfo = true,
      .ArcaneData = BuildArcane_(),
      .MasteryState = mastery_->IsCurrentBagNeedToTip() ? HeroBagMasteryState::Hint : HeroBagMasteryState::Normal,
      .Heroes = BuildHeroDatas()};
  // Runs after the initializer because it needs the finished cards. Empty slots add nothing, and
  // each hero counts in its Normal form even where its card shows the evolved one.
  for (const auto& card : data.Heroes) {
    if (card) data.StatusData.Add(heroes_->GetHeroDetail(card->HeroId, HeroTransState::Normal));
  }
  return data;
}

HeroBagDeckSelectorData MainHeroBagDeckDataBuilder::BuildSelectorData() const {
  return {.SelectorType = HeroBagSelectorType::DropList,
          .UnlockedDeckAmount = states_->GetUnlockedAmount(),
          .DeckAmount = bag_->GetDeckAmount(),
          .SelectedIndex = bag_->GetCurrentDeckIndex(),
          .DeckNames = names_->GetDeckNames(bag_->GetDeckAmount(), states_->GetDeckNames())};
}

DeckCards MainHeroBagDeckDataBuilder::BuildHeroDatas() const {
  const std::vector<DeckInfo> team = bag_->GetCurrentHeroesTeam();
  // The cards start out empty and a slot without a hero stays so, which keeps a card's position
  // equal to its slot: heroes 11, none, 12 give a card, a gap, a card. The swap flow relies on
  // this when it takes a card out by slot.
  DeckCards cards(team.size());
  for (int slot = 0; slot < Count(team); ++slot) {
    if (team[slot].HeroID != kNoHero) cards[slot] = BuildHeroData_(team[slot].HeroID, slot);
  }
  return cards;
}

HeroBagDeckArcaneViewData MainHeroBagDeckDataBuilder::BuildArcane_() const {
  const ArcaneIDType arcaneId = arcanes_->GetCurrentDeckUseArcaneID();
  if (arcaneId == ArcaneIDType::None) return {.EnableRedDot = arcanes_->IsAnyArcaneNeedToTip()};
  // `Arcane` points at the parser's own definition and is no copy, so the view data must not
  // outlive it.
  return {.State = HeroBagDeckArcaneState::Owned,
          .EnableRedDot = arcanes_->IsAnyArcaneNeedToTip(),
          .Arcane = &arcanes_->GetArcaneDefine(arcaneId),
          .ArcaneLv = arcanes_->GetCurrentArcaneInfo(arcaneId).LevelMsg};
}

CharacterContentData MainHeroBagDeckDataBuilder::BuildHeroData_(int heroId, int slot) const {
  // The form belongs to the slot, not to the hero, and goes both to the card and to the detail
  // that a click opens.
  const HeroTransState form = bag_->GetCurrentDeckHeroEvoState(slot);
  CharacterContentData card = heroes_->GetCharacterContentData(heroId, form);
  card.OpenAbility = model_->SortAbilityType;
  card.OnClickCardEvent = model_->OpenDeckHero(heroId, slot, {.EnableOwnedRelatedInfo = true, .HeroTransState = form});
  return card;
}

HeroBagPoolViewData MainHeroBagPoolDataBuilder::BuildViewData() const {
  const HeroFilterOptionsData& options = model_->FilterOptions;
  const CharacterAbilityType ability = model_->SortAbilityType;
  HeroBagPoolViewData data{.EnableOwnedInfo = true,
                           .OwnedInfo = texts_->GetTextByKey("PlayerHaveAmount_1", bag_->GetPlayerOwnedHeroFormat()),
                           .SortBagBy = ability,
                           .IsFiltered = options.IsFiltered()};
  for (const int heroId : filter_->Filter(bag_->GetCurrentInBagHeroInfo(), options))
    data.Owned.push_back(BuildOwnedHeroData(heroId, options.DisplayHeroTransState()));
  data.Owned = HeroBagHeroDataSorter::SortByAbility(std::move(data.Owned), ability);
  // The owned heroes were sorted as finished cards; these are sorted as IDs first and built in
  // that order.
  for (const int heroId : sorter_->SortByAbility(filter_->Filter(bag_->GetNotOwnedHeroInfo(), options), ability))
    data.NotOwned.push_back(BuildNotOwnedHeroData_(heroId));
  return data;
}

CharacterContentData MainHeroBagPoolDataBuilder::BuildOwnedHeroData(int heroId, HeroTransState displayState) const {
  const HeroContentInformation hero = heroes_->GetHeroInfo(heroId, HeroTransState::Normal);
  const HeroTransState form = hero.CanEvo && hero.EvoOwned ? displayState : HeroTransState::Normal;
  // `SwapEvent` passes on the form it is given when it fires, not the `form` captured here, so a
  // hero goes to the deck as `shown`.
  const OpenHeroCardDetailOptionalData options{
      .EnableOwnedRelatedInfo = true,
      .HeroTransState = form,
      .EventsData = {.SwapEvent = [=, this](HeroTransState shown) { model_->OnNeedPutHeroToDeck(heroId, shown); }}};
  CharacterContentData card = heroes_->GetCharacterContentData(heroId, form);
  card.OpenAbility = model_->SortAbilityType;
  card.OnClickCardEvent = [=, this] { model_->OnNeedOpenHeroCardDetail({heroId, HeroBagGroupType::BagPool}, options); };
  return card;
}

HeroBagNotOwnedHeroViewData MainHeroBagPoolDataBuilder::BuildNotOwnedHeroData_(int heroId) const {
  const HeroInformationData& hero = table_->GetInformationDataByHeroId(heroId);
  // The message depends on the arena rank, with the limit itself counting as reached. For a hero
  // that needs rank 5, a player at rank 5 sees the plain not owned text, and one at rank 4 sees
  // the unlock text with 5 in it. The click passes default options, so no `SwapEvent` is set for a
  // hero the player lacks.
  return {.HeroId = heroId,
          .CardIcon = skins_->GetSelfHeroHeadIcon(heroId),
          .CardFrame = rarities_->GetHeroRaritySetting(hero.HeroRarity).NotOwnedIcon,
          .UnlockMessage = arena_->GetRank() >= hero.MinimumArenaRank
                               ? texts_->GetTextByKey("HeroCardNotOwned")
                               : texts_->GetTextByKey("UnlockHeroArenaRank_1", hero.MinimumArenaRank),
          .CanEvo = hero.CanEvolve(),
          .OnClickButtonEvent = [=, this] {
            model_->OnNeedOpenHeroCardDetail({heroId, HeroBagGroupType::Demo}, {});
          }};
}

}  // namespace zandrel
