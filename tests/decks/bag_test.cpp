#include "app/model/account_info.h"
#include "app/naming/modify_name_facade.h"
#include "decks/bag/pool_grid.h"
#include "decks/copy_bag_hero_observer.h"
#include "decks/main_bag/main_bag_data.h"
#include "decks/model/hero_bag_parser.h"
#include "decks/other_bag/hero_bag.h"
#include "decks/other_bag/other_bag.h"
#include "decks/player_bag_facade.h"
#include "driver/screen.h"
#include "engine/widgets/scroll_view.h"
#include "framework/inject/kernel.h"
#include "framework/text/format.h"
#include "heroes/model/hero_tables.h"
#include "heroes/model/player_heroes.h"
#include "tests/support/lobby_test.h"
#include "tests/support/log_capture.h"

namespace zandrel {
namespace {

using enum HeroTransState;

constexpr int kBrannoch = 10011;  // The first leader. Can evolve.
constexpr int kTheron = 10012;    // Beside him.
constexpr int kMaren = 10013;     // Cannot evolve.
constexpr int kKyrra = 10022;     // Not among the starting heroes.

class BagTest : public LobbyTest {
 protected:
  // Changes the account on the server, lets the game read it, and turns to the bag.
  void OpenBag(std::string_view script = "") {
    if (!script.empty()) {
      Play(script);
      Restart();
    }
    Play("swipe right\nwait 1");
  }

