// The choice of a rune before a stronghold battle: the deck's offer, a new offer for its price, and taking one.
#pragma once

#include <string>
#include <vector>

#include "app/model/account_steps.h"
#include "boosts/model/rune_offers.h"
#include "boosts/model/rune_tables.h"
#include "boosts/rune_facade.h"
#include "engine/widgets/image.h"
#include "framework/view/view_factory.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class AccountInfo;
class DialogObserver;
class LocalizationTextDefineModel;
class PlayerCurrencySettingTable;
class StoreObserver;

struct RunesOptionData {
  int SlotID = 0;  // Its place in the offer.
  RuneViewData ViewData;
  std::string ConfirmText;
};

struct SelectRunesData {
  std::string Title;
  std::string DailyFreeText;
  std::string RefreshText;
  bool IsFree = false;
  // Shown only by the price's colour.
  bool IsCurrencyEnough = false;
  float Price = 0;
  Color PriceColor;
  Sprite CurrencyIcon;
  // What the player holds of the price's currency, shown beside the price; -1 for a currency that is not counted.
  int Balance = -1;
  std::vector<RunesOptionData> RunesOptions;
  // False while a new offer or a choice whose answer went unheard waits for what the server holds of it: the offer
  // shows, its buttons disabled.
  bool IsOffered = true;
};

class RunesBuilder {
 public:
  SelectRunesData GetSelectRunesData(const std::vector<RuneDefine>& runes, const GoodsPayment& payment) const;
  // Only diamonds and credits can be short.
  bool IsCurrencyEnough(const GoodsPayment& payment) const;

 private:
  Inject<LocalizationTextDefineModel> localizationTextDefineModel_;
  Inject<StoreObserver> storeObserver_;
  Inject<PlayerCurrencySettingTable> playerCurrencySettingTable_;
  Inject<AccountInfo> accountInfo_;
  Inject<RunesParser> runesParser_;
};

class RunesOptionView : public UIViewBase {
 public:
  void RegisterOnConfirmButtonClick(Callback<> action) { confirmButton_->RegisterOnClick(std::move(action)); }
  void SetOption(const RunesOptionData& data, bool isOffered);

 private:
  Child<Image> runeRuleTypeIcon_{this, "rule"};
  Child<Image> runeEffectTypeIcon_{this, "effect"};
  Child<UITextView> runeDescription_{this, "description"};
  Child<UITextView> confirmButtonText_{this, "confirm/label"};
  Child<UIButtonView> confirmButton_{this, "confirm"};
};

class SelectRunesView : public UIViewBase {
 public:
  void RegisterOnCloseButtonClick(Callback<> action) { closeButton_->RegisterOnClick(std::move(action)); }
  void RegisterOnRefreshButtonClick(Callback<> action) { refreshButton_->RegisterOnClick(std::move(action)); }
  // Hears the option's slot.
  void RegisterOnSelectRuneButtonClick(Callback<int> action) { onSelectRuneButtonClick_ = std::move(action); }
  void ClearAllOption() { options_.Clear(); }
  void SetData(const SelectRunesData& data);

 private:
  void SetUpHook_() override { Hide(); }

  ViewList<RunesOptionView> options_{this, "options", "boosts/rune_option"};
  Child<UITextView> title_{this, "title"};
  Child<UITextView> dailyFreeText_{this, "daily_free"};
  Children<UITextView> refreshText_{this, "refresh_label"};
  Child<Object> freeRefreshObj_{this, "refresh/free"};
  Child<Object> paymentRefreshObj_{this, "refresh/priced"};
  Child<UITextView> priceText_{this, "price"};
  Child<Image> currencyIcon_{this, "currency"};
  Child<Object> balance_{this, "balance"};
  Child<Image> balanceIcon_{this, "balance/icon"};
  Child<UITextView> balanceAmount_{this, "balance/amount"};
  Child<UIButtonView> refreshButton_{this, "refresh"};
  Child<UIButtonView> closeButton_{this, "close"};
  Callback<int> onSelectRuneButtonClick_;
};

class SelectRunesPresenter {
 public:
  void RegisterOnRefreshButtonClick(Callback<> action) { onRefreshButtonClickEvent_ = std::move(action); }
  void RegisterOnSelectRuneButtonClick(Callback<int> action) { onSelectRuneButtonClickEvent_ = std::move(action); }
  void OpenPanel(SelectRunesData data);
  bool IsActive() const { return selectRunesView_->IsViewInstantiated() && selectRunesView_->IsViewActive(); }
  void ClosePanel();

 private:
  Inject<IAssetKeyViewFactory<SelectRunesView>> selectRunesView_;
  Callback<> onRefreshButtonClickEvent_;
  Callback<int> onSelectRuneButtonClickEvent_;
  SelectRunesData data_;
};

// Runs the choice for one deck at a time, as the guild war asks for it.
class GuildWarRuneHandler {
 public:
  // With the balances that a paid offer leaves.
  void RegisterOnNeedRefreshCurrency(Callback<> action) { onNeedRefreshCurrency_ = std::move(action); }
  // Asks the server only when the deck has no offer left untaken.
  void OpenPanel(int deckId) { SendGetStrongholdDeckRunesCommand(deckId); }
  void SendGetStrongholdDeckRunesCommand(int deckId);
  // A new day: the price may have changed, and an open panel closes.
  void RefreshPayment();
  // Once the balances are read again after a new offer or a choice whose answer went unheard: an open panel asks the
  // server for its deck's offer again, and shows it with its price. A rune taken there has ended that offer, and the
  // one that the server then holds shows.
  void ShowAsRead();

 private:
  void OpenPanelForDeck_(int deckId);
  void Select_(int deckId, int slotId);
  void Replace_(int deckId, const GoodsPayment& payment);
  void ShowPopMsg_(const char* key);

  Inject<SelectRunesPresenter> selectRunesPresenter_;
  Inject<GetStrongholdDeckRunesQueueCommand> getStrongholdDeckRunesQueueCommand_;
  Inject<RefreshStrongholdDeckRunesQueueCommand> refreshStrongholdDeckRunesQueueCommand_;
  Inject<SelectStrongholdDeckRuneQueueCommand> selectStrongholdDeckRuneQueueCommand_;
  Inject<GetStrongholdDeckRunesPaymentQueueCommand> getStrongholdDeckRunesPaymentQueueCommand_;
  Inject<GetPlayerCurrencyQueueCommand> getPlayerCurrencyQueueCommand_;
  Inject<GuildWarRunesProtocolModel> guildWarRunesProtocolModel_;
  Inject<RunesBuilder> runesBuilder_;
  Inject<DialogObserver> dialogObserver_;
  Inject<RuneObserver> runeObserver_;
  Callback<> onNeedRefreshCurrency_;
  int shownDeckId_ = 0;  // Whose offer the panel shows.
};

}  // namespace zandrel
