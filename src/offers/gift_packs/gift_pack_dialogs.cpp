/*
 * Sells the gift packs, pops the recommended one up and lists the chances of a draw. A purchase is
 * checked, confirmed in a dialog and checked again when its button is pressed, since the day, a
 * limit or an offer can change in between. The cash flow and the direct send end in the same
 * answer handler, which records the purchase before the page hears of it. The pop-up sells nothing
 * itself: its button hands the pack's id on. Its countdown and its wait for flying gains rest on
 * event invokers, which stand still unless OnUpdate is called.
 */
#include "offers/gift_packs/gift_pack_dialogs.h"

#include "app/model/game_clock.h"
#include "app/model/notifications.h"
#include "app/model/purchase_records.h"
#include "app/model/time_unit_parser.h"
#include "app/store_observer.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "net/protocols/common/call_result.h"
#include "offers/gift_packs/gift_pack_sections.h"
#include "offers/widgets/gift_pack_content_builder.h"
#include "rewards/widgets/flying_resources.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

REGISTER_VIEW(GiftPackPopUpDialogView)
REGISTER_VIEW(GiftPackProbabilityDetailView)

namespace {

constexpr float kTickSeconds = 1;

// Currencies the direct send of a recommended pack accepts. USD isn't among them, so that price
// has to be handled before this is asked.
bool IsCurrencyPayable(CurrencyType type) {
  using enum CurrencyType;
  constexpr CurrencyType kPayable[] = {Diamond, Credit, Free, EventCoin, Materia, SkinCoin, HonorCoin, EventCoin2};
  return Contains(kPayable, type);
}

// `arg1` is the extra number a resumed purchase needs besides the pack's id: an event pack passes
// its schedule, the other kinds leave it at -1.
PurchaseByCashData CashData(const PackDefine& pack, std::string name, ResumePurchaseDefine resume, int arg1 = -1) {
  return {.IAPGoodsType = IAPProductType::GiftPack,
          .IAPGoodsID = pack.ID,
          .Price = ToText(pack.Payment.Price),
          .Name = std::move(name),
          .ResumePurchaseDefine = resume,
          .ResumePurchaseArg1 = arg1};
}

}  // namespace

void GiftPackPurchaseHandler::OpenDialog_(const PackDefine& pack, Callback<> onPurchase) {
  // The voucher conversion changes only what the dialog shows. The callers go on checking and
  // sending `pack.Payment`, so a change here doesn't alter what is charged.
  const GoodsPayment shown = vouchers_->ConvertToVoucherPaymentIfPossible(pack.Payment);
  dialog_->Open(
      {.IsFreePayment = shown.PaymentType == CurrencyType::Free,
       .PanelTitle = localization_->GetTextByKey("StoreConfirmTitle"),
       .PriceData = store_->GetGoodsPriceContent(shown.PaymentType, shown.Price),
       .GoodsTitle = texts_->GetData(pack.ID).Title,
       .FreeText = localization_->GetTextByKey("Free"),
       .GoodsContent = contents_->BuildPackContent(pack.Awards, [this](int heroId) { onOpenHeroInfo_(heroId); }),
       .ProbabilityViews = contents_->BuildDialogProbabilityViews(pack.Awards),
       .DrawNoteText = contents_->BuildDrawNote(pack.Awards)},
      std::move(onPurchase));
}

// More than a test: a shortage also raises the message, so callers just return on false, and they
// leave the purchase dialog as it is.
bool GiftPackPurchaseHandler::CheckEnough_(const GoodsPayment& payment) {
  if (store_->IsCurrencyEnough(payment.PaymentType, payment.Price)) return true;
  dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "CreditIsNotSufficient"});
  return false;
}

