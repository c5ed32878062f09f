#include "skins/store/select_hero_skin.h"

#include "app/store_observer.h"
#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "heroes/model/hero_ids.h"
#include "heroes/model/hero_looks.h"
#include "heroes/model/hero_parser.h"
#include "heroes/model/hero_skins.h"
#include "net/protocols/common/call_result.h"
#include "offers/model/event_buttons.h"
#include "skins/model/skin_store.h"
#include "skins/store/skin_store_facade.h"
#include "skins/store/skin_store_presenters.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

REGISTER_VIEW(SwitchHeroSkinButtonView)
REGISTER_VIEW(SelectHeroSkinView)

std::vector<HeroSkinData> SelectHeroSkinBuilder::BuildHeroSkinDatas(const SelectSkinStatus& status) const {
  std::vector<HeroSkinDefine> defines = skinDefines_->GetDefines(status.HeroID);
  if (status.SelectSkinFromWhere == SelectSkinFromWhere::FromStore) {
    std::erase_if(defines, [&](const HeroSkinDefine& define) { return define.SkinID != status.SkinID; });
  }
  const Sprite frame = rarities_->GetHeroFrameRarityIcon(heroes_->GetHeroRarity(status.HeroID));
  std::vector<HeroSkinData> skins;
  for (const HeroSkinDefine& define : defines) {
    HeroSkinData skin{.Detail = BuildDetail_(define)};
    const SkinState state = skin.Detail.SkinState;
    skin.SkinButtonData = {.Avatar = artists_->GetHeroHeadIcon(define.HeroID, define.SkinID),
                           .Frame = frame,
                           .IsLocked = state == SkinState::CanGetInStore || state == SkinState::CanGetByOther,
                           .IsEquipped = state == SkinState::Equipped};
    skins.push_back(std::move(skin));
  }
  return skins;
}

// The price is that of the one goods that sells the skin, in vouchers where they cover a price in dollars.
HeroSkinDetailData SelectHeroSkinBuilder::BuildDetail_(const HeroSkinDefine& define) const {
  const int heroId = define.HeroID;
  const int skinId = define.SkinID;
  HeroSkinDetailData detail{.HeroName = heroes_->GetHeroName(heroId),
                            .SkinDefine = define,
                            .AvatarID = HeroSkinIDConverter::ConverToAvatarID(heroId, skinId)};
  if (playerSkins_->IsEquippingSkin(heroId, skinId)) {
    detail.SkinState = SkinState::Equipped;
  } else if (playerSkins_->IsOwnedSkin(heroId, skinId)) {
    detail.SkinState = SkinState::Owned;
  } else {
    detail.SkinState = define.ObtainWay == ObtainWayType::ToStore ? SkinState::CanGetInStore : SkinState::CanGetByOther;
  }
  const bool inStore = define.ObtainWay == ObtainWayType::ToStore;
  detail.IsSkinExpired = inStore && store_->IsHeroSkinExpired(heroId, skinId);
  GoodsPayment payment{.PaymentType = CurrencyType::Free, .Price = 0};
  if (inStore && !detail.IsSkinExpired) {
    payment = vouchers_->ConvertToVoucherPaymentIfPossible(store_->FindHeroSkinStoreDefine(heroId, skinId)->Payment);
  }
  detail.ObtainWayDescription =
      detail.IsSkinExpired ? texts_->GetTextByKey("StoreTagsHeroSkinRemoved")
                           : ObtainWayParser::GetObtainWayTypeInfo(*texts_, define.ObtainWay).ObtainWayTypeDescription;
  detail.GoodsPriceContentData = storeObserver_->GetGoodsPriceContent(payment.PaymentType, payment.Price);
  detail.IsCurrencyEnough = storeObserver_->IsCurrencyEnough(payment.PaymentType, ToInt(payment.Price));
  return detail;
}

void SwitchHeroSkinButtonView::SetContent(const SwitchHeroSkinButtonData& data) {
  avatar_->SetAvatar(data.Avatar, data.Frame);
  avatar_->EnableButton();
  select_->SetActive(data.IsSelected);
  lock_->SetActive(data.IsLocked);
  tick_->SetActive(data.IsEquipped);
}

void SelectHeroSkinView::SetSkinButtons(const std::vector<HeroSkinData>& skins, Callback<int> onSelect,
                                        bool needResetScrollingValue) {
  if (needResetScrollingValue) scroll_->SetHorizontalPosition(0);
  skinList_->SetActive(skins.size() > 1);
  buttons_.Show(skins, [&](SwitchHeroSkinButtonView& button, const HeroSkinData& skin, int index) {
    button.RegisterOnSelectButtonClick([onSelect, index] { onSelect(index); });
    button.SetContent(skin.SkinButtonData);
  });
}

void SelectHeroSkinView::SetCurrentHeroSkinData(const HeroSkinDetailData& detail) {
  name_->SetText(detail.HeroName);
  const SkinState state = detail.SkinState;
  purchaseObj_->SetActive(state == SkinState::CanGetInStore && !detail.IsSkinExpired);
  alreadyUsed_->SetActive(state == SkinState::Equipped);
  use_->GetObject().SetActive(state == SkinState::Owned);
  obtainWayObj_->SetActive(state == SkinState::CanGetByOther ||
                           (state == SkinState::CanGetInStore && detail.IsSkinExpired));
  obtainWay_->SetText(detail.ObtainWayDescription);
  const GoodsPriceContentData& price = detail.GoodsPriceContentData;
  price_->SetData(price);
}

