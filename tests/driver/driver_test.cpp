// Every journey leans on the driver to fail when it should.
#include "tests/support/driver_test.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "driver/heard_sight.h"
#include "engine/animation/tween.h"
#include "engine/app/app.h"
#include "engine/assets/templates.h"
#include "engine/audio/audio_source.h"
#include "engine/base/paths.h"
#include "engine/scene/canvas.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "framework/audio/hero_voices.h"
#include "framework/localization/language.h"
#include "framework/localization/localization.h"
#include "tests/support/lobby_test.h"
#include "tests/support/processor_time.h"
#include "tests/support/temp_data_folder.h"

namespace zandrel {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::ThrowsMessage;

class DrivingTest : public DriverTest {
 protected:
  explicit DrivingTest(DriverOptions options = {}) : DriverTest(std::move(options)) {}

  // Each button notes its name when it is clicked.
  Object& Show(const std::string& widgets) {
    Object* canvas = nullptr;
    driver_.LoadScene([&] {
      canvas = &Object::Create("canvas");
      canvas->Add<Canvas>();
      for (Button* button : InstantiateXml("<Panel>" + widgets + "</Panel>", canvas).GetAllInChildren<Button>()) {
        button->OnClick = [this, button] { clicks_ += button->GetObject().Name() + " "; };
      }
    });
    return *canvas;
  }

  void ExpectFailure(const std::string& script, const std::string& reason) {
    EXPECT_THAT([&] { driver_.Run(script); }, ThrowsMessage<DriverError>(HasSubstr(reason))) << script;
  }

  std::string clicks_;
};

TEST_F(DrivingTest, FindsWidgetsByPathIndexAndText) {
  Show(R"(<Panel name="shop" layout="column" blocks="true">
            <Text text="Buy 2"/>
            <Repeat count="3"><Panel name="slot" height="90"><Button name="b$n"><Text text="Buy $n"/></Button></Panel></Repeat>
          </Panel>)");
  Play(R"(tap shop/b1  # A comment.
          tap slot[-1]
          tap "Buy 2"
          repeat 2 tap slot[0]/"Buy *"
          if ghost tap b3
          expect slot count 3
          expect slot[1] "Buy 2"
          expect no b4)");
  EXPECT_EQ(clicks_, "b1 b3 b2 b1 b1 ");
}

TEST_F(DrivingTest, StepsFailWithTheirLineAndReason) {
  Show(R"(<Button name="under" top="0" height="100"/> <Panel name="lid" top="0" height="100" blocks="true"/>
          <Button name="grey" bottom="0" height="100" interactable="false"/> <Button name="away" x="900" size="50"/>
          <Button name="twin" x="-90" size="50"/> <Button name="twin" x="90" size="50"/>
          <Text name="note" y="200" text="Hello"/>)");
  const std::pair<std::string, std::string> cases[] = {
      {"\nwait 0\ntap under", "script:3: tap under\n  a tap on canvas/inline/under lands on canvas/inline/lid"},
      {"tap grey", "is disabled"},
      {"tap away", "not on the screen"},
      {"tap twin", "names 2 widgets"},
      {"tap note", "nothing takes a tap"},
      {"expect note \"Bye\"", "reads \"Hello\""},
      {"expect no note", "still there"},
      {"expect grey enabled", "is disabled"},
      {"wait ghost 1", "did not appear"},
      {"wait 1 2", "left over: 2"},
      {"type \"x\"", "focus"},
      {"dance", "unknown step"},
      {"include nowhere.drive", "cannot read"},
  };
  for (const auto& [script, reason] : cases) ExpectFailure(script, reason);
  EXPECT_EQ(clicks_, "");
}

// A read of what the phone's zone rightly shows is marked; with the phone at UTC it is read as any other.
TEST_F(DrivingTest, AReadMarkedForThePhonesZoneIsReadWithThePhoneAtUtc) {
  Show("<Text name='day' text='2026-6-10'/>");
  Play("phone utc expect day \"2026-6-10\"");
  ExpectFailure("phone utc expect day \"2026-6-9\"", "reads \"2026-6-10\"");
  ExpectFailure("phone utc tap day", "marks an expect");
}

// With the phone elsewhere, the marked read is left out, and holds only where it reads otherwise there: a mark on what
// the zone doesn't change would hide it from the zone's run.
class ZoneRunTest : public DrivingTest {
 protected:
  ZoneRunTest() : DrivingTest({.ZoneHours = -9.5, .ShotsAtUtcDir = AtUtc()}) {}
  ~ZoneRunTest() override { std::filesystem::remove_all(AtUtc()); }

