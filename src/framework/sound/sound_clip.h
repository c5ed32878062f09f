// The catalogue of sound effects. Each has a recipe of the same name in content/sound/effects.txt.
#pragma once

#include "framework/records/enum_names.h"

namespace zandrel {

// clang-format off
enum class SoundClip {
  // The values are implicit: None is 0 and each later name is one more, up to PosBuffGetCleanBuff
  // at 184. JSON records write this number unless the field is marked AsName, so a name added or
  // removed before the end renumbers all that follow, and numbers already stored then mean other
  // clips. The underlying type must stay the default int, because button_sound_player.h declares
  // the enum ahead without naming one.
  None, Icon, ScaleUI, Yes, No, BestYes, Bet, ChangePages, PetRoomGetItem, NormalButton, SearchPlayersOver,
  TimeCountDown, SpecialPokerCard, Spread, CompareWin, ManActiveSkill, WomanActiveSkill, SkillImprisoned,
  EnemyActiveSkill, AttackValueUp, MagicFly, ReflectFly, StealHpFly, AddHP, AddShield, AddPokerMona, SwitchCardShowUp,
  SkillCopy, SkillIncAtk, SkillDecAtk, SkillLockSlot, LockSlotShow, NewRoundMana, DeployAttackUp, DeployAttackDown,
  DeployChangeCard, SendPoker, ShieldAbsorb, AbsorbTransformation, ShowEmoticon, TalentHealing, TalentShield,
  // The digit in a name isn't its value: ArcaneSkill_0 is 44, ArcaneSkill_1 is 45 and
  // ArcaneSkill_2 is 46. Adding an index to ArcaneSkill_0 works only while the three stay adjacent
  // and in this order.
  ArcaneUseSkill, ArcaneOpponent, ArcaneSkill_0, ArcaneSkill_1, ArcaneSkill_2, HeroAttack, StrikeAttack, BattleWin,
  BattleLose, MallPass, MallCommodity, MallNewGift, PayCurrency, PayCash, MallChestHigher, MallChestMedium,
  MallChestCommon, GetCoin, GetDiamond, CoinDiamondUp, GiveCard, CardUp, ChestDrop, ChestOpen, EpicCard, LegendCard,
  PokerShow, LevelUp, TutorialNoise1, TutorialNoise2, TutorialNoise3, TutorialSwordFight, SkillBlinded,
  SkillBlindedCard, SkillDeBuff, SkillRemoveBuff, SkillBack, SkillBlindPoker, SkillLockPoker, SkillLockArcane,
  SkillMadHero, RelaySkillIncAtkFlyOut, RelaySkillIncAtkFlyIn, SkillCopyHand, SkillCurseHero, SkillBlessHero,
  SkillCurseHeroDamage, SkillBlessHeroHealing, PierceShield, Pierce, SkillLockSwitchPoker, OccupiedStrongholdAnim,
  StrongholdClear, CrusadeRating, GuildWarBattleResult, GetEventCoin, PosBuffTriggerSkill, PosBuffBurn,
  // ActivitySlot_06 is 101 and ActivitySlot_09 is 102, neighbours despite the gap in their
  // suffixes, so the suffix can't serve as an offset.
  PosBuffBurnAttack, ActivitySlot_06, ActivitySlot_09, PosBuffMagicAttackEnhance, PosBuffReflectEnhance,
  PosBuffLifeStealEnhance, SkillProtection, SkillConcentration, SkillProtectionShield, SkillConcentrationMana,
  // GuildShop_1 is 112 and GuildShopBuy_1 is 114. The Honor, Event and CountryEvent shops are laid
  // out alike, with the Buy clip two after the shop clip of the same suffix: 126 and 128, 161 and
  // 163, 180 and 182.
  GetMateria, GuildWelcome, GuildShop_1, GuildShop_2, GuildShopBuy_1, GuildShopBuy_2, SkillParalysis,
  SkillParalysisAttack, SkillBarrier, SkillBarrierStart, ShieldBreakingFly, GetSkinCoin, SkillBloodMutation,
  // HonorShopBuy_1 is 128, the first value that a signed byte can't hold.
  SkillConfession, SkillConfessionMana, GetHonorCoin, HonorShop_1, HonorShop_2, HonorShopBuy_1, HonorShopBuy_2,
  ContestBattleStart, ContestBattleEnd, PosBuffPokerSumEnhance, SkillDeBuffWard, SkillDeBuffWardEffect,
  // SearingFly is 136 but SearingReflectFly is 139, whereas CurseMarkFly at 140 and
  // CurseMarkReflectFly at 141 are adjacent. No fixed offset leads from a clip to its reflected
  // one, so name both.
  PosBuffWeakenMagicAttack, SearingFly, SwapHandOnce, SwapHandTwice, SearingReflectFly, CurseMarkFly,
  CurseMarkReflectFly, EventLittleMaryRun, EventLittleMaryStop, ImprisonSkillWhenCardPointHigher,
  ImprisonSkillWhenRankClassHigher, ShowWeakenAttackEffect, StartWeakenAttackEffect, SwitchConversionSkill,
  SkillAccumulateVengeance, SkillWeakenCurse, SkillEnhanceCurse, SkillWeakenCurseEffect, SkillEnhanceCurseEffect,
  PosBuffReduceMagicDamage, AuraRiseBattleHeroAtk, AuraWeakenCurseDamage, PosBuffHealEnhance, PosBuffShieldEnhance,
  AuraAddSwitchPokerCard, AuraIncMana, EventShop_1, EventShop_2, EventShopBuy_1, EventShopBuy_2, EvolveStore_Enter1,
  EvolveStore_Enter2, EvolveStore_Exit1, EvolveStore_Exit2, PosBuffBurnEnhance, PosBuffSearingEnhance, WeaponBleeding,
  WeaponReduceShield, WeaponReduceMana, AuraEnhanceAddHeal, AuraEnhanceAddShield, AuraReduceAddHeal,
  AuraReduceAddShield, PosBuffReduceAddHeal, PosBuffReduceAddShield, CountryEventShop_1, CountryEventShop_2,
  // Adding new names after the last one keeps the values 0 to 184 as they are.
  // ValueRef::TryStoreInteger tests only the range of the integer type, so it would store 185
  // although no clip has that value.
  CountryEventShopBuy_1, CountryEventShopBuy_2, PosBuffGetCleanBuff
};
// Repeats the enum's names in the enum's order, so a change to one list needs the same change in
// the other. ValueRef takes its name table from here: ToPlainText gives a clip's name instead of
// its number, and TryParseInteger looks a text up in the table first. Renaming a clip therefore
// changes its text form, while its number stays.
ENUM_NAMES(SoundClip,
  None, Icon, ScaleUI, Yes, No, BestYes, Bet, ChangePages, PetRoomGetItem, NormalButton, SearchPlayersOver,
  TimeCountDown, SpecialPokerCard, Spread, CompareWin, ManActiveSkill, WomanActiveSkill, SkillImprisoned,
  EnemyActiveSkill, AttackValueUp, MagicFly, ReflectFly, StealHpFly, AddHP, AddShield, AddPokerMona, SwitchCardShowUp,
  SkillCopy, SkillIncAtk, SkillDecAtk, SkillLockSlot, LockSlotShow, NewRoundMana, DeployAttackUp, DeployAttackDown,
  DeployChangeCard, SendPoker, ShieldAbsorb, AbsorbTransformation, ShowEmoticon, TalentHealing, TalentShield,
  ArcaneUseSkill, ArcaneOpponent, ArcaneSkill_0, ArcaneSkill_1, ArcaneSkill_2, HeroAttack, StrikeAttack, BattleWin,
  BattleLose, MallPass, MallCommodity, MallNewGift, PayCurrency, PayCash, MallChestHigher, MallChestMedium,
  MallChestCommon, GetCoin, GetDiamond, CoinDiamondUp, GiveCard, CardUp, ChestDrop, ChestOpen, EpicCard, LegendCard,
  PokerShow, LevelUp, TutorialNoise1, TutorialNoise2, TutorialNoise3, TutorialSwordFight, SkillBlinded,
  SkillBlindedCard, SkillDeBuff, SkillRemoveBuff, SkillBack, SkillBlindPoker, SkillLockPoker, SkillLockArcane,
  SkillMadHero, RelaySkillIncAtkFlyOut, RelaySkillIncAtkFlyIn, SkillCopyHand, SkillCurseHero, SkillBlessHero,
  SkillCurseHeroDamage, SkillBlessHeroHealing, PierceShield, Pierce, SkillLockSwitchPoker, OccupiedStrongholdAnim,
  StrongholdClear, CrusadeRating, GuildWarBattleResult, GetEventCoin, PosBuffTriggerSkill, PosBuffBurn,
  PosBuffBurnAttack, ActivitySlot_06, ActivitySlot_09, PosBuffMagicAttackEnhance, PosBuffReflectEnhance,
  PosBuffLifeStealEnhance, SkillProtection, SkillConcentration, SkillProtectionShield, SkillConcentrationMana,
  GetMateria, GuildWelcome, GuildShop_1, GuildShop_2, GuildShopBuy_1, GuildShopBuy_2, SkillParalysis,
  SkillParalysisAttack, SkillBarrier, SkillBarrierStart, ShieldBreakingFly, GetSkinCoin, SkillBloodMutation,
  SkillConfession, SkillConfessionMana, GetHonorCoin, HonorShop_1, HonorShop_2, HonorShopBuy_1, HonorShopBuy_2,
  ContestBattleStart, ContestBattleEnd, PosBuffPokerSumEnhance, SkillDeBuffWard, SkillDeBuffWardEffect,
  PosBuffWeakenMagicAttack, SearingFly, SwapHandOnce, SwapHandTwice, SearingReflectFly, CurseMarkFly,
  CurseMarkReflectFly, EventLittleMaryRun, EventLittleMaryStop, ImprisonSkillWhenCardPointHigher,
  ImprisonSkillWhenRankClassHigher, ShowWeakenAttackEffect, StartWeakenAttackEffect, SwitchConversionSkill,
  SkillAccumulateVengeance, SkillWeakenCurse, SkillEnhanceCurse, SkillWeakenCurseEffect, SkillEnhanceCurseEffect,
  PosBuffReduceMagicDamage, AuraRiseBattleHeroAtk, AuraWeakenCurseDamage, PosBuffHealEnhance, PosBuffShieldEnhance,
  AuraAddSwitchPokerCard, AuraIncMana, EventShop_1, EventShop_2, EventShopBuy_1, EventShopBuy_2, EvolveStore_Enter1,
  EvolveStore_Enter2, EvolveStore_Exit1, EvolveStore_Exit2, PosBuffBurnEnhance, PosBuffSearingEnhance, WeaponBleeding,
  WeaponReduceShield, WeaponReduceMana, AuraEnhanceAddHeal, AuraEnhanceAddShield, AuraReduceAddHeal,
  AuraReduceAddShield, PosBuffReduceAddHeal, PosBuffReduceAddShield, CountryEventShop_1, CountryEventShop_2,
  CountryEventShopBuy_1, CountryEventShopBuy_2, PosBuffGetCleanBuff)
// clang-format on

}  // namespace zandrel
