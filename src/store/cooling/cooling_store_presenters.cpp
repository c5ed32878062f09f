/*
 * Turns the store's definitions, purchase counts and balances into display data, and drives the
 * screen with it. The presenter asks the builder for the data, fills and shows the view, then
 * starts a countdown that rewrites the remaining time each second. When the time is up a dialog
 * appears, and its confirmation is what tells the facade to restock. The table of kinds supplies
 * the titles and sounds, so the builder and the sound player both depend on it.
 */
#include "store/cooling/cooling_store_presenters.h"

#include <climits>
#include <utility>

#include "app/model/account_info.h"
#include "app/model/account_steps.h"
#include "app/model/currencies.h"
#include "app/model/currency_caps.h"
#include "app/model/downloaded_sprites.h"
#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"
#include "app/store_observer.h"
#include "engine/assets/fields.h"
#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "framework/audio/game_audio.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "framework/view/view_bindings.h"
#include "heroes/model/hero_levels.h"
#include "rewards/common_award_observer.h"
#include "rewards/model/award_types.h"
#include "rewards/model/chest_parser.h"
#include "store/chests/chest_facade.h"
#include "store/widgets/shop_item_view.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {
namespace {

struct KindSetting {
  CoolingStoreType Type;
  const char* TitleKey;
  const char* RemainTimeTitleKey;
  std::array<SoundClip, 2> OpenSounds;
  // Played when the player leaves by the exit button, although the clips in the table are named
  // for buying.
  std::array<SoundClip, 2> CloseSounds;
  // Opened from the lobby, whose currency bar stays in sight above the screen; the others open over their event's own
  // screen, which the store then covers whole.
  bool UnderCurrencyBar;
};

// One row for each kind. A kind without a row would open with empty titles and make no sound.
constexpr std::array<KindSetting, 4> kKinds{{
    {CoolingStoreType::Guild,
     "GuildStoreTitle",
     "StoreRemainRefresh",
     {SoundClip::GuildShop_1, SoundClip::GuildShop_2},
     {SoundClip::GuildShopBuy_1, SoundClip::GuildShopBuy_2},
     true},
    {CoolingStoreType::ContestBattle,
     "HonorStoreTitle",
     "StoreRemainRefresh",
     {SoundClip::HonorShop_1, SoundClip::HonorShop_2},
     {SoundClip::HonorShopBuy_1, SoundClip::HonorShopBuy_2},
     false},
    {CoolingStoreType::Event,
     "EventStoreTitle",
     "ActivityTimeLeft",
     {SoundClip::EventShop_1, SoundClip::EventShop_2},
     {SoundClip::EventShopBuy_1, SoundClip::EventShopBuy_2},
     true},
    {CoolingStoreType::CountryEvent,
     "CountryStoreTitle",
     "StoreRemainRefresh",
     {SoundClip::CountryEventShop_1, SoundClip::CountryEventShop_2},
     {SoundClip::CountryEventShopBuy_1, SoundClip::CountryEventShopBuy_2},
     false},
}};

// Null for a type without a row, so callers must test the result.
const KindSetting* SettingOf(CoolingStoreType type) { return FindBy(kKinds, &KindSetting::Type, type); }

// A hero award with item ID 0 names no particular hero and does not count.
bool IsHeroGoods(const AwardDefine& award) {
  return HeroAwardTypeChecker::IsHero(award.Type()) && award.AwardItemID != 0;
}

}  // namespace

// Two clips A and B play as A, B, A: after B the index goes from 1 to (1 + 1) % 2 = 0. The empty
// list is turned away first, since the modulo would otherwise divide by zero.
SoundClip CycleSoundData::Next() {
  if (clips_.empty()) return SoundClip::None;
  const SoundClip clip = clips_[std::min(soundIndex_, Count(clips_) - 1)];
  soundIndex_ = (soundIndex_ + 1) % Count(clips_);
  return clip;
}

// Must run before the first panel opens, as the play methods stay silent for a type not in the
// map. Running it again starts each rotation from its first clip.
void CoolingStoreActiveSoundPlayer::SetUp() {
  storeSounds_.clear();
  for (const KindSetting& kind : kKinds) {
    storeSounds_[kind.Type] = {.OpenSound = CycleSoundData({kind.OpenSounds.begin(), kind.OpenSounds.end()}),
                               .CloseSound = CycleSoundData({kind.CloseSounds.begin(), kind.CloseSounds.end()})};
  }
}

void CoolingStoreActiveSoundPlayer::PlayOpenPanelSound(CoolingStoreType type) {
  const auto found = storeSounds_.find(type);
  if (found != storeSounds_.end()) sounds_->Play(found->second.OpenSound.Next());
}