  // The shots of the run with the phone at UTC, one process's own.
  static std::string AtUtc() { return fmt::format("{}zone-run-at-utc-{}", testing::TempDir(), getpid()); }
};

TEST_F(ZoneRunTest, AReadMarkedForThePhonesZoneMustReadOtherwiseThere) {
  Show("<Text name='day' text='2026-6-9'/> <Text name='title' y='100' text='Guild'/>");
  Play(R"(phone utc expect day "2026-6-10"
          phone utc expect no day
          expect title "Guild")");
  ExpectFailure("phone utc expect title \"Guild\"", "title reads with the phone -9.5 h from UTC as with it at UTC");
  ExpectFailure("phone utc expect no ghost", "the phone's zone doesn't change it");
}

// Each shot reads as the run with the phone at UTC read: a day counted on the phone's clock where the server's holds
// fails, and what a marked read shows as the phone's zone's is left out.
TEST_F(ZoneRunTest, AShotReadsAsWithThePhoneAtUtcButForWhatShowsThePhonesZone) {
  const Object& canvas = Show("<Text name='day' text='2026-6-9'/> <Text name='title' y='100' text='Guild'/>");
  std::filesystem::create_directories(AtUtc());
  const auto atUtc = [&](const std::string& shot, const std::string& day, const std::string& title) {
    std::ofstream(AtUtc() + "/" + shot + ".txt") << canvas.Find("day")->Path() << "\t" << day << "\n"
                                                 << canvas.Find("title")->Path() << "\t" << title << "\n";
  };
  atUtc("titles", "2026-6-10", "Guild");
  ExpectFailure("shot titles now", "day reads \"2026-6-10\" there and \"2026-6-9\" here");
  ExpectFailure("shot others now", "the run with the phone at UTC took no shot");
  // A name shot again is held to that run's shot of it at the same turn.
  atUtc("titles.2", "2026-6-10", "Guild");
  Play("phone utc expect day \"2026-6-10\"\nshot titles now");
  atUtc("titles.3", "2026-6-10", "Guild's");
  ExpectFailure("shot titles now", "title reads \"Guild's\" there and \"Guild\" here");
}

TEST_F(DrivingTest, ReadsTextsByTheirKeysInTheLanguagePlayed) {
  LocalizationTextDefineModel texts;
  texts.LoadLocalization();
  Show(R"(<Text name="reason" text="Place a hero on every row."/> <Text name="tile" y="100" text="x3 Legend Chest"/>
          <Text name="arcane" y="200" text="War Cry"/>)"
       "<Text name=\"shield\" y=\"300\" text=\"Gain\u00A080 shield\"/>");
  Play(R"(expect reason @ButtonMsgHeroEmpty
          expect tile "x3 " @ChestLegend
          expect @LocalizationArcane:1:Name
          expect shield @skill_texts:AddShield:text
          expect shield "Gain 80 shield")");
  const std::pair<std::string, std::string> cases[] = {
      {"expect tile \"x4 \" @ChestLegend", "reads \"x3 Legend Chest\""},
      {"expect arcane @LocalizationArcane:0:Name", "reads \"War Cry\""},
      {"expect arcane @LocalizationArcane:1:Title", "has no column Title"},
      {"expect arcane @LocalizationArcane:99:Name", "has no row 99"},
      {"expect arcane @Nowhere:1:Name", "no text table Nowhere"},
  };
  for (const auto& [script, reason] : cases) ExpectFailure(script, reason);
}

TEST_F(DrivingTest, ATapWaitsForItsWidgetToArrive) {
  Object& button = *Show("<Button name='late' x='900' size='64'/>").Find("late");
  Tween::Move(button, {}, {.Seconds = 0.5f, .Ease = Ease::Linear, .Delay = 3});
  Play("tap late");
  EXPECT_EQ(clicks_, "late ");
  EXPECT_GT(driver_.Seconds(), 3.5);
}

