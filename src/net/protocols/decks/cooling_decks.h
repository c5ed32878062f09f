// The decks of the guild war and the contest, which must rest after use. Slots and texts are as in decks.h.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/loadout.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

// Describes the app server calls that read and edit a player's cooling decks. Every request
// carries a CoolingDeckType beside the player, since a DeckID alone doesn't tell which set of
// decks is meant. GetCoolingDeckInfo brings the decks with the heroes and arcanes open to them,
// and IsDeckCooling brings just the usability and reset time of each. The edits answer with the
// shared ResultAnswer rather than with the changed deck, so a client applies the change itself or
// reads the decks again.
enum class CoolingDeckType { Guild, ContestBattle };
// Repeats the enumerators by name, so a new deck type has to be added on both lines.
ENUM_NAMES(CoolingDeckType, Guild, ContestBattle)

// The `Result` of every call that changes a cooling deck.
struct CoolingDeckResult {
  // These codes are negative, while a main deck's DeckResult counts up from 1: a missing deck is
  // -1 here and 1 there, so the two can't share one table.
  static constexpr int kNoSuchDeck = -1;
  static constexpr int kCoolingDown = -2;
  static constexpr int kNotAllowed = -3;  // a deck that can't be cleared, or a hero, arcane or slot that it can't take
};

// Heroes are bare IDs here, unlike the answer of GetDeck in decks.h, which wraps each in a
// DeckInfo.
struct DeckSet {
  int DeckID = 0;
  std::string OpenTime;
  std::string Mastery;
  ArcaneIDType ArcaneID = ArcaneIDType::None;  // Left out by the server: no arcane.
  std::vector<int> Heroes;
  std::string EvoSet;
  RECORD(DeckID, OpenTime, Mastery, ArcaneID, Heroes, EvoSet)
};

// Has no DeckID: it asks for all decks of one type. IsDeckCooling uses it too.
struct GetCoolingDeckInfoPackage {
  std::string PlayerID;
  CoolingDeckType DeckType = CoolingDeckType::Guild;
  RECORD(PlayerID, DeckType)
};
struct GetCoolingDeckInfoResultPackage {
  int Result = 0;
  // Stands outside DeckSets, as do the lists of heroes and arcanes below, so one value holds for
  // all the decks in the answer.
  bool IsMasteryActive = false;
  std::vector<DeckSet> DeckSets;
  std::vector<int> AvlHeroes;  // the heroes available to these decks
  std::vector<ArcaneIDType> UsableArcanes;
  std::vector<BoostedArcane> BoostArcanes;
  RECORD(Result, IsMasteryActive, DeckSets, AvlHeroes, UsableArcanes, BoostArcanes)
};
using GetCoolingDeckInfoCommand =
    Command<"GetCoolingDeckInfo", Server::App, GetCoolingDeckInfoPackage, GetCoolingDeckInfoResultPackage>;

// Goes with the DeckSet of the same DeckID. Match them by that ID and not by their places in the
// two lists.
struct DeckResetTime {
  int DeckID = 0;
  // Starts as false, so an entry that was never filled in counts as a deck that can't be used.
  bool Usable = false;
  std::string ResetTime;
  RECORD(DeckID, Usable, ResetTime)
};

using IsDeckCoolingPackage = GetCoolingDeckInfoPackage;
struct IsDeckCoolingResultPackage {
  int Result = 0;
  std::vector<DeckResetTime> Decks;
  RECORD(Result, Decks)
};
using IsDeckCoolingCommand = Command<"IsDeckCooling", Server::App, IsDeckCoolingPackage, IsDeckCoolingResultPackage>;

struct SwitchCoolingMasteryPackage {
  std::string PlayerID;
  CoolingDeckType DeckType = CoolingDeckType::Guild;
  int DeckID = 0;
  // Covers all mastery groups at once: "310-200" is the group "310" and then the group "200". A
  // group that stays as it is must be sent again with the rest.
  std::string MasterySet;
  RECORD(PlayerID, DeckType, DeckID, MasterySet)
};
using SwitchCoolingMasteryResultPackage = ResultAnswer;
using SwitchCoolingMasteryCommand =
    Command<"SwitchCoolingMastery", Server::App, SwitchCoolingMasteryPackage, SwitchCoolingMasteryResultPackage>;

struct SwitchCoolingDeckLeaderPackage {
  std::string PlayerID;
  CoolingDeckType DeckType = CoolingDeckType::Guild;
  int DeckID = 0;
  // Names the slot and not the hero, so the caller looks up the hero's place in the deck first.
  int SlotID = 0;
  RECORD(PlayerID, DeckType, DeckID, SlotID)
};
using SwitchCoolingDeckLeaderResultPackage = ResultAnswer;
using SwitchCoolingDeckLeaderCommand = Command<"SwitchCoolingDeckLeader", Server::App, SwitchCoolingDeckLeaderPackage,
                                               SwitchCoolingDeckLeaderResultPackage>;

struct SwitchCoolingArcanePackage {
  std::string PlayerID;
  CoolingDeckType DeckType = CoolingDeckType::Guild;
  int DeckID = 0;
  // A plain number, whereas SetCoolingDeckSetPackage carries the enum itself.
  int ArcaneID = 0;  // an ArcaneIDType
  RECORD(PlayerID, DeckType, DeckID, ArcaneID)
};
using SwitchCoolingArcaneResultPackage = ResultAnswer;
using SwitchCoolingArcaneCommand =
    Command<"SwitchCoolingArcane", Server::App, SwitchCoolingArcanePackage, SwitchCoolingArcaneResultPackage>;

