/*
 * Gathers the portrait and skin keys of both players and loads them as two lists, reporting once
 * when both are done. A release raises a count that each preload compares with the value it
 * started from, so an overtaken preload stays silent.
 */
#include "battle/room/stage/battle_room_asset_key_preloader.h"

#include "battle/model/state/player_info.h"
#include "heroes/model/hero_ids.h"
#include "heroes/widgets/hero_portraits.h"
#include "skins/widgets/skin_assets.h"

namespace zandrel {

void BattleRoomAssetKeyPreloader::PreloadStartBattleAssets(Callback<> onPreloadEnd) {
  std::vector<std::string> portraits;
  std::vector<std::string> skins;
  for (const PlayerType side : kPlayerTypes) {
    const PlayerInfoData& player = playerInfo_->GetPlayerInfo(side);
    const int avatarId = HeroSkinIDConverter::GetHeroAvatarID(player.LeaderHeroID, player.HeroSkins);
    portraits.push_back(HeroPortraitAssetRepository::SpriteKey(avatarId));
    skins.push_back(PokerSkinAssetRepository::KeyOf(player.PokerSkinID));
    skins.push_back(SkillBoardSkinAssetRepository::KeyOf(player.SkillBoardSkinID, side));
  }
  // The copies of this callback share one counter, set to 2 before either load starts: a list that
  // is done at once brings it to 1 and can't report alone.
  const auto onLoaded = [this, onPreloadEnd, before = releaseCount_, lists = std::make_shared<int>(2)](const auto&) {
    if (--*lists == 0 && releaseCount_ == before) onPreloadEnd();
  };
  sprites_.LoadAssets("portraits", portraits, onLoaded);
  templates_.LoadAssets("skins", skins, onLoaded);
}

void BattleRoomAssetKeyPreloader::ReleaseAllLoadedAssets() {
  ++releaseCount_;
  sprites_.Release();
  templates_.Release();
}

}  // namespace zandrel
