/*
 * Drives the hero screens of a running lobby through short scripts of taps, waits and
 * expectations, then checks the result in the widgets, the game's own models and the calls sent to
 * the server. State comes in by two ways: a server script followed by a restart, which the game
 * then reads, or a direct write to the local hero state, which needs no restart. Cards are mostly
 * opened straight through the observer, so a test starts on the page it is about. The steps of a
 * script run in order, and many tests lean on what their earlier steps left on the screen.
 */
#include "app/model/account_info.h"
#include "app/model/analytics.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/assets/templates.h"
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "framework/launch_options.h"
#include "framework/text/format.h"
#include "heroes/hero_card_detail_observer.h"
#include "heroes/model/hero_achievements.h"
#include "heroes/model/hero_keywords.h"
#include "heroes/model/player_heroes.h"
#include "heroes/widgets/evo_icon_view.h"
#include "heroes/widgets/hero_portraits.h"
#include "tests/support/lobby_test.h"

namespace zandrel {
namespace {

using enum HeroBagGroupType;
using enum HeroTransState;

constexpr int kBrannoch = 10011;  // Can evolve.
constexpr int kMaren = 10013;     // Cannot.

// The helpers share one pattern: prepare the state, open a card, play steps, compare. Given
// restarts the game, so it comes before Open, never while a card is under test.
class HeroScreensTest : public LobbyTest {
 protected:
  // Changes the account on the server, and lets the game read it.
  void Given(std::string_view script) {
    Play(script);
    Restart();
  }

  // The default options apply only when the argument is left out. Passing {.HeroLevel = 7}
  // replaces the whole set, so EnableOwnedRelatedInfo is then no longer switched on by this
  // default and must be named again where it is wanted. The wait lets the caller's steps begin on
  // a card that is there.
  void Open(int heroId, HeroBagGroupType type = BagPool,
            const OpenHeroCardDetailOptionalData& options = {.EnableOwnedRelatedInfo = true}) {
    Get<HeroCardDetailObserver>().OpenPanel({heroId, type}, options);
    Play("wait hero_detail");
  }

  // Returns a reference into the game's local model, so a test can put a hero at any level without
  // a server step. The pointer is dereferenced as it comes: heroId must be one that the model
  // holds.
  HeroState& Hero(int heroId) { return *Get<GetPlayerAllHeroesInfoLocalModel>().FindHeroState(heroId); }

  // The tests read this by position: 0 level, 1 stars, 2 experience, 3 credits, 4 evolution coins.
  // A new value belongs at the end, or indexes such as before[3] change their meaning. It is about
  // kBrannoch only, whichever hero's card is open.
  std::vector<int> Belongings() {
    const HeroState& hero = Hero(kBrannoch);
    return {hero.Lv, hero.EvoLv, hero.CurrentExp, Get<AccountInfo>().GetCurrentCurrency(CurrencyType::Credit),
            Get<AccountInfo>().GetCurrentCurrency(CurrencyType::EvoCoin)};
  }

