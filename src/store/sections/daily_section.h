// The daily specials: a row that the server rolls for each player each day, with a free first slot, slots locked
// until a level, a roll of the row again, and the countdowns to the next roll and to the day's end.
#pragma once

#include <string>
#include <vector>

#include "app/model/currencies.h"
#include "framework/time/date_time.h"
#include "framework/time/event_invoker.h"
#include "offers/widgets/gift_pack_content_builder.h"
#include "rewards/model/season_pass.h"
#include "store/model/store_goods.h"
#include "store/sections/shop_row.h"
#include "ui/dialogs/store_info.h"

namespace zandrel {

class AccountInfo;
class ArcaneParser;
class ChestFacade;
class ChestParser;
class CommonAwardObserver;
class CompositeAdsPlayer;
class DialogObserver;
class GameDateTimeRegulator;
class HeroLevelUpRegulator;
class LocalizationTextDefineModel;
class PayRefreshDialogPresenter;
class PurchaseDialogPresenter;
class StoreObserver;
class StoreParser;
class TimeUnitParser;

// Template store/daily_specials: a card in each "slot", as many as the server's row has.
class ShopDailySpecialView : public RectGUIViewBase {
 public:
  void RegisterOnClickRefreshButtonEvent(Callback<> action) { refresh_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickInfoButtonEvent(Callback<Object&> action) {
    info_.RegisterOnClickInfoButtonEvent(std::move(action));
  }
  void SetTitle(std::string_view title) { title_->SetText(title); }
  void SetRemainText(std::string_view text) { remain_->SetText(text); }
  void SetLimitUseText(std::string_view text) { limitUse_->SetText(text); }
  void SetButtonRefreshTime(std::string_view text) { buttonTime_->SetText(text); }
  // True shows the button; false puts the block with its countdown in its place.
  void SetRefreshButtonActive(bool available);
  // False, with the cards kept, when the row has another number of slots.
  bool SetContent(const std::vector<ShopCardData>& slots);
  // The marker is active while the free goods are still to be taken.
  void SetFirstFreeSoldOut(bool soldOut) { firstFree_->SetActive(!soldOut); }

 private:
  // The row starts hidden and appears when the build handler shows it.
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "title/label"};
  StoreInfoContent info_{this, "info"};
  Child<UITextView> remain_{this, "remain"};
  Child<UITextView> limitUse_{this, "limit"};
  Child<UIButtonView> refresh_{this, "refresh"};
  Child<Object> refreshBlock_{this, "refresh_block"};
  Child<UITextView> buttonTime_{this, "refresh_block/time"};
  Child<Object> firstFree_{this, "first_free"};
  // The template fixes how many there are, and SetContent accepts only a list of exactly that
  // length.
  Children<Object> slots_{this, "slot"};
};

// Takes one slot from tap to reward. Nothing about the purchase is kept in members: the slot index
// travels through the callbacks, and the goods are looked up again at each step.
class ShopDailyPurchaseHandler {
 public:
  // Ignores a slot that is out of range or sold out. An auto chest opens the chest's own dialog,
  // everything else the purchase dialog.
  void OnClickDailyGoods(int slot);
  // Runs after every successful purchase, as the last step, so it suits a rebuild of the row.
  void RegisterOnPurchaseSuccessEvent(Callback<> action) { onPurchaseSuccess_ = std::move(action); }
  // Runs only when the goods were a currency, once the display queue has ended and before the
  // success event.
  void RegisterOnCurrencyUpdated(Callback<> action) { onCurrencyUpdated_ = std::move(action); }
  // Runs only for goods that are not a currency, with the awards the server says it applied.
  void RegisterPlayChestAwardsEvent(Callback<const std::vector<PurchasePackDefine>&> action) {
    onPlayAwards_ = std::move(action);
  }
  void RegisterOpenHeroDetail(Callback<int> action) { onOpenHeroDetail_ = std::move(action); }

 private:
  // What the dialog says about goods the player can't make full use of. The default value, with an
  // empty Key, means no warning and a visible button.
  struct Warning {
    std::string Key;
    bool HidesPurchase = false;
  };

