/*
 * Runs the dialog in which a hero's skins are looked through, put on or bought. Both ways of
 * opening meet in `Open_`, which stores the status, has `RecordSetting_` build the entries and
 * choose the selection, and then draws. The selection is kept as an avatar id, which is turned
 * back into a skin id when a request needs one. A switch is sent from here, while a purchase is
 * handed to the registered callback; after either succeeds the hero skins are read again and
 * `ShowAsRead` tells the listeners.
 */
#include "skins/store/select_hero_skin_facade.h"

#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "framework/text/format.h"
#include "heroes/model/hero_ids.h"
#include "net/protocols/common/call_result.h"
#include "skins/store/select_hero_skin_views.h"
#include "skins/store/skin_store_presenters.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

void SelectHeroSkinFacade::OpenPanel(int heroId) {
  Open_({.SelectSkinFromWhere = SelectSkinFromWhere::FromDetailPanel, .HeroID = heroId});
}

bool SelectHeroSkinFacade::IsOpen() const { return view_->IsViewActive(); }

void SelectHeroSkinFacade::OpenPanelFromStore(int heroId, int skinId) {
  Open_({.SelectSkinFromWhere = SelectSkinFromWhere::FromStore, .HeroID = heroId, .SkinID = skinId});
}

void SelectHeroSkinFacade::Open_(SelectSkinStatus status) {
  // The status is stored first because `RecordSetting_` builds from it, and a later `RefreshPanel`
  // builds from it again.
  status_ = status;
  // With nothing to show, this returns before the view is touched or the coins panel opened.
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
  // A lone skin is selected whatever its state. A skin opened from the store is often not worn,
  // and the search below would log an error for it.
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
    // If the default avatar is not among the entries either, `Current_` falls back to the first
    // one.
    currentSelectAvatarId_ = HeroSkinIDConverter::GetDefaultAvatarID(currentHeroId_);
  }
  return true;
}

// Gives the selected entry, else the first, and null only when there are no entries. The pointer
// is into `skins_`, so it ends with the next `RecordSetting_`.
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
  // The portrait on show is released before the next avatar id is set.
  view.ReleasePortrait();
  view.SetCurrentHeroSkinData(current->Detail);
  view.SetPortraitAvatarID(current->Detail.AvatarID);
  view.ShowWithPortrait();
}

// Moves the selection without building the entries again, and keeps the list's scroll position.
void SelectHeroSkinFacade::Select_(int index) {
  currentSelectAvatarId_ = At(skins_, index).Detail.AvatarID;
  for (HeroSkinData& skin : skins_) skin.SkinButtonData.IsSelected = skin.Detail.AvatarID == currentSelectAvatarId_;
  RefreshPanel_(false);
}

void SelectHeroSkinFacade::RefreshPanel() {
  // While the dialog is closed nothing is rebuilt; the next opening builds fresh entries anyway.
  if (!view_->IsViewActive() || !RecordSetting_()) return;
  RefreshPanel_(false);
}

void SelectHeroSkinFacade::Purchase_() {
  const HeroSkinData* current = Current_();
  if (!current) return;
  // Judged by the money at the last build, in the currency the price is shown in.
  if (!current->Detail.IsCurrencyEnough) {
    return dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "CreditIsNotSufficient"});
  }
  onNeedPurchaseSkin_(currentHeroId_, HeroSkinIDConverter::ConvertToSkinState(currentSelectAvatarId_).SkinID);
}

void SelectHeroSkinFacade::Use_() {
  const int skinId = HeroSkinIDConverter::ConvertToSkinState(currentSelectAvatarId_).SkinID;
  // A refusal shows a message and changes nothing here. On success the entries are not patched:
  // the hero skins are read from the server again, and the redraw follows from that.
  switchSkin_->Send({.HeroID = currentHeroId_, .SkinID = skinId}, [this](const SwitchHeroSkinResultPackage& answer) {
    if (answer.Result != CallResult::kSuccess) {
      return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "SwitchFailed TODO"});
    }
    RefreshHeroSkins_();
  });
}

void SelectHeroSkinFacade::ShowAsRead() {
  // Listeners for changed hero skins run before those for the switch. A purchase ends here too, so
  // the second callback is not a sign that a switch took place.
  onHeroSkinsChanged_();
  onSwitchSkinSuccessEvent_();
}

void SelectHeroSkinFacade::RefreshHeroSkins_() {
  // The listener is registered before the read starts, so the end of the read finds it in place.
  getHeroSkins_->RegisterOnEndOfExecuted({this, &SelectHeroSkinFacade::ShowAsRead});
  getHeroSkins_->Execute();
}

void SelectHeroSkinFacade::Close_() {
  // The coins panel was opened together with this dialog, so it closes with it.
  remainCoins_->ClosePanel();
  SelectHeroSkinView& view = view_->View();
  view.ReleasePortrait();
  view.Hide();
}

}  // namespace zandrel
