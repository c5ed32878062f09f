/*
 * Answers how an award looks and what it is called, and builds the tiles that show it. Icons and
 * messages come from the content processor, most names from the store, and taps on chests go to a
 * registered callback. `FillTile` holds the rules for each kind of award;
 * `GetInteractiveAwardObject` makes a tile and fills it through that method, and the claim state
 * views in turn are built around such a tile.
 */
#include "rewards/common_award_observer.h"

#include "app/store_observer.h"
#include "chat/model/emoticon_setting_table.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "rewards/model/award_types.h"
#include "rewards/widgets/award_views.h"

namespace zandrel {

AwardContentData CommonAwardObserver::GetAwardContentData(const StandardCommonAwardData& award) const {
  return contents_->GetAwardContentData(award);
}

AwardContentData CommonAwardObserver::GetItemLevelContentData(const StandardCommonItemLevelData& item) const {
  return contents_->GetLevelContentData(item);
}

Sprite CommonAwardObserver::GetAwardHintIcon(CommonAwardType type) const {
  return contents_->GetAwardHintContentData(type);
}

std::string CommonAwardObserver::GetAwardName(const StandardCommonAwardData& award) const {
  switch (award.AwardType) {
    case CommonAwardType::Chest:
      // A chest's content message is already its name, so the store is not asked.
      return GetAwardContentData(award).AwardMessage;
    case CommonAwardType::Emoticon:
      // One shared name for every emoticon, whatever its item.
      return texts_->GetTextByKey("EmoticonAwardName");
    case CommonAwardType::DrawHero:  // Its item is a packet, not a hero.
      // Asks for the legend hero with item 0, because passing the packet's id as a hero's would
      // look up the wrong goods.
      return store_->GetGoodsName({CommonAwardType::LegendHero, 0});
    default:
      return store_->GetGoodsName({award.AwardType, award.ItemId});
  }
}

CommonAwardType CommonAwardObserver::ParseHeroTypeWithCommon(HeroRarity rarity) {
  return HeroRarityConverter::GetAwardType(rarity);
}

void CommonAwardObserver::FillTile(AwardTileView& tile, const StandardCommonAwardData& award,
                                   Callback<> onClick) const {
  AwardContentData content = GetAwardContentData(award);
  // Three chests show "x3" and a single one shows no text.
  if (IsChestAward(award.AwardType)) {
    // A chest's message is its name, for which the tile has no room.
    content.AwardMessage = award.Count > 1 ? Format("x{0}", award.Count) : "";
    // The caller's own action wins. Without one, and with a listener registered, a tap passes on a
    // copy of the award and the position read at the time of the tap. The lambda holds the tile by
    // reference, so the tile must live as long as its click action.
    if (!onClick && onChestTapped_) {
      onClick = [this, award, &tile] { onChestTapped_(award, tile.GetRect().WorldPosition()); };
    }
  } else if (award.AwardType == CommonAwardType::Emoticon) {
    // The capture copies the caller's action before `onClick` is overwritten, so the inner call
    // runs that action and not this lambda again. The motion is looked up once, when the tile is
    // filled.
    onClick = [&tile, motion = emoticons_->GetMotionEmoticonTemplate(award.ItemId), onClick] {
      tile.PlayEmoticon(motion);
      onClick();
    };
  } else if (award.AwardType == CommonAwardType::DrawHero) {
    // The plain frame promises no rarity.
    content.FrameIcon = GetAwardContentData({CommonAwardType::Credit, 0, award.Count}).FrameIcon;
  }
  tile.SetContent(content);
  // Registered last, after the branches above have settled which action the tile gets.
  tile.RegisterOnClick(std::move(onClick));
}

Object& CommonAwardObserver::GetInteractiveAwardObject(const StandardCommonAwardData& award, Callback<> onClick) const {
  Object& object = Instantiate(AwardTileView::kTemplate);
  AwardTileView& tile = *object.Get<AwardTileView>();
  // The tile is set up before it is filled, since filling writes to its parts.
  tile.SetUp();
  FillTile(tile, award, std::move(onClick));
  return object;
}

Object& CommonAwardObserver::GetAwardStoreObject(const StandardCommonAwardData& award) const {
  return storeHooks_->GetAwardStoreObject(award);
}

ClaimAwardStateContentView& ClaimAwardContentInstanter::InstantiateClaimStateView(const AwardDefine& award,
                                                                                  ClaimAwardState state,
                                                                                  Callback<> onClick,
                                                                                  Object& parent) const {
  auto& view = BuildView<ClaimAwardStateContentView>(ClaimAwardStateContentView::kTemplate, parent);
  // The click goes to the award's tile inside, not to the state view around it.
  view.SetState({state, awards_->GetInteractiveAwardObject(award, std::move(onClick))});
  return view;
}

}  // namespace zandrel
