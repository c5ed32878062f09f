// The kinds of chest.
#pragma once

#include "framework/records/enum_names.h"

namespace zandrel {

// These numbers travel in plain int fields, such as `AwardItemID` and `ChestID` of an `AutoChest`,
// where 2 means `Gold`; renumbering a member would change what such records mean. The values jump
// from 28 to 1000, so they can't serve as array indexes.
enum class ChestName {
  Novice = 0,
  Silver = 1,
  Gold = 2,
  Crown = 3,
  Magic = 4,
  Giant = 5,
  Mystery = 6,
  Common = 7,
  Rare = 8,
  Epic = 9,
  Legend = 10,
  Special = 11,
  Lightning = 12,
  Lucky = 13,
  Super = 14,
  Temple = 15,
  ArcaneNormal = 16,
  ArcaneSuper = 17,
  ArcaneTemple = 18,
  EpicPack = 19,
  HonorT1 = 20,
  HonorT2 = 21,
  HonorT3 = 22,
  HonorT4 = 23,
  // Numbered after `HonorT4`, so sorting by value doesn't put the T names in order.
  HonorT0 = 24,
  ZeusHeroes = 25,
  EastHeroes = 26,
  ArthurHeroes = 27,
  OdinHeroes = 28,
  SpecificHero1000 = 1000,
  SpecificHero1500 = 1500,
  FireChestNormal = 2000,
  FireChestLegend = 2001,
  FireChestArcane = 2002,
  FireChestLucky = 2003,
};
ENUM_NAMES(ChestName, Novice, Silver, Gold, Crown, Magic, Giant, Mystery, Common, Rare, Epic, Legend, Special,
           Lightning, Lucky, Super, Temple, ArcaneNormal, ArcaneSuper, ArcaneTemple, EpicPack, HonorT1, HonorT2,
           HonorT3, HonorT4, HonorT0, ZeusHeroes, EastHeroes, ArthurHeroes, OdinHeroes, SpecificHero1000,
           SpecificHero1500, FireChestNormal, FireChestLegend, FireChestArcane, FireChestLucky)

}  // namespace zandrel
