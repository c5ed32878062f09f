// The choice of a hero's skins: each one worn, owned, on sale or to be had elsewhere, with a large portrait; an owned
// one is put on, one on sale is bought. It opens from the hero card with every skin of the hero, and from the skin
// store with the one skin of a goods.
#pragma once

#include <vector>

#include "framework/view/view_factory.h"
#include "heroes/model/hero_skins.h"
#include "skins/store/select_hero_skin.h"

namespace zandrel {

class DialogObserver;
class RemainSkinCoinPresenter;
class SelectHeroSkinView;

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
  // Once the hero skins are read again, as after a switch whose answer went unheard: all that shows them redraws, as
  // at a switch's success, the hero's card with it.
  void ShowAsRead();
  // The selection returns to the skin worn.
  void RefreshPanel();
  const SelectSkinStatus& GetSelectSkinStatus() const { return status_; }
  bool IsOpen() const;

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
