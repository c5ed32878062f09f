/*
 * Turns the wheel's model into what the panel and the page of chances show, and forwards presses
 * to callbacks that others register. In a draw, StartSpin shows the new coins and starts the
 * wheel, and RefreshPanel follows after the rewards with the new slots. The newest and the
 * last-time slots are compared by place to find which ones swap.
 */
#include "modes/coin_event/lucky_wheel/lucky_wheel_presenters.h"

#include "app/model/currencies.h"
#include "engine/base/checked.h"
#include "framework/audio/game_audio.h"
#include "framework/localization/localization.h"
#include "rewards/common_award_observer.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

std::vector<WheelDisplayInfo> WheelDisplayInfoBuilder::GetDisplayInfo(const std::vector<LotSlotDefine>& slots) const {
  std::vector<WheelDisplayInfo> infos;
  for (const LotSlotDefine& slot : slots) infos.push_back(Build_(slot));
  return infos;
}

std::vector<WheelDisplayInfo> WheelDisplayInfoBuilder::GetDisplayInfo(
    const std::vector<LotSlotDefine>& newestSlots, const std::vector<LotSlotDefine>& lastSlots) const {
  std::vector<WheelDisplayInfo> infos;
  for (int i = 0; i < Count(newestSlots); ++i) {
    WheelDisplayInfo info = Build_(newestSlots[i]);
    // A place that the earlier list does not have counts as changed: with 8 newest slots and 6
    // earlier ones, indexes 6 and 7 are marked whatever they hold. HasIndex has to be tested
    // first, since it guards the access to lastSlots.
    info.NeedChangeAward = !HasIndex(lastSlots, i) || IsChanged(newestSlots[i], lastSlots[i]);
    infos.push_back(std::move(info));
  }
  return infos;
}

// One differing field is enough: the same item going from 5 pieces to 10 is a change, and so is a
// slot that merely becomes special.
bool WheelDisplayInfoBuilder::IsChanged(const LotSlotDefine& newest, const LotSlotDefine& last) {
  return newest.SpecialAward != last.SpecialAward || newest.AwardType != last.AwardType ||
         newest.AwardItemID != last.AwardItemID || newest.AwardNumber != last.AwardNumber;
}

WheelDisplayInfo WheelDisplayInfoBuilder::Build_(const LotSlotDefine& slot) const {
  const auto type = static_cast<CommonAwardType>(slot.AwardType);
  const AwardContentData content = awards_->GetAwardContentData({type, slot.AwardItemID, slot.AwardNumber});
  using enum CommonAwardType;
  const bool isChest = type == Chest || type == AutoChest || type == ChestAccelerator;
  return {.AwardSprite = content.AwardIcon, .AwardContent = isChest ? "" : content.AwardMessage, .AwardType = type};
}

void LuckyWheelDetailPresenter::SetUp() {
  view_->SetLanguageData({.Title = texts_->GetTextByKey("ActivityDetailedProbability"),
                          .HowToPlay = texts_->GetTextByKey("ActivityEventCoinMessage"),
                          .AwardKey = texts_->GetTextByKey("ActivityAwards_1")});
}

void LuckyWheelDetailPresenter::Show() {
  const std::vector<WheelDisplayInfo> infos = builder_->GetDisplayInfo(wheel_->GetNewestSlots());
  std::vector<std::string> chances;
  for (const float chance : info_->GetProbabilities()) chances.push_back(ProbabilityText(chance));
  // Stops before the view is touched. Lists of unequal length do pass, as the view leaves a
  // missing chance blank.
  if (infos.empty() || chances.empty()) {
    return dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "UnknownFailed"});
  }
  view_->RegisterOnClickExitButton({this, &LuckyWheelDetailPresenter::Hide});
  view_->SetInfos(infos, chances);
  view_->Show();
}

void LuckyWheelDetailPresenter::Hide() { view_->Hide(); }

void LuckyWheelPresenter::SetUp() {
  LuckyWheelView& view = *view_;
  view.SetUpWheel(*easing_, *sounds_);
  view.SetLanguageData(model_->GetLanguageData());
  view.RegisterOnClickExit({this, &LuckyWheelPresenter::ClosePanel});
  // These callbacks are read at the press and not copied here: they are registered after SetUp or
  // replaced later, as onWheelStopped_ is with each draw, and a copy would hold an old or empty
  // one.
  view.RegisterOnClickDrawButton([this] { onDraw_(); });
  view.RegisterOnClickRewardDetailButton([this] { onRewardDetail_(); });
  view.RegisterOnClickOtherEventButton([this] { onOtherEvent_(); });
  view.RegisterOnDrawEndWheelStopEvent([this] { onWheelStopped_(); });
  view.RegisterOnNeedRefreshRemainTimeEvent({this, &LuckyWheelPresenter::RefreshRemainTime_});
}

void LuckyWheelPresenter::SetSprites(const Sprite& background) {
  view_->SetBackgroundSprite(background);
  view_->SetCurrencySprite(currencies_->GetCurrencyIcon(CommonAwardType::EventCoin));
}

void LuckyWheelPresenter::OpenPanel() {
  LuckyWheelView& view = *view_;
  view.SetWheelDisplayInfo(builder_->GetDisplayInfo(model_->GetNewestSlots(), model_->GetLastTimeSlots()));
  view.SetUntilBar(model_->GetUntilBarData());
  view.SetCurrentCoin(model_->GetEventCoin());
  view.SetDrawButton(model_->GetDrawButtonData());
  RefreshOtherEventButton();
  // Closing leaves the buttons as they were, so a panel closed during a draw would open again with
  // them off.
  view.EnableAllButton();
  view.StartCounting();
  view.Show();
}

void LuckyWheelPresenter::ClosePanel() {
  view_->StopCounting();
  view_->Hide();
  onPanelClosed_();
}

// Runs once the balances are read. The slots and the bar are left alone until RefreshPanel, so
// that the wheel does not show the restocked award before it has landed on the one just won.
void LuckyWheelPresenter::StartSpin() {
  view_->SetCurrentCoin(model_->GetEventCoin());
  view_->SetDrawButton(model_->GetDrawButtonData());
  view_->StartDrawFlow(model_->GetDrawSlotId());
}

void LuckyWheelPresenter::RefreshPanel() {
  view_->SetWheelDisplayInfo(builder_->GetDisplayInfo(model_->GetNewestSlots(), model_->GetLastTimeSlots()));
  view_->SetUntilBar(model_->GetUntilBarData());
  view_->EnableButtonAfterRefreshAnim();
  // Has to follow the comparison above: with the two slot lists already in step, no slot would be
  // marked as changed and none would swap.
  model_->SynchroSlotDefines();
}

bool LuckyWheelPresenter::IsOpen() const { return view_->IsActive(); }

// Shows the same slots and bar as RefreshPanel, but starts no timer for the buttons and does not
// bring the two slot lists in step.
void LuckyWheelPresenter::ShowAsRead() {
  view_->SetWheelDisplayInfo(builder_->GetDisplayInfo(model_->GetNewestSlots(), model_->GetLastTimeSlots()));
  view_->SetUntilBar(model_->GetUntilBarData());
  view_->SetCurrentCoin(model_->GetEventCoin());
  view_->SetDrawButton(model_->GetDrawButtonData());
}

void LuckyWheelPresenter::RefreshOtherEventButton() {
  // The coin count is passed on even while the button is hidden, so it is right when the button
  // appears.
  view_->SetOtherEventButtonState(onOtherEvent_ && model_->HasOtherEvent(), model_->GetEventCoin2());
}

}  // namespace zandrel
