// The gift packs' three sections at the top of the store's Normal tab: the recommended packs, each with its
// countdown; one block for each running event schedule, counting down to its end; and the daily pack with its swaps
// and the time to midnight. Also the cards that a paid record of a pack shows under Restore.
#pragma once

#include <string>
#include <vector>

#include "app/model/game_system_define.h"
#include "framework/files/sprite_table.h"
#include "framework/time/date_time.h"
#include "framework/time/event_invoker.h"
#include "offers/model/gift_packs.h"
#include "offers/widgets/gift_pack_card.h"
#include "offers/widgets/gift_pack_content_builder.h"
#include "ui/dialogs/purchase_dialog_facade.h"

namespace zandrel {

class GameDateTimeRegulator;
class LocalizationTextDefineModel;
class StoreObserver;
class TimeUnitParser;

// The art behind a card: a pack's own, else that of free packs, of packs worth eight times their price or more, or
// the default. Data asset offers/gift_pack_backgrounds.
class GiftPackBackgroundSettingTable {
 public:
  static constexpr bool kAutoBind = true;

  Sprite GetBackground(int giftPackId, int value, bool isFree) const;

 private:
  SpriteTable sprites_{"offers/gift_pack_backgrounds"};
};

// The art of a pack in its pop-up; the asset's default for a pack without its own. Data asset offers/gift_pack_pop_ups.
class GiftPackPopUpDialogSettingTable {
 public:
  static constexpr bool kAutoBind = true;

  Sprite GetPopUpBgIcon(int giftPackId) const { return sprites_.Get(giftPackId); }

 private:
  SpriteTable sprites_{"offers/gift_pack_pop_ups"};
};

// The card data of each kind of pack.
class GiftPackCardModel {
 public:
  static constexpr bool kAutoBind = true;

  GiftPackContentData BuildDailyCard(int giftPackId) const;
  GiftPackContentData BuildEventCard(const EventGiftPackSchedule& schedule, const EventPackDefine& pack) const;
  GiftPackContentData BuildRecommendCard(const RecommendPackInfo& info) const;
  // What a paid record of the pack shows under Restore: the pack, without its offer.
  Object& BuildRecordCard(GiftPackType type, int giftPackId, int scheduleId = 0) const;
  Object& BuildRecordCard(const PackDefine& pack) const;

 private:
  GiftPackContentData BuildBase_(const PackDefine& pack) const;
  std::string RemainText_(int remain, int limit) const;

  Inject<GetAllGiftPackDefineProtocolModel> texts_;
  Inject<GetDailyGiftPackInfoProtocolModel> daily_;
  Inject<GiftPackDefineParser> packs_;
  Inject<GiftPackEventRules> events_;
  Inject<GiftPackAwardParser> awards_;
  Inject<SeenGiftPackTxtModel> seen_;
  Inject<GiftPackBackgroundSettingTable> backgrounds_;
  Inject<StoreObserver> store_;
  Inject<GiftPackContentBuilder> contents_;
  Inject<LocalizationTextDefineModel> localization_;
};

// Template offers/gift_pack_daily.
class GiftPackDailyView : public RectGUIViewBase {
 public:
  void RegisterOnClickInfoButtonEvent(Callback<Object&> action) {
    info_.RegisterOnClickInfoButtonEvent(std::move(action));
  }
  void RegisterOnClickRefreshButtonEvent(Callback<> action) { refresh_->RegisterOnClick(std::move(action)); }
  void BuildGiftPack(const GiftPackContentData& data);
  void SetViewContent(std::string_view title, std::string_view limit, bool isRefreshActive);
  void SetRemainTime(std::string_view text) { remain_->SetText(text); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "title/label"};
  StoreInfoContent info_{this, "info"};
  Child<UITextView> remain_{this, "remain"};
  Child<UITextView> limit_{this, "limit"};
  Child<UIButtonView> refresh_{this, "refresh"};
  Child<Object> refreshBlock_{this, "refresh_block"};
  Child<Object> slot_{this, "slot"};
};

// Template offers/gift_pack_event_block: one schedule.
class GiftPackEventContentView : public RectGUIViewBase {
 public:
  static constexpr const char* kTemplate = "offers/gift_pack_event_block";

