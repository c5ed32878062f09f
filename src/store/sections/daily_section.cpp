/*
 * Shows the daily row, sells its slots and rolls it again. The build handler joins the server's
 * slot infos with the goods table into cards, and a card's tap passes its slot index to the
 * purchase handler, which confirms, checks the balance, sends the slot and marks it sold out. The
 * refresh handler replaces the infos and the next roll date after a premium, diamond or advert
 * roll. The time handler reads that date every second to switch the refresh button, so the stored
 * date has to be replaced before the button is blocked.
 */
#include "store/sections/daily_section.h"

#include "app/model/account_info.h"
#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"
#include "app/platform/ads_facade.h"
#include "app/store_observer.h"
#include "boosts/model/arcane_parser.h"
#include "framework/localization/localization.h"
#include "heroes/model/hero_levels.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/store/daily_store.h"
#include "rewards/common_award_observer.h"
#include "rewards/model/award_types.h"
#include "rewards/model/chest_parser.h"
#include "store/chests/chest_facade.h"
#include "store/widgets/shop_item_view.h"
#include "ui/dialogs/dialog_observer.h"
#include "ui/dialogs/purchase_dialog.h"
#include "ui/dialogs/purchase_dialogs.h"

namespace zandrel {

REGISTER_VIEW(ShopDailySpecialView)

namespace {

// Heroes can be sold under five award types. The sold-out display, the level warnings and the
// dialog's award all treat them alike through this test, so a new hero type has to be added here.
bool IsHeroGoods(CommonAwardType type) {
  using enum CommonAwardType;
  return type == Hero || type == NormalHero || type == RarityHero || type == EpicHero || type == LegendHero;
}

}  // namespace

// Button and block are opposites: exactly one of them is active. The countdown label sits inside
// the block, so it is seen only while no roll is available.
void ShopDailySpecialView::SetRefreshButtonActive(bool available) {
  refresh_->SetVisible(available);
  refreshBlock_->SetActive(!available);
}

bool ShopDailySpecialView::SetContent(const std::vector<ShopCardData>& slots) {
  // Checked before any slot is touched, so a mismatch leaves the old cards whole instead of half
  // replaced.
  if (std::ssize(slots) != Count(slots_)) {
    Log(LogLevelEnum::Fatal, "Goods count and slot count are different. Please check logic.");
    return false;
  }
  for (int index = 0; index < std::ssize(slots); ++index) {
    Object& slot = slots_[index];
    // The slot is emptied first, otherwise each rebuild would stack a new card on the previous
    // one.
    slot.DestroyChildren();
    const ShopCardData& card = slots[index];
    if (card.State == ShopContentState::Lock) {
      BuildView<ShopLockGoodsContentView>(ShopCardTemplate(card.State), slot).SetContent(card.Lock);
    } else {
      BuildView<ShopItemContentView>(ShopCardTemplate(card.State), slot).SetContent(card.Item);
    }
  }
  return true;
}

void ShopDailyBuildHandler::BuildDailySpecialContent() {
  view_->Show();
  const std::vector<DailyStoreInfo>& infos = info_->GetPackage().DailyStoreInfos;
  const std::vector<DailySlotDefine>& slotDefines = slots_->GetPackage().Defines;
  std::vector<ShopCardData> cards;
  for (int slot = 0; slot < std::ssize(infos); ++slot) {
    const DailyStoreInfo& info = infos[slot];
    const DailyStoreDefine define = goods_->GetDailyDefineBySlotIndex(slot);
    const auto payment = static_cast<CurrencyType>(define.Payment);
    // A slot beyond the end of the slot table gets rank 0, which locks nobody whose level is 0 or
    // more.
    const int playerRank = slot < std::ssize(slotDefines) ? slotDefines[slot].PlayerRank : 0;
    // Free slots are never locked. For a paid slot with PlayerRank 5, a player at level 4 gets the
    // lock card and one at level 5 gets the goods.
    if (payment != CurrencyType::Free && playerRank > account_->PlayerLv) {
      cards.push_back({.State = ShopContentState::Lock,
                       .Lock = {.LockTitle = texts_->GetTextByKey("Unlock"),
                                .LockDescription = texts_->GetTextByKey("UnlockPlayerLevel_1", playerRank)}});
      continue;
    }
    const auto type = static_cast<CommonAwardType>(define.StoreGoodsType);
    Object& goods = awards_->GetAwardStoreObject({type, info.ItemID, define.ItemCount});
    // A sold hero or arcane no longer shows its experience info; goods without an item view are
    // passed over.
    if (ShopItemView* item = goods.GetInChildren<ShopItemView>();
        item && info.SoldOut && (type == CommonAwardType::Arcane || IsHeroGoods(type)))
      item->CloseExpInfo();
    // A sold-out card keeps its template and its click action. Repeated taps are turned away in
    // OnClickDailyGoods, not here.
    cards.push_back({.State = payment == CurrencyType::Free ? ShopContentState::Free : ShopContentState::Item,
                     .Item = {.GoodsName = store_->GetDailyStoreGoodsName(slot),
                              .GoodsObject = &goods,
                              .Price = store_->GetGoodsPriceContent(payment, define.Price),
                              .State = info.SoldOut ? ShopItemContentState::SoldOut : ShopItemContentState::Price,
                              .OnClickAction = [this, slot] { onPurchase_(slot); },
                              .Clip = type == CommonAwardType::AutoChest ? SoundClip::None : SoundClip::NormalButton}});
  }
  view_->SetTitle(texts_->GetTextByKey("StoreDailyTitle"));
  // When the view refuses the cards, the marker of the free slot keeps its state too, in step with
  // the old cards.
  if (!view_->SetContent(cards)) return;
  view_->SetFirstFreeSoldOut(!cards.empty() && cards.front().Item.State == ShopItemContentState::SoldOut);
}

// Max level is tested before full experience, so only one warning comes back, and an empty Key
// means none. Paid goods that would be wasted also lose their purchase button, while free ones are
// warned about but can still be taken.
ShopDailyPurchaseHandler::Warning ShopDailyPurchaseHandler::WarningOf_(const DailyStoreDefine& define,
                                                                       int itemId) const {
  const bool isFree = static_cast<CurrencyType>(define.Payment) == CurrencyType::Free;
  const auto type = static_cast<CommonAwardType>(define.StoreGoodsType);
  bool isMaxLevel = false;
  bool isFullExp = false;
  if (IsHeroGoods(type)) {
    const HeroExpState state = heroLevels_->GetHeroExpState(itemId);
    isMaxLevel = state == HeroExpState::MaxLevel;
    isFullExp = state == HeroExpState::EnoughExpToMaxLevel;
  } else if (type == CommonAwardType::Arcane) {
    const BasicArcaneInfo arcane = arcanes_->GetBasicArcaneInfo(static_cast<ArcaneIDType>(itemId));
    isMaxLevel = arcane.IsMaxLevel;
    // An arcane is full one level below the top once its experience covers the last step: with
    // MaxLevel 10, level 9 and 200 of 200 qualifies, while level 8 does not, whatever its
    // experience.
    isFullExp = arcane.Level + 1 == arcane.MaxLevel && arcane.CurrentExp >= arcane.CostExp;
  }
  if (isMaxLevel) return {isFree ? "StoreHeroLevelMaxInfo" : "StoreHeroLevelMaxInfo2", !isFree};
  if (isFullExp) return {isFree ? "StoreHeroExpMaxInfo" : "StoreHeroExpMaxInfo2", !isFree};
  return {};
}

void ShopDailyPurchaseHandler::OnClickDailyGoods(int slot) {
  const std::vector<DailyStoreInfo>& infos = info_->GetPackage().DailyStoreInfos;
  // The slot comes from a card that may be older than the infos, so range and sold-out state are
  // tested again before the info is used.
  if (slot < 0 || slot >= std::ssize(infos) || infos[slot].SoldOut) return;
  const DailyStoreInfo info = infos[slot];
  const DailyStoreDefine define = goods_->GetDailyDefineByGoodsId(info.SlotGoods);
  const auto type = static_cast<CommonAwardType>(define.StoreGoodsType);
  if (type == CommonAwardType::AutoChest) {
    // The chest's dialog buys it, checking diamonds first.
    const ChestDefineData& chest = chestTable_->GetChestWithRank(static_cast<ChestName>(define.ItemID));
    // Price and slot are captured by value because the action runs later, from the chest's dialog.
    // CheckPurchaseEnough_ then tests the goods' own currency before sending.
    chestInfo_->SetUpStoreChestInfo(
        chest.Id, ToInt(define.Price), static_cast<CurrencyType>(define.Payment), ChestInfoType::Purchase,
        [this, slot, price = define.Price] {
          if (!store_->IsCurrencyEnough(CurrencyType::Diamond, price))
            return dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "CreditIsNotSufficient"});
          CheckPurchaseEnough_(slot);
        });
    return;
  }
  const auto payment = static_cast<CurrencyType>(define.Payment);
  const Warning warning = WarningOf_(define, info.ItemID);
  // The hero kinds are folded into plain Hero for the dialog's content; other types pass through
  // unchanged.
  const AwardDefine award{.AwardType = static_cast<int>(IsHeroGoods(type) ? CommonAwardType::Hero : type),
                          .AwardItemID = info.ItemID,
                          .AwardNumber = define.ItemCount};
  // Stays empty for goods that are not heroes, so the pack content gets no detail action for them.
  Callback<int> onClickHero;
  if (IsHeroGoods(type)) onClickHero = [this](int heroId) { onOpenHeroDetail_(heroId); };
  dialog_->RegisterOnClickPurchaseButtonEvent([this, slot] { CheckPurchaseEnough_(slot); });
  dialog_->SetContent({.IsFreePayment = payment == CurrencyType::Free,
                       .PanelTitle = texts_->GetTextByKey("StoreConfirmTitle"),
                       .PriceData = store_->GetGoodsPriceContent(payment, define.Price),
                       .GoodsTitle = store_->GetDailyStoreGoodsName(slot),
                       .FreeText = texts_->GetTextByKey("Free"),
                       .WarningText = warning.Key.empty() ? "" : texts_->GetTextByKey(warning.Key),
                       .GoodsContent = contents_->BuildPackContent({award}, onClickHero),
                       .IsHidePurchaseButton = warning.HidesPurchase});
  dialog_->Show();
}

