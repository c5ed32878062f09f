// The player's decks and the changes to them.
//
// A deck has 13 slots: slot 0 is the leader and hero -1 an empty slot. `MasterySet` holds the points of each mastery
// group as a run of digits, the groups joined by "-". `EvoSet` holds the `HeroTransState` number of each slot, joined
// by "_".
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/loadout.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

// The `Result` of the calls that set a deck, or its arcane or mastery.
struct DeckResult {
  // Runs from 1 to 4, clear of the 11 to 15 of DeckEditResult, so a number from one group is never
  // mistaken for one of the other. Keep new codes apart in the same way.
  static constexpr int kNoSuchDeck = 1;
  static constexpr int kBadHeroes = 2;
  static constexpr int kArcaneNotOwned = 3;
  static constexpr int kBadMastery = 4;
};

// The `Result` of the edits of a deck's slots, its name and its unlocking.
struct DeckEditResult {
  static constexpr int kNoSuchSlot = 11;
  static constexpr int kLocked = 12;
  static constexpr int kBadName = 13;
  // Decks are unlocked in sequence, so asking for one further along gets this code whatever the
  // player can pay.
  static constexpr int kNotNextToUnlock = 14;
  static constexpr int kTooFewDiamonds = 15;
};
using GetCurrentDeckInfoPackage = PlayerRequest;
// Answers SetCurrentDeck as well and has no Result. After a switch, compare CurrentDeckID with the
// one asked for: if 3 was sent and 1 comes back, deck 1 is the current one.
struct GetCurrentDeckInfoResultPackage {
  std::string PlayerID;
  int CurrentDeckID = 0;
  RECORD(PlayerID, CurrentDeckID)
};
using GetCurrentDeckInfoCommand =
    Command<"GetCurrentDeckInfo", Server::App, GetCurrentDeckInfoPackage, GetCurrentDeckInfoResultPackage>;

struct SetCurrentDeckPackage {
  std::string PlayerID;
  int CurrentDeckID = 0;
  RECORD(PlayerID, CurrentDeckID)
};
using SetCurrentDeckResultPackage = GetCurrentDeckInfoResultPackage;
using SetCurrentDeckCommand =
    Command<"SetCurrentDeck", Server::App, SetCurrentDeckPackage, SetCurrentDeckResultPackage>;

// Wraps a hero for the answer of GetDeck alone; the requests send bare IDs. The default 0 doesn't
// mean an empty slot, which is -1.
struct DeckInfo {
  int HeroID = 0;
  RECORD(HeroID)
};

struct GetDeckPackage {
  int DeckID = 0;
  std::string PlayerID;
  RECORD(DeckID, PlayerID)
};
struct GetDeckResultPackage {
  // Starts as a real arcane and not as None, so an answer that was never filled in still seems to
  // have one.
  ArcaneIDType ArcaneID = ArcaneIDType::AdditionalPoker;
  int DeckID = 0;
  // Ordered by slot, with the numbers of EvoSet in the same order: in "0_0_1" the third number
  // belongs to Heroes[2].
  std::vector<DeckInfo> Heroes;
  std::string MasterySet;
  std::string PlayerID;
  std::string EvoSet;
  RECORD(ArcaneID, DeckID, Heroes, MasterySet, PlayerID, EvoSet)
};
using GetDeckCommand = Command<"GetDeck", Server::App, GetDeckPackage, GetDeckResultPackage>;

// Replaces a whole deck.
struct SetDeckSetPackage {
  std::string PlayerID;
  int DeckID = 0;
  std::string MasterySet;
  ArcaneIDType ArcaneID = ArcaneIDType::AdditionalPoker;
  // Give an empty slot its -1 rather than leaving it out, or the later heroes move up: {7, -1, 9}
  // has hero 9 in slot 2, but {7, 9} has it in slot 1.
  std::vector<int> Heroes;
  std::string EvoSet;
  RECORD(PlayerID, DeckID, MasterySet, ArcaneID, Heroes, EvoSet)
};
using SetDeckSetResultPackage = ResultAnswer;
using SetDeckSetCommand = Command<"SetDeckSet", Server::App, SetDeckSetPackage, SetDeckSetResultPackage>;