void CoolingStoreActiveSoundPlayer::PlayClosePanelSound(CoolingStoreType type) {
  const auto found = storeSounds_.find(type);
  if (found != storeSounds_.end()) sounds_->Play(found->second.CloseSound.Next());
}

Sprite CoolingStoreCurrencyParser::GetCurrencyIcon(CurrencyType type) const { return icons_->GetCurrencyIcon(type); }

int CoolingStoreCurrencyParser::GetCurrentCurrency(CurrencyType type) const {
  return account_->GetCurrentCurrency(type);
}

std::string CoolingStoreDisplayDataBuilder::GetStoreTitle_(CoolingStoreType type) const {
  if (const KindSetting* kind = SettingOf(type)) return texts_->GetTextByKey(kind->TitleKey);
  LogWarn("GetStoreTitle Failed, Can Not Find CoolingStoreType : " + EnumName(type));
  return {};
}

std::string CoolingStoreDisplayDataBuilder::GetRemainTimeTitle_(CoolingStoreType type) const {
  if (const KindSetting* kind = SettingOf(type)) return texts_->GetTextByKey(kind->RemainTimeTitleKey);
  LogWarn("GetRemainTimeTitle Failed, Can Not Find CoolingStoreType : " + EnumName(type));
  return {};
}

// With a limit of 3, two purchases leave the slot open and the third closes it. A count above the
// limit still reads as sold out.
bool CoolingStoreDisplayDataBuilder::CheckIsSoldOut(CoolingStoreType type, int slotIndex) const {
  return states_->GetPurchaseTimes(type, slotIndex) >= defines_->GetSlotDefine(type, slotIndex).Limit;
}

std::string CoolingStoreDisplayDataBuilder::GetGoodsName(CoolingStoreType type, int slotIndex) const {
  const AwardDefine goods = defines_->GetSlotDefine(type, slotIndex).AwardDefine;
  return store_->GetGoodsName({goods.Type(), goods.AwardItemID});
}

CoolingStoreContentData CoolingStoreDisplayDataBuilder::ContentOf_(CoolingStoreType type,
                                                                   const StoreSlotDefine& define) const {
  const AwardDefine& goods = define.AwardDefine;
  const bool isSoldOut = CheckIsSoldOut(type, define.SlotIndex);
  Object& object = awards_->GetAwardStoreObject(goods);
  // Sold-out heroes and Arcane goods drop their experience display. The award's object may have no
  // ShopItemView at all, hence the null test.
  if (ShopItemView* item = object.GetInChildren<ShopItemView>();
      item && isSoldOut && (goods.Type() == CommonAwardType::Arcane || IsHeroGoods(goods)))
    item->CloseExpInfo();
  // What is left comes first in the text: a limit of 5 with 2 bought shows 3/5.
  const int left = define.Limit - states_->GetPurchaseTimes(type, define.SlotIndex);
  return {.GoodsName = GetGoodsName(type, define.SlotIndex),
          .GoodsObject = Handle(object),
          .GoodsPriceContentData = store_->GetGoodsPriceContent(define.PaymentType, define.Price),
          .IsSoldOut = isSoldOut,
          .SlotIndex = define.SlotIndex,
          .PurchaseLimitMsg = texts_->GetTextByKey("EnablePurchase_1", Format("{0}/{1}", left, define.Limit)),
          .IsChest = goods.Type() == CommonAwardType::AutoChest};
}

CoolingStoreDisplayData CoolingStoreDisplayDataBuilder::GetDisplayData(CoolingStoreType type,
                                                                       Callback<const Sprite&> onBannerArrived) const {
  CoolingStoreDisplayData data{.StoreType = type,
                               .Title = GetStoreTitle_(type),
                               .RemainTimeTitle = GetRemainTimeTitle_(type),
                               .RefreshTime = states_->GetRefreshTime(type)};
  // A type without a row keeps the default of this flag.
  if (const KindSetting* kind = SettingOf(type)) data.UnderCurrencyBar = kind->UnderCurrencyBar;
  for (const StoreSlotDefine& define : defines_->GetAllSlotDefine(type))
    data.ContentData.push_back(ContentOf_(type, define));
  // A banner that could not be downloaded leaves the kind's own picture.
  if (const std::string url = defines_->GetBannerURL(type); !url.empty())
    data.RemoteBannerIcon = sprites_->TryLoadByUrl(url, std::move(onBannerArrived));
  for (const CurrencyType currency : defines_->GetAllCurrencyTypes(type)) {
    // A balance above the cap is shown as the cap: 1200 held under a cap of 1000 appears as 1000.
    const int limit = caps_->GetMaxCurrency(currency);
    data.CurrencyInfos.push_back({.CurrencyIcon = currencies_->GetCurrencyIcon(currency),
                                  .CurrentCurrency = std::min(currencies_->GetCurrentCurrency(currency), limit),
                                  .CurrencyLimit = limit,
                                  .CurrencyType = currency});
  }
  return data;
}