  // The tap ends in this message, and nothing is spent or celebrated.
  void ExpectTurnedDown(std::string_view button, std::string_view message) {
    const std::vector<int> before = Belongings();
    // The message goes into the script as it stands, so it is either an @ key or a pattern with
    // its own quotes. Waiting until the toast has gone matters when calls follow one another: the
    // next one would otherwise find this toast still up and take it for its own.
    Play(Format("tap {0}\nwait toast/{1} 2\nwait no toast\nexpect no hero_level_up\nexpect no evo_level_up", button,
                message));
    EXPECT_EQ(Belongings(), before) << message;
  }
};

TEST_F(HeroScreensTest, TheOpeningDecidesWhatIsOffered) {
  // The level on the card comes from the options here, so it reads Lv7 whatever level the
  // account's hero has, and nothing that belongs to an owned hero is offered.
  Open(kBrannoch, Demo, {.HeroLevel = 7});
  Play(R"(expect hero_card/level "Lv7"
          expect hero_detail/confirm
          expect no hero_card/exp
          expect no stat_gain
          expect no hero_detail/next_level
          expect no hero_detail/favourite
          expect no hero_detail/achievements
          expect no hero_detail/swap
          tap evolve_tag
          expect stars/star count 1
          expect no unlock_evo)");

  // The same page from a deck: the swap button reads "Swap" and a remove button joins it, where
  // the bag below offers "Use" and no removal. This hero can't evolve, so there are no forms to
  // choose from.
  Open(kMaren, Deck);
  Play(R"(expect stat_gain count 3
          expect hero_detail/next_level
          expect hero_detail/remove
          expect hero_detail/swap "Swap"
          expect no hero_detail/confirm
          expect no forms)");

  // Level 10 is the last one, so neither a next level nor a preview is left to offer. The forms
  // are missing for another reason: this hero can evolve, but the option below switches the choice
  // off.
  Hero(kBrannoch).Lv = 10;
  Open(kBrannoch, BagPool, {.EnableOwnedRelatedInfo = true, .DisableSwitchHeroTransState = true});
  Play(R"(expect hero_detail/swap "Use"
          expect no hero_detail/remove
          expect no hero_detail/next_level
          expect no hero_detail/preview
          expect no forms)");

  Open(90001, Demo, {});
  Play("expect no hero_detail/view\nshot monster");
}

TEST_F(HeroScreensTest, ADeckDecidesTheFormAndHearsTheButtons) {
  Hero(kBrannoch).EvoLv = 2;
  Hero(kBrannoch).EvoOwned = true;
  std::vector<std::string> heard;
  // All four callbacks write to one list, so the final comparison checks their order across kinds
  // as well as their number. They hold the list by reference and may run until the panel has
  // closed.
  const OpenHeroCardDetailEventsData events{
      .OnPanelClosedEvent = [&] { heard.push_back("closed"); },
      .SetDeckHeroTransEvent = [&](HeroTransState form) { heard.push_back("set " + EnumName(form)); },
      .RemoveEvent = [&] { heard.push_back("remove"); },
      .SwapEvent = [&](HeroTransState form) { heard.push_back("swap " + EnumName(form)); }};

  // With automatic closing off, the card outlives the remove event. The next Open then takes over
  // a card that is still open, and this adds no "closed" to the list.
  Open(kBrannoch, Deck, {.AutoClosePanelAfterInvokeEvents = false, .EventsData = events});
  Play("tap hero_detail/remove\nexpect hero_detail");
  Open(kBrannoch, Deck, {.EnableOwnedRelatedInfo = true, .EventsData = events});
  // The tap only reports the wanted form, which is heard as "set Evolve". The normal tag stays
  // selected until the deck answers with SetHeroTransState, which the test does next in the deck's
  // place.
  Play("tap evolve_tag\nexpect normal_tag/selected");
  Get<HeroCardDetailObserver>().SetHeroTransState(Evolve);
  Play("expect stars/star count 2\ntap hero_detail/swap\nexpect no hero_detail");
  // The swap has already closed the panel and reported it. Closing again must not report it twice,
  // so the list ends in a single "closed".
  Get<HeroCardDetailObserver>().ClosePanel();
  EXPECT_EQ(heard, (std::vector<std::string>{"remove", "set Evolve", "swap Evolve", "closed"}));
}

// The button names the level on show. From level 8 the taps give 9, then Max, then 8 again, where
// previewing ends and the first life value must be back exactly.
TEST_F(HeroScreensTest, ThePreviewWalksToTheTopAndStartsOver) {
  Hero(kMaren).Lv = 8;
  Open(kMaren);
  const std::string life = TextOf(driver_.WaitFor("stat_value[0]"));
  Play("tap preview\nexpect preview \"Lv 9 *\"\nexpect previewing");
  // Compared as numbers, since as texts "1000" would come before "999".
  EXPECT_GT(std::stoi(TextOf(driver_.WaitFor("stat_value[0]"))), std::stoi(life));
  Play("tap preview\nexpect preview \"Lv Max\"\ntap preview\nexpect preview \"Lv 8 *\"\nexpect no previewing");
  EXPECT_EQ(TextOf(driver_.WaitFor("stat_value[0]")), life);
}

// Each step lifts just the condition that stopped the tap before it, so the next message shows
// which check comes after. For a level-up, experience is checked before credits; for the
// unlocking, the hero's level is checked before the stones.
TEST_F(HeroScreensTest, WhatCannotBePaidIsNotSent) {
  Given("server state broke");
  const auto calls = CallsDuring([&] {
    Open(kBrannoch);
    ExpectTurnedDown("hero_detail/level_up_locked", "@HeroExpNotEnoughInfo");
    // Written to the game's model only. The server stays broke, so a tap that slipped through
    // would show up among the recorded calls.
    Hero(kBrannoch).CurrentExp = 500;
    ExpectTurnedDown("hero_detail/level_up_locked", "@CreditNotEnoughInfo");
    Play("tap evolve_tag");
    ExpectTurnedDown("unlock_evo/level_up_locked", "@HeroLevelNotEnough");
    Hero(kBrannoch).Lv = 7;
    ExpectTurnedDown("unlock_evo/level_up_locked", "@EvolutionStoneNotEnough");
    // Now the hero counts as evolved with one star. The unlock panel is closed and the tag tapped
    // again to reach the evolved page, whose own button must refuse for want of stones.
    Hero(kBrannoch).EvoLv = 1;
    Hero(kBrannoch).EvoOwned = true;
    Play("tap unlock_evo/close\ntap evolve_tag");
    ExpectTurnedDown("hero_detail/level_up_locked", "@EvolutionStoneNotEnough");
  });
  // LevelUpHero, UnlockEvoHero and EvoLevelUpHero all end in "Hero", so the suffix catches the
  // three spending calls while other calls may still be made.
  for (const std::string& call : calls) EXPECT_FALSE(call.ends_with("Hero")) << call;
}

TEST_F(HeroScreensTest, ARefusalChangesNothingAndIsExplained) {
  using Refusals = std::vector<std::pair<int, const char*>>;
  // A refusal holds for one call, so it is set again before each tap. The same result can mean
  // different things per call: -2 has no text of its own for LevelUpHero and shows as its number,
  // but tells of missing stones for UnlockEvoHero.
  const auto refuse = [&](const char* call, const char* button, const Refusals& refusals) {
    for (const auto& [result, message] : refusals) {
      Play(Format("server refuse {0} {1}", call, result));
      ExpectTurnedDown(button, message);
    }
  };
  // The hero must be able to pay, at level 7 with 500 experience, or the game would turn the tap
  // down itself and the refusal would never be reached.
  Given("server state rich\nserver hero 10011 7 500");
  Open(kBrannoch);
  refuse("LevelUpHero", "hero_detail/level_up",
         {{-4, "@CreditNotEnough"}, {-3, "@HeroExpNotEnough"}, {-2, "\"*(-2)*\""}});
  Play("tap evolve_tag");
  refuse("UnlockEvoHero", "unlock_evo/level_up",
         {{-7, "@HeroLevelNotEnough"}, {-2, "@EvolutionStoneNotEnough"}, {-5, "\"*unlocked (-5)*\""}});
  // No refusal is pending now, so this unlocks the evolution for real, which the last group needs.
  // The player's own level-up panel may or may not come up, hence the condition.
  Play("tap unlock_evo/level_up\ntap evo_level_up/confirm\nwait 3\nif level_up/points tap level_up/confirm");
  refuse("EvoLevelUpHero", "hero_detail/level_up",
         {{-5, "@HeroLevelNotEnough"}, {-3, "@HeroExpNotEnoughInfo"}, {-1, "@UnknownFailed"}, {-4, "\"*(-4)*\""}});
}

// A level-up whose answer was lost while the server did it: once the player has confirmed the connection panel, the
// card shows the level and the credits that the server holds, and offers the level after it, without a restart and
// without sending it again.
TEST_F(HeroScreensTest, ALevelUpWhoseAnswerWasLostShowsWhatTheServerHolds) {
  Given("server state rich\nserver hero 10011 7 500");
  Open(kBrannoch);
  const std::vector<int> before = Belongings();
  // With this delay the server has done the work by the time of the re-read, and only the answer
  // comes too late for the game. The longer delay in the next test puts the work after the re-read
  // instead.
  Play("allow \"LevelUpHero\"\nserver delay LevelUpHero 16");
  const auto calls = CallsDuring([&] {
    Play("tap hero_detail/level_up\nwait network_panel/confirm 30\nwait 2\ntap network_panel/confirm\nwait 3");
  });
  EXPECT_EQ(std::ranges::count(calls, "LevelUpHero"), 1);
  // From 7 to 8. The label checked below must then read "Lv8" and the preview "Lv 8 *", both from
  // the re-read.
  EXPECT_EQ(Hero(kBrannoch).Lv, before[0] + 1);
  EXPECT_LT(Belongings()[3], before[3]);
  Play(Format("expect hero_detail/hero_card/level \"Lv{0}\"\nexpect hero_detail/preview \"Lv {0} *\"", before[0] + 1));
}

// A level-up that the server does only after the re-read: the card still shows the level of before, and a second tap
// would pay the price of the level after it. It is not sent: the player is told that the last one is still being
// checked. The next re-read shows the level risen, and nothing is sent for the tap meanwhile.
TEST_F(HeroScreensTest, ALevelUpTappedWhileTheLastIsUnsureIsNotSent) {
  Given("server state rich\nserver hero 10011 7 500");
  Open(kBrannoch);
  const std::vector<int> before = Belongings();
  Play("allow \"LevelUpHero\"\nserver delay LevelUpHero 20");
  const auto calls = CallsDuring([&] {
    // The first expectation still finds level 7, because the server hasn't done the work yet. The
    // second comes after the long wait and finds 8, with no tap in between.
    Play(Format(R"(tap hero_detail/level_up
                   wait network_panel/confirm 30
                   tap network_panel/confirm
                   wait 1
                   expect hero_detail/hero_card/level "Lv{0}"
                   tap hero_detail/level_up
                   wait toast/@WriteStillBeingChecked
                   wait 20
                   expect hero_detail/hero_card/level "Lv{1}")",
                before[0], before[0] + 1));
  });
  EXPECT_EQ(std::ranges::count(calls, "LevelUpHero"), 1);
  EXPECT_EQ(Hero(kBrannoch).Lv, before[0] + 1);
}

// So too a star-up: the evolution's page still shows the star of before, and a second tap is not sent.
TEST_F(HeroScreensTest, AStarUpTappedWhileTheLastIsUnsureIsNotSent) {
  // The values after the hero's id are level, experience and stars: level 10, 1000 and 3 here.
  Given("server state rich\nserver hero 10011 10 1000 3");
  Open(kBrannoch);
  Play("allow \"EvoLevelUpHero\"\nserver delay EvoLevelUpHero 20");
  const auto calls = CallsDuring([&] {
    Play(R"(tap evolve_tag
            tap hero_detail/level_up
            wait network_panel/confirm 30
            tap network_panel/confirm
            wait 1
            expect hero_detail/stars/star count 3
            tap hero_detail/level_up
            wait toast/@WriteStillBeingChecked
            wait 20
            expect hero_detail/stars/star count 4)");
  });
  EXPECT_EQ(std::ranges::count(calls, "EvoLevelUpHero"), 1);
}

TEST_F(HeroScreensTest, EachPageOffersTheNextStepUntilTheLast) {
  Given("server state rich\nserver hero 10011 8 1000 3");
  const std::vector<int> before = Belongings();
  Open(kBrannoch);
  // The second step of each kind is taken inside the result panel, not on the card. Its before and
  // after values must therefore move on to 9 and 10, and the button goes once the last level or
  // the fifth star, star[4], is reached.
  Play(R"(tap hero_detail/level_up
          tap hero_level_up/level_up
          expect hero_level_up/before[0] "9"
          expect hero_level_up/after[0] "10"
          expect no hero_level_up/next_level
          tap hero_level_up/confirm
          wait 3
          if level_up/points tap level_up/confirm
          tap evolve_tag
          tap hero_detail/level_up
          tap evo_level_up/level_up
          wait evo_level_up/star[4]
          expect no evo_level_up/next_level)");
  // Two levels and two stars, from 8 to 10 and from 3 to 5. The four amounts of experience leave
  // 290 of the 1000.
  EXPECT_EQ(Belongings(), (std::vector{10, 5, 1000 - 200 - 320 - 70 - 120, before[3] - 10000, before[4] - 270}));
}

TEST_F(HeroScreensTest, KeywordsCloseAtAnyTouch) {
  const auto& heroes = Get<GetPlayerAllHeroesInfoLocalModel>().GetAllHeroStates();
  const auto hero = std::ranges::find_if(heroes, [](const HeroState& state) {
    return Get<HeroSkillEffectDescriptionParser>().HasDescription(state.HeroID, Normal);
  });
  // Stops the test here if no hero has such a description, since the lines below dereference the
  // iterator.
  ASSERT_NE(hero, heroes.end());
  Open(hero->HeroID, Demo, {});
  Play(
      "tap hero_detail/keywords\nwait hero_keywords/meaning[0]\nshot keywords\ntap at 360 640\nexpect no "
      "hero_keywords");
}

// A tap on the skill's keywords or on the preview as soon as a hero's card opens, wherever in the button it lands, is
// the button's: the card's panels fade in where they stay, so the button never moves from under the pointer.
TEST_F(HeroScreensTest, ATapAsSoonAsTheCardOpensReachesItsButtons) {
  const auto& heroes = Get<GetPlayerAllHeroesInfoLocalModel>().GetAllHeroStates();
  const auto hero = std::ranges::find_if(heroes, [](const HeroState& state) {
    return Get<HeroSkillEffectDescriptionParser>().HasDescription(state.HeroID, Normal);
  });
  ASSERT_NE(hero, heroes.end());
  ExpectATapAsSoonAsItShowsTakes(
      "hero_detail/keywords",
      [&] {
        // Opened without the Open helper, whose wait for the card would use up the very moment
        // that is tested. The steps after the tap close everything again, so that the card can be
        // opened anew.
        Get<HeroCardDetailObserver>().OpenPanel({hero->HeroID, Demo}, {});
      },
      "expect hero_keywords\ntap at 360 640\nwait no hero_keywords\ntap hero_detail/close\nwait no hero_detail");
  Hero(kMaren).Lv = 8;
  ExpectATapAsSoonAsItShowsTakes(
      "hero_detail/preview",
      [&] {
        Get<HeroCardDetailObserver>().OpenPanel({kMaren, BagPool}, {.EnableOwnedRelatedInfo = true});
      },
      "expect previewing\ntap hero_detail/close\nwait no hero_detail");
}

TEST_F(HeroScreensTest, TheViewerHidesItsButtonsAndSharesAPhoto) {
  Open(kMaren);
  Play("tap hero_detail/view\nwait hide_controls\nrepeat 3 swipe 100 500 to 600 500");
  // The three swipes together ask for far more than this; the hero stops at the edge of the range
  // it may be moved in.
  EXPECT_EQ(driver_.WaitFor("hero_root").Rect().AnchoredPosition().x, 260);
  Play("wait show_controls\ntap show_controls\ntap hero_viewer/photo\ntap hero_photo/share");
  EXPECT_EQ(DeviceServiceRecord::Current().AttributionEvents.back().Name, "af_share");
  Play("tap hero_photo/save\nwait toast/@HeroViewSaveSuccess");
}

// The template's bounds are 0.6 and 2, and the background follows 0.3 of each change.
TEST_F(HeroScreensTest, APinchStopsAtTheViewersBoundsAndTheBackgroundFollowsOnlyWhatWasApplied) {
  Open(kMaren);
  Play("tap hero_detail/view\nwait hide_controls");
  // Both touches are pushed before the one frame that handles them, so the viewer sees the two
  // fingers move together.
  const auto fingers = [&](TouchPhase phase, float left, float right) {
    Input::Current().Push(TouchEvent{phase, {left, 640}, 0});
    Input::Current().Push(TouchEvent{phase, {right, 640}, 1});
    driver_.Frame();
  };
  const auto scales = [&] {
    return std::pair(driver_.WaitFor("hero_root").Rect().Scale().x,
                     driver_.WaitFor("hero_viewer/background").Rect().Scale().x);
  };
  fingers(TouchPhase::Began, 300, 420);
  // The fingers start 120 apart and end 1920 apart, sixteen times as wide, yet the scale stops at
  // 2. The background gets 1 + 0.3 × (2 - 1) = 1.3.
  for (int spread = 1; spread <= 3; ++spread) fingers(TouchPhase::Moved, 300 - 300 * spread, 420 + 300 * spread);
  EXPECT_EQ(scales().first, 2);
  EXPECT_NEAR(scales().second, 1.3f, 1e-5f);
  fingers(TouchPhase::Moved, 350, 370);
  EXPECT_EQ(scales().first, 0.6f);
  // From 2 down to 0.6 is a change of -1.4, so 1.3 - 0.3 × 1.4 = 0.88. Following the fingers'
  // unbounded ratio would give another value.
  EXPECT_NEAR(scales().second, 0.88f, 1e-5f);
  fingers(TouchPhase::Ended, 350, 370);
}

TEST_F(HeroScreensTest, OnlyAnAcceptedClaimAdvancesAnAchievement) {
  Given("server hero-deed 10011 WinBattle 1");
  const auto isClaimed = [] { return Get<GetHeroAchievementInfoLocalModel>().GetInfo(kBrannoch).StartQuestCompleted; };
  // This hero has no finished deed, so tapping its award must send no claim at all, which the
  // count of 0 confirms.
  Open(kMaren);
  Play("tap hero_detail/achievements\ntap hero_achievements/award\ntap hero_achievements/close");
  Play("server expect ClaimHeroAchievement 0");
  Open(kBrannoch);
  // The refusal is used up by the first claim. The same button then succeeds on the second tap,
  // without reopening the panel.
  Play("tap hero_detail/achievements\nserver refuse ClaimHeroAchievement\ntap hero_achievements/award\nwait 1");
  EXPECT_FALSE(isClaimed());
  Play("tap hero_achievements/award\nexpect hero_achievements/locked count 3");
  EXPECT_TRUE(isClaimed());
}

// A hero made the lobby's whose answer timed out, the server doing it only after the first read again: once read again
// after it, the viewer and the card show the hero standing in the lobby, and the lobby shows it there, where each kept
// the hero of before.
TEST_F(HeroScreensTest, ALobbyHeroWhoseAnswerCameTooLateShowsWhereTheServerHoldsIt) {
  const std::string before = TextOf(driver_.WaitFor("lobby_hero/hero_name"));
  Open(kMaren);
  // The controls may have hidden themselves during the long wait, so they are brought back if
  // needed before the buttons are used.
  Play(R"(tap hero_detail/view
          expect no hero_viewer/in_use
          server delay SetLobbyHero 20
          tap hero_viewer/favourite
          wait connection_failed 20
          tap connection_failed/confirm
          wait no connection_failed
          wait 30
          if hero_viewer/show_controls tap hero_viewer/show_controls
          expect hero_viewer/in_use
          tap hero_viewer/close
          expect hero_detail/in_use
          tap hero_detail/close
          server expect SetLobbyHero 1)");
  EXPECT_NE(TextOf(driver_.WaitFor("lobby_hero/hero_name")), before);
}

// The coins that a feat's claim pays show on the hero's page as soon as the claim has played, under the feats still
// open, where the page kept the balance of before until they closed.
TEST_F(HeroScreensTest, AFeatsCoinsShowOnTheHerosPageUnderTheOpenFeats) {
  // The claim pays 50 credits: the balance reads 5825 before it and 5875 after it.
  Given("server hero-deed 10011 WinBattle 1\nserver balance Credit 5825");
  Play(R"(tap lower_bar/tab[1]
          wait main_bag
          tap deck/hero_10011
          wait hero_detail
          expect hero_detail//balance//amount "5825"
          tap hero_detail/achievements
          tap hero_achievements/award
          wait hero_achievements/achievement[2]
          tap item_reward/continue
          wait no item_reward
          expect hero_achievements
          expect hero_detail//balance//amount "5875")");
}

TEST_F(HeroScreensTest, TheIntroOpensByItselfOnlyOnce) {
  Given("server state rich\nserver hero 10011 4 20\nserver hero 10012 4 20");
  const char* levelUpAndClose =
      "tap hero_detail/level_up\ntap hero_level_up/confirm\nwait 3\nif level_up/points tap level_up/confirm\n"
      "tap hero_detail/close\nwait 0.5";
  Open(kBrannoch);
  Play(levelUpAndClose);
  // The close button belongs to the last page: it appears after the swipes left and goes again on
  // a swipe back. Reaching it is enough to tell the server, once.
  Play(R"(repeat 4 swipe left
          wait evo_intro/close
          swipe right
          wait no evo_intro/close
          server expect DismissNotification 1)");
  // After a restart the game must still know that the intro was seen. A different hero then takes
  // the same level-up and gets none, so it is once per player, not per hero.
  Restart();
  Open(10012);
  Play(levelUpAndClose);
  Play("expect no evo_intro");
  Open(kBrannoch);
  Play("tap hero_detail/intro\ntap evo_intro/close");
}

TEST_F(HeroScreensTest, OnlyADevelopersKeysLoadAndReleaseEveryPortrait) {
  // Presses H while the given key is held, then tells whether one sample portrait's template is
  // loaded. The held key is released again so that it can't leak into the next call.
  const auto isLoadedAfter = [&](Key held) {
    Input::Current().Push(KeyEvent{held, true});
    driver_.PressKey(Key::H);
    Input::Current().Push(KeyEvent{held, false});
    Play("wait 0.2");
    return AssetCatalogue::IsLoaded(AssetKind::Template, HeroPortraitAssetRepository::TemplateKey(4400100));
  };
  EXPECT_FALSE(isLoadedAfter(Key::L));
  LaunchOptions::Current().Developer = true;
  EXPECT_TRUE(isLoadedAfter(Key::L));
  // This means something only after the line above has loaded the portraits. The developer option
  // is then switched off again, as it is reached through a shared object.
  EXPECT_FALSE(isLoadedAfter(Key::R));
  LaunchOptions::Current().Developer = false;
}

TEST_F(HeroScreensTest, TheEvoIconShowsOneLook) {
  EvoIconView& icon = BuildView<EvoIconView>("heroes/evo_icon", driver_.WaitFor("lobby_hero"));
  icon.SetEvo(2);
  Play("expect evo_icon/star count 2\nexpect no evo_icon/locked");
  // The lock replaces the stars that SetEvo put up, so the icon never shows both.
  icon.SetLock();
  Play("expect evo_icon/locked\nexpect no evo_icon/star");
}

}  // namespace
}  // namespace zandrel
