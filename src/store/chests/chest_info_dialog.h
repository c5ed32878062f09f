// The dialog that shows what a chest holds and what can be done with it, for a lobby slot or a chest on sale.
#pragma once

#include <string>
#include <vector>

#include "app/model/ads_state.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "heroes/widgets/hero_card_views.h"
#include "rewards/model/chest_parser.h"
#include "rewards/model/chest_slots.h"
#include "store/chests/chest_contents.h"
#include "ui/widgets/ads_button.h"
#include "ui/widgets/price_tag.h"

namespace zandrel {

class HeroParser;
class HeroSkinParser;
class StoreObserver;

// One hero that a hero pool chest can give. HeroId goes back to the presenter when the avatar is
// tapped.
struct HeroAvatarData {
  int HeroId = 0;
  Sprite HeadIcon;
  Sprite HeroFrame;
};

// All that the dialog draws when it opens. The builder fills it, and ChestInfo decides which notes
// and buttons are visible.
struct OpenChestInfoData {
  Sprite ChestIcon;
  std::string ChestName;
  std::string ChestRank;
  GreatChestBannerData Banner;
  GreatChestBannerData Banner2;
  // Filled only for a hero pool chest; if it is empty, its section is hidden.
  std::vector<HeroAvatarData> HeroPool;
  ChestContents Contents;
  ChestInfoType ChestInfo = ChestInfoType::None;
  GoodsPriceContentData Price;
  // Left empty by the builder; ChestFacade sets it for a chest in a slot. It is seen only with the
  // UnlockChest note.
  std::string ChestTotalTime;
};

// Keeps no state between calls. The presenter uses it too, to price a countdown as its fee falls.
class ChestInfoDataBuilder {
 public:
  // The fee and the type come from the caller, so one chest definition serves both a slot and the
  // store.
  OpenChestInfoData GetData(int chestId, int fee, CurrencyType currency, ChestInfoType type) const;
  // Has no currency argument, as the price is always in diamonds. It sets no banners.
  OpenChestInfoData GetData(const HeroPoolChestStoreDefine& chest, int fee, ChestInfoType type) const;
  GoodsPriceContentData GetPrice(int fee, CurrencyType currency) const;

 private:
  Inject<ChestContentsBuilder> contents_;
  Inject<ChestDefineTable> chests_;
  Inject<ChestIconSettingTable> icons_;
  Inject<ChestBannerDataParser> banners_;
  Inject<ChestParser> parser_;
  Inject<HeroParser> heroes_;
  Inject<HeroSkinParser> skins_;
  Inject<StoreObserver> store_;
  Inject<LocalizationTextDefineModel> texts_;
};

// An offer whose action is empty is not shown.
struct ChestInfoActions {
  // Run by the start button and the pay button alike; the type decides which of them the player
  // sees.
  Callback<> OnUnbox;
  // Set together with OnBuySeasonPass it would show both offers; ChestFacade sets at most one of
  // them.
  Callback<> OnReserve;
  Callback<> OnBuySeasonPass;
  Callback<bool> OnWatchAd;  // With whether the player is spared the ad.
};

class ChestInfoBigChestNameView : public UIViewBase {
 public:
  // Hides the whole plaque when the chest has no banner.
  void SetData(const GreatChestBannerData& data);

 private:
  Child<UITextView> title_{this, "title"};
  Child<UITextView> description_{this, "description"};
};

// Holds no rules about the chest beyond which parts each type shows. Countdown, refresh and
// closing belong to the presenter.
class ChestInfoDialogView : public UIViewBase {
 public:
  // Switches the ad offer off, so SetAdSlotActive(true) must come after it. `onClickHero` gets the
  // id of the tapped hero.
  void SetData(const OpenChestInfoData& data, Callback<int> onClickHero);
  // Every button closes the dialog, through `close`.
  void SetActions(const ChestInfoActions& actions, Callback<> close);
  // Writes only the time left and the price, so it can be repeated without rebuilding the lists or
  // the buttons.
  void UpdateInUnboxingData(std::string_view remainTime, const GoodsPriceContentData& price);
  void SetAdSlotActive(bool active) { adSection_->SetActive(active); }
  void SetAdsContentData(const AdsButtonViewData& data);

 private:
  // The view starts hidden, so its template is not seen before OpenPanel has filled and shown it.
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> close_{this, "close"};
  Child<Image> icon_{this, "chest"};
  Child<UITextView> name_{this, "plaque/title"};
  Child<UITextView> rank_{this, "rank"};
  // SetData fills entries 0 and 1, so the template must hold at least two banners.
  Children<ChestInfoBigChestNameView> banners_{this, "banner"};
  Child<Object> heroPoolSection_{this, "hero_pool"};
  ViewList<HeroAvatarView> heroPool_{this, "hero_pool/avatars", "heroes/avatar"};
  Child<ChestContentsView> contents_{this, "contents"};
  Child<Object> reserveSection_{this, "reserve_offer"};
  Child<UIButtonView> reserve_{this, "reserve"};
  Child<Object> passSection_{this, "pass_offer"};
  Child<UIButtonView> buyPass_{this, "buy_pass"};
  Child<Object> waitNote_{this, "wait"};
  Child<UITextView> totalTime_{this, "wait/time"};
  Child<Object> anotherChestNote_{this, "another_chest"};
  Child<Object> unboxingNote_{this, "unboxing"};
  Child<UITextView> remainTime_{this, "unboxing/time"};
  Child<UIButtonView> start_{this, "start"};
  Child<UIButtonView> pay_{this, "pay"};
  // The price and the free label both sit inside the pay button and vanish with it.
  Child<PriceTagView> price_{this, "pay/price"};
  Child<Object> free_{this, "pay/free"};
  Child<Object> adSection_{this, "ad_offer"};
  Child<UIButtonView> watchAd_{this, "watch_ad"};
  Child<UIButtonView> noAd_{this, "no_ad"};
  Child<AdsInCDButtonView> adCoolDown_{this, "ads_cool_down"};
};

// Keeps what must outlast a single call: whether the open chest counts down, whether an ad can be
// played, and the refresh timer. OpenPanel sets these up, and Hide stops the countdown and the
// timer.
class ChestInfoDialogPresenter {
 public:
  // A chest that can be claimed has no dialog.
  void OpenPanel(const OpenChestInfoData& data, const ChestInfoActions& actions);
  void Hide();
  // For the dialog of a chest that counts down; any other ignores it.
  void UpdateTimerView(std::string_view remainTime, int remainFee, bool isAdOffered);
  // Drives the refresh of the ad button, which stands still if this is not called.
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  // Shows the hero, and calls its second argument when the player is back.
  void RegisterOnNeedOpenHeroDetail(Callback<int, Callback<>> action) { onNeedOpenHeroDetail_ = std::move(action); }

 private:
  void RefreshAdsButton_();
  void OpenHeroDetail_(int heroId);

  Inject<ChestInfoDataBuilder> builder_;
  Inject<AdsButtonBuilder> adsButton_;
  Inject<ILazyViewFactory<ChestInfoDialogView>> view_;
  EventInvoker eventInvoker_;
  // True from the opening of a ClaimOpenChest dialog until Hide, also while a hero's details cover
  // it.
  bool isCountingDown_ = false;
  // Remembered from OpenPanel because the actions themselves go to the view's buttons and are not
  // kept here.
  bool canWatchAd_ = false;
  Callback<int, Callback<>> onNeedOpenHeroDetail_;
};

}  // namespace zandrel
