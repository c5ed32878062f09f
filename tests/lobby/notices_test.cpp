#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/model/account_info.h"
#include "app/model/arena_standing.h"
#include "app/model/notifications.h"
#include "app/model/player_game_setting.h"
#include "boosts/model/player_arcanes.h"
#include "driver/screen.h"
#include "engine/app/app.h"
#include "engine/app/device.h"
#include "engine/scene/object.h"
#include "framework/files/files.h"
#include "framework/localization/language.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "heroes/model/player_heroes.h"
#include "lobby/notices/ratings_app_facade.h"
#include "lobby/settings/account_section.h"
#include "net/protocols/lobby/login_data.h"
#include "skins/model/player_skins.h"
#include "social/model/mail.h"
#include "tests/support/lobby_test.h"
#include "ui/touch/touch_effects.h"

namespace zandrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Notices : public LobbyTest {
 protected:
  // A folder that holds a file stands in the place of the player's file `name`.
  static void Occupy(const std::string& name) {
    DeleteFileIfExist(AccountDataPath(name));
    WriteWholeFile(AccountDataPath(name) + "/kept", "kept");
  }

  // Adds what a notice of files set aside says, if one is shown, to `told`, and reads it.
  void ReadNotice(std::string& told) {
    if (FindWidgets("simple_dialog/@SetAsideFilesInfo").empty()) return;
    told += TextOf(*FindWidgets("simple_dialog/content").front()) + "\n";
    Play("tap simple_dialog/confirm\nwait 0.2");
  }

  // What the notices of files set aside said, through the pop-ups of an entry, which are closed as they come.
  std::string ReadTheEntrysNotices() {
    std::string told;
    for (int round = 0; round < 8; ++round) {
      ReadNotice(told);
      Play(R"(wait 0.5
              if season_dialog tap season_dialog/confirm
              if login_awards tap login_awards/close
              if news tap hideToday/tickButton
              if news tap news/close
              if gift_pack_pop_up tap gift_pack_pop_up/close)");
    }
    return told;
  }

  // How often `told` names the file: in a line of what it kept, "(a, b)", among the others that kept the same.
  static int TimesNamed(std::string_view told, std::string_view name) {
    int times = 0;
    for (std::size_t at = told.find(name); at != std::string_view::npos; at = told.find(name, at + 1)) {
      const std::size_t end = at + name.size();
      const bool isWhole = at > 0 && (told[at - 1] == '(' || told.substr(0, at).ends_with(", ")) && end < told.size() &&
                           (told[end] == ')' || told[end] == ',');
      times += isWhole ? 1 : 0;
    }
    return times;
  }
};

TEST_F(Notices, EachFeatureSelectsItsOwnNotifications) {
  Play("allow \"store notification\"");
  auto& model = Get<NotifyModel>();
  model.SetNotifications({{1, NotifyType::Store, "1-1-305-N2"},
                          {2, NotifyType::Store, "6-0-12-N2"},
                          {3, NotifyType::Store, "1-1-306-N1"},
                          {4, NotifyType::Store, "1-x"},
                          {5, NotifyType::Hero, "10-7-10"},
                          {6, NotifyType::Hero, "10-7-10-1"},
                          {7, NotifyType::Guild, "1-12-0"},
                          {8, NotifyType::Guild, "0-5-0"},
                          {9, NotifyType::Arena, "1-4"}});
  EXPECT_THAT(Get<StoreNotifyParser>().GetAllNeedPopRecommendPackIDs(), ElementsAre(305));
  EXPECT_THAT(EpochsOf(model.GetHeroEvoIntroNotifies()), ElementsAre(5));
  EXPECT_THAT(EpochsOf(model.GetGuildSeasonEndNotifies()), ElementsAre(7));
  EXPECT_THAT(EpochsOf(model.GetGuildIntroNotifies()), ElementsAre(8));
  EXPECT_THAT(EpochsOf(model.GetArenaEndNotifies()), ElementsAre(9));

  int result = -1;
  EXPECT_THAT(CallsDuring([&] {
                Get<DismissNotificationQueueCommand>().Send({}, [&](int answer) { result = answer; });
                Play("wait 0.1");
              }),
              IsEmpty());
  EXPECT_EQ(result, 0);
}

