// The card tutorial as a new guest plays it.
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "battle/model/state/rounds.h"
#include "battle/model/values/replay_values.h"
#include "decks/model/decks.h"
#include "driver/journeys.h"
#include "driver/screen.h"
#include "engine/assets/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "heroes/model/player_heroes.h"
#include "scenes/scene_services.h"
#include "tests/support/driver_test.h"
#include "tests/support/lobby_test.h"
#include "tests/support/test_templates.h"
#include "tutorial/card/deploy_tables.h"

namespace zandrel {
namespace {

// The card that a face shows, by its picture: "cards/0/Spades_13".
PokerCard CardOf(const Image& face) {
  // For "cards/0/Spades_13" the last slash is at 7, so the name is "Spades_13"; its underscore at
  // 6 parts the suit Spades from the rank 13. A key without a slash is taken whole, since npos + 1
  // is 0. The name only views the key, so the key must stay a local that lives to the return.
  const std::string key = face.GetSprite().Key();
  const std::string_view name = std::string_view(key).substr(key.rfind('/') + 1);
  const size_t mark = name.find('_');
  return {.Suit = ParseEnum<Suit>(name.substr(0, mark)), .Rank = std::stoi(std::string(name.substr(mark + 1)))};
}

// Hands are compared as text, such as "2s ks kh kd kc", so that a failure prints cards that can be
// read.
std::string Describe(std::span<const PokerCard> cards) { return PokerCardTool::CreateHandString(cards); }

// As a battle lays a row out: lowest first.
void ExpectLaidOutAsRanked(std::span<const PokerCard> cards, std::string_view where) {
  // Sorts a copy, so the caller's cards keep the order that is being judged.
  std::vector<PokerCard> ranked(cards.begin(), cards.end());
  PokerCardTool::OrderAsRanked(ranked);
  EXPECT_EQ(Describe(cards), Describe(ranked)) << where;
}

// A card that the guide draws by its rank alone, "K", with a suit of its own for the comparison.
PokerCard CardOf(const Text& face) {
  // The card notation has one letter for a ten, so "10" becomes "ts" and "K" becomes "Ks". All
  // such cards get spades, which leaves the rank alone to decide their order.
  const std::string rank = face.GetText() == "10" ? "t" : face.GetText();
  return PokerCardTool::ParseCards(rank + "s").at(0);
}

// The example hands below `object`: faces by picture, or by rank where the guide draws them so.
void CollectHands(const Object& object, std::vector<std::vector<PokerCard>>& hands) {
  // The walk stops at a group of examples: all images and texts below it are gathered into one
  // hand, whatever their depth. Going on into its children could collect a nested group twice.
  // Every image in there is taken for a card face.
  if (object.Name() == "example_cards") {
    std::vector<PokerCard>& hand = hands.emplace_back();
    for (const Image* face : object.GetAllInChildren<Image>()) hand.push_back(CardOf(*face));
    for (const Text* face : object.GetAllInChildren<Text>()) hand.push_back(CardOf(*face));
    return;
  }
  for (const Object* child : object.Children()) CollectHands(*child, hands);
}

// Every example hand that a shipped template draws: the rules', the manual's and each tutorial's. In the lobby, since a
// view may inject the main scene's tables.
using RuleExamples = LobbyTest;

TEST_F(RuleExamples, ReadLowestFirstAsARowDoes) {
  std::map<std::string, size_t> counts;
  for (const std::string& key : WholeTemplates()) {
    Object& root = Instantiate(key);
    std::vector<std::vector<PokerCard>> hands;
    CollectHands(root, hands);
    for (const std::vector<PokerCard>& hand : hands) ExpectLaidOutAsRanked(hand, key);
    // A template without examples gets no entry, so the map tells which screens draw hands at all.
    if (!hands.empty()) counts[key] = hands.size();
    root.Destroy();
  }
  // The walk reaches each screen that shows them, and each of its examples.
  const std::map<std::string, size_t> shown = {{"battle/rules/panel", 15},  {"lobby/manual", 6},
                                               {"tutorial/card/ranks", 9},  {"tutorial/card/row_order", 3},
                                               {"tutorial/battle/rows", 3}, {"tutorial/battle/attack", 1}};
  // Key and count are matched as a pair: a listed template with one example more or less fails,
  // while a further template with examples passes.
  EXPECT_THAT(counts, testing::IsSupersetOf(shown));
}

// Plays the tutorial by looking at what the screen offers, not from a fixed script. A test names
// the widget at which it wants to stop, PlayUntil advances to it, and the test then checks or acts
// there. Play only goes forward, so the stops of one test must follow the order of the lesson.
class CardTutorialTest : public DriverTest {
 protected:
  void SetUp() override {
    Play("server tutorial 0");
    driver_.RunFile(JourneyPath("parts/log-in.drive"));
    Play("tap watch_question/yes");
  }

