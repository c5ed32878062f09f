/*
 * Checks startup from two sides. The lobby tests restart the client against a scripted server and
 * compare the requests it makes, the files it keeps and the dialogs it shows. The chain tests
 * leave the lobby out and run ResumableChain directly on the test kernel, where Confirm stands in
 * for the player's tap on the failure dialog. Together they pin which failed requests are sent
 * again and which steps are passed over.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "app/widgets/loading_page.h"
#include "framework/files/files.h"
#include "framework/inject/kernel.h"
#include "net/protocols/account/balances.h"
#include "net/protocols/account/login.h"
#include "net/resumable_chain.h"
#include "tests/support/lobby_test.h"
#include "tests/support/server_test.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

class LoadingTest : public LobbyTest {
 protected:
  // The calls of a restart that lie between the check of the defines and the player's data.
  std::vector<std::string> DefineCallsOfRestart() {
    const std::vector<std::string> calls = CallsDuring([&] { Restart(); });
    const auto check = std::ranges::find(calls, "GetClientDefineState");
    // Throwing here keeps check + 1 below from stepping past the end. A missing GetServerTime is
    // not caught: the range then runs to the last call.
    if (check == calls.end()) throw std::logic_error("the defines were not checked");
    return {check + 1, std::find(check, calls.end(), "GetServerTime")};
  }
};

TEST_F(LoadingTest, EverythingThatTheSceneCarriesResolves) { Kernel::Current().ResolveAll(); }

TEST_F(LoadingTest, ADialogCanBeAnsweredOverTheLoadingPage) {
  Get<CheckLoginDataPagePresenter>().Show();
  Get<DialogObserver>().ShowSimpleDialog({.Content = "Try again"});
  Play("tap simple_dialog/confirm\nexpect no simple_dialog\nexpect loading_page");
}

TEST_F(LoadingTest, AsksOnlyForTheDefinesThatItLacks) {
  EXPECT_THAT(DefineCallsOfRestart(), IsEmpty());

  fs::remove(AccountDataPath("Protocol/GetCommunityButtonDefine.txt"));
  fs::remove(AccountDataPath("Protocol/GetCurrencyDefine.txt"));
  // The files are removed in the opposite order, so the order of the requests does not follow that
  // of the removals.
  EXPECT_THAT(DefineCallsOfRestart(), ElementsAre("GetCurrencyDefine", "GetCommunityButtonDefine"));
}

TEST_F(LoadingTest, AsksForAllDefinesWhenTheServerOrTheBuildHasMovedOn) {
  // A folder for another language stands for leftover data, which the full refresh has to clear
  // away.
  const std::string otherLanguage = AccountDataPath("Protocol/HeroSkillDefine/JP");
  ASSERT_TRUE(fs::create_directory(otherLanguage));
  Play("server state old-defines");
  std::vector<std::string> calls = DefineCallsOfRestart();
  EXPECT_FALSE(fs::exists(otherLanguage));
  ASSERT_THAT(calls, testing::IsSupersetOf({"GetCurrencyDefine", "GetHeroSkillDefine"}));
  EXPECT_EQ(calls.back(), "SetClientDefineState");

  // An outdated version file brings the same requests in the same order, but without the closing
  // SetClientDefineState. The restart after it asks for nothing, so that refresh has also renewed
  // the stored version.
  calls.pop_back();
  std::ofstream(AccountDataPath("ServerLastUpdateVersion.txt")) << "0\n";
  EXPECT_EQ(DefineCallsOfRestart(), calls);
  EXPECT_THAT(DefineCallsOfRestart(), IsEmpty());
}

TEST_F(LoadingTest, SendsAFailedRequestAgainOnlyWhenThePlayerConfirms) {
  Play(R"(
    server state old-defines
    server fail GetHeroSkinDefine times 2
    restart
    wait connection_failed
    wait 5
    server expect GetHeroSkinDefine 2
    tap connection_failed/confirm
    wait 1
    expect loading_page
    tap connection_failed/confirm)");
  SettleInLobby();
  // The count holds at 2 while the dialog waits, then two confirmations bring it to 4, as the
  // first resend fails too.
  Play("server expect GetHeroSkinDefine 4\nserver expect GetCurrencyDefine 2");
}

TEST_F(LoadingTest, ThePopUpsGoOnAfterAFailedRequestAndEndWithTheSwipingOn) {
  Play(R"(
    server fail ClaimBattleAward
    server fail GetSeasonInfo
    restart
    wait connection_failed
    wait 3
    expect no login_awards
    tap connection_failed/confirm)");
  SettleInLobby();
  // Each request was failed once, yet the season read ends one ahead of the claim: confirming
  // repeats a read, but not a claim.
  Play(R"(
    server expect ClaimBattleAward 2
    server expect GetSeasonInfo 3
    swipe 360 700 right
    wait 1
    expect lower_bar/selected "Heroes")");
}

class ResumableChainTest : public ServerTest {
 protected:
  // Asks for the balances, and ends with the answer.
  Callback<Callback<>> Ask() {
    // No failure handler is passed, so a failed request leaves next uncalled and the chain
    // waiting.
    return
        [this](Callback<> next) { kernel_->Get<GetPlayerCurrencyCommand>().Send({}, [next](const auto&) { next(); }); };
  }
  void Confirm() {
    // The first Settle lets the failure arrive before recovery looks for it; the second delivers
    // the answers to whatever was sent again.
    server_.Settle();
    kernel_->Get<ProtocolLanes>().RecoverFailedRequests();
    server_.Settle();
  }
};

TEST_F(ResumableChainTest, SkipsAFailedClaim) {
  server_.SetFault("GetPlayerCurrency", {});
  int ends = 0;
  ResumableChain chain;
  chain.Run({ResumableChain::Claim(Ask())}, [&] { ++ends; });
  server_.Settle();
  EXPECT_EQ(ends, 0);
  Confirm();
  // A second confirmation must neither end the chain twice nor send the claim again.
  Confirm();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(CountRequests("GetPlayerCurrency"), 1);
}

// A read that others sent is theirs to wait for: it goes out again, and the chain stays where it was.
TEST_F(ResumableChainTest, LeavesTheFailuresOfOthersAlone) {
  server_.SetFault("GetPlayerCurrency", {.Times = 2});
  bool hasEnded = false;
  int answers = 0;
  ResumableChain chain;
  const auto waitsForThePlayer = [](Callback<>) {};
  const Callback<> ask = [&] { Ask()([&] { ++answers; }); };
  chain.Run({ResumableChain::Do(ask), ResumableChain::Claim(waitsForThePlayer)}, [&] { hasEnded = true; });
  ask();
  Confirm();
  EXPECT_FALSE(hasEnded);
  EXPECT_EQ(answers, 2);
  // Two requests fail and both are resent, 2 + 2 = 4, while the unfinished claim is not skipped on
  // their account.
  EXPECT_EQ(CountRequests("GetPlayerCurrency"), 4);
}

TEST_F(ResumableChainTest, EndsAReadingStepWhoseWriteFailed) {
  server_.SetFault("UpdatePlayerClientVersion", {});
  std::vector<std::string> ends;
  const auto write = [this, &ends](Callback<> next) {
    kernel_->Get<UpdatePlayerClientVersionProtocolCommand>().Send(
        {}, [next](const auto&) { next(); }, [&ends](const std::exception&) { ends.push_back("failed"); });
  };
  ResumableChain chain;
  chain.Run({ResumableChain::Read(write), ResumableChain::Read(Ask())}, [&] { ends.push_back("chain"); });
  server_.Settle();
  EXPECT_THAT(ends, testing::ElementsAre("failed"));
  Confirm();
  EXPECT_THAT(ends, testing::ElementsAre("failed", "chain"));
  // The write's own handler reports the failure without calling next; Confirm then ends the step
  // without resending, and the following read completes the chain.
  EXPECT_EQ(CountRequests("UpdatePlayerClientVersion"), 1);
}

}  // namespace
}  // namespace zandrel