// Pairs a slot with a hero ID. SwapCoolingDeckHero below has nearly the same name but takes two
// slots of the deck.
struct SwapCoolingHeroPackage {
  std::string PlayerID;
  CoolingDeckType DeckType = CoolingDeckType::Guild;
  int DeckID = 0;
  int SlotID = 0;
  int SwapHeroID = 0;
  RECORD(PlayerID, DeckType, DeckID, SlotID, SwapHeroID)
};
using SwapCoolingHeroResultPackage = ResultAnswer;
using SwapCoolingHeroCommand =
    Command<"SwapCoolingHero", Server::App, SwapCoolingHeroPackage, SwapCoolingHeroResultPackage>;

struct PutHeroToCoolingDeckPackage {
  std::string PlayerID;
  CoolingDeckType DeckType = CoolingDeckType::Guild;
  int DeckID = 0;
  int SelectedHeroID = 0;
  int TargetSlotIndex = 0;
  // Travels with the hero because the deck keeps a state for each slot. Left unset, it asks for
  // Normal.
  HeroTransState EvoState = HeroTransState::Normal;
  RECORD(PlayerID, DeckType, DeckID, SelectedHeroID, TargetSlotIndex, EvoState)
};
using PutHeroToCoolingDeckResultPackage = ResultAnswer;
using PutHeroToCoolingDeckCommand =
    Command<"PutHeroToCoolingDeck", Server::App, PutHeroToCoolingDeckPackage, PutHeroToCoolingDeckResultPackage>;

struct RemoveCoolingDeckHeroPackage {
  std::string PlayerID;
  CoolingDeckType DeckType = CoolingDeckType::Guild;
  int DeckID = 0;
  // The slot stays in the deck and is marked by hero -1; the others keep their indexes.
  int SlotIndex = 0;
  RECORD(PlayerID, DeckType, DeckID, SlotIndex)
};
using RemoveCoolingDeckHeroResultPackage = ResultAnswer;
using RemoveCoolingDeckHeroCommand =
    Command<"RemoveCoolingDeckHero", Server::App, RemoveCoolingDeckHeroPackage, RemoveCoolingDeckHeroResultPackage>;

struct SetCoolingDeckSetPackage {
  std::string PlayerID;
  CoolingDeckType DeckType = CoolingDeckType::Guild;
  int DeckID = 0;
  std::string MasterySet;
  // Starts as None, so a request that doesn't set it asks for no arcane. SetDeckSetPackage in
  // decks.h starts with AdditionalPoker instead.
  ArcaneIDType ArcaneID = ArcaneIDType::None;
  std::vector<int> Heroes;
  // Runs parallel to Heroes by slot: 13 slots take 13 numbers with 12 "_" between them.
  std::string EvoSet;
  RECORD(PlayerID, DeckType, DeckID, MasterySet, ArcaneID, Heroes, EvoSet)
};
using SetCoolingDeckSetResultPackage = ResultAnswer;
using SetCoolingDeckSetCommand =
    Command<"SetCoolingDeckSet", Server::App, SetCoolingDeckSetPackage, SetCoolingDeckSetResultPackage>;

// Changes one number of the deck's EvoSet and leaves the hero alone: SlotIndex 2 means the third
// number, as slots count from 0.
struct SetCoolingDeckSingleHeroEvoStatePackage {
  std::string PlayerID;
  CoolingDeckType DeckType = CoolingDeckType::Guild;
  int DeckID = 0;
  int SlotIndex = 0;
  HeroTransState EvoState = HeroTransState::Normal;
  RECORD(PlayerID, DeckType, DeckID, SlotIndex, EvoState)
};
using SetCoolingDeckSingleHeroEvoStateResultPackage = ResultAnswer;
using SetCoolingDeckSingleHeroEvoStateCommand =
    Command<"SetCoolingDeckSingleHeroEvoState", Server::App, SetCoolingDeckSingleHeroEvoStatePackage,
            SetCoolingDeckSingleHeroEvoStateResultPackage>;

struct SwapCoolingDeckHeroPackage {
  std::string PlayerID;
  CoolingDeckType DeckType = CoolingDeckType::Guild;
  int DeckID = 0;
  // Both indexes belong to the one deck named by DeckID. If either is 0, the swap changes the
  // leader.
  int SelectedSlotIndex = 0;
  int TargetSlotIndex = 0;
  RECORD(PlayerID, DeckType, DeckID, SelectedSlotIndex, TargetSlotIndex)
};
using SwapCoolingDeckHeroResultPackage = ResultAnswer;
using SwapCoolingDeckHeroCommand =
    Command<"SwapCoolingDeckHero", Server::App, SwapCoolingDeckHeroPackage, SwapCoolingDeckHeroResultPackage>;

// Not every deck can be cleared: a refusal comes back as kNotAllowed (-3), so check the Result
// before emptying the client's copy.
struct ClearCoolingDeckPackage {
  std::string PlayerID;
  CoolingDeckType DeckType = CoolingDeckType::Guild;
  int DeckID = 0;
  RECORD(PlayerID, DeckType, DeckID)
};
using ClearCoolingDeckResultPackage = ResultAnswer;
using ClearCoolingDeckCommand =
    Command<"ClearCoolingDeck", Server::App, ClearCoolingDeckPackage, ClearCoolingDeckResultPackage>;

}  // namespace zandrel
