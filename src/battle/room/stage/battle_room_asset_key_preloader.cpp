#include "battle/room/stage/battle_room_asset_key_preloader.h"

#include "battle/model/state/player_info.h"
#include "heroes/model/hero_ids.h"
#include "heroes/widgets/hero_portraits.h"

namespace zandrel {

void BattleRoomAssetKeyPreloader::PreloadStartBattleAssets(Callback<> onPreloadEnd) {
  std::vector<std::string> keys;
  for (const PlayerType side : kPlayerTypes) {
    const PlayerInfoData& player = playerInfo_->GetPlayerInfo(side);
    const int avatarId = HeroSkinIDConverter::GetHeroAvatarID(player.LeaderHeroID, player.HeroSkins);
    keys.push_back(HeroPortraitAssetRepository::SpriteKey(avatarId));
    // TODO(battle/room): the side's card skin and skill board
  }
  sprites_.LoadAssets("players", keys, [this, onPreloadEnd, before = releaseCount_](const std::vector<Sprite>&) {
    if (releaseCount_ == before) onPreloadEnd();
  });
}

void BattleRoomAssetKeyPreloader::ReleaseAllLoadedAssets() {
  ++releaseCount_;
  sprites_.Release();
}

}  // namespace zandrel
