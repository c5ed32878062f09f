// The rotating-stock store's screen: banner, title, the time to the next stock, the balances that its goods are priced
// in, and a grid of goods with what is left to buy this period. A goods is bought after its confirmation; a chest
// confirms in its info dialog. The four kinds share it all and differ in data, texts, banner and sounds.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/model/account_steps.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "framework/audio/clips.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "framework/view/view_pool.h"
#include "rewards/claim_reward_performance_observer.h"
#include "store/cooling/cooling_store_observer.h"
#include "store/model/cooling_store.h"
#include "store/purchase/purchase_dialog.h"
#include "store/widgets/shop_cards.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class AccountInfo;
class ChestFacade;
class ChestParser;
class CommonAwardObserver;
class CurrencyDefineProtocolModel;
class DialogObserver;
class GameDateTimeRegulator;
class GameSoundPlayer;
class HeroLevelUpRegulator;
class Kernel;
class LocalizationTextDefineModel;
class PlayerCurrencySettingTable;
class StoreObserver;
class TimeUnitParser;

struct CoolingStoreContentData {
  std::string GoodsName;
  Handle<Object> GoodsObject;
  zandrel::GoodsPriceContentData GoodsPriceContentData;
  bool IsSoldOut = false;
  int SlotIndex = 0;
  std::string PurchaseLimitMsg;
  bool IsChest = false;  // It plays its own sound when tapped.
};

struct CoolingStoreDisplayCurrencyInfo {
  Sprite CurrencyIcon;
  int CurrentCurrency = 0;
  int CurrencyLimit = 0;
  zandrel::CurrencyType CurrencyType = zandrel::CurrencyType::Credit;
};

struct CoolingStoreDisplayData {
  CoolingStoreType StoreType = CoolingStoreType::Guild;
  std::string Title;
  std::string RemainTimeTitle;
  DateTime RefreshTime;
  std::vector<CoolingStoreContentData> ContentData;
  Sprite RemoteBannerIcon;  // None: the kind's own picture stays.
  std::vector<CoolingStoreDisplayCurrencyInfo> CurrencyInfos;
};

// One balance; an unlimited currency shows no cap. Template store/cooling_store_currency.
class CoolingStoreCurrencyView : public RectGUIViewBase {
 public:
  void SetIcon(const Sprite& icon);
  void SetCurrency(int current, int limit);

 private:
  Children<Image> currencyIcons_{this, "icon"};
  Child<Object> limitedCurrencyRoot_{this, "limited"};
  Child<Object> unlimitedCurrencyRoot_{this, "unlimited"};
  Children<UITextView> currentCurrencies_{this, "current"};
  Child<UITextView> limitCurrency_{this, "limited/limit"};
};

// One goods and the purchases left. Template store/cooling_store_goods.
class CoolingStoreContentView : public UIViewBase {
 public:
  void SetContent(const CoolingStoreContentData& data, Callback<int> onClick);

 private:
  Child<ShopItemContentView> shopItemContentView_{this, "goods"};
  Child<UITextView> purchaseLimitMsg_{this, "limit"};
};

// Template store/cooling_store. The layout numbers are its fields; without them the grid keeps three columns 230
// apart and rows 347 apart.
class CoolingStoreView : public UIViewBase {
 public:
  void ClearAllSlot();
  // Warns of a currency that the screen doesn't show.
  void SetCurrency(CurrencyType type, int current, int limit);
  void SetDisplayData(const CoolingStoreDisplayData& data, bool needResetScrollingValue);
  void RegisterOnClickPurchaseSlot(Callback<int> action) { onClickPurchaseSlot_ = std::move(action); }
  void RegisterOnClickExitButton(Callback<> action) { exitButton_->RegisterOnClick(std::move(action)); }
  void RefreshRemainTime(std::string_view text) { remainTime_->SetText(text); }
  // Where the goods of that position stands in the grid.
  Vec2 SlotPoint(int slotIndex) const;
  float ContentHeight(int goodsCount) const;

 private:
  void SetUpHook_() override;

