// The match server as clients meet it, over real sockets.
#include <gmock/gmock.h>

#include "devserver/app/accounts.h"
#include "devserver/app/wallet.h"
#include "devserver/battle/match_server.h"
#include "devserver/battle/rules/card_strategy.h"
#include "devserver/lobby/player_options.h"
#include "devserver/modes/arena.h"
#include "devserver/social/friends.h"
#include "engine/net/web_socket_client.h"
#include "framework/text/strings.h"
#include "net/protocols/account/status.h"
#include "net/protocols/rewards/battle_award.h"
#include "net/protocols/social/friends.h"
#include "tests/support/server_test.h"

namespace zandrel::devserver {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Plays battles packet by packet and checks which frames come back and in which order. Client owns
// one socket and queues what the server sends; tests either pick a frame by kind with Take or
// empty the queue with TakeHeaders, so a frame left over from an earlier step can satisfy or spoil
// a later check. MatchProtocolTest adds a connected player, shortcuts into a battle and script
// commands that fix seats, cards and outcomes. Time passes through Wait, and a battle has to be
// joined and its intro ended or resumed before cards can be played.
class Client {
 public:
  // The handler is set before Connect, so a frame that comes with the connection is queued too. It
  // captures this, so a Client has to stay where it was built; the tests pass it by reference or
  // pointer.
  Client(LockstepServer& server, Account& account) : Id(account.Id()), server_(server) {
    socket_.OnMessage = [this](const std::string& frame) { frames_.push_back(*RawPacket::FromBytes(frame)); };
    Connect();
  }

  // Also serves to connect again. The queue isn't cleared, so frames from the earlier link stay in
  // front of the new ones until a test takes them.
  void Connect() {
    socket_.Connect();
    server_.Settle();
  }

  // Settling after each packet lets the server deal with it before the test sends the next one or
  // looks at its state.
  template <class Packet>
  void Send(const Packet& packet) {
    socket_.Send(RawPacket::Of(packet).ToBytes());
    server_.Settle();
  }

  // The oldest frame of this kind that hasn't been taken. Throws if there is none.
  template <class Packet>
  Packet Take() {
    server_.Settle();
    // Frames of other kinds are skipped and stay queued, so Take says nothing about the order
    // between kinds. Where the order matters, the tests compare TakeHeaders with an exact list.
    const auto frame = std::ranges::find(frames_, Packet::kHeader, &RawPacket::Header);
    if (frame == frames_.end()) throw std::runtime_error(Format("No frame {0}", int{Packet::kHeader}));
    // The packet is read out before the erase, which invalidates the iterator.
    const Packet packet = frame->template As<Packet>();
    frames_.erase(frame);
    return packet;
  }

  // Empties the whole queue and returns the headers in order of arrival. Tests use it to check an
  // exact sequence, to show that nothing came, or just to drop frames before the next step.
  std::vector<int> TakeHeaders() {
    server_.Settle();
    std::vector<int> headers;
    for (const RawPacket& frame : std::exchange(frames_, {})) headers.push_back(frame.Header);
    return headers;
  }

  // Builds an upload that fits the given round: its number, its cards laid out greedily, and the
  // first three heroes of the hand on the rows in order.
  static SetUpBattleRoundPacket Arrange(const NewBattleRoundPacket& round) {
    return {round.Round, ArrangeGreedily(round.DrawnPokerCards), {0, 1, 2}};
  }

  // Opens a new link and names the player on it. The returned state tells which resume packet fits
  // next. A reconnect result that is still queued would be taken instead of the new one.
  ConnectionState Reconnect() {
    Connect();
    Send(ReconnectGamePacket{Id});
    return Take<ReconnectGameResultPacket>().ConnectionState;
  }

  bool IsOpen() const { return socket_.GetState() == WebSocketClient::State::Open; }

  // Fixed for the client's life. Packets carry it to name their sender, and Claim uses it to ask
  // for this client's award.
  const std::string Id;

