// A battle of the local server's combat rules, a round at a time. Every hero has 200 attack, 200 life and 30 shield.
#pragma once

#include <gmock/gmock.h>

#include <array>
#include <optional>
#include <vector>

#include "battle/model/records/server_packets.h"
#include "battle/model/rules/hero_slot_rules.h"
#include "devserver/battle/rules/arcanes.h"
#include "devserver/battle/rules/clash.h"
#include "devserver/battle/rules/lasting_effects.h"
#include "devserver/battle/rules/round_opening.h"
#include "devserver/boosts/arcanes.h"

namespace zandrel::devserver {

class MatchRulesTest : public testing::Test {
 protected:
  using Outcomes = std::array<std::optional<BattleResult>, kRowCount>;
  using Numbers = std::array<int, 4>;  // Own life and shield, then the enemy's.

  static constexpr int kPlain = 0;  // A hero without a skill.
  // The back row is a straight with a sum of 40, two hearts and two clubs; the front row's sum is 9.
  static constexpr const char* kOwnDeal = "2s 3s 4d ks kd 5d 2d 3h 6h 7h 8c 9c ts";
  static constexpr const char* kEnemyDeal = "2c 3c 5h qs qd 4s 6s 7s 7d 8d 9h tc jc";

  // The heroes are the hand's first slots; the rest of each deck is plain.
  void Start(std::vector<int> own, std::vector<int> enemy = {}) {
    for (const int index : kPlayerIndexes) {
      std::vector<int>& ids = index == 0 ? own : enemy;
      ids.resize(13, kPlain);
      Loadout& loadout = At(setup_.Loadouts, index);
      loadout.IsDrawnInOrder = true;
      loadout.Deck.Heroes.clear();
      for (const int id : ids) loadout.Deck.Heroes.push_back(Hero(id));
    }
    battle_.emplace(rules_, setup_, 1);
    Open();
  }

  BattleHero Hero(int id) const {
    BattleHero hero = catalog_.MakeBattleHero(id == kPlain ? 10013 : id, 1, 1, form_);
    if (id == kPlain) hero.Skill = catalog_.Skill(80001);
    hero.Attack = hero.Hp = 200;
    hero.Shield = 30;
    return hero;
  }

  void Open() {
    Own().Fixed.Deal = PokerCardTool::ParseCards(kOwnDeal);
    Enemy().Fixed.Deal = PokerCardTool::ParseCards(kEnemyDeal);
    OpenRound(*battle_);
  }

  void Wound() {
    for (Side& side : battle_->Sides) {
      side.State.CurrentHP = 2000;
      side.State.CurrentShield = 100;
    }
  }

  // Both put their first three heroes on the rows. The own side has 60 s left, the enemy 40.
  void Fight(Outcomes outcomes, std::array<int, kRowCount> ownHeroes = {0, 1, 2}) {
    Own().Fixed.Outcomes = outcomes;
    ASSERT_TRUE(FinishArrangement(Own(), std::vector(Own().Round.Cards), ownHeroes, 60));
    ASSERT_TRUE(FinishArrangement(Enemy(), std::vector(Enemy().Round.Cards), std::array{0, 1, 2}, 40));
    result_ = ResolveRound(*battle_);
  }

  void Carry(int index, ArcaneIDType id) { At(setup_.Loadouts, index).Deck.Arcane = boosts_.ArcaneEffect(id, 1); }
  Side& Own() { return (*battle_)[0]; }
  Side& Enemy() { return (*battle_)[1]; }
  const RowResult& Row(int index, int row) const { return At(At(result_.RoundBattleResults, index).RowResults, row); }
  Numbers Now() {
    return {Own().State.CurrentHP, Own().State.CurrentShield, Enemy().State.CurrentHP, Enemy().State.CurrentShield};
  }
  static int Total(const Side& side, SlotBuffType type) {
    int total = 0;
    for (const HeroSlot& slot : side.State.HeroSlots)
      total += HeroSlotParseTool::GetHeroBuffValueByAddMethod(slot, type);
    return total;
  }

  HeroCatalog catalog_;
  BoostCatalog boosts_;
  Rulebook rules_{catalog_};
  BattleSetup setup_;
  HeroTransState form_ = HeroTransState::Normal;
  std::optional<Battle> battle_;
  RoundBattleResultPacket result_;
};

}  // namespace zandrel::devserver
