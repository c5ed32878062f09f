/*
 * Replays rounds whose damage is worked out by hand and compares the life and shield left on both
 * sides. A duel is built from a quiet round, a case changes it, and Play runs it; the results are
 * then read from the values that the replay moved, and the views are asked whether they have gone.
 * All cases run in one fixture, so a plate or a pending hit left by one would disturb the next.
 * The remaining tests cover what is sent, what is recorded, a forced quit and the places of the
 * plates.
 */
#include "battle/hud/chat/chat_views.h"
#include "battle/hud/panels/player_info_views.h"
#include "battle/model/state/hit_effects.h"
#include "battle/model/view_tags.h"
#include "battle/replay/attacks/attack_views.h"
#include "battle/replay/attacks/skill_panels.h"
#include "battle/room/surrender/surrender_button.h"
#include "tests/battle/result/replay_test.h"

namespace zandrel {
namespace {

using Effect = EffectType;

// The player wins the last row with an attack of 100, from 900 life against 900 life and 50 shield.
struct Duel {
  RoundResult& Winner() { return Packet.RoundBattleResults[0]; }
  RoundResult& Loser() { return Packet.RoundBattleResults[1]; }
  RowResult& Won() { return Winner().RowResults[2]; }
  RowResult& Lost() { return Loser().RowResults[2]; }
  static void Cast(RowResult& row, Effect type, float value) { row.SkillEffects.push_back({type, value, true}); }

  RoundBattleResultPacket Packet;
};

class AttacksTest : public ReplayTest {
 protected:
  static Duel MakeDuel() {
    Duel duel{QuietRound(1)};
    for (PlayerBattleState& state : duel.Packet.RoundBattleStates) {
      state.CurrentHP = 900;
      state.MaxShield = state.CurrentMaxShield = 500;
    }
    duel.Packet.RoundBattleStates[1].CurrentShield = 50;
    duel.Won().BattleResult = BattleResult::Win;
    duel.Won().HeroAttack.HeroAtk = 100;
    duel.Lost().BattleResult = BattleResult::Lose;
    return duel;
  }

  // "life+shield v life+shield", the player first.
  std::string Shown() {
    const auto side = [this](PlayerType player) {
      const auto& values = kernel_.Get<PlayerBattleResultInfoModel>().GetPlayerInfo(player);
      return Format("{0}+{1}", values.Hp.GetCurrent(), values.Shield.GetCurrent());
    };
    return side(PlayerType::Self) + " v " + side(PlayerType::Opponent1);
  }

