// The purchase of a gift pack of any kind, the pop-up in which a recommended pack offers itself, and the chances of
// a draw pack's awards.
#pragma once

#include <string>
#include <vector>

#include "app/platform/purchase_by_cash_observer.h"
#include "framework/time/date_time.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_bindings.h"
#include "offers/gift_packs/gift_pack_sections.h"
#include "ui/dialogs/purchase_dialog_facade.h"
#include "ui/widgets/price_tag.h"

namespace zandrel {

class DialogObserver;
class GameDateTimeRegulator;
class LocalizationTextDefineModel;
class PerformFlyingResourceView;
class StoreObserver;
class TimeUnitParser;
class VoucherParser;

// Dollar prices go through the store's real-money road, which pays in vouchers when it can; a daily pack always
// does. Other prices are sent at once. The answer rebuilds the page and plays the awards.
class GiftPackPurchaseHandler {
 public:
  void PurchaseDaily();
  void PurchaseEvent(const EventGiftPackSchedule& schedule, const EventPackDefine& pack);
  void PurchaseRecommend(int giftPackId);
  void RegisterOnPurchaseSuccessEvent(Callback<> action) { onPurchaseSuccess_ = std::move(action); }
  void RegisterOnNeedOpenHeroInfo(Callback<int> action) { onOpenHeroInfo_ = std::move(action); }
  void RegisterOnPlayAwards(Callback<const std::vector<PurchasePackDefine>&> action) {
    onPlayAwards_ = std::move(action);
  }

 private:
  void OpenDialog_(const PackDefine& pack, Callback<> onPurchase);
  bool CheckEnough_(const GoodsPayment& payment);
  void OnDailyAnswer_(const PurchaseDailyGiftPackResultPackage& answer);
  void OnEventAnswer_(int scheduleId, int giftPackId, const PurchaseEventGiftPackResultPackage& answer);
  void OnRecommendAnswer_(int giftPackId, const PurchaseRecommendPackResultPackage& answer);
  void Succeed_(const std::vector<PurchasePackDefine>& awards);

  Inject<GetDailyGiftPackInfoProtocolModel> daily_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<GetEventGiftPackPurchaseInfoProtocolModel> eventPurchases_;
  Inject<GetRecommendPackInfoProtocolModel> offers_;
  Inject<GiftPackDefineParser> packs_;
  Inject<GiftPackEventRules> rules_;
  Inject<GetAllGiftPackDefineProtocolModel> texts_;
  Inject<GiftPackContentBuilder> contents_;
  Inject<StoreObserver> store_;
  Inject<VoucherParser> vouchers_;
  Inject<LocalizationTextDefineModel> localization_;
  Inject<PurchaseDialogFacade> dialog_;
  Inject<DialogObserver> dialogs_;
  Inject<PurchaseByCashObserver> cash_;
  Inject<PurchaseDailyGiftPackCommand> purchaseDaily_;
  Inject<PurchaseEventGiftPackCommand> purchaseEvent_;
  Inject<PurchaseRecommendPackCommand> purchaseRecommend_;
  Callback<> onPurchaseSuccess_;
  Callback<int> onOpenHeroInfo_;
  Callback<const std::vector<PurchasePackDefine>&> onPlayAwards_;
};

struct GiftPackPopUpDialogData {
  std::string TitleText;
  std::string SubtitleText;
  std::string ValueText;
  std::string ValueRateText;
  std::vector<Handle<Object>> AwardObjects;  // The dialog takes them over.
  std::string DrawNoteText;                  // A draw pays one of the awards: this says so, with the chance.
  GoodsPriceContentData PriceData;
  Sprite BgIcon;
  Callback<> OnClickPurchaseEvent;
};

// Template offers/gift_pack_pop_up.
class GiftPackPopUpDialogView : public UIViewBase {
 public:
  void RegisterOnClickCancelButton(Callback<> action);
  void SetContent(const GiftPackPopUpDialogData& data);
  void SetRemainTime(std::string_view text) { remain_->SetText(text); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> purchase_{this, "buy"};
  Child<UIButtonView> cancel_{this, "close"};
  Child<UIButtonView> later_{this, "later"};
  Child<UITextView> title_{this, "pack_title"};
  Child<UITextView> subtitle_{this, "pack_subtitle"};
  Child<UITextView> remain_{this, "left/label"};
  Child<UITextView> value_{this, "value/word"};
  Child<UITextView> valueRate_{this, "value/rate"};
  Child<Object> tiles_{this, "tiles"};
  Child<UITextView> drawNote_{this, "draw_note"};
  Child<PriceTagView> price_{this, "buy/price"};
  Child<Image> background_{this, "background"};
};

// Counts down to the offer's end, at least a minute, and closes at it.
class GiftPackPopUpDialogPresenter {
 public:
  static constexpr int kLeastSeconds = 60;

  void SetGiftPackExpiredDate(DateTime date) { expiredDate_ = date; }
  void Show();
  void SetContent(const GiftPackPopUpDialogData& data) { view_->View().SetContent(data); }
  void Hide();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  bool IsOpen() const { return view_->IsViewActive(); }

 private:
  void Tick_();

  Inject<ILazyViewFactory<GiftPackPopUpDialogView>> view_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> units_;
  EventInvoker eventInvoker_;
  DateTime expiredDate_;
};

// Shows the pack that waits to pop up, and dismisses the store notices that asked for it.
class GiftPackRecommendPanelHandler {
 public:
  // Once the gains of the battle have landed, so that none of them flies over the pack.
  void OpenRecommendPackPanel();
  void OnUpdate(float deltaTime) {
    eventInvoker_.OnUpdate(deltaTime);
    popUp_->OnUpdate(deltaTime);
  }
  // Its purchase button leads to the store page, where the pack's purchase opens.
  void RegisterOnGoToPurchaseEvent(Callback<int> action) { onGoToPurchase_ = std::move(action); }

 private:
  Inject<GiftPackRecommendAppearAfterBattleLocalModel> appear_;
  Inject<GiftPackPopUpDialogPresenter> popUp_;
  Inject<GiftPackPopUpDialogSettingTable> backgrounds_;
  Inject<GiftPackDefineParser> packs_;
  Inject<GetAllGiftPackDefineProtocolModel> texts_;
  Inject<GiftPackContentBuilder> contents_;
  Inject<StoreObserver> store_;
  Inject<StoreNotifyParser> notices_;
  Inject<DismissNotificationQueueCommand> dismiss_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<LocalizationTextDefineModel> localization_;
  Inject<ILazyViewFactory<PerformFlyingResourceView>> flights_;
  EventInvoker eventInvoker_;
  Callback<int> onGoToPurchase_;
};

// Template offers/gift_pack_probability: one entry a possible award, each with its chance.
class GiftPackProbabilityDetailView : public UIViewBase {
 public:
  void RegisterOnNeedClose(Callback<> action);
  void SetTitle(std::string_view title) { title_->SetText(title); }
  void SetContents(const std::vector<Handle<Object>>& awards);

 private:
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> close_{this, "close"};
  Child<UIButtonView> ok_{this, "ok"};
  Child<UITextView> title_{this, "title"};
  Child<Object> entries_{this, "entries"};
};

class GiftPackProbabilityDetailPresenter {
 public:
  void Open(const std::vector<AwardDefine>& rewards);

 private:
  Inject<ILazyViewFactory<GiftPackProbabilityDetailView>> view_;
  Inject<GiftPackContentBuilder> contents_;
  Inject<LocalizationTextDefineModel> texts_;
};

}  // namespace zandrel