TEST_F(Notices, OnlyWhatIsNewAmongTheAwardsGetsADot) {
  Play(R"(server gift "Presents" Hero:41001:1 Hero:10011:1 Arcane:2:600 PokerSkin:1:1 SkillBoardSkin:2:1)");
  Restart();
  Play(R"(tap gift_button
          tap gift[0]/claim
          tap skip_rewards
          tap reward_list/confirm)");
  EXPECT_TRUE(Get<HintNewHeroLocalTxtModel>().IsHeroNew(41001));
  EXPECT_FALSE(Get<HintNewHeroLocalTxtModel>().IsHeroNew(10011));
  EXPECT_TRUE(Get<ArcaneTipsLocalTxtModel>().IsNeedToTip(static_cast<ArcaneIDType>(2)));
  EXPECT_THAT(Get<PokerSkinTipsTxtModel>().GetTipsList(), ElementsAre(1));
  EXPECT_THAT(Get<SkillBoardSkinTipsTxtModel>().GetTipsList(), ElementsAre(2));
}

TEST_F(Notices, NewsHiddenForTheDayReturnTheNextDay) {
  Play(R"(server clock 1d
          restart
          tap login_awards/close
          wait news
          expect no hideToday/tick)");
}

TEST_F(Notices, ARatingIsAskedForOnReachingAListedRankUntilThePlayerGivesOne) {
  int ends = 0;
  const auto climb = [&](int from, int to) {
    ArenaInfo info;
    info.Rank = to;
    Get<GetArenaRankProtocolModel>().SetPackage(info);
    Get<RatingsAppFacade>().StartRatingsAppFlow(from, [&] { ++ends; });
    Play("wait 0.5");
  };
  climb(3, 3);
  climb(2, 4);
  EXPECT_EQ(ends, 2);

  climb(2, 3);
  Play("expect @AskRatingsAppMsg\ntap @ButtonCancel\nwait no @AskRatingsAppMsg");
  climb(5, 6);
  Play("tap @ButtonConfirm\nwait no @AskRatingsAppMsg");
  EXPECT_EQ(Count(static_cast<HeadlessDevice&>(IDevice::Current()).OpenedUrls), 1);

  climb(5, 6);
  Play("expect no @AskRatingsAppMsg");
  EXPECT_EQ(ends, 5);
}

// Saved files that stand unreadable where they should be are named, in words of what they kept, the start goes on with
// them made anew and their contents kept aside; one found later in the lobby is named at once.
TEST_F(Notices, SavedFilesThatCantBeReadAreNamedAndTheStartGoesOn) {
  Play("allow \"Cannot read\"");
  for (const char* name : {"Mail.txt", "PlayerGameSetting.txt", "HeroHintNew.txt"}) Occupy(name);
  driver_.Restart();
  const std::string told = TextOf(driver_.WaitFor("simple_dialog/@SetAsideFilesInfo"));
  EXPECT_THAT(told, HasSubstr("• Mail (Mail.txt)"));
  EXPECT_THAT(told, HasSubstr("• Settings (PlayerGameSetting.txt)"));
  EXPECT_THAT(told, HasSubstr("• Hints and notices already seen (HeroHintNew.txt)"));
  Play("wait 0.6");
  std::printf("%s\n", driver_.SavePicture("set-aside-files").c_str());
  Play("tap simple_dialog/confirm\nexpect no connection_failed");
  SettleInLobby();
  EXPECT_EQ(ReadWholeFile(AccountDataPath("Mail.txt.unreadable-1/kept")), "kept");
  EXPECT_TRUE(FileExists(AccountDataPath("Mail.txt")));

  Occupy("Mail.txt");
  MailTxtModel().Load();
  Play("wait simple_dialog/@SetAsideFilesInfo\nwait 0.6");
  std::printf("%s\n", driver_.SavePicture("set-aside-later").c_str());
  Play("tap simple_dialog/confirm\nwait no simple_dialog");
  driver_.Restart();
  Play("wait lobby_hero\nwait 2\nexpect no @SetAsideFilesInfo");
}

