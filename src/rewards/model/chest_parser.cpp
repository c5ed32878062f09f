/*
 * Answers what screens ask about chests by joining the chest tables with the player's arena rank
 * and the game's limits. Banners are split between two places by their id, and sounds by three
 * fixed lists of kinds. The tables are filled by ChestTablesLoader, so Load has to run before the
 * answers mean anything.
 */
#include "rewards/model/chest_parser.h"

#include <algorithm>

#include "app/model/arena_standing.h"
#include "framework/audio/clips.h"
#include "framework/localization/language.h"

namespace zandrel {
namespace {

// The last id of the first place: 99 goes there, and 100 goes to the second.
constexpr int kLastBannerOfFirstPlace = 99;

using enum ChestName;
// The three lists share no kind. A new kind has to join one of them, or GetSoundClip warns and
// plays the common sound.
constexpr ChestName kPlainChests[] = {Novice, Silver};
constexpr ChestName kFineChests[] = {Gold, Crown,  Magic,   Giant,     Common,  Rare,
                                     Epic, Legend, Special, Lightning, EpicPack};
constexpr ChestName kGrandChests[] = {Mystery,      Lucky,      Super,        Temple,    ArcaneNormal, ArcaneSuper,
                                      ArcaneTemple, HonorT1,    HonorT2,      HonorT3,   HonorT4,      HonorT0,
                                      ZeusHeroes,   EastHeroes, ArthurHeroes, OdinHeroes};

}  // namespace

ChestIconSettingTable::ChestIconSettingTable()
    : SpriteTable("store/chest_icons", "Not found ChestRankIcon. Type: {0}", LogLevelEnum::Fatal) {}

// This test and the one in GetBannerData2 are opposites, so an id never fills both places. For id
// 42 this returns the banner and the other returns an empty one.
GreatChestBannerData ChestBannerDataParser::GetBannerData(int chestBannerId) const {
  return chestBannerId <= kLastBannerOfFirstPlace ? Banner_(chestBannerId) : GreatChestBannerData();
}

GreatChestBannerData ChestBannerDataParser::GetBannerData2(int chestBannerId) const {
  return chestBannerId > kLastBannerOfFirstPlace ? Banner_(chestBannerId) : GreatChestBannerData();
}

GreatChestBannerData ChestBannerDataParser::Banner_(int id) const {
  // An id without a banner gives HasBanner false and empty texts, so callers can pass any id.
  if (!banners_->CheckHasBanner(id)) return {};
  return {.HasBanner = true, .Title = banners_->GetTitle(id), .SupplementMsg = banners_->GetSupplementMsg(id)};
}

const ChestDefineData& ChestParser::GetChestWithRank(ChestName chestName) const {
  return chests_->GetDefine(chestName, arena_->GetRank());
}

std::vector<ChestHeroAmountData> ChestParser::GetAllChestHeroAmountByRank(int rank) const {
  std::vector<ChestHeroAmountData> amounts;
  // Gives one entry for each chest listed at the rank, in the table's order, and an empty vector
  // if there are none.
  for (const ChestHeroIDData& chest : chests_->GetHeroIdAndChestType(rank)) {
    amounts.push_back({chest.ChestType, heroAwards_->GetHeroAmount(chest.HeroAwardId)});
  }
  return amounts;
}

int ChestParser::GetDisplayChestRank(int rank) const {
  // The cap also applies to the player's own rank. With a highest chest rank of 10, a rank of 0
  // for a player at 12 gives 10, and a rank of 4 stays 4.
  return std::min(rank == 0 ? arena_->GetRank() : rank, limits_->GetMaxChestRank());
}

SoundClip ChestParser::GetSoundClip(ChestName chestName) const {
  if (Contains(kGrandChests, chestName)) return SoundClip::MallChestHigher;
  if (Contains(kFineChests, chestName)) return SoundClip::MallChestMedium;
  // Plain chests and unlisted ones end with the same sound; only the unlisted ones are logged.
  if (!Contains(kPlainChests, chestName)) LogWarn(Format("chestName {0} have no Sound Clip", chestName));
  return SoundClip::MallChestCommon;
}

// The id is ignored: every hero pool chest has the same sound.
SoundClip ChestParser::GetHeroPoolChestSound(int) const { return SoundClip::MallChestHigher; }

void ChestTablesLoader::Load() {
  LoadChestDefines(*chests_, *credits_, *heroes_, *arcanes_);
  // The banner texts depend on the language and the path is read at each call, so Load must run
  // again after the language changes.
  banners_->Load(LanguageSetting::GetLocalizationRootPath() + "/Chest/LocalizationTierChestBannerDefine.csv");
}

}  // namespace zandrel
