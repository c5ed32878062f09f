// The coin-collection event, its coin draw and its store.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/awards.h"
#include "net/protocols/common/shapes.h"
#include "net/protocols/common/store_slots.h"

namespace zandrel {

// What every coin game's draw answers ("DrawEventCoinAward", "DrawBetWheelAward", "DrawLittleMaryAward"), beside its
// own codes.
struct CoinEventResult {
  // The wheel's own codes, -2 and -4, arrive in the same `Result` as these, so a new code in
  // either struct must avoid the numbers of both.
  static constexpr int kNoCoinEvent = -1;
  static constexpr int kEventCoinsShort = -3;
};

// A coin-collection event. The URLs are pictures.
struct EventDefine {
  int EventID = 0;
  int EventType = 0;
  std::string StartTime;
  std::string EndTime;
  std::string TitleURL;
  std::string CoinURL;
  RECORD(EventID, EventType, StartTime, EndTime, TitleURL, CoinURL)
};

using GetCoinEventInfoPackage = PlayerRequest;
// `EventDefine` is held by value and so exists even when `NoEvent` is true, with `EventID` 0 and
// empty texts. Test the flag before using it.
struct GetCoinEventInfoResultPackage {
  bool NoEvent = false;
  zandrel::EventDefine EventDefine;
  RECORD(NoEvent, EventDefine)
};
using GetCoinEventInfoCommand =
    Command<"GetCoinEventInfo", Server::App, GetCoinEventInfoPackage, GetCoinEventInfoResultPackage>;

// One slot of the coin draw. Its single award is spelled out in the last three fields, unlike a
// slot of the bet wheel, which holds a list of `AwardDefine`.
struct LotSlotDefine {
  int SlotID = 0;
  bool SpecialAward = false;
  float Prob = 0.0f;
  int AwardType = 0;  // a CommonAwardType
  int AwardItemID = 0;
  int AwardNumber = 0;
  RECORD(SlotID, SpecialAward, Prob, AwardType, AwardItemID, AwardNumber)
};

using GetCoinDrawInfoPackage = PlayerRequest;
struct GetCoinDrawInfoResultPackage {
  bool NoEvent = false;
  std::string StartDate;
  std::string EndDate;
  int DrawSpentCoins = 0;
  int SpecialAwardGuarantee = 0;
  int DrawCountUntilGetSpecialAward = 0;
  std::vector<LotSlotDefine> Slots;
  RECORD(NoEvent, StartDate, EndDate, DrawSpentCoins, SpecialAwardGuarantee, DrawCountUntilGetSpecialAward, Slots)
};
using GetCoinDrawInfoCommand =
    Command<"GetCoinDrawInfo", Server::App, GetCoinDrawInfoPackage, GetCoinDrawInfoResultPackage>;

using DrawEventCoinAwardPackage = PlayerRequest;
// Repeats the slots and the count towards the special award, so the caller can refresh what
// `GetCoinDrawInfo` gave without asking again.
struct DrawEventCoinAwardResultPackage {
  int Result = 0;
  // Starts at 0, as does `SlotID`, so a 0 here does not show that nothing was drawn; `Result` has
  // to tell.
  int DrawnSlotID = 0;
  std::vector<PurchasePackDefine> AppliedAwards;
  int DrawCountUntilGetSpecialAward = 0;
  std::vector<LotSlotDefine> Slots;
  AwardDefine BonusAward;
  RECORD(Result, DrawnSlotID, AppliedAwards, DrawCountUntilGetSpecialAward, Slots, BonusAward)
};
using DrawEventCoinAwardCommand =
    Command<"DrawEventCoinAward", Server::App, DrawEventCoinAwardPackage, DrawEventCoinAwardResultPackage>;

// The bet wheel: a stake multiplies both a draw's cost and every award of the wheel.
struct BetLotSlotDefine {
  int SlotID = 0;
  std::vector<AwardDefine> AwardDefines;  // at a stake of 1
  RECORD(SlotID, AwardDefines)
};

// A draw sends `BetID`, not `BetNumber`, so the stake is looked up from the id, and an id that
// matches no bet is answered with `kNoSuchBet`.
struct BetDefine {
  int BetID = 0;
  int BetNumber = 0;
  RECORD(BetID, BetNumber)
};

using GetBetWheelDefinePackage = LocalizedRequest;
struct GetBetWheelDefineResultPackage {
  // When this is set, ask `HasRegisteredCountryEvent` before offering a draw; a player who has not
  // joined is answered with `kNotInCountryEvent`.
  bool NeedToCheckIfRegistered = false;  // Only players of the country event may draw.
  bool NoEvent = false;
  std::string StartDate;
  std::string EndDate;
  // The cost at a stake of 1. With 10 coins here and a `BetNumber` of 5, a draw costs 50, and a
  // slot award of 3 becomes 15.
  int OneBetSpentCoins = 0;
  std::vector<BetLotSlotDefine> Slots;
  std::vector<BetDefine> Bets;
  std::string RankingBoardURL;
  RECORD(NeedToCheckIfRegistered, NoEvent, StartDate, EndDate, OneBetSpentCoins, Slots, Bets, RankingBoardURL)
};
using GetBetWheelDefineCommand =
    Command<"GetBetWheelDefine", Server::App, GetBetWheelDefinePackage, GetBetWheelDefineResultPackage>;

using HasRegisteredCountryEventPackage = PlayerRequest;
// `Registered` is also false by default, so read `Result` first: a false beside a failed call does
// not mean that the player has chosen no country.
struct HasRegisteredCountryEventResultPackage {
  int Result = 0;
  bool Registered = false;  // A country is chosen in the country event.
  RECORD(Result, Registered)
};
using HasRegisteredCountryEventCommand =
    Command<"HasRegisteredCountryEvent", Server::App, HasRegisteredCountryEventPackage,
            HasRegisteredCountryEventResultPackage>;

struct DrawBetWheelAwardPackage {
  std::string PlayerID;
  int BetID = 0;
  RECORD(PlayerID, BetID)
};
// Beside `CoinEventResult`'s.
struct DrawBetWheelAwardResult {
  static constexpr int kNotInCountryEvent = -2;
  static constexpr int kNoSuchBet = -4;
};
// Unlike the coin draw's answer, this brings neither slots nor a count, so the caller goes on
// using the table from `GetBetWheelDefine` and finds the drawn slot there by its id.
struct DrawBetWheelAwardResultPackage {
  int Result = 0;  // `CoinEventResult`, `DrawBetWheelAwardResult`
  int DrawnSlotID = 0;
  std::vector<PurchasePackDefine> AppliedAwards;
  RECORD(Result, DrawnSlotID, AppliedAwards)
};
using DrawBetWheelAwardCommand =
    Command<"DrawBetWheelAward", Server::App, DrawBetWheelAwardPackage, DrawBetWheelAwardResultPackage>;

// What the store offers, kept apart from its state, which has a command of its own. After a
// purchase the state can be asked for again without fetching the slots.
struct EventStoreDefine {
  std::vector<StoreSlotDefine> Slots;
  std::string TitleURL;
  RECORD(Slots, TitleURL)
};

using GetEventStoreDefinePackage = PlayerRequest;
struct GetEventStoreDefineResultPackage {
  int Result = 0;
  EventStoreDefine StoreDefine;
  RECORD(Result, StoreDefine)
};
using GetEventStoreDefineCommand =
    Command<"GetEventStoreDefine", Server::App, GetEventStoreDefinePackage, GetEventStoreDefineResultPackage>;

using EventStoreState = StoreStateAnswer;

using GetEventStoreStatePackage = PlayerRequest;
// Wraps the shared `StoreStateAnswer` and adds a `Result` outside it, whereas the contest store's
// command answers with `StoreStateAnswer` directly. Code written for one store needs this extra
// step for the other.
struct GetEventStoreStateResultPackage {
  int Result = 0;
  EventStoreState StoreState;
  RECORD(Result, StoreState)
};
using GetEventStoreStateCommand =
    Command<"GetEventStoreState", Server::App, GetEventStoreStatePackage, GetEventStoreStateResultPackage>;

using PurchaseEventStoreItemPackage = SlotRequest;
using PurchaseEventStoreItemResultPackage = AwardsAnswer;
using PurchaseEventStoreItemCommand =
    Command<"PurchaseEventStoreItem", Server::App, PurchaseEventStoreItemPackage, PurchaseEventStoreItemResultPackage>;

}  // namespace zandrel
