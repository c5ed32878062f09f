// The store's Skin tab: hero skins, card skins and skill boards, each kind in its groups, the time-limited ones first
// with their countdown. A card skin or board opens its purchase dialog; a hero skin the hero skin choice on that skin.
#pragma once

#include <vector>

#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "heroes/widgets/hero_portraits.h"
#include "net/protocols/store/skin_store.h"

namespace zandrel {

class GameDateTimeRegulator;
class GetSkinStoreDefineProtocolModel;
class HeroUnitParser;
class LocalizationTextDefineModel;
class Object;
class PokerCardSkinParser;
class PurchaseSkinDialogView;
class RemainSkinCoinPresenter;
class ScrollingScreenPresenter;
class SeenSkinTxtModel;
class ShopSkinItemContentView;
class ShopSkinView;
class SkillBoardSkinBuilder;
class SkillBoardSkinParser;
class SkinPurchaseHandler;
class SkinStoreContainerView;
class SkinStoreParser;
class StoreObserver;
class TimeUnitParser;
class VoucherParser;
struct RecordPurchaseData;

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
  // Once what a purchase whose answer went unheard gave is read again: the open store shows the skins as owned or on
  // sale as the server holds them, at once if in sight and else as it comes into sight, and a purchase dialog, whose
  // offer stood on the state of before, closes.
  void ShowAsRead();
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
  void RedrawIfOpen_();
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
  Inject<ScrollingScreenPresenter> pages_;
  EventInvoker eventInvoker_;
  std::vector<TimedSection> timedSections_;
  SkinStoreType currentSelectedSkinType_ = SkinStoreType::HeroSkin;
  bool isOpen_ = false;
  Callback<int, int> onNeedOpenHeroSkinPanel_;
  Callback<> onPurchased_;
  Callback<> onSeen_;
};

}  // namespace zandrel