void GiftPackPurchaseHandler::PurchaseDaily() {
  const GetDailyGiftPackInfoResultPackage& info = daily_->GetPackage();
  if (info.Purchased) return;
  const PackDefine pack = packs_->GetDailyPack(info.GiftPackID);
  // The pack is the day's: once the day has turned the server sells the next day's, which the player didn't choose. The
  // dialog closes, and the store tells of the new day as it loads again.
  const DateTime day = clock_->GetAccuracyServerTime().Date();
  // The closure runs long after this method has returned, so it holds its own copy of the pack and
  // of the day it was opened on.
  OpenDialog_(pack, [this, pack, day] {
    // Compares dates, not a span of time: opened at 23:58 and pressed at 00:01, it closes without
    // a purchase, while a dialog opened at 00:01 holds until the next midnight.
    if (clock_->GetAccuracyServerTime().Date() != day) return dialog_->Hide();
    if (!CheckEnough_(pack.Payment)) return;
    cash_->StartFlow<PurchaseDailyGiftPackCommand>(
        CashData(pack, texts_->GetData(pack.ID).Title, ResumePurchaseDefineModel::BuildDailyGiftPackDefine(pack.ID)),
        *purchaseDaily_, [](const std::string& payload) { return PurchaseDailyGiftPackPackage{.Payload = payload}; },
        {this, &GiftPackPurchaseHandler::OnDailyAnswer_}, [this] { dialog_->Hide(); });
  });
}

void GiftPackPurchaseHandler::PurchaseEvent(const EventGiftPackSchedule& schedule, const EventPackDefine& pack) {
  // Asked here to keep a dialog from opening for nothing, and again at the press with the copies
  // captured below.
  if (!rules_->CanPurchase(schedule, pack)) return;
  const int scheduleId = schedule.Schedule.ScheduleID;
  const PackDefine define = pack.PackDefine;
  // A schedule that ended, or a limit reached, while the dialog was open sells nothing more.
  OpenDialog_(define, [this, schedule, pack, scheduleId, define] {
    if (!rules_->CanPurchase(schedule, pack)) {
      dialog_->Hide();
      return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "StoreExpiredInfo"});
    }
    if (!CheckEnough_(define.Payment)) return;
    // The ids travel in the closure because the answer handler needs both to record which pack of
    // which schedule was bought.
    const auto onAnswer = [this, scheduleId, id = define.ID](const PurchaseEventGiftPackResultPackage& answer) {
      OnEventAnswer_(scheduleId, id, answer);
    };
    // One builder for both roads: the cash flow supplies the payload itself, while the direct send
    // passes a fixed one.
    const auto request = [scheduleId, id = define.ID](const std::string& payload) {
      return PurchaseEventGiftPackPackage{.ScheduleID = scheduleId, .GiftPackID = id, .Payload = payload};
    };
    // Any currency but USD ends here; what follows is for real money alone.
    if (define.Payment.PaymentType != CurrencyType::USD)
      return purchaseEvent_->Send(request(kGiftPackDiamondPayload), onAnswer);
    // The schedule goes along as the resume argument, since the request needs it and the pack's id
    // alone doesn't name it.
    cash_->StartFlow<PurchaseEventGiftPackCommand>(
        CashData(define, texts_->GetData(define.ID).Title,
                 ResumePurchaseDefineModel::BuildEventGiftPackDefine(define.ID), scheduleId),
        *purchaseEvent_, request, onAnswer, [this] { dialog_->Hide(); });
  });
}

void GiftPackPurchaseHandler::PurchaseRecommend(int giftPackId) {
  // Also reached from the pop-up's button, so an offer bought meanwhile is turned away here
  // without a message.
  if (offers_->GetPackDataById(giftPackId).Purchased) return;
  const PackDefine pack = packs_->GetRecommendPack(giftPackId);
  // The limit date is looked up by id at the press rather than captured, so the offers as they
  // stand then decide. Zero seconds left already counts as over.
  OpenDialog_(pack, [this, pack] {
    // An offer whose day ran out while the dialog was open sells nothing more; the store tells of the new day as it
    // loads again.
    if (clock_->GetRemainSecondWithServerTime(offers_->GetPackDataById(pack.ID).LimitDate) <= 0) return dialog_->Hide();
    const auto onAnswer = [this, id = pack.ID](const PurchaseRecommendPackResultPackage& answer) {
      OnRecommendAnswer_(id, answer);
    };
    const auto request = [id = pack.ID](const std::string& payload) {
      return PurchaseRecommendPackPackage{.GiftPackID = id, .Payload = payload};
    };
    // Has to come before the currency check below, which would silently drop a USD price.
    if (pack.Payment.PaymentType == CurrencyType::USD) {
      return cash_->StartFlow<PurchaseRecommendPackCommand>(
          CashData(pack, texts_->GetData(pack.ID).Title,
                   ResumePurchaseDefineModel::BuildRecommandGiftPackDefine(pack.ID)),
          *purchaseRecommend_, request, onAnswer, [this] { dialog_->Hide(); });
    }
    // A currency outside the list ends without a message, and the balance isn't even asked for; a
    // listed one that falls short shows the shortage.
    if (!IsCurrencyPayable(pack.Payment.PaymentType) || !CheckEnough_(pack.Payment)) return;
    purchaseRecommend_->Send(request(""), onAnswer);
  });
}

