// The walker of the sweep of every control, on a scene of planted faults under a clock that a timer asks the server
// for twice a second: each planted fault fails it, and a button that works passes.
#include "tests/sweeps/control_walker.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstring>

#include "devserver/core/realm.h"
#include "tests/sweeps/entry_reader.h"
#include "tests/sweeps/figure_reader.h"

namespace zandrel {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

// Sweeps a scope of a test scene as a row of the sweep does, from the scene's start: what it found. Where it walks
// again, as the sweep does, what the walk left to a walk again is walked from a fresh start. The scenes' writes are
// swept with their answers lost alone, but where a test sweeps them late too: their faults are of other kinds.
SweepRecord Sweep(std::string_view scene, SweepScreen screen, std::string_view sweptByItsOwnRow = "",
                  bool walksAgain = false, std::vector<Unheard> unheardWays = {Unheard::Lost}) {
  screen.UnheardWays = std::move(unheardWays);
  const std::string home = fmt::format("scene {}", scene);
  screen.Screen = scene;
  if (screen.Reach.empty()) screen.Reach = "wait 1";
  screen.Home = home;
  SweepRecord record;
  record.SweptByRows(sweptByItsOwnRow);
  std::vector<std::pair<std::string, std::string>> left;
  do {
    Driver driver;
    screen.Only = left;
    ControlWalker(driver, screen, record).Walk();
  } while (walksAgain && left.empty() && !(left = record.LeftToWalkAgain()).empty());
  return record;
}

TEST(ControlWalker, FailsEachPlantedFaultAndPassesAButtonThatWorks) {
  struct Case {
    const char* Scope;
    const char* Fault;  // A pattern; empty: none.
    const char* Inert = "";
    int Taps = 1;  // Of one that passes: the dialog that it opens is closed by its own button.
    const char* Lists = "";
    const char* SweptByItsOwnRow = "";  // A panel that a tap opens, swept as a screen of its own.
    const char* Last = "";
    int Withheld = 0;  // Of one that passes: the controls that it reports as reached by no state, and how they stood.
    const char* WithheldAs = "ask/(leave|quit) > .*double_check_dialog/.*confirm$";
    SweepRecord::Unreached::How Stood = SweepRecord::Unreached::How::Withheld;
    const char* Tabs = "";
    const char* Scene = "sweep-faults";
    int Faults = 1;  // Of one that fails: how many of its controls fail alike.
    const char* Cyclers = "";
    const char* Picks = "";
  };
  constexpr auto kOutOfSight = SweepRecord::Unreached::How::OutOfSight;
  const char* deck = "rows=GetDeck.Heroes:HeroID";
  const char* kPages = "pages/tabs/tab[1]=page pages/tabs/tab[2]=page";
  const auto sift = [](std::string_view scope) {
    return fmt::format("confirm={}//pool reset -kinds/option[3]", scope);
  };
  const std::string kSifts[] = {sift("sift"), sift("sift_late"), sift("sift_blank")};
  const Case cases[] = {
      {"works", ""},
      // What its tap shows outside the screen, as a toast, is its doing; what a timer lit meanwhile is not.
      {"toast", ""},
      {"dead", "a tap on it does nothing"},
      // Named as rightly doing nothing, it passes; a name for the second of its path leaves the first to fail.
      {"dead", "", "dead/button[0]"},
      {"dead", "a tap on it does nothing", "dead/button[1]"},
      // A mark holds for what rightly does nothing alone: named for a button that works, it fails; of three claims, the
      // one that shows its lock, by that part, and not the one beside it whose claim does nothing.
      {"works", "works/button: it is named as doing nothing, but its tap did something", "works/button"},
      {"claims", "claims/claim: it is named as doing nothing, but its tap did something", "claims/claim"},
      {"claims", "claims/claim\\[1\\]: a tap on it does nothing", "claims/claim{locked}"},
      {"claims", "", "claims/claim{locked} claims/claim[1]", 3},
      // A menu's item must do more than close its menu: the one that only closes it fails.
      {"menu", "entries/empty: a tap on it does nothing"},
      {"menu", "", "menu/entries/empty", 3},
      // A dead button whose scope is its whole panel, under the sparkle that the press itself shows.
      {"battle_panel", "a tap on it does nothing"},
      // One that must be scrolled into sight first, which moves it.
      {"far", "a tap on it does nothing"},
      // The deck's list: none of its heroes, the first two, the first twice, or every one.
      {"list", "deck_dialog/frame/rows against the answer to GetDeck: it holds 0 rows, and the answer 13", "", 1, deck},
      {"fewer", "deck_dialog/frame/rows against the answer to GetDeck: it holds 2 rows, and the answer 13", "", 1,
       deck},
      {"another", "its row 1 shows \"Hero [0-9]+\", an entry that another row shows", "", 1, deck},
      {"whole", "", "", 2, deck},
      // A list of the table that no tap shows, or that no list is named as, is checked by nothing.
      {"works", "its list rows was never shown with its answer", "", 1, deck},
      {"whole", "its list frame/row was never shown with its answer", "", 2, "frame/row=GetDeck.Heroes:HeroID"},
      {"title_only", "title_dialog opened with nothing but its title"},
      {"one_line", "line_dialog opened with nothing but its title"},
      // An award's tip that the tap before left open, on a canvas that a row of its own sweeps: the tap that fills it
      // with its own chest does something, the one that only closes it, as any touch would, does nothing.
      {"tips", "tips/button: a tap on it does nothing", "", 1, "", "tip"},
      // The same tip in the screen, beside the claim that only closes it: its tile opens it, the claim does nothing.
      {"daily", "daily/claim: a tap on it does nothing"},
      // A claim beside a level that swells in a loop slower than any look at the screen: the swelling is the loop's.
      {"pulse", "pulse/claim: a tap on it does nothing"},
      // A friend's tip of buttons, with no title and no close, shown elsewhere: its buttons are tapped one level down.
      {"friend", "option_tip/remove: a tap on it does nothing"},
      {"friend", "", "option_tip/remove", 3},
      // A confirmation that asks before a deed, swept as a screen of its own too: its ways out are its opener's, and
      // its OK is tapped only where its opener goes last, after them. Elsewhere the OK is reported as reached by no
      // state; where it is tapped, it does more than close the confirmation.
      {"ask", "", "", 6, "", "double_check_dialog", "", 2},
      {"ask", "", "", 7, "", "double_check_dialog", "leave", 1},
      {"ask", "ask/quit > .*confirm: a tap on it does nothing", "", 1, "", "double_check_dialog", "quit"},
      // A way out of a question changes nothing of the account: Clear's Cancel, which clears the deck on the server as
      // its OK would, fails; so does the Cancel of a question of its own, which sells the hero shown under it.
      {"erase", "erase/deck > .*cancel: it leaves a question, yet its tap sent ClearDeckHero, which writes", "", 1, "",
       "double_check_dialog"},
      {"sell",
       "sell_dialog/.*cancel: it leaves a question, yet its tap changed what the screen under it shows \\(.*/hero"},
      // So is a purchase dialog that two stores share, with a row of its own: its buy is each store's.
      {"shop", "", "", 3, "", "purchase_dialog", "coins"},
      {"shop", "", "", 2, "", "purchase_dialog", "", 1, "shop/coins > .*purchase_dialog/.*buy$"},
      {"guild_shop", "guild_shop/emote > .*buy: a tap on it does nothing", "", 1, "", "purchase_dialog", "emote"},
      // A tab's light is not its page: the third tab, which lights itself and keeps the second's page, fails unless
      // it is named as doing nothing; the first, the page's own, rightly does nothing.
      {.Scope = "pages",
       .Fault = "tabs/tab\\[2\\]: a tap on it lights it, but the page that it names doesn't show",
       .Inert = "tabs/tab[0]",
       .Tabs = kPages},
      {.Scope = "pages", .Fault = "", .Inert = "tabs/tab[0] tabs/tab[2]", .Taps = 3, .Tabs = kPages},
      // A tab's page is the one that it names: the third, which shows the first's, fails; so does the second where it
      // is named by a call that it doesn't send, and a tab whose page the row doesn't name. Where the first and the
      // third name one page, it passes.
      {.Scope = "boards",
       .Fault = "boards/tabs/tab\\[2\\]: its page own_board doesn't show; it shows group_board, which "
                "/boards/tabs/tab names",
       .Inert = "tabs/tab[0]",
       .Tabs = "tab[0]=group_board tab[1]=all_board:GetPlayerCurrency tab[2]=own_board"},
      {.Scope = "boards",
       .Fault = "tab\\[1\\]: its page all_board shows what the call GetDeck answers, but its tap sent "
                "GetPlayerCurrency",
       .Inert = "tabs/tab[0]",
       .Tabs = "tab[0]=group_board tab[1]=all_board:GetDeck tab[2]=group_board"},
      {.Scope = "boards",
       .Fault = "tab\\[1\\]: a tab whose page the table's Tabs doesn't name",
       .Inert = "tabs/tab[0]",
       .Tabs = "tab[0]=group_board tab[2]=group_board"},
      {.Scope = "boards",
       .Fault = "",
       .Inert = "tabs/tab[0]",
       .Taps = 3,
       .Tabs = "tab[0]=group_board tab[1]=all_board:GetPlayerCurrency tab[2]=group_board"},
      // Each option of a list whose options differ is tapped: the sixth, which picks the fifth's role, does what the
      // fifth does. Of six rows alike, each of which names its entry, the first four are tapped, and past them the
      // middle of the rest and the last, here every one.
      {"roles", "role\\[5\\]: it does what .*role\\[4\\] does, an option that shows another"},
      {"alike", "", "", 6},
      // A send that rightly does nothing while its field is empty is tapped again with a text in it, where the mark
      // no longer holds: the chat's does nothing with it either, the post's sends it.
      {"chat", "chat/send: with \"Hello42\" typed in .*chat/input, a tap on it does nothing", "chat/send"},
      {"post", "", "post/send", 3},
      // Of two claims of one path, the locked one in sight and the claimable one beyond its list's end, where no
      // scrolling brings it: the claimable one is reported as reached by no state, as itself.
      {"awards", "", "claim{locked}", 1, "", "", "", 1, "awards/.*/claim\\[1\\]$", kOutOfSight},
      // A row whose scope holds no control sweeps nothing.
      {"nowhere", "it shows no control to tap"},
      // Of eight rows alike, the first four are tapped, the middle of the rest and the last: each names its own entry,
      // but where those past the fifth name the fifth's, the sixth names another's.
      {.Scope = "rows", .Fault = "", .Taps = 6, .Scene = "sweep-rows"},
      {.Scope = "late",
       .Fault = "late/line/row\\[5\\]: its tap showed E, which .*row\\[4\\] shows, and nothing that its own row",
       .Scene = "sweep-rows"},
      // What a row's tap brought does the row's deed: each friend's tip's profile names that friend, unless the sixth's
      // names the fifth, though the time since each friend's last visit ticks in its row.
      {.Scope = "crowd", .Fault = "", .Taps = 12, .Scene = "sweep-rows"},
      {.Scope = "crowd_late",
       .Fault =
           "crowd_tip/+profile: its tap showed Ed, which .*crowd_late/line/row\\[4\\] shows, and nothing that its own",
       .Scene = "sweep-rows"},
      // An emoticon plays its picture for a moment, over once the screen has settled: it is read in that moment. Each
      // of those that play the first's shows another's.
      {.Scope = "emotes", .Fault = "", .Taps = 6, .Scene = "sweep-rows"},
      {.Scope = "emotes_late",
       .Fault = "cell/tap\\[[1-5]\\]: its tap showed icon/thumb-up:amber, which .*cell/tap shows",
       .Scene = "sweep-rows",
       .Faults = 5},
      // A switch lights its own: the push's Off, which lights the sound's too, fails.
      {.Scope = "switches", .Fault = "", .Taps = 4, .Scene = "sweep-rows"},
      {.Scope = "crossed",
       .Fault = "push/switchOff: its tap lit .*sound/switchOff/selected, another switch's",
       .Scene = "sweep-rows"},
      // A slider sets its own level: the quiet one's drag, which sets the hushed one's, fails.
      {.Scope = "levels", .Fault = "", .Taps = 2, .Scene = "sweep-rows"},
      {.Scope = "levels_crossed",
       .Fault = "quiet/bar: its drag moved .*hushed/bar/knob, another slider's, and left it where it was",
       .Scene = "sweep-rows"},
      // What a tap makes heard is its entry's: a hero's row speaks in its own hero's voice. Rows past the first that
      // speak in the first's voice fail, and so do rows that ask for a voice by an id that no hero speaks with.
      {.Scope = "voices", .Fault = "", .Taps = 4, .Scene = "sweep-sounds"},
      {.Scope = "voices_late",
       .Fault = "voices_late/line/row\\[[1-3]\\]: as it was tapped, it played voices/OpenInfo_0, a voice line of "
                "Brannoch \\(hero 10011\\), where its tap shows (Theron|Maren|Lian)",
       .Scene = "sweep-sounds",
       .Faults = 3},
      {.Scope = "voices_silent",
       .Fault = "voices_silent/line/row(\\[[1-3]\\])?: as it was tapped, it asked for a voice line of hero 1001[1-4]1 "
                "and played no clip",
       .Scene = "sweep-sounds",
       .Faults = 4},
      // And once for a tap: rows past the first that say their line twice over fail, once each.
      {.Scope = "voices_twice",
       .Fault = "voices_twice/line/row\\[[1-3]\\]: as it was tapped, it asked for a sound of hero 1001[2-4] more than "
                "once, as voices/OpenInfo[0-9]*_[1-3]",
       .Scene = "sweep-sounds",
       .Faults = 3},
      // A row that puts another hero in its place speaks in the voice of the hero that its tap shows, not its own.
      {.Scope = "voices_placed", .Fault = "", .Taps = 4, .Scene = "sweep-sounds"},
      // Two tabs over one board, each asking the server for its own: the second shows the newcomers'. Swapped, it
      // shows the best players'.
      {.Scope = "boards",
       .Fault = "",
       .Inert = "tabs/tab[0]",
       .Taps = 2,
       .Tabs = "boards/tabs/tab[0]=standing:GetArenaRankingBoard[BoardType=Elite] "
               "boards/tabs/tab[1]=standing:GetArenaRankingBoard[BoardType=Novice]",
       .Scene = "sweep-rows"},
      {.Scope = "swapped",
       .Fault = "tab\\[1\\]: its page standing shows .*, which another request of GetArenaRankingBoard answered",
       .Inert = "tabs/tab[0]",
       .Tabs = "swapped/tabs/tab[0]=standing:GetArenaRankingBoard[BoardType=Elite] "
               "swapped/tabs/tab[1]=standing:GetArenaRankingBoard[BoardType=Novice]",
       .Scene = "sweep-rows"},
      // A row's figures are its entry's wherever the sweep scrolls to it: of a long list of a few views that move to
      // the rows in sight, the late one's rows past those built at first show the trophies of the row above: the two
      // that scrolling to the last view built brings fail.
      {.Scope = "far",
       .Fault = "",
       .Taps = 6,
       .Lists = "far/list=GetArenaRankingBoard.TopPlayers",
       .Scene = "sweep-far-rows"},
      {.Scope = "far_late",
       .Fault = "far_late/list scrolled to it, against the answer to GetArenaRankingBoard: its row [0-9]+ shows "
                "\"[A-Za-z]+ [0-9]+\", whose entry's Trophies is [0-9]+: a row's figures are its entry's",
       .Lists = "far_late/list=GetArenaRankingBoard.TopPlayers",
       .Scene = "sweep-far-rows",
       .Faults = 2},
      // The cyclers of a form, each stepped through its values, each value sent alone by the form's Find: each shows
      // other rows, unless the late form's last colour, sent as the one before it, shows what that one showed.
      {.Scope = "form", .Fault = "", .Taps = 3, .Scene = "sweep-rows", .Cyclers = "size/next colour/next>find"},
      {.Scope = "form_late",
       .Fault = "colour/next at \"Green\": once find sends it, the lists show the [0-9]+ rows that they showed for "
                ".*colour/next at \"Blue\"",
       .Scene = "sweep-rows",
       .Cyclers = "size/next colour/next>find"},
      // A control's look says what it does: drawn greyed, a claim that still claims fails, and so does one under its
      // disabled state that opens a dialog; an award whose picture is greyed that only tells why, as a toast, or a
      // control greyed that does nothing, passes, named or not.
      {.Scope = "greyed",
       .Fault = "greyed/claim: it is drawn greyed, yet its tap acted \\(GetPlayerCurrency\\): a control drawn greyed",
       .Scene = "sweep-looks"},
      {.Scope = "greyed_tells", .Fault = "", .Scene = "sweep-looks"},
      {.Scope = "covered", .Fault = "", .Scene = "sweep-looks"},
      {.Scope = "covered_opens",
       .Fault = "covered_opens/ranking: it is drawn greyed, yet its tap acted \\(opened ranks_dialog\\)",
       .Scene = "sweep-looks"},
      // A hero not yet owned, its picture greyed, may show what it is, but not take it.
      {.Scope = "locked", .Fault = "", .Taps = 2, .Scene = "sweep-looks"},
      {.Scope = "locked_takes",
       .Fault = "locked_takes/hero: it is drawn greyed, yet its tap acted \\(ClearDeckHero\\)",
       .Scene = "sweep-looks"},
      // A button's icon that the theme draws is no picture of an entry: greyed, it opens nothing.
      {.Scope = "greyed_icon",
       .Fault = "greyed_icon/info: it is drawn greyed, yet its tap acted \\(opened ranks_dialog\\)",
       .Scene = "sweep-looks"},
      // What a tap opens draws the entry that its control draws, by the game's tables: a gold chest's tile whose
      // dialog draws a silver chest fails, as does a guild's badge whose dialog draws the next badge's icon.
      {.Scope = "drawn", .Fault = "", .Taps = 2, .Scene = "sweep-looks"},
      {.Scope = "drawn_other",
       .Fault = "drawn_other/chest: it draws chests/Gold of the table .*, and what it opened draws chests/Silver, none "
                "of them its own",
       .Scene = "sweep-looks"},
      {.Scope = "badge", .Fault = "", .Taps = 2, .Scene = "sweep-looks"},
      {.Scope = "badge_other",
       .Fault = "badge_other/guild: it draws icon/lion of the table social/guild_badges .*, and what it opened draws "
                "icon/eagle-emblem, none of them its own",
       .Scene = "sweep-looks"},
      // A card's tap area that stands beside its badge draws what lies within it, whoever holds it.
      {.Scope = "beside", .Fault = "", .Taps = 2, .Scene = "sweep-looks"},
      {.Scope = "beside_other",
       .Fault = "beside_other/guild: it draws icon/lion of the table social/guild_badges .*, and what it opened draws "
                "icon/eagle-emblem, none of them its own",
       .Scene = "sweep-looks"},
      // A red dot shows only where something waits. The emoticons that the player's record holds as new lose their
      // dots once tapped, for good; those whose dots show at every start, gone from the screen alone once tapped, show
      // them again as the screen is reached again. A dot that stays once its tap has shown what it tells of in place
      // fails; one whose dialog holds the claim that it tells of, with a dot of its own, passes, and goes once claimed;
      // one whose dialog holds nothing that waits fails.
      {.Scope = "dots", .Fault = "", .Taps = 2, .Scene = "sweep-looks"},
      {.Scope = "dots_always",
       .Fault = "cell(\\[1\\])?: its red dot went once its tap showed what the dot told of, and shows again as the "
                "screen is reached again",
       .Scene = "sweep-looks",
       .Faults = 2},
      {.Scope = "dots_stay",
       .Fault = "dots_stay/news: its red dot stays once its tap has shown what the dot tells of",
       .Scene = "sweep-looks"},
      {.Scope = "dots_lead", .Fault = "", .Taps = 3, .Scene = "sweep-looks"},
      {.Scope = "dots_open",
       .Fault = "dots_open/ranking: it has a red dot, but what it opened \\(ranks_dialog\\) holds nothing that waits",
       .Scene = "sweep-looks"},
      // A filter whose options pick once confirmed, and stay lit: each is confirmed alone, cleared by its reset, and
      // its picks are its own but for the kind that no entry bears. The third land, which picks the second kind's,
      // fails; so does the first kind, which picks none as the last kind does, which is known to.
      {.Scope = "sift", .Fault = "", .Taps = 29, .Scene = "sweep-picks", .Picks = kSifts[0].c_str()},
      {.Scope = "sift_late",
       .Fault = "lands/option\\[2\\] \\(\"L3\"\\): confirmed alone, it leaves .*pool as .*kinds/option\\[1\\] "
                "\\(\"K2\"\\) does, an option that shows another \\(.*pool \"C D\"\\)",
       .Scene = "sweep-picks",
       .Picks = kSifts[1].c_str()},
      {.Scope = "sift_blank",
       .Fault = "sift_blank/kinds/option \\(\"K1\"\\): confirmed alone, it leaves .*pool as .*kinds/option\\[3\\] "
                "\\(\"K4\"\\) does, an option that shows another and is known to pick none",
       .Scene = "sweep-picks",
       .Picks = kSifts[2].c_str()},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(std::string(each.Scope) + " " + each.Inert);
    const SweepRecord record = Sweep(each.Scene,
                                     {.State = each.Scope,
                                      .Scope = each.Scope,
                                      .Inert = each.Inert,
                                      .Last = each.Last,
                                      .Lists = each.Lists,
                                      .Tabs = each.Tabs,
                                      .Cyclers = each.Cyclers,
                                      .Picks = each.Picks},
                                     each.SweptByItsOwnRow);
    if (*each.Fault) {
      EXPECT_THAT(record.Faults(), testing::SizeIs(each.Faults));
      EXPECT_THAT(record.Faults(), testing::Each(ContainsRegex(each.Fault)));
      continue;
    }
    EXPECT_THAT(record.Faults(), IsEmpty());
    EXPECT_EQ(record.Taps(), each.Taps);
    std::vector<std::string> withheld;
    for (const SweepRecord::Unreached& control : record.NeverReached()) {
      EXPECT_EQ(control.Stood, each.Stood) << control.Control;
      withheld.push_back(control.Control);
    }
    EXPECT_THAT(withheld, testing::SizeIs(each.Withheld));
    EXPECT_THAT(withheld, testing::Each(ContainsRegex(each.WithheldAs)));
  }
}

// The figures of the scene "sweep-figures", each as the server bears it and planted otherwise: a card priced above
// its dialog, on a price tag or as a figure beside a currency's icon, a buy priced above what the server takes, a login
// award's tile above what its claim pays, as a season award's in a dialog beside its close, a trade's card priced below
// the tile of what its dialog gives, a countdown an hour long, one that is the time since a time answered, one that
// counts to another challenge's end than its own and an age an hour more each fail, naming the figure shown and the
// figure paid; the figures that the server bears pass, as an upgrade's that shows the next one's price once paid.
TEST(ControlWalker, ReadsTheFiguresThatAPlayerReads) {
  struct Case {
    const char* Scope;
    const char* Fault;  // A pattern; empty: none.
    const char* Reach = "";
  };
  // Past the slack within which a time just gone reads as a countdown about to end.
  const char* later = "wait 1\nserver clock 30s";
  const Case cases[] = {
      {"fair", ""},
      {"dear", "dear: it shows the price \"51\" Diamond .*, but the .*offer.* that it opened asks \"50\" Diamond"},
      {"fee", "buy: the price shown reads \"51\" Diamond .*, but once bought 50 Diamond taken"},
      {"plain", ""},
      {"plain_dear",
       "plain_dear: it shows the price \"51\" Diamond .*, but the .*plain_offer/.*buy/cost that it opened asks \"50\" "
       "Diamond"},
      {"login", ""},
      {"login_dear", "claim: the award shown reads \"x301\" Credit .*, but the claim paid 300"},
      {"season", "", "tap to_season"},
      {"dear_season", "claim: the award shown reads \"x301\" Credit .*, but the claim paid 300", "tap to_dear_season"},
      {"fair_trade", ""},
      {"dear_trade",
       "dear_trade: it shows the price \"50\" Diamond .*, but the .*trade/frame/given/tile that it opened asks "
       "\"x51\" Diamond"},
      {"upgrade", ""},
      {"timer", ""},
      {"late_timer",
       "late_timer/left( beside \"Tick\")? reads \"[0-9]+h( [0-9]+m)?\", a countdown that is no server's time to an "
       "end that the answers name: the nearest is [0-9]+h( [0-9]+m)? \\(to "},
      {"since_timer", "since_timer/left( beside \"Tick\")? reads \"0m 3[0-9]s\", a countdown that is no server's time",
       later},
      {"challenge", ""},
      {"challenge_dear",
       "challenge_dear/left beside \"[^\"]+\" reads \"[0-9]+d [0-9]+h\", a countdown that is no server's time to an "
       "end that the answers name: the nearest is [0-9]+h [0-9]+m \\(to 2026-06-10T"},
      {"age", ""},
      {"age", "", later},
      {"late_age",
       "late_age/came reads \"1h ago\", an age that is no server's time since a time that the answers name: the "
       "nearest is [0-9]+s ago \\(since "},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Scope);
    const SweepRecord record =
        Sweep("sweep-figures", {.State = each.Scope, .Reach = each.Reach, .Scope = each.Scope, .Inert = "tile"});
    if (*each.Fault) {
      EXPECT_THAT(record.Faults(), ElementsAre(ContainsRegex(each.Fault)));
    } else {
      EXPECT_THAT(record.Faults(), IsEmpty());
    }
  }
}

