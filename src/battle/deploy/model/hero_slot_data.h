// The record from which every hero card of a battle is drawn, with the one formula of the attack that it shows.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "battle/model/attack_colors.h"
#include "battle/model/records/battle_state.h"
#include "engine/sprites/sprite.h"
#include "framework/inject/inject.h"

namespace zandrel {

class BattleMainStateModel;
class CursedAmountProtocolModel;
class DeployOnHandHeroParser;
class DeployStatusAtkBuffLocalModel;
class GetHeroSkillEffectDefineProtocolModel;
class HeroParser;
class HeroSkinParser;
class LocalizationTextDefineModel;
class PlayerInfoProtocolModel;
class RoundCountsProtocolModel;

enum class HeroCardSlotPlace { Row0, Row1, Row2, Hand };

struct HeroCardSlotPlaceParser {
  static constexpr HeroCardSlotPlace GetHeroCardSlotPlace(int row) {
    return HasIndex(kRowTypes, row) ? static_cast<HeroCardSlotPlace>(row) : HeroCardSlotPlace::Hand;
  }
  static constexpr int GetRow(HeroCardSlotPlace place) {
    return place == HeroCardSlotPlace::Hand ? 0 : static_cast<int>(place);
  }
};

// A factor this close to 1 isn't worth showing.
constexpr bool CountsAsOne(float multi) { return multi >= 0.99f && multi <= 1.01f; }

struct BattleHeroCardSlotData {
  int HeroId = 0;
  Sprite HeroFrame;
  Sprite HeroTransStateFrame;
  Sprite HeroSprite;
  Sprite SkillIcon;
  bool HasMultiSkill = false;
  HeroCardSlotPlace SlotPlace = HeroCardSlotPlace::Hand;

  int HeroBaseAttack = 0;
  float BuffMulti = 1;
  float NerfMulti = 1;
  float RowMulti = 1;
  float PosBuffMulti = 1;
  bool DispatchIncAtk = false;
  bool DispatchDecAtk = false;
  bool Burn = false;
  float FinalAttack = 0;
  Color FinalAttackTextColor;

  bool Locked = false;
  int LockedNumber = 0;
  bool Cursed = false;
  int LastRoundCursedAmount = 0;
  int CurrentCursedAmount = 0;
  bool Blinded = false;
  bool Mad = false;
  bool Paralysis = false;
  bool Revenge = false;
  int CurrentRevengeValue = 0;
  bool AuraEffecter = false;
  bool AppendEffecter = false;

  zandrel::CloneState CloneState{};
  bool CanSwitchEvoState = false;
  HeroTransState EvolveState{};
  int EvoLv = 0;
};

// The kinds of effect that a hero's current skill displays.
class DisplayedEffectParser {
 public:
  std::vector<EffectType> GetEffectTypes(const HeroCard& hero) const;
  bool HasEffect(const HeroCard& hero, bool (*isOfFamily)(EffectType)) const;

 private:
  Inject<GetHeroSkillEffectDefineProtocolModel> effects_;
};

// Keeps nothing: a record shows the buffs, the round's factors and the auras in the hand as they are now.
class BattleHeroCardSlotDataBuilder {
 public:
  std::vector<BattleHeroCardSlotData> GetHandsSlotData(PlayerType playerType, std::span<const HeroSlot> slots) const;
  BattleHeroCardSlotData GetSingleSlotData(PlayerType playerType, const HeroSlot& slot, HeroCardSlotPlace place) const;
  int GetFinalAttack(PlayerType playerType, const HeroSlot& slot, HeroCardSlotPlace place) const;
  // From the hero tables alone.
  BattleHeroCardSlotData GetForTutorialSingleSlotData(int heroId, HeroCardSlotPlace place) const;

 private:
  void FillLooks_(BattleHeroCardSlotData& data, PlayerType playerType, const HeroCard& hero) const;
  void FillAttack_(BattleHeroCardSlotData& data, PlayerType playerType, const HeroSlot& slot) const;
  void FillPlace_(BattleHeroCardSlotData& data, PlayerType playerType) const;
  void FillBuffs_(BattleHeroCardSlotData& data, const HeroSlot& slot) const;

  Inject<HeroParser> heroes_;
  Inject<HeroSkinParser> skins_;
  Inject<DisplayedEffectParser> effects_;
  Inject<DeployStatusAtkBuffLocalModel> atkBuffs_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<BattleMainStateModel> state_;
  Inject<CursedAmountProtocolModel> curses_;
  Inject<RoundCountsProtocolModel> rounds_;
  Inject<DeployOnHandHeroParser> onHand_;
  Inject<HeroAttackTextColorParser> colors_;
  Inject<LimitValueDefine> limits_;
};

enum class NewDrawAnimType { Normal, ComBack, DrawEffect };

struct NewDealHeroAnimData {
  bool NeedDraw = false;
  NewDrawAnimType DrawAnimType{};
  std::string DrawHeroMsg;
};

class NewDealHeroAnimDataBuilder {
 public:
  // After the first round, the heroes that stayed fill the start of the hand.
  static bool IsDealt(int heroDeployIndex, bool isFirstRound) { return isFirstRound || heroDeployIndex >= kRowCount; }

  std::array<NewDealHeroAnimData, kHandHeroCount> GetData(bool isFirstRound) const;

 private:
  NewDealHeroAnimData Describe_(const HeroCard& hero) const;

  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<DisplayedEffectParser> effects_;
  Inject<LocalizationTextDefineModel> texts_;
};

// The one icon that stands for a row's position buffs.
struct RowPosBuffData {
  bool Active = false;
  bool IsMulti = false;
  Sprite BuffIcon;
};

}  // namespace zandrel
