/*
 * Writes a local hint for a granted hero, arcane or battle skin, picking the store by award type;
 * other types leave no hint.
 */
#include "rewards/claim/notification_goods_facade.h"

#include "boosts/model/arcane_parser.h"
#include "boosts/model/player_arcanes.h"
#include "heroes/model/hero_parser.h"
#include "heroes/model/player_heroes.h"
#include "rewards/model/award_types.h"
#include "skins/model/player_skins.h"
#include "skins/model/skin_lookups.h"
#include "skins/widgets/skin_assets.h"

namespace zandrel {

void NotificationGoodsFacade::RecordGoodsHintToLocal(const AwardDefine& award) {
  const int id = award.AwardItemID;
  switch (award.Type()) {
    case CommonAwardType::Hero:
      // An ID that is no longer new gets no hint, so a duplicate leaves none.
      if (heroes_->IsHeroNew(id)) heroHints_->WriteNewHeroData(id);
      break;
    case CommonAwardType::Arcane:
      // Recorded without a test for newness, and with the granted number as well as the ID.
      arcaneTips_->RecordBasicArcaneInfo(
          arcanes_->GetBasicArcaneInfoFromAward(static_cast<ArcaneIDType>(id), award.AwardNumber));
      break;
    case CommonAwardType::PokerSkin:
      if (cardSkins_->IsSkinNew(id)) cardSkinTips_->RecordNeedTipSkinID(id);
      break;
    case CommonAwardType::SkillBoardSkin:
      if (boardSkins_->IsSkinNew(id)) boardSkinTips_->RecordNeedTipSkinID(id);
      break;
    default:
      break;
  }
}

}  // namespace zandrel