// Each call that writes, whose outcome the screen tells once its answer has come, is swept once with the server
// refusing it before its own tap: a refusal told as the call done tells fails, naming the call. In the scene
// "sweep-refusals", a friend's Remove that tells "Friend removed" whatever the answer, with the friend still listed,
// and a Claim All of the mails that shows the award whatever the answer, each beside its like that tells the refusal,
// in the same note or dialog as the call done. A tap refused faces the rules that hold whatever the answer, as a
// way out of a question that writes. Where no way leads back to a control after its refused tap, as to the uploads'
// questions, shown only while nothing was uploaded, and where a shared dialog's deed is withheld, as the OK of the
// Claim All that asks first, a walk again from a fresh start sweeps it refused and then as itself. A tap that sends one
// write twice, with the same request or another, a claim that a refusal leaves greyed or hidden though a start again
// shows it bright, a claim whose refusal tells the player nothing at all, a Remove that tells "Friend removed" at the
// tap, before its answer, a claim whose refusal only lights what its claim lights, its silence named or not, and a
// switch whose call, of an answer that holds no `Result`, is turned down by its status and told done, fail too.
TEST(ControlWalker, SweepsEachCallThatAScreenTellsOnceRefused) {
  struct Case {
    const char* Scope;
    const char* Fault;  // A pattern; empty: none.
    const char* Reach = "";
    bool WalksAgain = true;  // False: the refused tap alone, whose plain tap no way leads back to.
  };
  const char* kOnceUploaded = "wait 1\nserver expect ClaimAllMailAward 0";
  const Case cases[] = {
      {"friends", ""},
      {"friends_late",
       "list/content/row/remove: its tap sent DeleteFriend, which the server refused, and the screen told what it "
       "tells once DeleteFriend is done: \"Friend removed\""},
      {"mail", ""},
      {"mail_late",
       "mail_late/claim: its tap sent ClaimAllMailAward, which the server refused, and the screen told what it tells "
       "once ClaimAllMailAward is done: \"50 Diamonds\""},
      {"mail_asked",
       "mail_asked/claim > .*double_check_dialog/.*confirm: its tap sent ClaimAllMailAward, which the server refused, "
       "and the screen told what it tells once ClaimAllMailAward is done: \"50 Diamonds\""},
      {"pass_late",
       "pass_late/claim: its tap sent ClaimPassAward, which the server refused, and the screen told what it tells "
       "once ClaimPassAward is done: \"Level 1 claimed\""},
      {"upload/confirm", "", kOnceUploaded},
      {"upload_late/confirm",
       "upload_late/confirm: its tap sent ClaimAllMailAward, which the server refused, and the screen told what it "
       "tells once ClaimAllMailAward is done: \"50 Diamonds\"",
       kOnceUploaded},
      {"upload_writes/cancel",
       "upload_writes/cancel: it leaves a question, yet its tap sent ClaimAllMailAward, which writes", kOnceUploaded,
       false},
      {"mail_twice", "mail_twice/claim: its tap sent ClaimAllMailAward twice with the same request"},
      {"mail_stuck",
       "mail_stuck/claim: its tap was refused, which changed nothing that the server holds, and it was left greyed"},
      {"mail_again",
       "mail_again/claim: its tap sent ClaimAllMailAward twice with another request, .*1.* after .*: a write goes once "
       "for a tap"},
      {"mail_hidden",
       "mail_hidden/claim: its tap was refused, which changed nothing that the server holds, and it was left greyed, "
       "not to be pressed or hidden"},
      {"mail_quiet",
       "mail_quiet/claim: its tap sent ClaimAllMailAward, which the server refused, and it told the player nothing"},
      {"mail_lit",
       "mail_lit/claim: its tap sent ClaimAllMailAward, which the server refused, and it told the player nothing of "
       "it: no text, and nothing changed but what changes once ClaimAllMailAward is done"},
      {"mail_named",
       "mail_named/claim: its tap sent ClaimAllMailAward, which the server refused, and it told the player nothing "
       "of it: no text, and nothing changed but what changes once ClaimAllMailAward is done"},
      {"friends_early",
       "list/content/row/remove: its tap sent DeleteFriend, which the server refused, and the screen told what it "
       "tells once DeleteFriend is done: \"Friend removed\""},
      {"spectate", ""},
      {"spectate_late",
       "spectate_late/allow: its tap sent SetAllowSpectateState, which the server refused, and the screen told what "
       "it tells once SetAllowSpectateState is done: \"Spectators allowed\""},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Scope);
    const SweepRecord record = Sweep(
        "sweep-refusals",
        {.State = each.Scope,
         .Setup = "scene sweep-refusals\nwait 2\nserver friend make Ann AN2345678 500\nserver friend befriend Ann\n"
                  "server season-pass 5",
         .Reach = each.Reach,
         .Scope = each.Scope},
        "", each.WalksAgain);
    if (*each.Fault) {
      EXPECT_THAT(record.Faults(), ElementsAre(ContainsRegex(each.Fault)));
    } else {
      EXPECT_THAT(record.Faults(), IsEmpty());
      // The refused tap, and its own.
      EXPECT_GE(record.Taps(), 2);
      EXPECT_THAT(record.NeverReached(), IsEmpty());
    }
  }
  // A control tapped refused alone is reached by no state, until its own tap.
  SweepRecord record;
  record.Saw("upload", "upload/confirm");
  record.SawEnabled("upload", "upload/confirm");
  record.TappedRefused("upload", "upload/confirm", "ClaimAllMailAward", {});
  ASSERT_THAT(record.NeverReached(), testing::SizeIs(1));
  EXPECT_EQ(record.NeverReached().front().Stood, SweepRecord::Unreached::How::RefusedOnly);
  EXPECT_THAT(record.LeftToWalkAgain(), IsEmpty());
  record.Tapped("upload", "upload/confirm");
  EXPECT_THAT(record.NeverReached(), IsEmpty());
}