TEST_F(DrivingTest, ScrollsAndTypesThroughRealEvents) {
  Show(
      R"(<Scroll name="list" size="400" layout="column"><Repeat count="30"><Button name="row$n" height="80"/></Repeat></Scroll>
          <TextField name="field" top="0" height="70"/>)");
  Play(R"(reveal row25
          tap row25
          until row1 swipe list down
          tap field
          type "a \"b\" #c"
          key backspace
          expect field "a \"b\" #")");
  EXPECT_EQ(clicks_, "row25 ");
}

TEST_F(DrivingTest, ALoggedErrorFailsTheStepUnlessAllowed) {
  Show("");
  World::Current().Post([] { LogError("out of gold"); });
  ExpectFailure("wait 1", "out of gold");
  World::Current().Post([] { LogError("out of gems"); });
  Play("allow gems\nexpect log \"of gems\"");
  ExpectFailure("expect log \"of luck\"", "nothing like that");
}

// A certificate out of date has its refusals expected while it is shown, and only then; an allowance of the script's
// own stays.
TEST_F(DrivingTest, ACertificateOutOfDateHasItsRefusalsExpectedUntilItIsValidAgain) {
  Show("");
  const auto refuse = [](std::string line) { World::Current().Post([line] { LogError(line); }); };
  // A call refused, and a battle's message lost on its link so refused.
  const std::pair<std::string, std::string> kRefusals[] = {
      {"Recv protocol failed: https://server/Echo", "Recv protocol failed"},
      {"Websocket is disconnect. \r\nBattle message 1 is lost.", "Battle message 1 is lost"},
  };
  Play("server certificate expired\nserver certificate not-yet-valid");
  for (const auto& [line, told] : kRefusals) refuse(line);
  Play("wait 1\nserver certificate valid");
  for (const auto& [line, told] : kRefusals) {
    refuse(line);
    ExpectFailure("wait 1", told);
  }
  Play("allow \"Recv protocol failed: \"\nserver certificate expired\nserver certificate valid");
  refuse(kRefusals[0].first);
  Play("wait 1");
}

TEST_F(DrivingTest, ARestartKeepsTheDataAndAFailureNamesItsIncluders) {
  Show("<Text name='old' text='Old'/>");
  const std::string folder = driver_.Options().DataDir;
  std::ofstream(folder + "/outer.drive") << "expect old\nrestart\ninclude inner.drive\n";
  std::ofstream(folder + "/inner.drive") << "expect no old\ninclude outer.drive\n";
  ExpectFailure("include " + folder + "/outer.drive", "includes itself\n  included from " + folder + "/outer.drive:3");
}

// A card that holds the widgets, as a gift pack's holds its note and its badge.
std::string Card(const std::string& widgets) { return "<Button name='card' size='400 120'>" + widgets + "</Button>"; }