 private:
  LockstepServer& server_;
  WebSocketClient socket_{HostDefine::MatchServerHostWs(), HostDefine::Settings().CaFile};
  std::vector<RawPacket> frames_;
};

// The destructor makes every test fail if the server has logged an error, even when the test's own
// checks passed. It runs while the members and the base class still exist, so errors_ can still be
// read.
class MatchProtocolTest : public ServerTest {
 protected:
  ~MatchProtocolTest() override { EXPECT_THAT(errors_.Lines(), IsEmpty()); }

  // The line is split at each space, so an argument can't contain one. A deal of 13 cards
  // therefore arrives as 13 separate arguments.
  void Script(std::string_view line) { server_.RunScriptCommand("battle", Split(line, ' ')); }
  Account& NewAccount() { return server_.GetRealm().CreateAccount(); }
  ClaimBattleAwardResultPackage Claim(const Client& client) { return Call<ClaimBattleAwardCommand>({client.Id}); }
  bool IsInBattle() { return Call<IsInBattleCommand>().ConnectionState.InBattle; }

  // Takes a player from the search to the first round. Nobody else is searching, so after three
  // seconds the computer fills the other seat. The start packet is kept in start_, since the
  // caller may need to know its seat.
  NewBattleRoundPacket StartAgainstComputer(BattleRoomMode mode = BattleRoomMode::NormalMode) {
    me_.Send(JoinMatchPacket{me_.Id, static_cast<int>(mode)});
    Wait(3);
    start_ = me_.Take<StartBattlePacket>();
    me_.Send(IntroAnimEndSendPacket{});
    const auto round = me_.Take<NewBattleRoundPacket>();
    // Drops the answers to the join and whatever else came on the way, so that the caller's next
    // TakeHeaders or Take sees only what its own packets cause.
    me_.TakeHeaders();
    return round;
  }

  // Needs no Wait, because two searching players are matched with each other at once. The script
  // puts me_ on seat 0 and so the other client on seat 1. One report of the intro's end is enough
  // to bring both their first round. start_ isn't filled here.
  void StartAgainst(Client& other) {
    Script("seat 0");
    for (Client* client : {&me_, &other}) client->Send(JoinMatchPacket{client->Id});
    me_.Send(IntroAnimEndSendPacket{});
  }

