/*
 * Runs the local server and checks it from outside, over HTTP, and from inside, through its Realm.
 * The server tests share a fixture that adds a route and an extension of its own. They call
 * through Call for typed answers or StatusOf for raw bodies, then read the effect back from later
 * calls, the account, the log or a second Realm on the same database. The saved links are tested
 * on Realms opened one after another on one file, and the wallet on a plain object.
 */
#include <gmock/gmock.h>

#include "devserver/app/accounts.h"
#include "devserver/app/wallet.h"
#include "engine/net/http_client.h"
#include "net/protocols/account/balances.h"
#include "net/protocols/account/login.h"
#include "net/protocols/account/profile.h"
#include "net/protocols/account/status.h"
#include "tests/support/server_test.h"

namespace zandrel::devserver {
namespace {

using testing::HasSubstr;

using GambleCommand = Command<"Gamble", Server::App, SlotRequest, ResultAnswer>;

// Takes its stake first, so that a refusal or a crash has something to undo.
ResultAnswer Gamble(Account& account, const SlotRequest& request) {
  // The 2 is the result a caller gets when the credits don't cover the stake: 1000 pays for one
  // gamble and leaves 400, so the next is refused with 2.
  account.State<Wallet>().Spend(CurrencyType::Credit, 600, 2);
  // A Refusal reaches the caller as an ordinary answer with Result 3, while the runtime_error
  // below makes the call itself throw.
  if (request.SlotID == 1) throw Refusal(3);
  if (request.SlotID == 2) throw std::runtime_error("a fault in the handler");
  return {};
}

class LocalServerTest : public ServerTest {
 protected:
  LocalServerTest()
      : ServerTest([](Routes& routes) {
          routes.On<GambleCommand>(Gamble);
          // Adds instead of assigning, because other features fill the same answer and an
          // assignment would wipe their share.
          routes.Extend<GetMasterInfoCommand>([](Account&, GetMasterInfoResultPackage& answer) { answer.Exp += 5; });
        }) {}

  // Sends the body exactly as given, so a test can send what no typed request could produce. The
  // result stays 0 if no response arrives.
  int StatusOf(Server server, const std::string& path, const std::string& body) {
    int status = 0;
    HttpClient::Shared().Send({HostDefine::BaseUrl(server) + path, body, server_.CaFile()},
                              [&](const HttpResponse& response) { status = response.Status; });
    // The callback writes to a local variable, so the answer has to come before this function
    // returns.
    server_.Settle();
    return status;
  }

