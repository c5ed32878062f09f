// What fills the rotating-stock store's screen: its data, balances, countdown and sounds. The four kinds share it all
// and differ in data, texts, banner and sounds.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/model/account_steps.h"
#include "app/model/downloaded_sprites.h"
#include "framework/audio/clips.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "store/cooling/cooling_store_views.h"

namespace zandrel {

class AccountInfo;
class CommonAwardObserver;
class CurrencyDefineProtocolModel;
class DialogObserver;
class GameDateTimeRegulator;
class GameSoundPlayer;
class LocalizationTextDefineModel;
class PlayerCurrencySettingTable;
class StoreObserver;
class TimeUnitParser;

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
  // A banner that is not yet in memory is none, and comes to `onBannerArrived` once read.
  CoolingStoreDisplayData GetDisplayData(CoolingStoreType type, Callback<const Sprite&> onBannerArrived = {}) const;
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

}  // namespace zandrel