  Warning WarningOf_(const DailyStoreDefine& define, int itemId) const;
  void CheckPurchaseEnough_(int slot);
  // A refusal changes nothing but the message shown: the slot stays on sale.
  void OnAnswer_(int slot, const PurchaseDailyStoreGoodsResultPackage& answer);

  Inject<GetDailyStoreInfoProtocolModel> info_;
  Inject<StoreParser> goods_;
  Inject<StoreObserver> store_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GiftPackContentBuilder> contents_;
  Inject<PurchaseDialogPresenter> dialog_;
  Inject<DialogObserver> dialogs_;
  Inject<ChestParser> chestTable_;
  Inject<ChestFacade> chestInfo_;
  Inject<HeroLevelUpRegulator> heroLevels_;
  Inject<ArcaneParser> arcanes_;
  Inject<UpdateCurrencyDisplayQueueCommand> updateCurrency_;
  Inject<PurchaseDailyStoreGoodsCommand> purchase_;
  Callback<> onPurchaseSuccess_;
  Callback<> onCurrencyUpdated_;
  Callback<const std::vector<PurchasePackDefine>&> onPlayAwards_;
  Callback<int> onOpenHeroDetail_;
};

// Rebuilds the whole row from the stored infos on each call, so it has to run again after a
// purchase or a roll for the cards to follow.
class ShopDailyBuildHandler {
 public:
  // To be set before a card is tapped: the cards look the callback up at the tap, not at the
  // build.
  void RegisterOnPurchaseDailySpecialEvent(Callback<int> action) { onPurchase_ = std::move(action); }
  void BuildDailySpecialContent();
  void Hide() { view_->Hide(); }

 private:
  Inject<GetDailyStoreInfoProtocolModel> info_;
  Inject<GetDailySlotDefineProtocolModel> slots_;
  Inject<StoreParser> goods_;
  Inject<StoreObserver> store_;
  Inject<AccountInfo> account_;
  Inject<CommonAwardObserver> awards_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<ShopDailySpecialView> view_;
  Callback<int> onPurchase_;
};

// Rolls the row again at most once per period, by the server's date.
class ShopDailyRefreshHandler {
 public:
  // Connects the refresh button; until it has run, a tap on the button does nothing here.
  void SetUp();
  // Called once the new infos are stored, and after a diamond roll only when the balances have
  // been updated too.
  void RegisterOnRefreshShopDailyContentEvent(Callback<> action) { onRefreshed_ = std::move(action); }

 private:
  void OnClickRefresh_();
  void RefreshByWatchAds_(bool skipAds);
  void OnCanStartRefreshEvent_(bool spendDiamond);

  Inject<ShopDailySpecialView> view_;
  Inject<GetSeasonPassInfoProtocolModel> seasonPass_;
  Inject<GetDailyStoreInfoProtocolModel> info_;
  Inject<GetDailyStoreDefineProtocolModel> defines_;
  Inject<PayRefreshDialogPresenter> payRefresh_;
  Inject<CompositeAdsPlayer> ads_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<DialogObserver> dialogs_;
  Inject<UpdateCurrencyDisplayQueueCommand> updateCurrency_;
  Inject<RefreshDailyStoreCommand> refresh_;
  Inject<LocalizationTextDefineModel> texts_;
  Callback<> onRefreshed_;
};

// The once-a-second countdowns of the row.
class ShopDailyUpdateTimeHandler {
 public:
  void StartTimer();
  // Leaves the pending tick queued but frozen; StartTimer cancels it before it begins a new chain.
  void StopTimer() { isRunning_ = false; }
  // Has to be called every frame, since the ticks advance only by the time passed in here.
  void OnUpdate(float deltaTime);

 private:
  void Tick_();

  Inject<ShopDailySpecialView> view_;
  Inject<GetDailyStoreInfoProtocolModel> info_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> units_;
  Inject<LocalizationTextDefineModel> texts_;
  EventInvoker eventInvoker_;
  // Set only by StartTimer, so the countdown to a later midnight needs another start.
  DateTime nextResetTime_;
  bool isRunning_ = false;
};

}  // namespace zandrel
