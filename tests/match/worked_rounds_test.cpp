// Rounds whose numbers were worked out by hand from how skills, buffs and attacks are meant to add up. Each is resolved
// by the local server's combat rules and replayed by the client on the server's result, and both are held to the
// worked figures; never to each other, since both run the same value engine.
#include <cctype>
#include <ostream>

#include "battle/hud/panels/player_info_views.h"
#include "devserver/battle/rules/clash.h"
#include "devserver/battle/rules/deployment.h"
#include "devserver/battle/rules/round_opening.h"
#include "engine/widgets/text.h"
#include "tests/battle/result/replay_test.h"

namespace zandrel::devserver {
namespace {

using enum BattleResult;

constexpr int kOwn = 0;
constexpr int kEnemy = 1;
constexpr int kPlainHero = 10013;
constexpr int kNoSkill = 80001;

// Life and shield of the own side, then of the enemy's.
struct Standing {
  int OwnLife = 1000;
  int OwnShield = 0;
  int EnemyLife = 1000;
  int EnemyShield = 0;
  auto operator<=>(const Standing&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Standing& s) {
  return out << "{" << s.OwnLife << ", " << s.OwnShield << ", " << s.EnemyLife << ", " << s.EnemyShield << "}";
}

struct Cast {
  int Who = kOwn;
  int Row = 0;
  EffectType Type{};
  float Value = 0;
  bool LandsOnCaster = true;
};

struct PlacedBuff {
  int Who = kOwn;
  int Row = 0;
  PosBuffType Type{};
  float Value = 0;
};

struct PlacedTeamBuff {
  int Who = kOwn;
  TeamBuffType Type{};
  float Value = 0;
};

struct PlacedHeroBuff {
  int Who = kOwn;
  int Slot = 0;  // Of the hand: 0 to 2 go on the rows, the rest stay on the bench.
  SlotBuffType Type{};
  float Value = 0;
};

// The rows are written front, middle, back: 3, 5 and 5 cards.
constexpr const char* kPlainOwn = "2s 3s 4d ks kd 5d 2d 3h 6h 7h 8c 9c ts";  // high card, pair, straight
constexpr const char* kPlainEnemy = "2c 3c 5h qs qd 4s 6s 7s 7d 8d 9h tc jc";

struct WorkedRound {
  const char* Name;
  std::array<BattleResult, kRowCount> Outcomes;  // The own side's.
  std::array<int, kRowCount> OwnAttack;
  std::array<int, kRowCount> EnemyAttack;
  Standing Before;
  Standing After;
  std::array<int, kRowCount> OwnDamage{};  // Life and shield that each own row took from the enemy.
  std::array<int, kRowCount> EnemyDamage{};
  std::vector<Cast> Casts = {};
  std::vector<PlacedBuff> Buffs = {};
  std::vector<PlacedHeroBuff> HeroBuffs = {};
  std::vector<PlacedTeamBuff> TeamBuffs = {};
  const char* OwnDeal = kPlainOwn;
  const char* EnemyDeal = kPlainEnemy;
  std::optional<BattleResult> Over = {};         // The battle's end, from the own side.
  std::array<int, 2> MaxLife{1000, 1000};        // Each side's maximum at the end, shown beside its life.
  std::optional<std::array<int, 2>> Taken = {};  // The total damage of each side, when it is not the life lost.
};

// A failing round is told by its name, not by its bytes.
void PrintTo(const WorkedRound& round, std::ostream* out) { *out << round.Name; }

// Lays the round out on a battle whose round has opened: the own side is `own`, and the hands' first three heroes
// have no skill and the attack given.
void SetUpRound(Battle& battle, int own, const WorkedRound& round) {
  const int enemy = OtherIndex(own);
  const auto side = [&](int who) -> Side& { return battle[who == kOwn ? own : enemy]; };
  for (const int who : {kOwn, kEnemy}) {
    PlayerBattleState& state = side(who).State;
    for (int slot = 0; slot < kRowCount; ++slot) {
      BattleHero hero = battle.Rules.Heroes.MakeBattleHero(kPlainHero, 1);
      hero.Skill = battle.Rules.Heroes.Skill(kNoSkill);
      hero.Attack = At(who == kOwn ? round.OwnAttack : round.EnemyAttack, slot);
      At(state.HeroSlots, slot).Hero = battle.Rules.MakeHeroCard(hero);
    }
    const int life = who == kOwn ? round.Before.OwnLife : round.Before.EnemyLife;
    const int shield = who == kOwn ? round.Before.OwnShield : round.Before.EnemyShield;
    state.MaxHP = state.CurrentMaxHP = std::max(life, 1000);
    state.CurrentHP = life;
    state.MaxShield = state.CurrentMaxShield = std::max(shield, 1);
    state.CurrentShield = shield;
  }
  for (const PlacedBuff& buff : round.Buffs) {
    side(buff.Who).State.PosBuffInfo.RowState(At(kRowTypes, buff.Row)).push_back({3, buff.Type, buff.Value});
  }
  for (const PlacedHeroBuff& buff : round.HeroBuffs) {
    At(side(buff.Who).State.HeroSlots, buff.Slot).Buffs.push_back({buff.Type, buff.Value});
  }
  for (const PlacedTeamBuff& buff : round.TeamBuffs)
    side(buff.Who).State.TeamBuffs.push_back({buff.Type, 3, buff.Value});
  for (int row = 0; row < kRowCount; ++row) At(side(kOwn).Fixed.Outcomes, row) = At(round.Outcomes, row);
  for (const Cast& cast : round.Casts) {
    At(side(cast.Who).Fixed.Effects, cast.Row).push_back({cast.Type, cast.Value, cast.LandsOnCaster});
  }
}

class WorkedRoundsTest : public ReplayTest, public testing::WithParamInterface<WorkedRound> {
 protected:
  // The own side is the player, with index 0.
  Battle Resolve(const WorkedRound& round) {
    BattleSetup setup;
    for (Loadout& loadout : setup.Loadouts) {
      loadout.IsDrawnInOrder = true;
      loadout.Deck.Heroes.assign(13, catalog_.MakeBattleHero(kPlainHero, 1));
    }
    Battle battle(rules_, setup, 1);
    battle[kOwn].Fixed.Deal = PokerCardTool::ParseCards(round.OwnDeal);
    battle[kEnemy].Fixed.Deal = PokerCardTool::ParseCards(round.EnemyDeal);
    OpenRound(battle);
    SetUpRound(battle, kOwn, round);
    for (const int index : kPlayerIndexes) {
      Side& side = battle[index];
      EXPECT_TRUE(FinishArrangement(side, std::vector(side.Round.Cards), std::array{0, 1, 2}, 60));
    }
    start_ = battle.StartPacket(kOwn);
    return battle;
  }