  std::vector<int> Deck() {
    return Get<GetHeroDeckLocalModel>().GetHeroTeamByDeckId(Get<HeroBagParser>().GetCurrentDeckId());
  }
  int Diamonds() { return Get<AccountInfo>().CurrentDiamonds; }
  void ExpectToast(std::string_view text) { Play(Format("wait toast/{0} 2\nwait no toast", text)); }
  void ExpectDialog(std::string_view key) { Play(Format("wait simple_dialog/@{0} 2\ntap simple_dialog/confirm", key)); }
  void SubmitName(std::string_view name) {
    Play("tap modify_name/name\nkey select-all\nkey backspace");
    driver_.Type(std::string(name));
    Play("tap modify_name/confirm");
  }
};

TEST(PoolGrid, PlacesCardsAndKnowsWhichRowsAreInSight) {
  const PoolGridShape grid{{200, 280}, 4};
  EXPECT_EQ(grid.PositionOf(5), (Vec2{-100, -420}));
  EXPECT_EQ(grid.PositionOf(3), (Vec2{300, -140}));
  EXPECT_EQ(grid.Height(9), 840);
  // The viewport's top, and the cards of 18 that a viewport of two rows' height then shows.
  const std::tuple<float, int, int> cases[] = {{-600, 0, 0}, {-500, 0, 4},   {0, 0, 8},     {1, 0, 12},
                                               {280, 4, 12}, {1000, 12, 18}, {1500, 18, 18}};
  for (const auto& [top, first, end] : cases) {
    const PoolGridShape::Range range = grid.InSight(18, top, 560);
    EXPECT_EQ(std::pair(range.First, range.End), std::pair(first, end)) << top;
  }
}

TEST_F(BagTest, ADragBegunAsThePageSlidesInScrollsItsList) {
  OpenBag();
  auto& list = *driver_.WaitFor("main_bag/bag").Get<ScrollView>();
  // At once, and a few frames into the slide from the lobby.
  for (const int frames : {0, 2, 10}) {
    list.SetOffset({});
    Play("tap lower_bar/tab[2]\nwait 1.5\ntap lower_bar/tab[1]");
    for (int frame = 0; frame < frames; ++frame) driver_.Frame();
    Play("swipe 360 1000 to 360 200 0.8\nwait 1");
    EXPECT_GT(list.Offset().y, 150) << frames;
  }
}

TEST_F(BagTest, HeroesAreSwappedRemovedAndPutBackAndTheServerAgrees) {
  OpenBag();
  Play("tap deck/slot[1]\ntap hero_detail/swap\nexpect no swap_hero/slot/hero_10012\ntap swap_hero/slot[1]");
  Play("wait no swap_hero\ntap deck/slot[1]\ntap hero_detail/swap\ntap swap_hero/close\nserver expect SwapDeckHero 0");
  Play("tap deck/slot[1]\ntap hero_detail/swap\ntap swap_hero/slot[0]\nwait deck/slot[0]/hero_10012");
  Play(
      "tap deck/slot[2]\ntap hero_detail/remove\ntap deck/slot[1]/card\ntap hero_detail/remove\nwait "
      "deck/slot[1]/empty");
  Play(
      "tap deck/slot[1]/empty\nwait 1\ntap owned/hero_10013\ntap hero_detail/swap\nwait no owned/hero_10013\nexpect no "
      "swap_hero");
  const std::vector<int> edited = Deck();
  EXPECT_EQ(std::vector(edited.begin(), edited.begin() + 3), (std::vector{kTheron, kMaren, kNoHero}));
  Restart();
  EXPECT_EQ(Deck(), edited);
}

// A tap on Cancel as soon as the choice of a slot opens, wherever in the button it lands, is the button's: the panel
// stays where it opens, so the button never moves from under the pointer between the press and the release.
TEST_F(BagTest, ATapAsSoonAsTheChoiceOfASlotOpensReachesItsButton) {
  OpenBag();
  ExpectATapAsSoonAsItShowsTakes(
      "swap_hero/close", [&] { Play("tap deck/slot[1]\ntap hero_detail/swap"); }, "expect no swap_hero");
  Play("server expect SwapDeckHero 0");
}

TEST_F(BagTest, ARefusedEditChangesNothingAndSaysSo) {
  OpenBag("server hero 10022 1 0\nserver hero 10011 5 0 1");
  const std::vector<int> before = Deck();
  const std::pair<std::string, std::string> edits[] = {
      {"RemoveDeckHero", "tap deck/slot[1]\ntap hero_detail/remove"},
      {"SwapDeckHero", "tap deck/slot[1]\ntap hero_detail/swap\ntap swap_hero/slot[5]"},
      {"PutHeroToDeck", "reveal hero_10022\ntap hero_10022\ntap hero_detail/swap\ntap swap_hero/slot[5]"}};
  for (const auto& [call, taps] : edits) {
    Play(Format("server refuse {0}\n{1}", call, taps));
    ExpectToast("\"*didn't work*\"");
    Play("expect no swap_hero\nexpect deck/slot count 13");
  }
  Play("server refuse SetSingleHeroEvoState\ntap deck/slot[0]\ntap hero_detail/evolve_tag");
  ExpectToast("@SwitchHeroSkillFailedInfo");
  Play("expect no hero_detail/evolve_tag/selected\ntap hero_detail/close");
  EXPECT_EQ(Get<HeroBagParser>().GetCurrentDeckHeroEvoState(0), Normal);

  // A swap that never arrives leaves the choice open over the cards as they were, to be tapped again or cancelled.
  Play("allow \"SwapDeckHero\"\nserver fail SwapDeckHero\n" + edits[1].second +
       "\ntap connection_failed/confirm\nexpect swap_hero/slot count 13\ntap swap_hero/close\nexpect no swap_hero");
  EXPECT_EQ(Deck(), before);
}

// An edit whose answer went unheard: once the panel is confirmed, the deck and its totals show what a fresh start
// shows.
TEST_F(BagTest, AnEditWhoseAnswerWentUnheardShowsTheDeckAsTheServerHoldsIt) {
  OpenBag("server hero 10022 1 0");
  const auto shown = [&] { return std::pair(Deck(), TextOf(driver_.WaitFor("deck/total_attack/label"))); };
  const std::pair<std::string, std::string> edits[] = {
      {"PutHeroToDeck", "reveal hero_10022\ntap hero_10022\ntap hero_detail/swap\ntap swap_hero/slot[5]"},
      {"SwapDeckHero", "tap deck/slot[2]\ntap hero_detail/swap\ntap swap_hero/slot[5]"},
      {"RemoveDeckHero", "tap deck/slot[1]\ntap hero_detail/remove"}};
  for (const auto& [call, taps] : edits) {
    SCOPED_TRACE(call);
    const auto before = shown();
    Play(Format("server delay {0} 16\n{1}\nwait connection_failed 20\nwait 3\ntap connection_failed/confirm", call,
                taps));
    Play(
        "wait no connection_failed\nwait 1\nif swap_hero tap swap_hero/close\nif hero_detail tap "
        "hero_detail/close\nwait 1");
    const auto after = shown();
    EXPECT_NE(after, before);
    Restart();
    OpenBag();
    EXPECT_EQ(shown(), after);
  }
}

// A hero put into a full deck whose answer timed out, the server doing it only after the first read again: once read
// again after it, the choice of a slot, which stood on the deck of before, is gone and the deck shows the hero, where
// the choice stayed open over the old hero and a second tap sent the put again.
TEST_F(BagTest, APutWhoseAnswerCameTooLateClosesItsChoiceOnTheDeckTheServerHolds) {
  OpenBag("server hero 10022 1 0");
  const std::vector<int> before = Deck();
  Play(R"(server delay PutHeroToDeck 20
          reveal hero_10022
          tap hero_10022
          tap hero_detail/swap
          tap swap_hero/slot[5]
          wait connection_failed 20
          tap connection_failed/confirm
          wait no connection_failed
          expect swap_hero
          wait no swap_hero 30
          server expect PutHeroToDeck 1)");
  EXPECT_NE(Deck(), before);
  const std::vector<int> after = Deck();
  EXPECT_TRUE(std::ranges::find(after, 10022) != after.end());
}

// A deck's unlock and a hero's form whose answer went unheard: the connection panel tells of it, and no word says that
// the edit failed, since the server may well have done it; once read again, the bag shows what it did.
TEST_F(BagTest, AnEditWhoseAnswerWentUnheardIsNotCalledFailed) {
  OpenBag("server balance Diamond 250\nserver hero 10011 5 0 1");
  const std::tuple<std::string, std::string, std::string> edits[] = {
      {"UnlockDeck", "tap select_deck\ntap deck_list/unlock[0]\ntap purchase_dialog/buy", "UnlockDeckFailed"},
      {"SetSingleHeroEvoState", "tap deck/slot[0]\ntap hero_detail/evolve_tag", "SwitchHeroSkillFailedInfo"}};
  for (const auto& [call, taps, failed] : edits) {
    SCOPED_TRACE(call);
    Play(Format(R"(allow "{0}"
                   server lose {0}
                   {1}
                   wait connection_failed 20
                   expect no @{2}
                   wait 1
                   expect no @{2}
                   tap connection_failed/confirm
                   wait no connection_failed
                   wait 1
                   expect no @{2}
                   server expect {0} 1
                   if hero_detail tap hero_detail/close
                   if deck_list tap deck_list/close)",
                call, taps, failed));
  }
  Play("expect currency_bar/diamonds \"50\"");
  EXPECT_EQ(Get<HeroBagParser>().GetCurrentDeckHeroEvoState(0), HeroTransState::Evolve);
}

// So too a paste: the menu stays, and nothing says that the paste failed.
TEST_F(BagTest, APasteWhoseAnswerWentUnheardIsNotCalledFailed) {
  OpenBag();
  Get<CopyBagHeroObserver>().Copy({ArcaneIDType::EnhanceStrikeAttack, "9-9", {kKyrra, kBrannoch}});
  ExpectToast("@CopeTeamSuccessMessage");
  Play(R"(allow "SetDeckSet"
          server lose SetDeckSet
          tap deck_menu
          tap deck_actions/paste
          wait connection_failed 20
          expect no @PasteTeamFailMessage
          tap connection_failed/confirm
          wait no connection_failed
          wait 1
          expect no @PasteTeamFailMessage
          server expect SetDeckSet 1)");
}

TEST_F(BagTest, DecksUnlockInOrderAndOnlyWhenPaidFor) {
  const std::string buy = "tap select_deck\ntap deck_list/unlock[0]\ntap purchase_dialog/buy";
  OpenBag("server balance Diamond 250");
  Play("tap select_deck\ntap deck_list/unlock[1]");
  ExpectToast("@UnlockDeckByOrder");
  Play("server refuse UnlockDeck\n" + buy);
  ExpectToast("@UnlockDeckFailed");
  EXPECT_EQ(Diamonds(), 250);
  Play(buy);
  ExpectToast("@UnlockDeckSuccess");
  Play("expect currency_bar/diamonds \"50\"\n" + buy);
  ExpectToast("@NotEnoughDiamond");
  Play("server expect UnlockDeck 2");

  // The server does not take the client's word for the balance, nor for which decks are open.
  Get<AccountInfo>().CurrentDiamonds = 1000;
  Play(buy);
  ExpectToast("@UnlockDeckFailed");
  Get<GetPlayerDeckStatesProtocolModel>().UnlockDeck(4);
  Play("tap select_deck\ntap deck_list/select[4]\nwait 1\nexpect deck_name \"Deck 1\"");

  const auto callsOfSwitch = [&](int index) {
    return CallsDuring([&] {
      Play(Format("tap select_deck\ntap deck_list/select[{0}]\nwait \"Deck {1}\"\nwait 1", index, index + 1));
    });
  };
  EXPECT_TRUE(Contains(callsOfSwitch(3), std::string("GetDeck")));
  EXPECT_FALSE(Contains(callsOfSwitch(0), std::string("GetDeck")));
}

TEST_F(BagTest, ADeckThatCannotBeFetchedIsNotSwitchedTo) {
  OpenBag();
  Play("allow \"GetDeck\"\nserver fail GetDeck\ntap select_deck\ntap deck_list/select[1]\nwait 2");
  Play("server expect SetCurrentDeck 0");
  EXPECT_EQ(Get<HeroBagParser>().GetCurrentDeckIndex(), 0);
}

TEST_F(BagTest, ASwitchWhoseAnswerWentUnheardShowsTheDeckThatBattlesUse) {
  OpenBag();
  Play(R"(server delay SetCurrentDeck 16
          tap select_deck
          tap deck_list/select[1]
          wait connection_failed 20
          wait 3
          tap connection_failed/confirm
          wait no connection_failed
          wait 1
          expect deck_name "Deck 2"
          shot deck-switch-unheard)");
  EXPECT_EQ(Get<HeroBagParser>().GetCurrentDeckIndex(), 1);
  Play("server expect SetCurrentDeck 1");
}

TEST_F(BagTest, NamingADeckIsFreeHoweverPoorThePlayer) {
  OpenBag("server balance Diamond 0");
  Get<AccountInfo>().ModifyCount = 2;
  const std::pair<const char*, const char*> refused[] = {{"", "EnterNameIsEmpty"},
                                                         {"a b", "EnterNameFailed"},
                                                         {"一二三四五六七八九", "EnterNameIsOutOfRange"},
                                                         {"Fine", "EnterNameIsOneChar"}};
  Play("server refuse ModifyDeckName");
  for (const auto& [name, key] : refused) {
    Play("tap rename");
    SubmitName(name);
    ExpectDialog(key);
    Play("expect deck_name \"Deck 1\"");
  }
  for (const char* name : {"X", "一二三四五六七八", "<b>WWWWWWWWWWWWW"}) {
    Play("tap rename");
    SubmitName(name);
    Play(Format("wait deck_name/\"{0}\" 2", name));
  }
}

TEST_F(BagTest, APasteLeavesOutWhatThePlayerCannotUse) {
  OpenBag();
  auto& clipboard = Get<CopyBagHeroObserver>();
  const GetHeroDeckProtocolData before = Get<GetHeroDeckLocalModel>().GetTargetDeckTeamState(0);
  clipboard.Copy({.HeroIDs = {kTheron, kTheron}});
  ExpectToast("@BagDeckCannotCopeDeck");
  Play("tap deck_menu\nexpect deck_actions/paste disabled\ntap at 100 900");

  LogCapture log;
  clipboard.Copy({ArcaneIDType::EnhanceStrikeAttack, "9-9", {kTheron, kKyrra, kBrannoch}});
  EXPECT_TRUE(Contains(log.Lines(), std::string("Wrong Copy Data: hero amount: 3 not equals 13")));
  ExpectToast("@CopeTeamSuccessMessage");
  Play("server refuse SetDeckSet\ntap deck_menu\ntap deck_actions/paste");
  ExpectToast("@PasteTeamFailMessage");
  EXPECT_EQ(Deck()[0], kBrannoch);

  Play("tap deck_menu\ntap deck_actions/paste");
  ExpectToast("@PasteTeamFailMessage2");
  std::vector<int> expected{kTheron, kNoHero, kBrannoch};
  expected.resize(kDeckSlotCount, kNoHero);
  EXPECT_EQ(Deck(), expected);
  EXPECT_EQ(Get<GetHeroDeckLocalModel>().GetArcaneIdByDeckId(0), before.ArcaneID);
  EXPECT_EQ(Get<GetHeroDeckLocalModel>().GetMasterySet(0), before.MasterySet);
}

TEST_F(BagTest, TheFilterKeepsHeroesThatMatchEveryCategory) {
  std::vector<int> all;
  for (const HeroState& hero : Get<GetPlayerAllHeroesInfoLocalModel>().GetAllHumanStates()) all.push_back(hero.HeroID);
  using Hero = HeroInformationData;
  const std::pair<HeroFilterOptionsData, bool (*)(const Hero&)> cases[] = {
      {{}, [](const Hero&) { return true; }},
      {{.HeroTransStates = {Evolve, Normal}}, [](const Hero&) { return true; }},
      {{.HeroTransStates = {Evolve}}, [](const Hero& hero) { return hero.CanEvolve(); }},
      {{.HeroRarities = {HeroRarity::Epic, HeroRarity::Legend}, .HeroCountries = {HeroCountry::Odin}},
       [](const Hero& hero) { return hero.HeroRarity >= HeroRarity::Epic && hero.Country == HeroCountry::Odin; }}};
  const auto& filter = Get<HeroFilterHeroIDParser>();
  for (const auto& [options, stays] : cases) {
    std::vector<int> expected = all;
    std::erase_if(expected, [&](int id) { return !stays(Get<HeroInformationTable>().GetInformationDataByHeroId(id)); });
    EXPECT_EQ(filter.Filter(all, options), expected);
  }
  EXPECT_TRUE(Contains(filter.Filter(all, {.SkillEffectFilterTypes = {HeroSkillEffectFilterType::Atk}}), kBrannoch));
  EXPECT_FALSE(Contains(filter.Filter(all, {.SkillEffectFilterTypes = {HeroSkillEffectFilterType::Curse}}), kBrannoch));
}

TEST_F(BagTest, ThePoolFollowsTheConfirmedFilterAndTheSortButton) {
  OpenBag("server hero 10022 9 0\nserver hero 30011 6 0 1\nserver hero 41001 9 0");
  const auto pool = [] { return Get<MainHeroBagPoolDataBuilder>().BuildViewData(); };
  const auto ids = [&] {
    std::vector<int> heroIds;
    for (const CharacterContentData& card : pool().Owned) heroIds.push_back(card.HeroId);
    return heroIds;
  };
  EXPECT_EQ(ids(), (std::vector{41001, kKyrra, 30011}));
  Play("repeat 2 tap sort");
  EXPECT_EQ(ids(), (std::vector{kKyrra, 30011, 41001}));
  Play("tap sort\nexpect deck/slot[0]/health\nrepeat 4 tap sort\nexpect sort/@BagSkillOrderByLevel");

  Play(
      "tap filter\ntap @HeroRarityEpic\ntap hero_filter/close\nexpect no filtered\ntap filter\nexpect no "
      "hero_filter/selected");
  Play(
      "tap @HeroRarityEpic\ntap @BagSkillOrderByFilterEvolution\nrepeat 2 tap @HeroCountryOdin\ntap "
      "hero_filter/confirm");
  Play("expect filtered\nexpect owned/hero_30011\nexpect no owned/hero_41001\nexpect owned_info \"*16/40*\"");
  EXPECT_EQ(pool().Owned.at(0).TransState, Evolve);
  Play(
      "tap filter\nexpect hero_filter/selected count 2\ntap hero_filter/reset\ntap hero_filter/confirm\nexpect no "
      "filtered");

  // Only the rows in sight have cards.
  Play("expect no not_owned/card\nrepeat 4 swipe up\nwait 2\nexpect no owned/card\nwait not_owned/hero_10024");
}

TEST_F(BagTest, RedDotsLeadToEachPageOfTheBag) {
  OpenBag();
  auto& screen = Get<PlayerBagFacade>();
  Play("expect bag_tabs/tab count 3\nexpect bag_tabs/dot count 1\nexpect deck/mastery/dot");  // Heroes, emotes, skins.
  Get<AccountInfo>().PlayerLv = 0;  // No talent point to spend.
  screen.RebuildCurrentBag();
  Play("expect no bag_tabs/dot\nexpect no lower_bar/tab[1]/dot");
  Get<HintNewHeroLocalTxtModel>().WriteNewHeroData(kKyrra);
  screen.RefreshBagHint();
  Play(
      "expect bag_tabs/dot\nexpect lower_bar/tab[1]/dot\nrepeat 4 swipe up\nwait 2\ntap hero_10022\ntap "
      "hero_detail/close\nexpect no lower_bar/tab[1]/dot");

  std::string heard;
  auto& tabs = BuildView<BagPageView>("decks/bag_tabs", *driver_.WaitFor("main_bag").Parent());
  tabs.Hide();
  screen.AddPage(PlayerBagPageState::Poker, {.Tabs = tabs,
                                             .Open = [&] { tabs.Show(); },
                                             .Close = [&] { tabs.Hide(); },
                                             .Rebuild = [&] { heard += "rebuild"; },
                                             .HasHint = [] { return true; }});
  screen.RefreshBagHint();
  Play(
      "expect lower_bar/tab[1]/dot\nexpect no bag_tabs/tab[0]/dot\nexpect bag_tabs/tab[2]/dot\ntap @DeckSkin\nexpect "
      "no main_bag");
  screen.RebuildCurrentBag();
  EXPECT_EQ(heard, "rebuild");
  Play("tap bag_tabs/@DeckHeroTitle\nexpect main_bag/bag_tabs/tab[0]/selected");
  EXPECT_FALSE(tabs.IsActive());
}

TEST_F(BagTest, TheHeroesTabInFrontLeadsToWhatLitItsDot) {
  constexpr int kOrrin = 30011;  // Won after the starting heroes, so he waits in the pool below the deck.
  OpenBag(Format("server hero {0} 1 0", kOrrin));
  const auto offset = [this] { return driver_.WaitFor("main_bag/bag").Get<ScrollView>()->Offset().y; };
  auto& screen = Get<PlayerBagFacade>();
  Get<AccountInfo>().PlayerLv = 0;  // No talent point to spend: only a new hero down in the pool lights the tab.
  Get<HintNewHeroLocalTxtModel>().WriteNewHeroData(kOrrin);
  screen.RebuildCurrentBag();
  Play("expect bag_tabs/tab[0]/dot\ntap bag_tabs/tab[0]\nwait 1");
  const float atNewHero = offset();
  EXPECT_GT(atNewHero, 0);
  Play("tap hero_30011/hint\ntap hero_detail/close\nexpect no bag_tabs/tab[0]/dot");

  // With its dot out, the tab in front does nothing.
  Play("tap bag_tabs/tab[0]\nwait 1");
  EXPECT_EQ(offset(), atNewHero);
  // A dot in the deck's part, the talents', leads back up to it.
  Get<AccountInfo>().PlayerLv = 5;
  screen.RebuildCurrentBag();
  Play("tap bag_tabs/tab[0]\nwait 1\nexpect deck/mastery/dot");
  EXPECT_EQ(offset(), 0);
}

TEST_F(BagTest, ThePlayersNameCostsMoreWithEachChange) {
  Play("server balance Diamond 150");
  Restart();
  auto& rename = Get<PlayerModifyNameFacade>();
  rename.OpenModifyNameDialog();
  Play("wait modify_name/@ModifyPlayerNameForFree\nexpect no modify_name/price");
  SubmitName("A");
  ExpectDialog("EnterNameIsOneChar");
  SubmitName("Ash");
  ExpectDialog("SuccessModifyPlayerName");
  Play("expect no modify_name\nexpect player_bar/\"Ash\"");

  rename.OpenModifyNameDialog();
  Play("expect modify_name/price \"100\"\nshot rename-player\nserver refuse ModifyPlayerName");
  SubmitName("Birch");
  ExpectDialog("EnterNameViolation");
  EXPECT_EQ(Get<AccountInfo>().Name, "Ash");
  SubmitName("Birch");
  ExpectDialog("SuccessModifyPlayerName");
  Play("expect currency_bar/diamonds \"50\"");

  // An empty price list leaves the known prices in force.
  Get<PlayerModifyNameCostSetting>().SetCosts({});
  rename.OpenModifyNameDialog();
  SubmitName("");
  ExpectDialog("CreditIsNotSufficient");
  Play("server expect ModifyPlayerName 3");
  EXPECT_EQ(Get<PlayerModifyNameCostSetting>().GetCost(99), 500);
  EXPECT_EQ(Get<PlayerModifyNameCostSetting>().GetCost(-1), 0);
}

TEST_F(BagTest, ANameChangeWhoseAnswerWentUnheardShowsAsTheServerMadeIt) {
  Play("server balance Diamond 150");
  Restart();
  Get<PlayerModifyNameFacade>().OpenModifyNameDialog();
  Play("wait modify_name/@ModifyPlayerNameForFree\nserver delay ModifyPlayerName 16");
  SubmitName("Ash");
  Play("wait connection_failed 20\nwait 3\ntap connection_failed/confirm");
  // The free change was made: the dialog that offered it closes, and its second tap can't spend 100 under it.
  Play("wait no modify_name 2\nexpect player_bar/\"Ash\"\nexpect currency_bar/diamonds \"150\"");
  Get<PlayerModifyNameFacade>().OpenModifyNameDialog();
  Play("wait modify_name\nexpect modify_name/price \"100\"\nserver expect ModifyPlayerName 1");
}

// A lent deck of the starting heroes at level 7, whose third slot is locked.
class OtherBagTest : public BagTest {
 protected:
  void SetUp() override {
    BagTest::SetUp();
    OpenHeroBagData& data = Get<HeroBagLocalModel>().OpenData;
    for (const int heroId : Deck()) data.RequiredData.DeckData.HeroStatuses.push_back({{heroId, 7}});
    data.RequiredData.HeroStatusesInPool = {{kKyrra, 7}};
    data.OptionalData = {.MasterySet = "own", .LockedDeckSlotIndexes = {2}, .LockedDeckSlotPopMsgKey = "Unlock"};
  }

