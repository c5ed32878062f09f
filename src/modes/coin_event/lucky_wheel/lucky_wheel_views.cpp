/*
 * Puts the data that the presenters prepare onto the widgets and hands presses back through
 * callbacks. Little is decided here: which rows of the page of chances show, their letters, and
 * when the buttons return after a draw. The panel's OnUpdate drives the remaining time, the wheel
 * and that delay, so all three stand still without it.
 */
#include "modes/coin_event/lucky_wheel/lucky_wheel_views.h"

#include "engine/base/checked.h"
#include "engine/widgets/box.h"
#include "engine/widgets/image.h"
#include "framework/text/format.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

REGISTER_VIEW(UntilBarView)
REGISTER_VIEW(LuckyWheelView)
REGISTER_VIEW(LuckyWheelDetailView)

void UntilBarView::SetUntilBar(const UntilBarData& data) {
  fill_->SetFillAmount(data.BarValue);
  count_->SetText(data.CountUntil);
  introduce_->SetText(data.Introduce);
}

void LuckyWheelView::SetUpHook_() {
  // Taken before any event background replaces it, so that SetBackgroundSprite can go back to it
  // when it is given none.
  defaultBackground_ = background_->GetSprite();
  Hide();
}

void LuckyWheelView::SetUpWheel(const WheelEasingDataTable& table, GameSoundPlayer& sounds) {
  wheel_->SetEasingTable(table);
  wheel_->SetSoundPlayer(sounds);
}

void LuckyWheelView::SetBackgroundSprite(const Sprite& background) {
  background_->SetSprite(background ? background : defaultBackground_);
}

void LuckyWheelView::SetCurrencySprite(const Sprite& coin) {
  for (const Handle<Image>& image : currencies_) image->SetSprite(coin);
}

void LuckyWheelView::SetLanguageData(const LuckyWheelLanguageData& data) {
  remainTime_->SetLanguageData(data.RemainTimeTitle);
  exitText_->SetText(data.ExitButton);
}

void LuckyWheelView::SetCurrentCoin(int coins) { coins_->SetText(std::to_string(coins)); }

void LuckyWheelView::SetDrawButton(const DrawButtonData& data) {
  cost_->SetText(data.Cost);
  cost_->SetColor(data.TextColor.R, data.TextColor.G, data.TextColor.B, data.TextColor.A);
}

void LuckyWheelView::SetOtherEventButtonState(bool active, int coins) {
  otherEvent_->GetObject().SetActive(active);
  otherEventCoins_->SetText(std::to_string(coins));
}

void LuckyWheelView::RegisterOnClickExit(Callback<> action) { exit_->RegisterOnClick(std::move(action)); }

void LuckyWheelView::RegisterOnClickDrawButton(Callback<> action) { draw_->RegisterOnClick(std::move(action)); }

void LuckyWheelView::RegisterOnClickRewardDetailButton(Callback<> action) {
  rewardDetail_->RegisterOnClick(std::move(action));
}

void LuckyWheelView::RegisterOnClickOtherEventButton(Callback<> action) {
  otherEvent_->RegisterOnClick(std::move(action));
}

void LuckyWheelView::EnableButtonAfterRefreshAnim() {
  // The wait advances in OnUpdate and does not ask the wheel whether its slots are done.
  eventInvoker_.Invoke([this] { EnableAllButton(); }, kRefreshDurationSeconds);
}

void LuckyWheelView::SetButtonsEnabled_(bool enabled) {
  // The exit is among them, so the player can't close the panel with it while a draw is under way.
  for (UIButtonView* button : {&*exit_, &*draw_, &*rewardDetail_, &*otherEvent_}) button->SetButtonEnabled(enabled);
}

void LuckyWheelView::OnUpdate(float deltaTime) {
  remainTime_->OnUpdate(deltaTime);
  wheel_->OnUpdate(deltaTime);
  eventInvoker_.OnUpdate(deltaTime);
}

void LuckyWheelDetailView::SetLanguageData(const LuckyWheelDetailLanguageData& data) {
  title_->SetText(data.Title);
  howToPlay_->SetText(data.HowToPlay);
  // Kept for later: SetInfos puts each row's letter into it, so the language data has to be set
  // before the infos.
  awardKey_ = data.AwardKey;
}

void LuckyWheelDetailView::SetInfos(const std::vector<WheelDisplayInfo>& infos,
                                    const std::vector<std::string>& probabilities) {
  // Goes over the template's slots, not the infos. With 8 slots and 6 infos the last two are
  // hidden, while infos beyond the slots are not shown. A hidden row is switched on again when a
  // later list reaches it.
  for (int i = 0; i < Count(slots_); ++i) {
    const bool shown = HasIndex(infos, i);
    slots_[i].GetObject().Parent()->SetActive(shown);
    if (!shown) continue;
    slots_[i].SetInfo(infos[i]);
    // Index 0 gives "A" and index 2 gives "C". The letters end with "Z" at index 25, so this holds
    // for up to 26 slots.
    if (HasIndex(awardTitles_, i))
      awardTitles_[i].SetText(Format(awardKey_, std::string(1, static_cast<char>('A' + i))));
    // A missing chance is written as blank, which clears the one an earlier call left there.
    if (HasIndex(probabilities_, i)) probabilities_[i].SetText(HasIndex(probabilities, i) ? probabilities[i] : "");
  }
}

void LuckyWheelDetailView::RegisterOnClickExitButton(Callback<> action) { exit_->RegisterOnClick(std::move(action)); }

}  // namespace zandrel
