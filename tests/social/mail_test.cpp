// The mailbox's cache against the server's states, and the choice of what a claim of all may take.
#include <gmock/gmock.h>

#include "app/model/account_info.h"
#include "app/model/game_clock.h"
#include "devserver/app/wallet.h"
#include "devserver/core/realm.h"
#include "driver/lockstep_server.h"
#include "driver/screen.h"
#include "framework/files/files.h"
#include "social/model/mail.h"
#include "social/model/mail_claims.h"
#include "social/model/mail_steps.h"
#include "tests/support/lobby_test.h"

namespace zandrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

MailInfo Mail(int id, CommonAwardType type, int number) {
  return {Language::English, {.MailID = id, .AwardDefine = {static_cast<int>(type), 0, number}}};
}

TEST(ClaimAllSelectionTest, KeepsBackEachCappedCurrencyFromItsFirstOverflow) {
  using enum CommonAwardType;
  const std::vector<MailInfo> mails{Mail(1, Materia, 300), Mail(2, Diamond, 50),  Mail(3, Materia, 9500),
                                    Mail(4, Materia, 10),  Mail(5, HonorCoin, 5), Mail(6, CountryEventCoin, 1)};
  const struct {
    MailCurrencyRooms Rooms;
    std::vector<int> Taken;
    bool IsAnyHeldBack;
  } cases[] = {
      {{10000, 100, 100}, {1, 2, 3, 4, 5, 6}, false},
      {{9810, 100, 100}, {1, 2, 3, 4, 5, 6}, false},  // Exactly on the cap is not over it.
      {{9800, 100, 100}, {1, 2, 3, 5, 6}, true},
      {{9500, 100, 100}, {1, 2, 5, 6}, true},  // The small Materia after the overflow waits too.
      {{200, 0, 0}, {2}, true},
      {{-1, 100, 100}, {2, 5, 6}, true},  // Over the cap already: held back, even with nothing of it to claim.
  };
  for (const auto& expected : cases) {
    const MailClaimAllSelection selection = SelectMailsToClaimAll(mails, expected.Rooms);
    EXPECT_EQ(selection.MailIDs, expected.Taken) << expected.Rooms.Materia;
    EXPECT_EQ(selection.IsAnyHeldBack, expected.IsAnyHeldBack) << expected.Rooms.Materia;
  }
  EXPECT_TRUE(SelectMailsToClaimAll({Mail(2, Diamond, 1)}, {0, 0, -5}).IsAnyHeldBack);
  EXPECT_THAT(SelectMailsToClaimAll({}, {1, 1, 1}).MailIDs, IsEmpty());
}

class MailStateTest : public LobbyTest {
 protected:
  std::vector<int> CachedIds() {
    std::vector<int> ids;
    for (const MailInfo& mail : cache_.GetMailInfos()) ids.push_back(mail.MailContent.MailID);
    return ids;
  }
  std::string InHours(int hours) { return devserver::TimeText(Server().GetRealm().Now().AddHours(hours)); }
  MailTxtModel cache_;
};

TEST_F(MailStateTest, AStateAnswerDropsWhatIsGoneAndAsksForWhatIsNew) {
  const Language language = LanguageSetting::GetLanguage();
  for (const int id : {1, 2, 3, 4}) cache_.RecordMail({.MailID = id}, language);
  MailStateModel states;
  states.OnStateAnswer({{{1, 0, InHours(5)},     // stays
                         {2, 1, InHours(5)},     // claimed
                         {3, 0, ""},             // no time to come
                         {5, 0, InHours(5)},     // new
                         {6, 0, InHours(-1)}}},  // new but over
                       cache_, Get<GameDateTimeRegulator>());
  EXPECT_THAT(CachedIds(), ElementsAre(1));  // 4 is no longer listed.
  EXPECT_THAT(states.GetNeedReceiveMailIDs(), ElementsAre(5));
  EXPECT_EQ(states.GetMailExpiredTime(1), InHours(5));
  EXPECT_EQ(states.GetMailExpiredTime(4), "");

  // Mails of another language are all fetched again.
  cache_.Save({{Language::Japanese, {.MailID = 1}}});
  states.OnStateAnswer({{{1, 0, InHours(5)}}}, cache_, Get<GameDateTimeRegulator>());
  EXPECT_THAT(CachedIds(), IsEmpty());
  EXPECT_THAT(states.GetNeedReceiveMailIDs(), ElementsAre(1));
}

TEST_F(MailStateTest, TheStatesAreAskedForAtMostOnceASecond) {
  auto& step = Get<GetMailStateQueueCommand>();
  int ends = 0;
  step.RegisterOnEndOfExecuted([&] { ++ends; });
  const auto calls = CallsDuring([&] {
    step.Execute();
    Play("wait 0.2");
    step.Execute();
    Play("wait 1.5");
    step.Execute();
    Play("wait 0.2");
  });
  EXPECT_EQ(std::ranges::count(calls, "GetMailState"), 2);
  EXPECT_EQ(ends, 3);
}

TEST_F(MailStateTest, AClaimOfAllWithAnEmptyBoxSendsNothing) {
  Play("server mail gift Diamond:0:5 2");
  const auto calls = CallsDuring(
      [&] { Play("wait 3\ntap menu/toggle\ntap menu/Mail\nwait mailbox/no_mail\nexpect mailbox/claim_all disabled"); });
  EXPECT_EQ(std::ranges::count(calls, "ClaimAllMailAward"), 0);
  EXPECT_EQ(std::ranges::count(calls, "GetMailContent"), 0);  // The mail was over before it was fetched.
}