TEST_F(DrivingTest, AShotFailsOnWhatAPlayerShouldNeverSee) {
  const std::pair<std::string, std::string> cases[] = {
      {"<Text size='40 20' text='Far too many words for this box'/>", "overflows"},
      {"<Text text='&#x10FFFD;'/>", "no glyph for U+10FFFD"},
      {"<Text text='ButtonConfirm'/>", "raw text key"},
      {"<Text text='Level {0}'/>", "placeholder"},
      // Something drawn after a label over some of its letters, in the card that holds it: a badge turned a little,
      // an icon, another label.
      {Card("<Text size='320 40' text='Covered in part'/><Box size='70' x='-110' rotation='10' color='#c02020'/>"),
       "\"Covered in part\" is covered by"},
      {Card("<Text size='320 40' text='An icon over its end'/><Image size='40' x='110' "
            "sprite='icon/alarm-clock:gold'/>"),
       "covered by"},
      {Card("<Text name='under' text='Crossed'/><Text text='Out' x='30'/>"), "under \"Crossed\" is covered"},
      // Letters that run past the plate that they stand on, whatever its kind: a pill, a picture stretched to a panel.
      {"<Box name='pill' size='108 28' radius='14' color='#20a040'><Text fontSize='18' text='Kemahiran aktif' "
       "wrap='false'/></Box>",
       "\"Kemahiran aktif\" runs past canvas/inline/pill"},
      {"<Image name='panel' sprite='ui/scrap' mode='stretch' size='220 90'><Text text='Just past the panel' "
       "wrap='false' size='400 40'/></Image>",
       "runs past canvas/inline/panel"},
      // A few units past a tiled strip.
      {"<Image name='strip' sprite='ui/scrap' mode='tiled' size='300 40'><Text align='left' size='300 40' x='-6' "
       "text='Tiled strip'/></Image>",
       "\"Tiled strip\" runs past canvas/inline/strip"},
      // A control that stands over another beside it, as a dialog's close button over its info button.
      {"<Button name='info' size='60'><Box fill='true' radius='30' color='#3060c0'/></Button>"
       "<Button name='close' size='60' x='40'><Box fill='true' radius='30' color='#c02020'/></Button>",
       "canvas/inline/close stands over canvas/inline/info"},
      {"<Box name='dialog' size='500 300' color='#202040'><Panel name='tabs' size='400 60' y='100'><Button name='tab' "
       "size='200 60' x='100'><Box fill='true' color='#3060c0'/></Button></Panel><Button name='close' size='64' "
       "x='190' y='110'><Box fill='true' radius='32' color='#c02020'/></Button></Box>",
       "canvas/inline/dialog/close stands over canvas/inline/dialog/tabs/tab"},
      {"<Button name='lower' size='200 60'><Box fill='true' color='#3060c0'/></Button>"
       "<Button name='upper' size='200 60'><Box fill='true' color='#c02020'/></Button>",
       "canvas/inline/upper stands over canvas/inline/lower"},
  };
  for (const auto& [widget, reason] : cases) {
    Show(widget);
    ExpectFailure("shot driver/blemish now", reason);
  }
  // One label past pills ever smaller on a row's card, however few of its letters stay on the pill and however many
  // stand on the card behind: the pill, under their middle, is what they stand on.
  for (const int width : {75, 60, 40}) {
    Show(
        fmt::format("<Box name='row' size='600 120' color='#303030'><Box name='pill' size='{} 28' radius='14' "
                    "color='#20a040'><Text fontSize='18' text='Kemahiran aktif' wrap='false' size='300 28'/></Box>"
                    "</Box>",
                    width));
    ExpectFailure("shot driver/blemish now", "\"Kemahiran aktif\" runs past canvas/inline/row/pill");
  }
  // Or slid along its pill, either way, till its middle and most of its letters stand past the pill's end; or up or
  // down off it, as a balance over the top of its bar's pill, the pill under its letters' width at their foot alone.
  const std::tuple<const char*, int, int> slid[] = {
      {"Kemahiran aktif", -100, 0}, {"Kemahiran aktif", 100, 0}, {"1000", 0, -16}, {"1000", 0, 16}};
  for (const auto& [text, x, y] : slid) {
    Show(
        fmt::format("<Box name='row' size='600 120' color='#303030'><Box name='pill' size='108 28' radius='14' "
                    "color='#20a040'><Text fontSize='18' text='{}' wrap='false' size='300 28' "
                    "x='{}' y='{}'/></Box></Box>",
                    text, x, y));
    ExpectFailure("shot driver/blemish now", fmt::format("\"{}\" runs past canvas/inline/row/pill", text));
  }
  Image& image = *Show("<Image size='50'/><Text text='IronFist'/>").GetInChildren<Image>();
  EXPECT_TRUE(std::ifstream(driver_.Shot("driver/clean")).good());
  image.SetSprite("nothing");
  ExpectFailure("shot driver/blemish now", "lacks its sprite");
  // Beside its letters, faint over them, over the whole of it as a dialog's dimming is, or over its card as a tip of
  // its own is, it covers nothing read.
  for (const std::string& widgets : std::initializer_list<std::string>{
           Card("<Text size='320 40' text='Beside'/><Box size='60' x='-90' color='#c02020'/>"),
           Card("<Text text='Watermarked'/><Image size='200' sprite='icon/alarm-clock:gold' alpha='0.14'/>"),
           Card("<Text text='Dimmed'/>") + "<Box size='2000 3000' color='#000000c0'/>",
           Card("<Text text='Under a tip'/>") + "<Box x='-100' size='200 100' color='#202040'/>",
           // On its plate whole, or a caption beside its icon's plate rather than on it; controls side by side, one
           // within another, drawn closer than their size but tapped each on its own step, a small one on a larger
           // one's rim as its badge, or under a dialog's dimming.
           "<Box size='200 40' radius='20' color='#20a040'><Text text='Fits'/></Box>",
           "<Box size='60' color='#3060c0'><Text text='A caption below' y='-50' size='300 40'/></Box>",
           "<Box size='400 2' color='#e0c060'><Text text='A title on its rule' size='400 40'/></Box>",
           // A tip on a frame of its own, over a control of the screen that it opened over.
           "<Box size='600 400' color='#303030'><Button size='200 60'><Box fill='true' color='#3060c0'/></Button>"
           "<Box size='240 100' x='80' color='#202040'><Button size='200 60'><Box fill='true' "
           "color='#c02020'/></Button></Box></Box>",
           "<Button size='60' x='-40'><Box fill='true' color='#3060c0'/></Button>"
           "<Button size='60' x='40'><Box fill='true' color='#3060c0'/></Button>",
           Card("<Box fill='true' color='#3060c0'/><Button size='40' x='150'><Box fill='true' "
                "color='#c02020'/></Button>"),
           "<Button size='30 64' x='-15'><Box size='36' color='#3060c0'/></Button>"
           "<Button size='30 64' x='15'><Box size='36' color='#c02020'/></Button>",
           "<Button size='120'><Box fill='true' radius='60' color='#3060c0'/></Button>"
           "<Button size='36' x='50' y='50'><Box fill='true' radius='18' color='#c02020'/></Button>",
           "<Button size='200'><Box fill='true' color='#3060c0'/></Button><Box size='2000 3000' color='#000000c0'/>"
           "<Button size='60' x='60'><Box fill='true' color='#c02020'/></Button>"}) {
    Show(widgets);
    EXPECT_NO_THROW(driver_.Shot("driver/clean")) << widgets;
  }
}