// Both the confirm dialog and the chest's dialog end here. The goods are looked up again by slot,
// and the slot rather than a goods id is what the server receives.
void ShopDailyPurchaseHandler::CheckPurchaseEnough_(int slot) {
  const DailyStoreDefine define = goods_->GetDailyDefineBySlotIndex(slot);
  if (!store_->IsCurrencyEnough(static_cast<CurrencyType>(define.Payment), define.Price))
    return dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "CreditIsNotSufficient"});
  purchase_->Send({.PurchaseSlot = slot},
                  [this, slot](const PurchaseDailyStoreGoodsResultPackage& answer) { OnAnswer_(slot, answer); });
}

void ShopDailyPurchaseHandler::OnAnswer_(int slot, const PurchaseDailyStoreGoodsResultPackage& answer) {
  if (answer.Result != CallResult::kSuccess)
    return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "PurchaseFailed"});
  const auto type = static_cast<CommonAwardType>(goods_->GetDailyDefineBySlotIndex(slot).StoreGoodsType);
  // Marked before any callback runs, so a row rebuilt from onPurchaseSuccess_ already shows the
  // slot as sold.
  info_->SetSoldOutFromProtocol(slot);
  // Currency has no awards to play: the balances are brought up to date first, and the dialog
  // closes when that ends. Other goods hand their awards to onPlayAwards_ at once.
  if (CurrencyRewardTypeChecker::IsCurrencyReward(type)) {
    updateCurrency_->RegisterOnEndOfExecuted([this] {
      onCurrencyUpdated_();
      dialog_->Hide();
      onPurchaseSuccess_();
    });
    return updateCurrency_->Execute();
  }
  dialog_->HideAfterSuccess();
  onPlayAwards_(answer.AppliedAwards);
  onPurchaseSuccess_();
}