// The entry's own pop-ups and the store read files after the entry's notice has been shown: each such file, a folder
// in its place twice over, is named once, in a notice that waits until nothing stands in front of the player, and no
// later start names it again. (A file that the game may not open stops the start instead, and is not set aside.)
TEST_F(Notices, FilesSetAsideAfterTheEntrysNoticeAreEachNamedOnce) {
  Play("allow \"Cannot read\"\nallow \"Cannot analyze\"");
  const std::vector<std::string> names = {
      "BattleGameResult.txt", "GetPokingAwardDefineRecord.txt",    "GetTieredTopUpEventDefine.txt",
      "NewSeasonDialog.txt",  "Protocol/GetEvolveStoreDefine.txt", "SeenGiftPack.txt",
      "StoreMsg.txt"};
  for (int copy = 1; copy <= 2; ++copy) {
    for (const std::string& name : names) Play(Format("file folder {0}", name));
    driver_.Restart();
    Play("wait lobby_hero\nwait no loading_page");
    std::string told = ReadTheEntrysNotices();
    Play("tap @LobbyMenuStore\nwait 2");
    ReadNotice(told);
    Play("tap @LobbyMenuLobby\nwait 1");
    ReadNotice(told);
    for (const std::string& name : names) {
      EXPECT_EQ(TimesNamed(told, name), 1) << copy << " " << name << " in:\n" << told;
      EXPECT_TRUE(std::filesystem::exists(AccountDataPath(Format("{0}.unreadable-{1}", name, copy)))) << name;
    }
    driver_.Restart();
    Play("wait lobby_hero\nwait 2\nexpect no @SetAsideFilesInfo");
    SettleInLobby();
  }
}

// However many files are set aside at once, the notice names every one, once, in a line for each thing that they kept,
// and scrolls what the screen can't hold, its button in sight.
TEST_F(Notices, EveryFileSetAsideIsNamedOnceHoweverMany) {
  namespace fs = std::filesystem;
  Play("allow \"Cannot read\"\nallow \"Cannot analyze\"");
  const fs::path folder = AccountDataPath("");
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(entry.path(), folder).generic_string();
    // The sign-in's own records would bring its questions back; the purchase records are told by the restore.
    constexpr std::string_view kKept[] = {"Language", "ServiceAgreement", "DeviceID", "LoginState", "Purchase"};
    const bool isKept = std::ranges::any_of(kKept, [&](std::string_view part) { return name.find(part) != name.npos; });
    if (entry.is_regular_file() && !isKept) names.push_back(name);
  }
  for (const std::string& name : names) Occupy(name);
  driver_.Restart();
  const Object& notice = driver_.WaitFor("simple_dialog/@SetAsideFilesInfo");
  Play("wait 0.6");
  const Object& message = *FindWidgets("simple_dialog/message").front();
  EXPECT_GT(notice.Rect().WorldRect().Height(), message.Rect().WorldRect().Height());
  std::printf("%s\n", driver_.Shot("set-aside-many").c_str());
  Play("swipe simple_dialog/message up 2000\nwait 1");
  std::printf("%s\n", driver_.Shot("set-aside-many-end").c_str());
  const std::string told = ReadTheEntrysNotices();
  int setAside = 0;
  for (const std::string& name : names) {
    if (!FileExists(AccountDataPath(name + ".unreadable-1/kept"))) continue;
    ++setAside;
    EXPECT_EQ(TimesNamed(told, name), 1) << name << " in:\n" << told;
  }
  EXPECT_GE(setAside, 40) << told;
  driver_.Restart();
  Play("wait lobby_hero\nwait 2\nexpect no @SetAsideFilesInfo");
}

