// The decks of the guild war and of the contest, as last fetched, and the steps that fetch and edit them. A deck's
// team index is its place among its kind, by id. The model changes only once the server has agreed to an edit.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/checked.h"
#include "framework/inject/inject.h"
#include "net/protocols/decks/cooling_decks.h"
#include "net/protocols/decks/decks.h"
#include "net/result_step.h"

namespace zandrel {

class GameDateTimeRegulator;
class TimeUnitParser;

// How far a team is from fighting, as the guild war's team selection shows it.
enum class TeamSlotState { Empty, HeroUnFinished, ArcaneUnFinished, AllSlotAlreadySet, Cooling };
ENUM_NAMES(TeamSlotState, Empty, HeroUnFinished, ArcaneUnFinished, AllSlotAlreadySet, Cooling)

// Questions about a team or a slot that the stored answer lacks throw; a kind not fetched reads as an empty answer.
class GetCoolingDeckInfoLocalModel {
 public:
  // Sorts the decks by id, gives each one thirteen slots and states, and keeps only collectable heroes as available.
  void SetPackage(CoolingDeckType deckType, GetCoolingDeckInfoResultPackage package);
  const GetCoolingDeckInfoResultPackage& GetPackage(CoolingDeckType deckType) const;
  bool IsCoolingInfoExist(CoolingDeckType deckType) const { return packages_.contains(deckType); }
  void RemoveCoolingInfo(CoolingDeckType deckType) { packages_.erase(deckType); }
  int GetCoolingDeckAmount(CoolingDeckType deckType) const { return Count(GetPackage(deckType).DeckSets); }
  const std::vector<BoostedArcane>& GetBoostArcanes(CoolingDeckType deckType) const {
    return GetPackage(deckType).BoostArcanes;
  }
  const DeckSet& GetDeck(CoolingDeckType deckType, int teamIndex) const;
  int GetHeroIDInDeck(CoolingDeckType deckType, int teamIndex, int slot) const;
  HeroTransState GetDeckHeroTransState(CoolingDeckType deckType, int teamIndex, int slot) const;

  // The hero that leaves the slot returns to the available heroes, at their end.
  void PutHeroToDeck(CoolingDeckType deckType, int teamIndex, int heroId, int slot, HeroTransState state);
  void RemoveDeckHero(CoolingDeckType deckType, int teamIndex, int slot);
  void SwapDeckHero(CoolingDeckType deckType, int teamIndex, int slotA, int slotB);
  void SetDeckHeroTransState(CoolingDeckType deckType, int teamIndex, int slot, HeroTransState state);
  // The deck that the answer names; none, nothing.
  void SwitchArcaneWithProtocol(const SwitchCurrentArcaneResultPackage& answer, CoolingDeckType deckType);
  void SetMasteryFromMasterySystem(int teamIndex, CoolingDeckType deckType, std::string masterySet);
  void SetDeckOpeningTime(CoolingDeckType deckType, const std::vector<DeckResetTime>& decks);
  // Puts the package's hero into its slot, taking him from another slot or from the available heroes.
  void SwapHeroWithPackage(const SwapCoolingHeroPackage& package);

 private:
  DeckSet& Deck_(CoolingDeckType deckType, int teamIndex);
  std::vector<int>& AvailableHeroes_(CoolingDeckType deckType);

  std::map<CoolingDeckType, GetCoolingDeckInfoResultPackage> packages_;
};

// Cooling is not stored: it is read from the opening time and the game clock at every question.
class CoolingDeckParser {
 public:
  // Never below 0. An opening time that cannot be read has passed.
  int GetCoolingRemainSeconds(CoolingDeckType deckType, int teamIndex) const;
  bool CheckTeamIsCooling(CoolingDeckType deckType, int teamIndex) const {
    return GetCoolingRemainSeconds(deckType, teamIndex) > 0;
  }
  std::string GetDisplayCoolingTime(CoolingDeckType deckType, int teamIndex) const;
  int GetCoolingDeckAmount(CoolingDeckType deckType) const { return decks_->GetCoolingDeckAmount(deckType); }
  // -1 for an empty team.
  int FindFirstHeroInTeam(CoolingDeckType deckType, int teamIndex) const;
  // An empty team is Empty even while it cools; a cooling one is Cooling before anything is missing.
  TeamSlotState GetTeamSlotState(CoolingDeckType deckType, int teamIndex) const;

 private:
  Inject<GetCoolingDeckInfoLocalModel> decks_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> timeUnits_;
};

// Stores the kind's decks only when the server gives them, so that a refusal leaves the last ones in place.
class GetCoolingDeckInfoQueueCommand {
 public:
  static constexpr bool kAutoBind = true;

  void RegisterOnEndOfExecuted(Callback<int> onEnd) { onEnd_ = std::move(onEnd); }
  void SendProtocol(CoolingDeckType deckType);

 private:
  Inject<GetCoolingDeckInfoCommand> command_;
  Inject<GetCoolingDeckInfoLocalModel> decks_;
  Callback<int> onEnd_;
};

// The opening times alone, for a screen that holds the decks already.
class IsDeckCoolingQueueCommand {
 public:
  static constexpr bool kAutoBind = true;

  void RegisterOnEndOfExecuted(Callback<int> onEnd) { onEnd_ = std::move(onEnd); }
  void SendProtocol(CoolingDeckType deckType);

 private:
  Inject<IsDeckCoolingCommand> command_;
  Inject<GetCoolingDeckInfoLocalModel> decks_;
  Callback<int> onEnd_;
};

// A cooling deck's edit, whose caller hears the result and applies the edit to the model itself. A request that never
// arrives ends in the connection panel, and its caller hears nothing.
template <class CommandType>
class CoolingDeckEdit : public ResultStep<CommandType> {
 public:
  void Send(typename CommandType::Request request, Callback<int> onResult) {
    this->RegisterOnEndOfExecuted(std::move(onResult));
    this->Send_(std::move(request));
  }
};

using SwitchCoolingArcaneQueueCommand = CoolingDeckEdit<SwitchCoolingArcaneCommand>;
using SwitchCoolingMasteryQueueCommand = CoolingDeckEdit<SwitchCoolingMasteryCommand>;
// Applied with `SwapHeroWithPackage`; the leader's switch as a package of slot 0.
using SwapCoolingHeroQueueCommand = CoolingDeckEdit<SwapCoolingHeroCommand>;
using ClearCoolingDeckQueueCommand = CoolingDeckEdit<ClearCoolingDeckCommand>;
using RemoveCoolingDeckHeroQueueCommand = CoolingDeckEdit<RemoveCoolingDeckHeroCommand>;
using SwapCoolingDeckHeroQueueCommand = CoolingDeckEdit<SwapCoolingDeckHeroCommand>;
using PutHeroToCoolingDeckQueueCommand = CoolingDeckEdit<PutHeroToCoolingDeckCommand>;
using SetCoolingDeckSingleHeroEvoStateQueueCommand = CoolingDeckEdit<SetCoolingDeckSingleHeroEvoStateCommand>;
using SetCoolingDeckSetQueueCommand = CoolingDeckEdit<SetCoolingDeckSetCommand>;

}  // namespace zandrel