void ShopDailyRefreshHandler::SetUp() {
  view_->RegisterOnClickRefreshButtonEvent([this] { OnClickRefresh_(); });
}

void ShopDailyRefreshHandler::OnClickRefresh_() {
  // Premium users skip the dialog and roll with neither diamonds nor an advert, but still have to
  // pass the date check.
  if (seasonPass_->IsPremiumUser()) return OnCanStartRefreshEvent_(false);
  payRefresh_->SetContentByLocalizationKey("RefreshTheDailySpecials");
  payRefresh_->SetOption(
      true, defines_->GetPackage().RefreshDiamond, [this] { OnCanStartRefreshEvent_(true); },
      [this] { RefreshByWatchAds_(false); }, [this] { RefreshByWatchAds_(true); });
  payRefresh_->Show();
}

// An advert closed before its end leaves the row as it is, and says so; one that failed to play still rolls it.
void ShopDailyRefreshHandler::RefreshByWatchAds_(bool skipAds) {
  ads_->PlayAdsForReward(
      skipAds, [this] { OnCanStartRefreshEvent_(false); }, "DailyStoreAdNotWatched");
}

// Every way to a roll meets here: premium, diamonds and adverts. The flag tells the server whether
// to charge, and also decides whether the balances need an update afterwards.
void ShopDailyRefreshHandler::OnCanStartRefreshEvent_(bool spendDiamond) {
  // The advert callbacks are emptied first, even if the date check then ends the call.
  ads_->RegisterOnPlaySuccess({});
  ads_->RegisterOnPlayFailed({});
  // A roll before its time is dropped without a message. With a date of 12:00:00, a call at
  // 11:59:59 returns and one at 12:00:00 is sent.
  if (clock_->GetAccuracyServerTime() < clock_->ConvertTextToDateTime(info_->GetPackage().RefreshDate)) return;
  refresh_->Send({.SpendDiamond = spendDiamond}, [this, spendDiamond](const RefreshDailyStoreResultPackage& answer) {
    if (answer.Result != CallResult::kSuccess) {
      const char* key = answer.Result == RefreshDailyStoreResult::kNotEnoughDiamonds
                            ? "RefreshDailyStoreNotEnoughGemsInfo"
                            : "RefreshDailyStoreErrorInfo";
      return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = key});
    }
    // Row and date are stored before the view changes, because the next tick reads the stored date
    // and would otherwise enable the button again.
    info_->SetInfoFromProtocol(answer.DailyStoreInfos);
    info_->SetNextRefreshDateFromProtocol(answer.RefreshDate);
    view_->SetButtonRefreshTime("-");
    view_->SetRefreshButtonActive(false);
    // The roll just made is the one of its period: it reads as used at once, not at the countdown's next second.
    view_->SetLimitUseText(texts_->GetTextByKey("LimitUse_2", 0, 1));
    // Without a charge the row is rebuilt at once; after one, the rebuild waits for the end of the
    // currency update.
    if (!spendDiamond) return onRefreshed_();
    updateCurrency_->RegisterOnEndOfExecuted(onRefreshed_);
    updateCurrency_->Execute();
  });
}