void GiftPackPurchaseHandler::OnDailyAnswer_(const PurchaseDailyGiftPackResultPackage& answer) {
  if (answer.Result != CallResult::kSuccess)
    return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "PurchaseFailed"});
  // Recorded before Succeed_, whose last callback rebuilds the page: the other way round, the page
  // would be built from the state before the purchase. The event and recommended answers keep the
  // same order.
  daily_->SetPurchasedFromProtocol();
  Succeed_(answer.DailyPacks);
}

void GiftPackPurchaseHandler::OnEventAnswer_(int scheduleId, int giftPackId,
                                             const PurchaseEventGiftPackResultPackage& answer) {
  if (answer.Result != CallResult::kSuccess)
    return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "PurchaseFailed"});
  // Keyed by schedule and pack together, as the request was.
  eventPurchases_->SetPackageFromPurchaseProtocol(scheduleId, giftPackId);
  Succeed_(answer.EventPacks);
}

void GiftPackPurchaseHandler::OnRecommendAnswer_(int giftPackId, const PurchaseRecommendPackResultPackage& answer) {
  if (answer.Result != CallResult::kSuccess)
    return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "PurchaseFailed"});
  offers_->SetPurchased(giftPackId);
  Succeed_(answer.RecommendPacks);
}

// The shared end of a successful purchase. The dialog goes first, so that the awards don't play
// beneath it, and the rebuild comes last.
void GiftPackPurchaseHandler::Succeed_(const std::vector<PurchasePackDefine>& awards) {
  dialog_->HideAfterSuccess();
  onPlayAwards_(awards);
  onPurchaseSuccess_();
}

void GiftPackPopUpDialogView::RegisterOnClickCancelButton(Callback<> action) {
  // Copied for the first button and moved into the second; swapped, the second would be given a
  // callback already moved from.
  cancel_->RegisterOnClick(action);
  later_->RegisterOnClick(std::move(action));
}

void GiftPackPopUpDialogView::SetContent(const GiftPackPopUpDialogData& data) {
  title_->SetText(data.TitleText);
  subtitle_->SetText(data.SubtitleText);
  subtitle_->SetVisible(!data.SubtitleText.empty());
  value_->SetText(data.ValueText);
  // The X is set smaller than the number: a rate text of 5 gives "<size=20>X</size>5".
  valueRate_->SetText(Format("<size=20>{0}</size>{1}", "X", data.ValueRateText));
  price_->SetData(data.PriceData);
  background_->SetSprite(data.BgIcon);
  purchase_->RegisterOnClick(data.OnClickPurchaseEvent);
  // The old tiles have to go before the new ones are attached, or they would be destroyed
  // together.
  tiles_->DestroyChildren();
  for (const Handle<Object>& tile : data.AwardObjects) tile->SetParent(&*tiles_);
  drawNote_->SetText(data.DrawNoteText);
  drawNote_->SetVisible(!data.DrawNoteText.empty());
}

// Always at least a minute on the clock, so that an offer about to end can still be read.
void GiftPackPopUpDialogPresenter::Show() {
  GiftPackPopUpDialogView& view = view_->View();
  view.RegisterOnClickCancelButton([this] { Hide(); });
  view.Show();
  const DateTime now = clock_->GetAccuracyServerTime();
  // With 20 seconds left the end moves to 60 seconds from now; with 60 or more it stays. This
  // stretches the pop-up's own date, not the offer's, which the purchase checks for itself.
  if (now > expiredDate_.AddSeconds(-kLeastSeconds)) expiredDate_ = now.AddSeconds(kLeastSeconds);
  // Showing again while a countdown runs would otherwise leave two chains of ticks.
  eventInvoker_.CancelAllInvoke();
  Tick_();
}

