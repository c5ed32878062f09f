// The store's Skin tab: hero skins, card skins and skill boards, each kind in its groups, the time-limited ones first
// with their countdown. A card skin or board opens its purchase dialog; a hero skin the hero skin choice on that skin.
#pragma once

#include <string>
#include <vector>

#include "app/claim_reward_performance_observer.h"
#include "app/model/currencies.h"
#include "app/platform/purchase_by_cash_observer.h"
#include "engine/widgets/image.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "heroes/model/hero_skins.h"
#include "heroes/widgets/hero_portraits.h"
#include "net/protocols/store/skin_store.h"
#include "skins/model/skin_steps.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/price_tag.h"
#include "ui/widgets/tabs.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

struct RecordPurchaseData;
class DialogObserver;
class GameDateTimeRegulator;
class GetSkinStoreDefineProtocolModel;
class HeroUnitParser;
class Kernel;
class LocalizationTextDefineModel;
class PokerCardSkinParser;
class SeenSkinTxtModel;
class SkillBoardSkinBuilder;
class SkillBoardSkinParser;
class SkinStoreParser;
class StoreObserver;
class TimeUnitParser;
class VoucherParser;

// One goods: its picture, price, and whether it is new or owned already.
class ShopSkinItemContentView : public UIViewBase {
 public:
  void RegisterOnClick(Callback<> action) { button_->RegisterOnClick(std::move(action)); }
  void SetIcon(Sprite icon, std::string_view name);
  void SetContent(bool isNew, bool canPurchase, const GoodsPriceContentData& price, std::string_view owned);
  Image& Icon() const { return *icon_; }

 private:
  Child<UIButtonView> button_{this, ""};
  Child<Image> icon_{this, "icon"};
  Child<UITextView> name_{this, "goods_name"};
  Child<Object> new_{this, "new"};
  Child<PriceTagView> price_{this, "price"};
  Child<UITextView> owned_{this, "owned"};
};

// One group: its title, its countdown when it is on sale for a while, and its goods.
class ShopSkinView : public UIViewBase {
 public:
  void SetData(bool hasTimeLimit, std::string_view title);
  void SetRemainTime(std::string_view text) { remainTime_->SetText(text); }
  ViewList<ShopSkinItemContentView>& Items() { return items_; }

 private:
  Child<UITextView> title_{this, "title/label"};
  Child<Object> countdown_{this, "countdown"};
  Child<UITextView> remainTime_{this, "countdown/remain"};
  ViewList<ShopSkinItemContentView> items_{this, "items", "skins/store/goods"};
};

class SkinStoreContainerView : public UIViewBase {
 public:
  TabStripView& Tags() const { return *tags_; }
  ViewList<ShopSkinView>& Sections() { return sections_; }

 private:
  Child<TabStripView> tags_{this, "skin_kinds"};
  ViewList<ShopSkinView> sections_{this, "sections", "skins/store/section"};
};

// A card skin or board: its preview and price.
class PurchaseSkinDialogView : public UIViewBase {
 public:
  void RegisterOnPurchase(Callback<> action) { purchase_->RegisterOnClick(std::move(action)); }
  void RegisterOnClose(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  void SetContent(std::string_view title, const GoodsPriceContentData& price);
  // Shows the preview of that kind alone: five cards, or a skill board on its own wide place.
  void ShowPreviewOf(SkinStoreType kind);
  Object& PreviewPlace(int index) const;
  int PreviewPlaceCount() const { return Count(previewPlaces_); }
  Object& BoardPlace() const { return *boardPlace_; }
  // Where the skin coins left are shown, beside the dialog.
  Object& CoinsPlace() const { return *coinsPlace_; }
  void ClearPreview();

 private:
  Child<UITextView> title_{this, "title"};
  Child<Object> pokerPreview_{this, "poker_preview"};
  Children<Object> previewPlaces_{this, "poker_preview/preview_place"};
  Child<Object> boardPreview_{this, "board_preview"};
  Child<Object> boardPlace_{this, "board_preview/board_place"};
  Child<Object> coinsPlace_{this, "coins_place"};
  Child<UIButtonView> purchase_{this, "purchase"};
  Child<PriceTagView> price_{this, "purchase/price"};
  Child<UIButtonView> close_{this, "close"};
};

// The skin coins left, beside the purchase dialog and the hero skin choice. Template skins/store/remain_skin_coin.
class RemainSkinCoinView : public UIViewBase {
 public:
  void SetCoinAmount(int amount) { coinAmount_->SetText(ToText(amount)); }
  // Keeps the view centred on a place of another view, as that view moves or pops; none puts it back.
  void Follow(const Object* place);

 private:
  void SetUpHook_() override;
  void OnUpdate_(float deltaTime) override;