// Names not yet told outlive a kill: a start killed before its player has read the notice leaves them to the next,
// which names them; once read, no start names them again, not even one that a kill ends at once.
TEST_F(Notices, FilesSetAsideAreNamedByTheStartAfterAKill) {
  Play("allow \"Cannot read\"");
  const std::vector<std::string> names = {"Mail.txt", "HeroHintNew.txt", "PlayerGameSetting.txt"};
  for (const std::string& name : names) Occupy(name);
  driver_.Restart();
  ASSERT_TRUE(driver_.WaitUntil([&] {
    return std::ranges::all_of(
        names, [](const std::string& name) { return FileExists(AccountDataPath(name + ".unreadable-1/kept")); });
  }));
  EXPECT_THAT(FindWidgets("simple_dialog/@SetAsideFilesInfo"), IsEmpty());
  Play("kill");
  for (const bool isRead : {false, true}) {
    const std::string told = TextOf(driver_.WaitFor("simple_dialog/@SetAsideFilesInfo"));
    for (const std::string& name : names) EXPECT_EQ(TimesNamed(told, name), 1) << name << " in:\n" << told;
    Play(isRead ? "tap simple_dialog/confirm\nkill" : "kill");
  }
  Play("wait lobby_hero\nwait 2\nexpect no @SetAsideFilesInfo");
  SettleInLobby();
  driver_.Restart();
  Play("wait lobby_hero\nwait 2\nexpect no @SetAsideFilesInfo");
  for (const std::string& name : names) EXPECT_FALSE(FileExists(AccountDataPath(name + ".unreadable-2"))) << name;
}

TEST_F(Notices, AVolumeIsKeptAndEndsWithItsBar) {
  Play("tap menu/toggle\ntap menu/Setting\ntap music/bar\nswipe effects/knob left 600");
  Restart();
  const PlayerGameSettingTxtModel& settings = Get<PlayerGameSettingTxtModel>();
  EXPECT_EQ(settings.GetBgmVolume(), 5);
  EXPECT_EQ(settings.GetSoundVolume(), 0);
}

// A switch that can't be saved says so, and where, and stays as it is saved; trying again while the folder still
// can't be written keeps the message, and once it can the switch moves.
TEST_F(Notices, ASwitchThatCantBeSavedIsToldAndMovesOnceTheFolderCanBeWritten) {
  Play(R"(allow "Permission denied"
          tap menu/toggle
          tap menu/Setting
          expect notify/switchOn/selected
          folder readonly
          tap notify/switchOff
          wait connection_failed/@CannotSaveTitle)");
  EXPECT_THAT(TextOf(driver_.WaitFor("connection_failed/description")), HasSubstr(AccountDataFolder()));
  EXPECT_FALSE(Get<PlayerGameSettingTxtModel>().IsNotifyMute());
  Play(R"(expect notify/switchOn/selected
          tap connection_failed/confirm
          wait 0.5
          expect connection_failed/@CannotSaveTitle
          folder writable
          tap connection_failed/confirm
          wait no connection_failed
          tap notify/switchOff
          wait notify/switchOff/selected)");
  EXPECT_TRUE(Get<PlayerGameSettingTxtModel>().IsNotifyMute());
}

// A data folder, or the player's folder, removed while the game runs can take no save until the game starts anew: the
// panel says so, naming it, and its one button closes the game, as it says, sending nothing again. A new start, once
// the player's folder is back, has the switch as it was saved.
TEST_F(Notices, AFolderRemovedWhileTheGameRunsIsToldAndItsButtonClosesTheGame) {
  Play("allow \"No such file or directory\"");
  for (const auto& [how, folder] : {std::pair{"replaced", DataFolder()}, {"records-removed", AccountDataFolder()}}) {
    SCOPED_TRACE(how);
    Play(std::string("tap menu/toggle\ntap menu/Setting\nfolder ") + how + R"(
          tap notify/switchOff
          wait connection_failed/@CannotSaveTitle)");
    EXPECT_EQ(TextOf(driver_.WaitFor("connection_failed/description")),
              Get<LocalizationTextDefineModel>().GetTextByKey("CannotSaveFolderRemoved", folder,
                                                              "No such file or directory"));
    Play("expect connection_failed/confirm @ButtonCloseGame");
    EXPECT_FALSE(App::Current().IsQuitting());
    EXPECT_THAT(CallsDuring([&] { Play("tap connection_failed/confirm\nwait 0.5"); }), IsEmpty());
    EXPECT_TRUE(App::Current().IsQuitting());
    Play("expect connection_failed/description @CannotSaveFolderRemoved\nfolder writable");
    Restart();
    Play("tap menu/toggle\ntap menu/Setting\nwait notify/switchOn/selected\ntap settings/close");
  }
}