// What a sound tells is held to what the screen shows, as the tests know what each sound tells, whatever the game's
// own tables say: a hero's voice in its own timbre, a jingle of the outcome shown.
TEST_F(DrivingTest, ASoundTellsWhatTheScreenShows) {
  // The game's voice table gives every hero the lines that it speaks, or none to a hero that speaks none.
  VoiceLanguageSwitcher voices;
  std::ifstream heroes(ContentFolder() + "/LocalizationText/EN/Hero/LocalizationHeroDefinition.csv");
  int speaking = 0;
  std::string row;
  std::getline(heroes, row);
  while (std::getline(heroes, row)) {
    const int hero = std::stoi(row.substr(0, row.find(',')));
    const AudioClip clip = voices.GetHeroVoiceClip(hero, HeroVoiceType::OpenInfo);
    const std::vector<std::string> lines = LinesOfHero(hero);
    EXPECT_EQ(clip.Key().empty(), lines.empty()) << hero;
    if (clip) {
      EXPECT_THAT(lines, Contains(clip.Key())) << hero;
    }
    speaking += clip ? 1 : 0;
  }
  EXPECT_GT(speaking, 0);
  const std::string victory = PatternOfKey("BattleRecordsVictory");
  const std::string defeat = PatternOfKey("BattleRecordsDefeated");
  const auto texts = [](const std::vector<std::string>& keys) {
    ShownAround shown;
    for (const std::string& key : keys) shown.Texts.push_back(PatternOfKey(key));
    return std::vector{shown};
  };
  const struct {
    PlayedSound Played;
    std::vector<ShownAround> Around;
    std::string Fault;
  } cases[] = {
      {{.Clip = "effects/BattleLose"}, {{{defeat}, {}}}, ""},
      {{.Clip = "effects/BattleWin"}, {{{defeat}, {}}}, "the battle outcome of effects/BattleLose"},
      // Over a screen that shows no outcome, as the rank that rises after the tutorial's won battle.
      {{.Clip = "effects/BattleWin"}, {{{"Lobby"}, {}}}, ""},
      // The nearest part that shows a chest tells its tier: a dialog's silver chest, not the gold one behind it.
      {{.Clip = "effects/MallChestCommon"}, {{{}, {"chests/Silver"}}, {{}, {"chests/Gold"}}}, ""},
      {{.Clip = "effects/MallChestMedium"},
       {{{}, {"chests/Silver"}}, {{}, {"chests/Gold"}}},
       "the chest tier of effects/MallChestCommon"},
      {{.Clip = "effects/NormalButton"}, {}, ""},
      // A row's chime tells a row won: a row lost reads "Enemy · Victory", and a draw "Draw", and neither chimes.
      {{.Clip = "effects/CompareWin"}, texts({"BattleRecordsVictory"}), ""},
      {{.Clip = "effects/CompareWin"}, texts({"RowWonByOpponent", "BattleRecordsVictory"}), "row outcome of silence"},
      {{.Clip = "effects/CompareWin"}, texts({"BattleRecordsTie"}), "row outcome of silence"},
      // The player's level up plays its fanfare, a won card's experience its own steps.
      {{.Clip = "effects/LevelUp"}, texts({"MasterLevelUp", "MasterLevelUpGetTalentPoint"}), ""},
      {{.Clip = "effects/CardUp"}, texts({"MasterLevelUpGetTalentPoint"}), "the rise of effects/LevelUp"},
      {{.Clip = "effects/LevelUp"}, texts({"ChestHeroExpHighest"}), "the rise of effects/CardUp"},
      {{.Clip = "effects/ContestBattleEnd"}, texts({"RankedMatchFinish"}), ""},
      {{.Clip = "effects/ContestBattleStart"},
       texts({"RankedMatchFinish"}),
       "contest season of effects/ContestBattleEnd"},
      {{.Clip = "effects/HonorShopBuy_2"}, texts({"HonorStoreTitle"}), ""},
      // A currency gained sounds as its own: the reward's coins nearest, not the bar's diamonds behind.
      {{.Clip = "effects/GetCoin"}, {{{}, {"currency/credit-stack"}}, {{}, {"currency/diamond"}}}, ""},
      {{.Clip = "effects/GetCoin"}, {{{}, {"currency/evo-coin:gold"}}}, ""},
      {{.Clip = "effects/GetDiamond"}, {{{}, {"currency/credit-pile"}}}, "the currency gained of effects/GetCoin"},
      // An event's coin, drawn from the event's own picture, tells itself by its name over the store's currencies.
      {{.Clip = "effects/GetEventCoin"},
       {{{PatternOfKey("EventCoin"), PatternOfKey("ChestOpenClickAnywhereToContinue")},
         {"download", "currency/credit-stack", "currency/diamond"}}},
       ""},
      {{.Clip = "effects/GetDiamond"},
       {{{PatternOfKey("Credit")}, {"download"}}, {{}, {"currency/diamond"}}},
       "the currency gained of effects/GetCoin"},
      {{.Clip = "effects/GuildShop_1"}, texts({"HonorStoreTitle"}), "the store of effects/HonorShop_1"},
      {{.Clip = "voices/OpenInfo_0", .Entry = "hero 10011"}, {{{"Brannoch"}, {}}}, ""},
      {{.Clip = "voices/Idle1_1", .Entry = "hero 10012"}, {{{"Theron"}, {}}}, ""},
      {{.Clip = "voices/OpenInfo_1", .Entry = "hero 10011"}, {{{"Brannoch"}, {}}}, "are said in timbre _0"},
      {{.Clip = "voices/OpenInfo_0", .Entry = "hero 10011"}, {{{"Theron"}, {}}}, "where its tap shows Theron"},
      {{.Entry = "hero 100111"}, {}, "played no clip, a hero that speaks none"},
  };
  for (const auto& [played, around, fault] : cases) {
    const std::optional<std::string> why = HeardAnother(played, around);
    if (fault.empty()) {
      EXPECT_EQ(why.value_or(""), "") << played.Clip;
    } else {
      EXPECT_THAT(why.value_or("nothing"), HasSubstr(fault)) << played.Clip;
    }
  }
  // As the game plays it: a lost battle's screen that plays the victory's jingle fails the frame.
  Show("<Text name='heading' text='" + defeat + "'/>");
  AudioSource effects("effects");
  effects.PlayOneShot(AudioClip("effects/BattleWin"));
  ExpectFailure("wait 0.1",
                "played effects/BattleWin, where the screen shows the battle outcome of effects/BattleLose");
  effects.PlayOneShot(AudioClip("effects/BattleLose"));
  EXPECT_NO_THROW(driver_.Run("wait 0.1"));
}

