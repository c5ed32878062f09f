/*
 * Opening an event copies its definition into define_, fetches the banner, then asks for the
 * player's state, and the panel appears only when that answer succeeds. RefreshPanel_ rebuilds the
 * tiers from define_ and the stored state, then starts Tick_, which rewrites the time left each
 * second and closes the panel at the end. A tap on a tier goes through the confirm dialog to a
 * direct request or to the cash flow; both end in OnAnswer_, which stores the new tier and
 * refreshes. The other methods read define_, so OpenPanel has to come first.
 */
#include "offers/tiered_top_up/tiered_top_up_facade.h"

#include "app/claim_reward_performance_observer.h"
#include "app/model/downloaded_sprites.h"
#include "app/model/game_clock.h"
#include "app/model/purchase_records.h"
#include "app/model/time_unit_parser.h"
#include "app/platform/purchase_by_cash_observer.h"
#include "app/store_observer.h"
#include "engine/base/checked.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "heroes/hero_card_detail_observer.h"
#include "net/protocols/common/call_result.h"
#include "offers/gift_packs/gift_pack_sections.h"
#include "offers/tiered_top_up/tiered_top_up_views.h"
#include "offers/widgets/gift_pack_content_builder.h"
#include "ui/dialogs/dialog_observer.h"
#include "ui/dialogs/purchase_dialog_facade.h"

namespace zandrel {

TieredTopUpEventFacade::TieredTopUpEventFacade() = default;

// The banner is there when it can be, and the panel opens without it when it can't.
void TieredTopUpEventFacade::OpenPanel(int eventId) {
  const std::optional<TieredTopUpEventDefine> define = defines_->TryGetDefine(eventId);
  if (!define) {
    LogError(Format("GetDefine Failed, Not found by eventID: {0}", eventId));
    return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "EventNotExist"});
  }
  // Kept as a member, because refreshes, ticks and purchases read it long after this call has
  // returned.
  define_ = *define;
  // Captures the id by value: it runs when the banner's request ends, and the state's answer comes
  // later still.
  const auto next = [this, eventId] {
    getState_->Execute(eventId, [this, eventId](int result) { OnStateAnswer_(eventId, result); });
  };
  getSprite_->RegisterRequest(
      define_.TitleUrl, [next](const Sprite&) { next(); }, [next](const std::exception&) { next(); });
  getSprite_->Execute();
}

void TieredTopUpEventFacade::ShowAsRead() {
  if (!view_->IsActive()) return;
  getState_->Execute(define_.EventID, [this](int result) {
    // Looked at again, as the panel may have been closed while the answer was on its way; a
    // refresh would then start the countdown behind a hidden panel.
    if (result == CallResult::kSuccess && view_->IsActive()) RefreshPanel_();
  });
}

void TieredTopUpEventFacade::OnStateAnswer_(int /*eventId*/, int result) {
  if (result != CallResult::kSuccess)
    return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "EventNotExist"});
  view_->SetTitle(localization_->GetTextByKey("UnlockPackageEventTitle"));
  view_->RegisterOnClosePanelButtonClick([this] { ClosePanel(); });
  // Shown before the refresh, not after: if the event has already ended, the refresh's first Tick_
  // hides the panel, and a later Show would bring it back.
  view_->Show();
  RefreshPanel_();
}

void TieredTopUpEventFacade::ClosePanel() {
  // Without this the pending Tick_ would go on running each second while the panel is hidden.
  eventInvoker_.CancelAllInvoke();
  view_->Hide();
}

void TieredTopUpEventFacade::RefreshPanel_() {
  // The Tick_ below schedules its own successor, so the old chain has to stop here or each refresh
  // would add one more.
  eventInvoker_.CancelAllInvoke();
  // One still in its file comes a little later, unless another event's page has opened meanwhile.
  const auto arrived = [this, url = define_.TitleUrl](const Sprite& banner) {
    if (define_.TitleUrl == url) view_->SetBanner(banner);
  };
  if (const Sprite banner = sprites_->TryLoadByUrl(define_.TitleUrl, arrived)) view_->SetBanner(banner);
  view_->ClearTiers();
  // The index, from 0, is the tier's number throughout: for its lock and price state, its tap and
  // the request sent to the server.
  for (int i = 0; i < std::ssize(define_.Tiers); ++i) {
    TieredTopUpGiftPackView& tier = view_->AddTier();
    tier.SetData(BuildViewData_(i, define_.Tiers[i]));
    tier.SetRewards(contents_->BuildPackContent(define_.Tiers[i].GiftPack.Awards));
    tier.RegisterOnPurchase([this, i] { Purchase_(i); });
  }
  // Comes after the loop, as the view looks the index up among the tiers just added.
  view_->ScrollToContent(tiers_->GetScrollIndex(define_));
  Tick_();
}

void TieredTopUpEventFacade::Tick_() {
  // With 1 second left the text is written and one more call is scheduled; with 0 or less the
  // panel closes and nothing more is scheduled.
  const int seconds = clock_->GetRemainSecondWithServerTime(define_.CloseTime);
  if (seconds < 1) return ClosePanel();
  view_->UpdateRemainTime(units_->ParseDefaultTime(seconds));
  eventInvoker_.Invoke(this, &TieredTopUpEventFacade::Tick_, kTickSeconds);
}

