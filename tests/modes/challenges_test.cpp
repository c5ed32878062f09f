/*
 * Checks the challenge mode from its rules up to its dialogs. The first tests call the model and
 * the rule functions directly with hand-made defines, where wins, losses and the claim index
 * decide the state. ChallengeTest then runs the client's steps against a local server: Fetch fills
 * the model, the model's current id says which challenge a step works on, and server script
 * commands stand in for played battles. The later groups run in a lobby and drive real widgets
 * with tap scripts. Client state lives in the kernel, so the order of fetch, clock sync and step
 * matters.
 */
#include <gtest/gtest.h>

#include "app/account_modules.h"
#include "app/model/account_info.h"
#include "app/model/game_clock.h"
#include "boosts/model/arcane_tables.h"
#include "devserver/app/wallet.h"
#include "driver/screen.h"
#include "framework/localization/localization.h"
#include "framework/view/game_canvas.h"
#include "heroes/model/hero_ids.h"
#include "heroes/model/hero_tables.h"
#include "modes/challenges/challenge_decks.h"
#include "modes/challenges/dialogs/detail_views.h"
#include "modes/challenges/model/challenges.h"
#include "net/protocols/common/chest_name.h"
#include "rewards/common_award_observer.h"
#include "store/chests/chest_facade.h"
#include "tests/support/lobby_test.h"
#include "tests/support/server_test.h"
#include "ui/lobby_canvases.h"