// In another language than English, a label that reads another language's text fails a shot, as the Thai settings'
// version line in English would; names, numbers and the language's own words pass.
TEST_F(DrivingTest, AShotInAnotherLanguageFailsOnAnotherLanguagesText) {
  LanguageSetting::SetLanguage(Language::Thai);
  const std::pair<std::string, std::string> cases[] = {
      {"<Text text='Version: 1.0-321'/>", "reads \"Version:\" of EN"},
      {"<Text text='\u0E2A\u0E2D\u0E19\u0E40\u0E25\u0E48\u0E19&#10;Level 3'/>", "reads \"Level *\" of EN"},
      {"<Text text='Settings'/>", "reads \"Settings\" of EN"},
      {"<Text text='バージョン 2'/>", "kana letters"},
      // Chinese letters, which the Thai tables hold only in the languages' own names, alike in every language.
      {"<Text text='鸚鵡'/>", "Han letters"},
  };
  for (const auto& [widget, reason] : cases) {
    Show(widget);
    ExpectFailure("shot driver/foreign now", reason);
  }
  Show("<Text text='เวอร์ชัน: 1.0-321'/><Text text='Fenis x12' y='60'/><Text text='日本語' y='120'/>");
  EXPECT_NO_THROW(driver_.Shot("driver/own-language"));
  // Indonesian's own "{0} teratas" filled reads as Malay's "100 teratas", yet is Indonesian's.
  LanguageSetting::SetLanguage(Language::Indonesian);
  Show("<Text text='100 teratas'/>");
  EXPECT_NO_THROW(driver_.Shot("driver/own-language"));
  LanguageSetting::SetLanguage(Language::English);
  Show("<Text text='Version: 1.0-321'/>");
  EXPECT_NO_THROW(driver_.Shot("driver/own-language"));
}

