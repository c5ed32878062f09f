/*
 * Runs made-up tutorial sections through the real handler and checks how they advance. Small step
 * types that end at once, in a tick or on a tap join the common steps through a parser, and a bare
 * scene loop gives them a canvas with spots and dialogs. Tests hand over packages of step data,
 * play taps, and compare the recorded progress numbers and the count of finished sections. The
 * last tests need less or more: the typing model and the section container stand alone, while the
 * shipped records are shown in each listed language.
 */
#include <gmock/gmock.h>

#include "app/model/account_handover.h"
#include "app/model/account_info.h"
#include "app/model/analytics.h"
#include "app/widgets/loading_page.h"
#include "engine/assets/templates.h"
#include "framework/inject/composition_root.h"
#include "framework/localization/language.h"
#include "framework/view/game_canvas.h"
#include "scenes/tutorial/tutorial_lobby.h"
#include "tests/support/lobby_test.h"
#include "tutorial/framework/dialogs.h"
#include "tutorial/framework/handler.h"
#include "tutorial/framework/hints.h"
#include "tutorial/framework/tutorial_module.h"
#include "tutorial/steps/click_step.h"
#include "tutorial/steps/conversation_steps.h"
#include "ui/lobby_canvases.h"

namespace zandrel {
namespace {

using testing::ElementsAre;

// Ends inside its own start, so the handler is told of the end before Active has returned.
struct InstantStep : BaseTutorialStep {
  void Active() override { onExecuteEnd_(); }
};

// Ends in every tick that it gets.
struct EagerStep : BaseTutorialStep {
  void Active() override {}
  void OnUpdateHook_(float) override {
    // Counted before the end is reported, so a tick that came after the end would show as a second
    // one.
    ++Ticks;
    onExecuteEnd_();
  }
  int Ticks = 0;
};

// The tag picks the spot's view, and the test must point the view of the same tag at its widget.
struct SpotStep : ClickStep<TutorialBattleViewTag> {
  void OnClickButton_() override { onExecuteEnd_(); }
};

// Adds its names to those of the common steps, so "choose" still works beside "instant". Names are
// matched with their case.
struct TestParser : CommonStepParser {
  TestParser() {
    Add_<InstantStep>("instant");
    Add_<EagerStep>("eager");
    Add_<SpotStep>("spot");
  }
};

Object& Canvas() { return Get<GameCanvas, LobbyStaticCanvasAttr>().GetObject(); }

class TestLoop : public ISceneLoop {
  void SetUp() override {
    TutorialLobbySetter::SetUp();
    PlaceTutorialSpots(Canvas());
    PlaceTutorialDialogs(Canvas());
    Get<AccountInfoCommandHandler>().CheckSendProtocol();
    Get<CheckLoginDataPagePresenter>().Hide();
  }
  // Passes the frames on to the setter; this loop does no updating of its own.
  void OnUpdate(float deltaTime) override { TutorialLobbySetter::OnUpdate(deltaTime); }
};

// With a name, the same line of talk goes along with a step of that kind, as "spot" does.
StepData Talk(bool isSkippable = false, std::string name = "") {
  return {.StepName = name, .IsEnableSkip = isSkippable, .ConversationData = {.IsShow = true, .ConversationId = 1001}};
}

// skipSteps is the stride of a confirmed choice: Choice(3) at record 0 leads to record 3.
StepData Choice(int skipSteps) {
  return {.StepName = "choose",
          .ChooseData = {
              .IsShow = true, .ChooseTemplate = "tutorial/battle/duel", .ChooseId = 101, .SkipSteps = skipSteps}};
}

class TutorialFrameworkTest : public LobbyTest {
 protected:
  void SetUp() override {
    driver_.RunFile(JourneyPath("parts/log-in.drive"));
    driver_.LoadScene([] {
      constexpr SceneInjectModule kModules[] = {TutorialSceneModules,
                                                [](Kernel& kernel) { kernel.BindTo<IStepParser, TestParser>(); }};
      ComposeScene<TestLoop>(kModules);
    });
    driver_.Frame();
  }

  // Clearing and registering come before the start, since a step may end within it. Records
  // therefore cover the latest section alone. Two calls must add up to two finishes, so a
  // registration may not live on into the next section.
  void Start(const std::vector<TutorialStepPackage>& packages) {
    DeviceServiceRecord::Current().AnalyticsEvents.clear();
    Get<TutorialHandler>().RegisterOnSectionFinishedEvent([this] { ++finishes_; });
    Get<TutorialHandler>().StartTutorialSection(TutorialSectionContainer(packages));
  }

  void ReadLine() { driver_.RunFile(JourneyPath("first-run/read-line.drive")); }

  static std::vector<int> Records() {
    std::vector<int> records;
    for (const TrackedEvent& event : DeviceServiceRecord::Current().AnalyticsEvents)
      records.push_back(std::stoi(event.Parameters.at("progress")));
    return records;
  }

