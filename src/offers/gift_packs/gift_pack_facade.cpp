/*
 * Ties the pack sections, their timers, the pop-up and the purchase together and gives the store
 * and the lobby one place to call. SetUp routes clicks to the purchase handler and finished builds
 * to the timers; the rebuild callback closes the circle when a purchase or an expiry changes the
 * page. OnUpdate has to be passed on, or the countdowns stop. A notice's pop-up can be held back
 * and is taken up again on release.
 */
#include "offers/gift_packs/gift_pack_facade.h"

#include "app/model/notifications.h"
#include "app/model/purchase_records.h"
#include "heroes/hero_card_detail_observer.h"
#include "offers/gift_packs/gift_pack_dialogs.h"
#include "offers/gift_packs/gift_pack_sections.h"
#include "offers/model/tiered_top_up.h"
#include "offers/widgets/gift_pack_content_builder.h"

namespace zandrel {

GiftPackFacade::GiftPackFacade() = default;

void GiftPackFacade::SetUp() {
  daily_->SetUp();
  const auto openInfo = [this](const std::vector<AwardDefine>& awards) { probability_->Open(awards); };
  daily_->RegisterOnClickInfoEvent(openInfo);
  events_->RegisterOnClickInfoEvent(openInfo);
  recommended_->RegisterOnClickInfoEvent(openInfo);
  // Each build hands its data to the timer, so the countdown follows the packs now on the page.
  events_->RegisterOnBuildEndEvent([this](const GiftPackEventUpdateData& data) { eventTimer_->BuildTimer(data); });
  recommended_->RegisterOnBuildEndEvent(
      [this](const std::vector<GiftPackRecommendTimerData>& data) { recommendTimer_->BuildTimer(data); });
  daily_->RegisterOnClickPurchaseDailyPackEvent([this] { purchase_->PurchaseDaily(); });
  events_->RegisterOnClickPurchaseEventPackEvent(
      [this](const EventGiftPackSchedule& schedule, const EventPackDefine& pack) {
        purchase_->PurchaseEvent(schedule, pack);
      });
  recommended_->RegisterOnClickPurchaseRecommendPackEvent([this](int id) { purchase_->PurchaseRecommend(id); });
  // The store page comes first, so that the purchase dialog opens over it. `onGoToStore_` is read
  // at the press, so it may be registered after SetUp.
  popUp_->RegisterOnGoToPurchaseEvent([this](int id) {
    onGoToStore_();
    purchase_->PurchaseRecommend(id);
  });
  purchase_->RegisterOnNeedOpenHeroInfo([this](int heroId) { OpenHeroDetail(heroId); });
}

void GiftPackFacade::RegisterOnRebuildGiftPackEvent(Callback<> action) {
  // Four sources share one action: it is copied for the first three and moved into the last, which
  // must stay last.
  purchase_->RegisterOnPurchaseSuccessEvent(action);
  recommendTimer_->RegisterOnRebuildGiftPackEvent(action);
  eventTimer_->RegisterOnPackExpiredEvent(action);
  daily_->RegisterOnRebuildGiftPackEvent(std::move(action));
}

void GiftPackFacade::RegisterOnNeedRefreshBagHint(Callback<> action) {
  events_->RegisterOnNeedRefreshBagHint(action);
  recommended_->RegisterOnNeedRefreshBagHint(std::move(action));
}

void GiftPackFacade::RegisterOnPlayAwards(Callback<const std::vector<PurchasePackDefine>&> action) {
  purchase_->RegisterOnPlayAwards(std::move(action));
}

void GiftPackFacade::OpenStore() {
  daily_->BuildContent();
  events_->BuildContent();
  recommended_->BuildContent();
}

void GiftPackFacade::CloseStore() {
  daily_->Hide();
  events_->Hide();
  recommended_->Hide();
}

void GiftPackFacade::OnUpdate(float deltaTime) {
  daily_->OnUpdate(deltaTime);
  eventTimer_->OnUpdate(deltaTime);
  recommendTimer_->OnUpdate(deltaTime);
  // Drives both the pop-up's countdown and the repeated look for gains still in flight.
  popUp_->OnUpdate(deltaTime);
}

void GiftPackFacade::OpenHeroDetail(int heroId) { OpenHeroDetailOverDialog(*heroDetail_, *dialog_, heroId); }

void GiftPackFacade::OpenRecommendPackPanel() { popUp_->OpenRecommendPackPanel(); }

void GiftPackFacade::PopRecommendPackIfNeed(Callback<> onPopped) {
  // Without a waiting notice `onPopped` isn't called at all.
  if (!notices_->HasNewGiftPackNeedPop()) return;
  if (isHeld_) {
    // One slot: a later notice replaces the callback held before it. The optional tells a held
    // notice without a callback from no notice.
    heldPop_ = std::move(onPopped);
    return;
  }
  // `onPopped` follows as soon as the panel call returns, even if the panel put its showing off or
  // had no pack to show.
  getOffers_->RegisterOnEndOfExecuted([this, onPopped] {
    OpenRecommendPackPanel();
    onPopped();
  });
  getOffers_->Execute();
}

void GiftPackFacade::HoldNoticePopUps() { isHeld_ = true; }

void GiftPackFacade::ReleaseNoticePopUps() {
  // Cleared first, or the call below would just hold the notice again.
  isHeld_ = false;
  if (!heldPop_) return;
  // The slot is emptied before the call, and the notice is checked afresh there, so one dismissed
  // in the meantime pops nothing up.
  Callback<> onPopped = std::move(*heldPop_);
  heldPop_.reset();
  PopRecommendPackIfNeed(std::move(onPopped));
}

// The pack of that id on any tier of the events kept; only its id without it.
PackDefine GiftPackFacade::TieredPack_(int giftPackId) const {
  for (const TieredTopUpEventDefine& event : tieredEvents_->GetDefines()) {
    for (const TopUpEventTier& tier : event.Tiers) {
      // The first match wins.
      if (tier.GiftPack.ID == giftPackId) return tier.GiftPack;
    }
  }
  return {.ID = giftPackId};
}

// A record's goods type is the kind of pack: 0 an event pack, of the schedule in `Arg1`; 1 recommended; 2 daily; 3 a
// tier of a tiered top-up.
Object* GiftPackFacade::BuildRecordCard(const RecordPurchaseData& record) const {
  if (record.PurchaseDefine.StoreType != ServerStoreType::GiftPack) return nullptr;
  const int id = record.PurchaseDefine.GoodsID;
  switch (record.PurchaseDefine.GoodsType) {
    case 0:
      // Goods type 0 with goods id 7 and `Arg1` 12 gives the card of event pack 7 in schedule 12.
      // The other kinds don't read `Arg1`.
      return &cards_->BuildRecordCard(GiftPackType::Event, id, record.Arg1);
    case 1:
      return &cards_->BuildRecordCard(GiftPackType::Recommend, id);
    case 2:
      return &cards_->BuildRecordCard(GiftPackType::Daily, id);
    case 3:
      // Tier packs are looked up in the events kept here, so the card is given the whole
      // definition instead of a type and an id.
      return &cards_->BuildRecordCard(TieredPack_(id));
    default:
      return nullptr;
  }
}

}  // namespace zandrel