// A long run holds only the latest lines, so that the memory that it measures is the game's.
TEST_F(DrivingTest, RemembersTheLatestLinesLogged) {
  LogInfo("first line");
  for (std::size_t line = 0; line < Driver::kRememberedLines; ++line) LogInfo("line " + std::to_string(line));
  EXPECT_FALSE(driver_.HasLogged("first line"));
  EXPECT_TRUE(driver_.HasLogged("line 0"));
  EXPECT_TRUE(driver_.HasLogged("line 1999"));
}

// Against a running server, the driver's times tell what the process spent on the processor from the last press to
// the last frame, and nothing of what came before the press: here, half a second spent by the tap before it.
TEST(RealTimeDriving, TellsTheProcessorSpentFromTheLastPress) {
  const TempDataFolder folder;
  const std::string times = folder.PathOf("times.txt");
  {
    Driver driver({.Host = "127.0.0.1", .TimesFile = times});
    driver.LoadScene([] {
      auto& canvas = Object::Create("canvas");
      canvas.Add<Canvas>();
      const auto buttons = InstantiateXml(
                               "<Panel><Button name='before' x='-200' size='64'/>"
                               "<Button name='after' x='200' size='64'/></Panel>",
                               &canvas)
                               .GetAllInChildren<Button>();
      for (Button* button : buttons) {
        const double seconds = button->GetObject().Name() == "before" ? 0.5 : 0.1;
        button->OnClick = [seconds] {
          for (const double start = ProcessorMilliseconds(); ProcessorMilliseconds() - start < seconds * 1000;) {
          }
        };
      }
    });
    driver.Run("tap before\ntap after\nwait 0.1");
  }
  std::ifstream file(times);
  double fromThePress = -1;
  for (std::string name; file >> name;) {
    double value = 0;
    file >> value;
    if (name == "processor_from_the_last_press_s") fromThePress = value;
  }
  EXPECT_GE(fromThePress, 0.1);
  EXPECT_LT(fromThePress, 0.5);
}