  bool ShowsAnything() {
    // The tag pointers are null because they only carry a type: the lambda deduces Tag from them
    // and never reads through them.
    const auto shows = [this]<class Tag>(Tag*) {
      bool isShown = kernel_.Get<GeneralAttackView, Tag>().IsActive() ||
                     kernel_.Get<RoundBattleResultAllWinAttackView, Tag>().IsActive();
      for (const auto kind : EnumValues<SkillPanelKind>())
        isShown |= kernel_.Get<SkillPanelsView, Tag>().Panel(kind).IsActive();
      return isShown;
    };
    return shows(static_cast<SelfView_Tag*>(nullptr)) || shows(static_cast<OpponentView_Tag*>(nullptr));
  }
};

constexpr ArcaneRecord kStrikeArcane{ArcaneActivateTimingType::PassiveAfterBeingStricken,
                                     ArcaneSkillType::EnhanceStrikeAttack, 0.5f};

struct Case {
  const char* Name;
  void (*Arrange)(Duel&);
  const char* Shown;
};

// The plain blow of 100 loses 50 to the shield, leaving 850. Shield breaking at 0.4 first takes 20
// of the 50 shield and 20 life, leaving 880+30; the blow then takes 30 and 70, which gives 810+0.
const Case kCases[] = {
    {"the shield takes the blow first", [](Duel&) {}, "900+0 v 850+0"},
    {"the hand multiplies it", [](Duel& d) { d.Won().HeroAttack.RankClassMulti = 2.5f; }, "900+0 v 700+0"},
    {"pierce passes the shield", [](Duel& d) { d.Cast(d.Won(), Effect::PierceAttack, 1); }, "900+0 v 800+50"},
    {"so does a relayed pierce",
     [](Duel& d) {
       d.Won().AppendSkill = {Effect::PierceAttack, 1};
     },
     "900+0 v 800+50"},
    {"a relayed barrier stops the blow",
     [](Duel& d) {
       d.Lost().AppendSkill = {Effect::PhysicalDamageResistance, 1};
     },
     "900+0 v 900+50"},
    {"shield breaking first takes 20 from both", [](Duel& d) { d.Cast(d.Won(), Effect::ShieldBreaking, 0.4f); },
     "900+0 v 810+0"},
    {"a curse mark is reduced, but never enhanced",
     [](Duel& d) {
       // Two marks at 20 make 40, and the loser's 0.5 halves them to 20; the factor 3 is not used.
       // Life and shield together go from 950 to 930, and the blow leaves 830.
       d.Lost().HeroSlot.Buffs = {{SlotBuffType::BuffCurse, 2}};
       d.Packet.RoundBattleStates[1].HeroSlots = {d.Lost().HeroSlot};
       // Index 0 counts the marked hero as played. Left in the hand, its marks would cost life of
       // their own before the first row.
       d.Loser().SelectedHeroIndexes = {0};
       d.Cast(d.Won(), Effect::DealCurseMarkDamage, 20);
       d.Won().SkillEnhance.MagicAtkMulti = 3;
       d.Lost().SkillEnhance.DamageReduction = 0.5f;
     },
     "900+0 v 830+0"},
    {"a draw hurts nobody",
     [](Duel& d) {
       d.Won().BattleResult = d.Lost().BattleResult = BattleResult::Draw;
       d.Cast(d.Lost(), Effect::MagicAttack, 40);
     },
     "900+0 v 900+50"},
    {"a paralysed winner casts, but doesn't strike and isn't reflected",
     [](Duel& d) {
       d.Won().HeroSlot.Buffs = {{SlotBuffType::BuffParalysis, 1}};
       d.Cast(d.Won(), Effect::MagicAttack, 40);
       // Without a strike there is nothing to throw back, so the 30 never reaches the winner. The
       // 40 of magic passes the shield and takes life directly.
       d.Cast(d.Lost(), Effect::ConstantReflect, 30);
     },
     "900+0 v 860+50"},
    {"37 magic times 1.5 is 55, and half of that lands",
     [](Duel& d) {
       d.Cast(d.Won(), Effect::MagicAttack, 37);
       // 37 x 1.5 is 55.5, cut to 55; the reduction comes after and keeps its fraction, 27.5.
       // Together with 50 from the blow that leaves 822.5.
       d.Won().SkillEnhance.MagicAtkMulti = 1.5f;
       d.Lost().SkillEnhance.DamageReduction = 0.5f;
     },
     "900+0 v 822.5+0"},
    {"life steal heals by what it took",
     [](Duel& d) {
       d.Cast(d.Won(), Effect::LifeSteal, 80);
       // The value is the share that still lands, not the share taken away: 60 of 80. The same 60
       // is healed.
       d.Lost().SkillEnhance.DamageReduction = 0.75f;
     },
     "960+0 v 790+0"},
    {"a plain reflection is cut, meets the shield and isn't reduced",
     [](Duel& d) {
       d.Packet.RoundBattleStates[0].CurrentShield = 10;
       d.Cast(d.Lost(), Effect::ConstantReflect, 25);
       // 25 x 1.5 is 37.5, cut to 37: the shield takes 10 and life 27, hence 873. The winner's 0.5
       // would have made it less.
       d.Lost().SkillEnhance.ReflectMulti = 1.5f;
       d.Won().SkillEnhance.DamageReduction = 0.5f;
     },
     "873+0 v 850+0"},
    {"a magic reflection has both multipliers, keeps its fraction and passes the shield",
     [](Duel& d) {
       d.Packet.RoundBattleStates[0].CurrentShield = 10;
       d.Cast(d.Lost(), Effect::ConstantMagicReflect, 25);
       // 25 x 3 x 0.5 is 37.5, taken whole from life, so the shield keeps its 10.
       d.Lost().SkillEnhance = {.MagicAtkMulti = 3, .ReflectMulti = 0.5f};
     },
     "862.5+10 v 850+0"},
    {"a draining reflection heals the loser", [](Duel& d) { d.Cast(d.Lost(), Effect::ConstantLifeStealReflect, 20); },
     "880+0 v 870+0"},
    {"an absorbed blow turns into life and shield",
     [](Duel& d) {
       d.Cast(d.Lost(), Effect::DamageToHeal, 0.5f);
       // The blow of 100 does no harm: half becomes 50 life and a quarter 25 shield.
       d.Cast(d.Lost(), Effect::DamageToShield, 0.25f);
     },
     "900+0 v 950+75"},
    {"pierce breaks the absorb",
     [](Duel& d) {
       d.Cast(d.Won(), Effect::PierceAttack, 1);
       d.Cast(d.Lost(), Effect::DamageToHeal, 0.5f);
     },
     "900+0 v 800+50"},
    {"a lethal life steal heals nobody", [](Duel& d) { d.Cast(d.Won(), Effect::LifeSteal, 900); }, "900+0 v 0+0"},
    {"a row strike follows the row",
     [](Duel& d) {
       d.Won().RowStrike = {2, 120};
     },
     "900+0 v 730+0"},
    {"a lethal row strike ends the round",
     [](Duel& d) {
       d.Won().RowStrike = {1, 900};
       d.Winner().StrikeAttack = 400;
       d.Winner().WinCount = 3;
       // This arcane would throw back half of the strike of 400 and leave the winner at 700. The
       // 900 shows that the strike never came, as the row strike had already ended the round.
       d.Loser().ArcaneRecord = kStrikeArcane;
     },
     "900+0 v 0+0"},
    {"the arcane throws back half of an all-win strike, unenhanced",
     [](Duel& d) {
       d.Winner().StrikeAttack = 400;
       d.Winner().WinCount = 3;
       d.Winner().ArcaneRecord = d.Loser().ArcaneRecord = kStrikeArcane;
       // The strike takes 850 to 450, and half of it, 200, returns. Doubled by ReflectMulti it
       // would be 400 and leave 500. The winner's equal arcane does not answer in turn.
       d.Lost().SkillEnhance.ReflectMulti = 2;
     },
     "700+0 v 450+0"},
};

TEST_F(AttacksTest, EachKindTakesTheLifeWorkedOutByHandAndClearsTheTable) {
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.Name);
    Duel duel = MakeDuel();
    test.Arrange(duel);
    Play(duel.Packet);
    EXPECT_EQ(Shown(), test.Shown);
    EXPECT_FALSE(ShowsAnything());
  }
}

