// The live-stream event's calls against the local server: lives by the clock, the story and comments, what a comment
// costs, and the gift that is paid once.
#include "app/account_modules.h"
#include "app/model/account_info.h"
#include "devserver/app/accounts.h"
#include "devserver/app/wallet.h"
#include "modes/live/model/live_models.h"
#include "tests/support/server_test.h"

namespace zandrel {
namespace {

using namespace devserver;

// Connects a client's kernel with the local server for one player. Info() and State() return
// references to the client's models, which the next answer refills, so a test that compares before
// and after must copy what it wants to keep.
class LiveEventServerTest : public ServerTest {
 protected:
  // The account's module goes in before its model is used. The id ties the client to the server's
  // player, and the name is what the host's answers are checked against.
  LiveEventServerTest() {
    AccountDataModule(*kernel_);
    kernel_->Get<AccountInfo>().SetPlayerId(player_.Id());
    player_.State<Profile>().Name = "Brannoch";
  }

  // Send alone leaves the model with the previous answer; Settle lets the exchange finish first.
  const GetEventInfoProtocolModel& Info() {
    kernel_->Get<GetEventInfoQueueCommand>().Send();
    server_.Settle();
    return kernel_->Get<GetEventInfoProtocolModel>();
  }
  const UpdateStateProtocolModel& State() {
    kernel_->Get<UpdateStateQueueCommand>().Send();
    server_.Settle();
    return kernel_->Get<UpdateStateProtocolModel>();
  }
  // Read from the server's wallet, so it shows what was really charged or paid, not what the
  // client believes.
  int Balance(CurrencyType type) { return player_.State<Wallet>().Balance(type); }
  const AIDrawEventCanClaimGiftLocalTxtModel& CanClaim() {
    return kernel_->Get<AIDrawEventCanClaimGiftLocalTxtModel>();
  }
};

TEST_F(LiveEventServerTest, ALiveIsAnnouncedStartsByTheClockAndEnds) {
  const GetEventInfoProtocolModel& info = Info();
  EXPECT_FALSE(info.IsStreaming());
  ASSERT_TRUE(info.HasNextLive());
  EXPECT_TRUE(State().GetStoryHistory().empty());  // Off air: an empty answer.

  // 7201 seconds, one more than the two hours, so the start has surely passed.
  Wait(2 * 3600 + 1);  // The first live is announced two hours ahead.
  EXPECT_TRUE(Info().IsStreaming());
  // Copied, because info is a reference and shows the next session's id as soon as Info() runs
  // again.
  const int session = info.GetSessionID();
  Wait(100);
  const UpdateStateProtocolModel& state = State();
  EXPECT_GE(state.GetStoryHistory().size(), 4u);
  EXPECT_FALSE(state.GetComments().empty());
  EXPECT_TRUE(state.ShowLivePlayer());
  ASSERT_TRUE(state.GetFreeGift());

  server_.RunScriptCommand("live", {"end"});
  EXPECT_FALSE(Info().IsStreaming());
  EXPECT_EQ(info.GetSessionID(), session + 1);  // The next one, announced.
  EXPECT_TRUE(info.HasNextLive());
  EXPECT_GT(info.GetLiveStartTime(), DateTime::Now());
  // Starting by command doesn't put the announced live on air but opens another one: the id is two
  // above the first, not one.
  server_.RunScriptCommand("live", {"start"});
  EXPECT_TRUE(Info().IsStreaming());
  EXPECT_EQ(info.GetSessionID(), session + 2);
}

// A live opens with its first record, and its story can be read back once it has ended, until the next one begins
// with a story of its own.
TEST_F(LiveEventServerTest, TheStoryIsToldFromTheStartAndKeptAfterTheEnd) {
  // The values after "start" are the seconds until the live begins and how long it runs, so it is
  // on air at once, for 600 seconds.
  server_.RunScriptCommand("live", {"start", "0", "600"});
  ASSERT_TRUE(Info().IsStreaming());
  ASSERT_FALSE(State().GetStoryHistory().empty());
  EXPECT_EQ(State().GetStoryHistory().front().ID, 1);
  Wait(60);
  // A copy of the records, to be held against the answer after the end. The story stays then,
  // while comments, gift and player are gone.
  const std::vector<StoryRecord> told = State().GetStoryHistory();
  EXPECT_GE(told.size(), 3u);

  server_.RunScriptCommand("live", {"end"});
  Wait(60);
  ASSERT_FALSE(Info().IsStreaming());
  const UpdateStateProtocolModel& over = State();
  ASSERT_EQ(over.GetStoryHistory().size(), told.size());
  EXPECT_EQ(over.GetStoryHistory().back().Content, told.back().Content);
  EXPECT_TRUE(over.GetComments().empty());
  EXPECT_FALSE(over.GetFreeGift());
  EXPECT_FALSE(over.ShowLivePlayer());

  server_.RunScriptCommand("live", {"start"});
  ASSERT_TRUE(Info().IsStreaming());
  EXPECT_EQ(State().GetStoryHistory().size(), 1u);
}

TEST_F(LiveEventServerTest, NoLiveAtAllReadsAsNeverAndForgetsTheCommentOfTheLastLive) {
  server_.RunScriptCommand("live", {"start"});
  // The client has to hear of the live first, so that the change to none is one it notices. The
  // comment's mark is then written by hand.
  Info();
  CanClaim().SetEventID(7);
  CanClaim().SetAlreadySendMsg(true);
  server_.RunScriptCommand("live", {"none"});
  const GetEventInfoProtocolModel& info = Info();
  EXPECT_EQ(info.GetSessionID(), -1);
  EXPECT_FALSE(info.IsStreaming());
  EXPECT_FALSE(info.HasNextLive());
  EXPECT_EQ(info.GetLiveStartTime(), DateTime::MinValue());
  // With no live, the next start lies at the end of time, so no clock ever reaches it.
  EXPECT_EQ(info.GetNextLiveStartTime(DateTime::MinValue()), DateTime::MaxValue());
  EXPECT_EQ(CanClaim().Load().EventID, AIDrawEventCanClaimGiftTxtData::kNone);
  EXPECT_FALSE(CanClaim().Load().AlreadySendMsg);
}

TEST_F(LiveEventServerTest, CommentsCostTheirCoinOrTheirTiersDiamondsAndTheHostAnswersByName) {
  server_.RunScriptCommand("live", {"start"});
  player_.State<Wallet>().Add(CurrencyType::EventCoin2, 1);
  const int diamonds = Balance(CurrencyType::Diamond);
  std::vector<Comment> answered;
  auto& normal = kernel_->Get<AddNormalCommentQueueCommand>();
  // Belongs to the free comment's command alone, so the list stays as it is when the paid comment
  // is answered further down.
  normal.RegisterOnReceived([&](const AddNormalCommentResultPacket& answer) { answered = answer.Comments; });
  normal.Send("hello host");
  server_.Settle();
  ASSERT_FALSE(answered.empty());
  EXPECT_EQ(answered.back().Name, "Brannoch");
  EXPECT_EQ(answered.back().Content, "hello host");
  EXPECT_EQ(Balance(CurrencyType::EventCoin2), 0);

  auto& special = kernel_->Get<AddSpecialCommentQueueCommand>();
  special.Send("take this", CommentType::DonateTier2);  // The tier travels, not its price.
  server_.Settle();
  EXPECT_EQ(Balance(CurrencyType::Diamond), diamonds - 20);
  EXPECT_EQ(answered.back().Type, CommentType::Normal);  // The paid answer went to its own step's callback.

  Wait(60);
  const std::vector<StoryRecord>& story = State().GetStoryHistory();
  int feedbacks = 0;
  for (const StoryRecord& record : story) {
    if (record.Type != StoryRecordType::CommentFeedback) continue;
    ++feedbacks;
    // The host's words carry the player's name in braces. One feedback is expected for the free
    // comment and one for the paid one, two in all.
    EXPECT_NE(FromJson<NormalFeedback>(record.Content).Feel.find("{Brannoch}"), std::string::npos);
  }
  EXPECT_EQ(feedbacks, 2);
}

TEST_F(LiveEventServerTest, TheGiftIsPaidOnceAndOnlyToAViewerWhoCommented) {
  server_.RunScriptCommand("live", {"start"});
  player_.State<Wallet>().Add(CurrencyType::EventCoin2, 1);
  const std::optional<AIDrawEventFreeGift> gift = State().GetFreeGift();
  ASSERT_TRUE(gift);
  const int diamonds = Balance(CurrencyType::Diamond);
  // Returns the server's own result: -2 while the player hasn't commented, 0 when paid, -3 once it
  // has been claimed. The balance rises by 10 at the 0 only.
  const auto claim = [&] { return Call<ClaimFreeGiftCommand>({.RewardID = gift->RewardID}).Result; };
  EXPECT_EQ(claim(), -2);
  kernel_->Get<AddNormalCommentQueueCommand>().Send("hi");
  server_.Settle();
  EXPECT_EQ(claim(), 0);
  EXPECT_EQ(Balance(CurrencyType::Diamond), diamonds + 10);
  EXPECT_EQ(claim(), -3);
  EXPECT_EQ(Balance(CurrencyType::Diamond), diamonds + 10);
}

TEST_F(LiveEventServerTest, ARefusedStateKeepsTheLastOneAndAPollWaitsForTheOneOut) {
  server_.RunScriptCommand("live", {"start"});
  Wait(30);
  const std::size_t records = State().GetStoryHistory().size();
  // Without a record to lose, the comparison after the refusal would hold even if the state had
  // been emptied.
  ASSERT_GT(records, 0u);
  server_.SetFault("UpdateState", {Fault::Kind::Refuse, 5});
  EXPECT_EQ(State().GetStoryHistory().size(), records);

  auto& poll = kernel_->Get<UpdateStateQueueCommand>();
  poll.Send();
  poll.Send();
  server_.Settle();
  // Two requests come from the State() calls, the refused one included. The two sends in a row
  // make only one more, since the second finds the first still out.
  EXPECT_EQ(CountRequests("UpdateState"), 3);
}

}  // namespace
}  // namespace zandrel