  int finishes_ = 0;
};

TEST_F(TutorialFrameworkTest, RunsAndRecordsThePackagesInOrderBehindTheBlock) {
  Get<TutorialProgressProtocolModel>().SetTutorialProgress(9);
  Start({{Talk(), {.StepName = "instant"}}, {{.StepName = "word", .SimpleWordData = {.IsShow = true, .WordId = 101}}}});
  Play("expect tutorial_block\ntap guide/next\nexpect guide/words \"One lesson*warming up.\"");
  // The first line is still open, so a step is recorded when it starts and not when it ends.
  // Numbers run on across packages: the two steps of the first take 7000 and 7001, the word in the
  // second 7002.
  EXPECT_THAT(Records(), ElementsAre(7000));

  Play("wait 0.3\ntap guide/next\nexpect word_banner \"The Final Trial\"\nexpect no guide\nwait 1");
  EXPECT_EQ(finishes_, 0);
  Play("wait no tutorial_block\nserver expect RecordTutorialStep 3");
  EXPECT_THAT(Records(), ElementsAre(7000, 7001, 7002));
  EXPECT_EQ(finishes_, 1);
}

TEST_F(TutorialFrameworkTest, AFinishedSectionStaysFinished) {
  Start({{{.StepName = "eager"}}});
  Play("wait 1");
  // A whole second passes, but the step gets one tick, as it ended in it.
  EXPECT_EQ(Get<EagerStep>().Ticks, 1);

  Start({{Talk()}});
  ReadLine();
  ReadLine();
  EXPECT_THAT(Records(), ElementsAre(0));
  EXPECT_EQ(finishes_, 2);
}

TEST_F(TutorialFrameworkTest, ASectionStartedByTheLastOnesEndIsBlocked) {
  Start({{Talk()}});
  // Starts a section from within the end of the last one. Clearing up after the old section must
  // not take away the block of the new one.
  Get<TutorialHandler>().RegisterOnSectionFinishedEvent([this] { Start({{Choice(1)}}); });
  ReadLine();
  Play("expect choice\nexpect tutorial_block");
}

TEST_F(TutorialFrameworkTest, AChoiceMovesOnByItsStride) {
  Play("allow \"Choose step skip step setting error.\"");
  // Confirming at 0 goes 3 on, to 3. Rejecting there goes one on, to 4. A stride of 0 still moves
  // to 5, and the 9 from there runs past the last record and ends the section.
  Start({{Choice(3), Talk(), Talk(), Choice(3), Choice(0), Choice(9)}});
  Play("tap choice/confirm\ntap choice/reject\ntap choice/confirm\ntap choice/confirm\nexpect log \"setting error\"");
  EXPECT_THAT(Records(), ElementsAre(0, 3, 4, 5));
  EXPECT_EQ(finishes_, 1);
}

TEST_F(TutorialFrameworkTest, SkipLandsOnTheFirstStepThatMustBeSeen) {
  // The skip at 0 passes over 1 and 2 and stops at 3, which can't be skipped. Records 4 and 5 both
  // can, so the skip from 4 ends the section and 5 is not recorded.
  Start({{Talk(true), Talk(true), Talk(true), Talk(), Talk(true), Talk(true)}});
  Play("tap tutorial_skip/skip\nexpect no tutorial_skip");
  ReadLine();
  Play("tap tutorial_skip/skip\ntap tutorial_skip/skip");
  EXPECT_THAT(Records(), ElementsAre(0, 3, 4));
  EXPECT_EQ(finishes_, 1);
}

TEST_F(TutorialFrameworkTest, ASpotFollowsItsWidgetAndTakesNoOtherTap) {
  Object& widget = InstantiateXml(R"(<Panel size="120 80" x="200" y="300"/>)", &Canvas());
  Get<TutorialClickView, TutorialBattleViewTag>().PointAt(widget);
  Start({{Talk(), Talk(false, "spot"), Talk()}});
  ReadLine();
  // The widget moves after the spot was pointed at it. Counted from the centre 360 640 with
  // heights upward, its old place (200, 300) is the tap at 560 340 and its new one (-200, 100) is
  // 160 540. The tap at 160 620 lies 80 below the new centre, outside a half height of 40.
  widget.Rect().SetAnchoredPosition({-200, 100});
  Play("wait 4\ntap at 560 340\ntap at guide/words\ntap at 160 620");
  EXPECT_THAT(Records(), ElementsAre(0, 1));

  Play("tap at 160 540\nexpect no battle_spot");
  EXPECT_THAT(Records(), ElementsAre(0, 1, 2));
}

TEST_F(TutorialFrameworkTest, AFaultyRecordThrows) {
  Play("allow \"Cannot find step name : Choose\"");
  // Three faults: a step name in the wrong case, two dialogs in one step, and a section without
  // packages.
  EXPECT_THROW(Start({{{.StepName = "Choose"}}}), std::runtime_error);
  StepData twoDialogs = Talk();
  twoDialogs.SimpleWordData.IsShow = true;
  EXPECT_THROW(Start({{twoDialogs}}), std::invalid_argument);
  EXPECT_THROW(Start({}), std::out_of_range);
}

TEST_F(TutorialFrameworkTest, TheNameInALineIsThePlayersOwnAndLiteral) {
  StepData line = Talk();
  line.ConversationData.ConversationId = 1030;
  // An empty name shows as question marks, and the tag and backslash in the other must appear as
  // plain characters, not be taken for markup.
  for (const auto& [name, shown] : {std::pair{"", "????"}, {"<b>a\\c", "<b>a\\c"}}) {
    Get<AccountInfo>().Name = name;
    Start({{line}});
    Play("wait guide/hint");
    EXPECT_THAT(TextOf(driver_.WaitFor("guide/words")), testing::StartsWith(shown + std::string("! A fine name.")));
  }
}

TEST_F(TutorialFrameworkTest, TheHintsGoWhereTheyAreTold) {
  PlaceView(Get<SpotLightHintView>(), Canvas());
  auto& spotlight = Get<SpotLightHintPresenter>();
  int clicks = 0;
  spotlight.RegisterOnClickFullScreen([&] { ++clicks; });
  spotlight.SetSpotLightSprite(SpotLightSpriteType::Circle_blur);
  spotlight.ShowSpotLightAndMask(
      {.Position = {-120, 40}, .Size = {1.5f, 1.5f}, .AlignScreenType = AlignScreenType::Right});
  // Right alignment counts from the right edge at 360: 360 - 120 = 240 is the middle, and a size
  // of 1.5 makes the hole 300 wide, hence 90 to 390.
  EXPECT_EQ(driver_.WaitFor("spotlight/hole").Rect().WorldRect(), (Rect{{90, -110}, {390, 190}}));
  Play("tap spotlight/screen");
  // Taken off between two taps, so the second must not raise the count.
  spotlight.UnRegisterPreviousClickEvent();
  Play("tap spotlight/screen");
  EXPECT_EQ(clicks, 1);

  BuildView<IntroducedUIView>("tutorial/hints/arrow_box", Canvas())
      .DisplayByData({true, {0, -300}, IntroducedUIData::Direction::Left});
  Play("expect arrow_box/arrow count 1\nshot tutorial-hints");
  EXPECT_EQ(driver_.WaitFor("arrow_box/arrow").Rect().WorldPosition(), (Vec2{124, -300}));
}

TEST(TutorialTypingTest, MarkupEnclosesWhatHasBeenTyped) {
  TutorialCharacterDialogModel model;
  model.SetConversation("é <b>勝ち</b>>");
  std::vector<std::string> shown;
  while (!model.PopFinished()) shown.push_back(model.PopConversation());
  // Tags cost no typing turn: the opened bold is closed in every state, even while it is empty.
  // Characters of several bytes come whole, and the last > is typed as text.
  EXPECT_THAT(shown, ElementsAre("é<b></b>", "é <b></b>", "é <b>勝</b>", "é <b>勝ち</b>", "é <b>勝ち</b>>"));
}

TEST(TutorialSectionTest, ReadingPastTheEndGivesTheFirstRecord) {
  // Records are counted across packages, so 1 is the first of the second package.
  const TutorialSectionContainer section({{{.StepName = "a"}}, {{.StepName = "b"}}});
  EXPECT_EQ(section.Get(1).StepName, "b");
  EXPECT_EQ(section.Get(2).StepName, "a");
  EXPECT_THROW(section.Get(-1), std::out_of_range);
}

// No device's locale picks Malay, only the player's choice does: each language is set as that choice.
class TutorialLanguageTest : public DriverTest, public testing::WithParamInterface<Language> {
 protected:
  // The fixture is constructed before SetUp runs, so the choice is stored by then.
  TutorialLanguageTest() { LanguageLocalTxtModel().SetLanguage(GetParam()); }
};

TEST_P(TutorialLanguageTest, EveryRecordHasItsTextsAndTheyFit) {
  for (const std::string name : {"battle", "win_battle", "naming", "add_new_hero"}) {
    Play("scene tutorial-" + name);
    // Without this check a language that failed to load would pass with the texts of another.
    ASSERT_EQ(LanguageSetting::GetLanguage(), GetParam());
    // One more, which wraps round.
    for (int record = 0; record <= TutorialSectionContainer::Load(name).GetTotalLength(); ++record) {
      Play("tap next_record");
      // Ends the typing, so that the full text is measured and not its first letters.
      Get<TutorialCharacterDialogPresenter>().SetTypeFinishState();
      Play("wait 0.5");
      EXPECT_THAT(FindBlemishes(), testing::IsEmpty()) << name << " " << record;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, TutorialLanguageTest,
                         testing::Values(Language::English, Language::Chinese, Language::SimpleChinese,
                                         Language::Vietnamese, Language::BahasaMelayu, Language::Indonesian,
                                         Language::Japanese, Language::Thai));

}  // namespace
}  // namespace zandrel