TEST_F(AttacksTest, OnlyAStrikeThatIsShownIsReported) {
  Duel duel = MakeDuel();
  Play(duel.Packet);
  EXPECT_EQ(sent_, "row 0, row 1, row 2, end");
  duel.Won().RowStrike = {1, 10};
  duel.Winner().StrikeAttack = 10;
  // The row strike and the strike for three won rows are reported separately, which makes two
  // entries.
  duel.Winner().WinCount = 3;
  Play(duel.Packet);
  EXPECT_EQ(sent_, "row 0, row 1, row 2, strike, strike, end");
}

TEST_F(AttacksTest, HitEffectsStickToAHeroButNotToAClone) {
  // The clone goes first, so that the recorder cannot still hold what the hero's pass put there.
  for (const bool isClone : {true, false}) {
    Duel duel = MakeDuel();
    duel.Won().HitEffects = {{Effect::AppendHitEffectEachRoundBleeding, 5}};
    if (isClone) duel.Lost().HeroSlot.Hero.Clone = CloneState::Clone;
    Play(duel.Packet);
    EXPECT_EQ(kernel_.Get<HitEffectRecorder>().HasHitEffects(PlayerType::Opponent1), !isClone);
  }
}

TEST_F(AttacksTest, AForcedQuitInMidFlightLeavesNothingToLandLater) {
  Duel duel = MakeDuel();
  duel.Cast(duel.Won(), Effect::MagicAttack, 40);
  Store(duel.Packet);
  Replay().StartRoundBattleResultProcess();
  // The bound ends the loop if the phase never comes. The assertion below makes sure that
  // something is in flight, without which the rest would prove nothing.
  for (int frame = 0; frame < 1000 && Replay().GetPhase() != ReplayPhase::Magic; ++frame) Step(0.1f);
  ASSERT_TRUE(ShowsAnything());
  Replay().ForceQuit();
  EXPECT_FALSE(ShowsAnything());
  for (int second = 0; second < 3; ++second) kernel_.Get<SkillPanelGroup>().OnUpdate(1);
  // 850 is the blow alone, 50 past the shield; a late hit of 40 would make it 810.
  EXPECT_EQ(kernel_.Get<PlayerBattleResultInfoModel>().GetOpponentInfo().Hp.GetTarget(), 850);
}

