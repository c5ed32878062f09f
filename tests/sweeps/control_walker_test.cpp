// The walker of the sweep of every control, on a scene of planted faults under a clock that a timer asks the server
// for twice a second: each planted fault fails it, and a button that works passes.
#include "tests/sweeps/control_walker.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace zandrel {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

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
  };
  constexpr auto kOutOfSight = SweepRecord::Unreached::How::OutOfSight;
  const char* deck = "rows=GetDeck.Heroes:HeroID";
  const char* kPages = "pages/tabs/tab[1]=page pages/tabs/tab[2]=page";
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
      {"erase", "erase/deck > .*cancel: it leaves a question, yet its tap sent ClearDeckHero, which writes:", "", 1, "",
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
      // fifth does. Of six rows alike, each of which names its entry, the first four are tapped.
      {"roles", "role\\[5\\]: it does what .*role\\[4\\] does, an option that shows another"},
      {"alike", "", "", 4},
      // A send that rightly does nothing while its field is empty is tapped again with a text in it, where the mark
      // no longer holds: the chat's does nothing with it either, the post's sends it.
      {"chat", "chat/send: with \"Hello 42\" typed in .*chat/input, a tap on it does nothing", "chat/send"},
      {"post", "", "post/send", 3},
      // Of two claims of one path, the locked one in sight and the claimable one beyond its list's end, where no
      // scrolling brings it: the claimable one is reported as reached by no state, as itself.
      {"awards", "", "claim{locked}", 1, "", "", "", 1, "awards/.*/claim\\[1\\]$", kOutOfSight},
      // A row whose scope holds no control sweeps nothing.
      {"nowhere", "it shows no control to tap"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(std::string(each.Scope) + " " + each.Inert);
    Driver driver;
    const SweepScreen screen{.Screen = "faults",
                             .State = each.Scope,
                             .Setup = "",
                             .Reach = "wait 1",
                             .Scope = each.Scope,
                             .Inert = each.Inert,
                             .Last = each.Last,
                             .Lists = each.Lists,
                             .Tabs = each.Tabs,
                             .Home = "scene sweep-faults"};
    SweepRecord record;
    record.SweptByRows(each.SweptByItsOwnRow);
    ControlWalker(driver, screen, record).Walk();
    if (*each.Fault) {
      EXPECT_THAT(record.Faults(), ElementsAre(ContainsRegex(each.Fault)));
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

// A list's rows against its answer's entries, by the texts that few entries hold, or by a field.
TEST(ControlWalker, ComparesAListRowForRowWithItsAnswer) {
  const std::string friends =
      R"({"Result":0,"FriendList":[{"Name":"Ann","Guild":"Hall","Trophies":700},)"
      R"({"Name":"Bo","Guild":"Hall","Trophies":500},{"Name":"\u30a2\u30ea\u30a2","Guild":"","Trophies":400}]})";
  const std::string board = R"({"Board":{"Iron Wolves":{"Score":9},"Dawn":{"Score":8}}})";
  const std::string keeps =
      R"({"Board":[{"Name":"Bran Keep"},{"Name":"Ast Keep"},{"Name":"Bran Keep"},{"Name":"Dun"}]})";
  const std::string gifts = R"({"GiftList":[{"ItemID":7,"Count":100},{"ItemID":7,"Count":200}]})";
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
      {"each entry, in another order", {3, {bo, aria, ann}}, ""},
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
      {"names that two entries share", {4, {{"Bran Keep"}, {"Dun"}, {"Ast Keep"}, {"Bran Keep"}}}, "", keeps, "Board"},
      {"a shared name once too often",
       {4, {{"Bran Keep"}, {"Bran Keep"}, {"Ast Keep"}, {"Bran Keep"}}},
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

}  // namespace
}  // namespace zandrel