  Child<UITextView> coinAmount_{this, "amount"};
  Handle<const Object> place_;
  Vec2 ownPosition_;
};

class RemainSkinCoinPresenter {
 public:
  // Beside a place of the caller's view, or at the view's own place under the screen's header.
  void OpenPanel(const Object* beside = nullptr);
  void ClosePanel();
  // The account's balance, as the screens show it from now on.
  void RefreshPanel();

 private:
  Inject<ILazyViewFactory<RemainSkinCoinView>> view_;
  Inject<CurrentDisplaySkinCoinLocalModel> skinCoins_;
};

// Buys a goods: vouchers or the platform's store for a price in dollars, the currency itself for any other. Once the
// skin has played as a reward, the owned skins are read again and `onPurchased` runs; `onBought` runs as the answer
// arrives, before the reward.
class SkinPurchaseHandler {
 public:
  void Purchase(const SkinStoreDefine& define, Callback<> onBought, Callback<> onPurchased);

 private:
  void OnAnswer_(const SkinStoreDefine& define, const PurchaseSkinResultPackage& answer);
  void OnLost_(const SkinStoreDefine& define);
  void RecordBagTip_(const SkinStoreDefine& define);
  // The owned skins and the purses again; `onRead` runs once they are in.
  void Refresh_(Callback<> onRead);

  Inject<PurchaseSkinCommand> purchase_;
  Inject<PurchaseByCashObserver> cash_;
  Inject<VoucherParser> vouchers_;
  Inject<StoreObserver> store_;
  Inject<SkinStoreParser> parser_;
  Inject<DialogObserver> dialogs_;
  Inject<ClaimRewardPerformanceObserver> rewards_;
  Inject<GetBattleSkinInfoQueueCommand> getBattleSkins_;
  Inject<GetPlayerHeroSkinQueueCommand> getHeroSkins_;
  Inject<UpdateCurrencyDisplayQueueCommand> updateCurrency_;
  Inject<PokerSkinTipsTxtModel> pokerTips_;
  Inject<SkillBoardSkinTipsTxtModel> boardTips_;
  Inject<RemainSkinCoinPresenter> remainCoins_;
  Inject<LocalizationTextDefineModel> texts_;
  QueuedCommandSequenceTrigger chain_;
  Callback<> onBought_;
  Callback<> onPurchased_;
};

class SkinStoreFacade {
 public:
  void SetUp();
  void OpenStore();
  void CloseStore();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  // A hero skin's goods opens the choice, which buys through `PurchaseHeroSkin`.
  void RegisterOnNeedOpenHeroSkinPanel(Callback<int, int> action) { onNeedOpenHeroSkinPanel_ = std::move(action); }
  void RegisterOnPurchased(Callback<> action) { onPurchased_ = std::move(action); }
  // A goods has been looked at: the dots outside the page may go out.
  void RegisterOnSeen(Callback<> action) { onSeen_ = std::move(action); }
  void PurchaseHeroSkin(int heroId, int skinId, Callback<> onPurchased);
  // The card of a restored purchase, as the page shows the goods; null for goods the store doesn't hold.
  Object* BuildRecordCard(const RecordPurchaseData& record);
  SkinStoreContainerView& View() const { return *view_; }

 private:
  struct TimedSection {
    int GroupID = 0;
    Handle<ShopSkinView> Section;
  };

  void AddSection_(ShopSkinView& section, int groupId, bool hasTimeLimit);
  void FillGoods_(ShopSkinItemContentView& view, const SkinStoreDefine& define);
  void OnClickGoods_(const SkinStoreDefine& define);
  void KeepUpdatingRemainTime_();
  void OpenPurchaseDialog_(const SkinStoreDefine& define);
  void ClosePurchaseDialog_();

  Inject<SkinStoreContainerView> view_;
  Inject<ILazyViewFactory<PurchaseSkinDialogView>> dialog_;
  Inject<GetSkinStoreDefineProtocolModel> defines_;
  Inject<SkinStoreParser> parser_;
  Inject<SeenSkinTxtModel> seen_;
  Inject<StoreObserver> store_;
  Inject<VoucherParser> vouchers_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> timeUnits_;
  Inject<PokerCardSkinParser> cards_;
  Inject<SkillBoardSkinParser> boardIcons_;
  Inject<SkillBoardSkinBuilder> boards_;
  Inject<HeroUnitParser> heroes_;
  Inject<HeroPortraitAssetRepository> portraits_;
  Inject<SkinPurchaseHandler> purchase_;
  Inject<RemainSkinCoinPresenter> remainCoins_;
  EventInvoker eventInvoker_;
  std::vector<TimedSection> timedSections_;
  SkinStoreType currentSelectedSkinType_ = SkinStoreType::HeroSkin;
  bool isOpen_ = false;
  Callback<int, int> onNeedOpenHeroSkinPanel_;
  Callback<> onPurchased_;
  Callback<> onSeen_;
};

// Binds the page and the purchase; the scene must also carry `SkinStoreModelModule` and the store's modules.
void SkinStoreModule(Kernel& kernel);

}  // namespace zandrel
