// What screens ask about chests: their icons, banners and sounds, and the chests of the player's rank.
#pragma once

#include <string>
#include <vector>

#include "app/model/game_system_define.h"
#include "framework/files/sprite_table.h"
#include "framework/inject/inject.h"
#include "rewards/model/chest_tables.h"

namespace zandrel {

class GetArenaRankProtocolModel;
enum class SoundClip;

class ChestIconSettingTable : public SpriteTable {
 public:
  ChestIconSettingTable();

  Sprite GetChestRankIcon(ChestName type) const { return Get(type); }
  Sprite GetChestRankIcon(int number) const { return Get(ChestKindOfNumber(number)); }
};

struct IconSettingTable {
  Sprite ArcaneIcon{"awards/arcane"};
};

struct GreatChestBannerData {
  bool HasBanner = false;
  std::string Title;
  std::string SupplementMsg;
};

// The chest dialog has two places for a banner. A banner's id says which one it takes.
class ChestBannerDataParser {
 public:
  GreatChestBannerData GetBannerData(int chestBannerId) const;
  GreatChestBannerData GetBannerData2(int chestBannerId) const;

 private:
  GreatChestBannerData Banner_(int id) const;

  Inject<ChestBannerTable> banners_;
};

struct ChestHeroAmountData {
  ChestName ChestType = ChestName::Novice;
  int HeroAmount = 0;
};

class ChestParser {
 public:
  const ChestDefineData& GetChestWithRank(ChestName chestName) const;  // At the player's rank.
  std::vector<ChestHeroAmountData> GetAllChestHeroAmountByRank(int rank) const;
  int GetDisplayChestRank(int rank) const;  // 0 stands for the player's rank.

  SoundClip GetSoundClip(ChestName chestName) const;
  SoundClip GetSoundClipByChestId(int chestId) const { return GetSoundClip(chests_->GetTypeById(chestId)); }
  SoundClip GetHeroPoolChestSound(int chestId) const;

 private:
  Inject<ChestDefineTable> chests_;
  Inject<ChestHeroAwardDefineTable> heroAwards_;
  Inject<GetArenaRankProtocolModel> arena_;
  Inject<GetGameSystemDefineProtocolModel> limits_;
};

class ChestTablesLoader {
 public:
  // Every table, in the current language. Throws if one is damaged.
  void Load();

 private:
  Inject<ChestDefineTable> chests_;
  Inject<ChestCreditAwardDefineTable> credits_;
  Inject<ChestHeroAwardDefineTable> heroes_;
  Inject<ChestArcaneAwardDefineTable> arcanes_;
  Inject<ChestBannerTable> banners_;
};

}  // namespace zandrel
