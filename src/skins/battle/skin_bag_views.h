// The bag's skin page: its three tags, and the two lists of card skins and skill boards with the preview beside them.
#pragma once

#include <string>
#include <vector>

#include "decks/widgets/bag_page_view.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "net/protocols/common/obtain_way.h"
#include "net/protocols/decks/battle_skins.h"
#include "skins/battle/skin_tag_type.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// An owned skin: a tap previews it, and one that isn't in use offers its use button.
class SelectSkinSlotView : public UIViewBase {
 public:
  void RegisterOnPreviewButtonClick(Callback<> action) { preview_->RegisterOnClick(std::move(action)); }
  void RegisterOnUseButtonClick(Callback<> action) { use_->RegisterOnClick(std::move(action)); }
  int GetSkinID() const { return skinId_; }
  void SetSkinID(int skinId) { skinId_ = skinId; }
  void EnableRemainTime(bool on) { remainTime_->GetObject().SetActive(on); }
  void EnableUseButton(bool on) { use_->GetObject().SetActive(on); }
  void EnableRedDot(bool on) { dot_->SetActive(on); }
  void EnableCurrentUsedObj(bool on) { inUse_->SetActive(on); }
  void SetUseText(std::string_view text) { useText_->SetText(text); }
  void SetSkinIcon(Sprite sprite) { icon_->SetSprite(std::move(sprite)); }
  void SetRemainTime(std::string_view text) { remainTime_->SetText(text); }

 private:
  Child<UIButtonView> preview_{this, "preview"};
  Child<Image> icon_{this, "icon"};
  Child<Object> dot_{this, "dot"};
  Child<Object> inUse_{this, "in_use"};
  Child<UITextView> remainTime_{this, "remain_time"};
  Child<UIButtonView> use_{this, "use"};
  Child<UITextView> useText_{this, "use/label"};
  int skinId_ = 0;
};

// A skin to be had now.
class SelectSkinSlotGrayView : public UIViewBase {
 public:
  void RegisterOnPreviewButtonClick(Callback<> action) { preview_->RegisterOnClick(std::move(action)); }
  void SetSkinIcon(Sprite sprite) { icon_->SetSprite(std::move(sprite)); }

 private:
  Child<UIButtonView> preview_{this, "preview"};
  Child<Image> icon_{this, "icon"};
};

struct BattleSkinBagText {
  std::string SkinListTitle;
  std::string SkinListDescription;
  std::string SkinUseButtonText;
  std::string SkinCanGetTitle;
};

struct BattleSkinViewInfo {
  int CurrentSkinID = 0;
  std::vector<SkinInfo> OwnedSkins;
  std::vector<SkinObtainWay> SkinObtainWays;
  std::vector<Sprite> OwnedSkinPreviewIcon;
  std::vector<Sprite> CanGetSkinPreviewIcon;
};

// The three tags over the two pages; the third, the battle's info background, shows no page yet.
class SkinTagsView : public UIViewBase {
 public:
  BagPageView& Tabs() const { return *bagTabs_; }
  TabStripView& SkinTags() const { return *tags_; }
  void SwitchTags(SkinTagType type) { tags_->Select(static_cast<int>(type)); }
  void EnableRedDot(SkinTagType type, bool on) { tags_->Tab(static_cast<int>(type)).SetRedDot(on); }

 private:
  Child<BagPageView> bagTabs_{this, "bag_tabs"};
  Child<TabStripView> tags_{this, "skin_tags"};
};

// Either kind's page: the owned skins in rows, then those to be had, and the preview of the chosen one.
class BattleSkinBagView : public UIViewBase {
 public:
  using OnPreview = Callback<int, ObtainWayType>;

  void RegisterOnOwnedSkinPreviewButtonClick(OnPreview action) { onOwnedPreview_ = std::move(action); }
  void RegisterOnCanGetSkinPreviewButtonClick(OnPreview action) { onCanGetPreview_ = std::move(action); }
  void RegisterOnUseButtonClick(Callback<int> action) { onUse_ = std::move(action); }
  void SetLocalizationText(const BattleSkinBagText& text);
  // The preview's objects move under the places in order; a way of None hides where to obtain it.
  void SetPreviewInfo(const std::vector<Handle<Object>>& preview, ObtainWayType way, std::string_view description);
  void BuildSkinList(const BattleSkinViewInfo& info);
  void HideAllUseButton();
  void EnableRedDot(int skinId, bool enable);
  void HideAllRedDot();
  void ResetScrollingAnchoredPosition();
  void UpdateOwnedSkinRemainTime(int skinId, std::string_view text);
  void DestoryAllInstantObj();

 private:
  void OnOwnedPreview_(int currentId, int skinId);

  Child<UITextView> title_{this, "list_title"};
  Child<UITextView> description_{this, "list_description"};
  Child<ScrollView> scroll_{this, "scroll"};
  ViewList<SelectSkinSlotView> owned_{this, "owned", "skins/bag/slot"};
  Child<UITextView> canGetTitle_{this, "can_get_title"};
  ViewList<SelectSkinSlotGrayView> canGet_{this, "can_get", "skins/bag/gray_slot"};
  Children<Object> previewPlaces_{this, "preview_place"};
  Child<Object> howToGet_{this, "how_to_get"};
  Child<UITextView> howToGetDescription_{this, "how_to_get/label"};
  std::string useText_;
  OnPreview onOwnedPreview_;
  OnPreview onCanGetPreview_;
  Callback<int> onUse_;
};

class PokerSkinBagView : public BattleSkinBagView {};
class SkillBoardSkinBagView : public BattleSkinBagView {};

}  // namespace zandrel