  void Check(const WorkedRound& round) {
    SCOPED_TRACE(round.Name);
    Battle battle = Resolve(round);
    const std::vector<PlayerBattleState> before = battle.States();
    const RoundBattleResultPacket packet = ResolveRound(battle);

    // What the server says.
    const RoundResult& own = At(packet.RoundBattleResults, kOwn);
    const RoundResult& enemy = At(packet.RoundBattleResults, kEnemy);
    EXPECT_EQ((Standing{own.CurrentHP, own.CurrentShield, enemy.CurrentHP, enemy.CurrentShield}), round.After)
        << "by the server";
    std::array<int, kRowCount> ownDamage{}, enemyDamage{};
    for (int row = 0; row < kRowCount; ++row) {
      At(ownDamage, row) = At(own.RowResults, row).Damage;
      At(enemyDamage, row) = At(enemy.RowResults, row).Damage;
    }
    EXPECT_EQ(ownDamage, round.OwnDamage) << "by the server";
    EXPECT_EQ(enemyDamage, round.EnemyDamage) << "by the server";
    EXPECT_EQ(battle.IsOver() ? std::optional(battle.ResultOf(kOwn)) : std::nullopt, round.Over);

    // What the client shows once it has replayed that result.
    kernel_.Get<PlayerInfoProtocolModel>().RecordStartBattlePacket(start_);
    Play(packet);
    const auto shown = [&](PlayerType side) -> const PlayerBattleResultInfoData& {
      return kernel_.Get<PlayerBattleResultInfoModel>().GetPlayerInfo(side);
    };
    const auto life = [](const PlayerBattleResultInfoData& data) { return std::max(ToInt(data.Hp.GetCurrent()), 0); };
    const auto shield = [](const PlayerBattleResultInfoData& data) { return ToInt(data.Shield.GetCurrent()); };
    const PlayerBattleResultInfoData& self = shown(PlayerType::Self);
    const PlayerBattleResultInfoData& opponent = shown(PlayerType::Opponent1);
    EXPECT_EQ((Standing{life(self), shield(self), life(opponent), shield(opponent)}), round.After) << "by the client";
    // The total damage counts what got past the shield, and no healing gives it back.
    const auto lifeLost = [](int from, int to) { return std::max(from - to, 0); };
    const std::array taken = round.Taken.value_or(std::array{lifeLost(round.Before.OwnLife, round.After.OwnLife),
                                                             lifeLost(round.Before.EnemyLife, round.After.EnemyLife)});
    EXPECT_EQ((std::array{own.TotalDamage - before[kOwn].TotalDamage, enemy.TotalDamage - before[kEnemy].TotalDamage}),
              taken)
        << "by the server";
    EXPECT_EQ((std::array{ToInt(self.TotalDamage.GetCurrent()) - before[kOwn].TotalDamage,
                          ToInt(opponent.TotalDamage.GetCurrent()) - before[kEnemy].TotalDamage}),
              taken)
        << "by the client";
    EXPECT_EQ(isGameOver_, round.Over.has_value());

    // The panels' life numbers, as "life/maximum".
    EXPECT_EQ(LifeLabel(kernel_.Get<SelfPlayerInfoView>()), Format("{0}/{1}", round.After.OwnLife, round.MaxLife[0]));
    EXPECT_EQ(LifeLabel(kernel_.Get<OpponentInfoView>()), Format("{0}/{1}", round.After.EnemyLife, round.MaxLife[1]));
    EXPECT_EQ((std::array{own.CurrentMaxHP, enemy.CurrentMaxHP}), round.MaxLife) << "by the server";
  }