  void RegisterOnClickInfoButtonEvent(Callback<Object&> action) {
    info_.RegisterOnClickInfoButtonEvent(std::move(action));
  }
  void SetTitle(std::string_view title) { title_->SetText(title); }
  void SetRemainTime(std::string_view text) { remain_->SetText(text); }
  GiftPackContentView& AddCard(const GiftPackContentData& data);

 private:
  Child<UITextView> title_{this, "title/label"};
  StoreInfoContent info_{this, "info"};
  Child<UITextView> remain_{this, "remain"};
  Child<Object> cards_{this, "cards"};
};

// Template offers/gift_pack_events: the blocks, one under the other.
class GiftPackEventView : public RectGUIViewBase {
 public:
  void ClearContent() { blocks_->DestroyChildren(); }
  GiftPackEventContentView& AddBlock();

 private:
  void SetUpHook_() override { Hide(); }

  Child<Object> blocks_{this, "blocks"};
};

// Template offers/gift_pack_recommend.
class GiftPackRecommendView : public RectGUIViewBase {
 public:
  void RegisterOnClickInfoButtonEvent(Callback<Object&> action) {
    info_.RegisterOnClickInfoButtonEvent(std::move(action));
  }
  void SetTitle(std::string_view title) { title_->SetText(title); }
  void ClearContent() { cards_->DestroyChildren(); }
  GiftPackContentView& AddCard(const GiftPackContentData& data);

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "title/label"};
  StoreInfoContent info_{this, "info"};
  Child<Object> cards_{this, "cards"};
};

// The daily pack: its card, the swaps left today, and the countdown to the game clock's midnight, which rebuilds the
// page once it has passed.
class GiftPackDailyPanelHandler {
 public:
  void SetUp();
  void BuildContent();
  void Hide();
  void OnUpdate(float deltaTime);
  void RegisterOnClickPurchaseDailyPackEvent(Callback<> action) { onClickPurchase_ = std::move(action); }
  void RegisterOnClickInfoEvent(Callback<const std::vector<AwardDefine>&> action) { onClickInfo_ = std::move(action); }
  void RegisterOnRebuildGiftPackEvent(Callback<> action) { onRebuild_ = std::move(action); }

 private:
  void Build_();
  void Tick_();
  void Refresh_();

  Inject<GiftPackDailyView> view_;
  Inject<GiftPackCardModel> cards_;
  Inject<GetDailyGiftPackInfoProtocolModel> info_;
  Inject<GiftPackDefineParser> packs_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> units_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<RefreshDailyGiftCommand> refresh_;
  Inject<PurchaseDialogFacade> dialogs_;
  Inject<GetGameSystemDefineProtocolModel> system_;
  EventInvoker eventInvoker_;
  DateTime tomorrowDate_;
  bool isPanelActive_ = false;
  Callback<> onClickPurchase_;
  Callback<const std::vector<AwardDefine>&> onClickInfo_;
  Callback<> onRebuild_;
};

// What one build of the event section hands to its countdown: the schedules and their blocks, in the same order.
struct GiftPackEventUpdateData {
  std::vector<EventGiftPackSchedule> Schedule;
  std::vector<Handle<GiftPackEventContentView>> ContentViews;
  // Each title names its block's end in the phone's zone, rather than all sharing one title.
  bool TitlesNameTheEnd = false;
};

class GiftPackEventBuildHandler {
 public:
  void BuildContent();
  void Hide() { view_->Hide(); }
  void RegisterOnBuildEndEvent(Callback<const GiftPackEventUpdateData&> action) { onBuildEnd_ = std::move(action); }
  void RegisterOnClickPurchaseEventPackEvent(Callback<const EventGiftPackSchedule&, const EventPackDefine&> action) {
    onClickPurchase_ = std::move(action);
  }
  void RegisterOnNeedRefreshBagHint(Callback<> action) { onNeedRefreshBagHint_ = std::move(action); }
  void RegisterOnClickInfoEvent(Callback<const std::vector<AwardDefine>&> action) { onClickInfo_ = std::move(action); }