void SelectHeroSkinView::ShowWithPortrait() {
  Show();
  LoadPortrait_({}, "FadeIn");
}

void SelectHeroSkinFacade::OpenPanel(int heroId) {
  Open_({.SelectSkinFromWhere = SelectSkinFromWhere::FromDetailPanel, .HeroID = heroId});
}

void SelectHeroSkinFacade::OpenPanelFromStore(int heroId, int skinId) {
  Open_({.SelectSkinFromWhere = SelectSkinFromWhere::FromStore, .HeroID = heroId, .SkinID = skinId});
}

void SelectHeroSkinFacade::Open_(SelectSkinStatus status) {
  status_ = status;
  if (!RecordSetting_()) return;
  SelectHeroSkinView& view = view_->View();
  view.RegisterOnPurchaseButtonClick([this] { Purchase_(); });
  view.RegisterOnUseButtonClick([this] { Use_(); });
  view.RegisterOnCloseButtonClick([this] { Close_(); });
  RefreshPanel_(true);
  remainCoins_->OpenPanel();
}

// An empty list, of a goods whose skin the heroes' defines lack, shows nothing.
bool SelectHeroSkinFacade::RecordSetting_() {
  std::vector<HeroSkinData> skins = builder_->BuildHeroSkinDatas(status_);
  if (skins.empty()) return false;
  currentHeroId_ = status_.HeroID;
  skins_ = std::move(skins);
  if (skins_.size() == 1) {
    currentSelectAvatarId_ = skins_.front().Detail.AvatarID;
    return true;
  }
  const auto worn =
      std::ranges::find(skins_, SkinState::Equipped, [](const HeroSkinData& skin) { return skin.Detail.SkinState; });
  if (worn != skins_.end()) {
    currentSelectAvatarId_ = worn->Detail.AvatarID;
  } else {
    LogError(Format("GetAvatarIdBySkinState Failed : HeroID {0} Have No SkinState {1}, Use Default Skin Instead",
                    currentHeroId_, EnumName(SkinState::Equipped)));
    currentSelectAvatarId_ = HeroSkinIDConverter::GetDefaultAvatarID(currentHeroId_);
  }
  return true;
}

const HeroSkinData* SelectHeroSkinFacade::Current_() const {
  const auto found =
      std::ranges::find(skins_, currentSelectAvatarId_, [](const HeroSkinData& skin) { return skin.Detail.AvatarID; });
  return found != skins_.end() ? &*found : skins_.empty() ? nullptr : &skins_.front();
}

void SelectHeroSkinFacade::RefreshPanel_(bool needResetScrollingValue) {
  const HeroSkinData* current = Current_();
  if (!current) return;
  SelectHeroSkinView& view = view_->View();
  view.SetSkinButtons(
      skins_, [this](int index) { Select_(index); }, needResetScrollingValue);
  view.ReleasePortrait();
  view.SetCurrentHeroSkinData(current->Detail);
  view.SetPortraitAvatarID(current->Detail.AvatarID);
  view.ShowWithPortrait();
}

void SelectHeroSkinFacade::Select_(int index) {
  currentSelectAvatarId_ = At(skins_, index).Detail.AvatarID;
  for (HeroSkinData& skin : skins_) skin.SkinButtonData.IsSelected = skin.Detail.AvatarID == currentSelectAvatarId_;
  RefreshPanel_(false);
}

void SelectHeroSkinFacade::RefreshPanel() {
  if (!view_->IsViewActive() || !RecordSetting_()) return;
  RefreshPanel_(false);
}

void SelectHeroSkinFacade::Purchase_() {
  const HeroSkinData* current = Current_();
  if (!current) return;
  if (!current->Detail.IsCurrencyEnough) {
    return dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "CreditIsNotSufficient"});
  }
  onNeedPurchaseSkin_(currentHeroId_, HeroSkinIDConverter::ConvertToSkinState(currentSelectAvatarId_).SkinID);
}

void SelectHeroSkinFacade::Use_() {
  const int skinId = HeroSkinIDConverter::ConvertToSkinState(currentSelectAvatarId_).SkinID;
  switchSkin_->Send({.HeroID = currentHeroId_, .SkinID = skinId}, [this](const SwitchHeroSkinResultPackage& answer) {
    if (answer.Result != CallResult::kSuccess) {
      return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "SwitchFailed TODO"});
    }
    RefreshHeroSkins_();
  });
}

void SelectHeroSkinFacade::RefreshHeroSkins_() {
  getHeroSkins_->RegisterOnEndOfExecuted([this] {
    onHeroSkinsChanged_();
    onSwitchSkinSuccessEvent_();
  });
  getHeroSkins_->Execute();
}

void SelectHeroSkinFacade::Close_() {
  remainCoins_->ClosePanel();
  SelectHeroSkinView& view = view_->View();
  view.ReleasePortrait();
  view.Hide();
}

}  // namespace zandrel
