// The choice of a hero's skins: each one worn, owned, on sale or to be had elsewhere, with a large portrait; an owned
// one is put on, one on sale is bought. It opens from the hero card with every skin of the hero, and from the skin
// store with the one skin of a goods.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/scroll_view.h"
#include "framework/view/view_factory.h"
#include "heroes/model/hero_skins.h"
#include "heroes/widgets/hero_card_views.h"
#include "heroes/widgets/hero_portraits.h"
#include "net/protocols/heroes/hero_skins.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/price_tag.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class RemainSkinCoinPresenter;

class AccountInfo;
class DialogObserver;
class GetHeroSkinDefineProtocolModel;
class GetLobbyHeroProtocolModel;
class GetPlayerHeroSkinProtocolModel;
class HeroArtistSettingTable;
class HeroUnitParser;
class HeroRaritySettingTable;
class LocalizationTextDefineModel;
class SkinStoreParser;
class StoreObserver;
class VoucherParser;

enum class SelectSkinFromWhere { FromStore, FromDetailPanel };
enum class SkinState { Equipped, Owned, CanGetInStore, CanGetByOther };
ENUM_NAMES(SkinState, Equipped, Owned, CanGetInStore, CanGetByOther)

struct SelectSkinStatus {
  zandrel::SelectSkinFromWhere SelectSkinFromWhere = SelectSkinFromWhere::FromDetailPanel;
  int HeroID = 0;
  int SkinID = 0;  // The one skin of a store goods; 0 from the hero card.
};

struct HeroSkinDetailData {
  std::string HeroName;
  HeroSkinDefine SkinDefine;
  int AvatarID = 0;
  zandrel::SkinState SkinState = SkinState::Owned;
  bool IsSkinExpired = false;
  std::string ObtainWayDescription;
  zandrel::GoodsPriceContentData GoodsPriceContentData;
  bool IsCurrencyEnough = false;
};

struct SwitchHeroSkinButtonData {
  Sprite Avatar;
  Sprite Frame;
  bool IsSelected = false;
  bool IsLocked = false;
  bool IsEquipped = false;
};

struct HeroSkinData {
  HeroSkinDetailData Detail;
  SwitchHeroSkinButtonData SkinButtonData;
};

class SelectHeroSkinBuilder {
 public:
  std::vector<HeroSkinData> BuildHeroSkinDatas(const SelectSkinStatus& status) const;

 private:
  HeroSkinDetailData BuildDetail_(const HeroSkinDefine& define) const;

  Inject<SkinStoreParser> store_;
  Inject<GetHeroSkinDefineProtocolModel> skinDefines_;
  Inject<HeroArtistSettingTable> artists_;
  Inject<HeroRaritySettingTable> rarities_;
  Inject<GetPlayerHeroSkinProtocolModel> playerSkins_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<HeroUnitParser> heroes_;
  Inject<StoreObserver> storeObserver_;
  Inject<VoucherParser> vouchers_;
};

class SwitchHeroSkinButtonView : public UIViewBase {
 public:
  void RegisterOnSelectButtonClick(Callback<> action) { avatar_->RegisterOnClick(std::move(action)); }
  void SetContent(const SwitchHeroSkinButtonData& data);

 private:
  Child<HeroAvatarView> avatar_{this, "avatar"};
  Child<Object> select_{this, "selected"};
  Child<Object> lock_{this, "lock"};
  Child<Object> tick_{this, "tick"};
};

class SelectHeroSkinView : public HeroPortraitViewBase {
 public:
  void RegisterOnCloseButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  void RegisterOnPurchaseButtonClick(Callback<> action) { purchase_->RegisterOnClick(std::move(action)); }
  void RegisterOnUseButtonClick(Callback<> action) { use_->RegisterOnClick(std::move(action)); }
  // One button for each skin; the row shows only when there are several.
  void SetSkinButtons(const std::vector<HeroSkinData>& skins, Callback<int> onSelect, bool needResetScrollingValue);
  void SetCurrentHeroSkinData(const HeroSkinDetailData& detail);
  void ShowWithPortrait() override;

 private:
  Child<UITextView> name_{this, "hero_name"};
  Child<Object> skinList_{this, "skin_list"};
  Child<ScrollView> scroll_{this, "skin_list"};
  ViewList<SwitchHeroSkinButtonView> buttons_{this, "skin_buttons", "skins/hero_skin_button"};
  Child<Object> purchaseObj_{this, "purchase_part"};
  Child<UIButtonView> purchase_{this, "purchase"};
  Child<PriceTagView> price_{this, "purchase/price"};
  Child<Object> alreadyUsed_{this, "already_used"};
  Child<UIButtonView> use_{this, "use"};
  Child<Object> obtainWayObj_{this, "obtain_way"};
  Child<UITextView> obtainWay_{this, "obtain_way/label"};
  Child<UIButtonView> close_{this, "close"};
};

class SelectHeroSkinFacade {
 public:
  // From the hero card: every skin of the hero.
  void OpenPanel(int heroId);
  // From a goods of the skin store: that skin alone.
  void OpenPanelFromStore(int heroId, int skinId);
  void RegisterOnNeedPurchaseSkin(Callback<int, int> action) { onNeedPurchaseSkin_ = std::move(action); }
  void RegisterOnSwitchSkinSuccess(Callback<> action) { onSwitchSkinSuccessEvent_ = std::move(action); }
  // Once the hero skins have changed: after a switch, the opener's own refresh runs.
  void RegisterOnHeroSkinsChanged(Callback<> action) { onHeroSkinsChanged_ = std::move(action); }
  // Reads the hero skins again, then redraws all that shows them.
  void OnPurchaseSkinSuccess() { RefreshHeroSkins_(); }
  // The selection returns to the skin worn.
  void RefreshPanel();
  const SelectSkinStatus& GetSelectSkinStatus() const { return status_; }
  bool IsOpen() const { return view_->IsViewActive(); }

 private:
  void Open_(SelectSkinStatus status);
  bool RecordSetting_();
  void RefreshPanel_(bool needResetScrollingValue);
  void Select_(int index);
  void Purchase_();
  void Use_();
  void Close_();
  void RefreshHeroSkins_();
  const HeroSkinData* Current_() const;

  Inject<ILazyViewFactory<SelectHeroSkinView>> view_;
  Inject<SelectHeroSkinBuilder> builder_;
  Inject<SwitchHeroSkinCommand> switchSkin_;
  Inject<GetPlayerHeroSkinQueueCommand> getHeroSkins_;
  Inject<DialogObserver> dialogs_;
  Inject<RemainSkinCoinPresenter> remainCoins_;
  SelectSkinStatus status_;
  std::vector<HeroSkinData> skins_;
  int currentHeroId_ = 0;
  int currentSelectAvatarId_ = 0;
  Callback<int, int> onNeedPurchaseSkin_;
  Callback<> onSwitchSkinSuccessEvent_;
  Callback<> onHeroSkinsChanged_;
};

}  // namespace zandrel