// On a full disk, a volume bar, as the switches, shows what is saved: its drag is told as not saved and the bar is back
// at the saved level, and once the disk has room the same drag sets it. The touch effects and the language are what
// they were saved as.
TEST_F(Notices, ASettingThatCantBeSavedStaysAsItIsSaved) {
  struct Row {
    std::string change;
    std::string knob;  // Empty for a switch.
    std::function<bool()> isChanged;
  };
  const PlayerGameSettingTxtModel& settings = Get<PlayerGameSettingTxtModel>();
  const TouchScreenEFXTxtModel& touchEffects = Get<TouchScreenEFXTxtModel>();
  const std::vector<Row> rows = {
      {"swipe music/knob left 600", "music/knob", [&] { return settings.GetBgmVolume() == 0; }},
      {"swipe effects/knob left 600", "effects/knob", [&] { return settings.GetSoundVolume() == 0; }},
      {"tap touchEffects/switchOff", "", [&] { return !touchEffects.IsEnable(); }},
  };
  Play("allow \"No space left on device\"\ntap menu/toggle\ntap menu/Setting");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.change);
    Play("folder full\n" + row.change + R"(
          wait connection_failed/@CannotSaveTitle
          folder writable
          tap connection_failed/confirm
          wait no connection_failed)");
    EXPECT_FALSE(row.isChanged());
    if (!row.knob.empty()) {
      EXPECT_EQ(driver_.WaitFor(row.knob).Rect().AnchorMin().x, 1.0f);
    }
    Play(row.change + "\nwait 0.5");
    EXPECT_TRUE(row.isChanged());
  }
  Play("expect touchEffects/switchOff/selected");
  Restart();
  EXPECT_EQ(Get<PlayerGameSettingTxtModel>().GetBgmVolume(), 0);
  EXPECT_EQ(Get<PlayerGameSettingTxtModel>().GetSoundVolume(), 0);

  // A language that can't be kept is not the game's either, nor is it sent: once the disk has room, trying again turns
  // to it.
  const Language before = LanguageSetting::GetLanguage();
  ASSERT_NE(before, Language::Japanese);
  Play(R"(tap menu/toggle
          tap menu/Setting
          tap options/language
          tap Japanese
          tap select_language/confirm
          folder full
          tap double_check_dialog/confirm
          wait connection_failed/@CannotSaveTitle
          wait 1
          server expect UpdatePlayerLang 1)");
  EXPECT_EQ(LanguageSetting::GetLanguage(), before);
  Play(R"(folder writable
          tap connection_failed/confirm
          wait no lobby_hero
          server expect UpdatePlayerLang 2)");
  SettleInLobby();
  EXPECT_EQ(LanguageSetting::GetLanguage(), Language::Japanese);
}

TEST_F(Notices, AGuestIsAskedBeforeLoggingOut) {
  Play(R"(tap menu/toggle
          tap menu/Setting
          tap account/logout
          expect @SignOutUnlinkedGuest
          tap @ButtonConfirm
          wait no lobby_hero)");
  EXPECT_TRUE(Get<SwitchSceneObserver>().IsInScene(SceneType::Login));
}

TEST_F(Notices, OnlyADeletionThatTheServerConfirmsLogsOut) {
  Get<PlayerDeleteAccountHandler>().DoubleCheckDeleteAccount();
  Play("server refuse RevokeAccount -1\ntap @ButtonConfirm\nwait @DeleteAccountFailedInfo\nwait 4\nexpect lobby_hero");
  Get<PlayerDeleteAccountHandler>().DoubleCheckDeleteAccount();
  Play("tap @ButtonConfirm\nwait no lobby_hero");
  EXPECT_TRUE(Get<SwitchSceneObserver>().IsInScene(SceneType::Login));
}

}  // namespace
}  // namespace zandrel
