/*
 * Builds the three gift pack sections and keeps their countdowns running. GiftPackCardModel turns
 * definitions and player state into card data, the handlers add the click callbacks, and the views
 * turn the data into cards. The event and recommended sections split the work: a build handler
 * reports its schedules or limits with their views through onBuildEnd_, in the form that the
 * matching update handler's BuildTimer takes. The daily handler does both jobs itself. A countdown
 * steps once a second through an EventInvoker fed by OnUpdate, and asks for a rebuild instead of
 * another step once its time has passed.
 */
#include "offers/gift_packs/gift_pack_sections.h"

#include <algorithm>
#include <utility>

#include "app/model/game_clock.h"
#include "app/model/server_dates.h"
#include "app/model/time_unit_parser.h"
#include "app/store_observer.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "net/protocols/common/call_result.h"
#include "offers/widgets/gift_pack_content_builder.h"

namespace zandrel {

REGISTER_VIEW(GiftPackDailyView)
REGISTER_VIEW(GiftPackEventContentView)
REGISTER_VIEW(GiftPackEventView)
REGISTER_VIEW(GiftPackRecommendView)

namespace {

constexpr float kTickSeconds = 1;
constexpr int kValueOfRichPacks = 8;

// Whole seconds from now to the time, truncated; negative once it has passed.
int SecondsUntil(const GameDateTimeRegulator& clock, DateTime time) {
  // The expiry checks built on this test for less than zero, so a result of 0 still counts as
  // running and gets one more step.
  return (time - clock.GetAccuracyServerTime()).WholeSeconds();
}

// Blocks that stand one above the other are told apart by when each ends, in the player's own time: that of the
// phone's zone at the moment it is written.
std::string TitleNamingTheEnd(const LocalizationTextDefineModel& texts, const EventGiftPackSchedule& schedule) {
  // EndDate is text in the server's time, so it is parsed first and moved to the phone's zone
  // afterwards.
  const DateTime end = DateTimeConverter::ConvertTextToDateTime(schedule.Schedule.EndDate);
  return texts.GetTextByKey("StoreEventGiftTitleUntil_1", DateTimeConverter::ConvertServerTimeToLocal(end));
}

// Returns the new card so that a caller can keep a handle to it; the recommended section needs
// that to write a countdown on each card.
GiftPackContentView& AddCardTo(Object& parent, const GiftPackContentData& data) {
  GiftPackContentView& card = BuildView<GiftPackContentView>(GiftPackContentView::kTemplate, parent);
  card.SetContent(data);
  return card;
}

}  // namespace

// The order of the checks decides. A pack's own art wins over everything, and free wins over
// value: without art of its own, a free pack of value 10 gets "free", a paid one of value 8 gets
// "value8" and a paid one of value 7 gets "default".
Sprite GiftPackBackgroundSettingTable::GetBackground(int giftPackId, int value, bool isFree) const {
  if (sprites_.Find(giftPackId)) return sprites_.Get(giftPackId);
  if (isFree) return sprites_.Get("free");
  return sprites_.Get(value >= kValueOfRichPacks ? "value8" : "default");
}

// Fills what the kinds of card have in common. Title, subtitle and value are looked up by the
// pack's ID, while awards and price come from the definition passed in. New mark, sold-out state,
// purchase count and click callbacks are left for the caller to set on the result.
GiftPackContentData GiftPackCardModel::BuildBase_(const PackDefine& pack) const {
  const GiftPackDefine texts = texts_->GetData(pack.ID);
  const bool isFree = pack.Payment.PaymentType == CurrencyType::Free;
  return {.PackName = texts.Title,
          .SubTitle = texts.SubTitle,
          .DrawNote = contents_->BuildDrawNote(pack.Awards),
          .Value = localization_->GetTextByKey("StoreChestValueTitle"),
          .ValueRate = ToText(texts.Value),
          .SoldOutText = localization_->GetTextByKey("SoldOut"),
          .GiftPackBackground = backgrounds_->GetBackground(pack.ID, texts.Value, isFree),
          .PackContent = contents_->BuildPackContent(pack.Awards),
          .Price = store_->GetGoodsPriceContent(pack.Payment.PaymentType, pack.Payment.Price),
          .InfoActive = GiftPackAwardParser::IsDrawHero(pack.Awards)};
}

// The two numbers reach the localized text as one argument: 2 left of 3 is passed as "2/3".
std::string GiftPackCardModel::RemainText_(int remain, int limit) const {
  return localization_->GetTextByKey("EnablePurchase_1", Format("{0}/{1}", remain, limit));
}

// The daily model holds one pack at a time, so its Purchased flag counts only if the ID matches
// too. The pack sells once, hence 1/1 while it is unsold and no count text afterwards.
GiftPackContentData GiftPackCardModel::BuildDailyCard(int giftPackId) const {
  GiftPackContentData data = BuildBase_(packs_->GetDailyPack(giftPackId));
  const bool isBought = daily_->GetPackage().GiftPackID == giftPackId && daily_->GetPackage().Purchased;
  data.IsSoldOutActive = isBought;
  if (!isBought) data.PurchaseCountText = RemainText_(1, 1);
  return data;
}

GiftPackContentData GiftPackCardModel::BuildEventCard(const EventGiftPackSchedule& schedule,
                                                      const EventPackDefine& pack) const {
  GiftPackContentData data = BuildBase_(pack.PackDefine);
  data.IsNew = events_->IsNewPack(schedule, pack);
  const int remain = events_->GetRemainCount(schedule, pack);
  data.IsSoldOutActive = remain == 0;
  if (remain > 0) data.PurchaseCountText = RemainText_(remain, pack.PurchaseCount);
  return data;
}

// The new mark goes once the pack has been seen or bought. The remaining time is switched on here,
// but its text is written by GiftPackRecommendUpdateHandler, whose first step runs within
// BuildTimer.
GiftPackContentData GiftPackCardModel::BuildRecommendCard(const RecommendPackInfo& info) const {
  GiftPackContentData data = BuildBase_(packs_->GetRecommendPack(info.GiftPackID));
  data.IsNew = !seen_->HasSeen(IAPProductType::GiftPack, info.GiftPackID) && !info.Purchased;
  data.IsRemainTimeActive = true;
  data.IsSoldOutActive = info.Purchased;
  if (!info.Purchased) data.PurchaseCountText = RemainText_(1, 1);
  return data;
}

// Fills in the ID and awards alone; BuildBase_ also reads Payment, which keeps its default here.
Object& GiftPackCardModel::BuildRecordCard(GiftPackType type, int giftPackId, int scheduleId) const {
  return BuildRecordCard({.ID = giftPackId, .Awards = awards_->GetPackAwards(type, giftPackId, scheduleId)});
}

// InfoActive is cleared after BuildBase_, which turns it on for packs that draw a hero. The record
// is instantiated without a parent, so placing it is up to the caller.
Object& GiftPackCardModel::BuildRecordCard(const PackDefine& pack) const {
  GiftPackContentData data = BuildBase_(pack);
  data.IsResumePurchase = true;
  data.InfoActive = false;
  Object& record = Instantiate("offers/gift_pack_record");
  BuildView<GiftPackContentView>(GiftPackContentView::kTemplate, *record.Find("card")).SetContent(data);
  return record;
}

// The slot holds a single card; without the clearing, each rebuild or swap would add another
// beside the old one.
void GiftPackDailyView::BuildGiftPack(const GiftPackContentData& data) {
  slot_->DestroyChildren();
  AddCardTo(*slot_, data);
}

// The button and its block are opposites, so exactly one of them is switched on.
void GiftPackDailyView::SetViewContent(std::string_view title, std::string_view limit, bool isRefreshActive) {
  title_->SetText(title);
  limit_->SetText(limit);
  refresh_->SetVisible(isRefreshActive);
  refreshBlock_->SetActive(!isRefreshActive);
}

GiftPackContentView& GiftPackEventContentView::AddCard(const GiftPackContentData& data) {
  return AddCardTo(*cards_, data);
}

GiftPackEventContentView& GiftPackEventView::AddBlock() {
  return BuildView<GiftPackEventContentView>(GiftPackEventContentView::kTemplate, *blocks_);
}

GiftPackContentView& GiftPackRecommendView::AddCard(const GiftPackContentData& data) {
  return AddCardTo(*cards_, data);
}

void GiftPackDailyPanelHandler::SetUp() {
  view_->RegisterOnClickRefreshButtonEvent([this] { Refresh_(); });
  view_->RegisterOnClickInfoButtonEvent(dialogs_->InfoAction(StoreContentType::GiftPackDaily));
}

// The first step runs inside Build_ and does not wait for the flag, which gates the later steps
// that come through OnUpdate.
void GiftPackDailyPanelHandler::BuildContent() {
  Build_();
  isPanelActive_ = true;
}

void GiftPackDailyPanelHandler::Hide() {
  isPanelActive_ = false;
  eventInvoker_.CancelAllInvoke();
  view_->Hide();
}

void GiftPackDailyPanelHandler::OnUpdate(float deltaTime) {
  if (isPanelActive_) eventInvoker_.OnUpdate(deltaTime);
}

// Tick_ at the end schedules its own successor. A swap gets here while a step is still pending,
// and without the cancel two chains would run side by side.
void GiftPackDailyPanelHandler::Build_() {
  eventInvoker_.CancelAllInvoke();
  // Adding a day and then dropping the time of day gives the next midnight: at 14:30 that is nine
  // and a half hours away.
  tomorrowDate_ = clock_->GetAccuracyServerTime().AddDays(1).Date();
  const GetDailyGiftPackInfoResultPackage& info = info_->GetPackage();
  view_->Show();
  GiftPackContentData card = cards_->BuildDailyCard(info.GiftPackID);
  card.OnClickEvent = [this] { onClickPurchase_(); };
  // The ID is captured by value, so the awards shown belong to the card that was drawn, even if
  // the model's package has been replaced since.
  card.OnClickInfoEvent = [this, id = info.GiftPackID] { onClickInfo_(packs_->GetDailyPack(id).Awards); };
  view_->BuildGiftPack(card);
  // With 3 swaps allowed, a count of 5 is clamped to 3 and leaves 0, and a count of -1 is clamped
  // to 0 and leaves 3. The inner max keeps the upper bound from dropping below 0, since std::clamp
  // is undefined when its bounds are reversed.
  const int allowed = system_->GetPackage().Defines.StoreDefine.GiftPackDailyRefreshTimes;
  // Whatever the server counts, between none and all of the day's swaps are left.
  const int left = allowed - std::clamp(info.RefreshCount, 0, std::max(allowed, 0));
  view_->SetViewContent(texts_->GetTextByKey("GiftPackDailyTitle"), texts_->GetTextByKey("LimitUse_2", left, allowed),
                        info.RefreshCount < allowed && !info.Purchased);
  Tick_();
}

void GiftPackDailyPanelHandler::Tick_() {
  const int seconds = SecondsUntil(*clock_, tomorrowDate_);
  view_->SetRemainTime(units_->ParseDefaultTime(seconds));
  // Returns without scheduling another step; the count resumes when the section is next built.
  if (seconds < 0) return onRebuild_();
  eventInvoker_.Invoke(this, &GiftPackDailyPanelHandler::Tick_, kTickSeconds);
}

// A refused swap changes nothing.
void GiftPackDailyPanelHandler::Refresh_() {
  refresh_->Send({}, [this](const RefreshDailyGiftResultPackage& answer) {
    if (answer.Result != CallResult::kSuccess) return;
    // The answer has to be stored first, because Build_ draws from info_ and not from the answer.
    info_->SetPackageFromRefresh(answer);
    Build_();
  });
}

// Destroys the old blocks and builds new ones, so handles from an earlier build no longer lead to
// a view. The countdown is informed even when no schedule is left, since the empty data is what
// stops it.
void GiftPackEventBuildHandler::BuildContent() {
  GiftPackEventUpdateData updateData;
  view_->Show();
  view_->ClearContent();
  const std::vector<EventGiftPackSchedule> schedules = rules_->GetAllShouldDisplaySchedules();
  for (const EventGiftPackSchedule& schedule : schedules) {
    GiftPackEventContentView& block = view_->AddBlock();
    block.SetTitle(schedules.size() == 1 ? texts_->GetTextByKey("StoreEventGiftTitle")
                                         : TitleNamingTheEnd(*texts_, schedule));
    block.RegisterOnClickInfoButtonEvent(dialogs_->InfoAction(StoreContentType::GiftPackEvent));
    for (const EventPackDefine& pack : schedule.EventPackDefines) {
      GiftPackContentData card = cards_->BuildEventCard(schedule, pack);
      // Schedule and pack are captured as copies because the loop's references point into a local
      // vector that is gone by the time of a click.
      card.OnClickEvent = [this, schedule, pack] { OnNeedPurchasePack_(schedule, pack); };
      card.OnClickInfoEvent = [this, awards = pack.PackDefine.Awards] { onClickInfo_(awards); };
      block.AddCard(card);
    }
    updateData.Schedule.push_back(schedule);
    updateData.ContentViews.emplace_back(&block);
  }
  if (updateData.Schedule.empty()) view_->Hide();
  // Must use the same test as the choice of title above, or the countdown would write an end into
  // a title built without one.
  updateData.TitlesNameTheEnd = schedules.size() > 1;
  onBuildEnd_(updateData);
}

// The first click on a pack records it as seen before rebuilding, so the new cards and the bag
// hint are worked out with that already known. Later clicks go straight on to the purchase.
void GiftPackEventBuildHandler::OnNeedPurchasePack_(const EventGiftPackSchedule& schedule,
                                                    const EventPackDefine& pack) {
  if (!seen_->HasSeen(IAPProductType::GiftPack, pack.PackDefine.ID)) {
    seen_->RecordSeenGiftPack(IAPProductType::GiftPack, pack.PackDefine.ID);
    BuildContent();
    onNeedRefreshBagHint_();
  }
  onClickPurchase_(schedule, pack);
}

// The flags go before the first step, since a step that finds a schedule ended rebuilds the page, which comes back
// here with the schedules still running.
void GiftPackEventUpdateHandler::BuildTimer(const GiftPackEventUpdateData& updateData) {
  // Cancelled before the empty check, so that a build without schedules also ends the previous
  // count.
  eventInvoker_.CancelAllInvoke();
  if (updateData.Schedule.empty()) {
    isRunning_ = false;
    return;
  }
  updateData_ = updateData;
  // The titles have just been written in this zone, which makes it the baseline for noticing a
  // move.
  titlesZone_ = SystemClock::UtcOffset();
  isRunning_ = true;
  isExpired_ = false;
  Tick_();
}

void GiftPackEventUpdateHandler::OnUpdate(float deltaTime) {
  if (isRunning_) eventInvoker_.OnUpdate(deltaTime);
}

// The titles that name their ends are written again once the phone's zone has moved, as summer time does, so that
// the store shows the hour that a fresh start would, whenever the player comes back to it.
void GiftPackEventUpdateHandler::Tick_() {
  const TimeSpan zone = SystemClock::UtcOffset();
  // The exchange returns the old zone and stores the new one, so a move from one hour to two is
  // true for a single step and false on the next. It is skipped when the titles carry no end.
  const bool isZoneMoved = updateData_.TitlesNameTheEnd && std::exchange(titlesZone_, zone) != zone;
  for (std::size_t i = 0; i < updateData_.Schedule.size(); ++i) {
    const DateTime end = clock_->ConvertTextToDateTime(updateData_.Schedule[i].Schedule.EndDate);
    // Checked before the block's handle, so a schedule whose block is gone can still end the
    // count.
    if (SecondsUntil(*clock_, end) < 0) isExpired_ = true;
    if (i >= updateData_.ContentViews.size() || !updateData_.ContentViews[i]) continue;
    GiftPackEventContentView& block = *updateData_.ContentViews[i];
    block.SetRemainTime(units_->ParseDefaultTime(clock_->GetRemainSecondWithServerTime(end)));
    if (isZoneMoved) block.SetTitle(TitleNamingTheEnd(*texts_, updateData_.Schedule[i]));
  }
  if (!isExpired_) return eventInvoker_.Invoke(this, &GiftPackEventUpdateHandler::Tick_, kTickSeconds);
  // Cleared before the callback, because the rebuild it asks for may start the count anew through
  // BuildTimer; clearing it afterwards would stop that new count.
  isRunning_ = false;
  onPackExpired_();
}

void GiftPackRecommendBuildHandler::BuildContent() {
  std::vector<GiftPackRecommendTimerData> timerData;
  view_->ClearContent();
  const DateTime now = clock_->GetAccuracyServerTime();
  for (const RecommendPackInfo& info : offers_->GetPackage().PackInfos) {
    // A limit equal to now already drops the pack, while Tick_ waits until now is past the limit.
    // A rebuild caused by an expired limit therefore leaves that pack out and cannot trigger
    // itself again over it.
    if (info.Purchased || clock_->ConvertTextToDateTime(info.LimitDate) <= now) continue;
    GiftPackContentData card = cards_->BuildRecommendCard(info);
    card.OnClickEvent = [this, id = info.GiftPackID] { OnClickCard_(id); };
    card.OnClickInfoEvent = [this, id = info.GiftPackID] { onClickInfo_(packs_->GetRecommendPack(id).Awards); };
    timerData.push_back({info.LimitDate, &view_->AddCard(card)});
  }
  if (timerData.empty()) {
    view_->Hide();
  } else {
    view_->Show();
    view_->SetTitle(texts_->GetTextByKey("StoreRecommendGiftTitle"));
    view_->RegisterOnClickInfoButtonEvent(dialogs_->InfoAction(StoreContentType::GiftPackRecommend));
  }
  onBuildEnd_(timerData);
}

// The ID comes by value, since BuildContent destroys the card that was clicked. Recording comes
// before the rebuild because BuildRecommendCard asks HasSeen for the new mark.
void GiftPackRecommendBuildHandler::OnClickCard_(int giftPackId) {
  if (!seen_->HasSeen(IAPProductType::GiftPack, giftPackId)) {
    seen_->RecordSeenGiftPack(IAPProductType::GiftPack, giftPackId);
    BuildContent();
    onNeedRefreshBagHint_();
  }
  onClickPurchase_(giftPackId);
}

void GiftPackRecommendUpdateHandler::BuildTimer(const std::vector<GiftPackRecommendTimerData>& timerData) {
  eventInvoker_.CancelAllInvoke();
  timerData_ = timerData;
  if (timerData_.empty()) return;
  // Starting from the largest time lets the first entry replace it. Limits at 12:00 and 15:00 give
  // 12:00; the rebuild after that passes hands over the remaining entries and the minimum is
  // worked out again.
  nextRefreshTime_ = DateTime::MaxValue();
  for (const GiftPackRecommendTimerData& entry : timerData_)
    nextRefreshTime_ = std::min(nextRefreshTime_, clock_->ConvertTextToDateTime(entry.LastTime));
  Tick_();
}

void GiftPackRecommendUpdateHandler::Tick_() {
  const DateTime now = clock_->GetAccuracyServerTime();
  for (const GiftPackRecommendTimerData& entry : timerData_) {
    if (entry.Card)
      entry.Card->SetRemainTime(
          units_->ParseDefaultTime(SecondsUntil(*clock_, clock_->ConvertTextToDateTime(entry.LastTime))));
  }
  // One rebuild at the earliest limit serves the whole list, and no further step is scheduled
  // here.
  if (now > nextRefreshTime_) return onRebuild_();
  eventInvoker_.Invoke(this, &GiftPackRecommendUpdateHandler::Tick_, kTickSeconds);
}

}  // namespace zandrel
