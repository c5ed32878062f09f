// The chest of chosen heroes that the store sells for a while: its dialog, with the heroes it may give, the chance of
// one of them, its contents, the time left on sale, and the purchase of one chest or ten. Its ids run from 1000 to
// 1999.
#pragma once

#include <vector>

#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "heroes/hero_card_detail_observer.h"
#include "net/protocols/common/chest_name.h"
#include "net/protocols/store/chest_store.h"
#include "rewards/model/chest_tables.h"
#include "store/chests/chest_contents.h"
#include "store/model/store_goods.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/price_tag.h"

namespace zandrel {

// Named here without their headers, so a source file that calls into them has to include those
// itself.
class ChestIconSettingTable;
class ChestParser;
class CommonAwardObserver;
class DialogObserver;
class GameDateTimeRegulator;
class GameSoundPlayer;
class HeroInformationTable;
class LocalizationTextDefineModel;
class StoreObserver;
class TimeUnitParser;

// Template store/specific_hero_chest.
class SpecificHeroChestInfoDialogView : public UIViewBase {
 public:
  // The view passes these callbacks straight to its buttons and decides nothing about the
  // purchase.
  void RegisterOnNeedPurchaseTen(Callback<> action) { ten_->RegisterOnClick(std::move(action)); }
  void RegisterOnNeedPurchaseOne(Callback<> action) { one_->RegisterOnClick(std::move(action)); }
  void RegisterOnNeedClose(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  void SetChest(Sprite icon, std::string_view rankTitle, std::string_view bigRewardTitle);
  // The view takes the portraits over.
  void SetBigRewards(const std::vector<Handle<Object>>& portraits);
  void SetContents(const ChestContents& contents) { contents_->SetData(contents, true); }
  // Both are set together, since they come from the same payment.
  void SetPrices(const GoodsPriceContentData& ten, const GoodsPriceContentData& one);
  // Takes finished text, as the presenter does the reckoning.
  void UpdateRemainTime(std::string_view text) { remainTime_->SetText(text); }

 private:
  // Stays hidden while Open fills it, so the player does not see it half filled on first use.
  void SetUpHook_() override { Hide(); }

  // The names below are paths in the template, so a rename there has to be repeated here.
  Child<Image> chestIcon_{this, "chest_icon"};
  Child<UITextView> rankTitle_{this, "rank"};
  Child<UITextView> bigRewardTitle_{this, "big_reward_title"};
  // A bare container, whose children SetBigRewards replaces as a whole.
  Child<Object> bigRewards_{this, "big_rewards"};
  Child<ChestContentsView> contents_{this, "contents"};
  Child<UITextView> remainTime_{this, "remain_time"};
  Child<UIButtonView> ten_{this, "buy_ten"};
  // The tag lies inside its button, hence the longer path.
  Child<PriceTagView> tenPrice_{this, "buy_ten/price"};
  Child<UIButtonView> one_{this, "buy_one"};
  Child<PriceTagView> onePrice_{this, "buy_one/price"};
  Child<UIButtonView> close_{this, "close"};
};

// Holds what outlasts one filling of the view: the chosen index, the tick and the purchase
// callback. Its owner has to register that callback and pass the frame time to OnUpdate.
class SpecificHeroChestInfoDialogPresenter {
 public:
  // The index is a place in the store's list, not a chest's id.
  void Open(int index);
  // Meant to be called again when a balance changes, as it asks the store for the price contents
  // afresh.
  void RefreshPriceColor();
  // The callback gets the chest's id, then whether one or ten are wanted. There is room for one,
  // so a later registration replaces the former.
  void RegisterOnNeedPurchase(Callback<int, PurchaseSpecificHeroChestMode> action) {
    onNeedPurchase_ = std::move(action);
  }
  // Without this call the time left stands still.
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  // Returns a copy, which stays valid if the model's list is replaced while it is in use.
  SpecificChestItemDefine Current_() const;
  // Also stops the tick, which hiding the view alone would not do.
  void Close_();
  void TickRemainTime_();

  Inject<ILazyViewFactory<SpecificHeroChestInfoDialogView>> view_;
  Inject<GetSpecificHeroChestStoreProtocolModel> model_;
  Inject<ChestIconSettingTable> chestIcons_;
  Inject<ChestParser> chests_;
  Inject<ChestContentsBuilder> contents_;
  Inject<CommonAwardObserver> awards_;
  Inject<HeroInformationTable> heroes_;
  Inject<HeroCardDetailObserver> heroDetail_;
  Inject<StoreObserver> store_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> units_;
  Inject<GameSoundPlayer> sounds_;
  // Carries just the dialog's tick, so cancelling everything in it harms nothing else.
  EventInvoker eventInvoker_;
  Callback<int, PurchaseSpecificHeroChestMode> onNeedPurchase_;
  // An index, not a pointer, so a new list cannot leave it dangling. It may fall out of range,
  // which Current_ allows for.
  int currentDisplayIndex_ = 0;
};

}  // namespace zandrel
