// Fill the three arcane panels. Whoever opens a panel says what its buttons do; nothing here sends a request.
#pragma once

#include <vector>

#include "boosts/model/arcane_parser.h"
#include "framework/view/view_factory.h"

namespace zandrel {

class AccountInfo;
class ArcaneDetailView;
class ArcaneLevelUpView;
class ArcaneMainView;
class ArcaneSlotView;
class ArcaneUpgradeButtonView;
class DialogObserver;
class GameSoundPlayer;
class LocalizationTextDefineModel;
class StoreObserver;

struct ArcaneListRequest {
  ArcaneOpenMode OpenMode = ArcaneOpenMode::MainBag;
  std::vector<ArcaneState> States;
  ArcaneIDType InUse = ArcaneIDType::None;
  Callback<ArcaneIDType> OnSelect;
  Callback<> OnClose;
};

class ArcanePresenter {
 public:
  void OpenPanel(ArcaneListRequest request);
  void ClosePanel();
  bool IsOpen() const;
  // Draws the open list again, for its red dots.
  void RefreshTip();

 private:
  void Draw_();
  void DrawHeader_(ArcaneMainView& view) const;
  void FillSlot_(ArcaneSlotView& slot, const ArcaneInfo& arcane) const;

  Inject<IAssetKeyViewFactory<ArcaneMainView>> view_;
  Inject<ArcaneParser> arcanes_;
  Inject<ArcaneTipsLocalTxtModel> tips_;
  Inject<LocalizationTextDefineModel> texts_;
  ArcaneListRequest request_;
};

// The upgrade button of both panels: a tap levels the arcane up, or says what is lacking.
class ArcaneUpgradeButtonPresenter {
 public:
  // Disabled while a level-up whose answer went unheard waits for what the server holds of it.
  void Fill(ArcaneUpgradeButtonView& button, const ArcaneInfo& arcane, const Callback<ArcaneIDType>& onUpgrade) const;

 private:
  Inject<StoreObserver> store_;
  Inject<AccountInfo> account_;
  Inject<DialogObserver> dialogs_;
};

struct ArcaneDetailRequest {
  ArcaneOpenMode OpenMode = ArcaneOpenMode::MainBag;
  ArcaneState State;
  bool IsUsing = false;
  bool CanUseRemove = false;
  Callback<ArcaneIDType> OnUse;
  Callback<ArcaneIDType> OnUpgrade;
  Callback<> OnRemove;
};

class ArcaneDetailPresenter {
 public:
  void OpenPanel(ArcaneDetailRequest request);
  void ClosePanel();
  bool IsOpen() const;
  ArcaneOpenMode OpenMode() const { return request_.OpenMode; }
  ArcaneIDType Shown() const { return request_.State.ArcaneID; }
  void RegisterOnDetailClosed(Callback<> action) { onDetailClosed_ = std::move(action); }

 private:
  void Draw_();
  void DrawOptions_(ArcaneDetailView& view) const;
  void PreviewNextLevel_();

  Inject<IAssetKeyViewFactory<ArcaneDetailView>> view_;
  Inject<ArcaneUpgradeButtonPresenter> upgradeButton_;
  Inject<ArcaneParser> arcanes_;
  Inject<ArcaneTipsLocalTxtModel> tips_;
  ArcaneDetailRequest request_;
  ArcaneInfo shown_;  // At the level being previewed.
  Callback<> onDetailClosed_;
};

class ArcaneLevelUpPresenter {
 public:
  // The arcane has already risen.
  void OpenPanel(ArcaneIDType arcaneId, Callback<ArcaneIDType> onUpgrade, Callback<> onClose);
  void ClosePanel();

 private:
  Inject<IAssetKeyViewFactory<ArcaneLevelUpView>> view_;
  Inject<ArcaneUpgradeButtonPresenter> upgradeButton_;
  Inject<ArcaneParser> arcanes_;
  Inject<ArcaneTipsLocalTxtModel> tips_;
  Inject<GameSoundPlayer> sounds_;
};

}  // namespace zandrel