// A mail's claim, and a claim of all, whose answer was lost while the server paid: once the player has confirmed the
// connection panel, the open box shows what the server holds, and the bar its balances, rather than offering again a
// claim that the server would refuse. Nothing is sent again.
TEST_F(MailStateTest, AClaimWhoseAnswerWasLostLeavesTheBoxAsTheServerHoldsIt) {
  for (const std::string call : {"ClaimMailAward", "ClaimAllMailAward"}) {
    SCOPED_TRACE(call);
    Play("server mail gift Diamond:0:50");
    Restart();
    Play("tap menu/toggle\ntap menu/Mail\nwait mailbox/mail[0]\nallow \"" + call + "\"\nserver delay " + call + " 16");
    const auto calls = CallsDuring([&] {
      Play((call == "ClaimMailAward" ? "tap mailbox/mail[0]/claim" : "tap mailbox/claim_all") +
           std::string("\nwait network_panel/confirm 30\nwait 2\ntap network_panel/confirm\nwait 3"));
    });
    EXPECT_EQ(std::ranges::count(calls, call), 1);
    Play("expect mailbox/no_mail\nexpect mailbox/claim_all disabled\ntap mailbox/close\nwait no mailbox");
    EXPECT_EQ(Get<AccountInfo>().GetCurrentCurrency(CurrencyType::Diamond),
              Server().Player().State<devserver::Wallet>().Balance(CurrencyType::Diamond));
  }
}

// A claim of all, while every mail waits, pays each mail's award once: one call, the server's wallet and the bar up by
// the mails' sums, and the box empty.
TEST_F(MailStateTest, AClaimOfAllPaysEachMailsAwardOnce) {
  const auto balances = [&] {
    std::pair<int, int> server;
    Server().GetRealm().Transact([&] {
      const auto& wallet = Server().Player().State<devserver::Wallet>();
      server = {wallet.Balance(CurrencyType::Diamond), wallet.Balance(CurrencyType::Credit)};
    });
    const AccountInfo& account = Get<AccountInfo>();
    EXPECT_EQ(server, std::pair(account.GetCurrentCurrency(CurrencyType::Diamond),
                                account.GetCurrentCurrency(CurrencyType::Credit)));
    return server;
  };
  Play("server mail gift Diamond:0:50\nserver mail compensation Credit:0:500\nserver mail gift Credit:0:100 3600");
  Restart();
  const auto [diamonds, credits] = balances();
  const auto calls = CallsDuring([&] {
    Play(R"(tap menu/toggle
tap menu/Mail
wait mailbox/mail[2]
tap mailbox/claim_all
wait item_reward
tap skip_rewards
tap reward_list/confirm
wait no reward_list
wait mailbox/no_mail)");
  });
  EXPECT_EQ(std::ranges::count(calls, "ClaimAllMailAward"), 1);
  EXPECT_EQ(std::ranges::count(calls, "ClaimMailAward"), 0);
  EXPECT_EQ(balances(), std::pair(diamonds + 50, credits + 600));
  Play("expect mailbox/claim_all disabled\ntap mailbox/close\nwait no mailbox");
  Restart();
  EXPECT_EQ(balances(), std::pair(diamonds + 50, credits + 600));
}

class MailFileTest : public LobbyTest {
 protected:
  // A folder, with a file of its own, where the mail file should be.
  static void OccupyTheMailFile() {
    DeleteFileIfExist(AccountDataPath("Mail.txt"));
    WriteWholeFile(AccountDataPath("Mail.txt/kept"), "kept");
  }
};

// Whether a folder stands in the mail file's place at the start or turns up in the lobby, the player is told which
// file it was, the mailbox opens on the server's mails without a "Connection Failed", and what the folder held is kept.
TEST_F(MailFileTest, AFolderInTheMailFilesPlaceIsNamedAndTheMailboxStillOpens) {
  Play("allow \"Cannot read\"\nserver mail gift Diamond:0:50");
  for (const bool atTheStart : {true, false}) {
    OccupyTheMailFile();
    if (atTheStart) {
      driver_.Restart();
      const std::string told = TextOf(driver_.WaitFor("simple_dialog/@SetAsideFilesInfo"));
      EXPECT_THAT(told, testing::HasSubstr("(Mail.txt)"));
      Play("tap simple_dialog/confirm");
      SettleInLobby();
    }
    Play("tap menu/toggle\ntap menu/Mail\nwait mailbox/mail[0]");
    if (!atTheStart) {
      EXPECT_THAT(TextOf(driver_.WaitFor("simple_dialog/@SetAsideFilesInfo")), testing::HasSubstr("(Mail.txt)"));
      Play("tap simple_dialog/confirm");
    }
    Play("wait 1\nexpect no connection_failed\nexpect mailbox/mail[0]\ntap mailbox/close\nwait no mailbox");
    EXPECT_TRUE(FileExists(AccountDataPath("Mail.txt"))) << atTheStart;
    const std::string copy = AccountDataPath(atTheStart ? "Mail.txt.unreadable-1" : "Mail.txt.unreadable-2");
    EXPECT_EQ(ReadWholeFile(copy + "/kept"), "kept") << atTheStart;
  }
}

// The player's folder removed while the game runs: the mails that the mailbox fetches can't be kept, which is told as
// the folder removed, and is no fault of the game's to log as an error. A file gone is read as missing.
TEST_F(MailFileTest, MailsFetchedOnceThePlayersFolderIsRemovedAreToldAsItIsAndLogNoError) {
  Play(R"(server mail gift Diamond:0:50
          folder records-removed
          tap menu/toggle
          tap menu/Mail
          wait connection_failed/@CannotSaveTitle
          expect connection_failed/description @CannotSaveFolderRemoved
          wait 1)");
  EXPECT_THAT(TextOf(driver_.WaitFor("connection_failed/description")), testing::HasSubstr(AccountDataFolder()));
}

}  // namespace
}  // namespace zandrel
