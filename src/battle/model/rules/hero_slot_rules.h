// Questions about the heroes in a hand: the buffs on their slots, and the auras that they give.
#pragma once

#include <set>
#include <span>
#include <vector>

#include "battle/model/records/round_result.h"

namespace zandrel {

struct PlayerInfoData;

struct BuffStates {
  bool IncAtk = false;
  bool DecAtk = false;
  bool LockSlot = false;
  bool Blinded = false;
  bool Mad = false;
  bool Curse = false;
  bool Paralysis = false;
  bool Revenge = false;

  void Reset() { *this = {}; }
  void SetBuffStatesByType(SlotBuffType type);
};

class AuraStates {
 public:
  bool operator[](AuraType type) const { return active_.contains(type); }
  void Set(AuraType type, bool active);  // Ignores NoAura and unknown types.

 private:
  std::set<AuraType> active_;
};

struct HeroSlotParseTool {
  using Slots = std::span<const HeroSlot>;

  static bool IsHeroHasBuff(const HeroSlot& slot, SlotBuffType type);
  static int GetHasBuffHeroAmount(Slots slots, SlotBuffType type);
  static bool HasAnyBuff(Slots slots);  // Revenge doesn't count.
  static BuffStates GetBuffStates(Slots slots);
  static int GetHeroBuffValueByAddMethod(const HeroSlot& slot, SlotBuffType type);  // Summed, then cut.
  static float GetHeroIncAtk(const HeroSlot& slot);
  static float GetHeroDecAtk(const HeroSlot& slot);
  static std::vector<int> GetLockedHeroIndex(Slots slots);
  static int GetMadTargetRow(const HeroSlot& slot);  // -1, logged, for a hero that isn't mad.
  static bool IsRowHeroMad(Slots slots, int row);

  // The heroes that stayed in the hand.
  static std::vector<HeroSlot> GetRemainHandHeroes(const PlayerInfoData& player, const RoundResult& result);
  static float GetTotalHeroCurseCount(Slots slots);
  static float GetPlayerCurseCount(const PlayerInfoData& player, const RoundResult& result, bool calculateAll);
  static std::vector<int> GetHeroCurseCountArray(Slots slots);  // Each curse cut, then summed.
  static std::vector<int> GetHeroId(Slots slots);
  // Logs the first difference.
  static bool CheckSlotsAreSame(Slots resumed, Slots local);
};

struct AuraParseTool {
  using Slots = std::span<const HeroSlot>;

  static const std::vector<AuraType>& NeedCheckAuras();
  static bool NeedApplyToSelf(AuraType type);
  static BuffType AuraParseToBuffType(AuraType type);
  static bool BuffIsAura(BuffType type);

  static bool IsHeroHasAura(const HeroSlot& slot, AuraType type);
  static bool HasAnyHeroGetAura(Slots slots, AuraType type);
  static bool HasAnyAura(const HeroSlot& slot);
  static bool HasAnyAura(Slots slots);
  static AuraStates GetAuraStates(Slots slots);

  // An aura without a value for its hero's level gives nothing.
  static float CalculateSingleHeroAuraValue(const HeroSlot& slot, AuraType type);
  static float CalculateAllHeroesAuraValue(Slots slots, AuraType type);
  // What the heroes lay on one row. `receivedBuffPlayer` is seen from the heroes' own side.
  static std::vector<PositionBuff> CreateAuraPosBuffs(Slots onHandHeroes, RowType row, PlayerType receivedBuffPlayer);
};

}  // namespace zandrel