  static bool IsShown(std::string_view target) { return !FindWidgets(target).empty(); }

  // Does whatever is asked until `target` shows, and leaves out the optional explanations.
  void PlayUntil(std::string_view target) {
    // Returns at once if the target already shows. Otherwise it gives up after 1000 turns, each of
    // which waits 0.3 seconds, so a stuck lesson ends with a description of the screen and not in
    // an endless loop. The ASSERT leaves only this helper; callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    for (int turn = 0; turn < 1000 && !IsShown(target); ++turn) Advance();
    ASSERT_TRUE(IsShown(target)) << DescribeScreen();
  }

  // One step of it.
  void Advance() {
    // The long press comes first, because it wants a hold where the other branches tap. A button
    // goes before the tap on the open screen, which merely moves on the guide's words or the
    // cards. If nothing matches, the turn just lets time pass.
    if (IsShown("long_press/hint")) {
      driver_.Hold("long_press/hold", 0.4);
    } else if (const char* button = FindButton_()) {
      driver_.Tap(button);
    } else if (IsShown("guide/hint") || IsShown("cards_left")) {
      Play("tap at 360 1040");
    }
    driver_.Wait(0.3);
  }

 private:
  // Gives the first button that shows, in the order of the list, or null. While the long press is
  // up it gives null even if a button shows, so that Advance waits for the hint. The names are
  // literals and outlive the call.
  static const char* FindButton_() {
    if (IsShown("long_press")) return nullptr;
    for (const char* button : {"choice/confirm", "reward_list/confirm", "spot"}) {
      if (IsShown(button)) return button;
    }
    return nullptr;
  }
};

// On the screen of the stage's own shape, of a tall phone and of a tablet.
class CardTutorialScreenTest : public CardTutorialTest, public testing::WithParamInterface<Vec2> {};

TEST_P(CardTutorialScreenTest, EachSpotLiesOnItsWidgetAndStrayTapsChangeNothing) {
  World::Current().SetScreenSize(GetParam());
  // Listed in the order in which the lesson opens the spots, from the first round through the
  // second to the chest and the level-up. An entry out of place would be waited for after its time
  // had passed. The second round lists just the hand heroes.
  const std::pair<std::string, std::string> kSpots[] = {{"recommend", "proposal[0]"},
                                                        {"poker1", "cards/card7"},
                                                        {"poker2", "cards/card0"},
                                                        {"hero1_skill", "hand_hero[0]"},
                                                        {"hero2", "row_hero[0]"},
                                                        {"hero3_skill", "hand_hero[1]"},
                                                        {"hero4", "row_hero[1]"},
                                                        {"hero5_skill", "hand_hero[2]"},
                                                        {"hero6", "row_hero[2]"},
                                                        {"start", "finish/ready"},
                                                        {"arcane", "use_arcane"},
                                                        {"hero1", "hand_hero[0]"},
                                                        {"hero3", "hand_hero[1]"},
                                                        {"hero5", "hand_hero[2]"},
                                                        {"close_result", "exit"},
                                                        {"chest", "chest_slot[0]"},
                                                        {"chest_check", "chest_info/start"},
                                                        {"card", "lower_bar/tab[1]"},
                                                        {"card_captain", "main_bag/hero_10011"},
                                                        {"card_level_up", "hero_detail/level_up"},
                                                        {"card_ok", "hero_level_up/confirm"}};
  for (const auto& [name, widget] : kSpots) {
    SCOPED_TRACE(name);
    const std::string spot = name + "_spot/spot";
    ASSERT_NO_FATAL_FAILURE(PlayUntil(spot));
    driver_.Wait(0.6);
    const Rect opening = driver_.WaitFor(spot).Rect().WorldRect();
    const Vec2 center = driver_.WaitFor(widget).Rect().WorldRect().Center();
    // The centres may differ by one unit at most, so the opening must sit on the widget at each of
    // the three screen shapes.
    EXPECT_NEAR(opening.Center().x, center.x, 1);
    EXPECT_NEAR(opening.Center().y, center.y, 1);

    // Presses a grid of eight heights, -600 to 380 in steps of 140, by three columns, and leaves
    // out the points inside the opening. If one of these presses moved the lesson on, the spot
    // would be gone below. The next PlayUntil then taps the spot itself.
    for (float y = -600; y < 400; y += 140) {
      for (const float x : {-300.f, 0.f, 300.f}) {
        if (!opening.Contains({x, y})) driver_.PressAt({x, y});
      }
    }
    EXPECT_TRUE(IsShown(spot));
  }
}
INSTANTIATE_TEST_SUITE_P(, CardTutorialScreenTest, testing::Values(kStageSize, Vec2{1080, 2400}, Vec2{1536, 2048}));

// The guide's tip of each hero step points at what it names, a hero from just above its column and a row from beside
// its slot, over nothing that the player reads or taps there: a suggestion, a hero, Ready, a row's hand and mark, the
// skill note, or the upper half of a card, where its rank and suit stand. Its lower half only repeats the suit.
TEST_F(CardTutorialTest, EachHeroTipPointsAtItsTargetAndCoversNothingToReadOrTap) {
  // Both rounds: six steps with the skill lessons, then six without them. hero2, hero4 and hero6
  // stand twice, and the steps between them let PlayUntil find the later showing.
  const std::pair<std::string, std::string> kSteps[] = {
      {"hero1_skill", "hand_hero[0]"}, {"hero2", "row_hero[0]"},        {"hero3_skill", "hand_hero[1]"},
      {"hero4", "row_hero[1]"},        {"hero5_skill", "hand_hero[2]"}, {"hero6", "row_hero[2]"},
      {"hero1", "hand_hero[0]"},       {"hero2", "row_hero[0]"},        {"hero3", "hand_hero[1]"},
      {"hero4", "row_hero[1]"},        {"hero5", "hand_hero[2]"},       {"hero6", "row_hero[2]"}};
  const auto rectOf = [](const Object& widget) { return widget.Rect().WorldRect(); };
  const auto overlaps = [](const Rect& a, const Rect& b) { return !a.Intersect(b).IsEmpty(); };
  for (const auto& [name, target] : kSteps) {
    SCOPED_TRACE(name);
    ASSERT_NO_FATAL_FAILURE(PlayUntil(name + "_spot"));
    driver_.Wait(0.6);
    const Rect tip = rectOf(driver_.WaitFor(name + "_spot/tip"));
    const Rect aim = rectOf(driver_.WaitFor(target));

    std::vector<std::pair<std::string, Rect>> shown;
    // A name without an index finds all widgets of that name, and one that isn't on the screen
    // adds nothing, so the same list serves every step. The name is kept beside the rectangle to
    // tell in a failure what was covered.
    for (const char* widget : {"proposals/proposal", "heroes/hand_hero", "finish/incomplete", "finish/ready",
                               "row_status/analysis", "row_status/legal", "skill_note"}) {
      for (const Object* object : FindWidgets(widget)) shown.emplace_back(widget, rectOf(*object));
    }
    for (const Object* slots : FindWidgets("cards/slots")) {
      for (const Object* card : slots->Children()) {
        if (!card->IsActiveInHierarchy()) continue;
        Rect upper = rectOf(*card);
        // Heights grow upward, so raising the lower edge to the middle keeps the upper half: a
        // card from 0 to 100 becomes 50 to 100.
        upper.min.y = upper.Center().y;
        shown.emplace_back(card->Name() + "'s upper half", upper);
      }
    }
    for (const auto& [what, rect] : shown) EXPECT_FALSE(overlaps(tip, rect)) << "covers " << what;

    if (target.starts_with("row_hero")) {
      // The tip's middle must lie within the height of the slot, and its left edge within 24 units
      // of the slot's right edge: with that edge at 100, from 76 to 124.
      EXPECT_TRUE(aim.min.y < tip.Center().y && tip.Center().y < aim.max.y) << "beside its row's slot";
      EXPECT_NEAR(tip.min.x, aim.max.x, 24) << "beside its row's slot";
    } else {
      EXPECT_TRUE(tip.min.x < aim.max.x && aim.min.x < tip.max.x) << "above its hero's column";
      // The tip's lower edge must be above the hero's top by less than 160 units, so it neither
      // touches the hero nor floats far from it.
      EXPECT_TRUE(tip.min.y > aim.max.y && tip.min.y < aim.max.y + 160) << "just above its hero";
    }
  }
}

// The replay works its numbers out from the heroes' skills, so a retuned hero must be followed by the tables.
TEST_F(CardTutorialTest, TheReplayEndsWhereTheTablesSay) {
  const auto& results = Get<RoundBattleResultProtocolModel>();
  // Run at the end of both rounds, for both sides: the health and shield that the replay has
  // worked out must match what the tables tell.
  const auto expectShownAsTold = [&] {
    for (const PlayerType side : kPlayerTypes) {
      const RoundResult& told = results.GetRoundResultEnd(side);
      const PlayerBattleResultInfoData& shown = Get<PlayerBattleResultInfoModel>().GetPlayerInfo(side);
      EXPECT_EQ(ToInt(shown.Hp.GetCurrent()), told.CurrentHP);
      EXPECT_EQ(ToInt(shown.Shield.GetCurrent()), told.CurrentShield);
    }
  };

  ASSERT_NO_FATAL_FAILURE(PlayUntil("arcane_spot"));
  expectShownAsTold();
  for (const PlayerType side : kPlayerTypes) {
    // The health at the start of round 2 comes from the deploy tutorial's parser, that at the end
    // of round 1 from the battle results. Both must be retuned together.
    EXPECT_EQ(Get<DeployCardTutorialTableParser>().GetDeployTutorialPlayerInfoByRound(side, 2).CurrentHP,
              results.GetRoundResultEnd(side).CurrentHP);
  }
  EXPECT_EQ(results.GetSelfRoundResultEnd().StrikeAttack, 0);

  ASSERT_NO_FATAL_FAILURE(PlayUntil("battle_result"));
  expectShownAsTold();
  // The sum is 678, where the first round had to end with 0.
  EXPECT_EQ(results.GetSelfRoundResultEnd().StrikeAttack, 219 + 231 + 228);
  // The result stays up for at least 2.5 seconds before the spot on its close button may appear.
  Play("wait 2.5\nexpect no close_result_spot\nwait close_result_spot 1.2");
}

// The scripted hands are laid out as a battle lays them out, and the replay shows each row as it was arranged.
TEST_F(CardTutorialTest, ARowReadsAlikeWhileArrangedAndWhileFought) {
  const auto shownRows = [] {
    std::vector<PokerCard> cards;
    // Reads the faces in the order of their index, since GetRowCards cuts the rows from a deck in
    // that order. A missing card throws at at(0).
    for (int index = 0; index < kDeckCardCount; ++index) {
      cards.push_back(CardOf(*FindWidgets(Format("cards/card{0}/face", index)).at(0)->Get<Image>()));
    }
    std::vector<std::string> rows;
    for (const RowType row : kRowTypes) {
      const auto rowCards = PokerCardTool::GetRowCards(cards, row);
      ExpectLaidOutAsRanked(rowCards, "arranged");
      rows.push_back(Describe(rowCards));
    }
    return rows;
  };
  const auto foughtRowsUntil = [&](std::string_view target) {
    std::set<std::string> fought;
    // Looks before each Advance, so a row that shows for several turns is seen more than once; the
    // set keeps it once. A row caught half laid out may get in too, which does no harm, as
    // expectFought only asks whether the arranged rows are among them.
    for (int turn = 0; turn < 400 && !IsShown(target); ++turn) {
      std::vector<PokerCard> cards;
      for (Object* slot : FindWidgets("compare/self/hand/slot/face")) cards.push_back(CardOf(*slot->Get<Image>()));
      if (!cards.empty()) fought.insert(Describe(cards));
      Advance();
    }
    return fought;
  };
  const auto expectFought = [](const std::vector<std::string>& arranged, const std::set<std::string>& fought) {
    for (const std::string& row : arranged) EXPECT_TRUE(fought.contains(row)) << row;
  };

  ASSERT_NO_FATAL_FAILURE(PlayUntil("start_spot"));
  // Read before the fight starts: foughtRowsUntil taps the start itself on its first turns, and
  // the arranged cards have to be known by then.
  const std::vector<std::string> first = shownRows();
  expectFought(first, foughtRowsUntil("arcane_spot"));
  ASSERT_NO_FATAL_FAILURE(PlayUntil("hero1_spot"));
  const std::vector<std::string> second = shownRows();
  // The lone two stands before the four kings although the kings make the hand, for a row reads
  // lowest first. The kings follow in the order of spades, hearts, diamonds and clubs.
  EXPECT_EQ(second.back(), "2s ks kh kd kc");
  expectFought(second, foughtRowsUntil("battle_result"));
}

TEST_F(CardTutorialTest, OnlyAPressThatLastsShowsTheSkillAndItStaysWhileHeld) {
  ASSERT_NO_FATAL_FAILURE(PlayUntil("long_press"));
  // Two presses that must not count: one on the hero that is too short at 0.15 seconds, and one
  // that lasts a second but lies elsewhere.
  Play(R"(
    hold long_press/hold 0.15
    hold at 360 1000 1
    expect long_press/hint
    expect no long_press/skill_note
  )");
  const Vec2 hero = driver_.WaitFor("long_press/hold").Rect().WorldRect().Center();
  // Down and up are sent apart, so the note can be checked while the finger still rests. After
  // three seconds it must still show, and on release the whole exercise closes.
  driver_.Touch(TouchPhase::Began, hero);
  driver_.Wait(3);
  EXPECT_TRUE(IsShown("long_press/skill_note"));
  driver_.Touch(TouchPhase::Ended, hero);
  driver_.Wait(0.1);
  EXPECT_FALSE(IsShown("long_press"));
}

TEST_F(CardTutorialTest, TheLobbyIsMadeUpUntilTheLevelUpIsConfirmed) {
  ASSERT_NO_FATAL_FAILURE(PlayUntil("card_ok_spot"));
  std::vector<int> deck = Get<GetHeroDeckLocalModel>().GetHeroTeamByDeckId(0);
  // Empty places of the team hold -1 and are dropped; the six heroes left must stand in this
  // order.
  std::erase(deck, -1);
  EXPECT_EQ(deck, (std::vector{10011, 10012, 10013, 10021, 10023, 10031}));
  EXPECT_EQ(std::ranges::count(Get<GetPlayerAllHeroesInfoLocalModel>().GetAllHeroStates(), true, &HeroState::Owned), 6);
  // By now the chest has been opened and the hero levelled on screen, yet the server has heard of
  // neither. The zeros have to be checked before the tap, which sends the one request. That
  // request is refused, and the guide must go on all the same.
  Play(R"(
    expect hero_level_up/before[2] "198"
    expect hero_level_up/after[2] "212"
    server expect OpenChest 0
    server expect LevelUpHero 0
    server expect ApplyTutorialAward 0
    server refuse ApplyTutorialAward
    tap card_ok_spot/spot
    wait guide/hint
    server expect ApplyTutorialAward 1
  )");
}

TEST_F(CardTutorialTest, SkippingInTheMidstOfAReplayLeavesNothingBehind) {
  ASSERT_NO_FATAL_FAILURE(PlayUntil("start_spot"));
  // The skip is confirmed after the battle has been started. The player must land in the training
  // lobby, and the award is still asked for exactly once.
  Play(R"(
    tap start_spot/spot
    wait guide/hint
    tap tutorial_skip/skip
    tap double_check_dialog/confirm
    wait training_lobby
    server expect ApplyTutorialAward 1
  )");
}

}  // namespace
}  // namespace zandrel