  HeroBagDeckHeroStatus& Slot(int slot) {
    return Get<HeroBagLocalModel>().OpenData.RequiredData.DeckData.HeroStatuses[slot];
  }
};

TEST_F(OtherBagTest, ShowsLentHeroesAtTheirLentLevels) {
  const HeroBagDeckViewData full = Get<HeroBagDeckDataBuilder>().BuildViewData();
  EXPECT_EQ(full.Heroes[0]->Level, 7);
  EXPECT_FALSE(full.Heroes[0]->IsExpActive);
  EXPECT_EQ(full.Heroes[0]->RoofType, CharacterRoofType::EvolveLocked);
  Slot(4) = {};
  Get<HeroBagLocalModel>().OpenData.OptionalData.SelectorType = HeroBagSelectorType::Buttons;
  Get<HeroBagLocalModel>().OpenData.OptionalData.DeckAmount = 3;
  const HeroBagDeckViewData data = Get<HeroBagDeckDataBuilder>().BuildViewData();
  EXPECT_EQ(data.StatusData.HP, full.StatusData.HP - full.Heroes[4]->Hp);

  OpenBag();
  int chosen = -1;
  auto& view = *driver_.WaitFor("main_bag/deck").Get<HeroBagDeckView>();
  view.SetActions({.SelectDeck = [&](int index) { chosen = index; }});
  view.SetData(data);
  Play(
      "expect deck/slot[4]/empty\nexpect deck/slot[2]/lock\nexpect no deck/mastery\nexpect no deck_name\nshot "
      "other-bag\ntap deck_button[2]");
  EXPECT_EQ(chosen, 2);
}

TEST_F(OtherBagTest, LockedSlotsTakeNoPartInASwap) {
  std::string asked;
  Get<HeroBagObserver>().OnNeedSendSwapDeckHeroProtocol = [&](int from, int to) {
    asked += Format("{0}>{1} ", from, to);
  };
  Get<HeroBagObserver>().OnNeedSendPutHeroToDeckProtocol = [&](int heroId, int to, HeroTransState) {
    asked += Format("{0}>{1} ", heroId, to);
  };
  auto& swap = Get<HeroBagSwapHeroHandler>();
  swap.StartSwapDeckHeroFlow(2);
  ExpectToast("@Unlock");
  Play("expect no swap_hero");
  swap.StartSwapDeckHeroFlow(3);
  Play("tap swap_hero/slot[0]\ntap swap_hero/slot[1]\ntap swap_hero/slot[2]\nexpect no swap_hero");
  swap.StartPutHeroToDeckFlow(kKyrra, Normal);
  Play("tap swap_hero/slot[0]\ntap swap_hero/close");
  Slot(4) = Slot(9) = {};
  swap.StartPutHeroToDeckFlow(kKyrra, Normal);
  Play("expect no swap_hero");
  EXPECT_EQ(asked, "3>0 3>1 10022>0 10022>4 ");
}

TEST_F(OtherBagTest, APasteKeepsLockedHeroesAndDropsThoseNotOffered) {
  CopyBagHeroData pasted;
  Get<HeroBagObserver>().OnNeedPaste = [&](const CopyBagHeroData& copy) { pasted = copy; };
  Get<CopyBagHeroObserver>().Copy({ArcaneIDType::Heal, "9-9", {kKyrra, 41001, kTheron, kMaren, kBrannoch}});
  Get<HeroBagCopyPasteHandler>().PasteDeck();
  std::vector<int> expected{kKyrra, kNoHero, kMaren, kNoHero, kBrannoch};
  expected.resize(kDeckSlotCount, kNoHero);
  EXPECT_EQ(pasted.HeroIDs, expected);
  EXPECT_EQ(pasted.ArcaneID, ArcaneIDType::None);
  EXPECT_EQ(pasted.MasterySet, "own");

  Get<HeroBagCopyPasteHandler>().CopyDeck();
  EXPECT_EQ(Get<CopyBagHeroObserver>().GetCopyData(0).HeroIDs, Deck());
}

TEST(HeroBagSort, SkipsExcludedAbilitiesAndEndsAfterOneRound) {
  using enum CharacterAbilityType;
  const auto pressesFrom = [](std::vector<CharacterAbilityType> excluded) {
    HeroBagLocalModel model;
    model.OpenData.OptionalData.ExcludedSortAbilityTypes = std::move(excluded);
    std::vector<CharacterAbilityType> seen{model.GetSortAbilityType()};
    for (int press = 0; press < 5; ++press) {
      model.SwitchToNextSortAbilityType();
      seen.push_back(model.GetSortAbilityType());
    }
    return seen;
  };
  EXPECT_EQ(pressesFrom({Level, RankDec}), (std::vector{RankAdd, Hp, Attack, Shield, Skill, RankAdd}));
  EXPECT_EQ(pressesFrom({RankAdd, RankDec, Hp, Attack, Shield, Skill}), std::vector<CharacterAbilityType>(6, Level));
  EXPECT_EQ(pressesFrom(EnumValues<CharacterAbilityType>()), std::vector<CharacterAbilityType>(6, Level));

  // Each deck keeps its own, and one in use stays until the next press.
  HeroBagLocalModel model;
  model.SwitchToNextSortAbilityType();
  model.OpenData.RequiredData.DeckID = 9;
  EXPECT_EQ(model.GetSortAbilityType(), Level);
  model.OpenData.RequiredData.DeckID = 0;
  model.OpenData.OptionalData.ExcludedSortAbilityTypes = {RankAdd};
  EXPECT_EQ(model.GetSortAbilityType(), RankAdd);
  model.SwitchToNextSortAbilityType();
  EXPECT_EQ(model.GetSortAbilityType(), RankDec);
}

// The reusable bag, opened as another feature opens it, on a lent deck of the starting heroes.
class HeroBagTest : public BagTest {
 protected:
  OpenHeroBagData Lent() {
    OpenHeroBagData data{.RequiredData = {.DeckID = 105}};
    for (const int heroId : Deck()) data.RequiredData.DeckData.HeroStatuses.push_back({{heroId, 7}});
    data.RequiredData.HeroStatusesInPool = {{kKyrra, 7}};
    return data;
  }