namespace zandrel {
namespace {

// Four records leave two defines: id 4 is replaced where it stands, 7 is added, and -1 is dropped,
// since -1 is the id that the empty fallback carries.
TEST(ChallengeModel, MergesDefinesByIdAndFallsBackToAnEmptyOne) {
  ChallengeLocalModel model;
  model.RecordChallengeDefine({.ChallengeID = 4, .MaxLose = 1});
  model.RecordChallengeDefine({.ChallengeID = 7});
  model.RecordChallengeDefine({.ChallengeID = -1});
  model.RecordChallengeDefine({.ChallengeID = 4, .MaxLose = 3});
  ASSERT_EQ(model.GetAllChallengeDefines().size(), 2u);
  EXPECT_EQ(model.GetAllChallengeDefines()[0].MaxLose, 3);  // The later one, in the place of the first.
  // An unknown id is no error: the caller gets an empty define and can tell it by its ChallengeID
  // of -1.
  const ChallengeDefine missing = model.GetChallengeDefine(9);
  EXPECT_EQ(missing.ChallengeID, -1);
  EXPECT_EQ(missing.AreaID, -1);
  EXPECT_TRUE(missing.AwardDefines.empty());
  // Recording id 7 again gives it a price of 30 diamonds. The balance is a float and the limit is
  // inclusive: 29.5 is short, 30 is enough.
  model.RecordChallengeDefine({.ChallengeID = 7, .GoodsPayment = {CurrencyType::Diamond, 30}});
  EXPECT_TRUE(model.IsCurrencyNotEnough(7, 29.5f));
  EXPECT_FALSE(model.IsCurrencyNotEnough(7, 30));
}

TEST(ChallengeRules, SlotDetailAndAwardStates) {
  using enum ChallengePlayingState;
  // One row gives the same ChallengeInfo to both rule functions. Only the slot's rule is told the
  // duration, so the two answers may differ for one row.
  struct Case {
    EventDurationType Duration;
    ChallengeInfo Info;
    bool HasTicket;
    ChallengePlayingState Slot;
    ChallengeDetailState Detail;
  };
  const auto inProgress = EventDurationType::InProgress;
  // The rows show which condition outranks which. An upcoming event hides the rest from the slot,
  // and FirstJoin comes before a full count of wins or losses there, while the detail ignores
  // both. A full count of wins beats a full count of losses, and a ticket turns the paid continue
  // into the season pass one.
  const Case cases[] = {
      {EventDurationType::Upcoming, {}, false, Upcoming, ChallengeDetailState::ChallengeOption},
      {inProgress,
       {.FirstJoin = true, .LoseCount = 3, .WinCount = 3},
       false,
       FirstJoin,
       ChallengeDetailState::FinishOption},
      {inProgress, {.LoseCount = 2}, false, Playing, ChallengeDetailState::ChallengeOption},
      {inProgress, {.LoseCount = 3}, false, CostContinue, ChallengeDetailState::FullLoseOption},
      {inProgress, {.LoseCount = 3}, true, SeasonPassContinue, ChallengeDetailState::SeasonPassOption},
      {inProgress, {.LoseCount = 3, .WinCount = 3}, false, Finish, ChallengeDetailState::FinishOption},
  };
  for (const Case& each : cases) {
    // Three empty awards and three allowed losses: a WinCount of 3 has won everything, a LoseCount
    // of 3 has no loss left, and 2 still plays.
    ChallengeMainContent content{
        .Define = {.AwardDefines = std::vector<AwardDefine>(3), .MaxLose = 3, .ChallengeInfo = each.Info},
        .eventDurationType = each.Duration};
    EXPECT_EQ(ChallengePlayingStateOf(content, each.HasTicket), each.Slot) << EnumName(each.Slot);
    EXPECT_EQ(ChallengeDetailStateOf(content.Define, each.HasTicket), each.Detail) << EnumName(each.Slot);
  }

  // Three awards, two won: the first to claim, then the next; never past the wins.
  using enum RewardButtonState;
  // Asks for the three buttons one by one. An index below ClaimIndex is claimed, the index equal
  // to it can be claimed if it is also below WinCount, and the others wait.
  const auto states = [](ChallengeInfo info) {
    std::vector<RewardButtonState> all;
    for (int index = 0; index < 3; ++index) all.push_back(RewardButtonStateOf(index, info));
    return all;
  };
  // Award 1 is won as well, but it stays closed until award 0 is claimed: claims go in order.
  EXPECT_EQ(states({.WinCount = 2, .ClaimIndex = 0}), (std::vector{CanGet, CanNotGet, CanNotGet}));
  EXPECT_EQ(states({.WinCount = 2, .ClaimIndex = 1}), (std::vector{GetOver, CanGet, CanNotGet}));
  // ClaimIndex has caught up with WinCount at 2, so the third award, not yet won, can't be
  // claimed.
  EXPECT_EQ(states({.WinCount = 2, .ClaimIndex = 2}), (std::vector{GetOver, GetOver, CanNotGet}));
}

// A deck passes when its heroes and its arcane are on the define's lists. The entries -1 and 0
// count as empty places and are skipped; 1002 fails because it isn't listed, and having no arcane
// fails too. A define with empty lists allows nothing, rather than everything.
TEST(ChallengeRules, ADeckIsLegalWithAllowedHeroesAndArcane) {
  const ChallengeDeck define{.HeroList = {1001}, .ArcaneList = {ArcaneIDType::Heal}};
  EXPECT_TRUE(DeckIsLegalWithChallengeTool::CheckDeckIsLegal({1001, -1, 0}, ArcaneIDType::Heal, define));
  EXPECT_FALSE(DeckIsLegalWithChallengeTool::CheckDeckIsLegal({1001, 1002}, ArcaneIDType::Heal, define));
  EXPECT_FALSE(DeckIsLegalWithChallengeTool::CheckDeckIsLegal({1001}, ArcaneIDType::None, define));
  EXPECT_FALSE(DeckIsLegalWithChallengeTool::CheckDeckIsLegal({1001}, ArcaneIDType::Heal, ChallengeDeck{}));
}

// Runs the client's challenge steps in a kernel without a lobby, against the local server's
// player. Model, Tips and Clock return the kernel's own objects, the ones that the steps change.
class ChallengeTest : public ServerTest {
 protected:
  // The client takes its player id and its time from the server's player, so that both sides speak
  // of the same account and the same moment. The tips start from their default data.
  void SetUp() override {
    kernel_->Bind<LocalizationTextDefineModel>();
    AccountDataModule(*kernel_);
    TimeModule(*kernel_);
    kernel_->Get<AccountInfo>().SetPlayerId(player_.Id());
    Clock().Sync(player_.Now());
    Tips().WriteDefaultData();
  }