void ShopDailyUpdateTimeHandler::StartTimer() {
  isRunning_ = true;
  // The coming midnight in server time: from 15:30 on the 3rd, adding a day gives 15:30 on the
  // 4th, and Date cuts that to 00:00.
  nextResetTime_ = clock_->GetAccuracyServerTime().AddDays(1).Date();
  // A tick left from an earlier start would otherwise go on beside the new one, giving two chains
  // of updates.
  eventInvoker_.CancelAllInvoke();
  Tick_();
}

void ShopDailyUpdateTimeHandler::OnUpdate(float deltaTime) {
  if (isRunning_) eventInvoker_.OnUpdate(deltaTime);
}

void ShopDailyUpdateTimeHandler::Tick_() {
  const DateTime now = clock_->GetAccuracyServerTime();
  const auto secondsTo = [&](DateTime time) { return ToInt((time - now).TotalSeconds()); };
  const int toRoll = secondsTo(clock_->ConvertTextToDateTime(info_->GetPackage().RefreshDate));
  // With 90 seconds left the button is blocked and the text counts 0 of 1; at 0 or below it is
  // enabled and counts 1 of 1.
  const bool isAvailable = toRoll < 1;
  if (!isAvailable) view_->SetButtonRefreshTime(units_->ParseDefaultTime(toRoll));
  view_->SetRefreshButtonActive(isAvailable);
  view_->SetLimitUseText(texts_->GetTextByKey("LimitUse_2", isAvailable ? 1 : 0, 1));
  view_->SetRemainText(units_->ParseDefaultTime(secondsTo(nextResetTime_)));
  // Each tick schedules the next one, so the chain lasts until its invokes are cancelled or
  // OnUpdate stops feeding it time.
  eventInvoker_.Invoke(this, &ShopDailyUpdateTimeHandler::Tick_, 1.f);
}

}  // namespace zandrel