// `zandrel-drive --window NAME` shows its scene in the language asked for, and in English unless told or for a language
// that no device names, as a script plays it; the scene, in place of the game's launch, never chose one.
TEST(TestSceneInAWindow, ShowsTheLanguageAskedFor) {
  // The silver chest's name, as content/texts/chest_names.tsv writes it.
  const std::pair<DriverOptions, std::string> cases[] = {{{}, "Silver Chest"},
                                                         {{.Language = "ja"}, "銀の宝箱"},
                                                         {{.Language = "vi"}, "Rương Bạc"},
                                                         {{.Language = "none"}, "Silver Chest"}};
  for (const auto& [options, name] : cases) {
    const std::unique_ptr<App> app = OpenTestScene("economy", options, /*isHeadless=*/true);
    app->Step();
    const std::vector<Object*> labels = FindWidgets("chest[1]/label");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(TextOf(*labels[0]), name) << options.Language;
  }
}

class KillTest : public LobbyTest {};

// The server starts the chest, and the game that asked is gone before it hears so; the next start shows what the
// server holds.
TEST_F(KillTest, CutsItsStepBeforeTheAnswerArrives) {
  Play("server chest Silver");
  Restart();
  Play("tap chest_slot[0]");
  driver_.KillAfter(1, KillMoment::BeforeAnAnswer);
  EXPECT_THROW(driver_.Run("tap chest_info/start\nwait 5"), GameKilled);
  EXPECT_EQ(Server().RequestedPaths().back(), "OpenChest");
  SettleInLobby();
  Play("expect chest_slot[0]/time");
}

// A kill after a call that its step never sends fails the step, and leaves the server answering and the game alive.
TEST_F(KillTest, AfterACallThatItsStepNeverSendsFails) {
  Play("server chest Silver");
  Restart();
  EXPECT_THROW(Play("kill after OpenChest wait 0.1"), DriverError);
  Play("tap chest_slot[0]\ntap chest_info/start\nwait chest_slot[0]/time");
  EXPECT_FALSE(Server().HasStopped());
}

// A kill that waits for a call is called off before any call comes; the calls after it are answered as usual.
TEST_F(KillTest, CalledOffLeavesTheServerAnswering) {
  Play("server chest Silver");
  Restart();
  driver_.KillAfter(1, KillMoment::BeforeAnAnswer);
  Play("wait 0.1");
  driver_.CancelKill();
  Play("tap chest_slot[0]\ntap chest_info/start\nwait chest_slot[0]/time");
  EXPECT_FALSE(Server().HasStopped());
}

// The server starts the chest and cuts the connection: the game hears no answer, and a start again shows the chest
// started. Put back as the server kept it before, through an outage, the chest waits to be started again.
TEST_F(KillTest, ALostAnswerIsDoneAndTheServerGoesBackToWhatItKept) {
  Play("server chest Silver");
  Restart();
  Server().KeepSaved("before");
  Play(R"(server lose OpenChest
          tap chest_slot[0]
          tap chest_info/start
          wait connection_failed
          tap connection_failed/confirm)");
  Restart();
  SettleInLobby();
  Play("expect chest_slot[0]/time");
  driver_.Restart([&] { Server().RestartFromKept("before"); });
  SettleInLobby();
  Play("expect no chest_slot[0]/time\ntap chest_slot[0]\nexpect chest_info/start");
  EXPECT_THAT([&] { Server().RestartFromKept("never kept"); }, ThrowsMessage<std::invalid_argument>(HasSubstr("kept")));
}

// Held past the game's wait, the chest is started only once the game has stopped waiting for it: at the connection
// panel the server has not done it, and by the hold's end it has, its answer lost. A start again shows it started.
TEST_F(KillTest, ALateAnswerIsDoneAfterTheGameStoppedWaiting) {
  Play("server chest Silver");
  Restart();
  Play(R"(server late OpenChest 20
          tap chest_slot[0]
          tap chest_info/start
          wait connection_failed 16)");
  EXPECT_EQ(Server().HeldCalls(), 1);
  EXPECT_THAT(Server().LastLostAnswer(), IsEmpty());
  Play("tap connection_failed/confirm\nwait 6");
  EXPECT_EQ(Server().HeldCalls(), 0);
  EXPECT_THAT(Server().LastLostAnswer(), HasSubstr("Result"));
  Restart();
  SettleInLobby();
  Play("expect chest_slot[0]/time");
}

}  // namespace
}  // namespace zandrel
