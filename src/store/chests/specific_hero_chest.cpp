/*
 * Fills and runs the sale dialog of one chest, picked by its place in the store's list. Open wires
 * the buttons, works out the chance, fills the view, shows it and starts a tick that renews the
 * time left each second until Close_ cancels it. Prices, clock and purchases read the chest
 * through Current_ each time, so they follow the list if it changes under an open dialog. The
 * purchase itself is left to the registered callback.
 */
#include "store/chests/specific_hero_chest.h"

#include <algorithm>
#include <set>

#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"
#include "app/store_observer.h"
#include "framework/audio/game_audio.h"
#include "framework/localization/localization.h"
#include "heroes/hero_card_detail_observer.h"
#include "heroes/model/hero_tables.h"
#include "rewards/common_award_observer.h"
#include "rewards/model/chest_parser.h"

namespace zandrel {

REGISTER_VIEW(SpecificHeroChestInfoDialogView)

namespace {

constexpr int kTen = 10;

}  // namespace

void SpecificHeroChestInfoDialogView::SetChest(Sprite icon, std::string_view rankTitle,
                                               std::string_view bigRewardTitle) {
  chestIcon_->SetSprite(std::move(icon));
  rankTitle_->SetText(rankTitle);
  bigRewardTitle_->SetText(bigRewardTitle);
}

void SpecificHeroChestInfoDialogView::SetBigRewards(const std::vector<Handle<Object>>& portraits) {
  // The same view serves each opening, so the portraits of the last one must go first or they
  // would pile up.
  bigRewards_->DestroyChildren();
  for (const Handle<Object>& portrait : portraits) {
    portrait->SetParent(&*bigRewards_);
    // A portrait is no number of cards.
    if (Object* amount = portrait->Find("amount")) amount->SetActive(false);
  }
}

void SpecificHeroChestInfoDialogView::SetPrices(const GoodsPriceContentData& ten, const GoodsPriceContentData& one) {
  tenPrice_->SetData(ten);
  onePrice_->SetData(one);
}

SpecificChestItemDefine SpecificHeroChestInfoDialogPresenter::Current_() const {
  const std::vector<SpecificChestItemDefine>& defines = model_->GetPackage().Defines;
  // Without any chest the callers get a default item, so they need no check of their own.
  if (defines.empty()) return {};
  // An index outside the list lands on its nearest end: with three chests, 7 gives the last and -1
  // the first.
  return defines[std::clamp(currentDisplayIndex_, 0, static_cast<int>(defines.size()) - 1)];
}

void SpecificHeroChestInfoDialogPresenter::Open(int index) {
  SpecificHeroChestInfoDialogView& view = view_->View();
  view.RegisterOnNeedClose([this] { Close_(); });
  // The chest's id is read at the click, not when the dialog opens.
  view.RegisterOnNeedPurchaseTen(
      [this] { onNeedPurchase_(Current_().ChestDefine.ChestID, PurchaseSpecificHeroChestMode::Ten); });
  view.RegisterOnNeedPurchaseOne(
      [this] { onNeedPurchase_(Current_().ChestDefine.ChestID, PurchaseSpecificHeroChestMode::One); });
  sounds_->Play(SoundClip::MallCommodity);
  // Has to precede the first use of Current_ below, or the dialog would show the chest of the last
  // opening.
  currentDisplayIndex_ = index;
  const SpecificChestDefine chest = Current_().ChestDefine;

  // The chance of one of the named heroes: each of their rarities counted once.
  std::set<HeroRarity> rarities;
  // With two heroes of a rarity at 0.05 and one of a rarity at 0.01 the sum is 0.06, shown as
  // 6.0%. Counting by hero would give 0.11.
  for (const int heroId : chest.Heroes) rarities.insert(heroes_->GetHeroRarityById(heroId));
  float chance = 0;
  for (const HeroRarity rarity : rarities) {
    const auto at = static_cast<std::size_t>(rarity);
    // A rarity for which the chest lists no chance adds nothing.
    if (at < chest.HeroProb.size()) chance += chest.HeroProb[at];
  }
  // The title names just the first hero, though the chance covers them all. Without heroes the
  // name is empty.
  const std::string firstHero = chest.Heroes.empty() ? "" : heroes_->GetHeroName(chest.Heroes.front());
  view.SetChest(chestIcons_->GetChestRankIcon(chest.ChestID),
                texts_->GetTextByKey("ArenaRank", chests_->GetDisplayChestRank(0)),
                texts_->GetTextByKey("ChestSpecificHeroInfo_1", Format("{0:N1}%", chance * 100), firstHero));
  std::vector<Handle<Object>> portraits;
  for (const int heroId : chest.Heroes) {
    // A tap hides the dialog behind the hero's panel and shows it again when that closes. It does
    // not go through Close_, so the tick runs on and the time is right on return.
    portraits.emplace_back(&awards_->GetInteractiveAwardObject({CommonAwardType::Hero, heroId, 0}, [this, heroId] {
      view_->View().Hide();
      heroDetail_->OpenPanel(
          {heroId, HeroBagGroupType::Demo},
          {.EnableOwnedRelatedInfo = true, .EventsData = {.OnPanelClosedEvent = [this] { view_->View().Show(); }}});
    }));
  }
  view.SetBigRewards(portraits);
  // Repacked as a pool chest, so the shared builder can list its contents.
  view.SetContents(contents_->Build(HeroPoolChestStoreDefine{.HeroNum = chest.HeroNum,
                                                             .HeroProb = chest.HeroProb,
                                                             .CreditProb = chest.CreditProb,
                                                             .ArcaneProb = chest.ArcaneProb}));
  view.Show();
  // Opening again without closing would otherwise leave the old tick running beside the new one.
  eventInvoker_.CancelAllInvoke();
  TickRemainTime_();
  RefreshPriceColor();
}

void SpecificHeroChestInfoDialogPresenter::RefreshPriceColor() {
  // This can be called before the dialog was ever opened, when there are no prices on show to
  // renew.
  if (!view_->IsViewInstantiated()) return;
  const GoodsPayment price = Current_().ChestDefine.Payment;
  // Ten chests cost ten times one, with no discount: a price of 300 gives 3000 and 300.
  view_->View().SetPrices(store_->GetGoodsPriceContent(price.PaymentType, price.Price * kTen),
                          store_->GetGoodsPriceContent(price.PaymentType, price.Price));
}

void SpecificHeroChestInfoDialogPresenter::Close_() {
  eventInvoker_.CancelAllInvoke();
  view_->View().Hide();
}

// After the end of sale it shows zero time.
void SpecificHeroChestInfoDialogPresenter::TickRemainTime_() {
  view_->View().UpdateRemainTime(units_->ParseDefaultTime(clock_->GetRemainSecondWithServerTime(Current_().EndTime)));
  // Each tick plans the next, so the chain goes on until CancelAllInvoke breaks it.
  eventInvoker_.Invoke(this, &SpecificHeroChestInfoDialogPresenter::TickRemainTime_, 1.f);
}

}  // namespace zandrel