  // Connects while the fixture is being built, so the link is already open when a test's first
  // script command runs.
  Client me_{server_, player_};
  StartBattlePacket start_;
};

TEST_F(MatchProtocolTest, ALonePlayerBeatsTheComputerFromEitherSeatAndIsPaidOnce) {
  for (const int seat : kPlayerIndexes) {
    // Read anew for each seat, because the first pass has already paid credits and trophies into
    // the same account.
    const int credits = player_.State<Wallet>().Balance(CurrencyType::Credit);
    const int trophies = player_.State<ArenaStanding>().Trophies;
    Script(Format("seat {0}", seat));
    Script("calm");
    // The link of the first pass has been closed by its end, so the second pass needs a new one.
    me_.Connect();
    NewBattleRoundPacket round = StartAgainstComputer();
    EXPECT_EQ(start_.SelfPlayerIndex, seat);
    // The seat doubles as the number of wins so far: the pass on seat 0 starts with none, the pass
    // on seat 1 follows one victory.
    EXPECT_EQ(start_.PlayerNameInfos[seat].SerialWins, seat);
    EXPECT_TRUE(IsInBattle());

    me_.Send(Client::Arrange(round));
    EXPECT_THAT(me_.TakeHeaders(), ElementsAre(26, 22));
    me_.Send(BattleAnimEndSendPacket{1});
    round = me_.Take<NewBattleRoundPacket>();
    // With one life left, the three scripted wins of this second round are sure to end the battle.
    Script("life opponent 1");
    Script("rows win win win");
    me_.Send(Client::Arrange(round));
    EXPECT_EQ(me_.Take<RoundBattleResultPacket>().RoundBattleResults[OtherIndex(seat)].CurrentHP, 0);
    EXPECT_EQ(me_.Take<GameResultPacket>().BattleResult, BattleResult::Win);

    const ClaimBattleAwardResultPackage award = Claim(me_);
    EXPECT_EQ(award.BattleResult, static_cast<int>(BattleResultType::Win));
    // The trophies may differ a little from 30, so the balance below is compared with the amount
    // that was really awarded.
    EXPECT_NEAR(award.Trophy, 30, 2);
    // An assertion rather than an expectation, as Awards[0] is read below.
    ASSERT_EQ(Count(award.Awards), 2);
    // The second claim comes before the balances are compared, so a double payment would show
    // there as well.
    EXPECT_EQ(Claim(me_).BattleResult, static_cast<int>(BattleResultType::NoResult));
    EXPECT_EQ(player_.State<ArenaStanding>().Trophies, trophies + award.Trophy);
    EXPECT_EQ(player_.State<Wallet>().Balance(CurrencyType::Credit), credits + award.Awards[0].AwardNumber);

    // The battle is over for whoever has seen its end, but the link stays a while, for a word from the result screen.
    me_.Send(BattleAnimEndSendPacket{2});
    EXPECT_FALSE(IsInBattle());
    EXPECT_TRUE(me_.IsOpen());
    Wait(4);
    EXPECT_FALSE(me_.IsOpen());
  }
}

TEST_F(MatchProtocolTest, ASearchCanBeCancelledUntilItIsMatched) {
  me_.Send(JoinMatchPacket{me_.Id});
  // Just short of the three seconds after which the computer steps in, so the search is still
  // open.
  Wait(2.9);
  EXPECT_TRUE(Call<IsInBattleCommand>().ConnectionState.WaitingForMatch);
  me_.Send(CancelMatchPacket{me_.Id});
  EXPECT_TRUE(me_.Take<CancelMatchResultPacket>().Result);
  // Goes well past the time of the match. The one frame that is left shows that no battle started
  // after the cancellation.
  Wait(5);
  EXPECT_THAT(me_.TakeHeaders(), ElementsAre(1));

  StartAgainstComputer();
  me_.Send(CancelMatchPacket{me_.Id});
  EXPECT_FALSE(me_.Take<CancelMatchResultPacket>().Result);
  me_.Send(JoinMatchPacket{me_.Id});
  // The answer to the first join was dropped in StartAgainstComputer. Otherwise Take would find
  // that older one here.
  EXPECT_EQ(me_.Take<JoinMatchResultPacket>().Result, static_cast<int>(JoinError::AlreadyInBattle));
}

TEST_F(MatchProtocolTest, TwoClientsPlayEachOtherAndWaitForEachOther) {
  Client other(server_, NewAccount());
  StartAgainst(other);
  EXPECT_EQ(other.Take<StartBattlePacket>().SelfPlayerIndex, 1);
  const auto mine = me_.Take<NewBattleRoundPacket>();
  const auto theirs = other.Take<NewBattleRoundPacket>();
  // Each card is one bit of the mask, so a zero intersection means that no card was dealt to both
  // sides.
  EXPECT_EQ(PokerCardTool::ToMask(mine.DrawnPokerCards) & PokerCardTool::ToMask(theirs.DrawnPokerCards), 0u);

  me_.Send(BattleEmoticonSendPacket{BattleChatType::Message, 4});
  EXPECT_EQ(other.Take<BattleEmoticonResultPacket>().EmoticonID, 4);
  // The opponent learns that cards were drawn but gets an empty list, while the player's own copy
  // of the packet holds the cards.
  me_.Send(UseNormalSkillSendPacket{.DrawNum = 1});
  EXPECT_THAT(other.Take<NormalSkillSwitchPokerResultPacket>().DrawnCards, IsEmpty());
  // Hands back the very cards that were drawn, which leaves the hand as it was dealt. The
  // arrangement built from mine below therefore still fits.
  me_.Send(ReturnPokerCardSendPacket{0, ReturnSkillType::SwitchPoker,
                                     me_.Take<NormalSkillSwitchPokerResultPacket>().DrawnCards});
  me_.TakeHeaders();

  // These are the other side's cards. The server ignores the upload: no frame comes back, and the
  // player can still arrange properly afterwards.
  me_.Send(Client::Arrange(theirs));
  EXPECT_THAT(me_.TakeHeaders(), IsEmpty());
  SetUpBattleRoundPacket arrangement = Client::Arrange(mine);
  me_.Send(arrangement);
  arrangement.SelectedHeroHandIndexes = {3, 4, 5};
  // A second upload is answered like the first but changes nothing: the result below shows heroes
  // 0, 1 and 2, not 3, 4 and 5.
  me_.Send(arrangement);
  EXPECT_THAT(me_.TakeHeaders(), ElementsAre(26, 26));
  other.Send(Client::Arrange(theirs));
  EXPECT_THAT(me_.Take<RoundBattleResultPacket>().RoundBattleResults[0].SelectedHeroIndexes, ElementsAre(0, 1, 2));

  // One finished animation isn't enough. The next round opens when both players have reported the
  // end of the first.
  me_.Send(BattleAnimEndSendPacket{1});
  EXPECT_THAT(me_.TakeHeaders(), IsEmpty());
  other.Send(BattleAnimEndSendPacket{1});
  EXPECT_EQ(me_.Take<NewBattleRoundPacket>().Round, 2);

  me_.Send(SurrenderPacket{});
  EXPECT_THAT(me_.TakeHeaders(), ElementsAre(25, 10));
  EXPECT_EQ(other.Take<PlayerSurrenderedPacket>().BattleResult, BattleResult::Win);
  EXPECT_EQ(Claim(other).Trophy, 30);
  EXPECT_EQ(Claim(me_).BattleResult, static_cast<int>(BattleResultType::Lose));
}

TEST_F(MatchProtocolTest, TheDeadlineFallsBackOnTheLastUpload) {
  const NewBattleRoundPacket round = StartAgainstComputer();
  const std::vector<PokerCard> cards = ArrangeGreedily(round.DrawnPokerCards);
  // An upload in progress: -1 marks a row without a hero. At the deadline the gap gets the first
  // hero that is still free, so {4, -1, 0} becomes 4, 1, 0.
  me_.Send(SetPickCardsSendPacket{true, true, cards, {4, -1, 0}});
  me_.Send(SurrenderPacket{});  // Too early.
  Wait(33);
  me_.Send(GetRemainTimeSendPacket{});
  EXPECT_EQ(me_.Take<GetRemainTimeResultPacket>().RemainSeconds, 60);
  // The clock showed 60 s, yet the round is still open 62.9 s later and resolved at 63.1 s, so the
  // server grants about three seconds more than it shows. The empty queue also proves that the
  // early surrender went unanswered.
  Wait(62.9);
  EXPECT_THAT(me_.TakeHeaders(), IsEmpty());
  Wait(0.2);
  const RoundResult result = me_.Take<RoundBattleResultPacket>().RoundBattleResults[start_.SelfPlayerIndex];
  EXPECT_THAT(result.SelectedHeroIndexes, ElementsAre(4, 1, 0));
  // Cards are uploaded as one list with the front row first, so its first three belong to row 0.
  EXPECT_THAT(result.RowResults[0].Cards, ElementsAre(cards[0], cards[1], cards[2]));
}

TEST_F(MatchProtocolTest, ALostConnectionResumesInEveryState) {
  // The queue is emptied between the drop and the new link. Otherwise Take could return something
  // the server sent before the cut.
  const auto reconnect = [this] {
    server_.DropSockets();
    me_.TakeHeaders();
    return me_.Reconnect();
  };
  Script("seat 1");
  Script("arcane player AdditionalPair");
  Script("deck player 10011:1:1");
  Script("mana player 20");
  me_.Send(JoinMatchPacket{me_.Id});
  EXPECT_TRUE(reconnect().WaitingForMatch);
  Wait(3);
  me_.Take<StartBattlePacket>();

  EXPECT_EQ(GameState{reconnect().GameState}, GameState::IntroPlayers);
  // Asking for the picking state during the intro also ends the intro: this test never sends
  // IntroAnimEndSendPacket, yet the skills below work.
  me_.Send(ResumePickCardStatePacket{});
  EXPECT_THAT(me_.TakeHeaders(), ElementsAre(5));

  me_.Send(UsePokerSkillSendPacket{});
  me_.Send(EvolveHeroPacket{1, 0, 10011});
  me_.Send(UnEvolveHeroPacket{1, 0, 10011});
  // Both requests are answered with the same kind of packet, in order. The evolution succeeds and
  // taking it back is refused, which is why the first hero still counts as evolved after the
  // resume.
  EXPECT_EQ(me_.Take<EvolveHeroResultPacket>().Result, 0);
  EXPECT_NE(me_.Take<EvolveHeroResultPacket>().Result, 0);
  me_.Send(UseNormalSkillSendPacket{.DrawNum = 2});  // The cards that it owes are lost with the link.
  EXPECT_EQ(GameState{reconnect().GameState}, GameState::WaitingForPlayerPickCards);
  // Asks for a result while cards are still being picked. It gets an answer, and the picking state
  // can still be resumed afterwards.
  me_.Send(ResumeRoundResultStatePacket{});
  EXPECT_THAT(me_.TakeHeaders(), ElementsAre(8));
  me_.Send(ResumePickCardStatePacket{});
  const auto resumed = me_.Take<ResumePickCardStateResultPacket>();
  // The 13 cards of a deal and two more.
  EXPECT_EQ(Count(resumed.NewRoundPacket.DrawnPokerCards), 15);
  EXPECT_EQ(resumed.ArcaneRecords[1].SkillType, ArcaneSkillType::AdditionalPair);
  EXPECT_THAT(resumed.SwitchedEvoIndexes, ElementsAre(true, false, false, false, false, false));
  // The hero with the id 10011 now carries the skill 110011, so the evolved form survives the lost
  // link. Index 1 is the player, because of the scripted seat.
  EXPECT_EQ(resumed.NewRoundPacket.PlayerBattleStates[1].HeroSlots[0].Hero.SkillID, 110011);

  me_.Send(Client::Arrange(resumed.NewRoundPacket));
  // Tells the server how far the replay has got. The resumed result must point at the same row, so
  // the client can go on from there.
  me_.Send(RowBattleAnimStatePacket{1});
  EXPECT_EQ(GameState{reconnect().GameState}, GameState::PlayRoundBattleResult);
  me_.Send(ResumeRoundResultStatePacket{});
  const auto replay = me_.Take<ResumeRoundResultStateResultPacket>();
  EXPECT_EQ(replay.RowBattleIndex, 1);
  EXPECT_FALSE(replay.AwardUpdated);

  // The battle ends while the player is away. The result must wait for the next link, and once it
  // has been fetched the player no longer counts as in battle.
  server_.DropSockets();
  Script("surrender opponent");
  EXPECT_EQ(GameState{reconnect().GameState}, GameState::GameOver);
  me_.Send(ResumeGameOverStatePacket{});
  EXPECT_TRUE(me_.Take<ResumeGameOverStateResultPacket>().AwardUpdated);
  EXPECT_FALSE(reconnect().InBattle);
  EXPECT_EQ(Claim(me_).BattleResult, static_cast<int>(BattleResultType::Win));
}

TEST_F(MatchProtocolTest, AnAbandonedBattlePlaysItselfOutAndKeepsItsAward) {
  StartAgainstComputer();
  server_.DropSockets();
  // 1200 s in all without a client, so nothing but the server's own timing can move the rounds on.
  // Either side may win, hence the check for just some result.
  for (int step = 0; step < 12; ++step) Wait(100);
  EXPECT_FALSE(IsInBattle());
  EXPECT_NE(Claim(me_).BattleResult, static_cast<int>(BattleResultType::NoResult));
}

TEST_F(MatchProtocolTest, ASpectatorFollowsOneSideAndCannotPlay) {
  Script("seat 0");
  const NewBattleRoundPacket round = StartAgainstComputer();
  const std::int64_t roomId = server_.GetRealm().Memory<MatchServer>().NewestRoom()->Id();
  Client watcher(server_, NewAccount());
  // Tries to watch seat 0 of a room and returns the reason of a refusal. It takes its own answer
  // each time, so four attempts leave no results in the queue.
  const auto watch = [](Client& client, std::int64_t room) {
    client.Send(SpectateBattleSendPacket{client.Id, room, 0});
    return JoinError{client.Take<SpectateBattleResult>().Result};
  };
  EXPECT_EQ(watch(watcher, roomId + 1), JoinError::NoSuchRoom);
  EXPECT_EQ(watch(me_, roomId), JoinError::WatchingOwnBattle);
  // The player's own option decides here, and it is read at each attempt: switching it back lets
  // the same watcher in.
  player_.State<PlayerOptions>().IsSpectateAllowed = false;
  EXPECT_EQ(watch(watcher, roomId), JoinError::WatchingForbidden);
  player_.State<PlayerOptions>().IsSpectateAllowed = true;
  EXPECT_EQ(watch(watcher, roomId), JoinError::None);
  EXPECT_THAT(watcher.TakeHeaders(), ElementsAre(101, 102));
  EXPECT_EQ(Count(me_.Take<SpectatingStatePacket>().Spectators), 1);

  // Reconnecting on an open link is enough to learn the role. The resumed round then shows the
  // watcher the same cards as the player it follows.
  watcher.Send(ReconnectGamePacket{watcher.Id});
  EXPECT_EQ(watcher.Take<ReconnectGameResultPacket>().Role, RoomRoleType::Spectate);
  watcher.Send(ResumePickCardStatePacket{});
  EXPECT_EQ(watcher.Take<ResumePickCardStateResultPacket>().NewRoundPacket.DrawnPokerCards, round.DrawnPokerCards);
  // Both packets would be valid from the player. From a spectator they have no effect that the
  // player can see, whereas the emoticon below goes through and is marked as a spectator's.
  watcher.Send(Client::Arrange(round));
  watcher.Send(UseNormalSkillSendPacket{.DrawNum = 1});
  EXPECT_THAT(me_.TakeHeaders(), IsEmpty());
  watcher.Send(BattleEmoticonSendPacket{});
  EXPECT_TRUE(me_.Take<BattleEmoticonResultPacket>().IsSpectator);

  // Unfinished picks are passed on as they stand, with -1 for the empty rows.
  me_.Send(SetPickCardsSendPacket{false, true, round.DrawnPokerCards, {2, -1, -1}});
  EXPECT_THAT(watcher.Take<SetPickCardsPacket>().SelectedHeroHandIndexes, ElementsAre(2, -1, -1));
  me_.Send(Client::Arrange(round));
  // The player's report alone moves the battle on, since a spectator of a match between others
  // isn't waited for.
  me_.Send(BattleAnimEndSendPacket{1});
  EXPECT_THAT(watcher.TakeHeaders(), ElementsAre(24, 22, 21));
  watcher.Send(LeaveSpectatingSendPacket{watcher.Id, roomId});
  EXPECT_EQ(watcher.Take<LeaveSpectateRecvPacket>().Result, 0);
  EXPECT_THAT(me_.Take<SpectatingStatePacket>().Spectators, IsEmpty());
}

TEST_F(MatchProtocolTest, AHostedBattleGoesAtItsSpectatorsPace) {
  // With a single round, the first result is also the end of the battle.
  Script("rounds 1");
  Script("host 7");
  // The room number is the one given to the host command, and the last value is the side to
  // follow.
  me_.Send(SpectateBattleSendPacket{me_.Id, 7, 1});
  me_.Send(ResumePickCardStatePacket{});
  me_.Send(GetRemainTimeSendPacket{});
  Wait(7);
  Wait(4);
  EXPECT_THAT(me_.TakeHeaders(), ElementsAre(100, 101, 102, 5, 27, 104, 22, 23));
  // In a hosted battle the spectator's report does count: it ends the battle. A spectator has no
  // result to claim, though.
  me_.Send(BattleAnimEndSendPacket{1});
  EXPECT_FALSE(IsInBattle());
  EXPECT_EQ(Claim(me_).BattleResult, static_cast<int>(BattleResultType::NoResult));
}

TEST_F(MatchProtocolTest, OnlyTheArenaMovesTrophiesAndTrainingPaysNothing) {
  const NewBattleRoundPacket round = StartAgainstComputer(BattleRoomMode::PokerThreeSuitsMode);
  // This mode deals without clubs, so none may turn up in the hand.
  EXPECT_EQ(std::ranges::count(round.DrawnPokerCards, Suit::Clubs, &PokerCard::Suit), 0);
  Script("surrender opponent");
  const ClaimBattleAwardResultPackage playground = Claim(me_);
  EXPECT_EQ(GameMode{playground.GameMode}, GameMode::Playground);
  EXPECT_EQ(playground.Trophy, 0);

  // A fresh link for the second battle. What is still queued from the first would break the exact
  // sequence below.
  me_.Connect();
  me_.TakeHeaders();
  me_.Send(JoinTutorialBattleRoomPacket{me_.Id, true});
  EXPECT_THAT(me_.TakeHeaders(), ElementsAre(60, 20));
  Script("surrender opponent");
  EXPECT_THAT(Claim(me_).Awards, IsEmpty());
}

TEST_F(MatchProtocolTest, AHolidayDoublesTheCredits) {
  server_.RunScriptCommand("holiday", {"Credit", "0", "3600"});
  StartAgainstComputer();
  Script("surrender opponent");
  // A win pays 20 credits on an ordinary day. The at() call throws instead of reading past the end
  // if there is no award.
  EXPECT_EQ(Claim(me_).Awards.at(0).AwardNumber, 2 * 20);
}

TEST_F(MatchProtocolTest, AFriendRoomAdmitsOnlyTheInvitedFriendAndOnlyOnce) {
  Account& invitee = NewAccount();
  // The friend command below finds the account by this name.
  invitee.State<Profile>().Name = "Guest";
  EXPECT_NE(Call<InviteFriendBattleCommand>({.InviteeFriendCode = invitee.Tag()}).Result, 0);  // Not yet a friend.
  server_.RunScriptCommand("friend", {"befriend", "Guest"});
  const auto invitation = Call<InviteFriendBattleCommand>({.InviteeFriendCode = invitee.Tag(), .BattleMode = 1});
  ASSERT_EQ(invitation.Result, 0);
  ASSERT_NE(invitation.RoomID, 0);
  me_.Send(CreateFriendBattleRoomPacket{me_.Id, invitation.RoomID});
  // Longer than the three seconds of a normal search: no computer takes the friend's place while
  // the room waits.
  Wait(10);

  Client stranger(server_, NewAccount());
  stranger.Send(CreateFriendBattleRoomPacket{stranger.Id, invitation.RoomID});  // Nor opens it in the inviter's place.
  EXPECT_NE(stranger.Take<CreateFriendBattleRoomResultPacket>().Result, 0);
  stranger.Send(JoinFriendBattleRoomPacket{stranger.Id, invitation.RoomID});
  EXPECT_NE(stranger.Take<JoinFriendBattleRoomResultPacket>().Result, 0);
  Client guest(server_, invitee);
  // A wrong room number is refused without using up the invitation, as the next attempt succeeds.
  guest.Send(JoinFriendBattleRoomPacket{guest.Id, invitation.RoomID + 1});
  EXPECT_NE(guest.Take<JoinFriendBattleRoomResultPacket>().Result, 0);
  guest.Send(JoinFriendBattleRoomPacket{guest.Id, invitation.RoomID});
  for (Client* client : {&me_, &guest})
    EXPECT_EQ(client->Take<StartBattlePacket>().GameMode, GameMode::FriendInvitedGame);
  // Joining consumes the invitation, so it can't open a second battle.
  EXPECT_FALSE(server_.GetRealm().Memory<FriendBattleInvitations>().For(invitee.Id()));
}

TEST_F(MatchProtocolTest, AnInvitationStandsForAMinuteUnlessWithdrawn) {
  Account& invitee = NewAccount();
  invitee.State<Profile>().Name = "Guest";
  server_.RunScriptCommand("friend", {"befriend", "Guest"});
  auto& invitations = server_.GetRealm().Memory<FriendBattleInvitations>();
  Call<InviteFriendBattleCommand>({.InviteeFriendCode = invitee.Tag()});
  // The checks at 50 s and 65 s lie on either side of the minute.
  Wait(50);
  EXPECT_TRUE(invitations.For(invitee.Id()));
  Wait(15);
  EXPECT_FALSE(invitations.For(invitee.Id()));
  // A new invitation can follow an expired one. The cancellation is checked without any Wait, so
  // the time limit can't be what removes it.
  Call<InviteFriendBattleCommand>({.InviteeFriendCode = invitee.Tag()});
  Call<CancelFriendBattleInvitationCommand>();
  EXPECT_FALSE(invitations.For(invitee.Id()));
}

TEST_F(MatchProtocolTest, ADebugOpponentPlaysTheHeroesThatItIsGiven) {
  Script("seat 0");
  me_.Send(JoinDebugBattlePacket{me_.Id});
  // No hero has the id 5, so the hand is refused; a valid one can still be sent after it.
  me_.Send(SetAIHandPacket{me_.Id, {{.HeroID = 5, .Lv = 1}}});
  EXPECT_NE(me_.Take<SetAIHandResultPacket>().Result, 0);
  // The blank first entry keeps its place, so 44001 stands at index 1 and is found on the second
  // row.
  me_.Send(SetAIHandPacket{me_.Id, {{}, {.HeroID = 44001, .Lv = 3}}});
  me_.Send(IntroAnimEndSendPacket{});
  Script("resolve");
  EXPECT_EQ(me_.Take<RoundBattleResultPacket>().RoundBattleResults[1].SelectedHeroes[1].HeroID, 44001);
}

TEST_F(MatchProtocolTest, AScriptFixesTheDealTheHeroesAndTheResult) {
  constexpr const char* kDeal = "2s 3s 4d ks kd 5d 2d 3h 6h 7h 8c 9c ts";
  for (const char* line : {"seat 0", "boss 900", "deck player 41002:3 10012", "buff player BlessHero 5",
                           "effect player 0 MagicAttack 900", "rows win draw draw"}) {
    Script(line);
  }
  Script(Format("deal player {0}", kDeal));
  // The same card twice is rejected, and the deal fixed before it remains in force, as the hand
  // below shows.
  EXPECT_ANY_THROW(Script("deal player as as"));
  const NewBattleRoundPacket round = StartAgainstComputer();
  EXPECT_EQ(start_.StrongholdState.Mode, BattleStrongholdState::kImmortalMonsterMode);
  EXPECT_EQ(PokerCardTool::CreateHandString(round.DrawnPokerCards), kDeal);
  EXPECT_EQ(round.PlayerBattleStates[0].HeroSlots[0].Hero.Lv, 3);
  EXPECT_EQ(Count(round.PlayerBattleStates[0].TeamBuffs), 1);
  // There is no result yet, so the expectation itself must throw. The same line passes once the
  // round has been resolved.
  EXPECT_ANY_THROW(Script("expect result Win"));
  Script("resolve");
  Script("expect result Win");
}

}  // namespace
}  // namespace zandrel::devserver