  GameDateTimeRegulator& Clock() { return kernel_->Get<GameDateTimeRegulator>(); }
  ChallengeLocalModel& Model() { return kernel_->Get<ChallengeLocalModel>(); }
  ChallengeLocalTxtModel& Tips() { return kernel_->Get<ChallengeLocalTxtModel>(); }

  // Waiting alone doesn't set the client's regulator, so it is synced again afterwards; otherwise
  // the event windows would be judged by the old time.
  void Pass(double seconds) {
    Wait(seconds);
    Clock().Sync(player_.Now());
  }

  // Executes a step and returns the code it ended with. The code starts at 1, so a step that never
  // reports its end can't pass for a success, which is 0.
  template <class Step>
  int Run() {
    int result = 1;
    Step& step = kernel_->Get<Step>();
    step.RegisterOnEndOfExecuted([&](int code) { result = code; });
    step.Execute();
    // The result is read only after the server has settled, when the answer has had its chance to
    // arrive.
    server_.Settle();
    return result;
  }

  // The ids of the defines, in order: the restricted one, the monster's, the evening's.
  std::vector<int> Fetch() {
    EXPECT_TRUE(RunStep<GetChallengeDefineQueueCommand>());
    std::vector<int> ids;
    for (const ChallengeDefine& define : Model().GetAllChallengeDefines()) ids.push_back(define.ChallengeID);
    return ids;
  }
};

// The clock goes from noon to 16:00, then to 23:30 and to 00:30 of the next day. After each move
// the defines are fetched again before the tips are looked at.
TEST_F(ChallengeTest, TipsFollowTheClockAndAnEnteredOneStaysSeen) {
  std::vector<int> ids = Fetch();
  ASSERT_EQ(ids.size(), 3u);
  const int deckChallenge = ids[0];
  const int evening = ids[2];
  // The test picks challenges by their place in the list, so it first makes sure that the second
  // is the monster's and the first has a player deck.
  EXPECT_EQ(Model().GetChallengeDefine(ids[1]).PlayerDeckID, -1);
  EXPECT_TRUE(Model().GetChallengeDefine(ids[1]).ForceMatchAI);
  EXPECT_NE(Model().GetChallengeDefine(deckChallenge).PlayerDeckID, -1);

  // At noon the evening's has not started: no tip for it.
  EXPECT_TRUE(Tips().IsChallengeNeedTips(deckChallenge));
  EXPECT_FALSE(Tips().IsChallengeExist(evening));
  // Marked as seen before the clock moves, so that the next fetch has something it could wrongly
  // undo.
  Tips().SetChallengeTipOver(deckChallenge);
  Pass(4 * 3600);
  Fetch();
  EXPECT_TRUE(Tips().IsChallengeNeedTips(evening));
  EXPECT_FALSE(Tips().IsChallengeNeedTips(deckChallenge));  // Not set back.

  // A damaged file: every challenge in progress is new again.
  LocalFile("Challenge.txt").WriteLines({"not json"});
  // The fetch meets the line that can't be parsed, logs it and starts the records afresh. The seen
  // mark of the first challenge is lost with the file, so its tip returns.
  Fetch();
  EXPECT_TRUE(Tips().IsChallengeNeedTips(deckChallenge));
  EXPECT_EQ(errors_.Lines().front(), "Cannot analyze Challenge.txt file.");

  // Past its end the evening's loses its record; at midnight the next one is upcoming.
  Pass(7.5 * 3600);
  Fetch();
  EXPECT_FALSE(Tips().IsChallengeExist(evening));
  Pass(3600);
  // The model merges by id and drops nothing here, so the new day's evening challenge joins as a
  // fourth entry, at index 3. It hasn't started, so it has no record yet.
  ids = Fetch();
  EXPECT_EQ(ids.size(), 4u);  // The ended one stays in the list until the scene ends.
  EXPECT_FALSE(Tips().IsChallengeExist(ids[3]));
}

TEST_F(ChallengeTest, TitlesAndRulesComeInTheRequestsLanguage) {
  // Sends the language with the request and lists title and rules by turns: three defines make six
  // texts, with titles at the even places.
  const auto textsOf = [this](const std::string& language) {
    std::vector<std::string> texts;
    for (const ChallengeDefine& define : Call<GetChallengeDefineCommand>({.Language = language}).ChallengeDefines) {
      texts.push_back(define.Content.Title);
      texts.push_back(define.Content.Content);
    }
    return texts;
  };
  const std::vector<std::string> english = textsOf("EN");
  ASSERT_EQ(english.size(), 6u);
  EXPECT_EQ(english[0], "Trial of the Founders");
  EXPECT_NE(english[1].find("Elixir of Life and Frost Bulwark"), std::string::npos) << english[1];
  // An unknown language code falls back to English.
  EXPECT_EQ(textsOf("XX"), english);
  for (const std::string language : {"TW", "CN", "VN", "MY", "ID", "JP", "TH"}) {
    const std::vector<std::string> texts = textsOf(language);
    ASSERT_EQ(texts.size(), english.size()) << language;
    // Compared place by place, so a single text left in English fails and names its language.
    for (size_t index = 0; index < texts.size(); ++index) EXPECT_NE(texts[index], english[index]) << language;
  }
}

TEST_F(ChallengeTest, WinsPayAwardsInOrderAndLossesNeedAContinue) {
  const int monster = Fetch()[1];
  // The steps below are given no id: they work on the model's current challenge, so it must be set
  // before the first one runs.
  Model().SetCurrentChallengeID(monster);
  EXPECT_NE(Run<IsEnableChallengeQueueCommand>(), 0);  // Not joined yet.
  ASSERT_EQ(Run<JoinChallengeQueueCommand>(), 0);
  EXPECT_FALSE(Model().GetCurrentChallengeDefine().ChallengeInfo.FirstJoin);
  EXPECT_EQ(Run<IsEnableChallengeQueueCommand>(), 0);

  // Nothing won, nothing to claim: the claim index can't pass the wins.
  EXPECT_NE(Run<ClaimChallengeAwardQueueCommand>(), 0);
  // The win happens on the server alone. The client's model learns of it from the result step that
  // follows.
  server_.RunScriptCommand("challenge-wins", {std::to_string(monster), "1"});
  ASSERT_EQ(Run<GetChallengeResultQueueCommand>(), 0);
  EXPECT_EQ(Model().GetCurrentChallengeDefine().ChallengeInfo.WinCount, 1);
  std::vector<PurchasePackDefine> paid;
  // Run gets the same step object from the kernel, so this handler sees the answer of the claim
  // made below.
  kernel_->Get<ClaimChallengeAwardQueueCommand>().RegisterOnRecvResult(
      [&](const ClaimChallengeAwardResultPackage& answer) { paid = answer.AppliedAwards; });
  EXPECT_EQ(Run<ClaimChallengeAwardQueueCommand>(), 0);
  EXPECT_EQ(paid.size(), 1u);
  // One win, one claim: the claim index has reached the wins, so a second claim is refused.
  EXPECT_NE(Run<ClaimChallengeAwardQueueCommand>(), 0);
  ASSERT_EQ(Run<GetChallengeResultQueueCommand>(), 0);
  EXPECT_EQ(Model().GetCurrentChallengeDefine().ChallengeInfo.ClaimIndex, 1);

  // Losses used up: a continue is paid, and refused when short.
  EXPECT_NE(Run<PurchaseChallengeTimesQueueCommand>(), 0);  // Not needed yet.
  server_.RunScriptCommand("challenge-losses", {std::to_string(monster), "2"});
  EXPECT_NE(Run<IsEnableChallengeQueueCommand>(), 0);
  const auto wallet = [this]() -> devserver::Wallet& { return player_.State<devserver::Wallet>(); };
  // Leaves 29 diamonds, one short of the price. Adding 1 makes 30, the continue is paid, and the
  // balance of 0 shows that it cost exactly 30.
  wallet().Spend(CurrencyType::Diamond, wallet().Balance(CurrencyType::Diamond) - 29);
  EXPECT_NE(Run<PurchaseChallengeTimesQueueCommand>(), 0);
  wallet().Add(CurrencyType::Diamond, 1);
  EXPECT_EQ(Run<PurchaseChallengeTimesQueueCommand>(), 0);
  EXPECT_EQ(wallet().Balance(CurrencyType::Diamond), 0);
  EXPECT_EQ(Run<IsEnableChallengeQueueCommand>(), 0);
}

class ChallengeDeckRules : public LobbyTest {};

// An analyzer turns a define's allow or block lists into the plain lists of what may be played.
// The first hero of the table has to be a human for this test, and some monster must exist.
TEST_F(ChallengeDeckRules, AllowAndBlockListsOfHeroesAndArcanes) {
  const auto& analyzer = Get<ChallengeDeckLocalAnalyzer>();
  const auto& heroes = Get<HeroInformationTable>().GetHeroesInformation();
  int monster = kNoHero;
  for (const HeroInformationData& hero : heroes) {
    if (HeroJudgeSetting::CheckIsMonster(hero.HeroId)) monster = hero.HeroId;
  }
  ASSERT_NE(monster, kNoHero);
  const int human = heroes.front().HeroId;
  const ArcaneIDType arcane = Get<ArcaneDefineTable>().GetAllIDs().front();

  // An allow-list: exactly those, monsters too.
  ChallengeDeck deck = analyzer.AnalyzeDeckInfo(
      {.Define = {.IsHeroBlock = false, .HeroList = {human, monster}, .IsArcaneBlock = false, .ArcaneList = {arcane}}});
  EXPECT_EQ(deck.HeroList, (std::vector{human, monster}));
  EXPECT_EQ(deck.ArcaneList, std::vector{arcane});

  // A block-list: every other human, and no monster or clone.
  deck = analyzer.AnalyzeDeckInfo(
      {.Define = {.IsHeroBlock = true, .HeroList = {human}, .IsArcaneBlock = true, .ArcaneList = {arcane}}});
  EXPECT_FALSE(Contains(deck.HeroList, human));
  EXPECT_FALSE(Contains(deck.HeroList, monster));
  // Needed for the next check, since none_of is true for an empty list.
  EXPECT_FALSE(deck.HeroList.empty());
  EXPECT_TRUE(std::ranges::none_of(deck.HeroList, [](int id) { return HeroJudgeSetting::CheckIsClone(id); }));
  EXPECT_FALSE(Contains(deck.ArcaneList, arcane));

  // With the player's own levels, only what the player owns.
  deck = analyzer.AnalyzeDeckInfo({.Define = {.IsHeroBlock = true, .IsArcaneBlock = true, .UseOwnedHeroLv = true}});
  EXPECT_LT(deck.HeroList.size(), heroes.size());
}

class ChallengeRewardSlots : public LobbyTest {};

// A win's chest shows what it holds when tapped, as any award's chest does, but while it is ready to claim: then the
// tap claims it.
TEST_F(ChallengeRewardSlots, AChestShowsWhatItHoldsUnlessItIsReadyToClaim) {
  // The slot is built alone from its template on the challenge canvas, so its state can be
  // switched by hand without a server.
  auto& slot = BuildView<ChallengeRewardSlotView>(ChallengeRewardSlotView::kTemplate,
                                                  Get<GameCanvas, ChallengeCanvasAttr>().GetObject());
  Get<CommonAwardObserver>().FillTile(*slot.Tile, {CommonAwardType::AutoChest, static_cast<int>(ChestName::Gold), 1});
  int claims = 0;
  slot.RegisterOnGetButtonClick([&] { ++claims; });
  for (const RewardButtonState state : {RewardButtonState::CanNotGet, RewardButtonState::GetOver}) {
    slot.SwitchButtonState(state);
    Play("tap reward_slot/tile\nwait mini_chest_info");
    // Closed before the next round, or its wait would be met by the panel left from this one.
    Get<ChestFacade>().HideMiniChestInfo();
  }
  slot.SwitchButtonState(RewardButtonState::CanGet);
  // The second's wait gives a wrongly opened panel time to appear before its absence is checked.
  Play("tap reward_slot/get\nwait 1\nexpect no mini_chest_info");
  // The count covers the whole test, so it also shows that the two earlier taps on the tile
  // claimed nothing.
  EXPECT_EQ(claims, 1);
}

class ChallengeInfoDialog : public LobbyTest {};

// The dialog's plaque names the challenge, in the language that the server wrote it in.
TEST_F(ChallengeInfoDialog, ThePlaqueNamesTheChallenge) {
  Play("server trophies 600");
  Restart();
  Play("tap @LobbyMenuChallenge\ntap inProgress/slot[0]/enter\ntap confirm/info\nwait info/paragraphs");
  // The expected title is read from the model, so the test doesn't depend on the wording. It must
  // not be empty, or an empty plaque would match it.
  const std::string title = Get<ChallengeLocalModel>().GetCurrentChallengeDefine().Content.Title;
  ASSERT_FALSE(title.empty());
  EXPECT_EQ(TextOf(driver_.WaitFor("info/plaque/title")), title);
  EXPECT_EQ(FindWidgets("info/title").size(), 1u);
}

// The dialog is as tall as its description: two lines give a small dialog with no empty well below them, and a long
// description grows it up to a height that the screen holds, then scrolls to its last paragraph.
TEST_F(ChallengeInfoDialog, FitsItsDescriptionAndScrollsALongOne) {
  Play("server trophies 600");
  Restart();
  Play("tap @LobbyMenuChallenge\ntap inProgress/slot[0]/enter\ntap confirm/info\nwait info/paragraphs\nwait 1");
  // World rectangles let widgets with different parents be compared with one another.
  const auto rectOf = [&](const std::string& path) { return driver_.WaitFor(path).Rect().WorldRect(); };
  const Rect screen = rectOf("info/scrim");
  const Rect shortScroll = rectOf("info/description");
  // The viewport is as tall as its content, give or take 1, so there is nothing to scroll and no
  // gap below.
  EXPECT_NEAR(shortScroll.Height(), rectOf("info/description/content").Height(), 1);
  EXPECT_LT(rectOf("info/frame").Height(), screen.Height() * 0.3f);

  Play("tap info/close\nwait no info/paragraphs");
  ChallengeLocalModel& challenges = Get<ChallengeLocalModel>();
  // A copy is edited and recorded under the same id, which replaces the stored define, so the
  // reopened dialog shows the long rules.
  ChallengeDefine define = challenges.GetCurrentChallengeDefine();
  std::string rules;
  // Builds 24 paragraphs with a divider between them and none before the first: "Rule 1:
  // ...<div>Rule 2: ...".
  for (int line = 1; line <= 24; ++line)
    rules += (line > 1 ? "<div>" : "") + std::string("Rule ") + std::to_string(line) + ": every hero fights once.";
  define.Content.Content = rules;
  challenges.RecordChallengeDefine(define);
  Play("tap confirm/info\nwait info/paragraph\nwait 1");
  const Rect scroll = rectOf("info/description");
  // A paragraph is in sight when its top and bottom lie within the viewport, with 1 of tolerance.
  // The colon in the pattern keeps "Rule 1: *" from matching Rule 10 to Rule 19.
  const auto expectInSight = [&](const std::string& paragraph) {
    const Rect text = rectOf("info/\"" + paragraph + "\"");
    EXPECT_GE(text.min.y, scroll.min.y - 1) << paragraph;
    EXPECT_LE(text.max.y, scroll.max.y + 1) << paragraph;
  };
  expectInSight("Rule 1: *");  // It opens at the first paragraph.
  // The viewport has grown past four times the short one, yet stays below its content's height, so
  // the last rule can't be reached without scrolling.
  EXPECT_GT(scroll.Height(), shortScroll.Height() * 4);
  EXPECT_LT(scroll.Height(), rectOf("info/description/content").Height());
  for (const Rect& part : {rectOf("info/frame"), rectOf("info/plaque")}) {  // The plaque stands over the frame's top.
    EXPECT_GE(part.min.y, screen.min.y);
    EXPECT_LE(part.max.y, screen.max.y);
  }
  // The swipe moves the content and not the viewport, so the rectangle measured before it still
  // holds.
  Play("swipe info/description up 3000\nwait 1");
  expectInSight("Rule 24: *");
}

}  // namespace
}  // namespace zandrel