  HeroBagObserver& Owner() { return Get<HeroBagObserver>(); }
  const OpenHeroBagOptionalData& Shown() { return Get<HeroBagLocalModel>().Options(); }
  float ScrollOffset() { return driver_.WaitFor("hero_bag/bag").Get<ScrollView>()->Offset().y; }
};

TEST_F(HeroBagTest, OpensAsItsOptionsSayAndShowsOwnHeroesAtTheirLevels) {
  Play("server hero 10012 9 0 2");
  Restart();
  OpenHeroBagData data = Lent();
  Owner().OpenPanel(data);
  Play(
      "wait hero_bag\nexpect no hero_bag/deck_buttons/deck_button\nexpect no hero_bag/deck_title\nexpect no "
      "hero_bag/rest");
  Play("expect no hero_bag/clear\nexpect no hero_bag/mastery\nexpect hero_bag/sort/label @BagSkillOrderByLevel");
  Play("expect hero_bag/deck/hero_10012/level \"Lv7\"\nexpect hero_bag/pool_title @ChallengeCanUseHero");

  data.OptionalData.EnableOwnedRelatedInfo = true;
  data.RequiredData.HeroStatusesInPool = {{kTheron, 1}};
  data.RequiredData.DeckData.HeroStatuses[1] = {};
  Owner().RefreshPanel(data);
  Play("wait hero_bag/owned/hero_10012\nexpect hero_bag/owned/hero_10012/level \"Lv9\"");
  EXPECT_EQ(data.RequiredData.HeroStatusesInPool[0].Lv, 1);
  EXPECT_EQ(Get<HeroBagLocalModel>().OpenData.RequiredData.HeroStatusesInPool[0].EvoLv, 2);
  Play("expect hero_bag/deck/slot[1]/empty\nshot reusable-bag");

  // A challenge's fixed forms: no card of the bag offers the switch.
  Play("tap hero_bag/deck/hero_10011\nwait hero_detail/evolve_tag\ntap hero_detail/close\nwait no hero_detail");
  data.OptionalData.DisableSwitchHeroTransState = true;
  Owner().RefreshPanel(data);
  Play("tap hero_bag/deck/hero_10011\nwait hero_detail\nexpect no forms\ntap hero_detail/close\nwait no hero_detail");
  Play("tap hero_bag/owned/hero_10012\nwait hero_detail\nexpect no forms\ntap hero_detail/close\nwait no hero_detail");

  int closed = 0;
  Owner().OnPanelClosed = [&] { ++closed; };
  Play("tap hero_bag/close\nwait no hero_bag");
  Owner().ClosePanel();
  EXPECT_EQ(closed, 1);
}

// An empty pool says why: the filter hides its heroes, or the opener offers no other.
TEST_F(HeroBagTest, AnEmptyPoolSaysWhetherTheFilterHidesItsHeroes) {
  OpenHeroBagData data = Lent();
  Owner().OpenPanel(data);
  Play("wait hero_bag/owned/hero_10022\nexpect no hero_bag/no_heroes");
  Play("tap hero_bag/filter\ntap @HeroRarityLegend\ntap hero_filter/confirm\nwait no hero_bag/owned/hero_10022");
  Play("expect hero_bag/no_heroes/message @BagPoolFilteredEmpty\ntap hero_bag/filter\ntap hero_filter/reset");
  Play("tap hero_filter/confirm\nwait hero_bag/owned/hero_10022");
  data.RequiredData.HeroStatusesInPool.clear();
  Owner().RefreshPanel(data);
  Play("wait hero_bag/no_heroes\nexpect hero_bag/no_heroes/message @HeroBagPoolEmpty\nshot reusable-bag-empty");
}

TEST_F(HeroBagTest, TheDropListUnlocksAndRenamesTheOpenersDecks) {
  std::vector<DeckState> states;
  for (int deckId = 103; deckId <= 108; ++deckId) states.push_back({deckId, "", deckId >= 107});
  Get<GetPlayerDeckStatesProtocolModel>().SetStates(states);
  Get<GetUnlockDeckPriceDefineProtocolModel>().SetDefines({{107, {CurrencyType::Diamond, 50}}});
  OpenHeroBagData data = Lent();
  data.OptionalData = {.SelectorType = HeroBagSelectorType::DropList,
                       .DeckAmount = 6,
                       .UnlockedDeckAmount = 4,
                       .SelectedDeckIndex = 2,
                       .DeckNames = {"A", "B", "C", "D", "E", "F"}};
  int selected = -1;
  Owner().OnNeedSelectDeck = [&](int index) { selected = index; };
  Owner().OpenPanel(data);
  Play(
      "wait hero_bag/deck_name/\"C\"\ntap hero_bag/select_deck\nexpect deck_list/unlock count 2\ntap "
      "deck_list/select[1]");
  EXPECT_EQ(selected, 1);

  // Entry 4 is deck 107, the only one with a price: the server's agreement opens it.
  Play("server refuse UnlockDeck 0\ntap hero_bag/select_deck\ntap deck_list/unlock[0]\ntap purchase_dialog/buy");
  ExpectToast("@UnlockDeckSuccess");
  EXPECT_EQ(Shown().UnlockedDeckAmount, 5);
  Play("tap hero_bag/select_deck\nexpect deck_list/unlock count 1\ntap at 360 1200");

  Play("server refuse ModifyDeckName 0\ntap hero_bag/rename");
  SubmitName("Vanguard");
  Play("wait hero_bag/deck_name/\"Vanguard\"");
  EXPECT_EQ(Shown().DeckNames[2], "Vanguard");
  EXPECT_EQ(data.OptionalData.DeckNames[2], "C");

  data.OptionalData.DeckNames.clear();
  Owner().RefreshPanel(data);
  Play("tap hero_bag/rename");
  SubmitName("Rearguard");
  Play("wait 1\nserver expect ModifyDeckName 2");
  EXPECT_TRUE(Shown().DeckNames.empty());
}

TEST_F(HeroBagTest, ClearsOnlyWhenAllowedAndConfirmed) {
  OpenHeroBagData data = Lent();
  data.OptionalData.HasClearButton = true;
  int cleared = 0;
  Owner().OnNeedClearDeck = [&] { ++cleared; };
  Owner().OpenPanel(data);
  Play("tap hero_bag/clear\ntap double_check_dialog/cancel\ntap hero_bag/clear\ntap double_check_dialog/confirm");
  EXPECT_EQ(cleared, 1);
  Play("tap hero_bag/deck_menu\ntap deck_actions/clear\ntap double_check_dialog/confirm");
  EXPECT_EQ(cleared, 2);

  data.OptionalData.EnableClear = false;
  Owner().RefreshPanel(data);
  Play("tap hero_bag/clear\nwait 0.5\nexpect no double_check_dialog");
  Play("tap hero_bag/deck_menu\nexpect deck_actions/clear disabled");
  EXPECT_EQ(cleared, 2);
}

TEST_F(HeroBagTest, ARedrawKeepsTheScrollAndAnOpeningGoesBackToTheTop) {
  OpenHeroBagData data = Lent();
  for (const HeroInformationData& hero : Get<HeroInformationTable>().GetHeroesInformation())
    data.RequiredData.HeroStatusesInPool.push_back({hero.HeroId, 3});
  Owner().OpenPanel(data);
  Play("wait hero_bag\nswipe 360 900 up 600\nwait 5");
  const float scrolled = ScrollOffset();
  EXPECT_GT(scrolled, 300);
  data.RequiredData.HeroStatusesInPool.front().Lv = 4;
  Owner().RefreshPanel(data);
  Play("wait 0.5");
  EXPECT_NEAR(ScrollOffset(), scrolled, 0.5);
  Owner().OpenPanel(data);
  Play("wait 0.5");
  EXPECT_NEAR(ScrollOffset(), 0, 0.5);
}

}  // namespace
}  // namespace zandrel
