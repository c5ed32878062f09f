/*
 * Turns the deck being edited into the data that the reusable bag draws, and links the bag to the
 * arcane and mastery panels. The builders keep no deck of their own: at each call they ask the
 * local model for the current kind, index and stored package, so a later call follows whatever
 * deck was selected last. The bag's arcane pool and the list of arcane states pass through one
 * filter. The setter only registers callbacks; a panel opens when the bag asks for it.
 */
#include "decks/cooling/cooling_hero_bag.h"

#include "app/model/account_info.h"
#include "boosts/arcane_facade.h"
#include "boosts/mastery_facade.h"
#include "boosts/model/mastery.h"
#include "engine/base/log.h"
#include "framework/text/format.h"

namespace zandrel {

std::vector<ArcaneIDType> CoolingHeroBagSwitchArcaneBuilder::GetAvliableArcaneIDs() const {
  // Copied by value, since the filter below erases from the list and the stored package has to
  // keep its arcanes for the other decks.
  std::vector<ArcaneIDType> arcanes = coolingHeroBagLocalModel_->GetCurrentCoolingInfoPackage().UsableArcanes;
  if (coolingHeroBagLocalModel_->GetCurrentDeckType() == CoolingDeckType::ContestBattle)
    std::erase_if(arcanes, [this](ArcaneIDType arcaneId) { return IsOtherDecksInUsingArcane_(arcaneId); });
  return arcanes;
}

std::vector<ArcaneState> CoolingHeroBagSwitchArcaneBuilder::BuildAvliableArcaneStatuses() const {
  std::vector<ArcaneState> states;
  for (const ArcaneIDType arcaneId : GetAvliableArcaneIDs()) {
    // The level is looked up for the current deck kind, so it can differ between kinds for one
    // arcane.
    const int level =
        arcaneParser_->GetBoostArcaneInfo(coolingHeroBagLocalModel_->GetCurrentDeckType(), arcaneId).Level;
    states.push_back({.ArcaneID = arcaneId, .Lv = level, .CurrentExp = 0, .Owned = true});
  }
  return states;
}

ArcaneOpenMode CoolingHeroBagSwitchArcaneBuilder::GetCurrentArcaneOpenMode() const {
  const CoolingDeckType deckType = coolingHeroBagLocalModel_->GetCurrentDeckType();
  if (deckType == CoolingDeckType::Guild) return ArcaneOpenMode::GuildBag;
  if (deckType == CoolingDeckType::ContestBattle) return ArcaneOpenMode::ContestBattleBag;
  // A kind without a mode of its own is logged and still gets MainBag, so the caller has a mode to
  // open with. A new deck kind needs its branch above.
  LogError(Format(" GetArcaneOpenMode_() Failed, deckType: {0} not defined", EnumName(deckType)));
  return ArcaneOpenMode::MainBag;
}

// The current deck is skipped, so its own arcane stays on offer. With decks holding A, B and C and
// index 1 current, A and C count as taken and B does not.
bool CoolingHeroBagSwitchArcaneBuilder::IsOtherDecksInUsingArcane_(ArcaneIDType arcaneId) const {
  const std::vector<DeckSet>& decks = coolingHeroBagLocalModel_->GetCurrentCoolingInfoPackage().DeckSets;
  for (int index = 0; index < Count(decks); ++index) {
    if (index != coolingHeroBagLocalModel_->GetCurrentDeckIndex() && decks[index].ArcaneID == arcaneId) return true;
  }
  return false;
}

OpenHeroBagData OpenCoolingHeroBagDataBuilder::Build() const {
  const GetCoolingDeckInfoResultPackage& package = coolingHeroBagLocalModel_->GetCurrentCoolingInfoPackage();
  const DeckSet& deck = coolingHeroBagLocalModel_->GetCurrentDeckData();
  const CoolingDeckType deckType = coolingHeroBagLocalModel_->GetCurrentDeckType();
  const int deckIndex = coolingHeroBagLocalModel_->GetCurrentDeckIndex();
  // Read once, so that the flags below agree with each other. In whole seconds, remain > 0 and
  // remain < 1 are opposites: 90 gives a remaining time and no clear or paste, 0 gives the
  // reverse.
  const int remain = GetDeckRemainSeconds_();
  OpenHeroBagData data{.RequiredData = {.DeckID = deck.DeckID, .DeckData = {.ArcaneData = BuildArcane_(deck)}},
                       .OptionalData = {.EnableOwnedRelatedInfo = true,
                                        .HasRemainTime = remain > 0,
                                        .EnableClear = remain < 1,
                                        .EnablePaste = remain < 1,
                                        .ArcaneIDsInPool = arcanes_->GetAvliableArcaneIDs(),
                                        .MasteryLv = accountInfo_->PlayerLv,
                                        .MasterySet = deck.Mastery,
                                        .LockedDeckSlotPopMsgKey = "GuildBattleTeamCoolDowning",
                                        .SelectorType = HeroBagSelectorType::Buttons,
                                        .DeckAmount = Count(package.DeckSets),
                                        .SelectedDeckIndex = deckIndex}};
  const HeroTransStateConvertor::States forms = HeroTransStateConvertor::ConvertToEnum(deck.EvoSet);
  for (int slot = 0; slot < Count(deck.Heroes); ++slot) {
    data.RequiredData.DeckData.HeroStatuses.push_back({{deck.Heroes[slot]}, At(forms, slot)});
    // Adds one index per entry in deck.Heroes, whatever the entry holds: a resting deck of three
    // entries locks slots 0, 1 and 2.
    if (remain > 0) data.OptionalData.LockedDeckSlotIndexes.push_back(slot);
  }
  for (const int heroId : package.AvlHeroes) data.RequiredData.HeroStatusesInPool.push_back({heroId});
  // While the package has mastery inactive, the parser is not asked about a hint; MasteryLv and
  // MasterySet are filled in above all the same.
  if (!package.IsMasteryActive) {
    data.OptionalData.MasteryState = HeroBagMasteryState::None;
  } else {
    data.OptionalData.MasteryState = masteryParser_->IsCoolingDeckNeedToTip(deckType, deckIndex)
                                         ? HeroBagMasteryState::Hint
                                         : HeroBagMasteryState::Normal;
  }
  return data;
}

std::string OpenCoolingHeroBagDataBuilder::GetDeckRemainTime() const {
  return coolingDecks_->GetDisplayCoolingTime(coolingHeroBagLocalModel_->GetCurrentDeckType(),
                                              coolingHeroBagLocalModel_->GetCurrentDeckIndex());
}

int OpenCoolingHeroBagDataBuilder::GetDeckRemainSeconds_() const {
  return coolingDecks_->GetCoolingRemainSeconds(coolingHeroBagLocalModel_->GetCurrentDeckType(),
                                                coolingHeroBagLocalModel_->GetCurrentDeckIndex());
}

HeroBagDeckArcaneData OpenCoolingHeroBagDataBuilder::BuildArcane_(const DeckSet& deck) const {
  // Returns before the lookup, as there is no arcane to ask a level for; State keeps its default.
  if (deck.ArcaneID == ArcaneIDType::None) return {.ArcaneID = ArcaneIDType::None, .Lv = 1};
  const CoolingDeckType deckType = coolingHeroBagLocalModel_->GetCurrentDeckType();
  const ArcaneInfo info = arcaneParser_->GetBoostArcaneInfo(deckType, deck.ArcaneID);
  // The test takes the level just looked up, so the boosted mark and the shown level come from one
  // answer.
  return {.State = arcaneParser_->CheckIsBoostArcane(deckType, info.ArcaneID, info.Level)
                       ? HeroBagDeckArcaneState::Boosted
                       : HeroBagDeckArcaneState::Owned,
          .ArcaneID = deck.ArcaneID,
          .Lv = info.Level};
}

void CoolingHeroBagSetter::SetUp() {
  coolingHeroBagFacade_->RegisterOnNeedSelectArcane(
      [this](ArcaneIDType arcaneId, std::vector<ArcaneState> states, ArcaneOpenMode openMode) {
        arcaneFacade_->RegisterOnOtherBagArcaneModifyOver([this](ArcaneIDType chosen) {
          arcaneFacade_->RegisterOnOtherBagArcaneModifyOver({});
          coolingHeroBagFacade_->OnNeedSwitchArcane(chosen);
        });
        arcaneFacade_->OpenMainPanelFromOtherBag(arcaneId, std::move(states), openMode);
      });
  // The panel forgets the callback after one close, so that closing it from another bag saves nothing here.
  coolingHeroBagFacade_->RegisterOnNeedOpenMastery([this](int deckId, int playerLevel, std::string masterySet) {
    // Registered before the panel opens, so that its close finds the callback in place. The first
    // argument goes unused; only the chosen set is passed on.
    masteryFacade_->RegisterOnOtherBagMasteryModifyOver(
        [this](int, const std::string& chosen) { coolingHeroBagFacade_->OnNeedSwitchMastery(chosen); });
    masteryFacade_->OpenMainMasteryPanelFromOtherBag(MasteryDeckKind::Cooling, deckId, playerLevel,
                                                     std::move(masterySet));
  });
}

}  // namespace zandrel
