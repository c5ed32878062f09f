/*
 * Gathers what the chest dialog shows, lays it out and runs it while it is open.
 * ChestInfoDataBuilder turns a chest definition, a fee and a ChestInfoType into OpenChestInfoData,
 * and the view picks its sections and buttons from that type. The presenter connects the buttons,
 * shows the view and keeps the ad button fresh through a timer that restarts itself. The time and
 * price of a chest that counts down come from outside, through UpdateTimerView.
 */
#include "store/chests/chest_info_dialog.h"

#include "app/store_observer.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "heroes/model/hero_parser.h"
#include "heroes/model/hero_skins.h"
#include "net/protocols/store/chest_store.h"

namespace zandrel {
namespace {

constexpr float kAdsRefreshSeconds = 1;

}  // namespace

REGISTER_VIEW(ChestInfoBigChestNameView)
REGISTER_VIEW(ChestInfoDialogView)

OpenChestInfoData ChestInfoDataBuilder::GetData(int chestId, int fee, CurrencyType currency, ChestInfoType type) const {
  const ChestDefineData& chest = chests_->GetDataById(chestId);
  return {.ChestIcon = icons_->GetChestRankIcon(chest.Type),
          .ChestName = texts_->GetTextByKey(ChestNameKey(chest.Type)),
          .ChestRank = texts_->GetTextByKey("ArenaRank", parser_->GetDisplayChestRank(chest.ArenaRank)),
          .Banner = banners_->GetBannerData(chest.ChestBannerID),
          .Banner2 = banners_->GetBannerData2(chest.ChestBannerID),
          .Contents = contents_->Build(chest),
          .ChestInfo = type,
          .Price = GetPrice(fee, currency)};
}

OpenChestInfoData ChestInfoDataBuilder::GetData(const HeroPoolChestStoreDefine& chest, int fee,
                                                ChestInfoType type) const {
  const ChestName kind = ChestKindOfNumber(chest.ChestID);
  OpenChestInfoData data{.ChestIcon = icons_->GetChestRankIcon(kind),
                         .ChestName = texts_->GetTextByKey(ChestNameKey(kind)),
                         .ChestRank = texts_->GetTextByKey(Format("ChestOnly{0}", kind)),
                         .Contents = contents_->Build(chest),
                         .ChestInfo = type,
                         .Price = GetPrice(fee, CurrencyType::Diamond)};
  for (const int heroId : chest.Heroes) {
    data.HeroPool.push_back(
        {heroId, skins_->GetSelfHeroHeadIcon(heroId), heroes_->GetHeroInfo(heroId, HeroTransState::Normal).HeroFrame});
  }
  return data;
}

GoodsPriceContentData ChestInfoDataBuilder::GetPrice(int fee, CurrencyType currency) const {
  GoodsPriceContentData price = store_->GetGoodsPriceContent(currency, static_cast<float>(fee));
  // A fee of 0 makes the view show its free label in place of the price.
  price.IsFree = fee == 0;
  return price;
}

void ChestInfoBigChestNameView::SetData(const GreatChestBannerData& data) {
  SetVisible(data.HasBanner);
  title_->SetText(data.Title);
  description_->SetText(data.SupplementMsg);
}

void ChestInfoDialogView::SetData(const OpenChestInfoData& data, Callback<int> onClickHero) {
  using enum ChestInfoType;
  icon_->SetSprite(data.ChestIcon);
  name_->SetText(data.ChestName);
  rank_->SetText(data.ChestRank);
  banners_[0].SetData(data.Banner);
  banners_[1].SetData(data.Banner2);
  heroPoolSection_->SetActive(!data.HeroPool.empty());
  heroPool_.Show(data.HeroPool, [&](HeroAvatarView& avatar, const HeroAvatarData& hero) {
    avatar.SetAvatar(hero.HeadIcon, hero.HeroFrame);
    // The hero id is copied into the handler because `hero` refers to the caller's data, which a
    // later click can outlive.
    avatar.RegisterOnClick([onClickHero, heroId = hero.HeroId] { onClickHero(heroId); });
  });
  // A chest with neither heroes nor credits hides its totals here instead of showing zeros.
  contents_->SetData(data.Contents, false);

  const ChestInfoType type = data.ChestInfo;
  waitNote_->SetActive(type == UnlockChest);
  totalTime_->SetText(data.ChestTotalTime);
  anotherChestNote_->SetActive(type == ClaimSecondChest || type == ReservedChest);
  unboxingNote_->SetActive(type == ClaimOpenChest);
  start_->SetVisible(type == UnlockChest);
  // The start and pay buttons never show together, and type None shows neither. Both run the same
  // OnUnbox action.
  pay_->SetVisible(type != UnlockChest && type != None);
  price_->SetData(data.Price);
  price_->SetVisible(!data.Price.IsFree);
  free_->SetActive(data.Price.IsFree);
  // The ad offer starts hidden for each chest; only UpdateTimerView turns it on.
  SetAdSlotActive(false);
}

void ChestInfoDialogView::SetActions(const ChestInfoActions& actions, Callback<> close) {
  // Closes before it acts, so a dialog that the action opens is not hidden by this one's closing.
  // Both callbacks are copied into the handler, as it outlives this call.
  const auto wire = [&close](UIButtonView& button, Callback<> action) {
    button.RegisterOnClick([action, close] {
      close();
      action();
    });
  };
  // With an empty action the button only closes, which relies on an empty Callback doing nothing
  // when called.
  wire(*close_, {});
  wire(*start_, actions.OnUnbox);
  wire(*pay_, actions.OnUnbox);
  wire(*reserve_, actions.OnReserve);
  wire(*buyPass_, actions.OnBuySeasonPass);
  // The two ad buttons share one action and differ only in what they pass: false here plays the
  // ad, true below spares it.
  wire(*watchAd_, [watch = actions.OnWatchAd] { watch(false); });
  wire(*noAd_, [watch = actions.OnWatchAd] { watch(true); });
  reserveSection_->SetActive(static_cast<bool>(actions.OnReserve));
  passSection_->SetActive(static_cast<bool>(actions.OnBuySeasonPass));
}

void ChestInfoDialogView::UpdateInUnboxingData(std::string_view remainTime, const GoodsPriceContentData& price) {
  remainTime_->SetText(remainTime);
  price_->SetData(price);
}

void ChestInfoDialogView::SetAdsContentData(const AdsButtonViewData& data) {
  // Just one of the two ad buttons is visible at a time.
  watchAd_->SetVisible(!data.NoAD);
  noAd_->SetVisible(data.NoAD);
  adCoolDown_->SetData(data.InCDStateData);
}

void ChestInfoDialogPresenter::OpenPanel(const OpenChestInfoData& data, const ChestInfoActions& actions) {
  // Returns before any state changes, so a dialog that is already open stays as it is.
  if (data.ChestInfo == ChestInfoType::CanClaim) return;
  isCountingDown_ = data.ChestInfo == ChestInfoType::ClaimOpenChest;
  canWatchAd_ = static_cast<bool>(actions.OnWatchAd);
  ChestInfoDialogView& view = view_->View();
  view.SetActions(actions, {this, &ChestInfoDialogPresenter::Hide});
  view.SetData(data, {this, &ChestInfoDialogPresenter::OpenHeroDetail_});
  view.Show();
  // Fills the ad button now and starts its repeated refresh, even for a chest that will show no ad
  // offer.
  RefreshAdsButton_();
}

void ChestInfoDialogPresenter::Hide() {
  // From here on UpdateTimerView does nothing, so late updates leave the hidden view alone.
  isCountingDown_ = false;
  // Ends the refresh chain, which would otherwise renew itself every second.
  eventInvoker_.CancelAllInvoke();
  // Asked first, so that Hide may be called when no dialog is showing.
  if (view_->IsViewActive()) view_->View().Hide();
}

void ChestInfoDialogPresenter::UpdateTimerView(std::string_view remainTime, int remainFee, bool isAdOffered) {
  // Also keeps updates away from the view before a dialog has been opened.
  if (!isCountingDown_) return;
  view_->View().UpdateInUnboxingData(remainTime, builder_->GetPrice(remainFee, CurrencyType::Diamond));
  // Needs both: the caller offers an ad at this moment, and the scene supplied an ad action when
  // the dialog opened.
  view_->View().SetAdSlotActive(isAdOffered && canWatchAd_);
}

void ChestInfoDialogPresenter::RefreshAdsButton_() {
  view_->View().SetAdsContentData(adsButton_->BuildAdsButtonViewData());
  // Schedules just one more run, which schedules the next. OnUpdate must keep being called for it
  // to come.
  eventInvoker_.Invoke(this, &ChestInfoDialogPresenter::RefreshAdsButton_, kAdsRefreshSeconds);
}

void ChestInfoDialogPresenter::OpenHeroDetail_(int heroId) {
  // Without a registered handler a tap on a hero leaves the dialog open.
  if (!onNeedOpenHeroDetail_) return;
  // Hides only the view and not through Hide(), so the countdown and the ad refresh go on, and the
  // dialog is current when the callback shows it again.
  view_->View().Hide();
  onNeedOpenHeroDetail_(heroId, [this] { view_->View().Show(); });
}

}  // namespace zandrel