void CoolingStoreRemainTimeDotTimer::StartUpdatePerSecond(DateTime refreshTime) {
  // Drops the tick still pending from an earlier opening. Without this, each reopening after a
  // purchase would add another chain of ticks.
  eventInvoker_.CancelAllInvoke();
  refreshTime_ = refreshTime;
  // The first tick runs at once, so the time appears without a second's delay. Both callbacks must
  // therefore be registered before the start.
  Tick_();
}

void CoolingStoreRemainTimeDotTimer::Tick_() {
  // The remainder is taken from the server clock at each tick instead of being counted down, so
  // late ticks add up to no error. The cast drops fractions: 1.5 seconds left shows as 1, and 0.9
  // becomes 0 and ends the countdown.
  const auto seconds = static_cast<int64_t>((refreshTime_ - clock_->GetAccuracyServerTime()).TotalSeconds());
  if (seconds < 1) {
    onNeedRefreshRemainTime_(units_->ParseDefaultTime(0));
    // No further tick is scheduled on this path, so the end is reported once for each start.
    return onRemainTimesUp_();
  }
  // Capped before the narrowing cast, since a very distant refresh time would not fit an int.
  onNeedRefreshRemainTime_(units_->ParseDefaultTime(static_cast<int>(std::min<int64_t>(seconds, INT_MAX))));
  eventInvoker_.Invoke(this, &CoolingStoreRemainTimeDotTimer::Tick_, 1.f);
}

void CoolingStorePresenter::OpenPanel(CoolingStoreType type, bool needResetScrollingValue) {
  // The banner may arrive long after this call, so the view is checked again then. The type goes
  // along with it because another kind may have been opened by that time.
  const CoolingStoreDisplayData data = builder_->GetDisplayData(type, [this, type](const Sprite& banner) {
    if (view_->IsViewInstantiated()) view_->View().SetRemoteBanner(type, banner);
  });
  CoolingStoreView& view = view_->View();
  view.RegisterOnClickExitButton([this, type] { ClosePanel_(type); });
  view.RegisterOnClickPurchaseSlot([this](int slot) { onClickPurchaseButton_(slot); });
  // The view is reused between openings, so the previous slots go before the new ones are filled
  // in.
  view.ClearAllSlot();
  view.SetDisplayData(data, needResetScrollingValue);
  view.Show();
  // Comes after Show, because SetCurrency writes to the view only while it is active. It also
  // records the amounts that GetCurrentDisplayCurrency returns.
  for (const CoolingStoreDisplayCurrencyInfo& info : data.CurrencyInfos)
    SetCurrency(info.CurrencyType, info.CurrentCurrency);
  timer_->RegisterOnRemainTimesUp([this] { OnRemainTimesUp_(); });
  timer_->RegisterOnNeedRefreshRemainTime([this](const std::string& text) {
    if (view_->IsViewInstantiated()) view_->View().RefreshRemainTime(text);
  });
  // Last, since its first tick may call either callback straight away.
  timer_->StartUpdatePerSecond(data.RefreshTime);
}

// The exit button's way out, with a sound; the public ClosePanel is silent.
void CoolingStorePresenter::ClosePanel_(CoolingStoreType type) {
  sounds_->PlayClosePanelSound(type);
  ClosePanel();
}

void CoolingStorePresenter::ClosePanel() {
  // A countdown left running would raise the time's-up dialog over a closed store.
  timer_->StopUpdate();
  if (view_->IsViewInstantiated()) view_->View().Hide();
}

void CoolingStorePresenter::SetCurrency(CurrencyType type, int currentCurrency) {
  const int limit = caps_->GetMaxCurrency(type);
  const int shown = std::min(currentCurrency, limit);
  // Recorded even while the screen is closed, so the latest amount can still be asked for.
  currentDisplayCurrency_[type] = shown;
  if (IsActive()) view_->View().SetCurrency(type, shown, limit);
}

int CoolingStorePresenter::GetCurrentDisplayCurrency(CurrencyType type) const {
  const auto found = currentDisplayCurrency_.find(type);
  return found == currentDisplayCurrency_.end() ? 0 : found->second;
}

void CoolingStorePresenter::OnRemainTimesUp_() {
  // Restocking waits for the player's confirmation; until then the old goods stay on screen, with
  // the countdown already stopped.
  dialogs_->ShowSimpleDialog(
      {.UseMsgKey = true, .Content = "GuildStoreRemainTimesUpMsg", .OnClickConfirm = [this] { onStoreTimesUp_(); }});
}

}  // namespace zandrel