// A write whose answer goes unheard once the server did it, lost, or timed out and done after the re-read: the rename
// that waits while unsure and reads its price again shows what a fresh start shows, and its second tap pays the price
// that it shows. The one that still reads "Free" fails, as stale, as paid unshown and as written again before the
// screen shows what the server holds; the one that renames again while unsure, under "Free", fails only once done late;
// and the one that reads its price at the first re-read alone shows "Free" once the server is sure to have renamed.
TEST(ControlWalker, SweepsEachWriteWithItsAnswerLostAndDoneLate) {
  const std::string lost =
      "its tap sent ModifyPlayerName, which the server did, and its answer was lost: once the "
      "connection panel was confirmed, the screen ";
  const std::string late =
      "its tap sent ModifyPlayerName, whose answer timed out, and which the server did after the "
      "re-read: once the game could be sure of it, the screen ";
  const std::string lostAgain = "tapped again once the answer to ModifyPlayerName was lost, ";
  const std::string lateAgain =
      "tapped again while ModifyPlayerName was unsure, its answer timed out and the server done it after the re-read, ";
  const std::string paidUnshown = "100 Diamond taken, where the screen showed no price";
  struct Case {
    const char* Scope;
    std::vector<std::string> Faults;  // Each the end of one fault.
  };
  const Case cases[] = {
      {"rename", {}},
      {"rename_stale",
       {lost + "shows \"Free\" at /rename_stale/button/free, which a fresh start doesn't show",
        lost + "doesn't show \"100\" at rename_stale/button/cost/amount, which a fresh start shows",
        lostAgain + paidUnshown,
        lostAgain +
            "it sent ModifyPlayerName while the screen showed otherwise than the server holds: a write is offered "
            "again once the screen shows what the server holds",
        lateAgain + paidUnshown,
        lateAgain + "it sent ModifyPlayerName again: nothing that a write may have changed is offered again until the "
                    "screen shows what the server holds"}},
      {"rename_eager",
       {lateAgain + paidUnshown,
        lateAgain + "it sent ModifyPlayerName again: nothing that a write may have changed is offered again until the "
                    "screen shows what the server holds"}},
      {"rename_once",
       {late + "shows \"Free\" at /rename_once/button/free, which a fresh start doesn't show",
        late + "doesn't show \"100\" at rename_once/button/cost/amount, which a fresh start shows"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Scope);
    const SweepRecord record =
        Sweep("sweep-refusals",
              {.State = each.Scope, .Setup = "scene sweep-refusals\nwait 2\nserver state rich", .Scope = each.Scope},
              "", false, {Unheard::Lost, Unheard::Late});
    std::vector<testing::Matcher<const std::string&>> faults;
    for (const std::string& fault : each.Faults) faults.push_back(testing::EndsWith(fault));
    EXPECT_THAT(record.Faults(), ElementsAreArray(faults));
    // The refused tap, the lost one, the late one and its own.
    EXPECT_EQ(record.Taps(), 4);
    EXPECT_THAT(record.NeverReached(), IsEmpty());
  }
}

// A list's rows against its answer's entries, by the texts that few entries hold, or by a field.
TEST(ControlWalker, ComparesAListRowForRowWithItsAnswer) {
  const std::string friends =
      R"({"Result":0,"FriendList":[{"Name":"Ann","Guild":"Hall","Trophies":700},)"
      R"({"Name":"Bo","Guild":"Hall","Trophies":500},{"Name":"\u30a2\u30ea\u30a2","Guild":"","Trophies":400}]})";
  const std::string board = R"({"Board":{"Iron Wolves":{"Score":9},"Dawn":{"Score":8}}})";
  const std::string keeps =
      R"({"Board":[{"Name":"Bran Keep"},{"Name":"Ast Keep"},{"Name":"Bran Keep"},{"Name":"Dun"}]})";
  const std::string gifts = R"({"GiftList":[{"ItemID":7,"Count":100},{"ItemID":7,"Count":200}]})";
  const std::string grouped = R"({"FriendList":[{"Name":"Ann","Trophies":12500},{"Name":"Bo","Trophies":9000}]})";
  struct Case {
    const char* What;
    ShownList List;
    const char* Fault;  // Empty: none.
    std::string Answer = "";
    const char* Member = "FriendList";
    const char* Field = "";
    int Besides = 0;
  };
  const std::vector<std::string> ann = {"Ann", "700", "Online"};
  const std::vector<std::string> bo = {"Bo (you)", "500"};
  const std::vector<std::string> aria = {"アリア", "400"};
  const Case cases[] = {
      {"each entry, in the order of their trophies", {3, {aria, bo, ann}}, ""},
      // Rows stand in an order of their entries: the answer's, or by a figure of theirs; not by none.
      {"each entry, in no order", {3, {bo, aria, ann}}, "its rows stand in no order of their entries"},
      {"a long list that has built two rows of its three", {3, {ann, bo}}, ""},
      {"two rows of three", {2, {ann, bo}}, "it holds 2 rows, and the answer 3"},
      {"one row twice", {3, {ann, ann, aria}}, "its row 1 shows \"Ann\", \"700\", \"Online\", an entry that another"},
      {"a name of no entry", {3, {ann, bo, {"Cy", "400"}}}, "its row 2 shows \"Cy\", \"400\", which names none"},
      {"a name within another word", {3, {ann, {"Bold"}, aria}}, "its row 1 shows \"Bold\", which names none"},
      {"no row", {0, {}}, "it holds 0 rows, and the answer 3"},
      {"a text that most entries hold", {3, {ann, {"Hall"}, aria}}, "its row 1 shows \"Hall\", which names none"},
      {"the player's own row besides", {4, {ann, {"Lea", "You"}, bo, aria}}, "", friends, "FriendList", "", 1},
      {"a row besides that takes an entry's place",
       {4, {ann, {"Lea", "You"}, bo, ann}},
       "its row 3 shows \"Ann\", \"700\", \"Online\", an entry that",
       friends,
       "FriendList",
       "",
       1},
      {"names that two entries share", {4, {{"Bran Keep"}, {"Ast Keep"}, {"Bran Keep"}, {"Dun"}}}, "", keeps, "Board"},
      {"names that two entries share, in no order",
       {4, {{"Bran Keep"}, {"Dun"}, {"Ast Keep"}, {"Bran Keep"}}},
       "they show the answer's entries 0, 3, 1, 2 in turn",
       keeps,
       "Board"},
      {"names that two entries share, of which a long list has built one, told apart by their figures",
       {4, {{"Bran Keep", "9000"}, {"Ast Keep", "800"}, {"Dun", "700"}}},
       "",
       R"({"Board":[{"Name":"Bran Keep","Score":12500},{"Name":"Ast Keep","Score":800},)"
       R"({"Name":"Bran Keep","Score":9000},{"Name":"Dun","Score":700}]})",
       "Board"},
      {"a shared name once too often",
       {4, {{"Bran Keep"}, {"Ast Keep"}, {"Bran Keep"}, {"Bran Keep"}}},
       "its row 3 shows \"Bran Keep\", an entry that",
       keeps,
       "Board"},
      {"a map's entries by their keys", {2, {{"Iron Wolves"}, {"Dawn"}}}, "", board, "Board"},
      {"by a field, as figures", {2, {{"x200"}, {"x100"}}}, "", gifts, "GiftList", "Count"},
      {"texts of no name, and no field",
       {2, {{"x200"}, {"x100"}}},
       "name the field that the rows show",
       gifts,
       "GiftList"},
      // A row's figures are its entry's, where the rows show their entries' figures, in thousands or not.
      {"a friend with another's trophies",
       {3, {{"Ann", "500", "Online"}, bo, aria}},
       "its row 0 shows \"Ann\", \"500\", \"Online\", whose entry's Trophies is 700"},
      {"a figure besides, of no entry's", {3, {{"Ann", "700", "#12"}, bo, aria}}, ""},
      {"figures in thousands", {2, {{"Ann", "12,500"}, {"Bo", "9,000"}}}, "", grouped},
      {"figures in thousands, another's",
       {2, {{"Ann", "9,000"}, {"Bo", "9,000"}}},
       "its row 0 shows \"Ann\", \"9,000\", whose entry's Trophies is 12500",
       grouped},
      {"by a field that the rows don't show",
       {2, {{"x100"}, {"x100"}}},
       "its row 1 shows \"x100\", an entry that",
       gifts,
       "GiftList",
       "Count"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.What);
    const std::optional<ListAgainstAnswer> compared =
        CompareList(each.List, each.Answer.empty() ? friends : each.Answer, each.Member, each.Field, each.Besides);
    ASSERT_TRUE(compared.has_value());
    if (*each.Fault) {
      EXPECT_THAT(compared->Faults, ElementsAre(HasSubstr(each.Fault)));
    } else {
      EXPECT_THAT(compared->Faults, IsEmpty());
      EXPECT_EQ(compared->Matched, std::ssize(each.List.Rows) - each.Besides);
    }
  }
  EXPECT_FALSE(CompareList({}, friends, "Mails", "").has_value());
}

// A figure alone in one place of each row, as a rank, is its entry's however short; a figure that no entry holds, as a
// level drawn in a badge, holds the place to none. And rows stand in an order of their entries.
TEST(ControlWalker, HoldsAFigureAloneInItsPlaceToItsEntry) {
  // Five guilds ranked, their badges' ids rising with their ranks but for the first two.
  const std::string board = R"({"RankingBoard":[{"Rank":1,"GuildName":"Ash","BadgeID":5,"Online":true,"Score":9},)"
                            R"({"Rank":2,"GuildName":"Birch","BadgeID":4,"Online":true,"Score":30},)"
                            R"({"Rank":3,"GuildName":"Cedar","BadgeID":6,"Online":false,"Score":40},)"
                            R"({"Rank":4,"GuildName":"Dune","BadgeID":7,"Online":false,"Score":20},)"
                            R"({"Rank":5,"GuildName":"Elm","BadgeID":8,"Online":false,"Score":10}]})";
  const std::vector<std::string> names = {"Ash", "Birch", "Cedar", "Dune", "Elm"};
  // The guilds' badges, as the game's table draws them by their ids, from 4 on.
  const std::map<int, std::string> badges = {{4, "icon/stag-head:green"}, {5, "icon/bear-head:bronze"},
                                             {6, "icon/raven:purple"},    {7, "icon/boar:orange"},
                                             {8, "icon/castle:ice"},      {9, "icon/crown:amber"}};
  std::vector<int> badgeOf = {5, 4, 6, 7, 8};
  // Each row's rank, its name, and a level in its badge, which shows the badge of its id and `badgeOff` more; a rank
  // of `none` shows no figure, as a medal.
  const auto rows = [&](std::vector<int> ranks, std::vector<int> order = {0, 1, 2, 3, 4}, int badgeOff = 0,
                        int none = 0) {
    ShownList list{.Count = 5};
    for (const int entry : order) {
      list.Pictures.push_back({{"medal#0", "icon/medal:gold"}, {"badge#0", badges.at(badgeOf[entry] + badgeOff)}});
      std::vector<std::string>& texts = list.Rows.emplace_back();
      std::vector<std::string>& places = list.Places.emplace_back();
      if (ranks[entry] != none) {
        texts.push_back(std::to_string(ranks[entry]));
        places.push_back("rank/label#0");
      }
      texts.insert(texts.end(), {names[entry], "3"});
      places.insert(places.end(), {"name#0", "badge/level#0"});
    }
    return list;
  };
  struct Case {
    const char* What;
    ShownList List;
    int Faults;
    const char* Fault = "";
  };
  const Case cases[] = {
      {"each its own rank", rows({1, 2, 3, 4, 5}), 0},
      {"each its own rank, the first three as medals", rows({0, 0, 0, 4, 5}), 0},
      {"ranks one too high", rows({2, 3, 4, 5, 6}), 5, "whose entry's Rank is"},
      {"ranks one too high, past the medals", rows({0, 0, 4, 5, 6}), 3, "whose entry's Rank is"},
      // One too low looks like a numbering from 0, which an entry's own figures come before.
      {"ranks one too low", rows({0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, 0, -1), 5, "whose entry's Rank is [1-5]"},
      {"ranks one too low, the leader unranked", rows({0, 1, 2, 3, 4}), 4, "whose entry's Rank is [2-5]"},
      {"one rank one too low", rows({1, 2, 2, 4, 5}), 1,
       "its row 2 shows \"2\", \"Cedar\", \"3\", whose entry's Rank is 3"},
      {"one rank of another's", rows({1, 2, 3, 5, 5}), 1,
       "its row 3 shows \"5\", \"Dune\", \"3\", whose entry's Rank is 4"},
      {"ranks that no entry holds", rows({11, 12, 13, 14, 15}), 0},
      // Online first, then by score: an order of the entries' own.
      {"by two figures of theirs", rows({1, 2, 3, 4, 5}, {1, 0, 2, 3, 4}), 0},
      {"in no order", rows({1, 2, 3, 4, 5}, {0, 2, 1, 3, 4}), 1, "its rows stand in no order of their entries"},
      // By their scores, which no row shows: no order that a player could see.
      {"by a figure that no row shows", rows({1, 2, 3, 4, 5}, {2, 1, 3, 4, 0}), 1,
       "its rows stand in no order of their entries"},
      // A picture that the game's table draws by an entry's id is that entry's: not another id's.
      {"badges of the next id", rows({1, 2, 3, 4, 5}, {0, 1, 2, 3, 4}, 1), 5,
       "whose entry's BadgeID is [4-8], which the table social/guild_badges Item.id>sprite draws as icon/"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.What);
    const std::optional<ListAgainstAnswer> compared = CompareList(each.List, board, "RankingBoard", "");
    ASSERT_TRUE(compared.has_value());
    EXPECT_THAT(compared->Faults, testing::SizeIs(each.Faults));
    if (each.Faults > 0) {
      EXPECT_THAT(compared->Faults, testing::Each(ContainsRegex(each.Fault)));
    }
  }
  // Where no entry holds a rank, as a guild's members ranked by the game, the list's own numbering counts its rows from
  // the top, a medal's label too: one too high fails, and so does one past the medals; a board's later page may not.
  const std::string unranked = R"({"RankingBoard":[{"GuildName":"Ash"},{"GuildName":"Birch"},{"GuildName":"Cedar"},)"
                               R"({"GuildName":"Dune"},{"GuildName":"Elm"}]})";
  const Case numberings[] = {
      {"numbered from the top", rows({1, 2, 3, 4, 5}), 0},
      {"numbered past the medals", rows({0, 0, 0, 4, 5}), 0},
      {"numbered one too high", rows({2, 3, 4, 5, 6}), 5,
       "shows \"[2-6]\", .* where it stands [1-5] from the top: a list's own numbering"},
      {"numbered one too high past the medals", rows({0, 0, 4, 5, 6}), 3, "a list's own numbering counts its rows"},
      {"numbered from 0", rows({0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, 0, -1), 5,
       "shows \"[0-4]\", .* where it stands [1-5] from the top: a list's own numbering"},
      {"numbered from 0, the top unnumbered", rows({0, 1, 2, 3, 4}), 4, "a list's own numbering counts its rows"},
      {"numbered from 4", rows({4, 5, 6, 7, 8}), 5, "shows \"[4-8]\", .* where it stands [1-5] from the top"},
      {"one row numbered as the next", rows({1, 2, 4, 4, 5}), 1,
       "its row 2 shows \"4\", \"Cedar\", \"3\" where it stands 3 from the top"},
      {"a later page", rows({11, 12, 13, 14, 15}), 0},
      {"a later page of fives", rows({6, 7, 8, 9, 10}), 0},
  };
  for (const Case& each : numberings) {
    SCOPED_TRACE(each.What);
    const std::optional<ListAgainstAnswer> compared = CompareList(each.List, unranked, "RankingBoard", "");
    ASSERT_TRUE(compared.has_value());
    EXPECT_THAT(compared->Faults, testing::SizeIs(each.Faults));
    if (each.Faults > 0) {
      EXPECT_THAT(compared->Faults, testing::Each(ContainsRegex(each.Fault)));
    }
  }
  // Rows numbered from the top by their places, where the entries hold ranks: each row shows its own entry's, so a tie,
  // a later page, ranks one past their places and ranks in another order fail; a guild member's role, rising from 0 for
  // the leader, is no rank, nor a tier that players share, nor an id.
  const auto holding = [&](const char* member, std::vector<int> figures) {
    std::string answer = R"({"RankingBoard":[)";
    for (std::size_t at = 0; at < names.size(); ++at)
      answer += fmt::format(R"({}{{"{}":{},"GuildName":"{}"}})", at == 0 ? "" : ",", member, figures[at], names[at]);
    return answer + "]}";
  };
  const struct {
    const char* What;
    std::string Answer;
    int Faults;
    const char* Fault = "";
  } ranked[] = {
      {"ranks as numbered", holding("Rank", {1, 2, 3, 4, 5}), 0},
      {"a tie numbered by place", holding("Rank", {1, 2, 2, 4, 5}), 1,
       "its row 2 shows \"3\", \"Cedar\", \"3\", whose entry's Rank is 2"},
      {"a second page numbered from 1", holding("Rank", {11, 12, 13, 14, 15}), 5, "whose entry's Rank is 1[1-5]"},
      {"a second page with a tie numbered from 1", holding("Rank", {11, 12, 12, 14, 15}), 5,
       "whose entry's Rank is 1[1-5]"},
      {"every rank one higher", holding("Rank", {2, 3, 4, 5, 6}), 5, "whose entry's Rank is [2-6]"},
      {"ranks in another order", holding("Rank", {3, 1, 2, 5, 4}), 5, "whose entry's Rank is [1-5]"},
      {"a second page's ranks in another order", holding("NationalRank", {13, 11, 12, 15, 14}), 5,
       "whose entry's NationalRank is 1[1-5]"},
      {"tiers in another order", holding("ArenaRank", {3, 1, 3, 2, 1}), 0},
      {"ids in another order", holding("QuestID", {3, 1, 2, 5, 4}), 0},
      {"roles rising from the leader's", holding("Role", {0, 1, 2, 3, 3}), 0},
      {"ids far from the numbering", holding("QuestID", {101, 102, 103, 104, 105}), 0},
  };
  for (const auto& each : ranked) {
    SCOPED_TRACE(each.What);
    const std::optional<ListAgainstAnswer> compared =
        CompareList(rows({1, 2, 3, 4, 5}), each.Answer, "RankingBoard", "");
    ASSERT_TRUE(compared.has_value());
    EXPECT_THAT(compared->Faults, testing::SizeIs(each.Faults));
    if (each.Faults > 0) {
      EXPECT_THAT(compared->Faults, testing::Each(ContainsRegex(each.Fault)));
    }
  }
  // Guilds that all wear one badge: each shows it, or each the next id's, which no guild wears.
  std::string alike = board;
  for (const char* id : {"\"BadgeID\":4", "\"BadgeID\":6", "\"BadgeID\":7", "\"BadgeID\":8"})
    alike.replace(alike.find(id), std::strlen(id), "\"BadgeID\":5");
  badgeOf = {5, 5, 5, 5, 5};
  const std::optional<ListAgainstAnswer> own = CompareList(rows({1, 2, 3, 4, 5}), alike, "RankingBoard", "");
  ASSERT_TRUE(own.has_value());
  EXPECT_THAT(own->Faults, IsEmpty());
  const std::optional<ListAgainstAnswer> next =
      CompareList(rows({1, 2, 3, 4, 5}, {0, 1, 2, 3, 4}, 1), alike, "RankingBoard", "");
  ASSERT_TRUE(next.has_value());
  EXPECT_THAT(next->Faults, testing::AllOf(testing::SizeIs(5), testing::Each(HasSubstr("whose entry's BadgeID is 5"))));
}

// Where the server orders the rows by a figure, that figure holds the order, not another that the rows show too: the
// one that the table names, as a guild's members by the damage that each dealt, or one that the answer stands by.
TEST(ControlWalker, HoldsTheOrderToTheFigureThatTheServerOrdersBy) {
  // Keyed by their tags, in no order of the board's: the game ranks them itself.
  const std::string members = R"({"Members":{"T1":{"Name":"Ann","WarTotalDamage":900,"WarBattleCount":2},)"
                              R"("T2":{"Name":"Bo","WarTotalDamage":1500,"WarBattleCount":1},)"
                              R"("T3":{"Name":"Cy","WarTotalDamage":300,"WarBattleCount":5}}})";
  // Ordered by the server by trophies.
  const std::string board = R"({"Board":[{"Name":"Ash","Trophies":900,"Battles":5,"Online":false},)"
                            R"({"Name":"Birch","Trophies":800,"Battles":9,"Online":true},)"
                            R"({"Name":"Cedar","Trophies":700,"Battles":2,"Online":false},)"
                            R"({"Name":"Dune","Trophies":600,"Battles":4,"Online":false}]})";
  const std::vector<std::string> ann = {"Ann", "900", "2"}, bo = {"Bo", "1500", "1"}, cy = {"Cy", "300", "5"};
  const std::vector<std::string> ash = {"Ash", "900", "5"}, birch = {"Birch", "800", "9", "Online"},
                                 cedar = {"Cedar", "700", "2"}, dune = {"Dune", "600", "4"};
  struct Case {
    const char* What;
    std::vector<std::vector<std::string>> Rows;
    const char* OrderedBy;
    const char* Fault = "";  // Empty: none.
    bool IsBoard = false;
  };
  const Case cases[] = {
      {"by damage, the highest first", {bo, ann, cy}, ">WarTotalDamage"},
      {"by battles",
       {cy, ann, bo},
       ">WarTotalDamage",
       "its rows stand in no order of their entries by a figure that the server orders them by (WarTotalDamage, "
       "highest "
       "first)"},
      {"by damage, the lowest first", {cy, ann, bo}, ">WarTotalDamage", "WarTotalDamage, highest first"},
      {"in the answer's order", {ann, bo, cy}, ">WarTotalDamage", "they show the answer's entries 0, 1, 2 in turn"},
      // Where the table names no order, any figure that the rows show may hold it.
      {"by battles, no order named", {cy, ann, bo}, ""},
      {"by a figure that no entry holds", {bo, ann, cy}, ">Damage", "the table orders it by Damage, which no entry"},
      {"a board by the server's trophies", {ash, birch, cedar, dune}, "", "", true},
      {"a board by the server's trophies, the lowest first", {dune, cedar, birch, ash}, "", "", true},
      {"a board by battles", {birch, ash, dune, cedar}, "", "(Trophies)", true},
      {"a board of those online first, then by trophies", {birch, ash, cedar, dune}, "", "", true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.What);
    const std::optional<ListAgainstAnswer> compared =
        CompareList({static_cast<int>(each.Rows.size()), each.Rows}, {.Answer = each.IsBoard ? board : members,
                                                                      .Member = each.IsBoard ? "Board" : "Members",
                                                                      .OrderedBy = each.OrderedBy});
    ASSERT_TRUE(compared.has_value());
    if (*each.Fault) {
      EXPECT_THAT(compared->Faults, ElementsAre(HasSubstr(each.Fault)));
    } else {
      EXPECT_THAT(compared->Faults, IsEmpty());
    }
  }
}

// What a card shows of an entry, in no list, is that entry's: a profile's level and trophies beside the player's name,
// its guild's beside the guild's, a challenge's wins beside its title from the game's tables, a battle's two sides
// each beside its player's name. Each too high, too low, on one card or on every card, fails; as the server holds
// them, and a figure that no member is named for, they pass.
TEST(ControlWalker, HoldsWhatACardShowsOfAnEntryToThatEntry) {
  const std::string profile =
      R"({"PlayerInfo":{"PlayerName":"Lea","PlayerLevel":5,"Trophies":700,"WinCount":12,"BestTrophies":900,)"
      R"("Guild":{"GuildName":"Ash Keep","GuildLevel":3,"Trophies":4000}}})";
  const std::string challenges = R"({"Defines":[{"ChallengeID":301,"ChallengeInfo":{"WinCount":2,"LoseCount":1}},)"
                                 R"({"ChallengeID":302,"ChallengeInfo":{"WinCount":5,"LoseCount":0}}]})";
  const std::string result = R"({"Players":[{"PlayerName":"Lea","Trophies":700},{"PlayerName":"Bo","Trophies":650}]})";
  const std::string record =
      R"({"Records":[{"SelfName":"Lea","OpponentName":"Cy","SelfTrophy":710,"OppoTrophy":640}]})";
  // A guild's members, ranked by their rows' places, whose entries hold their arena ranks.
  const std::string members = R"({"Members":[{"Name":"Fay","ArenaRank":3,"Trophies":300}]})";
  // A battle's record of its two sides, each an entry of its own, shown in one row.
  const std::string battle = R"({"Battles":[{"RoomID":1001,"Winner":{"Name":"Di","Trophies":820},)"
                             R"("Loser":{"Name":"Ed","Trophies":610}}]})";
  // A won card's hero, among the player's heroes, as the reward flow names it by its name.
  const std::string heroes = R"({"HeroStates":[{"HeroID":20021,"Lv":1,"CurrentExp":11},{"HeroID":20022,"Lv":2}]})";
  const IdsByText ids = {{"Sun Cup", {301}}, {"Moon Cup", {302}}, {"Renzo", {20021}}};
  // The labels as the server's figures have them; a case changes some of them, by path.
  const std::vector<ShownLabel> shown = {
      {"identity_card/account/name", "Lea"},
      {"identity_card/account/level", "5"},
      {"identity_card/account/frame/label", "3"},
      {"identity_card/account/trophies", "700"},
      {"identity_card/guild/name", "Ash Keep"},
      {"identity_card/guild/trophies", "4,000"},
      {"identity_card/arena_record/best_trophies", "900"},
      {"identity_card/battle_record/wins", "Wins: 12"},
      {"ChallengePage/slot[0]/title", "Sun Cup"},
      {"ChallengePage/slot[0]/win/count", "2"},
      {"ChallengePage/slot[0]/lose/count", "1"},
      {"ChallengePage/slot[1]/title", "Moon Cup"},
      {"ChallengePage/slot[1]/win/count", "5"},
      {"battle_result/left/name", "Lea"},
      {"battle_result/left/trophies", "700"},
      {"battle_result/right/name", "Bo"},
      {"battle_result/right/trophies", "650"},
      {"history/record/self_name", "Lea"},
      {"history/record/opponent_name", "Cy"},
      {"history/row/self_name", "Di"},
      {"history/row/trophy/self_trophies", "820"},
      {"history/row/oppo_name", "Ed"},
      {"history/row/trophy[2]/oppo_trophies", "610"},
      {"guild/member[3]/name", "Fay"},
      {"guild/member[3]/rank", "4"},
      {"guild/member[3]/trophies", "300"},
      {"card_reward/details/card_name", "Renzo"},
      {"card_reward/details//level", "Lv1"},
  };
  struct Case {
    const char* What;
    std::map<std::string, std::string> Changed;
    std::vector<std::string> Faults;  // Each a pattern.
  };
  const Case cases[] = {
      {"as the server holds them", {}, {}},
      {"a level of no member named", {{"identity_card/account/frame/label", "4"}}, {}},
      {"the level one more",
       {{"identity_card/account/level", "6"}},
       {"identity_card/account/level reads \"6\" beside \"Lea\", whose entry's PlayerLevel is 5"}},
      {"the level one less, beside a word", {{"identity_card/account/level", "Lv. 4"}}, {"PlayerLevel is 5"}},
      {"the guild's trophies the player's",
       {{"identity_card/guild/trophies", "700"}},
       {"identity_card/guild/trophies reads \"700\" beside \"Ash Keep\", whose entry's Trophies is 4000"}},
      {"the best trophies the current", {{"identity_card/arena_record/best_trophies", "700"}}, {"BestTrophies is 900"}},
      {"the wins one more", {{"identity_card/battle_record/wins", "Wins: 13"}}, {"WinCount is 12"}},
      {"one challenge's wins one more",
       {{"ChallengePage/slot[1]/win/count", "6"}},
       {"slot\\[1\\]/win/count reads \"6\" beside \"Moon Cup\", whose entry's WinCount is 5"}},
      {"every challenge's wins one less",
       {{"ChallengePage/slot[0]/win/count", "1"}, {"ChallengePage/slot[1]/win/count", "4"}},
       {"slot\\[0\\]/win/count .* WinCount is 2", "slot\\[1\\]/win/count .* WinCount is 5"}},
      {"a challenge's losses its wins", {{"ChallengePage/slot[0]/lose/count", "2"}}, {"LoseCount is 1"}},
      {"the two sides' names swapped",
       {{"battle_result/left/name", "Bo"}, {"battle_result/right/name", "Lea"}},
       // The player's own name, which many entries hold, names the card's only beside more of what it shows.
       {"left/trophies reads \"700\" beside \"Bo\", whose entry's Trophies is 650"}},
      {"a record's two names swapped",
       {{"history/record/self_name", "Cy"}, {"history/record/opponent_name", "Lea"}},
       {"history/record/self_name reads \"Cy\", whose entry's SelfName is \"Lea\" and its OpponentName \"Cy\"",
        "history/record/opponent_name reads \"Lea\", whose entry's OpponentName is \"Cy\""}},
      {"one name of a record another's", {{"history/record/opponent_name", "Bo"}}, {}},
      {"a row's two sides' names swapped",
       {{"history/row/self_name", "Ed"}, {"history/row/oppo_name", "Di"}},
       {"self_trophies reads \"820\" beside \"Ed\", whose entry's Trophies is 610",
        "oppo_trophies reads \"610\" beside \"Di\", whose entry's Trophies is 820"}},
      {"a row's trophies its opponent's", {{"history/row/trophy/self_trophies", "610"}}, {"Trophies is 820"}},
      // A row's place, which its list numbers, is no member's that the label names but in part, as an ArenaRank.
      {"a member's trophies one more",
       {{"guild/member[3]/trophies", "301"}},
       {"member\\[3\\]/trophies .* Trophies is 300"}},
      {"a won card one level up, its figure glued to its word",
       {{"card_reward/details//level", "Lv2"}},
       {"details//level reads \"Lv2\" beside \"Renzo\", whose entry's Lv is 1"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.What);
    std::vector<ShownLabel> labels = shown;
    for (ShownLabel& label : labels) {
      if (const auto changed = each.Changed.find(label.Path); changed != each.Changed.end())
        label.Text = changed->second;
    }
    std::vector<testing::Matcher<std::string>> faults;
    for (const std::string& fault : each.Faults) faults.push_back(ContainsRegex(fault));
    EXPECT_THAT(
        FiguresAgainstEntries(labels, std::vector{profile, challenges, result, record, battle, members, heroes}, ids),
        ElementsAreArray(faults));
  }
}

// Cards of one path outside a list that show a board's entries show its top: last season's top three, from its winner.
TEST(ControlWalker, HoldsABoardsTopCardsToItsFirst) {
  // The board of a group, each guild with its rank in the group and of all; and one of the season now, which holds
  // the same guilds in another order.
  const std::string last =
      R"({"RankingBoard":[{"GuildName":"Ash","GroupRank":1,"Rank":4},)"
      R"({"GuildName":"Birch","GroupRank":2,"Rank":9},{"GuildName":"Cedar","GroupRank":3,"Rank":12},)"
      R"({"GuildName":"Dune","GroupRank":4,"Rank":20}]})";
  const std::string now = R"({"RankingBoard":[{"GuildName":"Birch","GroupRank":1,"Rank":1},)"
                          R"({"GuildName":"Dune","GroupRank":2,"Rank":2}]})";
  const auto cards = [](std::vector<std::string> names, bool isInAList = false) {
    std::vector<ShownLabel> labels;
    for (std::size_t at = 0; at < names.size(); ++at)
      labels.push_back({fmt::format("season_result/[1]/top_card[{}]/[0]/name", at), names[at], isInAList});
    labels.push_back({"season_result/self_card/name", "Dune"});
    return labels;
  };
  struct Case {
    const char* What;
    std::vector<ShownLabel> Shown;
    const char* Fault = "";
  };
  const Case cases[] = {
      {"from the winner", cards({"Ash", "Birch", "Cedar"})},
      {"from the second place, the winner gone", cards({"Birch", "Cedar", "Dune"}),
       "season_result/[1]/top_card[0] shows \"Birch\", whose entry's GroupRank is 2, where its board's top is the "
       "entry of "
       "GroupRank 1 (\"Ash\")"},
      {"the season's now, from its own winner", cards({"Birch", "Dune"})},
      // The rows that a long list builds are the ones in sight, whatever their place.
      {"a list's rows scrolled down", cards({"Birch", "Cedar", "Dune"}, true)},
      {"one card", cards({"Birch"})},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.What);
    const std::vector<std::string> faults = TopsAgainstEntries(each.Shown, std::vector{last, now});
    if (*each.Fault) {
      EXPECT_THAT(faults, ElementsAre(HasSubstr(each.Fault)));
    } else {
      EXPECT_THAT(faults, IsEmpty());
    }
  }
}

// Controls of one panel that read one word do one kind of deed, by the verb of the call that their taps write: a New
// Offer that reads "Take" beside the three Takes of the runes on offer fails; the quests' claims of a task and of a
// chest, one word of one verb, pass, as do two words alike in two panels; of two alone, each fails.
TEST(ControlWalker, HoldsALabelToTheDeedOfItsNeighboursThatReadIt) {
  const auto take = [](int option) {
    return LabelledDeed{
        fmt::format("options/option[{}]/confirm", option), "runes", {"Take"}, "SelectStrongholdDeckRune"};
  };
  const struct {
    const char* What;
    std::vector<LabelledDeed> Deeds;
    std::vector<std::string> Faulted;
  } cases[] = {
      {"a New Offer of its own word",
       {take(0), take(1), take(2), {"refresh", "runes", {"New Offer", "Free"}, "RefreshStrongholdDeckRunes"}},
       {}},
      {"a New Offer that reads as its neighbours",
       {take(0), take(1), take(2), {"refresh", "runes", {"Take", "Free"}, "RefreshStrongholdDeckRunes"}},
       {"refresh"}},
      {"claims of two calls of one verb",
       {{"tasks/row/claim", "quests", {"Claim"}, "ClaimQuestTask"},
        {"tasks/row/claim[1]", "quests", {"Claim"}, "ClaimQuestTask"},
        {"chest/claim", "quests", {"Claim"}, "ClaimQuestChest"}},
       {}},
      {"one word in two panels",
       {{"chest/open", "chests", {"Open"}, "OpenChest"}, {"gift/open", "gifts", {"Open"}, "ClaimGift"}},
       {}},
      {"two alone of one word",
       {{"chest/open", "store", {"Open"}, "OpenChest"}, {"gift/open", "store", {"Open"}, "ClaimGift"}},
       {"chest/open", "gift/open"}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.What);
    std::vector<std::string> faulted;
    for (const auto& [control, fault] : LabelsAgainstDeeds(each.Deeds)) {
      faulted.push_back(control);
      EXPECT_THAT(fault, HasSubstr("a label tells its control's deed apart from its neighbours'"));
    }
    EXPECT_THAT(faulted, testing::UnorderedElementsAreArray(each.Faulted));
  }
}

// A control's word that names one title of its panel alone names what its tap opens: the pass's "Go Monarch" opens the
// Monarch Pass's sheet, not the Season Pass's.
TEST(ControlWalker, HoldsAControlsWordToWhatItsTapOpened) {
  const std::vector<std::string> titles = {"Season 3",   "Season Pass",  "Monarch Pass",
                                           "Ends in 4d", "Comment gift", "GuestEXKV"};
  struct Case {
    const char* What;
    std::set<std::string> Face;
    std::vector<std::string> Opened;
    const char* Fault = "";
    const char* Where = "what its tap opened";
  };
  const Case cases[] = {
      {"its own title's sheet", {"Go Monarch", "USD 12.99"}, {"Sandbox", "Buy Monarch Pass for USD 12.99"}},
      {"another title's sheet",
       {"Go Monarch", "USD 8.99"},
       {"Buy Season Pass for USD 8.99"},
       "it reads \"Go Monarch\", a word of \"Monarch Pass\" that its panel shows, but what its tap opened shows "
       "\"Season Pass\" and not that"},
      {"in other letters", {"GO MONARCH"}, {"Buy monarch pass"}},
      // A word of two titles, or of none, names neither apart.
      {"a word that both titles hold", {"Pass"}, {"Buy Monarch Pass"}},
      {"a word of no title", {"Get it"}, {"Buy Monarch Pass"}},
      {"what names no title", {"Go Monarch"}, {"Connecting"}},
      // A title that shares no word with it is of another kind, as a player's name that a comment's control opens.
      {"a title of another kind", {"Super comment"}, {"GuestEXKV", "Hello"}},
      // Its own card, as the Season Pass's beside its buy, is what it names too.
      {"its own card another title's",
       {"Go Monarch"},
       {"Season Pass", "Unlocks every level's pass reward"},
       "it reads \"Go Monarch\", a word of \"Monarch Pass\" that its panel shows, but its own card shows \"Season "
       "Pass\"",
       "its own card"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.What);
    const std::optional<std::string> fault = WordsAgainstOpened(each.Face, titles, each.Opened, each.Where);
    if (*each.Fault) {
      ASSERT_TRUE(fault.has_value());
      EXPECT_THAT(*fault, HasSubstr(each.Fault));
    } else {
      EXPECT_EQ(fault, std::nullopt);
    }
  }
}

// A picture greyed as what the player lacks is one that its card's entry lacks: three arcanes named by the tables'
// titles of their ids, the first two owned, the third not yet found, and their tiles greyed each as its entry says or
// the other way, as the last answer tells them, beside avatars of the same ids, which their cards don't name. A claimed
// award greyed beside its title, whose entry's IsClaimed tells no having, holds nothing.
TEST(ControlWalker, HoldsAPictureGreyedToWhatItsEntryLacks) {
  const std::string arcanes = R"({"ArcaneStates":[{"ArcaneID":0,"Lv":3,"Owned":true},)"
                              R"({"ArcaneID":1,"Lv":1,"Owned":true},{"ArcaneID":2,"Lv":1,"Owned":false}]})";
  const std::string awards = R"({"Awards":[{"AwardID":7,"Title":"Gold Pile","IsClaimed":true}]})";
  // What the arcanes were at the first start, before the player found any: the last answer tells.
  const std::string first = R"({"ArcaneStates":[{"ArcaneID":0,"Lv":1,"Owned":false},)"
                            R"({"ArcaneID":1,"Lv":1,"Owned":false},{"ArcaneID":2,"Lv":1,"Owned":false}]})";
  // Avatars of the same ids, not yet unlocked, which an arcane's card doesn't name.
  const std::string avatars = R"({"Avatars":[{"AvatarID":0,"IsUnlocked":false},{"AvatarID":1,"IsUnlocked":false}]})";
  const IdsByText ids = {{"Lucky Draw", {0}}, {"War Cry", {1}}, {"Elixir of Life", {2}}};
  const std::vector<ShownLabel> labels = {{"arcanes/slot[0]/arcane_name", "Lucky Draw"},
                                          {"arcanes/slot[1]/arcane_name", "War Cry"},
                                          {"arcanes/slot[2]/arcane_name", "Elixir of Life"},
                                          {"awards/row/title", "Gold Pile"}};
  const auto tiles = [](std::array<bool, 3> greyed) {
    std::vector<ShownPicture> pictures;
    for (int slot = 0; slot < 3; ++slot)
      pictures.push_back({fmt::format("arcanes/slot[{}]/picture/icon", slot), "icon/crown:gold", greyed[slot]});
    pictures.push_back({"awards/row/icon", "currency/coin", true});
    return pictures;
  };
  const struct {
    const char* What;
    std::array<bool, 3> Greyed;
    std::vector<const char*> Faults;
  } cases[] = {
      {"each as its entry says", {false, false, true}, {}},
      {"the other way",
       {true, true, false},
       {"slot\\[0\\]/picture/icon is drawn greyed beside \"Lucky Draw\", whose entry's Owned tells that the player has "
        "it",
        "slot\\[1\\]/picture/icon is drawn greyed beside \"War Cry\", whose entry's Owned tells that the player has it",
        "slot\\[2\\]/picture/icon is drawn bright beside \"Elixir of Life\", whose entry's Owned tells that the player "
        "lacks it"}},
      // Nothing greyed: what the screen draws bright says nothing of having.
      {"none greyed", {false, false, false}, {}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.What);
    std::vector<testing::Matcher<std::string>> faults;
    for (const char* fault : each.Faults) faults.push_back(ContainsRegex(fault));
    EXPECT_THAT(GreyedAgainstEntries(tiles(each.Greyed), labels, std::vector{first, arcanes, awards, avatars}, ids),
                ElementsAreArray(faults));
  }
}

// A mailbox's rows against the mails of its state's answer that are still to claim, each named by what another answer
// holds of it: two gifts of one title, told apart by their awards, and the claimed mail left out.
TEST(ControlWalker, ComparesAListWithTheEntriesThatItShowsJoinedToAnotherAnswer) {
  const std::string states =
      R"({"Mails":[{"MailID":1,"State":0},{"MailID":2,"State":1},{"MailID":3,"State":0},{"MailID":4,"State":0}]})";
  const auto mail = [](int id, int award) {
    return fmt::format(R"({{"MailID":{},"Title":"A gift","AwardDefine":{{"AwardType":2,"AwardNumber":{}}}}})", id,
                       award);
  };
  // The mails' contents come as the game asks for them: the fourth later than the others.
  const std::vector<std::string> contents = {
      fmt::format(R"({{"MailContentList":[{},{},{}]}})", mail(1, 50), mail(2, 500), mail(3, 100)),
      fmt::format(R"({{"MailContentList":[{}]}})", mail(4, 70))};
  const std::vector<std::string> gift50 = {"A gift", "x50"};
  const std::vector<std::string> gift100 = {"A gift", "x100"};
  const std::vector<std::string> gift70 = {"A gift", "x70"};
  struct Case {
    const char* What;
    ShownList List;
    const char* Fault;  // Empty: none.
  };
  const Case cases[] = {
      {"each mail to claim", {3, {gift100, gift70, gift50}}, ""},
      {"two of three", {2, {gift50, gift100}}, "it holds 2 rows, and the answer 3 where State!=1"},
      {"one twice", {3, {gift50, gift100, gift100}}, "its row 2 shows \"A gift\", \"x100\", an entry that another"},
      {"the claimed one in another's place",
       {3, {gift50, {"A gift", "x500"}, gift70}},
       "its row 1 shows \"A gift\", \"x500\", which names none"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.What);
    const std::optional<ListAgainstAnswer> compared = CompareList(each.List, {.Answer = states,
                                                                              .Member = "Mails",
                                                                              .Field = "AwardNumber",
                                                                              .Where = "State!=1",
                                                                              .JoinKey = "MailID",
                                                                              .JoinedMember = "MailContentList",
                                                                              .Joined = contents});
    ASSERT_TRUE(compared.has_value());
    EXPECT_EQ(compared->Answered, 3);
    if (*each.Fault) {
      EXPECT_THAT(compared->Faults, ElementsAre(HasSubstr(each.Fault)));
    } else {
      EXPECT_THAT(compared->Faults, IsEmpty());
      EXPECT_EQ(compared->Matched, 3);
    }
  }
}

// A row's call that names an entry of its list by an id of that entry's, as a player's code or a mail's number, names
// the entry that the row shows: not another's, as the top mail's claim under every mail.
TEST(ControlWalker, HoldsARowsRequestToItsOwnEntry) {
  const std::string board =
      R"({"TopPlayers":[{"Name":"Fenis","PlayerTag":"AI57","Trophies":4700},)"
      R"({"Name":"Ulfgorn","PlayerTag":"AI12","Trophies":4600},{"Name":"Bran","PlayerTag":"AI3","Trophies":4500}]})";
  const std::string states = R"({"Mails":[{"MailID":1,"State":0},{"MailID":2,"State":1},{"MailID":3,"State":0}]})";
  const std::vector<std::string> contents = {
      R"({"MailContentList":[{"MailID":1,"AwardDefine":{"AwardNumber":50}},)"
      R"({"MailID":2,"AwardDefine":{"AwardNumber":500}},{"MailID":3,"AwardDefine":{"AwardNumber":100}}]})"};
  const ListSource players{.Answer = board, .Member = "TopPlayers"};
  const ListSource mails{.Answer = states,
                         .Member = "Mails",
                         .Field = "AwardNumber",
                         .Where = "State!=1",
                         .JoinKey = "MailID",
                         .JoinedMember = "MailContentList",
                         .Joined = contents};
  struct Case {
    const char* What;
    const ListSource& Source;
    std::vector<std::string> Row;
    const char* Sent;
    const char* Fault;  // Empty: none.
  };
  const Case cases[] = {
      {"a player's own code", players, {"5", "Ulfgorn", "4600"}, R"({"FriendCode":"AI12"})", ""},
      {"another's code",
       players,
       {"5", "Ulfgorn", "4600"},
       R"({"FriendCode":"AI57"})",
       "it names PlayerTag AI57, the entry of Fenis, and its row shows Ulfgorn"},
      {"no entry's id", players, {"Ulfgorn"}, R"({"PlayerID":"P1","BoardType":"Elite"})", ""},
      {"a row that shows no entry", players, {"Lv 3"}, R"({"FriendCode":"AI57"})", ""},
      {"the mail's own number", mails, {"A gift", "x100"}, R"({"PlayerID":"P1","MailID":3})", ""},
      {"the top mail's number",
       mails,
       {"A gift", "x100"},
       R"({"PlayerID":"P1","MailID":1})",
       "it names MailID 1, the entry of 50, and its row shows 100"},
      {"a mail claimed before", mails, {"A gift", "x100"}, R"({"MailID":2})", ""},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.What);
    const std::optional<std::string> fault = RequestNamesAnother(each.Sent, each.Row, each.Source);
    if (*each.Fault) {
      EXPECT_THAT(fault, testing::Optional(HasSubstr(each.Fault)));
    } else {
      EXPECT_EQ(fault, std::nullopt);
    }
  }
}

// What a countdown's text stands for, as the game writes it: to the second below an hour, to the minute below a day,
// to the hour above; and an age, where the text says so.
TEST(ControlWalker, ReadsACountdownWithinItsTextsRounding) {
  struct Case {
    const char* Text;
    int Least = -1;  // -1: no countdown.
    int Most = -1;
    bool IsClock = false;
    bool IsAge = false;
  };
  const Case cases[] = {
      {"29m 56s", 1796, 1796},
      {"1h 29m", 5340, 5399},
      {"3h", 10800, 10859},
      {"1d 2h", 93600, 97199},
      {"2d", 172800, 176399},
      {"45s", 45, 45},
      {"Ends in 7m", 420, 420},
      {"Last seen 4m ago", 240, 240, false, true},
      {"1d 2h ago", 93600, 97199, false, true},
      {"Open now", -1},
      {"x100", -1},
      {"Level 5", -1},
      {"04:09", -1},
      {"04:09", 249, 249, true},
      {"1:04:09", 3849, 3849, true},
      {"7d", 604800, 608399, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Text);
    const std::optional<CountdownText> read = ReadCountdown(each.Text, each.IsClock);
    ASSERT_EQ(read.has_value(), each.Least >= 0);
    if (!read) continue;
    EXPECT_EQ(read->Least, each.Least);
    EXPECT_EQ(read->Most, each.Most);
    EXPECT_EQ(read->IsAge, each.IsAge);
  }
  EXPECT_EQ(CountdownOf(1796), "29m 56s");
  EXPECT_EQ(CountdownOf(5340), "1h 29m");
  EXPECT_EQ(CountdownOf(93600), "1d 2h");
}

// Labels of one path that number what they stand on, as a week's days or a deck's buttons, count from 1, not from 0.
TEST(ControlWalker, FailsANumberingFromZero) {
  using Shown = std::map<ControlWalker::Key, ControlWalker::Look>;
  // Labels of `path` side by side from the left, or one under another, reading `figures` in turn; as a snapshot
  // places them, whose y rises upwards.
  const auto labels = [](const char* path, std::vector<std::string> figures, bool isColumn = false) {
    Shown shown;
    for (int at = 0; at < std::ssize(figures); ++at) {
      const std::string place =
          isColumn ? fmt::format("10,{} 50x30", 500 - at * 40) : fmt::format("{},100 50x30", 10 + at * 60);
      shown.emplace(ControlWalker::Key{path, at}, ControlWalker::Look{place, "", "\"" + figures[at] + "\""});
    }
    return shown;
  };
  const struct {
    const char* What;
    Shown Labels;
    bool Fails;
  } cases[] = {
      {"days from 1", labels("login/slot/day", {"1", "2", "3", "4", "5", "6", "7"}), false},
      {"days from 0", labels("login/slot/day", {"0", "1", "2", "3", "4", "5", "6"}), true},
      {"deck buttons from 0, one under another", labels("decks/button/label", {"0", "1", "2"}, true), true},
      {"two buttons from 0", labels("decks/button/label", {"0", "1"}), false},
      {"counts that rise otherwise", labels("bar/count", {"0", "2", "1"}), false},
      {"counts of a mark", labels("bar/count", {"x0", "x1", "x2"}), false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.What);
    const std::vector<std::string> faults = NumberedFromZero(each.Labels);
    if (each.Fails) {
      EXPECT_THAT(faults, ElementsAre(HasSubstr("a numbering counts from 1")));
    } else {
      EXPECT_THAT(faults, IsEmpty());
    }
  }
}

// What a tap opens shows the figures that its control shows beside a picture of their kind: a hero's card its attack
// beside the attack's icon, as the hero's page does beside the same icon among the others'.
TEST(ControlWalker, HoldsTheFiguresBesideAPictureToWhatTheTapOpened) {
  using Shown = std::map<ControlWalker::Key, ControlWalker::Look>;
  const auto card = [](const char* attack) {
    return Shown{{{"card/avatar"}, {"0,0 120x160", "heroes/head/10011_0", ""}},
                 {{"card/ability/attack/"}, {"10,130 24x24", "common/attack", ""}},
                 {{"card/ability/attack/value"}, {"36,130 80x30", "", fmt::format("\"{}\"", attack)}}};
  };
  // The page's three figures side by side, each right of its icon, and a gain below that is no figure alone.
  const Shown page = {{{"hero_detail/avatar"}, {"0,0 120x160", "heroes/head/10011_0", ""}},
                      {{"hero_detail/"}, {"237,739 38x38", "common/health", ""}},
                      {{"hero_detail/stat_value"}, {"281,735 55x46", "", "\"192\""}},
                      {{"hero_detail/", 1}, {"398,739 38x38", "common/attack:gold", ""}},
                      {{"hero_detail/stat_value", 1}, {"442,735 55x46", "", "\"198\""}},
                      {{"hero_detail/stat_gain", 1}, {"375,781 145x30", "", "\"(+11)\""}},
                      {{"hero_detail/", 2}, {"569,739 38x38", "common/shield", ""}},
                      {{"hero_detail/stat_value", 2}, {"613,735 37x46", "", "\"26\""}}};
  const struct {
    const char* What;
    Shown Control;
    Shown Opened;
    const char* Fault;
  } cases[] = {
      {"the page's attack", card("198"), page, nullptr},
      {"ten more", card("208"), page, "it shows 208 beside common/attack, and what it opened shows 198 beside it"},
      {"the life's figure", card("192"), page, "it shows 192 beside common/attack"},
      {"a page that shows no attack", card("208"), Shown{{{"hero_detail/level"}, {"0,0 50x30", "", "\"Lv 4\""}}},
       nullptr},
      {"a level, which is no figure alone", card("Lv 5"), page, nullptr},
      // A guild's trophies beside its members', each beside the icon.
      {"several beside it", card("208"),
       [&] {
         Shown members = page;
         members.emplace(ControlWalker::Key{"hero_detail/", 3},
                         ControlWalker::Look{"398,839 38x38", "common/attack", ""});
         members.emplace(ControlWalker::Key{"hero_detail/stat_value", 3},
                         ControlWalker::Look{"442,835 55x46", "", "\"300\""});
         return members;
       }(),
       nullptr},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.What);
    const std::vector<std::string> faults = FiguresShownOtherwise(each.Control, each.Opened);
    if (each.Fault) {
      EXPECT_THAT(faults, ElementsAre(HasSubstr(each.Fault)));
    } else {
      EXPECT_THAT(faults, IsEmpty());
    }
  }
}

// What the reward flow tells once a claim is done is what its answer paid: a count one more or one less fails, as does
// one that no answer holds; texts that count nothing pass.
TEST(ControlWalker, HoldsTheAwardsToldAfterAWriteToWhatItsAnswerPaid) {
  const std::vector<std::string> answers = {
      R"({"Result":0,"Awards":[{"Type":3,"Count":50},{"Type":1,"Count":1200}],"Diamonds":150})",
      R"({"Mails":[{"MailID":7,"Award":{"Count":2}}]})"};
  const struct {
    std::set<std::string> Told;
    int Faults;
  } cases[] = {
      {{"x50", "x1,200", "50 Diamonds", "x2"}, 0},
      {{"x51"}, 1},
      {{"x49", "49 Diamonds"}, 2},
      {{"1,201 Coins"}, 1},
      {{"x 51"}, 1},
      {{"Claimed", "gone: x51", "51", "Level 51", "2/51"}, 0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(fmt::format("{}", fmt::join(each.Told, ", ")));
    const std::vector<std::string> faults = AwardsToldOtherwise(each.Told, answers);
    EXPECT_THAT(faults, testing::SizeIs(each.Faults));
    EXPECT_THAT(faults, testing::Each(HasSubstr("an award told is what the server paid")));
  }
}

// The faults that passed every check, planted as figures: a chest's countdown an hour long, also where it is the time
// since a start that an answer names, or the time to another mail's end than its row's, or to the day's end, or, of a
// row whose texts no answer holds, to another chest's end than its slot's, to the day's end or to what is left of
// another answer's span, or to the daily gift's rather than the day's end, or an event's time left beside its title
// from the game's tables to the day's end or to another event's end, or, alone on
// a page, to a poll's end rather than one that the page's call answered; an age an hour off, also where it is the time
// since another entry's time, a card priced one more than its charge, a fee shown above what is taken, an award tile
// one more than its claim pays. Each fails, and the figures as the server holds them pass.
TEST(ControlWalker, HoldsTheFiguresShownToWhatTheServerHoldsAndDid) {
  const DateTime now = devserver::ParseTimeText("2026-06-10T11:30:04+08:00");
  const std::string chest = R"({"ChestSlots":[{"SlotID":0,"UnlockTime":"2026-06-10T12:00:00+08:00"}]})";
  // A chest whose unlocking started 1h 29m before, an hour later than its start by its whole time of 2h 30m.
  const std::string started = R"({"ChestSlots":[{"SlotID":0,"StartTime":"2026-06-10T10:01:00+08:00",)"
                              R"("UnlockTime":"2026-06-10T12:00:00+08:00"}]})";
  const std::string gift = R"({"InsertTime":"2026-06-10T09:00:00+08:00"})";
  struct Countdown {
    const char* Text;
    std::string Answer;
    int AnsweredAgo = 0;
    const char* Fault = "";                // Empty: none.
    int WrittenAgo = 0;                    // Of an age: how long before it was read its text may have been written.
    std::vector<std::string> Beside = {};  // Of an age: what its row shows.
    std::string Also = "";                 // Another answer.
    std::vector<std::string> Around = {};  // Of a time left: what its row shows.
    // Of a time left whose row's texts no entry holds: the row's place among rows alike, and the figures that each of
    // them shows.
    int Row = 0;
    std::vector<std::vector<long long>> Figures = {};
    // Answers to the calls of one tap, as a page's: one that holds what the row shows, and one that names its end.
    std::vector<std::string> Called = {};
    // Of a time left whose row shows a text of the game's tables: the ids that the tables name by it.
    std::set<long long> Ids = {};
  };
  // Two mails of one title, their states in one answer and their contents, joined by their ids, in another.
  const std::string states = R"({"Mails":[{"MailID":1,"State":0,"ExpiredTime":"2026-06-17T11:30:04+08:00"},)"
                             R"({"MailID":3,"State":0,"ExpiredTime":"2026-06-10T12:30:04+08:00"}]})";
  const std::string contents = R"({"MailContentList":[{"MailID":1,"Title":"A gift","AwardDefine":{"AwardNumber":50}},)"
                               R"({"MailID":3,"Title":"A gift","AwardDefine":{"AwardNumber":100}}]})";
  // A gift, and a deck opened an hour before.
  const std::string gifted = R"({"GiftList":[{"Title":"Welcome back","InsertTime":"2026-06-10T09:00:00+08:00"}],)"
                             R"("DeckSets":[{"DeckID":0,"OpenTime":"2026-06-10T10:30:00+08:00"}]})";
  // Two chests unlocking, as the server's clock set back leaves them, and one still shut; the day's quests, whose ends
  // the game works out, beside the daily gift's next; a rotating store's stock renewed at the day's end, beside an
  // event's end that a poll names.
  const std::string slots = R"({"ChestSlots":[{"SlotID":0,"UnlockTime":"2026-06-10T12:00:00+08:00"},)"
                            R"({"SlotID":1,"UnlockTime":"2026-06-10T13:00:00+08:00"},)"
                            R"({"SlotID":2,"OpenWaitingSeconds":10800,"UnlockTime":""}]})";
  const std::string quests = R"({"Defines":[{"QuestID":101,"QuestProgress":0},{"QuestID":301,"QuestProgress":0},)"
                             R"({"QuestID":601,"QuestProgress":2}]})";
  const std::string nextGift = R"({"NextOpenDate":"2026-06-10T12:00:00+08:00"})";
  const std::vector<std::string> store = {R"({"RefreshTime":"2026-06-11T00:00:00+08:00","States":[]})",
                                          R"({"Slots":[{"SlotIndex":10,"Price":300,"AwardNumber":10}]})"};
  const std::string event = R"({"EndTime":"2026-06-17T11:30:04+08:00"})";
  const std::string event301 = R"({"States":[{"EventID":301,"Day":1,"EndTime":"2026-06-17T11:30:04+08:00"},)"
                               R"({"EventID":302,"Day":1,"EndTime":"2026-06-10T12:00:00+08:00"}]})";
  // A chest slot unlocking, with its chest's whole wait, and an event of two weeks a week from its end.
  const std::string waiting =
      R"({"ChestSlots":[{"SlotID":0,"RemainSeconds":1796,"UnlockTime":"2026-06-10T12:00:00+08:00",)"
      R"("ChestDefine":{"WaitingSec":28800}},{"SlotID":1},{"SlotID":2}]})";
  const std::string lasting =
      R"({"States":[{"EventID":301,"DurationSeconds":1209600,"EndTime":"2026-06-17T11:30:04+08:00"}]})";
  // What the slots show, as a chest's fee, which its entry needn't hold: they are numbered; and the quests' progress.
  const std::vector<std::vector<long long>> fees = {{6}, {18}, {144}};
  const std::vector<std::vector<long long>> progress = {{0, 3}, {0, 5}, {2, 4}};
  const Countdown countdowns[] = {
      // A row among rows alike is the entry in its place: a chest slot its slot's, not another chest's, also where
      // every chest's end is answered; a shut chest's whole time its own wait; a quest the day's end, which the game
      // works out where its entry names none, not the daily gift's.
      {"1h 29m", slots, 0, "", 0, {}, "", {}, 1, fees},
      {"29m 56s", slots, 0, "1h 29m (to 2026-06-10T13:00:00", 0, {}, "", {}, 1, fees},
      {"29m 56s", slots, 0, "", 0, {}, "", {}, 0, fees},
      // Its own entry found, a chest slot counts to that chest's end alone: not to the day's end, nor to what is left
      // of another answer's span.
      {"12h 29m", slots, 0, "29m 56s (to 2026-06-10T12:00:00", 0, {}, "", {}, 0, fees},
      {"28m 56s", slots, 0, "29m 56s (to 2026-06-10T12:00:00", 0, {}, R"({"RemainSeconds":1736})", {}, 0, fees},
      // Nor to a span of its entry's where the entry names its end, as the chest's whole wait, which a countdown that
      // never moves shows; a shut chest's whole wait is its own.
      {"29m 56s", waiting, 0, "", 0, {}, "", {}, 0, fees},
      {"8h", waiting, 0, "29m 56s (to 2026-06-10T12:00:00", 0, {}, "", {}, 0, fees},
      {"3h", slots, 0, "", 0, {}, "", {}, 2, fees},
      {"4h", slots, 0, "3h (a span of 10800 s)", 0, {}, "", {}, 2, fees},
      {"12h 29m", quests + nextGift, 0, "", 0, {}, "", {}, 2, progress},
      {"29m 56s", quests + nextGift, 0, "12h 29m (to the day's end)", 0, {}, "", {}, 2, progress},
      // Where no list is the rows', any end.
      {"29m 56s", quests + nextGift, 0, "", 0, {}, "", {}, 2, {{7}, {8}, {9}}},
      // A countdown beside what one answer holds, as a store's stock, counts to what the calls of its tap answered
      // with it, as the time that the stock is renewed, not a poll's end; where no tap's call answered it, any end.
      {"12h 29m", event, 0, "", 0, {}, "", {"Changes in", "300", "x10"}, 0, {}, store},
      {"6d 23h", event, 0, "12h 29m (to 2026-06-11T00:00:00", 0, {}, "", {"Changes in", "300", "x10"}, 0, {}, store},
      {"6d 23h", event + store[0] + store[1], 0, "", 0, {}, "", {"Changes in", "300", "x10"}},
      {"29m 56s", chest},
      {"1h 29m", chest, 0, "29m 56s (to 2026-06-10T12:00:00"},
      // A span that the answer counted some seconds before.
      {"28m 56s", R"({"RemainSeconds":1800})", 64},
      {"28m 56s", R"({"RemainSeconds":1800})", 4, "29m 56s (a span of 1800 s, 4 s ago)"},
      // Whole, a span that another answer counted is a countdown that never moves; nor does a span of a list's entry
      // that names its end count for another, as a dialog's beside a slot's chest whose wait it holds.
      {"30m", R"({"RemainSeconds":1800})", 64, "28m 56s (a span of 1800 s, 64 s ago)"},
      {"8h", waiting, 2, "29m 56s (to 2026-06-10T12:00:00", 0, {}, "", {"Gold Chest", "Arena 1"}},
      {"1h 29m", chest + R"({"RemainSeconds":3600})", 0, "29m 56s (to 2026-06-10T12:00:00"},
      // An hour long, the time since the chest's start, which is no time left.
      {"1h 29m", started, 0, "29m 56s (to 2026-06-10T12:00:00"},
      // Since a time, as a gift's age, which says so; read as it was written, or some seconds after.
      {"2h 30m ago", gift},
      {"2h 30m", gift, 0, "12h 29m (to the day's end)"},
      {"1h 29m ago", started},
      {"2h 29m ago", started, 0, "1h 29m ago (since 2026-06-10T10:01:00"},
      {"29m 56s ago", R"({"InsertTime":"2026-06-10T11:00:00+08:00"})", 0, "30m 4s ago"},
      {"29m 56s ago", R"({"InsertTime":"2026-06-10T11:00:00+08:00"})", 0, "", 20},
      // An age is its row's entry's: a gift's an hour off is not the deck's age.
      {"2h 30m ago", gifted, 0, "", 0, {"Welcome back", "Claim"}},
      {"1h ago", gifted, 0, "2h 30m ago (since 2026-06-10T09:00:00", 0, {"Welcome back", "Claim"}},
      {"1h ago", gifted, 0, "", 0, {"Claim"}},
      // A time left is its row's entry's, as a mail's by its title and award: not another mail's. Where no entry
      // holds what the row shows, any end.
      {"59m 56s", states, 0, "", 0, {}, contents, {"A gift", "x100", "Claim"}},
      {"6d 23h", states, 0, "1h (to 2026-06-10T12:30:04", 0, {}, contents, {"A gift", "x100", "Claim"}},
      {"6d 23h", states, 0, "", 0, {}, contents, {"A gift", "x50", "Claim"}},
      {"6d 23h", states, 0, "", 0, {}, contents, {"Claim"}},
      // The day's end, which the game works out, where an entry holds it.
      {"12h 29m", states, 0, "", 0, {}, contents, {"A gift", "x100"}},
      // An event's time left, beside its title from the game's tables, is the time to the end of the event's state
      // that the title's id names: not to the day's end, nor to another's end.
      {"6d 23h", event301, 0, "", 0, {}, "", {}, 0, {}, {}, {301}},
      {"12h 29m", event301, 0, "7d (to 2026-06-17T11:30:04", 0, {}, nextGift, {}, 0, {}, {}, {301}},
      {"14d", lasting, 0, "7d (to 2026-06-17T11:30:04", 0, {}, "", {}, 0, {}, {}, {301}},
      {"7d", lasting, 0, "", 0, {}, "", {}, 0, {}, {}, {301}},
      // Of a time to come, no age.
      {"29m 56s ago", chest, 0, "none: the answers name no time gone"},
      // The day's end, when the day's quests turn.
      {"12h 29m", "{}"},
      {"5h", "{}", 0, "12h 29m (to the day's end)"},
  };
  for (const Countdown& each : countdowns) {
    SCOPED_TRACE(each.Text);
    AnsweredTimes times;
    times.Add(each.Answer, now.AddSeconds(-each.AnsweredAgo));
    if (!each.Also.empty()) times.Add(each.Also, now);
    for (const std::string& answer : each.Called) times.Add(answer, now, 7);
    std::optional<AnsweredTimes::Own> own;
    const std::optional<std::vector<DateTime>> ends = times.EndsHolding(each.Around);
    if (!each.Ids.empty()) {
      own = times.EndsOfIds(each.Ids, now);
    } else if (!each.Figures.empty()) {
      EXPECT_EQ(ends, std::nullopt);
      own = times.EndsOfRow(each.Row, each.Figures);
    } else if (ends && ends->empty()) {
      own = times.EndsOfTaps(0, now);
    }
    const std::optional<std::string> fault =
        times.Against(*ReadCountdown(each.Text), now, now.AddSeconds(-each.WrittenAgo), each.Beside,
                      ends ? &*ends : nullptr, own ? &*own : nullptr);
    if (*each.Fault) {
      ASSERT_TRUE(fault.has_value());
      EXPECT_THAT(*fault, HasSubstr(each.Fault));
    } else {
      EXPECT_EQ(fault, std::nullopt);
    }
  }

  const auto balances = [](int diamonds, int credits, int cents, int vouchers = 0) {
    return Balances{{"Diamond", diamonds}, {"Credit", credits}, {"cents charged", cents}, {"Voucher", vouchers}};
  };
  const ShownFigure card{
      .Path = "diamonds/goods_card[0]/price", .Currency = "USD", .Text = "USD 40.99", .Amount = 40.99};
  const ShownFigure fee{.Path = "chest_info/pay/price", .Currency = "Diamond", .Text = "18", .Amount = 18};
  struct Paid {
    const char* What;
    ShownFigure Price;
    Balances After;
    const char* Fault = "";
  };
  const Paid paid[] = {
      {"a card one more than the charge", card, balances(100, 500, 3999), "USD 39.99 charged"},
      {"a card at its charge", card, balances(100, 500, 4099)},
      {"a card paid in vouchers", card, balances(100, 500, 0, -4099)},
      {"a fee above what is taken", fee, balances(84, 500, 0), "16 Diamond taken"},
      {"a fee taken", fee, balances(82, 500, 0)},
      {"a fee refused, nothing taken", fee, balances(100, 500, 0)},
  };
  for (const Paid& each : paid) {
    SCOPED_TRACE(each.What);
    const std::optional<std::string> fault = PaidOtherwise(each.Price, balances(100, 500, 0), each.After);
    if (*each.Fault) {
      ASSERT_TRUE(fault.has_value());
      EXPECT_THAT(*fault, HasSubstr(each.Fault));
    } else {
      EXPECT_EQ(fault, std::nullopt);
    }
  }

  // A tap again once its answer was lost spends no more than the screen shows: its price, or a figure on it.
  struct Spent {
    const char* What;
    std::optional<ShownFigure> Price;
    std::vector<double> Figures;
    Balances After;
    const char* Fault = "";
  };
  const Spent spent[] = {
      {"an upgrade that takes the next level's price", fee, {}, balances(0, 500, 0), "100 Diamond taken"},
      {"the price shown", fee, {}, balances(82, 500, 0)},
      {"\"Free\", no price shown, that takes diamonds", std::nullopt, {}, balances(0, 500, 0), "100 Diamond taken"},
      {"a draw's cost beside a coin that no balance names", std::nullopt, {10}, balances(100, 490, 0)},
      {"a card charged twice", card, {}, balances(100, 500, 8198), "USD 81.98 charged"},
      {"a card and credits besides", card, {}, balances(100, 450, 4099), "50 Credit taken"},
      {"nothing spent", std::nullopt, {}, balances(100, 500, 0)},
  };
  for (const Spent& each : spent) {
    SCOPED_TRACE(each.What);
    const std::optional<std::string> fault =
        SpentOtherwise(each.Price, each.Figures, balances(100, 500, 0), each.After);
    if (*each.Fault) {
      ASSERT_TRUE(fault.has_value());
      EXPECT_THAT(*fault, HasSubstr(each.Fault));
    } else {
      EXPECT_EQ(fault, std::nullopt);
    }
  }

  const auto credits = [](const char* text, double amount) {
    return ShownFigure{.Path = "guild_war_game_result/award", .Currency = "Credit", .Text = text, .Amount = amount};
  };
  const auto diamonds = [](const char* text, double amount) {
    return ShownFigure{.Path = "guild_war_game_result/gem", .Currency = "Diamond", .Text = text, .Amount = amount};
  };
  struct Claimed {
    const char* What;
    std::vector<ShownFigure> Awards;
    int Gained;
    const char* Fault = "";
    int Spent = 0;  // Diamonds, as for a lottery's draw.
    int GainedDiamonds = 0;
  };
  const Claimed claimed[] = {
      {"a tile one more than paid", {credits("x101", 101)}, 100, "reads \"x101\" Credit"},
      {"a tile paid", {credits("x100", 100)}, 100},
      {"one of a row's tiles", {credits("x50", 50), credits("x100", 100)}, 100},
      {"all of them at once", {credits("x50", 50), credits("x100", 100)}, 150},
      {"none of them", {credits("x50", 50), credits("x100", 100)}, 120, "the claim paid 120"},
      {"no tile of that currency", {}, 120},
      {"a draw paid for, its prize another than those shown", {credits("x50", 50)}, 2000, "", 10},
      // What the claim paid, drawn as another currency: a tile of credits where diamonds came.
      {"a tile drawn as a currency that the claim paid none of",
       {credits("x100", 100)},
       0,
       "reads \"x100\" Credit (guild_war_game_result/award), but the claim paid none of it: it paid 100 Diamond",
       0,
       100},
      {"a tile of each currency that the claim paid", {credits("x100", 100), diamonds("x100", 100)}, 100, "", 0, 100},
  };
  for (const Claimed& each : claimed) {
    SCOPED_TRACE(each.What);
    const std::optional<std::string> fault = ClaimedOtherwise(
        each.Awards, balances(100, 500, 0), balances(100 - each.Spent + each.GainedDiamonds, 500 + each.Gained, 0));
    if (*each.Fault) {
      ASSERT_TRUE(fault.has_value());
      EXPECT_THAT(*fault, HasSubstr(each.Fault));
    } else {
      EXPECT_EQ(fault, std::nullopt);
    }
  }
}

}  // namespace
}  // namespace zandrel
