/*
 * Feeds packets into the battle's receive commands, reads back what its send commands produce, and
 * compares both with the models and listeners involved. The frame and log tests stand alone; the
 * others start from the models that the fixture's start packet has filled, such as a player with
 * 30 life. Inside a test, state carries over from one packet to the next, so the order of the
 * Receive calls matters.
 */
#include "battle/model/state/rounds.h"
#include "tests/battle/link_test.h"

namespace zandrel {
namespace {

using testing::ElementsAre;

class Messages : public LinkTest {
 protected:
  Messages() { Receive(Start()); }
};

TEST(BattleFrame, StartsWithItsNumberEvenIfThatIsNul) {
  using namespace std::string_literals;
  // The s suffix keeps the length of the literal; read as a C string it would end at the leading
  // nul and be empty.
  EXPECT_EQ(RawPacket::Of(HeartbeatPacket{}).ToBytes(), "\0{\"Header\":0}"s);
  EXPECT_EQ(RawPacket::FromBytes("\0{}"s)->Json, "{}");
  EXPECT_FALSE(RawPacket::FromBytes(""));
}

TEST(BattleLog, WritesAFileForEachBattle) {
  TempDataFolder folder;
  // The clock stands still at 20250303140509, so the file's name and the time written inside it
  // both match the text taken below.
  SystemClock::Freeze(DateTime(2025, 3, 3, 14, 5, 9));
  const std::string now = DateTime::Now().ToString("yyyyMMddHHmmss");
  BattleLogTxtReader log;
  log.StartRecordNewBattleLog();
  log.LogWithTime(CmdLogType::Send, TypeKey::Of<SurrenderPacket>(), SurrenderPacket{});
  SystemClock::Reset();
  EXPECT_THAT(FileLoader::LoadFile(AccountDataPath("BattleLog/BattleRecord_" + now + ".txt")),
              ElementsAre(now + " Send : SurrenderPacket", R"({"Header":27})", "  "));
}

TEST_F(Messages, SentOnesAreCompletedFromTheModels) {
  Get<AccountInfo>().SetPlayerId("p");
  // The room number needs more than 32 bits: cut to them, 5000000000 would go out as 705032704.
  Get<EnterBattleDefineModel>().SetData({.BattleRoomMode = BattleRoomMode::ArcaneEnergyFullMode, .RoomId = 5000000000});
  Get<StartBattleSendCmd>().SendStartWaitingFriendAgreePacket();
  EXPECT_EQ(TakeSent(), R"({"Header":40,"PlayerID":"p","RoomID":5000000000,"BattleMode":1001})");
  Get<StartBattleSendCmd>().SendAgreeInviteBattlePacket();
  EXPECT_EQ(TakeSent(), R"({"Header":41,"PlayerID":"p","RoomID":5000000000})");

  Receive(ResultOfRound(2));
  // With the result at round 2 and the count at 3, the packets show their source: the end of the
  // animation names the result's round, the deployed cards the count.
  Get<RoundCountsProtocolModel>().SetRoundCounts(3);
  Get<IBattleAnimEndSendCmd>().Send();
  EXPECT_EQ(TakeSent(), R"({"Header":24,"Round":2})");
  Get<DeployCardFinishedSendCmd>().Send({.SelectedCards = {{Suit::Clubs, 1}}, .SelectedHeroHandIndexes = {4}});
  EXPECT_EQ(TakeSent(),
            R"({"Header":20,"Round":3,"SelectedCards":[{"Suit":3,"Rank":1,"Type":0}],"SelectedHeroHandIndexes":[4]})");

  // Hero 17 stands in slot 1 behind an empty slot 0. The caller gives the slot alone, and the hero
  // is looked up there.
  Self().HeroSlots = {{}, {.Hero = {.HeroID = 17}}};
  Get<UnEvolveHeroSendCmd>().Send({.SlotID = 1});
  EXPECT_EQ(TakeSent(), R"({"Header":111,"PlayerIndex":1,"SlotID":1,"HeroID":17})");
}

TEST_F(Messages, TheStartIsRecordedBySideAndAnnouncedOnceLoaded) {
  Callback<> finishLoading;
  std::vector<std::string> heard;
  Get<BattleLinkHooks>().PreloadStartBattleAssets = [&](Callback<> onLoaded) { finishLoading = onLoaded; };
  Get<StartBattleRecvCmd>().RegisterOnReceivedCmdEvent([&] { heard.push_back("early"); });
  Receive(Start());
  // Registered after the packet came but before loading ends, and still not called: the listeners
  // are those present when the packet arrived.
  Get<StartBattleRecvCmd>().RegisterOnReceivedCmdEvent([&] { heard.push_back("late"); });
  EXPECT_TRUE(heard.empty());
  finishLoading();
  EXPECT_THAT(heard, ElementsAre("early"));

  EXPECT_EQ(Self().PlayerName, "Ada");
  EXPECT_EQ(Self().MasteryEffect.IncTeamHP, 1.25f);
  EXPECT_EQ(Self().MasteryEffect.InitialShield, 30);
  EXPECT_THAT(Self().MasteryEffect.IncRowAtk, ElementsAre(1, 1, 1));
}

TEST_F(Messages, FaultyOnesAreLoggedAndChangeNothing) {
  RoundBattleResultPacket twoRows = ResultOfRound(4);
  twoRows.RoundBattleResults[0].RowResults.pop_back();
  const RawPacket faulty[] = {
      RawPacket::Of(StartBattlePacket{.PlayerNameInfos = {{}}}),
      RawPacket::Of(NewBattleRoundPacket{.RoundRemainSeconds = 9}),
      RawPacket::Of(twoRows),
      RawPacket::Of(EvolvedHeroPacket{kSelf, 6}),
      RawPacket::Of(PokerSkillHealResultPacket{2, 0, 50}),
      {GameResultPacket::kHeader, "{broken"},
  };
  for (const RawPacket& frame : faulty) Get<CommandInvoker>().RecvPacket(frame);
  // A number without a command is passed over: it adds no line to the errors counted next.
  Get<CommandInvoker>().RecvPacket({3, "unknown"});

  EXPECT_EQ(errors_.Lines().size(), std::size(faulty));
  EXPECT_EQ(Self().PlayerIndex, kSelf);
  EXPECT_EQ(Self().CurrentHP, 30);
  EXPECT_EQ(Get<RoundCountsProtocolModel>().GetRoundCounts(), 0);
  EXPECT_EQ(Get<RoundTimeProtocolModel>().GetRemainTimes(), 0);
}

TEST_F(Messages, AFailedJoinIsHeardOnce) {
  int failures = 0;
  Get<JoinMatchResultRecvCmd>().RegisterOnReceivedCmdEvent([&](int result, auto&) { failures += result; });
  // The codes are summed: 3 and 4 would give 7, and a listener used up by the 0 would give 0. A
  // sum of 3 means that the first failure alone was heard.
  for (int result : {0, 3, 4}) Receive(JoinMatchResultPacket{.Result = result});
  EXPECT_EQ(failures, 3);
}

TEST_F(Messages, OnlyAPlayersOwnChatIsAnEcho) {
  std::vector<int> heard;
  Get<BattleEmoticonRecvCmd>().RegisterOnReceivedCmdEvent([&](auto& chat) { heard.push_back(chat.ChatContentID); });
  Receive(BattleEmoticonResultPacket{kSelf, {}, 1});
  Receive(BattleEmoticonResultPacket{kSelf, {}, 2, true});
  Receive(BattleEmoticonResultPacket{kOpponent, {}, 3});
  Get<EnterBattleDefineModel>().SetData({.BattleOpponentType = BattleOpponentType::Spectate});
  Receive(BattleEmoticonResultPacket{kSelf, {}, 4});
  EXPECT_THAT(heard, ElementsAre(2, 3, 4));
}

TEST_F(Messages, AResultEndsOnlyTheReplayOfAnotherRound) {
  std::vector<bool> forceQuits;
  Get<RoundBattleResultRecvCmd>().RegisterOnReceivedCmdEvent([&](bool quit) { forceQuits.push_back(quit); });
  Receive(ResultOfRound(1));
  // From here on a replay counts as running. The second packet repeats round 1 and gives false;
  // the third brings round 2 and so asks for a forced quit.
  SetState(BattleState::RoundBattleResult);
  Receive(ResultOfRound(1));
  Receive(ResultOfRound(2));
  EXPECT_THAT(forceQuits, ElementsAre(false, false, true));
  EXPECT_EQ(Get<RoundBattleResultProtocolModel>().GetSelfRoundResultEnd().WinCount, 2);
}

TEST_F(Messages, AHealIsCappedAndHurtsUnderBloodMutation) {
  DeployingLifeTweeningData life;
  Get<PokerSkillHealResultRecvCmd>().RegisterOnSelfUseArcaneEvent([&](auto& data) { life = data; });
  Receive(PokerSkillHealResultPacket{kSelf, 4, 500});
  // Life rises from 30 to the cap of 100, while the reported change stays the full 500.
  EXPECT_THAT((std::array{life.DirtyHp, life.FreshHp, life.HpChangedValue, life.DirtyMana, life.FreshMana}),
              ElementsAre(30, 100, 500, 4, 4));
  Self().TeamBuffs = {{TeamBuffType::TeamBuffBloodMutation}};
  Receive(PokerSkillHealResultPacket{kSelf, 4, 500});
  // The same heal now takes 500 from 100, but life stops at 1.
  EXPECT_THAT((std::array{life.DirtyHp, life.FreshHp, life.HpChangedValue}), ElementsAre(100, 1, -500));
}

TEST_F(Messages, WeakeningNamesItsVictimAndSparesAWardedOne) {
  int opponentUses = 0;
  Get<PokerSkillDecAllHeroAtkRecvCmd>().RegisterOnOpponentUseArcaneEvent([&](float) { ++opponentUses; });
  Receive(PokerSkillDecAllHeroAtkResultPacket{kSelf, 7, 0.5f});
  Self().TeamBuffs = {{TeamBuffType::TeamBuffDeBuffWard}};
  Receive(PokerSkillDecAllHeroAtkResultPacket{kSelf, 6, 0.5f});
  // The ward stops the effect alone: the second use is still counted and its mana of 6 stored,
  // while the factor stays at 0.5.
  EXPECT_EQ(opponentUses, 2);
  EXPECT_EQ(Opponent().CurrentPokerMana, 6);
  EXPECT_EQ(Get<DeployStatusAtkBuffLocalModel>().GetNerfMulti(PlayerType::Self), 0.5f);
}

TEST_F(Messages, MasteryEffectsCountWhileDeployingEvenIfTheyOnlyGiveSwitchCards) {
  const SwitchCardMasteryEffectSendPacket packet{{{kSelf, {Category::CategoryHP, 12.7f}},
                                                  {kSelf, {Category::CategoryHP, 3.9f}},
                                                  {kOpponent, {Category::CategorySwitchCard, 60}}}};
  Receive(packet);
  EXPECT_EQ(Self().CurrentHP, 30);
  SetState(BattleState::DeployCard);
  Receive(packet);
  // Fractions are dropped for each effect before adding: 30 + 12 + 3 is 45, where adding 16.6 at
  // once would give 46.
  EXPECT_EQ(Self().CurrentHP, 45);
  EXPECT_EQ(Opponent().SwitchPokerCount, 50);
}

}  // namespace
}  // namespace zandrel