void GiftPackPopUpDialogPresenter::Hide() {
  eventInvoker_.CancelAllInvoke();
  // A Hide before the first Show finds no view, and there is nothing to close.
  if (view_->IsViewInstantiated()) view_->View().Hide();
}

void GiftPackPopUpDialogPresenter::Tick_() {
  // Worked out from the server's clock at each tick, so late ticks don't add up to a wrong time.
  // Zero is still shown; the pop-up closes at the first tick below it.
  const int seconds = (expiredDate_ - clock_->GetAccuracyServerTime()).WholeSeconds();
  if (seconds < 0) return Hide();
  view_->View().SetRemainTime(units_->ParseDefaultTime(seconds));
  eventInvoker_.Invoke(this, &GiftPackPopUpDialogPresenter::Tick_, kTickSeconds);
}

void GiftPackRecommendPanelHandler::OpenRecommendPackPanel() {
  constexpr float kLookAgainSeconds = 0.2f;
  // Each flight leaves once it has landed.
  if (flights_->IsViewInstantiated() && !flights_->View().GetObject().Children().empty()) {
    // Cancelling first keeps a single look pending, however many calls come in while the gains
    // fly.
    eventInvoker_.CancelAllInvoke();
    return eventInvoker_.Invoke(this, &GiftPackRecommendPanelHandler::OpenRecommendPackPanel, kLookAgainSeconds);
  }
  // Asked after the wait, so a pack that no longer needs to appear isn't shown.
  if (!appear_->NeedAppear()) return;
  const RecommendPackInfo info = appear_->GetNeedAppearPack();
  const PackDefine pack = packs_->GetRecommendPack(info.GiftPackID);
  const GiftPackDefine texts = texts_->GetData(pack.ID);
  // Has to precede Show, which stretches the date if need be and starts the countdown from it.
  popUp_->SetGiftPackExpiredDate(clock_->ConvertTextToDateTime(info.LimitDate));
  popUp_->Show();
  popUp_->SetContent({.TitleText = texts.Title,
                      .SubtitleText = texts.SubTitle,
                      .ValueText = localization_->GetTextByKey("StoreChestValueTitle"),
                      .ValueRateText = ToText(texts.Value),
                      .AwardObjects = contents_->BuildPackContent(pack.Awards),
                      .DrawNoteText = contents_->BuildDrawNote(pack.Awards),
                      .PriceData = store_->GetGoodsPriceContent(pack.Payment.PaymentType, pack.Payment.Price),
                      .BgIcon = backgrounds_->GetPopUpBgIcon(pack.ID),
                      .OnClickPurchaseEvent = [this, id = pack.ID] {
                        popUp_->Hide();
                        onGoToPurchase_(id);
                      }});
  // Reached once the pack is up. The early returns above neither mark it nor dismiss its notices,
  // so a later call can still show it.
  appear_->AlreadyAppearCurrentPack();
  dismiss_->Send(notices_->GetAllNeedPopRecommendPackEpochs());
}

void GiftPackProbabilityDetailView::RegisterOnNeedClose(Callback<> action) {
  close_->RegisterOnClick(action);
  ok_->RegisterOnClick(std::move(action));
}

void GiftPackProbabilityDetailView::SetContents(const std::vector<Handle<Object>>& awards) {
  // Makes the list fit for reuse: entries of a draw opened earlier don't stay beside the new ones.
  entries_->DestroyChildren();
  for (const Handle<Object>& award : awards) {
    Object& entry = Instantiate("offers/gift_pack_probability_entry", &*entries_);
    award->SetParent(entry.Find("slot"));
    UITextView& chance = detail::Adopt<UITextView>(*entry.Find("chance"));
    // Eight awards give 12.5% each. An empty list never enters the loop, so nothing is divided by
    // zero.
    chance.SetText(Format("{0:N1}%", 100.f / static_cast<float>(awards.size())));
  }
}

// Each award of a draw is as likely as any other.
void GiftPackProbabilityDetailPresenter::Open(const std::vector<AwardDefine>& rewards) {
  GiftPackProbabilityDetailView& view = view_->View();
  view.SetTitle(texts_->GetTextByKey("GiftPackProbabilityDetail"));
  view.RegisterOnNeedClose([this] { view_->View().Hide(); });
  view.Show();
  view.SetContents(contents_->BuildPackContent(rewards));
}

}  // namespace zandrel