struct PutHeroToDeckPackage {
  std::string PlayerID;
  int DeckID = 0;
  int SelectedHeroID = 0;
  // From 0 to 12. Slot 0 makes the hero the leader.
  int TargetSlotIndex = 0;
  HeroTransState EvoState = HeroTransState::Normal;
  RECORD(PlayerID, DeckID, SelectedHeroID, TargetSlotIndex, EvoState)
};
using PutHeroToDeckResultPackage = ResultAnswer;
using PutHeroToDeckCommand = Command<"PutHeroToDeck", Server::App, PutHeroToDeckPackage, PutHeroToDeckResultPackage>;

struct RemoveDeckHeroPackage {
  std::string PlayerID;
  int DeckID = 0;
  // The place and not the hero's ID, so it must be taken from the deck as it stands after earlier
  // edits.
  int SlotIndex = 0;
  RECORD(PlayerID, DeckID, SlotIndex)
};
using RemoveDeckHeroResultPackage = ResultAnswer;
using RemoveDeckHeroCommand =
    Command<"RemoveDeckHero", Server::App, RemoveDeckHeroPackage, RemoveDeckHeroResultPackage>;

// Moves heroes within a single deck, since there is only one DeckID.
struct SwapDeckHeroPackage {
  std::string PlayerID;
  int DeckID = 0;
  int SelectedSlotIndex = 0;
  int TargetSlotIndex = 0;
  RECORD(PlayerID, DeckID, SelectedSlotIndex, TargetSlotIndex)
};
using SwapDeckHeroResultPackage = ResultAnswer;
using SwapDeckHeroCommand = Command<"SwapDeckHero", Server::App, SwapDeckHeroPackage, SwapDeckHeroResultPackage>;

struct ClearDeckHeroPackage {
  std::string PlayerID;
  int DeckID = 0;
  RECORD(PlayerID, DeckID)
};
// Repeats the player and the deck, which tells the client whose answer it is without keeping the
// request.
struct ClearDeckHeroResultPackage {
  std::string PlayerID;
  int DeckID = 0;
  int Result = 0;
  RECORD(PlayerID, DeckID, Result)
};
using ClearDeckHeroCommand = Command<"ClearDeckHero", Server::App, ClearDeckHeroPackage, ClearDeckHeroResultPackage>;

struct SwitchCurrentArcanePackage {
  std::string PlayerID;
  int DeckID = 0;
  int ArcaneID = 0;  // an ArcaneIDType
  RECORD(PlayerID, DeckID, ArcaneID)
};
struct SwitchCurrentArcaneResultPackage {
  std::string PlayerID;
  int DeckID = 0;
  // Check Result before taking this over: its default is an arcane like any other and doesn't show
  // a failure.
  ArcaneIDType CurrentArcaneID = ArcaneIDType::AdditionalPoker;
  int Result = 0;
  RECORD(PlayerID, DeckID, CurrentArcaneID, Result)
};
using SwitchCurrentArcaneCommand =
    Command<"SwitchCurrentArcane", Server::App, SwitchCurrentArcanePackage, SwitchCurrentArcaneResultPackage>;

struct SetMasterySetPackage {
  std::string PlayerID;
  int DeckID = 0;
  // Replaces the points of all groups together, so changing one group means sending the others
  // unchanged beside it.
  std::string MasterySet;
  RECORD(PlayerID, DeckID, MasterySet)
};
struct SetMasterySetResultPackage {
  std::string PlayerID;
  int DeckID = 0;
  std::string MasterySet;
  int Result = 0;
  RECORD(PlayerID, DeckID, MasterySet, Result)
};
using SetMasterySetCommand = Command<"SetMasterySet", Server::App, SetMasterySetPackage, SetMasterySetResultPackage>;

}  // namespace zandrel
