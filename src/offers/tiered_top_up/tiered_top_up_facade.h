// The tiered top-up panel: the event's banner, the time left and its ladder of packs, of which only the current tier
// can be bought, on the real-money road for dollars and at once otherwise. It closes when the event ends.
#pragma once

#include <string>
#include <vector>

#include "app/claim_reward_performance_observer.h"
#include "app/model/downloaded_sprites.h"
#include "app/platform/purchase_by_cash_observer.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "framework/time/event_invoker.h"
#include "heroes/hero_card_detail_observer.h"
#include "offers/gift_packs/gift_pack_sections.h"
#include "offers/model/tiered_top_up.h"
#include "ui/dialogs/purchase_dialog_facade.h"
#include "ui/widgets/price_tag.h"
#include "ui/widgets/red_dot.h"

namespace zandrel {

class DialogObserver;
class GameDateTimeRegulator;
class Kernel;
class LocalizationTextDefineModel;
class StoreObserver;
class TimeUnitParser;
class VoucherParser;

struct TieredTopUpGiftPackViewData {
  Sprite Background;
  bool IsLocked = false;
  bool CanClaimForFree = false;
  std::string LockText;
  std::string WorthMagnification;
  std::string Worth;
  TieredTopUpGiftPackPriceState PriceState = TieredTopUpGiftPackPriceState::HasPrice;
  std::string Free;
  GoodsPriceContentData PriceData;
  bool IsFree = false;
};

// Template offers/tiered_top_up_tier: one tier of the ladder.
class TieredTopUpGiftPackView : public RectGUIViewBase {
 public:
  static constexpr const char* kTemplate = "offers/tiered_top_up_tier";

  void SetData(const TieredTopUpGiftPackViewData& data);
  void SetRewards(const std::vector<Handle<Object>>& rewards);
  void RegisterOnPurchase(Callback<> action) { purchase_->RegisterOnClick(std::move(action)); }

 private:
  Child<UIButtonView> purchase_{this, ""};
  Child<Image> background_{this, "background"};
  Child<Object> lock_{this, "lock"};
  Child<UITextView> lockText_{this, "lock/label"};
  Child<Object> worth_{this, "value"};
  Child<UITextView> worthMagnification_{this, "value/rate"};
  Child<UITextView> worthText_{this, "value/word"};
  Child<Object> rewards_{this, "tiles"};
  Child<Object> priceRoot_{this, "price"};
  Child<PriceTagView> price_{this, "price/tag"};
  Child<Object> soldOut_{this, "sold_out"};
  Child<Object> freeRoot_{this, "free"};
  Child<UITextView> free_{this, "free/label"};
  Child<Object> redDot_{this, "dot"};
};

// Template offers/tiered_top_up.
class TieredTopUpEventView : public UIViewBase {
 public:
  void RegisterOnClosePanelButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  void SetTitle(std::string_view title) { title_->SetText(title); }
  void SetBanner(const Sprite& banner) { banner_->SetSprite(banner); }
  void UpdateRemainTime(std::string_view text) { remainTime_->SetText(text); }
  void ClearTiers() { tiers_->Content().DestroyChildren(); }
  TieredTopUpGiftPackView& AddTier();
  void ScrollToContent(int index);

 private:
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> close_{this, "close"};
  Child<Image> banner_{this, "banner"};
  Child<UITextView> title_{this, "header/title"};
  Child<UITextView> remainTime_{this, "left/label"};
  Child<ScrollView> tiers_{this, "tiers"};
};

class TieredTopUpEventFacade {
 public:
  static constexpr float kTickSeconds = 1;

  // Unknown events, and those the server refuses, say so.
  void OpenPanel(int eventId);
  void ClosePanel();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  // After each purchase.
  void RegisterOnNeedRefreshLobbyEventButton(Callback<> action) { onNeedRefreshLobbyEventButton_ = std::move(action); }

 private:
  void OnStateAnswer_(int eventId, int result);
  void RefreshPanel_();
  void Tick_();
  TieredTopUpGiftPackViewData BuildViewData_(int tierIndex, const TopUpEventTier& tier) const;
  void Purchase_(int tierIndex);
  void OnAnswer_(const PurchaseTieredTopUpGiftPackResultPackage& answer);

  Inject<TieredTopUpEventView> view_;
  Inject<RecordTieredTopUpEventDefineTxtModel> defines_;
  Inject<GetPlayerTieredTopUpStateQueueCommand> getState_;
  Inject<GetPlayerTieredTopUpStateProtocolModel> state_;
  Inject<TieredTopUpGiftPackClaimForFreeParser> tiers_;
  Inject<PurchaseTieredTopUpGiftPackCommand> purchase_;
  Inject<GetSpriteQueueCommand> getSprite_;
  Inject<GetSpriteProtocolModel> sprites_;
  Inject<GetAllGiftPackDefineProtocolModel> texts_;
  Inject<GiftPackBackgroundSettingTable> backgrounds_;
  Inject<GiftPackContentBuilder> contents_;
  Inject<StoreObserver> store_;
  Inject<VoucherParser> vouchers_;
  Inject<PurchaseDialogFacade> dialog_;
  Inject<HeroCardDetailObserver> heroDetail_;
  Inject<PurchaseByCashObserver> cash_;
  Inject<ClaimRewardPerformanceObserver> performance_;
  Inject<DialogObserver> dialogs_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> units_;
  Inject<LocalizationTextDefineModel> localization_;
  EventInvoker eventInvoker_;
  TieredTopUpEventDefine define_;
  Callback<> onNeedRefreshLobbyEventButton_;
};

void TieredTopUpEventModule(Kernel& kernel);

}  // namespace zandrel