 private:
  void OnNeedPurchasePack_(const EventGiftPackSchedule& schedule, const EventPackDefine& pack);

  Inject<GiftPackEventView> view_;
  Inject<GiftPackCardModel> cards_;
  Inject<GiftPackEventRules> rules_;
  Inject<SeenGiftPackTxtModel> seen_;
  Inject<PurchaseDialogFacade> dialogs_;
  Inject<LocalizationTextDefineModel> texts_;
  Callback<const GiftPackEventUpdateData&> onBuildEnd_;
  Callback<const EventGiftPackSchedule&, const EventPackDefine&> onClickPurchase_;
  Callback<> onNeedRefreshBagHint_;
  Callback<const std::vector<AwardDefine>&> onClickInfo_;
};

// Counts each block down to its schedule's end, also while the section is hidden; the first schedule to end rebuilds
// the page, once, and the rebuild starts the count again for those still running. Titles that name their ends follow
// the phone's zone.
class GiftPackEventUpdateHandler {
 public:
  void BuildTimer(const GiftPackEventUpdateData& updateData);
  void OnUpdate(float deltaTime);
  void RegisterOnPackExpiredEvent(Callback<> action) { onPackExpired_ = std::move(action); }

 private:
  void Tick_();

  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> units_;
  Inject<LocalizationTextDefineModel> texts_;
  EventInvoker eventInvoker_;
  GiftPackEventUpdateData updateData_;
  TimeSpan titlesZone_;
  bool isRunning_ = false;
  bool isExpired_ = false;
  Callback<> onPackExpired_;
};

// The offers to show, each counting down to its limit.
struct GiftPackRecommendTimerData {
  std::string LastTime;
  Handle<GiftPackContentView> Card;
};

class GiftPackRecommendBuildHandler {
 public:
  void BuildContent();
  void Hide() { view_->Hide(); }
  void RegisterOnBuildEndEvent(Callback<const std::vector<GiftPackRecommendTimerData>&> action) {
    onBuildEnd_ = std::move(action);
  }
  void RegisterOnClickPurchaseRecommendPackEvent(Callback<int> action) { onClickPurchase_ = std::move(action); }
  void RegisterOnNeedRefreshBagHint(Callback<> action) { onNeedRefreshBagHint_ = std::move(action); }
  void RegisterOnClickInfoEvent(Callback<const std::vector<AwardDefine>&> action) { onClickInfo_ = std::move(action); }

 private:
  void OnClickCard_(int giftPackId);

  Inject<GiftPackRecommendView> view_;
  Inject<GiftPackCardModel> cards_;
  Inject<GetRecommendPackInfoProtocolModel> offers_;
  Inject<GiftPackDefineParser> packs_;
  Inject<PurchaseDialogFacade> dialogs_;
  Inject<SeenGiftPackTxtModel> seen_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<LocalizationTextDefineModel> texts_;
  Callback<const std::vector<GiftPackRecommendTimerData>&> onBuildEnd_;
  Callback<int> onClickPurchase_;
  Callback<> onNeedRefreshBagHint_;
  Callback<const std::vector<AwardDefine>&> onClickInfo_;
};

class GiftPackRecommendUpdateHandler {
 public:
  void BuildTimer(const std::vector<GiftPackRecommendTimerData>& timerData);
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  void RegisterOnRebuildGiftPackEvent(Callback<> action) { onRebuild_ = std::move(action); }

 private:
  void Tick_();

  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> units_;
  EventInvoker eventInvoker_;
  std::vector<GiftPackRecommendTimerData> timerData_;
  DateTime nextRefreshTime_;
  Callback<> onRebuild_;
};

}  // namespace zandrel
