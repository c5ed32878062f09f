// The phases around the attacks, with their times and numbers worked by hand.
#include "battle/deploy/opening/round_titles.h"
#include "battle/deploy/widgets/control_views.h"
#include "battle/hud/panels/player_info_views.h"
#include "battle/model/arcane_launch_observer.h"
#include "battle/model/damage_rank.h"
#include "battle/model/state/room_state.h"
#include "battle/replay/compare/compare_card_builder.h"
#include "battle/replay/services/buff_numbers.h"
#include "battle/replay/skills/active_skill.h"
#include "net/protocols/guild/war_defines.h"
#include "tests/battle/replay/staged_replay_test.h"

namespace zandrel {
namespace {

using enum PlayerType;
using Phase = ReplayPhase;

constexpr float kFrame = 0.02f;
constexpr float kSlack = 0.13f;  // Each step of a phase may end a frame late.

// Each side has one hero with an attack of 100 in all of its rows: the player holds a pair of
// kings worth 28 points, the opponent a high card worth 17. A test changes round_, plays it to the
// phase it is about with PlayTo and measures from there. round_ keeps its changes between two
// plays, so a later play builds on the earlier one unless the test resets a field.
class PhasesTest : public StagedReplayTest {
 protected:
  PhasesTest() {
    for (const PlayerType player : kPlayerTypes) {
      for (RowResult& row : Result(player).RowResults) {
        row.HeroSlot.Hero = Hero(player == Self ? 10011 : 10012);
        row.HeroAttack.HeroAtk = 100;
        row.Cards = PokerCardTool::ParseCards(player == Self ? "ks kd 2c" : "9h 3c 5d");
        row.PokerSum = player == Self ? 28 : 17;
        row.RankClass = player == Self ? RankClass::Pair : RankClass::HighCard;
      }
    }
  }

  // Skill and hero share a number, so SkillOf can find the expected name by the hero.
  static HeroCard Hero(int id) { return {.HeroID = id, .Lv = 1, .Attack = 100, .SkillID = id}; }
  RoundResult& Result(PlayerType player) { return At(round_.RoundBattleResults, player); }
  PlayerBattleState& State(PlayerType player) { return At(round_.RoundBattleStates, player); }
  RowResult& Row(PlayerType player, int row = 0) { return At(Result(player).RowResults, row); }
  PlayerBattleResultInfoData& Values(PlayerType player) {
    return kernel_.Get<PlayerBattleResultInfoModel>().GetPlayerInfo(player);
  }
  float Life(PlayerType player) { return Values(player).Hp.GetCurrent(); }
  std::string SkillOf(int heroId) { return kernel_.Get<GetHeroSkillDefineProtocolModel>().GetDefine(heroId).SkillName; }

  // Answers the seconds that it took.
  template <class Test>
  float StepUntil(Test isDone) {
    // The condition is asked before the first step, so something already true takes 0 seconds.
    // After 5000 frames, 100 seconds of play, the helper throws with the name of the current phase
    // instead of running on for ever.
    for (int frame = 0; frame < 5000; ++frame, Step(kFrame)) {
      if (isDone()) return static_cast<float>(frame) * kFrame;
    }
    throw std::runtime_error(Format("Still waiting, in {0}", EnumName(Replay().GetPhase())));
  }

  void Wait(float seconds) {
    for (; seconds > 0; seconds -= kFrame) Step(kFrame);
  }

  // Returns at once if the phase is already running, so meeting the same phase again in a later
  // row needs another phase reached in between.
  void Reach(Phase phase) {
    StepUntil([&] { return Replay().GetPhase() == phase; });
  }

  void PlayTo(Phase phase) {
    // A former play is ended first and the changed round stored before the start, so one test can
    // play several variants in turn.
    Replay().ForceQuit();
    Store(round_);
    Replay().StartRoundBattleResultProcess();
    Reach(phase);
  }

  float FinishPhase() {
    // The phase is noted when the lambda is made and the time counts from this call, so a test
    // that waited first has to add its wait.
    return StepUntil([this, phase = Replay().GetPhase()] { return Replay().GetPhase() != phase; });
  }