  Children<Object> banners_{this, "banner"};  // One for each kind, in the kinds' order.
  Children<Image> bannerIcons_{this, "banner_icon"};
  Child<Object> currencyViewSlot_{this, "balances"};
  Child<UITextView> title_{this, "title"};
  Child<UITextView> remainTimeTitle_{this, "remain_title"};
  Child<UITextView> remainTime_{this, "remain_time"};
  Child<UIButtonView> exitButton_{this, "close"};
  Child<ScrollView> scrollRect_{this, "goods"};
  Child<Object> viewPortRange_{this, "goods/content"};
  float startHeight_ = -140;
  float leftPointX_ = -233.5f;
  float middlePointX_ = -1.5f;
  float rightPointX_ = 226.5f;
  float heightSpace_ = -347;
  ViewPool<CoolingStoreCurrencyView> currencyViewPool_;
  std::map<CurrencyType, Handle<CoolingStoreCurrencyView>> displayingCurrencyViews_;
  Callback<int> onClickPurchaseSlot_;
};

// Plays the two clips of a list in turn, for the life of the scene.
class CycleSoundData {
 public:
  CycleSoundData() = default;
  explicit CycleSoundData(std::vector<SoundClip> clips) : clips_(std::move(clips)) {}
  // None for an empty list.
  SoundClip Next();

 private:
  int soundIndex_ = 0;
  std::vector<SoundClip> clips_;
};

class CoolingStoreActiveSoundPlayer {
 public:
  void SetUp();
  void PlayOpenPanelSound(CoolingStoreType type);
  void PlayClosePanelSound(CoolingStoreType type);

 private:
  struct CoolingStoreSoundData {
    CycleSoundData OpenSound;
    CycleSoundData CloseSound;
  };

  Inject<GameSoundPlayer> sounds_;
  std::map<CoolingStoreType, CoolingStoreSoundData> storeSounds_;
};

class CoolingStoreCurrencyParser {
 public:
  Sprite GetCurrencyIcon(CurrencyType type) const;
  int GetCurrentCurrency(CurrencyType type) const;

 private:
  Inject<AccountInfo> account_;
  Inject<PlayerCurrencySettingTable> icons_;
};

class CoolingStoreDisplayDataBuilder {
 public:
  CoolingStoreDisplayData GetDisplayData(CoolingStoreType type) const;
  bool CheckIsSoldOut(CoolingStoreType type, int slotIndex) const;
  std::string GetGoodsName(CoolingStoreType type, int slotIndex) const;

 private:
  std::string GetStoreTitle_(CoolingStoreType type) const;
  std::string GetRemainTimeTitle_(CoolingStoreType type) const;
  CoolingStoreContentData ContentOf_(CoolingStoreType type, const StoreSlotDefine& define) const;

  Inject<CoolingStoreDefineProtocolModel> defines_;
  Inject<CoolingStoreStateProtocolModel> states_;
  Inject<CoolingStoreCurrencyParser> currencies_;
  Inject<CurrencyDefineProtocolModel> caps_;
  Inject<StoreObserver> store_;
  Inject<CommonAwardObserver> awards_;
  Inject<GetSpriteProtocolModel> sprites_;
  Inject<LocalizationTextDefineModel> texts_;
};

// The countdown to the next stock, once a second on its own invoker.
class CoolingStoreRemainTimeDotTimer {
 public:
  void StartUpdatePerSecond(DateTime refreshTime);
  void StopUpdate() { eventInvoker_.CancelAllInvoke(); }
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  void RegisterOnNeedRefreshRemainTime(Callback<std::string> action) { onNeedRefreshRemainTime_ = std::move(action); }
  void RegisterOnRemainTimesUp(Callback<> action) { onRemainTimesUp_ = std::move(action); }

 private:
  void Tick_();

  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> units_;
  EventInvoker eventInvoker_;
  DateTime refreshTime_;
  Callback<std::string> onNeedRefreshRemainTime_;
  Callback<> onRemainTimesUp_;
};

class CoolingStorePresenter {
 public:
  void SetUp() { sounds_->SetUp(); }
  void OpenPanel(CoolingStoreType type, bool needResetScrollingValue);
  void ClosePanel();
  bool IsActive() const { return view_->IsViewActive(); }
  // Clamped to the currency's cap; shown at once while the screen is open.
  void SetCurrency(CurrencyType type, int currentCurrency);
  // 0 for a currency never shown.
  int GetCurrentDisplayCurrency(CurrencyType type) const;
  void RegisterOnClickPurchaseButton(Callback<int> action) { onClickPurchaseButton_ = std::move(action); }
  void RegisterOnStoreTimesUp(Callback<> action) { onStoreTimesUp_ = std::move(action); }
  void PlayOpenStoreSound(CoolingStoreType type) { sounds_->PlayOpenPanelSound(type); }
  void OnUpdate(float deltaTime) { timer_->OnUpdate(deltaTime); }

