/*
 * Builds what a hero card displays: pictures, skill marks, attack and buffs, and also the
 * animation data for newly dealt heroes. GetSingleSlotData sets the id and place, then lets the
 * Fill methods add their parts; FillAttack_ calls FillPlace_ for a card on a row, so that the
 * row's factors are known before the final attack is worked out. GetFinalAttack runs the same
 * calculation, so both give the same number. The builders keep no results between calls and read
 * the state of the round from the models.
 */
#include "battle/deploy/model/hero_slot_data.h"

#include <algorithm>

#include "battle/deploy/model/hero_rows.h"
#include "battle/model/rules/buff_rules.h"
#include "battle/model/rules/hero_slot_rules.h"
#include "battle/model/state/player_info.h"
#include "battle/model/state/room_state.h"
#include "battle/model/state/rounds.h"
#include "battle/model/values/deploy_values.h"
#include "framework/localization/localization.h"
#include "heroes/model/hero_parser.h"
#include "heroes/model/hero_skills.h"
#include "heroes/model/hero_skins.h"

namespace zandrel {
namespace {

constexpr int kNoSkillId = -1;

// Empty for an effect without a message.
std::string_view DrawMessageKey(EffectType type) {
  // These are keys for the localization, not texts. They view string literals, so they stay valid
  // after the return.
  switch (type) {
    case EffectType::DrawEffectAddMana:
    case EffectType::DrawEffectAddManaByRounds:
      return "BattlecryEffectGainMana";
    case EffectType::DrawEffectAddSwitchCard:
      return "BattlecryEffectSwapCard";
    case EffectType::DrawEffectAddShield:
      return "BattlecryEffectGainShield";
    case EffectType::DrawEffectHeal:
      return "BattlecryEffectRestoreHP";
    case EffectType::DrawEffectAddRevengeEnergy:
      return "BattlecryEffectRevengeAccumulation";
    case EffectType::DrawEffectAllHeroATK:
      return "BattlecryEffectRiseAtk";
    case EffectType::DrawEffectAddCurseMaxAtkHero:
    case EffectType::DrawEffectAddCurseMinAtkHero:
    case EffectType::DrawEffectAddCurseRandomHero:
      return "BattlecryEffectAddCurse";
    default:
      return {};
  }
}

}  // namespace

std::vector<EffectType> DisplayedEffectParser::GetEffectTypes(const HeroCard& hero) const {
  std::vector<EffectType> types;
  // Only the displayed effects of the active skill group count. Their order is kept, and Describe_
  // depends on it when it picks a message.
  for (const int id : hero.Skill.GetDisplaySkillEffectIDs(hero.ActiveSkillGroup)) {
    types.push_back(effects_->GetDefine(id).EffectType);
  }
  return types;
}

bool DisplayedEffectParser::HasEffect(const HeroCard& hero, bool (*isOfFamily)(EffectType)) const {
  return std::ranges::any_of(GetEffectTypes(hero), isOfFamily);
}

std::vector<BattleHeroCardSlotData> BattleHeroCardSlotDataBuilder::GetHandsSlotData(
    PlayerType playerType, std::span<const HeroSlot> slots) const {
  std::vector<BattleHeroCardSlotData> hand;
  // Empty slots get an entry too, so positions in the result match those in the slots.
  for (const HeroSlot& slot : slots) hand.push_back(GetSingleSlotData(playerType, slot, HeroCardSlotPlace::Hand));
  return hand;
}

BattleHeroCardSlotData BattleHeroCardSlotDataBuilder::GetSingleSlotData(PlayerType playerType, const HeroSlot& slot,
                                                                        HeroCardSlotPlace place) const {
  const HeroCard& hero = slot.Hero;
  BattleHeroCardSlotData data{.HeroId = hero.HeroID, .SlotPlace = place};
  // An empty slot returns with just its id and place, before any table is asked about hero 0.
  if (hero.HeroID == 0) return data;
  FillLooks_(data, playerType, hero);
  FillAttack_(data, playerType, slot);
  FillBuffs_(data, slot);
  data.CloneState = hero.Clone;
  data.CanSwitchEvoState = hero.EvoLv > 0 && hero.Skill.SkillID != kNoSkillId && hero.Clone != CloneState::Clone;
  data.EvolveState = hero.EvoState;
  data.EvoLv = hero.EvoLv;
  return data;
}

int BattleHeroCardSlotDataBuilder::GetFinalAttack(PlayerType playerType, const HeroSlot& slot,
                                                  HeroCardSlotPlace place) const {
  // The place is all FillAttack_ needs from the data, as it decides whether the row's factors
  // count. FinalAttack is already whole, so ToInt only changes the type.
  BattleHeroCardSlotData data{.SlotPlace = place};
  FillAttack_(data, playerType, slot);
  return ToInt(data.FinalAttack);
}

BattleHeroCardSlotData BattleHeroCardSlotDataBuilder::GetForTutorialSingleSlotData(int heroId,
                                                                                   HeroCardSlotPlace place) const {
  // Everything comes from the hero tables, not from a player's slot. No buff or row factor enters,
  // so the final attack equals the base attack and the colour is the one for a factor of 1.
  const HeroStatusInformation detail = heroes_->GetHeroDetail(heroId, HeroTransState::Normal);
  return {.HeroId = heroId,
          .HeroFrame = heroes_->GetHeroInfo(heroId, HeroTransState::Normal).HeroBattleFrame,
          .HeroSprite = skins_->GetSelfHeroHeadIcon(heroId),
          .SkillIcon = detail.Skill.SkillIcon,
          .HasMultiSkill = detail.Skill.SkillEffects.size() > 1,
          .SlotPlace = place,
          .HeroBaseAttack = detail.Attack,
          .FinalAttack = static_cast<float>(detail.Attack),
          .FinalAttackTextColor = colors_->GetHeroAttackColor(1.f)};
}

void BattleHeroCardSlotDataBuilder::FillLooks_(BattleHeroCardSlotData& data, PlayerType playerType,
                                               const HeroCard& hero) const {
  // Asked for the Normal state in every case, since this record also holds the frame for the trans
  // state.
  const HeroContentInformation frames = heroes_->GetHeroInfo(hero.HeroID, HeroTransState::Normal);
  const HeroSkillData skill = heroes_->GetHeroSkillDataBySkillId(hero.Lv, hero.SkillID);
  const bool isClone = hero.Clone == CloneState::Clone;
  data.HeroFrame = isClone ? frames.HeroCloneFrame : frames.HeroBattleFrame;
  data.HeroTransStateFrame = isClone ? frames.HeroCloneTransStateFrame : frames.HeroTransStateFrame;
  // The skins are those of the card's owner, so the same hero may look different on the two sides.
  data.HeroSprite = skins_->GetHeroHeadIcon(hero.HeroID, playerInfo_->GetPlayerInfo(playerType).HeroSkins);
  data.SkillIcon = skill.SkillIcon;
  data.HasMultiSkill = skill.SkillEffects.size() > 1;
  data.AppendEffecter = effects_->HasEffect(hero, HeroSkillEffectTypeParseTool::CheckIsAppendHitEffect);
}

// The server rounds the slot's share, then applies the row's factors and cuts: the order matters.
void BattleHeroCardSlotDataBuilder::FillAttack_(BattleHeroCardSlotData& data, PlayerType playerType,
                                                const HeroSlot& slot) const {
  // Outside the deploy phase both stay 1, and neither the round's factors nor the auras of the
  // hand change the attack.
  float roundBuff = 1;
  float roundNerf = 1;
  if (state_->GetCurrentState() == BattleState::DeployCard) {
    // Placing one of the player's own heroes takes its aura out of this product, so a move can
    // change the attack of other cards as well.
    const std::vector<HeroSlot> onHand = onHand_->GetOnHandHeroes(playerType);
    roundBuff = atkBuffs_->GetBuffMulti(playerType) *
                AuraParseTool::CalculateAllHeroesAuraValue(onHand, AuraType::AuraRiseBattleHeroAtk);
    roundNerf = atkBuffs_->GetNerfMulti(playerType);
  }
  data.HeroBaseAttack = slot.Hero.Attack;
  // The limit caps the slot's and the round's increase together, before the nerf. With a limit of
  // 3, increases of 2 and 2 give 3, and a nerf of 0.5 then leaves 1.5 instead of 2.
  data.BuffMulti = std::min(limits_->IncAtkMultiLimit, HeroSlotParseTool::GetHeroIncAtk(slot) * roundBuff);
  data.NerfMulti = HeroSlotParseTool::GetHeroDecAtk(slot) * roundNerf;
  // A card in the hand stands on no row, so its row factors keep their defaults.
  if (data.SlotPlace != HeroCardSlotPlace::Hand) FillPlace_(data, playerType);

  const float slotMulti = data.BuffMulti * data.NerfMulti;
  // An attack of 35 with a slot factor of 1.25 is 43.75 and rounds to 44; a row factor of 1.5 then
  // gives 66. Without the rounding in between it would be 65.625, cut to 65.
  const auto slotAttack = static_cast<float>(RoundToInt(slotMulti * static_cast<float>(slot.Hero.Attack)));
  // The parentheses fix the order of the float products. Another grouping could land just below a
  // whole number and be cut to one less.
  data.FinalAttack = static_cast<float>(ToInt(data.PosBuffMulti * (data.RowMulti * slotAttack)));
  // The colour goes by the unrounded factors, so a change too small to move the number is still
  // passed on.
  data.FinalAttackTextColor = colors_->GetHeroAttackColor(slotMulti * data.RowMulti * data.PosBuffMulti);
}

void BattleHeroCardSlotDataBuilder::FillPlace_(BattleHeroCardSlotData& data, PlayerType playerType) const {
  const PlayerInfoData& player = playerInfo_->GetPlayerInfo(playerType);
  const int row = HeroCardSlotPlaceParser::GetRow(data.SlotPlace);
  const std::vector<PositionBuff>& buffs = player.PosBuffInfo.RowState(kRowTypes[row]);
  // The mastery list may have no entry for this row, and RowMulti then keeps its default.
  if (HasIndex(player.MasteryEffect.IncRowAtk, row)) data.RowMulti = player.MasteryEffect.IncRowAtk[row];
  data.PosBuffMulti = PosBuffParser::GetFinalAtkMulti(buffs);
  // The marks go by each cause, not by the net result: a row with both an increase and a decrease
  // sets both, even if they cancel out.
  data.DispatchIncAtk = data.RowMulti > 1 || PosBuffParser::CheckHasPosBuffByType(buffs, PosBuffType::IncAtk);
  data.DispatchDecAtk = data.RowMulti < 1 || PosBuffParser::CheckHasPosBuffByType(buffs, PosBuffType::DecAtk);
  data.Burn = PosBuffParser::CheckHasPosBuffByType(buffs, PosBuffType::Burn);
}

void BattleHeroCardSlotDataBuilder::FillBuffs_(BattleHeroCardSlotData& data, const HeroSlot& slot) const {
  const BuffStates buffs = HeroSlotParseTool::GetBuffStates({&slot, 1});
  const int round = rounds_->GetRoundCounts();
  data.Locked = buffs.LockSlot;
  data.LockedNumber = HeroSlotParseTool::GetHeroBuffValueByAddMethod(slot, SlotBuffType::BuffLockSlot);
  data.Cursed = buffs.Curse;
  // The first round has no round before it to ask about, so the amount is 0.
  data.LastRoundCursedAmount = round > 1 ? curses_->GetCursedAmount(round - 1, slot.Hero.HeroID) : 0;
  data.CurrentCursedAmount = HeroSlotParseTool::GetHeroBuffValueByAddMethod(slot, SlotBuffType::BuffCurse);
  data.Blinded = buffs.Blinded;
  data.Mad = buffs.Mad;
  data.Paralysis = buffs.Paralysis;
  data.Revenge = buffs.Revenge;
  data.CurrentRevengeValue = HeroSlotParseTool::GetHeroBuffValueByAddMethod(slot, SlotBuffType::BuffRevenge);
  data.AuraEffecter = AuraParseTool::HasAnyAura(slot);
}

std::array<NewDealHeroAnimData, kHandHeroCount> NewDealHeroAnimDataBuilder::GetData(bool isFirstRound) const {
  const std::vector<HeroSlot>& hand = playerInfo_->GetSelfInfo().HeroSlots;
  std::array<NewDealHeroAnimData, kHandHeroCount> data;
  for (int index = 0; index < kHandHeroCount; ++index) {
    // An empty slot, or one that wasn't dealt, keeps a default entry, so the array lines up with
    // the hand. HandHasHero comes first because it also covers a hand shorter than the array.
    if (HandHasHero(hand, index) && IsDealt(index, isFirstRound)) data[index] = Describe_(hand[index].Hero);
  }
  return data;
}

NewDealHeroAnimData NewDealHeroAnimDataBuilder::Describe_(const HeroCard& hero) const {
  // A draw effect outranks a return: a hero with both gets the DrawEffect animation, and
  // ComeBackHeroes isn't consulted.
  if (!effects_->HasEffect(hero, HeroSkillEffectTypeParseTool::CheckIsDrawEffect)) {
    const bool cameBack = FindBy(playerInfo_->GetSelfInfo().ComeBackHeroes, &HeroCard::HeroID, hero.HeroID);
    return {true, cameBack ? NewDrawAnimType::ComBack : NewDrawAnimType::Normal, {}};
  }
  for (const EffectType type : effects_->GetEffectTypes(hero)) {
    const std::string_view key = DrawMessageKey(type);
    // The first effect with a message wins, and later ones aren't shown.
    if (!key.empty()) return {true, NewDrawAnimType::DrawEffect, texts_->GetTextByKey(key)};
  }
  // Reached when none of the displayed effects has a message. The animation type stays DrawEffect,
  // with an empty text.
  return {true, NewDrawAnimType::DrawEffect, {}};
}

}  // namespace zandrel