  RoundBattleResultPacket round_ = QuietRound(1);
};

TEST_F(PhasesTest, NumbersAreWrittenInTheirKindsFormsAndGoAwayByThemselves) {
  using enum BuffNumberType;
  auto& numbers = kernel_.Get<BuffNumberViewPoolFactory>();
  // The sign belongs to the kind where the value has none: 0 is written -0 as a hurt and +0 as a
  // gain.
  const std::pair<FloatingNumber, std::string> kCases[] = {
      {{Self, GetHurt, 0}, "-0"},
      {{Self, AddHp, 0}, "+0"},
      {{Opponent1, DecShield, -7}, "-7"},
      {{Self, ShieldBreaking, -30, -12}, "-30 -12"},
      {{Self, AddRevenge, 3}, "Revenge +3"},
      {{Self, DecMaxHp, -10}, "Max Life -10"},
  };
  for (const auto& [number, text] : kCases) {
    numbers.Show(number);
    Wait(0.5f);
    EXPECT_EQ(Shown("buff_number"), text);
    Wait(0.6f);
    EXPECT_FALSE(IsShown("buff_number"));
  }

  const BuffNumberView& first = numbers.Show({Self, GetHurt, -12});
  const BuffNumberView& second = numbers.Show({Self, GetHurt, -1});
  Wait(0.5f);
  EXPECT_EQ(Shown("buff_number"), "-12 | -1");
  // Two numbers for one player at one moment must stand at different heights, or one would cover
  // the other.
  EXPECT_NE(first.GetRect().AnchoredPosition().y, second.GetRect().AnchoredPosition().y);
}

// While the cards are arranged the player's rows take the upper half, where the opponent's numbers land in the replay.
TEST_F(PhasesTest, WhileTheCardsAreArrangedTheOpponentsNumbersStandOnItsPanel) {
  using enum BuffNumberType;
  auto& numbers = kernel_.Get<BuffNumberViewPoolFactory>();
  kernel_.Get<OpponentInfoView>().Show();
  kernel_.Get<DeployRoundCountView>().Show();
  kernel_.Get<DeployTimeView>().Show();
  Step(kFrame);
  const Rect panel = kernel_.Get<OpponentInfoView>().GetObject().Find("body")->Rect().WorldRect();
  ASSERT_FALSE(panel.IsEmpty());
  const auto centreOf = [](const BuffNumberView& number) { return number.GetRect().WorldRect().Center(); };

  kernel_.Get<BattleMainStateModel>().SetState(BattleState::DeployCard);
  const BuffNumberView& shield = numbers.Show({Opponent1, AddShield, 200});
  const BuffNumberView& life = numbers.Show({Opponent1, AddHp, 150});
  Wait(0.5f);
  EXPECT_TRUE(panel.Contains(centreOf(shield)));
  EXPECT_TRUE(panel.Contains(centreOf(life)));
  const auto drawnOf = [](const BuffNumberView& number, const char* part) {
    return number.GetObject().Find(part)->Rect().WorldRect();
  };
  EXPECT_TRUE(drawnOf(shield, "value").Intersect(drawnOf(life, "icon")).IsEmpty());
  EXPECT_TRUE(drawnOf(shield, "value").Intersect(drawnOf(life, "value")).IsEmpty());
  // Nor do they hide the panel's own name and figures, the round's label or its clock.
  const Object& body = *kernel_.Get<OpponentInfoView>().GetObject().Find("body");
  std::vector<std::pair<std::string, Rect>> figures;
  for (const char* figure : {"name", "life", "shield", "mana", "switches"}) {
    figures.emplace_back(figure, body.Find(figure)->Rect().WorldRect());
  }
  figures.emplace_back("round", kernel_.Get<DeployRoundCountView>().GetObject().Find("label")->Rect().WorldRect());
  figures.emplace_back("clock", kernel_.Get<DeployTimeView>().GetObject().Find("clock")->Rect().WorldRect());
  for (const BuffNumberView* number : {&shield, &life}) {
    for (const char* part : {"icon", "value"}) {
      for (const auto& [figure, place] : figures) {
        // An empty rectangle intersects nothing, so without this a figure that was not laid out
        // would pass.
        ASSERT_FALSE(place.IsEmpty()) << figure;
        EXPECT_TRUE(drawnOf(*number, part).Intersect(place).IsEmpty()) << part << " over " << figure;
      }
    }
  }
  Wait(0.7f);

  kernel_.Get<BattleMainStateModel>().SetState(BattleState::RoundBattleResult);
  const BuffNumberView& replayed = numbers.Show({Opponent1, AddShield, 200});
  Step(kFrame);
  // The same kind and value as before: the state alone moves the number off the panel.
  EXPECT_FALSE(panel.Contains(centreOf(replayed)));
}

TEST_F(PhasesTest, TheLosingHandOpensFirstWhereverASwapTakesIt) {
  struct Case {
    BattleResult Result;
    int Swaps;
    std::string FirstOpened;  // On the player's side, then on the opponent's.
    float Seconds;
  };
  // The opponent's High Card is the losing hand if the player wins. One swap puts it on the
  // player's side and costs 0.8 s; a second brings it back and costs 0.6 s more. A draw opens both
  // hands together and saves 0.5 s.
  const Case kCases[] = {{BattleResult::Win, 0, "/High Card", 3.5f},
                         {BattleResult::Lose, 0, "Pair/", 3.5f},
                         {BattleResult::Draw, 0, "Pair/High Card", 3},
                         {BattleResult::Win, 1, "High Card/", 4.3f},
                         {BattleResult::Win, 2, "/High Card", 4.9f}};
  for (const Case& test : kCases) {
    Row(Self).BattleResult = test.Result;
    Row(Self).AppendSkill.EffectType = test.Swaps >= 1 ? EffectType::SwapPokerHand : EffectType::NoEffect;
    Row(Opponent1).AppendSkill.EffectType = test.Swaps == 2 ? EffectType::SwapPokerHand : EffectType::NoEffect;
    PlayTo(Phase::RowCompare);
    // By 1.3 s the first hand is open while the second, if it opens later, is still closed.
    Wait(1.3f);
    EXPECT_EQ(Shown("compare/self/rank_class") + "/" + Shown("compare/opponent/rank_class"), test.FirstOpened);
    EXPECT_NEAR(1.3f + FinishPhase(), test.Seconds, kSlack);
  }
}

TEST_F(PhasesTest, ARelayedBonusJoinsTheRowsOwnAfterTheHandsAreOpen) {
  Row(Self).AppendSkill = {EffectType::PokerSumEnhance, 4};
  // The sum already holds both bonuses: 28 + 4 + 2. They have to come off again to show 28 with
  // the row's own 2 first; the relayed 4 joins later and makes it 6.
  Row(Self).PokerSum = 34;
  Result(Self).PosBuffInfo.RowState0 = {{1, PosBuffType::PokerSumEnhance, 2}};
  PlayTo(Phase::RowCompare);
  Wait(1.3f);
  EXPECT_EQ(Shown("self/poker_sum") + Shown("self/sum_bonus"), "Points: 28+(2)");
  Wait(0.4f);
  EXPECT_EQ(Shown("self/sum_bonus"), "+(6)");
  EXPECT_EQ(Shown("opponent/sum_bonus") + Shown("self/poker_suit"), "");
}

TEST_F(PhasesTest, TheLaidOutCardsAreThoseFromBeforeASwap) {
  Row(Opponent1, 1).AppendSkill.EffectType = EffectType::SwapPokerHand;
  Store(round_);
  // The round holds the hands as they are after the swap. For the second row the player's laid
  // cards are therefore found on the opponent's side, 9h 3c 5d.
  EXPECT_EQ(kernel_.Get<CompareCardBuilder>().GetEnterRoundBattleResultPoker(),
            PokerCardTool::ParseCards("ks kd 2c 9h 3c 5d ks kd 2c"));
}

// However each side laid its cards, both compared rows read lowest first, as the hand ranks them.
TEST_F(PhasesTest, BothComparedRowsReadAsTheirHandsRankThem) {
  const std::pair<const char*, const char*> kCases[] = {
      {"as qs js 8s 7c", "7c 8s js qs as"},
      {"ad 7s qd ah 7d", "7s 7d qd ad ah"},
      {"ah kd qs jh tc", "tc jh qs kd ah"},
      {"5c 4d 3h 2s ad", "ad 2s 3h 4d 5c"},
  };
  for (const auto& [laid, shown] : kCases) {
    for (const PlayerType player : kPlayerTypes) {
      for (RowResult& row : Result(player).RowResults) row.Cards = PokerCardTool::ParseCards(laid);
      const PlayerPokerInfo info = CompareCardBuilder::GetPlayerFinalPokerInfo(RowType::SecondRow, Result(player));
      EXPECT_EQ(PokerCardTool::CreateHandString(info.PokerCards), shown) << laid << " " << EnumName(player);
    }
  }
}

TEST_F(PhasesTest, TheBoardsStayAsLongAsTheirSkillsNeed) {
  constexpr float kThreeTweens = 1.5f;
  State(Self).CurrentHP = 500;
  PlayTo(Phase::ActiveSkills);
  EXPECT_NEAR(FinishPhase(), kThreeTweens, kSlack);

  Row(Self).SkillEffects = {{EffectType::Healing, 100, true}};
  PlayTo(Phase::ActiveSkills);
  Wait(0.5f);
  EXPECT_EQ(Shown("skill_name"), SkillOf(10011));
  EXPECT_NEAR(0.5f + FinishPhase(), 2.167f + kThreeTweens, kSlack);
  EXPECT_EQ(Life(Self), 600);

  Row(Self).CopySkillInfo.CopyFrom = CopyFrom::OppoRow;
  PlayTo(Phase::ActiveSkills);
  Wait(1.2f);
  EXPECT_EQ(Shown("skill_name"), SkillOf(10012) + " | " + SkillOf(10012));

  Row(Self).CopySkillInfo = {CopyFrom::SelfRemain, SkillGroup::AGroup, Hero(10013)};
  // The copied skill is chained at 3.3 s, and the healing that is still in SkillEffects no longer
  // lands: life stays at 500 and does not reach 600.
  Row(Self).SkillImprisoned = SkillImprisonedType::ByCopySkill;
  PlayTo(Phase::ActiveSkills);
  EXPECT_NEAR(StepUntil([] { return IsShown("self_board/chains"); }), 3.3f, kSlack);
  EXPECT_EQ(Shown("skill_name"), SkillOf(10013));
  // Two measured stretches are added, hence twice the slack.
  EXPECT_NEAR(3.3f + FinishPhase(), 4.167f + kThreeTweens, 2 * kSlack);
  EXPECT_EQ(Life(Self), 500);
}

TEST_F(PhasesTest, EachAttackIsAnnouncedForItsOwnTimeBeforeItLands) {
  struct Case {
    Phase Attack;
    PlayerType Caster;
    EffectType Effect;
    float Multiplier;
    float Seconds;
  };
  // The total is shown for 0.83 s, an enhancement for 1.17 s more, and then the missile flies.
  const Case kCases[] = {{Phase::Magic, Self, EffectType::MagicAttack, 1, 0.83f + 0.933f},
                         {Phase::Magic, Self, EffectType::MagicAttack, 2, 0.83f + 1.17f + 0.933f},
                         {Phase::LifeSteal, Self, EffectType::LifeSteal, 1, 0.83f + 0.5f},
                         {Phase::Reflect, Opponent1, EffectType::ConstantReflect, 1, 0.83f + 0.33f}};
  Row(Self).BattleResult = BattleResult::Win;
  for (const Case& test : kCases) {
    // Both rows are emptied, for the caster changes between cases and an old attack would be
    // played beside the new one.
    for (const PlayerType player : kPlayerTypes) Row(player).SkillEffects.clear();
    Row(test.Caster).SkillEffects = {{test.Effect, 40, true}};
    Row(test.Caster).SkillEnhance.MagicAtkMulti = test.Multiplier;
    PlayTo(test.Attack);
    // The target changes at the moment of the hit, while the current value runs after it, so the
    // target gives the time of landing.
    const TweeningFloat& life = Values(PlayerTypeConverter::GetEnemy(test.Caster)).Hp;
    const float before = life.GetTarget();
    EXPECT_NEAR(StepUntil([&] { return life.GetTarget() != before; }), test.Seconds, kSlack) << EnumName(test.Effect);
  }
}

TEST_F(PhasesTest, ABuffOnTheRowSilencesOnlyHandsBeyondItsValue) {
  // The comparison is strict: 28 points are beyond 27.9 but not beyond 28. Classes count
  // downwards, the smaller number being the stronger hand, so a pair is silenced at 9 and not at
  // 8.
  const std::pair<PositionBuff, bool> kCases[] = {{{1, PosBuffType::ImprisonSkillWhenCardPointHigher, 27.9f}, true},
                                                  {{1, PosBuffType::ImprisonSkillWhenCardPointHigher, 28}, false},
                                                  {{1, PosBuffType::ImprisonSkillWhenRankClassHigher, 9}, true},
                                                  {{1, PosBuffType::ImprisonSkillWhenRankClassHigher, 8}, false}};
  for (const auto& [buff, silences] : kCases) {
    Result(Self).PosBuffInfo.RowState0 = {buff};
    EXPECT_EQ(ActiveSkillBuilder::CheckHasImprisonSkillByPosBuff(RowType::FirstRow, Result(Self)), silences);
  }
}

TEST_F(PhasesTest, BloodMutationLandsOnBothPlayers) {
  Row(Opponent1).SkillEffects = {{EffectType::AddBloodMutation, 1, false}, {EffectType::Healing, 1, true}};
  const auto effects = ActiveSkillBuilder::DistributeEffects(Row(Self), Row(Opponent1));
  EXPECT_EQ(effects[Self].size(), 1u);
  EXPECT_EQ(effects[Opponent1].size(), 2u);
}

TEST_F(PhasesTest, ARelayWaitsBesideItsRowAndRaisesTheNextHerosAttack) {
  // One relay is written at both ends: the first row hands it on, the second row's hero receives
  // it. There 100 x 1.5 makes the 150 below.
  Row(Self).RowRelayAtkMulti = Row(Self, 1).HeroAttack.RowRelayMulti = 1.5f;
  Row(Opponent1).RowRelaySkill = {EffectType::AddSuitCount, 2};
  PlayTo(Phase::RowEnd);
  EXPECT_EQ(Shown("relay/factor"), "x 1.5 | + 2");
  Reach(Phase::RowCompare);
  EXPECT_FALSE(IsShown("self_relays/relay"));
  EXPECT_EQ(Values(Self).GeneralAtk.GetCurrent(), 150);
  Reach(Phase::Idle);
  EXPECT_FALSE(IsShown("relay"));
}

TEST_F(PhasesTest, AurasOfTheHandAndTheCursingArcaneMoveMana) {
  HeroCard bearer = Hero(10013);
  bearer.Skill.AuraSets_A = {{.AuraType = AuraType::AuraAddMana, .Values = {3}, .ApplySelf = true}};
  State(Self).HeroSlots = {{bearer}};
  State(Self).CurrentPokerMana = 7;
  kernel_.Get<PlayerInfoProtocolModel>().GetPlayerInfo(Self).MaxPokerMana = 10;
  Result(Self).ArcaneRecord = {ArcaneActivateTimingType::PassiveWhenRoundEnd, ArcaneSkillType::AddCurseToOppo, 2};
  std::vector<PlayerType> launched;
  kernel_.Get<ArcaneLaunchObserver>().PlayLaunchEffect = [&](PlayerType player) { launched.push_back(player); };
  PlayTo(Phase::AuraValues);
  EXPECT_NEAR(FinishPhase(), 1.5f, kSlack);
  EXPECT_EQ(Values(Self).PokerMana.GetCurrent(), 10);
  Reach(Phase::ArcaneBuffs);
  EXPECT_NEAR(FinishPhase(), 2, kSlack);
  // The aura took the mana from 7 to its maximum of 10; the arcane then empties it in a single
  // launch.
  EXPECT_EQ(Values(Self).PokerMana.GetCurrent(), 0);
  EXPECT_THAT(launched, testing::ElementsAre(Self));
}

TEST_F(PhasesTest, ClonesAreCountedAndListedAtTheDeckThatGetsThem) {
  using enum CloneFromType;
  // Clones are grouped by hero: 10011 twice and 10013 once read x2 | x1. The one that the
  // opponent's row marks FromEnemy goes to the player's deck and is listed there as planted.
  Row(Self).HeroesToDeck = {{FromSelf, 10011}, {FromSelf, 10013}, {FromSelf, 10011}};
  Row(Opponent1).HeroesToDeck = {{FromEnemy, 10011}};
  PlayTo(Phase::ActiveSkills);
  Wait(0.5f);
  EXPECT_EQ(Shown("self_clones/own/amount") + ", " + Shown("self_clones/planted/amount"), "x2 | x1, x1");
  EXPECT_FALSE(IsShown("clones"));
  Wait(1.8f);
  EXPECT_FALSE(IsShown("self_clones"));
}

TEST_F(PhasesTest, CursesInTheHandHurtBeforeTheFirstRowButNeverKill) {
  // Hero 10013 is in none of the rows, so its three marks count as held in the hand.
  State(Opponent1).HeroSlots = {{Hero(10013), {{SlotBuffType::BuffCurse, 3}}}};
  PlayTo(Phase::Curse);
  EXPECT_GT(FinishPhase(), 2.5f);
  EXPECT_EQ(Life(Opponent1), kLife - 89);  // Three times 3% is just under 90 in floats.
  EXPECT_EQ(Life(Self), kLife);

  // Nine per cent of 50 would be only 4. The loss is reckoned from a larger life, would take all
  // 50, and is stopped at 1.
  State(Opponent1).CurrentHP = 50;
  PlayTo(Phase::Curse);
  FinishPhase();
  EXPECT_EQ(Life(Opponent1), 1);
}

TEST_F(PhasesTest, ABurningRowHurtsItsOwnerByAShareOfItsAttack) {
  Result(Self).PosBuffInfo.RowState0 = {{1, PosBuffType::Burn, 0.5f}, {1, PosBuffType::BurnEnhance, 3}};
  // The factor 3 counts once: 100 x 0.5 x 3 is 150. BurnEnhance carries the same 3 and brings a
  // second pop-up, but multiplying by it too would make 450.
  Row(Self).SkillEnhance.BurnDamageMulti = 3;
  PlayTo(Phase::Burn);
  Wait(1.3f);
  EXPECT_EQ(FindWidgets("buff_pop_up").size(), 2u);
  FinishPhase();
  EXPECT_EQ(Life(Self), kLife - 150);
  EXPECT_EQ(Life(Opponent1), kLife);
}

TEST_F(PhasesTest, AnAbandonedPhaseLeavesNothingToFireInTheNextReplay) {
  Result(Self).PosBuffInfo.RowState0 = {{1, PosBuffType::Burn, 0.5f}};
  PlayTo(Phase::Burn);
  Wait(0.5f);
  Result(Self).PosBuffInfo = {};
  // The new burn waits in the second row, so the first row should end without a number. One that
  // appears before RowEnd can come only from the abandoned phase.
  Result(Self).PosBuffInfo.RowState1 = {{1, PosBuffType::Burn, 0.25f}};
  PlayTo(Phase::Opening);
  StepUntil([&] { return Replay().GetPhase() == Phase::RowEnd || IsShown("buff_number"); });
  EXPECT_EQ(Replay().GetPhase(), Phase::RowEnd);
}

TEST_F(PhasesTest, AGrantedBuffLandsOnEachTargetRowUntilItIsCleansed) {
  Row(Self).SkillEffects = {{EffectType::AddBurnPosBuff, 0.5f, false}};
  // Targets 1 and 2 show a buff each. RowState1 below holds the cleansing one, and after its phase
  // one of the two is left.
  Result(Opponent1).PosBuffInfo.Record = {
      {.Round = 2, .EffectType = PosBuffType::Burn, .Value = 0.5f, .Targets = {1, 2}}};
  State(Opponent1).PosBuffInfo.RowState1 = {{1, PosBuffType::CleanseDeBuff, 1}};
  PlayTo(Phase::ActiveSkills);
  Wait(3);
  EXPECT_EQ(FindWidgets("row_buff").size(), 2u);
  Reach(Phase::CleanPosBuffs);
  EXPECT_NEAR(FinishPhase(), 1.5f, kSlack);
  EXPECT_EQ(FindWidgets("row_buff").size(), 1u);
}

TEST_F(PhasesTest, TheDuelTakesAFifthOfTheWeakerLifeAtEachStep) {
  round_.CurrentRound = kMaxRound;
  // A fifth of 42 is 8.4, cut to 8, which leads from 42 down to 2; the last step takes the 2 that
  // is left. A fifth of 2 is below 1, so a step takes 1 there.
  for (const auto& [weakerLife, lives] : {std::pair{42, "42 34 26 18 10 2 0 "}, std::pair{2, "2 1 0 "}}) {
    State(Opponent1).CurrentHP = weakerLife;
    PlayTo(Phase::DecreaseAllLife);
    std::string seen = Format("{0} ", weakerLife);
    StepUntil([&] {
      // Asked every frame and written down only when it changes. The target jumps from step to
      // step, while the current value would add the numbers between.
      const std::string target = Format("{0} ", Values(Opponent1).Hp.GetTarget());
      if (!seen.ends_with(target)) seen += target;
      return Replay().GetPhase() == Phase::End;
    });
    EXPECT_EQ(seen, lives);
    EXPECT_EQ(Life(Self), kLife - weakerLife);
    EXPECT_NEAR(StepUntil([] { return IsShown("game_over"); }), 0.5f, kSlack);
    EXPECT_NEAR(FinishPhase(), 1, kSlack);
  }
}

TEST_F(PhasesTest, AnImmortalMonsterRetreatsAfterTheLastRound) {
  kernel_.Get<GetStrongholdDamageRankDefineLocalModel>().SetRankDefines({{.Rank = "E"}});
  StartBattle({.Mode = BattleStrongholdState::kImmortalMonsterMode,
               .StrongholdOccupancy = 5000,
               .StrongholdRemainOccupancy = 5000});
  // The retreat belongs to the last round; its phase lasts 1 s in all, 0.5 waited and 0.5 left.
  round_.CurrentRound = kMaxRound;
  PlayTo(Phase::MonsterEscape);
  Wait(0.5f);
  EXPECT_EQ(Shown("monster_escape"), "The Enemy Retreats");
  EXPECT_NEAR(FinishPhase(), 0.5f, kSlack);
  EXPECT_FALSE(IsShown("monster_escape"));
}

TEST_F(PhasesTest, AWinnerInASkinHasTheLastWord) {
  // Hero 10011 stands in all of the player's rows, so the winning hero is sure to be the one with
  // the skin.
  kernel_.Get<PlayerInfoProtocolModel>().GetPlayerInfo(Self).HeroSkins = {{.HeroID = 10011, .SkinID = 1}};
  round_.CurrentRound = kMaxRound;
  // With 1 life left in the last round, the opponent cannot outlast the player, who becomes the
  // winner.
  State(Opponent1).CurrentHP = 1;
  PlayTo(Phase::End);
  Wait(1);
  EXPECT_NE(Shown("final_attack/lines"), "");
  StepUntil([] { return IsShown("game_over"); });
  EXPECT_FALSE(IsShown("final_attack"));
}

}  // namespace
}  // namespace zandrel
