/*
 * Drives the evolution store's panel and its confirmation, and turns the model's slots into the
 * cards that the panel shows. A click travels from a card through the lambdas bound in `Build` to
 * whichever callback is registered at that moment, with the slot's position as its argument.
 * `Build` redraws the slots, the refresh button and the balances from the current model, while the
 * reset timer redraws itself through `Tick_`. That timer needs `OnUpdate`, which passes time on
 * only while the panel is active.
 */
#include "store/evolve/evolve_store_presenters.h"

#include "app/model/account_info.h"
#include "app/store_observer.h"
#include "framework/audio/game_audio.h"
#include "framework/localization/localization.h"
#include "rewards/common_award_observer.h"
#include "rewards/model/award_types.h"
#include "store/model/evolve_store_parser.h"

namespace zandrel {

void DoubleCheckForSellPresenter::OpenPanel(bool isSell, const AwardDefine& heroAward, const AwardDefine& currencyAward,
                                            Callback<> onConfirm) {
  DoubleCheckForSellView& view = view_->View();
  Object& hero = awards_->GetInteractiveAwardObject(heroAward);
  Object& currency = awards_->GetInteractiveAwardObject(currencyAward);
  // The view takes what is given first and what is received second, so a sale puts the hero first
  // and a purchase puts the currency first.
  isSell ? view.SetData(hero, currency) : view.SetData(currency, hero);
  // `onConfirm` is captured by value, because the click comes after this call has returned. The
  // panel hides before it runs, so whatever it opens doesn't compete with this one.
  view.RegisterOnConfirm([&view, onConfirm] {
    view.Hide();
    onConfirm();
  });
  view.RegisterOnExit([&view] { view.Hide(); });
  view.Show();
}

void DoubleCheckForSellPresenter::ClosePanel() {
  // Asks first whether the view exists, so a close before the first open has nothing to hide.
  if (view_->IsViewInstantiated()) view_->View().Hide();
}

std::vector<EvolveStoreSlot> EvolveStoreBuilder::BuildSellData(Callback<int> onClick) const {
  std::vector<EvolveStoreSlot> slots;
  const std::vector<SellSlotDefine> defines = model_->GetSellDefines();
  const std::vector<EvolveStoreSlotState>& states = model_->GetState().SellStates;
  // A slot's define and its state are paired by position, and the shorter list sets the count: 6
  // defines with 4 states give 4 cards.
  for (int index = 0; index < std::ssize(defines) && index < std::ssize(states); ++index) {
    const SellSlotDefine& define = defines[index];
    // The sale's price comes from the parser as an award, not from the define, so its type has to
    // be converted to a currency before it can be shown.
    const AwardDefine price = parser_->GetSellHeroPrice(index);
    slots.push_back(
        {.Item = {.GoodsName = store_->GetGoodsName({CommonAwardType::Hero, define.HeroID}),
                  .GoodsObject =
                      &awards_->GetAwardStoreObject({CommonAwardType::Hero, define.HeroID, define.HeroAmount}),
                  .Price = store_->GetGoodsPriceContent(CurrencyTypeConverter::ConvertToCurrencyType(price.Type()),
                                                        static_cast<float>(price.AwardNumber)),
                  .State = states[index].IsAvailable ? ShopItemContentState::Confirm : ShopItemContentState::SoldOut,
                  .OnClickAction = [onClick, index] { onClick(index); },
                  .ConfirmText = texts_->GetTextByKey("ShopItemContentConfirm")},
         .IsSpecialDeal = define.IsSpecialDeal});
  }
  return slots;
}

std::vector<EvolveStoreSlot> EvolveStoreBuilder::BuildBuyData(Callback<int> onClick) const {
  std::vector<EvolveStoreSlot> slots;
  const std::vector<PurchaseSlotDefine> defines = model_->GetBuyDefines();
  const std::vector<EvolveStoreSlotState>& states = model_->GetState().PurchaseStates;
  for (int index = 0; index < std::ssize(defines) && index < std::ssize(states); ++index) {
    const PurchaseSlotDefine& define = defines[index];
    slots.push_back(
        {.Item = {.GoodsName = store_->GetGoodsName({define.Goods.Type(), define.Goods.AwardItemID}),
                  .GoodsObject = &awards_->GetAwardStoreObject(define.Goods),
                  .Price = store_->GetGoodsPriceContent(define.Price.PaymentType, define.Price.Price),
                  .State = states[index].IsAvailable ? ShopItemContentState::Price : ShopItemContentState::SoldOut,
                  .OnClickAction = [onClick, index] { onClick(index); }},
         .IsSpecialDeal = define.IsSpecialDeal});
  }
  return slots;
}

void EvolveStorePresenter::OpenPanel() {
  EvolveStoreView& view = view_->View();
  view.RegisterOnClickRefreshBtn([this] { onClickRefreshBtn_(); });
  view.RegisterOnClickExitBtn([this] { ClosePanel(); });
  view.RegisterOnClickInfoBtn([&view] { view.SetInfoPanelActive(true); });
  view.SetInfoPanelActive(false);
  view.Show();
  // Comes after `Show`, because `UpdateCurrencyBar` does nothing while the panel is inactive and
  // the balances would stay unfilled.
  Build();
  // Drops a tick still pending from an earlier open; otherwise two chains of ticks would run side
  // by side.
  eventInvoker_.CancelAllInvoke();
  Tick_();
  sounds_->Play(enterCount_ % 2 == 0 ? SoundClip::EvolveStore_Enter1 : SoundClip::EvolveStore_Enter2);
}

void EvolveStorePresenter::ClosePanel() {
  eventInvoker_.CancelAllInvoke();
  view_->View().Hide();
  sounds_->Play(enterCount_ % 2 == 0 ? SoundClip::EvolveStore_Exit1 : SoundClip::EvolveStore_Exit2);
  // Counted on closing, so that one visit's two sounds match: the first visit plays Enter1 and
  // Exit1, the second Enter2 and Exit2, the third Enter1 again.
  ++enterCount_;
}

void EvolveStorePresenter::Build() {
  EvolveStoreView& view = view_->View();
  view.SetSellSlots(builder_->BuildSellData([this](int index) { onClickSellSlot_(index); }));
  view.SetBuySlots(builder_->BuildBuyData([this](int index) { onClickBuySlot_(index); }));
  const ManualRefreshState& refresh = model_->GetState().ManualRefreshState;
  view.SetRefreshBtnActive(refresh.RemainCount > 0);
  view.SetRefreshCountText(texts_->GetTextByKey("LimitUse_2", refresh.RemainCount, refresh.Limit));
  UpdateCurrencyBar();
}

void EvolveStorePresenter::UpdateCurrencyBar() {
  // Balances that change while the panel is closed are skipped here, since the next open reads
  // them again.
  if (IsActive()) view_->View().SetCurrencyBar(account_->CurrentCredits, account_->CurrentDiamonds);
}

void EvolveStorePresenter::OnUpdate(float deltaTime) {
  if (!IsActive()) return;
  eventInvoker_.OnUpdate(deltaTime);
  if (touches_->IsPlayerTouchScreen()) view_->View().SetInfoPanelActive(false);
}

void EvolveStorePresenter::Tick_() {
  view_->View().SetTimerText(parser_->GetTimerText());
  // Each tick schedules the next one a second later, until `CancelAllInvoke` breaks the chain.
  eventInvoker_.Invoke(this, &EvolveStorePresenter::Tick_, 1.f);
}

}  // namespace zandrel
