/*
 * Checks cooling decks on three levels: the local model alone, the model beside requests to the
 * development server, and the hero bag driven through the lobby. The local model is the state they
 * share: a fetch or a test fills it, edits change it, and the parser and the bag read from it.
 * Edits follow a request-then-apply path, where result 0 means agreed and a negative code means
 * refused. Rest times are compared with the synced game clock, so the fixtures set up time before
 * any deck is read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "app/account_modules.h"
#include "app/model/game_clock.h"
#include "app/model/server_dates.h"
#include "app/model/time_unit_parser.h"
#include "decks/cooling/cooling_hero_bag.h"
#include "decks/deck_module.h"
#include "decks/model/cooling_decks.h"
#include "decks/model/deck_steps.h"
#include "decks/other_bag/other_bag.h"
#include "devserver/heroes/heroes.h"
#include "framework/audio/audio_players.h"
#include "framework/localization/localization.h"
#include "framework/records/json.h"
#include "framework/text/format.h"
#include "social/guild_war/area/hero_bag_tutorial_presenters.h"
#include "tests/support/lobby_test.h"
#include "tests/support/server_test.h"

namespace zandrel {
namespace {

using enum HeroTransState;
using enum CoolingDeckType;

// Lets a test list just the leading heroes of a deck: resize fills the remaining slots with
// kNoHero, so Slots({5, 6}) is 5, 6 and then empty slots. A list longer than kDeckSlotCount would
// be cut short without notice.
std::vector<int> Slots(std::initializer_list<int> first) {
  std::vector<int> heroes(first);
  heroes.resize(kDeckSlotCount, kNoHero);
  return heroes;
}

// Model calls such as PutHeroToDeck address a deck by its index in the stored order, while
// protocol data names it by DeckID. The IDs here start at 10 so that mixing up the two would show.
TEST(CoolingDeckModel, KeepsThirteenSlotsTheirFormsAndOnlyHumansAvailable) {
  GetCoolingDeckInfoLocalModel model;
  // The sets come in as 12, 10, 11 and are stored by ascending DeckID, so index 0 is deck 10 and
  // index 2 is deck 12. Of the three available heroes just 10011 is kept, and the short hero list
  // is padded to full length.
  model.SetPackage(Guild,
                   {.DeckSets = {{.DeckID = 12}, {.DeckID = 10, .Heroes = {5, 6}, .EvoSet = "0_1"}, {.DeckID = 11}},
                    .AvlHeroes = {80000, 10011, 90001}});
  const GetCoolingDeckInfoResultPackage& stored = model.GetPackage(Guild);
  EXPECT_EQ(stored.DeckSets[0].DeckID, 10);
  EXPECT_EQ(stored.DeckSets[2].DeckID, 12);
  EXPECT_EQ(stored.AvlHeroes, std::vector{10011});
  EXPECT_EQ(stored.DeckSets[0].Heroes, Slots({5, 6}));
  EXPECT_EQ(model.GetDeckHeroTransState(Guild, 0, 1), Evolve);
  EXPECT_EQ(stored.DeckSets[1].ArcaneID, ArcaneIDType::None);
  EXPECT_EQ(FromJson<DeckSet>(R"({"DeckID": 4})").ArcaneID, ArcaneIDType::None);

  // Hero 10011 takes slot 0 and pushes 5 back among the available ones. The swap with empty slot 2
  // carries the hero's Evolve form along, and removing the hero resets that slot to Normal, so the
  // next hero there does not inherit the form. The freed 10011 is added after 5.
  model.PutHeroToDeck(Guild, 0, 10011, 0, Evolve);
  EXPECT_EQ(model.GetPackage(Guild).AvlHeroes, std::vector{5});
  model.SwapDeckHero(Guild, 0, 0, 2);
  EXPECT_EQ(model.GetDeck(Guild, 0).Heroes, Slots({kNoHero, 6, 10011}));
  EXPECT_EQ(model.GetDeckHeroTransState(Guild, 0, 2), Evolve);
  model.RemoveDeckHero(Guild, 0, 2);
  EXPECT_EQ(model.GetDeckHeroTransState(Guild, 0, 2), Normal);
  EXPECT_EQ(model.GetPackage(Guild).AvlHeroes, (std::vector{5, 10011}));
  // A bad index throws: index 3 is one past the three guild decks, and ContestBattle has had no
  // package stored at all.
  EXPECT_THROW(model.RemoveDeckHero(Guild, 3, 0), std::out_of_range);
  EXPECT_THROW(model.RemoveDeckHero(ContestBattle, 0, 0), std::out_of_range);

  // Protocol answers are matched by DeckID instead, and one that matches no deck is passed over
  // without throwing. Deck 11 sits at index 1 and gets Heal, while 99 changes nothing. Opening
  // times follow the same rule: 12 is updated, 7 is ignored.
  model.SwitchArcaneWithProtocol({.DeckID = 11, .CurrentArcaneID = ArcaneIDType::Heal}, Guild);
  model.SwitchArcaneWithProtocol({.DeckID = 99, .CurrentArcaneID = ArcaneIDType::AddShield}, Guild);
  EXPECT_EQ(model.GetDeck(Guild, 1).ArcaneID, ArcaneIDType::Heal);
  model.SetDeckOpeningTime(Guild, {{.DeckID = 12, .ResetTime = "later"}, {.DeckID = 7, .ResetTime = "never"}});
  EXPECT_EQ(model.GetDeck(Guild, 2).OpenTime, "later");
}

TEST(CoolingDeckModel, SwapsAHeroInFromTheDeckOrTheAvailableOnes) {
  struct Case {
    int Slot, Hero;
    std::vector<int> Deck, Available;
  };
  // The deck holds 1 and 2 in its first slots, and 3 is available.
  const Case cases[] = {
      {0, kNoHero, Slots({kNoHero, 2}), {3, 1}}, {0, 2, Slots({2, 1}), {3}},   {0, 3, Slots({3, 2}), {1}},
      {2, 1, Slots({kNoHero, 2, 1}), {3}},       {2, 3, Slots({1, 2, 3}), {}}, {1, 2, Slots({1, 2}), {3}}};
  // In case order: kNoHero empties slot 0 and appends 1 after 3; a hero of the same deck trades
  // places; an available hero replaces 1, which becomes available; hero 1 moves to empty slot 2
  // and leaves slot 0 empty; hero 3 fills an empty slot and nobody comes back; a hero already in
  // its slot changes nothing.
  for (const Case& each : cases) {
    GetCoolingDeckInfoLocalModel model;
    model.SetPackage(ContestBattle, {.DeckSets = {{.DeckID = 4, .Heroes = Slots({1, 2})}}, .AvlHeroes = {3}});
    model.SwapHeroWithPackage({.DeckType = ContestBattle, .DeckID = 4, .SlotID = each.Slot, .SwapHeroID = each.Hero});
    // Deck 5 is not stored, so this second swap must leave the result of the first untouched.
    model.SwapHeroWithPackage({.DeckType = ContestBattle, .DeckID = 5, .SlotID = 0, .SwapHeroID = kNoHero});
    EXPECT_EQ(model.GetDeck(ContestBattle, 0).Heroes, each.Deck) << each.Slot << " " << each.Hero;
    EXPECT_EQ(model.GetPackage(ContestBattle).AvlHeroes, each.Available) << each.Slot << " " << each.Hero;
  }
}

// Holds a kernel with the time and deck modules and keeps requests apart from local changes: Fetch
// refills the model from the server, Edit reports the server's result code, and a test that wants
// the edit in the model applies it there itself.
class CoolingServerTest : public ServerTest {
 protected:
  CoolingServerTest() {
    kernel_->Bind<LocalizationTextDefineModel>();
    TimeModule(*kernel_);
    DeckModule(*kernel_);
    // Syncing comes after the bindings because the clock is taken from the kernel. The time left
    // on a resting deck is measured against this clock.
    kernel_->Get<GameDateTimeRegulator>().Sync(player_.Now());
  }

  GetCoolingDeckInfoLocalModel& Model() { return kernel_->Get<GetCoolingDeckInfoLocalModel>(); }

  int Fetch(CoolingDeckType deckType) {
    // Starts at 1, which none of the tests expects, so a callback that never ran cannot pass for
    // success (0). The callback writes to this local by reference, so the answer has to arrive
    // during Settle. Edit works the same way.
    int result = 1;
    auto& step = kernel_->Get<GetCoolingDeckInfoQueueCommand>();
    step.RegisterOnEndOfExecuted([&](int code) { result = code; });
    step.SendProtocol(deckType);
    server_.Settle();
    return result;
  }

  template <class Step>
  int Edit(typename Step::Request request) {
    int result = 1;
    kernel_->Get<Step>().Send(std::move(request), [&](int code) { result = code; });
    server_.Settle();
    return result;
  }

  // Gives one string to compare before and after a step. It covers the decks and the available
  // heroes including their order, but not IsMasteryActive or UsableArcanes.
  std::string Stored(CoolingDeckType deckType) {
    const GetCoolingDeckInfoResultPackage& package = Model().GetPackage(deckType);
    return ToJson(package.DeckSets) + ToJson(package.AvlHeroes);
  }
};

// The client changes its own copy after an agreed edit instead of fetching again, so both sides
// must follow the same rules for displaced heroes and emptied slots. The test passes the same
// number as DeckID to the server and as index to the model, which relies on guild IDs counting up
// from 0.
TEST_F(CoolingServerTest, EditsAppliedLocallyAgreeWithTheNextFetch) {
  ASSERT_EQ(Fetch(Guild), 0);
  EXPECT_EQ(CountRequests("GetCoolingDeckInfo"), 1);
  const GetCoolingDeckInfoResultPackage& guild = Model().GetPackage(Guild);
  ASSERT_EQ(Model().GetCoolingDeckAmount(Guild), 4);
  EXPECT_TRUE(guild.IsMasteryActive);
  const int leader = devserver::kStartingHeroes.front();
  EXPECT_EQ(Model().GetHeroIDInDeck(Guild, 0, 0), leader);
  // Taken as a value before the edits, since putting this hero into a deck removes it from the
  // list it is read from.
  const int spare = guild.AvlHeroes.front();
  auto& parser = kernel_->Get<CoolingDeckParser>();
  EXPECT_EQ(parser.GetTeamSlotState(Guild, 0), TeamSlotState::HeroUnFinished);
  EXPECT_EQ(parser.GetTeamSlotState(Guild, 1), TeamSlotState::Empty);
  EXPECT_EQ(parser.FindFirstHeroInTeam(Guild, 1), kNoHero);

  // The edits build on one another: the spare hero displaces the leader from slot 0, which makes
  // the leader available for deck 1 further down. Changing the order would change what the later
  // requests mean.
  ASSERT_EQ(Edit<PutHeroToCoolingDeckQueueCommand>(
                {.DeckType = Guild, .DeckID = 0, .SelectedHeroID = spare, .TargetSlotIndex = 0}),
            0);
  Model().PutHeroToDeck(Guild, 0, spare, 0, Normal);
  ASSERT_EQ(Edit<SwapCoolingDeckHeroQueueCommand>(
                {.DeckType = Guild, .DeckID = 0, .SelectedSlotIndex = 0, .TargetSlotIndex = 7}),
            0);
  Model().SwapDeckHero(Guild, 0, 0, 7);
  ASSERT_EQ(Edit<RemoveCoolingDeckHeroQueueCommand>({.DeckType = Guild, .DeckID = 0, .SlotIndex = 1}), 0);
  Model().RemoveDeckHero(Guild, 0, 1);
  ASSERT_EQ(Edit<SwapCoolingHeroQueueCommand>({.DeckType = Guild, .DeckID = 1, .SlotID = 3, .SwapHeroID = leader}), 0);
  Model().SwapHeroWithPackage({.DeckType = Guild, .DeckID = 1, .SlotID = 3, .SwapHeroID = leader});
  ASSERT_EQ(Edit<SwitchCoolingArcaneQueueCommand>({.DeckType = Guild, .DeckID = 2, .ArcaneID = 2}), 0);
  Model().SwitchArcaneWithProtocol({.DeckID = 2, .CurrentArcaneID = ArcaneIDType::Heal}, Guild);
  // The snapshot has to be taken before the fetch, which overwrites the model with the server's
  // version.
  const std::string edited = Stored(Guild);
  ASSERT_EQ(Fetch(Guild), 0);
  EXPECT_EQ(Stored(Guild), edited);
}

TEST_F(CoolingServerTest, RestingUnknownAndSiblingsDecksAreRefused) {
  ASSERT_EQ(Fetch(ContestBattle), 0);
  EXPECT_FALSE(Model().GetPackage(ContestBattle).IsMasteryActive);
  EXPECT_EQ(Model().GetDeck(ContestBattle, 0).ArcaneID, ArcaneIDType::Heal);
  // Deck 0 carries Heal, which deck 1 may therefore not take; a deck may keep its own.
  EXPECT_EQ(Edit<SwitchCoolingArcaneQueueCommand>({.DeckType = ContestBattle, .DeckID = 1, .ArcaneID = 2}), -3);
  EXPECT_EQ(Edit<SwitchCoolingArcaneQueueCommand>({.DeckType = ContestBattle, .DeckID = 0, .ArcaneID = 2}), 0);
  // The contest's package has mastery inactive, and switching it is answered with -3, the same
  // code as for a sibling's arcane. Deck 7 does not exist, which gives -1.
  EXPECT_EQ(Edit<SwitchCoolingMasteryQueueCommand>({.DeckType = ContestBattle, .DeckID = 0}), -3);
  EXPECT_EQ(Edit<ClearCoolingDeckQueueCommand>({.DeckType = ContestBattle, .DeckID = 7}), -1);

  // Puts contest deck 2 to rest for 90 seconds on the server. The model learns of it through the
  // fetch that follows.
  server_.RunScriptCommand("cooling-rest", {"contest", "2", "90"});
  ASSERT_EQ(Fetch(ContestBattle), 0);
  auto& parser = kernel_->Get<CoolingDeckParser>();
  EXPECT_EQ(parser.GetCoolingRemainSeconds(ContestBattle, 2), 90);
  // Empty wins over Cooling: a deck without heroes reports Empty even while it still has 90
  // seconds to rest. An edit of it is refused all the same, with -2.
  EXPECT_EQ(parser.GetTeamSlotState(ContestBattle, 2), TeamSlotState::Empty);
  EXPECT_EQ(Edit<PutHeroToCoolingDeckQueueCommand>(
                {.DeckType = ContestBattle, .DeckID = 2, .SelectedHeroID = devserver::kStartingHeroes.front()}),
            -2);
  // A refused fetch must hand its code to the caller and keep the decks that were stored before.
  const std::string before = Stored(ContestBattle);
  server_.SetFault("GetCoolingDeckInfo", {.What = devserver::Fault::Kind::Refuse, .Value = -1});
  EXPECT_EQ(Fetch(ContestBattle), -1);
  EXPECT_EQ(Stored(ContestBattle), before);

  // One second more than the rest of 90. No fetch is needed for the deck to be ready, because the
  // parser compares its opening time with the clock.
  Wait(91);
  EXPECT_FALSE(parser.CheckTeamIsCooling(ContestBattle, 2));
  EXPECT_TRUE(errors_.Lines().empty());
}

TEST_F(CoolingServerTest, AnOpeningTimeThatCannotBeReadHasPassed) {
  // All thirteen slots are filled and no arcane is set, so once resting is ruled out the state is
  // ArcaneUnFinished. The deck gets no opening time, which costs one logged error and counts as a
  // time gone by.
  Model().SetPackage(Guild, {.DeckSets = {{.Heroes = Slots({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})}}});
  auto& parser = kernel_->Get<CoolingDeckParser>();
  {
    const LogCapture errors(LogLevelEnum::Error);
    EXPECT_EQ(parser.GetTeamSlotState(Guild, 0), TeamSlotState::ArcaneUnFinished);
    EXPECT_EQ(errors.Lines().size(), 1u);
  }
  const DateTime soon = kernel_->Get<GameDateTimeRegulator>().GetAccuracyServerTime().AddSeconds(30);
  // Neither this entry nor the stored deck names a DeckID, so they match on the default. With a
  // readable time 30 seconds ahead, Cooling now takes precedence over the missing arcane.
  Model().SetDeckOpeningTime(Guild, {{.ResetTime = DateTimeConverter::ConvertDateTimeToServerFormat(soon)}});
  EXPECT_EQ(parser.GetTeamSlotState(Guild, 0), TeamSlotState::Cooling);
  EXPECT_EQ(parser.GetDisplayCoolingTime(Guild, 0), kernel_->Get<TimeUnitParser>().ParseDefaultTime(30));
}

// The cooling bag in the lobby, on decks that the test stores as a fetch would.
class CoolingBagTest : public LobbyTest {
 protected:
  // A deck without a time has rested.
  void Store(CoolingDeckType deckType, std::vector<DeckSet> decks, std::vector<ArcaneIDType> usable = {}) {
    // The war's tips, which the first guild team of a build brings, have been seen.
    Get<SeenGuildWarHeroBagTutorialTxtModel>().HasSeen();
    // A missing time would be logged as an error when the parser reads it, so such decks get a
    // readable one a minute in the past.
    for (DeckSet& deck : decks) {
      if (deck.OpenTime.empty()) deck.OpenTime = RestingFor(-60);
    }
    Get<GetCoolingDeckInfoLocalModel>().SetPackage(deckType, {.IsMasteryActive = true,
                                                              .DeckSets = std::move(decks),
                                                              .AvlHeroes = {10022},
                                                              .UsableArcanes = std::move(usable)});
  }
  // Selects the deck in the bag's model without opening the panel. The selection stays in place
  // after the call, and later reads from the builder depend on it.
  std::vector<ArcaneIDType> Offered(CoolingDeckType deckType, int deckIndex) {
    Get<CoolingHeroBagLocalModel>().SetCurrentDeckInfo(deckType, deckIndex);
    return Get<CoolingHeroBagSwitchArcaneBuilder>().GetAvliableArcaneIDs();
  }
  std::string RestingFor(int seconds) {
    const DateTime end = Get<GameDateTimeRegulator>().GetAccuracyServerTime().AddSeconds(seconds);
    return DateTimeConverter::ConvertDateTimeToServerFormat(end);
  }
  // Also waits for the toast to leave, so that the next check cannot be met by the one before.
  void ExpectToast(std::string_view text) { Play(Format("wait toast/{0} 2\nwait no toast", text)); }
};

TEST_F(CoolingBagTest, AContestDeckIsOfferedNoArcaneOfItsSiblings) {
  using enum ArcaneIDType;
  const std::vector usable{Heal, DecAllHeroAtk, AddSwitchCard, AdditionalHighPoker};
  Store(ContestBattle, {{.DeckID = 0, .ArcaneID = AddSwitchCard}, {.DeckID = 1, .ArcaneID = Heal}, {.DeckID = 2}},
        usable);
  // Decks 0 and 1 hold AddSwitchCard and Heal, which leaves two of the four usable arcanes for
  // deck 2. Deck 0 loses just Heal, as its own arcane stays on offer. The order of the usable list
  // is kept.
  EXPECT_EQ(Offered(ContestBattle, 2), (std::vector{DecAllHeroAtk, AdditionalHighPoker}));
  EXPECT_EQ(Offered(ContestBattle, 0), (std::vector{DecAllHeroAtk, AddSwitchCard, AdditionalHighPoker}));
  // Guild decks may share an arcane: AddShield is still offered to deck 1 although deck 0 carries
  // it too.
  Store(Guild, {{.DeckID = 0, .ArcaneID = AddShield}, {.DeckID = 1, .ArcaneID = AddShield}}, {AddShield});
  EXPECT_EQ(Offered(Guild, 1), std::vector{AddShield});
  // Reads the guild deck that the Offered call above left selected.
  EXPECT_EQ(Get<CoolingHeroBagSwitchArcaneBuilder>().GetCurrentArcaneOpenMode(), ArcaneOpenMode::GuildBag);
}

TEST_F(CoolingBagTest, RefusalsAreToldAndChangeNothing) {
  Store(Guild, {{.DeckID = 0, .Heroes = Slots({10011, 10012})}});
  auto& bag = Get<CoolingHeroBagFacade>();
  bag.OpenPanel(Guild, 0);
  Play("wait hero_bag/deck/slot[1]/hero_10012\nserver refuse RemoveCoolingDeckHero -1");
  Get<HeroBagObserver>().OnNeedRemoveDeckHero(1);
  ExpectToast("@ButtonFailedInfo_1");
  // Code 4 brings no toast, unlike the -1 above. The request count of 1 shows that the clear was
  // really sent and not dropped by the bag.
  Play("expect hero_bag/deck/slot[1]/hero_10012\nserver refuse ClearCoolingDeck 4");
  Get<HeroBagObserver>().OnNeedClearDeck();
  Play("wait 1\nexpect no toast\nserver expect ClearCoolingDeck 1");
  EXPECT_EQ(Get<GetCoolingDeckInfoLocalModel>().GetHeroIDInDeck(Guild, 0, 1), 10012);

  // With 60 seconds left to rest, the bag turns edits down by itself: the toast appears, but no
  // request goes out and the arcane list stays shut.
  Get<GetCoolingDeckInfoLocalModel>().SetDeckOpeningTime(Guild, {{.DeckID = 0, .ResetTime = RestingFor(60)}});
  Get<HeroBagObserver>().OnNeedSetDeckHeroTransState(1, Evolve);
  ExpectToast("@GuildBattleTeamCoolDowning");
  Get<HeroBagObserver>().OnNeedSelectArcane();
  ExpectToast("@GuildBattleTeamCoolDowning");
  Play("server expect SetCoolingDeckSingleHeroEvoState 0\nexpect no arcane_list");
}

// An edit whose answer went unheard is told by the connection panel alone: no word says that it failed, since the
// server may well have done it.
TEST_F(CoolingBagTest, AnEditWhoseAnswerWentUnheardIsNotCalledFailed) {
  Store(Guild, {{.DeckID = 0, .ArcaneID = ArcaneIDType::Heal, .Heroes = Slots({10011, 10012})}}, {ArcaneIDType::Heal});
  Get<CoolingHeroBagFacade>().OpenPanel(Guild, 0);
  Play("wait hero_bag/deck/slot[1]/hero_10012");
  // Holds the server call, the action that triggers it and the text key that must not appear.
  const std::tuple<std::string, std::function<void()>, std::string> edits[] = {
      {"RemoveCoolingDeckHero", [] { Get<HeroBagObserver>().OnNeedRemoveDeckHero(1); }, "ButtonFailedInfo_1"},
      {"SetCoolingDeckSingleHeroEvoState", [] { Get<HeroBagObserver>().OnNeedSetDeckHeroTransState(0, Evolve); },
       "SwitchHeroSkillFailedInfo"},
      {"SetCoolingDeckSet",
       [] {
         // Pastes the deck's own two heroes in reverse order, which is a change that needs no
         // other hero.
         Get<HeroBagObserver>().OnNeedPaste({.HeroIDs = Slots({10012, 10011})});
       },
       "PasteTeamFailMessage"}};
  for (const auto& [call, edit, failed] : edits) {
    SCOPED_TRACE(call);
    Play(Format("allow \"{0}\"\nserver lose {0}", call));
    edit();
    // The half second gives a late failure message time to appear before the panel is confirmed.
    // Afterwards the count must still be 1, so confirming does not send the edit a second time.
    Play(Format("wait connection_failed 20\nwait 0.5\nexpect no @{0}\ntap connection_failed/confirm", failed));
    Play(Format("wait no connection_failed\nwait 1\nexpect no @{0}\nserver expect {1} 1", failed, call));
  }
}

// The arcane list hands back the deck's own arcane when the player changed nothing; the talents panel hands back its
// set at every close, and a set that did not change is still the player's word for the deck.
TEST_F(CoolingBagTest, TheDecksOwnArcaneSendsNothingAndEveryClosedSetIsSent) {
  Store(Guild, {{.DeckID = 0, .ArcaneID = ArcaneIDType::Heal, .Heroes = Slots({10011, 10012})}}, {ArcaneIDType::Heal});
  auto& bag = Get<CoolingHeroBagFacade>();
  bag.OpenPanel(Guild, 0);
  Play("wait hero_bag/deck/slot[1]/hero_10012");
  bag.OnNeedSwitchArcane(ArcaneIDType::Heal);
  Play("wait 0.5\nserver expect SwitchCoolingArcane 0");

  const std::string set = Get<GetCoolingDeckInfoLocalModel>().GetDeck(Guild, 0).Mastery;
  // Pairs each refusal code with its own message. The same unchanged set is sent on each pass,
  // which adds three requests to the count.
  for (const auto& [result, message] :
       {std::pair{-1, "@WarDeckUnableToFind"}, {-2, "@WarDeckCoolDowning"}, {-5, "@WarDeckCannotChangeMastery"}}) {
    Play(Format("server refuse SwitchCoolingMastery {0}", result));
    bag.OnNeedSwitchMastery(set);
    ExpectToast(message);
  }
  // A change that the bag has not drawn yet shows with the redraw that the agreed set brings.
  Get<GetCoolingDeckInfoLocalModel>().RemoveDeckHero(Guild, 0, 1);
  // Here the scripted answer is 0, so the switch counts as agreed. The model has already lost the
  // hero in slot 1 while the bag still draws it, which makes the redraw visible.
  Play("server refuse SwitchCoolingMastery 0\nexpect hero_bag/deck/slot[1]/hero_10012");
  bag.OnNeedSwitchMastery(set);
  // Four requests are the three refused ones and this agreed one.
  Play("wait hero_bag/deck/slot[1]/empty\nserver expect SwitchCoolingMastery 4");
}

TEST_F(CoolingBagTest, AHeroThatArrivesSpeaksAsLeaderOrAsOneSentOut) {
  Store(Guild, {{.DeckID = 0, .Heroes = Slots({kNoHero, 10012, 10013})}});
  Get<CoolingHeroBagFacade>().OpenPanel(Guild, 0);
  const auto voiced = [&] { return std::string(Get<SoundPlayer>().Source().LastOneShot().Key()); };
  // Both edits are given the answer 0 in advance, because Store fills just the local model and the
  // server's own decks need not match it.
  Play(
      "wait hero_bag/deck/slot[1]/hero_10012\nserver refuse PutHeroToCoolingDeck 0\nserver refuse SwapCoolingDeckHero "
      "0");
  Get<HeroBagObserver>().OnNeedSendPutHeroToDeckProtocol(10022, 0, Normal);
  Play("wait hero_bag/deck/slot[0]/hero_10022");
  EXPECT_TRUE(voiced().starts_with("voices/Beleader")) << voiced();
  // Hero 10013 moves from slot 2 to slot 7. Slot 0 is the leader's, so an arrival elsewhere plays
  // the Dispatched voice.
  Get<HeroBagObserver>().OnNeedSendSwapDeckHeroProtocol(2, 7);
  Play("wait hero_bag/deck/slot[7]/hero_10013");
  EXPECT_TRUE(voiced().starts_with("voices/Dispatched")) << voiced();
  // Store offers 10022 alone, and slot 0 was empty when it moved in, so no hero came back to the
  // list.
  EXPECT_EQ(Get<GetCoolingDeckInfoLocalModel>().GetPackage(Guild).AvlHeroes, std::vector<int>{});
}

// The steps of a resting deck go on once the bag has closed, but do not redraw another feature's deck.
TEST_F(CoolingBagTest, TheTimeLeftRedrawsOnlyTheBagThatShowsTheCoolingDeck) {
  Store(Guild, {{.DeckID = 0, .OpenTime = RestingFor(3), .Heroes = Slots({10011})}, {.DeckID = 1}});
  Get<CoolingHeroBagFacade>().OpenPanel(Guild, 0);
  // All thirteen slots are locked while the deck rests, although it holds one hero. The bag is
  // closed before the three seconds are over, so the countdown is still pending.
  Play("wait hero_bag/rest\nexpect hero_bag/deck/lock count 13\ntap hero_bag/close\nwait no hero_bag");
  OpenHeroBagData other{.RequiredData = {.DeckID = 105}};
  other.RequiredData.DeckData.HeroStatuses.resize(kDeckSlotCount);
  Get<HeroBagObserver>().OpenPanel(other);
  // Four seconds outlast the rest of three, so the pending step has run while the other bag was
  // open. Its DeckID of 105 must still be there.
  Play("wait 4\nexpect no hero_bag/rest");
  EXPECT_EQ(Get<HeroBagLocalModel>().OpenData.RequiredData.DeckID, 105);

  // On a deck that has rested, a pending step of another finds nothing to wait for and unlocks it once more.
  Get<GetCoolingDeckInfoLocalModel>().SetDeckOpeningTime(Guild, {{.DeckID = 0, .ResetTime = RestingFor(3)}});
  Get<CoolingHeroBagFacade>().OpenPanel(Guild, 0);
  // Moves to deck 1, which has rested, while deck 0 still has time left. The final wait again runs
  // past those three seconds, so the leftover step meets the other deck.
  Play("wait hero_bag/rest\ntap hero_bag/deck_button[1]\nwait no hero_bag/rest\nexpect no hero_bag/deck/lock\nwait 4");
  // Only the lobby's contest button has asked, once, for the contest's decks.
  Play("expect no hero_bag/rest\nexpect hero_bag/deck_button[1]/selected\nserver expect GetCoolingDeckInfo 1");
}

}  // namespace
}  // namespace zandrel