 private:
  void ClosePanel_(CoolingStoreType type);
  void OnRemainTimesUp_();

  Inject<ILazyViewFactory<CoolingStoreView>> view_;
  Inject<CoolingStoreDisplayDataBuilder> builder_;
  Inject<CurrencyDefineProtocolModel> caps_;
  Inject<CoolingStoreRemainTimeDotTimer> timer_;
  Inject<CoolingStoreActiveSoundPlayer> sounds_;
  Inject<DialogObserver> dialogs_;
  Callback<int> onClickPurchaseButton_;
  Callback<> onStoreTimesUp_;
  std::map<CurrencyType, int> currentDisplayCurrency_;
};

class CoolingStorePurchaseDialogDataBuilder {
 public:
  PurchaseDialogData GetData(CoolingStoreType type, int slotIndex) const;

 private:
  Inject<CoolingStoreDefineProtocolModel> defines_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<StoreObserver> store_;
  Inject<CommonAwardObserver> awards_;
  Inject<CoolingStoreDisplayDataBuilder> display_;
  Inject<HeroLevelUpRegulator> levels_;
};

// Buys one slot: refuses a sold-out one, confirms, checks the balance, sends, then reads balances and counts again,
// reopens the screen and plays the rewards.
class CoolingStorePurchaseItemHandler {
 public:
  void StartPurchaseFlow(CoolingStoreType type, int slotIndex);
  void RegisterOnPurchaseFlowEnd(Callback<> action) { onPurchaseFlowEnd_ = std::move(action); }
  void ForceClosePurchaseDialogs();

 private:
  void Confirm_(CoolingStoreType type, int slotIndex);
  void OnAnswer_(CoolingStoreType type, int result, const std::vector<PurchasePackDefine>& awards);
  // After a success, or an answer that never came: what the server holds now.
  void Refresh_(CoolingStoreType type, Callback<> then);

  Inject<CoolingStoreCurrencyParser> currencies_;
  Inject<CoolingStoreProtocolSender> sender_;
  Inject<GetPlayerCurrencyQueueCommand> getCurrency_;
  Inject<DialogObserver> dialogs_;
  Inject<ClaimRewardPerformanceObserver> rewards_;
  Inject<PurchaseDialogPresenter> purchaseDialog_;
  Inject<ChestFacade> chests_;
  Inject<ChestParser> chestParser_;
  Inject<CoolingStorePurchaseDialogDataBuilder> dialogData_;
  Inject<CoolingStoreDisplayDataBuilder> display_;
  Inject<CoolingStoreDefineProtocolModel> defines_;
  Callback<> onPurchaseFlowEnd_;
  bool isSending_ = false;
};

class CoolingStoreFacade {
 public:
  // At the lobby's set-up: the sounds, and the observer's way in.
  void SetUp();
  void OnUpdate(float deltaTime) { presenter_->OnUpdate(deltaTime); }

 private:
  void RefreshData_(CoolingStoreType type);
  void OpenPanel_(CoolingStoreType type);
  // Not a panel that the player has closed meanwhile.
  void ReopenPanel_(CoolingStoreType type) {
    if (presenter_->IsActive()) presenter_->OpenPanel(type, false);
  }
  void ClosePanel_() { presenter_->ClosePanel(); }
  void OnClickPurchaseButton_(CoolingStoreType type, int slotIndex);
  void OnStoreTimesUp_(CoolingStoreType type);

  Inject<CoolingStoreObserver> observer_;
  Inject<CoolingStorePresenter> presenter_;
  Inject<CoolingStoreRefreshHandler> refresh_;
  Inject<CoolingStorePurchaseItemHandler> purchase_;
};

// Binds the models, steps, screen and purchase; the scene must also carry the store's and the chests' modules.
void CoolingStoreModule(Kernel& kernel);

}  // namespace zandrel