// The price on the tier is the pack's own; only the confirm dialog turns it into vouchers. The one
// value from the pack's texts picks the background and is also shown as the worth multiplier.
TieredTopUpGiftPackViewData TieredTopUpEventFacade::BuildViewData_(int tierIndex, const TopUpEventTier& tier) const {
  const PackDefine& pack = tier.GiftPack;
  const int value = texts_->GetData(pack.ID).Value;
  const bool isFree = TieredTopUpGiftPackClaimForFreeParser::IsFree(pack);
  return {.Background = backgrounds_->GetBackground(pack.ID, value, isFree),
          .IsLocked = tiers_->IsLocked(tierIndex),
          .CanClaimForFree = tiers_->CanClaimForFree(tierIndex, tier),
          .LockText = localization_->GetTextByKey("UnlockPackageEventInfo"),
          .WorthMagnification = ToText(value),
          .Worth = localization_->GetTextByKey("StoreChestValueTitle"),
          .PriceState = tiers_->GetPriceState(tierIndex, tier),
          .Free = localization_->GetTextByKey("Free"),
          .PriceData = store_->GetGoodsPriceContent(pack.Payment.PaymentType, pack.Payment.Price),
          .IsFree = isFree};
}

// Only the current tier; the server checks the balance.
void TieredTopUpEventFacade::Purchase_(int tierIndex) {
  // Every tier's button is registered, locked or not, so the tap is decided here. The index is
  // also held against the tiers, which are read next: with 3 tiers, index 3 returns.
  if (!tiers_->CanPurchase(tierIndex) || tierIndex >= std::ssize(define_.Tiers)) return;
  // Copied along with the event's id, since the confirm handler runs later and must buy what the
  // dialog showed, whatever define_ holds by then.
  const PackDefine pack = define_.Tiers[tierIndex].GiftPack;
  const int eventId = define_.EventID;
  // Used for the dialog's price only. The handler below chooses its road by the pack's own
  // payment, so a dollar pack shown in vouchers still enters the cash flow.
  const GoodsPayment shown = vouchers_->ConvertToVoucherPaymentIfPossible(pack.Payment);
  dialog_->Open(
      {.IsFreePayment = shown.PaymentType == CurrencyType::Free || shown.Price <= 0,
       .PanelTitle = localization_->GetTextByKey("StoreConfirmTitle"),
       .PriceData = store_->GetGoodsPriceContent(shown.PaymentType, shown.Price),
       .FreeText = localization_->GetTextByKey("Free"),
       .GoodsContent = contents_->BuildPackContent(
           pack.Awards, [this](int heroId) { OpenHeroDetailOverDialog(*heroDetail_, *dialog_, heroId); }),
       .ProbabilityViews = contents_->BuildDialogProbabilityViews(pack.Awards),
       .DrawNoteText = contents_->BuildDrawNote(pack.Awards)},
      [this, pack, eventId, tierIndex] {
        dialog_->Hide();
        // Shared by both roads: the direct one calls it at once, while the cash flow is handed the
        // builder and supplies the payload itself.
        const auto request = [eventId, tierIndex](const std::string& payload) {
          return PurchaseTieredTopUpGiftPackPackage{.EventID = eventId, .Tier = tierIndex, .Payload = payload};
        };
        const auto onAnswer = [this](const PurchaseTieredTopUpGiftPackResultPackage& answer) { OnAnswer_(answer); };
        // Any type but USD goes straight to the server, a free pack included.
        if (pack.Payment.PaymentType != CurrencyType::USD) return purchase_->Send(request(""), onAnswer);
        cash_->StartFlow<PurchaseTieredTopUpGiftPackCommand>(
            {.IAPGoodsType = IAPProductType::GiftPack,
             .IAPGoodsID = pack.ID,
             .Price = ToText(pack.Payment.Price),
             .Name = texts_->GetData(pack.ID).Title,
             .ResumePurchaseDefine = ResumePurchaseDefineModel::BuildTieredTopUpEventDefine(pack.ID),
             .ResumePurchaseArg1 = 0},
            // Its dialog closed at the tap, and the panel shows the same tier, which the server still sells.
            *purchase_, request, onAnswer, {});
      });
}

void TieredTopUpEventFacade::OnAnswer_(const PurchaseTieredTopUpGiftPackResultPackage& answer) {
  // Returns before anything is stored, so after a failure the panel stays on the tier that it
  // showed.
  if (answer.Result != CallResult::kSuccess)
    return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "PurchaseFailedResumeApp"});
  // Stored ahead of RefreshPanel_, which would otherwise draw the ladder as it stood before the
  // purchase.
  state_->SetTier(answer.CurrentTier);
  performance_->StartFlow(answer.AppliedAwards);
  RefreshPanel_();
  onNeedRefreshLobbyEventButton_();
}

}  // namespace zandrel