// Every plate of a side at once, with long titles and totals, stays on the table: clear of both players' panels and
// of the buttons that share the lower corners with the player's stacks.
TEST_F(AttacksTest, EveryPlateOfASideStaysClearOfThePanelsAndTheButtons) {
  const auto rectOf = [](const UIViewBase& view, std::string_view name) {
    const Object* found = view.GetObject().Find(name);
    // An unknown name gives an empty rectangle, which overlaps nothing and would pass unseen; the
    // four ASSERTs below rule that out.
    return found ? found->Rect().WorldRect() : Rect{};
  };
  const auto overlaps = [](const Rect& a, const Rect& b) { return !a.Intersect(b).IsEmpty(); };
  const auto showAll = [this]<class Tag>(Tag*) {
    std::vector<Rect> plates;
    for (const auto kind : EnumValues<SkillPanelKind>()) {
      SkillPanelView& plate = kernel_.Get<SkillPanelsView, Tag>().Panel(kind);
      plate.SetTitle("Searing Reflect");
      plate.SetTotal("150");
      plate.Show();
    }
    // Places are read after this step and not in the first loop, so they are those of the full
    // stack.
    Step(1);
    for (const auto kind : EnumValues<SkillPanelKind>()) {
      plates.push_back(kernel_.Get<SkillPanelsView, Tag>().Panel(kind).GetRect().WorldRect());
    }
    return plates;
  };
  kernel_.Get<SelfPlayerInfoView>().Show();
  kernel_.Get<OpponentInfoView>().Show();
  kernel_.Get<UseEmoticonButtonView>().Show();
  kernel_.Get<SurrenderButtonView, OutsideSurrenderButtonTag>().Show();
  Step(1);
  const Rect selfPanel = rectOf(kernel_.Get<SelfPlayerInfoView>(), "body");
  const Rect opponentPanel = rectOf(kernel_.Get<OpponentInfoView>(), "body");
  const Rect chat = rectOf(kernel_.Get<UseEmoticonButtonView>(), "chat");
  const Rect surrender = rectOf(kernel_.Get<SurrenderButtonView, OutsideSurrenderButtonTag>(), "surrender");
  ASSERT_FALSE(selfPanel.IsEmpty());
  ASSERT_FALSE(opponentPanel.IsEmpty());
  ASSERT_FALSE(chat.IsEmpty());
  ASSERT_FALSE(surrender.IsEmpty());

  const std::vector<Rect> mine = showAll(static_cast<SelfView_Tag*>(nullptr));
  const std::vector<Rect> theirs = showAll(static_cast<OpponentView_Tag*>(nullptr));
  // The index doubles as the kind, which holds as long as the kinds count from 0 without gaps, in
  // the order of EnumValues.
  for (int index = 0; index < Count(mine); ++index) {
    SCOPED_TRACE(EnumName(static_cast<SkillPanelKind>(index)));
    EXPECT_FALSE(overlaps(mine[index], selfPanel) || overlaps(mine[index], opponentPanel));
    EXPECT_FALSE(overlaps(theirs[index], selfPanel) || overlaps(theirs[index], opponentPanel));
    EXPECT_FALSE(overlaps(mine[index], chat));
  }
  // The defender's stack of the player reaches the surrender button of a training battle only from its sixth plate.
  for (const auto kind : {SkillPanelKind::Absorb, SkillPanelKind::SearingReflect, SkillPanelKind::CurseMarkReflect,
                          SkillPanelKind::Reflect, SkillPanelKind::MagicReflect}) {
    EXPECT_FALSE(overlaps(mine[static_cast<int>(kind)], surrender)) << EnumName(kind);
  }
}

}  // namespace
}  // namespace zandrel