  int Credits() { return Call<GetPlayerCurrencyCommand>().Currency.Credits; }
};

TEST_F(LocalServerTest, WhatItCannotServeGetsAnErrorStatusAndALogLine) {
  // The line break in this body is gone from the log entry checked below, which keeps each entry
  // on one line.
  EXPECT_EQ(StatusOf(Server::Login, "GetServerStatus", "{\n}"), 200);
  // The same path that Login serves: a route belongs to one server, not to all.
  EXPECT_EQ(StatusOf(Server::App, "GetServerStatus", "{}"), 404);
  EXPECT_EQ(StatusOf(Server::App, "GetPlayerName", "{\"PlayerID\":\xff"), 400);
  EXPECT_EQ(StatusOf(Server::App, "GetPlayerName", ""), 400);
  // Well-formed JSON, unlike the two bodies before it, but no account has this id, hence 403 and
  // not 400.
  EXPECT_EQ(StatusOf(Server::App, "GetPlayerName", R"({"PlayerID":"' OR 1=1 --"})"), 403);
  EXPECT_THAT(folder_.Read("server.log"),
              testing::StartsWith(
                  R"({"port":13077,"path":"GetServerStatus","request":{},"answer":{"AvailableClientVersion":0}})"
                  "\n"
                  R"({"port":12077,"path":"GetServerStatus","request":{},"answer":"Unknown call","status":404})"));
}

TEST_F(LocalServerTest, ACallChangesEverythingOrNothing) {
  EXPECT_EQ(Call<GambleCommand>({.SlotID = 1}).Result, 3);
  EXPECT_ANY_THROW(Call<GambleCommand>({.SlotID = 2}));
  // Both failed gambles had already spent 600, so a full balance shows that each was undone.
  EXPECT_EQ(Credits(), 1000);
  EXPECT_EQ(Call<GambleCommand>().Result, 0);
  EXPECT_EQ(Call<GambleCommand>().Result, 2);
  EXPECT_EQ(Credits(), 400);

  // A second reader of the file sees it while the server still runs, as a restart after a kill would.
  const Routes routes;
  Realm restarted(routes, folder_.PathOf("server/server.db"), 1, "");
  EXPECT_EQ(restarted.FindAccountByTag(player_.Tag())->State<Wallet>().Credits, 400);
  // The new id must differ from one already in the file, although this Realm didn't hand that one
  // out.
  EXPECT_NE(restarted.CreateAccount().Id(), player_.Id());
}

TEST_F(LocalServerTest, FeaturesAddToEachOthersAnswers) { EXPECT_EQ(Call<GetMasterInfoCommand>().Exp, 5); }

TEST_F(LocalServerTest, AnAccountFollowsItsDevicesAndItsSignIn) {
  EXPECT_EQ(Call<GetPlayerIDCommand>({"phone"}).PlayerID, "-1");
  const std::string guest = Call<CreateAccountCommand>({"phone"}).PlayerID;
  // Creating again from a device that has an account returns that account.
  EXPECT_EQ(Call<CreateAccountCommand>({"phone"}).PlayerID, guest);
  EXPECT_EQ(Call<BindAccountUserIDCommand>({"phone", guest, "user", "Google"}).Result, 0);
  // The sign-in already belongs to the guest account, so it can't be bound to a second one.
  EXPECT_NE(Call<BindAccountUserIDCommand>({"other", player_.Id(), "user", "Google"}).Result, 0);

  EXPECT_EQ(Call<LoginWithUserIdCommand>({"tablet", "", "user", "Google"}).PlayerID, guest);
  // The same user name under another provider is another sign-in and gets a new account.
  EXPECT_TRUE(Call<LoginWithUserIdCommand>({"laptop", "", "user", "Apple"}).IsNewAccount);
  EXPECT_FALSE(Call<LoginWithUserIdCommand>({"laptop", "", "", "None"}).Bind);
  EXPECT_EQ(Call<GetPlayerIDCommand>({"tablet"}).AccountType, "Google");

  // The laptop isn't linked to the guest account, so it can't revoke it; the tablet is, through
  // its sign-in above.
  EXPECT_EQ(Call<RevokeAccountCommand>({"laptop", guest}).Result, -1);
  EXPECT_EQ(Call<RevokeAccountCommand>({"tablet", guest}).Result, 0);
  EXPECT_EQ(Call<GetPlayerIDCommand>({"phone"}).PlayerID, "-1");
  EXPECT_ANY_THROW(Call<GetPlayerNameCommand>({guest}));
}

TEST_F(LocalServerTest, RenamingCostsMoreEachTime) {
  const auto rename = [&](const char* name) { return Call<ModifyPlayerNameCommand>({.Name = name}).Result == 0; };
  EXPECT_FALSE(rename("two words"));
  EXPECT_TRUE(rename("Free"));
  EXPECT_TRUE(rename("Hundred"));
  EXPECT_FALSE(rename("TooDear"));
  // The refused third rename leaves the name as the second set it, and the second used up the
  // diamonds.
  EXPECT_EQ(Call<GetPlayerNameCommand>().Name, "Hundred");
  EXPECT_EQ(player_.State<Wallet>().Diamonds, 0);
}

TEST_F(LocalServerTest, ScriptsMoveTheClockAndPlanMaintenance) {
  server_.RunScriptCommand("maintenance", {"3600", "Back soon"});
  EXPECT_TRUE(Call<GetMaintenanceStatusCommand>().Scheduled);
  // Jumps the simulated clock by an hour, 3600 seconds, which takes the plan from scheduled to
  // under way without any waiting.
  server_.GetRealm().MoveClock(TimeSpan::FromHours(1));
  EXPECT_TRUE(Call<GetMaintenanceStatusCommand>().Maintaining);
  EXPECT_EQ(Call<GetServerTimeCommand>().ServerCurrentTime, "2025-03-05T13:00:00.0000000+08:00");
  // An unknown path throws, so a script with a typing error fails instead of running without its
  // fault.
  EXPECT_ANY_THROW(server_.SetFault("Misspelt", {}));
}

TEST_F(LocalServerTest, ItListensOnLoopbackOnly) {
  for (const char* host : {"0.0.0.0", "192.168.1.2", "example.org"}) {
    EXPECT_THROW(LocalServer({.Host = host, .DataDir = folder_.PathOf("other")}), std::invalid_argument);
  }
}

// Kept as realm state. Ours is built by the realm's Url; Elsewhere has the same path and port but
// a host that no realm here uses, so a match on path or port alone would be caught.
struct SavedLinks {
  std::string Ours;
  std::string Elsewhere;
  RECORD(Ours, Elsewhere)
};

// Each run of the server has an address of its own; a data folder that it keeps links to the address that serves it.
TEST(SavedLinksTest, FollowTheAddressThatServesThem) {
  const TempDataFolder folder;
  const Routes routes;
  const std::string database = folder.PathOf("server.db");
  const std::string elsewhere = "https://127.0.0.9:12077/events/coin.png";
  {
    // This realm closes at the end of the block, so the rounds below read the links from the file.
    Realm first(routes, database, 1, "https://127.0.0.2:12077/");
    first.Transact([&] { first.State<SavedLinks>() = {first.Url("events/coin.png"), elsewhere}; });
  }
  // A reader that serves nothing leaves them, and the next server still finds them at the address they were made at.
  for (const char* base : {"https://127.0.0.3:12077/", "", "https://127.0.0.3:12077/", "https://127.0.0.1:13077/"}) {
    SCOPED_TRACE(base);
    Realm realm(routes, database, 1, base);
    const SavedLinks links = realm.State<SavedLinks>();
    // A realm without an address of its own is expected to show the address of the round before
    // it.
    EXPECT_EQ(links.Ours, (*base ? base : "https://127.0.0.3:12077/") + std::string("events/coin.png"));
    EXPECT_EQ(links.Elsewhere, elsewhere);
  }
}

TEST(Wallet, KeepsCapsAndSpendsBoughtDiamondsLast) {
  Wallet wallet;
  wallet.Add(CurrencyType::Materia, 2'000'000'000);
  // An amount over the cap is cut down to it, not refused.
  EXPECT_EQ(wallet.Materias, 10'000);
  wallet.Add(CurrencyType::Diamond, 30);
  wallet.Add(CurrencyType::PaidDiamond, 50);
  // 30 and 50 make 80, so 81 is just too much. The refusals take nothing: the 40 spent below uses
  // the 30 free diamonds and 10 bought ones, leaving 40 bought.
  EXPECT_FALSE(wallet.TrySpend(CurrencyType::Diamond, 81));
  EXPECT_FALSE(wallet.TrySpend(CurrencyType::Diamond, -1));
  EXPECT_FALSE(wallet.TrySpend(CurrencyType::USD, 0));
  EXPECT_TRUE(wallet.TrySpend(CurrencyType::Diamond, 40));
  EXPECT_EQ(wallet.PaidDiamonds, 40);
}

}  // namespace
}  // namespace zandrel::devserver
