#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>

#include "app/app_module.h"
#include "app/lifecycle/logout_facade.h"
#include "app/login/login_flow.h"
#include "app/login/login_views.h"
#include "app/model/account_info.h"
#include "app/model/analytics.h"
#include "app/model/device_id.h"
#include "app/model/player_game_setting.h"
#include "app/model/player_name_validator.h"
#include "app/model/web_addresses.h"
#include "app/naming/create_name_facade.h"
#include "app/widgets/select_language_panel.h"
#include "driver/driver.h"
#include "driver/journeys.h"
#include "driver/screen.h"
#include "engine/app/device.h"
#include "engine/scene/object.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/text.h"
#include "framework/files/files.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "net/host.h"
#include "net/lanes.h"
#include "tests/app/main_scene_test.h"
#include "tests/support/untrusted_files.h"

namespace zandrel {

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using LoginTest = MainSceneTest;

TEST(LoginRules, TheTutorialStepPicksTheScene) {
  using enum SceneType;
  for (const auto& [step, scene] :
       {std::pair{0, CardTutorial}, {1, BattleTutorial}, {6, BattleTutorial}, {7, Main}, {-1, Main}}) {
    EXPECT_EQ(SceneAfterLogin(step), scene) << step;
  }
}

TEST(LoginRules, NamesAreMeasuredInWidthUnits) {
  using enum PlayerNameValidateState;
  const std::pair<std::string, PlayerNameValidateState> cases[] = {{"", EmptyName},
                                                                   {"a", WordNotEnough},
                                                                   {"勇", Valid},
                                                                   {std::string(16, 'a'), Valid},
                                                                   {std::string(17, 'a'), WordOverLimit},
                                                                   {"一二三四五六七八九", WordOverLimit},
                                                                   {"a b", HasSpace},
                                                                   {"a\tb", HasSpace},
                                                                   {"勇\u3000者", HasSpace}};
  for (const auto& [name, state] : cases) EXPECT_EQ(PlayerNameValidator::Validate(name), state) << name;
}

TEST_F(LoginTest, ReportsTheLoginWithoutLoggingTheIds) {
  std::string log;
  const LogListener listener([&](LogLevelEnum, std::string_view line) { log += line; });
  LogIn();
  const std::string playerId = Get<AccountInfo>().PlayerId();
  const DeviceServiceRecord& record = DeviceServiceRecord::Current();
  EXPECT_EQ(record.AnalyticsUserId, playerId);
  EXPECT_EQ(record.CustomerUserId, playerId);
  EXPECT_EQ(At(record.AttributionEvents, 0).Name, "af_complete_registration");
  EXPECT_EQ(At(record.AttributionEvents, 1).Name, "af_login");
  EXPECT_TRUE(ContainsText(log, "Log AppsFlyer"));
  EXPECT_FALSE(ContainsText(log, playerId));
  EXPECT_FALSE(ContainsText(log, Device().DeviceId()));
  Kernel::Current().ResolveAll();
}

TEST_F(LoginTest, AnAccountThatTheServerCannotFindIsNoLogin) {
  OpenSignInPanel();
  // The account is made, and then lost before the client asks for its id.
  Play("server delay CreateAccount 1\ntap guest\ntap yes");
  Get<GetPlayerIDQueueCommand>().RegisterOnReceivePackageEvent(
      [](const auto&) { Get<AccountInfo>().SetPlayerId("-1"); });
  Play("wait simple_dialog/@CreateAccountFailed\nserver expect UpdatePlayerClientVersion 0");
  EXPECT_TRUE(LoginStateTxtModel().IsPlayerIdEmpty());
}

// A server that answers the guest account's creation with a failure of its own was reached: the player is told that
// the account was not made, not that the server can't be reached, and the device keeps what it had. Asked again, the
// account is made.
TEST_F(LoginTest, AGuestAccountThatTheServerFailsToMakeSaysSoAndIsMadeWhenAskedAgain) {
  OpenSignInPanel();
  const std::string deviceId = DeviceIDParser().GetDeviceID();
  Play(R"(server fail CreateAccount
tap guest
tap yes
wait simple_dialog/@CreateAccountFailed
expect no connection_failed
expect no connecting
shot guest-creation-failed
tap simple_dialog/confirm
wait no simple_dialog)");
  EXPECT_EQ(DeviceIDParser().GetDeviceID(), deviceId);
  EXPECT_TRUE(LoginStateTxtModel().IsPlayerIdEmpty());
  Play("tap guest\ntap yes\nwait no login_page\nwait no loading_page\nserver expect CreateAccount 2");
  EXPECT_FALSE(Get<AccountInfo>().PlayerId().empty());
}

TEST_F(LoginTest, ARefusedSignInLeavesTheDeviceItsAccount) {
  OpenSignInPanel();
  const std::string deviceId = DeviceIDParser().GetDeviceID();
  Play("tap google\ntap user\nkey select-all\ntype \"refused\"\ntap succeed");
  Play("wait simple_dialog/@BindingThirdPartyFailed\nserver expect LoginWithUserID 1");
  EXPECT_EQ(DeviceIDParser().GetDeviceID(), deviceId);
  EXPECT_FALSE(Get<AccountInfo>().IsBindingThirdParty);
}

TEST_F(LoginTest, TheTermsAndTheReportOpenInTheGameAndSayWhereTheyAreWhenTheyCannotBeShown) {
  Play("tap select_language/confirm\ntap terms\nwait web_page/page/heading\nexpect no problem_report");
  const std::string terms = HostDefine::BaseUrl(Server::App) + "en/terms";
  EXPECT_EQ(TextOf(driver_.WaitFor("web_page/address")), terms);
  Play("tap web_page/copy\ntap web_page/header/close\nwait problem_report");
  EXPECT_EQ(Device().Clipboard, terms);

  Play("server fail en/privacy\ntap privacy\nwait web_page/failure\nexpect no web_page/page/heading");
  EXPECT_EQ(TextOf(driver_.WaitFor("web_page/address")), HostDefine::BaseUrl(Server::App) + "en/privacy");
  // The report form opens in the game too, with what it carries in its address, and no browser is asked.
  Play("tap web_page/header/close\ntap problem_report\nwait web_page/page/heading\nexpect no problem_report");
  EXPECT_TRUE(TextOf(driver_.WaitFor("web_page/address"))
                  .starts_with(HostDefine::BaseUrl(Server::App) + "en/report?player=&version=1.0.0-100&device="));
  EXPECT_TRUE(Device().OpenedUrls.empty());
  Play("expect web_page/header/title @LoginProblemReportButton\ntap web_page/header/close\nwait problem_report");
  EXPECT_EQ(EscapeUrlValue("Ann's PC&x=é"), "Ann%27s%20PC%26x%3D%C3%A9");
}

// The report's question mark stands just before its words in every language, however short they are, and both lie
// within the button.
class ReportButtonTest : public LoginTest, public testing::WithParamInterface<const char*> {};

TEST_P(ReportButtonTest, ItsQuestionMarkStandsBesideItsWords) {
  Play(Format("tap {0}\ntap select_language/confirm\nwait problem_report/words\nwait 1", GetParam()));
  const Rect button = driver_.WaitFor("problem_report").Rect().WorldRect();
  const Rect mark = driver_.WaitFor("problem_report/mark").Rect().WorldRect();
  const Object& words = driver_.WaitFor("problem_report/words");
  const Text& text = *words.Get<Text>();
  const TextLayout& layout = text.GetLayout();
  ASSERT_EQ(layout.Lines.size(), 1u);
  const TextLayout::Line& line = layout.Lines.front();
  const auto inkAt = [&](size_t character) {
    return words.Rect().ToWorld(text.LayoutCorner() + Vec2{layout.CaretX(line, character), 0}).x;
  };
  const float gap = inkAt(line.FirstCharacter) - mark.max.x;
  EXPECT_GE(gap, 4) << text.GetText();
  EXPECT_LE(gap, 12) << text.GetText();
  EXPECT_GE(mark.min.x, button.min.x + 12);
  EXPECT_LE(inkAt(line.EndCharacter), button.max.x - 12) << text.GetText();
  EXPECT_FALSE(text.Overflows());
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, ReportButtonTest,
                         testing::Values("Chinese", "SimpleChinese", "English", "Vietnamese", "BahasaMelayu",
                                         "Indonesian", "Japanese", "Thai"));

// A tap on Play as Guest as soon as the sign-in's buttons show, wherever in the button it lands, is the button's: the
// panel stays where it opens, so no button moves from under the pointer between the press and the release.
TEST_F(LoginTest, ATapAsSoonAsTheSignInButtonsShowReachesTheButton) {
  OpenSignInPanel();
  ExpectATapAsSoonAsItShowsTakes(
      "login_buttons/guest", [&] { Play("restart\ntap touch_to_start"); }, "expect guest_confirm");
}

TEST_F(LoginTest, OnlyAnAcceptedNameEndsTheNaming) {
  Play("server state nameless");
  LogIn();
  Get<AccountInfo>().Name = "Former";
  PlayerCreateNameModule(Kernel::Current());
  bool hasEnded = false;
  Get<PlayerCreateNameFacade>().RegisterOnCreateNameFlowEndEvent([&] { hasEnded = true; });
  Get<PlayerCreateNameFacade>().StartCreateNameFlow();
  Play(R"(shot create-name
tap create_name/confirm
expect simple_dialog/@EnterNameIsEmpty
tap simple_dialog/confirm
tap create_name/name
type "A★da😀"
server refuse CreatePlayerName
tap create_name/confirm
expect simple_dialog/@EnterNameViolation
tap simple_dialog/confirm)");
  EXPECT_EQ(Get<AccountInfo>().Name, "Former");
  EXPECT_FALSE(hasEnded);
  Play("tap create_name/confirm\nwait no create_name");
  EXPECT_EQ(Get<AccountInfo>().Name, "Ada");
  EXPECT_TRUE(hasEnded);
}

TEST_F(LoginTest, LogoutWipesThePlayersFilesAndLeavesEvenWithoutPush) {
  LogIn();
  const std::string playerId = Get<AccountInfo>().PlayerId();
  LocalFile("GuildWar/GetGuildWarState.txt").WriteLines({"{}"});
  Get<PlayerGameSettingTxtModel>().WriteBgmVolume(3);
  DeviceServiceRecord::Current().IsMessagingAvailable = false;
  Play(R"(allow "Could not resolve all Firebase dependencies")");
  Get<AccountLogoutFacade>().Logout();
  Play("wait touch_to_start");
  EXPECT_FALSE(FileExists(AccountDataPath("GuildWar/GetGuildWarState.txt")));
  EXPECT_FALSE(FileExists(AccountDataPath("FCMToken.txt")));
  EXPECT_EQ(PlayerGameSettingTxtModel().GetBgmVolume(), 3);
  const std::string shownId = Get<LoginPageView>().GetObject().Find("player_id")->Get<UITextView>()->GetText();
  EXPECT_EQ(shownId, "PlayerID: ***" + playerId.substr(playerId.size() * 3 / 4));
  // No automatic login, and no warning for a guest who returns.
  Play("restart\ntap touch_to_start\ntap guest\nwait no login_page\nwait no loading_page");
  EXPECT_EQ(Get<AccountInfo>().PlayerId(), playerId);
}

TEST_F(LoginTest, LogoutLeavesEvenIfFilesCannotBeDeleted) {
  LogIn();
  for (const std::string name : {"PushToken.txt", "ArcaneTips.txt"}) {
    LocalFile(name).DeleteFile();
    LocalFile(name + "/in-the-way").WriteLines({});
    Play("allow " + name);
  }
  Get<AccountLogoutFacade>().Logout();
  Play("wait touch_to_start");
  EXPECT_FALSE(FileExists(AccountDataPath("FCMToken.txt")));
}

// Another user's file at one of the player's names stays through a logout, told by that file and whose it is, with the
// player still where he was and none of his files removed: the logout goes on once it is the game's user's, and leaves
// none of the player's files.
TEST_F(LoginTest, LogoutPastAnotherUsersFileIsToldAndGoesOnOnceItIsTheGames) {
  LogIn();
  LocalFile("GuildBulletin.txt").WriteLines({"{}"});
  Play("allow \"it belongs to another user\"\nfile others Mail.txt");
  Get<AccountLogoutFacade>().Logout();
  Play(R"(wait connection_failed/@CannotSaveTitle
          expect connection_failed/description @CannotRemoveOthersFile
          expect connection_failed/description "*/AccountData/Mail.txt*nobody*"
          tap connection_failed/confirm
          wait 1
          expect connection_failed/@CannotSaveTitle
          expect no touch_to_start)");
  EXPECT_TRUE(FileExists(AccountDataPath("Mail.txt")));
  EXPECT_TRUE(FileExists(AccountDataPath("GuildBulletin.txt")));
  Play("file own Mail.txt\ntap connection_failed/confirm\nwait touch_to_start\nexpect no connection_failed");
  EXPECT_FALSE(FileExists(AccountDataPath("Mail.txt")));
  EXPECT_FALSE(FileExists(AccountDataPath("GuildBulletin.txt")));
}

// A logout that the game's end cuts short, past another user's file, is recorded: the next start ends it before the
// title, telling that file again, so that no title comes with it left for the next account, nor any automatic login.
TEST_F(LoginTest, ALogoutCutShortEndsAtTheNextStartBeforeTheTitle) {
  LogIn();
  Play("allow \"it belongs to another user\"\nfile others Mail.txt");
  Get<AccountLogoutFacade>().Logout();
  Play("wait connection_failed/@CannotSaveTitle");
  LocalFile("GuildBulletin.txt").WriteLines({"{}"});
  Play(R"(restart
          wait connection_failed/@CannotSaveTitle
          expect connection_failed/description "*/AccountData/Mail.txt*nobody*"
          wait 1
          expect no touch_to_start)");
  EXPECT_TRUE(FileExists(AccountDataPath("Mail.txt")));
  EXPECT_TRUE(FileExists(AccountDataPath("GuildBulletin.txt")));
  Play("file own Mail.txt\ntap connection_failed/confirm\nwait touch_to_start\nexpect no connection_failed");
  EXPECT_FALSE(FileExists(AccountDataPath("Mail.txt")));
  EXPECT_FALSE(FileExists(AccountDataPath("GuildBulletin.txt")));
  EXPECT_TRUE(LoginStateTxtModel().IsLogout());
}

// A logout from the settings in a folder that can't be written is one run that waits for it: the confirm closes its
// Notice, Can't Save tells the folder, and Try Again once it can be written goes on to the title.
TEST_F(LoginTest, ALogoutInAFolderThatCantBeWrittenGoesOnOnceItCan) {
  LogIn();
  driver_.RunFile(JourneyPath("parts/settle-in-lobby.drive"));
  Play(R"(allow "Permission denied"
          tap menu/toggle
          tap menu/Setting
          reveal logout
          folder readonly
          tap logout
          tap double_check_dialog/confirm
          wait connection_failed/@CannotSaveTitle
          wait no double_check_dialog
          tap connection_failed/confirm
          wait 0.5
          expect connection_failed/@CannotSaveTitle
          folder writable
          tap connection_failed/confirm
          wait touch_to_start
          expect no connection_failed)");
  EXPECT_TRUE(LoginStateTxtModel().IsLogout());
}

// A folder that the game can't write, a file in its place, or a disk that is full or may only be read, is told as
// such, with what stopped it in the system's words and where, before anything is asked of the server, so that no
// answer that can't be kept is asked for again and again. Trying again while it still can't be written keeps the
// message; once it can, the login goes on with the account that the server holds.
TEST_F(LoginTest, AFolderThatCantBeWrittenIsToldWithItsCauseBeforeAnyCallAndTheLoginGoesOnOnceItCan) {
  LogIn();
  const std::string playerId = Get<AccountInfo>().PlayerId();
  Play("allow \"Permission denied\"\nallow \"Not a directory\"\nallow \"No space left\"\nallow \"Read-only\"");
  const struct {
    const char* How;
    const char* Key;
    const char* Words;
  } cases[] = {
      {"readonly", "CannotSaveNoRight", "Permission denied"},
      {"file", "CannotSaveFiles", "Not a directory"},
      {"full", "CannotSaveNoSpace", "No space left on device"},
      {"readonly-disk", "CannotSaveReadOnly", "Read-only file system"},
  };
  for (const auto& [how, key, words] : cases) {
    SCOPED_TRACE(how);
    std::vector<std::string> calls;
    ProtocolLanes::OnAnySent = [&](const SendPackage& call, std::uint64_t, CallKind) { calls.push_back(call.Url); };
    Play(std::string("folder ") + how + R"(
                                     restart
                                     wait connection_failed/@CannotSaveTitle
                                     wait 60
                                     tap connection_failed/confirm
                                     wait 0.5
                                     expect connection_failed/@CannotSaveTitle)");
    EXPECT_EQ(TextOf(driver_.WaitFor("connection_failed/description")),
              Get<LocalizationTextDefineModel>().GetTextByKey(key, AccountDataFolder(), words));
    EXPECT_THAT(calls, IsEmpty());
    Play("folder writable\ntap connection_failed/confirm\nwait no login_page\nwait no loading_page");
    EXPECT_EQ(Get<AccountInfo>().PlayerId(), playerId);
    EXPECT_EQ(LoginStateTxtModel().GetPlayerId(), playerId);
    ProtocolLanes::OnAnySent = {};
  }
}

// The record of the device's id and the device's own id stand there but can't be read: they are not missing, so the
// start offers no sign-in, which would make a new guest, and writes over neither. It says that the game's files can't
// be read, and where, each time it is tried again while one still can't; once both can, the guest goes on to the lobby.
TEST_F(LoginTest, FilesThatCantBeReadStopTheStartUntilTheyCanAndNoGuestIsMade) {
  LogIn();
  const std::string playerId = Get<AccountInfo>().PlayerId();
  const std::string record = AccountDataPath("DeviceIDRecord.txt");
  const std::string own = IDevice::DeviceIdPath();
  const std::string recorded = ReadWholeFile(record);
  const std::string id = ReadWholeFile(own);
  SetRightToReadAnyFile(false);
  for (const std::string& path : {record, own}) std::filesystem::permissions(path, std::filesystem::perms::none);
  Play("restart\nwait unreadable_files/retry\nexpect no touch_to_start\nexpect no guest");
  EXPECT_EQ(TextOf(driver_.WaitFor("unreadable_files/place")), record);
  Play("tap retry\nwait 1\nexpect unreadable_files/retry");
  std::filesystem::permissions(record, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  Play("tap retry\nwait 1");
  EXPECT_EQ(TextOf(driver_.WaitFor("unreadable_files/place")), own);
  std::filesystem::permissions(own, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  Play("tap retry\nwait no unreadable_files\nwait lobby_hero\nwait no loading_page");
  EXPECT_EQ(Get<AccountInfo>().PlayerId(), playerId);
  // Alike where the device's id fails to be read now whatever the rights, as with no descriptor or memory left: it is
  // neither taken for one that holds no id nor set aside.
  for (const int error : {EMFILE, ENOMEM}) {
    SCOPED_TRACE(std::strerror(error));
    {
      const GoneOnceOpened failing(own, error);
      Play("restart\nwait unreadable_files/retry\nexpect no touch_to_start\nexpect no guest");
      EXPECT_EQ(TextOf(driver_.WaitFor("unreadable_files/place")), own);
    }
    Play("tap retry\nwait no unreadable_files\nwait lobby_hero\nwait no loading_page");
    EXPECT_EQ(Get<AccountInfo>().PlayerId(), playerId);
  }
  Play("server expect CreateAccount 1");
  EXPECT_EQ(ReadWholeFile(record), recorded);
  EXPECT_EQ(ReadWholeFile(own), id);
  EXPECT_THAT(UnreadableCopiesOf(own), IsEmpty());
  SetRightToReadAnyFile(true);
}

// A file that can't be read at the end of a path far longer than a screen holds, in folders of the longest names that
// a file system allows, is named by its path shortened in the middle: the player's folder that it starts from and the
// file's name are shown, and Try Again stays on the screen.
TEST_F(LoginTest, APlaceTooLongForTheScreenIsShortenedAndLeavesTryAgainOnIt) {
  LogIn();
  std::string name;
  for (char letter = 'a'; letter < 'a' + 14; ++letter) name += std::string(255, letter) + "/";
  name += "Mail.txt";
  Play("file unreadable " + name + "\nrestart\nwait unreadable_files/retry");
  const std::string shown = TextOf(driver_.WaitFor("unreadable_files/place"));
  EXPECT_THAT(shown, testing::StartsWith(AccountDataPath("aaa")));
  EXPECT_THAT(shown, testing::EndsWith(std::string(90, 'n') + "/Mail.txt"));
  EXPECT_THAT(shown, HasSubstr("\u2026"));
  Play("file readable " + name + "\ntap retry\nwait no unreadable_files\nwait lobby_hero");
  SetRightToReadAnyFile(true);
}

// A folder that can no longer be written once the sign-in has begun is told when the account's answer can't be kept;
// once it can be written again, Try Again asks for that answer again and the sign-in goes on into the game.
TEST_F(LoginTest, AFolderThatTurnsReadOnlyDuringTheSignInLetsItEndOnceItCanBeWritten) {
  LogIn();
  const std::string playerId = Get<AccountInfo>().PlayerId();
  Play("allow \"Permission denied\"");
  Play("server delay UpdatePlayerClientVersion 1");
  bool isSent = false;
  ProtocolLanes::OnAnySent = [&](const SendPackage& call, std::uint64_t, CallKind) {
    isSent = isSent || call.Url.ends_with("UpdatePlayerClientVersion");
  };
  Play("restart");
  for (int frame = 0; !isSent && frame < 600; ++frame) Play("wait 0.1");
  ProtocolLanes::OnAnySent = {};
  ASSERT_TRUE(isSent);
  Play(R"(folder readonly
          wait connection_failed/@CannotSaveTitle
          folder writable
          tap connection_failed/confirm
          wait no login_page
          wait no loading_page)");
  EXPECT_EQ(Get<AccountInfo>().PlayerId(), playerId);
  EXPECT_FALSE(LoginStateTxtModel().IsLogout());
}

TEST_F(LoginTest, ConfirmingTheMaintenanceQuits) {
  Play("server maintenance 0 Closed\ntap select_language/confirm\ntap agree\nwait simple_dialog");
  EXPECT_FALSE(App::Current().IsQuitting());
  Play("tap simple_dialog/confirm");
  EXPECT_TRUE(App::Current().IsQuitting());
}

TEST_F(LoginTest, ALanguageChosenInTheLobbyReachesTheServerAndTheTexts) {
  LogIn();
  LocalFile("DownloadSprites/banner.png").WriteLines({"in English"});
  Get<PlayerGameSettingSelectLanguagePresenter>().OpenPanel();
  Play("tap Thai\ntap select_language/confirm\ntap double_check_dialog/confirm\nwait login_page\nwait no login_page");
  Play("server expect UpdatePlayerLang 2");
  EXPECT_EQ(Get<LocalizationTextDefineModel>().GetTextByKey("ServicePageAgreeButton"), "ยอมรับ");
  EXPECT_FALSE(FileExists(AccountDataPath("DownloadSprites/banner.png")));
}

// A language chosen while the downloaded pictures, which may hold words, can't be removed is told as a save that
// failed, with where and why, and nothing of it is recorded or sent: the old language stays, in the game, in its record
// and on the server. Trying again while they still can't be removed keeps the message; once they can, it goes on.
TEST_F(LoginTest, ALanguageWhosePicturesCantBeRemovedIsToldAndChangesNothingUntilTheyCan) {
  LogIn();
  const std::string record = AccountDataPath("LanguageSelectRecord.txt");
  const std::string recorded = ReadWholeFile(record);
  const Language language = LanguageSetting::GetLanguage();
  const std::string picture = AccountDataPath("DownloadSprites/banner.png");
  Get<PlayerGameSettingSelectLanguagePresenter>().OpenPanel();
  Play(R"(
    allow "Permission denied"
    file damage DownloadSprites/banner.png
    folder readonly DownloadSprites
    tap Thai
    tap select_language/confirm
    tap double_check_dialog/confirm
    wait connection_failed/@CannotSaveTitle
    tap connection_failed/confirm
    wait 0.5
    expect connection_failed/@CannotSaveTitle
    server expect UpdatePlayerLang 1)");
  EXPECT_EQ(TextOf(driver_.WaitFor("connection_failed/description")),
            Get<LocalizationTextDefineModel>().GetTextByKey("CannotSaveNoRight", AccountDataPath("DownloadSprites"),
                                                            "Permission denied"));
  EXPECT_EQ(LanguageSetting::GetLanguage(), language);
  EXPECT_EQ(ReadWholeFile(record), recorded);
  EXPECT_TRUE(FileExists(picture));
  Play(R"(
    folder writable
    tap connection_failed/confirm
    wait login_page
    wait no login_page
    server expect UpdatePlayerLang 2)");
  EXPECT_EQ(LanguageSetting::GetLanguage(), Language::Thai);
  EXPECT_FALSE(FileExists(picture));
}

TEST_F(LoginTest, TheServerCanAskForANewLogin) {
  LogIn();
  driver_.RunFile(JourneyPath("parts/settle-in-lobby.drive"));
  Play(
      "server state relogin\nminimise\nrestore\nwait simple_dialog/@RefreshTheGame\ntap simple_dialog/confirm\nwait "
      "login_page");
}

}  // namespace

}  // namespace zandrel