  static std::string LifeLabel(const PlayerInfoViewBase& view) {
    return view.Hp().GetObject().Find("label")->Get<Text>()->GetText();
  }

  HeroCatalog catalog_;
  Rulebook rules_{catalog_};
  StartBattlePacket start_;
};

// Every hero's attack is given; what no row names is 100. Each side starts at 1000 life of 1000 and no
// shield, unless the row says otherwise.
const WorkedRound kRows[] = {
    // 25 against a shield of 10: the shield goes, 15 reaches life.
    {.Name = "a blow breaks the shield first",
     .Outcomes = {Win, Draw, Draw},
     .OwnAttack = {25, 100, 100},
     .EnemyAttack = {100, 100, 100},
     .Before = {.EnemyLife = 100, .EnemyShield = 10},
     .After = {.EnemyLife = 85, .EnemyShield = 0},
     .OwnDamage = {25, 0, 0}},
    // 20 on the last 20 life with no shield: the enemy falls, and the other rows are not fought.
    {.Name = "life runs out",
     .Outcomes = {Win, Win, Win},
     .OwnAttack = {20, 100, 100},
     .EnemyAttack = {100, 100, 100},
     .Before = {.EnemyLife = 20},
     .After = {.EnemyLife = 0},
     .OwnDamage = {20, 0, 0},
     .Over = Win},
    // Three of a kind in front counts three times: 101 x 3 = 303.
    {.Name = "three of a kind in front",
     .Outcomes = {Win, Draw, Draw},
     .OwnAttack = {101, 100, 100},
     .EnemyAttack = {100, 100, 100},
     .After = {.EnemyLife = 697},
     .OwnDamage = {303, 0, 0},
     .OwnDeal = "ah ad as 2d 3d 4d 5d 6h 2h 3h 4h 8h th"},
    // A full house in the middle counts twice, four of a kind at the back twice: 150 x 2 = 300 takes the shield of
    // 100 and 200 life, then 125 x 2 = 250; 450 life in all.
    {.Name = "full house in the middle and four of a kind at the back",
     .Outcomes = {Draw, Win, Win},
     .OwnAttack = {100, 150, 125},
     .EnemyAttack = {100, 100, 100},
     .Before = {.EnemyShield = 100},
     .After = {.EnemyLife = 550},
     .OwnDamage = {0, 300, 250},
     .OwnDeal = "2s 3s 4d ks kd kh 3h 3d ah ad as ac 5d"},
    // The enemy's front wins with 90 of high card; four of a kind in the middle counts four times, a straight flush
    // at the back three times: 111 x 4 + 77 x 3 = 444 + 231 = 675.
    {.Name = "four of a kind in the middle and a straight flush at the back",
     .Outcomes = {Lose, Win, Win},
     .OwnAttack = {100, 111, 77},
     .EnemyAttack = {90, 100, 100},
     .After = {.OwnLife = 910, .EnemyLife = 325},
     .OwnDamage = {0, 444, 231},
     .EnemyDamage = {90, 0, 0},
     .OwnDeal = "2s 3s 4d as ad ah ac 2d 4c 5c 6c 7c 8c"},
    // Winning all three rows strikes with the three heroes' own attack once more: 100 + 200 + 300, twice.
    {.Name = "every row won strikes",
     .Outcomes = {Win, Win, Win},
     .OwnAttack = {100, 200, 300},
     .EnemyAttack = {100, 100, 100},
     .Before = {.EnemyLife = 2000},
     .After = {.EnemyLife = 800},
     .OwnDamage = {100, 200, 900},
     .MaxLife = {1000, 2000}},
};

// The front row's cards add up to 9 + 8 + 4 = 21.
constexpr const char* kSumOf21 = "9s 8h 4d ks kd 5d 2d 3h 6h 7h 8c 9c ts";

const WorkedRound kSkillRows[] = {
    // The hand's sum of 21 x 1.5 adds 31 (truncated) before the multipliers: (100 + 31) x 1.5 x 2 = 393.
    {.Name = "additions before multipliers",
     .Outcomes = {Win, Draw, Draw},
     .OwnAttack = {100, 100, 100},
     .EnemyAttack = {100, 100, 100},
     .After = {.EnemyLife = 607},
     .OwnDamage = {393, 0, 0},
     .Casts = {{kOwn, 0, EffectType::HandSumAttack, 1.5f},
               {kOwn, 0, EffectType::IncAtk, 1.5f},
               {kOwn, 0, EffectType::IncAtk, 2}},
     .OwnDeal = kSumOf21},
    // The loser throws back 30 % of the 250 that it took, 75; in the middle a fixed 12.7 throws back 12.
    {.Name = "reflections",
     .Outcomes = {Win, Win, Draw},
     .OwnAttack = {250, 100, 100},
     .EnemyAttack = {100, 100, 100},
     .After = {.OwnLife = 913, .EnemyLife = 650},
     .OwnDamage = {250, 100, 0},
     .EnemyDamage = {75, 12, 0},
     .Casts = {{kEnemy, 0, EffectType::PercentReflect, 0.3f}, {kEnemy, 1, EffectType::ConstantReflect, 12.7f}}},
    // Half of a shield of 301 adds 150 to the attack of 100; the shield stays.
    {.Name = "shield bash",
     .Outcomes = {Win, Draw, Draw},
     .OwnAttack = {100, 100, 100},
     .EnemyAttack = {100, 100, 100},
     .Before = {.OwnShield = 301},
     .After = {.OwnShield = 301, .EnemyLife = 750},
     .OwnDamage = {250, 0, 0},
     .Casts = {{kOwn, 0, EffectType::ShieldBash, 0.5f}}},
    // Half of the attack of 120 comes as 60 of magic, which passes the shield: 120 of the shield of 200, then 60 life.
    {.Name = "magic from the attack passes the shield",
     .Outcomes = {Win, Draw, Draw},
     .OwnAttack = {120, 100, 100},
     .EnemyAttack = {100, 100, 100},
     .Before = {.EnemyShield = 200},
     .After = {.EnemyLife = 940, .EnemyShield = 80},
     .OwnDamage = {180, 0, 0},
     .Casts = {{kOwn, 0, EffectType::HeroAtkMulMagicAtk, 0.5f}}},
    // At 600 of 1000, the share lost is 0.39999998 in single precision: 500 of it heals 199, not 200.
    {.Name = "healing by the life lost",
     .Outcomes = {Win, Draw, Draw},
     .OwnAttack = {100, 100, 100},
     .EnemyAttack = {100, 100, 100},
     .Before = {.OwnLife = 600},
     .After = {.OwnLife = 799, .EnemyLife = 900},
     .OwnDamage = {100, 0, 0},
     .Casts = {{kOwn, 0, EffectType::SelfHPPercentHealing, 500}}},
    // 40 of life steal passes the shield of 100 after the attack has taken it, and heals the thief by 40.
    {.Name = "life steal",
     .Outcomes = {Win, Draw, Draw},
     .OwnAttack = {100, 100, 100},
     .EnemyAttack = {100, 100, 100},
     .Before = {.OwnLife = 500, .EnemyShield = 100},
     .After = {.OwnLife = 540, .EnemyLife = 960},
     .OwnDamage = {140, 0, 0},
     .Casts = {{kOwn, 0, EffectType::LifeSteal, 40}}},
    // The enemy's maximum of 1000 goes down to 0.8 x 1000 = 800, and its life with it, before the attack of 100.
    {.Name = "a lowered maximum",
     .Outcomes = {Win, Draw, Draw},
     .OwnAttack = {100, 100, 100},
     .EnemyAttack = {100, 100, 100},
     .After = {.EnemyLife = 700},
     .OwnDamage = {100, 0, 0},
     .Casts = {{kOwn, 0, EffectType::DecOppoMaxHP, 0.8f, false}},
     .MaxLife = {1000, 800},
     .Taken = std::array{0, 100}},
    // The front passes x 1.5 to the middle: 200 x 1.5 = 300.
    {.Name = "a relayed attack",
     .Outcomes = {Draw, Win, Draw},
     .OwnAttack = {100, 200, 100},
     .EnemyAttack = {100, 100, 100},
     .After = {.EnemyLife = 700},
     .OwnDamage = {0, 300, 0},
     .Casts = {{kOwn, 0, EffectType::AddRowRelayAtk, 1.5f}}},
    // Half the enemy's shield of 200 breaks both life and shield by 100; the attack of 100 then takes the rest of the
    // shield.
    {.Name = "shield breaking",
     .Outcomes = {Win, Draw, Draw},
     .OwnAttack = {100, 100, 100},
     .EnemyAttack = {100, 100, 100},
     .Before = {.EnemyShield = 200},
     .After = {.EnemyLife = 900},
     .OwnDamage = {300, 0, 0},
     .Casts = {{kOwn, 0, EffectType::ShieldBreaking, 0.5f}}},
};

const WorkedRound kBuffRows[] = {
    // A burn of 0.5 on the own front row's attack of 301 takes 150 life past the shield.
    {.Name = "a burning row",
     .Outcomes = {Draw, Draw, Draw},
     .OwnAttack = {301, 100, 100},
     .EnemyAttack = {100, 100, 100},
     .Before = {.OwnShield = 50},
     .After = {.OwnLife = 850, .OwnShield = 50},
     .Buffs = {{kOwn, 0, PosBuffType::Burn, 0.5f}}},
    // The same burn on the last 100 life leaves 1, though it counts all 150 as damage.
    {.Name = "a burn does not kill",
     .Outcomes = {Draw, Draw, Draw},
     .OwnAttack = {301, 100, 100},
     .EnemyAttack = {100, 100, 100},
     .Before = {.OwnLife = 100},
     .After = {.OwnLife = 1},
     .Buffs = {{kOwn, 0, PosBuffType::Burn, 0.5f}},
     .Taken = std::array{150, 0}},
    // Two curses on a benched hero take 3 % of the maximum of 1000 each: 60, past the shield.
    {.Name = "curses on the bench",
     .Outcomes = {Draw, Draw, Draw},
     .OwnAttack = {100, 100, 100},
     .EnemyAttack = {100, 100, 100},
     .Before = {.OwnShield = 40},
     .After = {.OwnLife = 940, .OwnShield = 40},
     .HeroBuffs = {{kOwn, 5, SlotBuffType::BuffCurse, 2}}},
    // A barrier on the enemy's front row stops the attack of 300.
    {.Name = "a barrier",
     .Outcomes = {Win, Draw, Draw},
     .OwnAttack = {300, 100, 100},
     .EnemyAttack = {100, 100, 100},
     .After = {},
     .Buffs = {{kEnemy, 0, PosBuffType::Barrier, 1}}},
    // A fortified shield takes what it spares life, up to the attack again. 0.3 of a shield of 100 breaks with 30:
    // 100 - 30 leaves 70, of which 30 spares life, so life loses 30 - 30 = 0 and the shield 30 + 30 = 60, down to 40.
    // The attack of 100 then takes those 40 and 60 life.
    {.Name = "a fortified shield of 100 spares life",
     .Outcomes = {Win, Draw, Draw},
     .OwnAttack = {100, 100, 100},
     .EnemyAttack = {100, 100, 100},
     .Before = {.EnemyShield = 100},
     .After = {.EnemyLife = 940},
     .OwnDamage = {160, 0, 0},
     .Casts = {{kOwn, 0, EffectType::ShieldBreaking, 0.3f}},
     .TeamBuffs = {{kEnemy, TeamBuffType::TeamBuffFortifiedShield, 1}}},
    // 0.6 of a shield of 50 breaks with 30: 50 - 30 leaves 20 to spare life, so life loses 30 - 20 = 10 and the
    // shield 30 + 20 = 50, all of it. The attack of 100 then falls on life: 1000 - 10 - 100 = 890.
    {.Name = "a fortified shield of 50 spares part of life",
     .Outcomes = {Win, Draw, Draw},
     .OwnAttack = {100, 100, 100},
     .EnemyAttack = {100, 100, 100},
     .Before = {.EnemyShield = 50},
     .After = {.EnemyLife = 890},
     .OwnDamage = {160, 0, 0},
     .Casts = {{kOwn, 0, EffectType::ShieldBreaking, 0.6f}},
     .TeamBuffs = {{kEnemy, TeamBuffType::TeamBuffFortifiedShield, 1}}},
    // 1.5 of a shield of 20 breaks with 30: 20 - 30 leaves nothing (never less), so nothing is spared and both life
    // and shield lose 30, the shield only the 20 that it has. The attack of 100 then falls on life: 1000 - 30 - 100.
    {.Name = "a fortified shield of 20 spares nothing",
     .Outcomes = {Win, Draw, Draw},
     .OwnAttack = {100, 100, 100},
     .EnemyAttack = {100, 100, 100},
     .Before = {.EnemyShield = 20},
     .After = {.EnemyLife = 870},
     .OwnDamage = {150, 0, 0},
     .Casts = {{kOwn, 0, EffectType::ShieldBreaking, 1.5f}},
     .TeamBuffs = {{kEnemy, TeamBuffType::TeamBuffFortifiedShield, 1}}},
};

TEST_P(WorkedRoundsTest, EndsOnTheWorkedFigures) { Check(GetParam()); }

std::string NameOf(const testing::TestParamInfo<WorkedRound>& info) {
  std::string name;
  bool isStart = true;
  for (const char c : std::string(info.param.Name)) {
    if (!std::isalnum(static_cast<unsigned char>(c))) {
      isStart = true;
      continue;
    }
    name += isStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    isStart = false;
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Rows, WorkedRoundsTest, testing::ValuesIn(kRows), NameOf);
INSTANTIATE_TEST_SUITE_P(Skills, WorkedRoundsTest, testing::ValuesIn(kSkillRows), NameOf);
INSTANTIATE_TEST_SUITE_P(Buffs, WorkedRoundsTest, testing::ValuesIn(kBuffRows), NameOf);

}  // namespace
}  // namespace zandrel::devserver
