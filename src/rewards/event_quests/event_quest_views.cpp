/*
 * Draws what the presenters hand over: ready texts, flags and rows, with clicks passed back
 * through callbacks. EventQuestView spreads the data over its tabs, quest rows and progress slots.
 * Its SetText must come before BuildTabs and BuildProgressTitleAndBar, which format with the
 * stored texts. Callers count days from 1, while the tab container counts from 0.
 */
#include "rewards/event_quests/event_quest_views.h"

#include <algorithm>
#include <string>

#include "framework/text/format.h"
#include "rewards/common_award_observer.h"

namespace zandrel {

REGISTER_VIEW(LobbyNoviceQuestButtonView)
REGISTER_VIEW(LobbyReturningPlayerQuestButtonView)
REGISTER_VIEW(EventQuestTab)
REGISTER_VIEW(EventQuestTabContainerView)
REGISTER_VIEW(EventQuestContentView)
REGISTER_VIEW(EventQuestView)

void EventQuestTabContainerView::BuildTabs(int eventDuration, int currentDay, std::string_view text) {
  // Removes the tabs of an earlier build, which the new ones would otherwise follow.
  ClearTabs();
  for (int day = 0; day < eventDuration; ++day) {
    EventQuestTab& tab = AddTab("rewards/event_quests/day_tab");
    tab.SetText(Format(text, day + 1));
    // A currentDay of 3 unlocks indexes 0 to 2, the tabs of days 1 to 3.
    if (day < currentDay) tab.Unlock();
  }
}

void EventQuestTabContainerView::SetRedDots(const std::vector<bool>& flags) {
  for (int day = 0; day < Count(flags) && day < TabCount(); ++day) Tab(day).SetRedDot(At(flags, day));
}

void EventQuestContentView::SetData(const EventQuestContentData& data) {
  descriptionText_->SetText(data.DescriptionText);
  barText_->SetText(data.BarText);
  // Takes the numbers back out of the bar's text: "3/5" fills 0.6 of the bar. Both sides must
  // start with a number, or std::stof throws.
  const auto slash = data.BarText.find('/');
  const float progress = std::stof(data.BarText.substr(0, slash));
  const float complete = std::stof(data.BarText.substr(slash + 1));
  // Progress past the goal stays at a full bar, and a goal of zero gives an empty one instead of a
  // division by zero.
  barEnergy_->SetFillAmount(complete > 0 ? std::min(progress / complete, 1.f) : 0.f);
  // Empties the slot so that filling a row again doesn't stack a second award on the first.
  slot_->DestroyChildren();
  awards_->InstantiateClaimStateView(data.Award, data.State, data.OnClaim, *slot_);
}

void EventQuestView::SetUpHook_() {
  // Kept before any event's banner replaces it; SetBackgroundImage returns to it when given an
  // empty sprite.
  defaultEventSprite_ = eventImage_->GetSprite();
  closeBtn_->RegisterOnClick([this] {
    onClose_();
    Hide();
  });
  Hide();
}

void EventQuestView::SetBackgroundImage(const Sprite& image) {
  eventImage_->SetSprite(image ? image : defaultEventSprite_);
}

void EventQuestView::SetTimer(std::string_view title, std::string_view time) {
  clockTitle_->SetText(title);
  timerObject_->SetActive(!time.empty());
  if (!time.empty()) clockTime_->SetText(time);
}

void EventQuestView::BuildTabs(Callback<int> onClickTab, int eventDuration, int currentDay, int initialSelectDay) {
  tabContainer_->BuildTabs(eventDuration, currentDay, textData_.TabText);
  // Turns the tab's index into a day, so index 2 reports day 3.
  tabContainer_->RegisterOnSelect([onClickTab](int index) { onClickTab(index + 1); });
  tabContainer_->Select(initialSelectDay - 1);
}

void EventQuestView::BuildQuests(const std::vector<EventQuestContentData>& datas, bool keepScrollPos) {
  quests_.Show(datas, [](EventQuestContentView& row, const EventQuestContentData& data) { row.SetData(data); });
  if (!keepScrollPos) questParent_->Rect().SetAnchoredPosition({0, 0});
}

void EventQuestView::BuildProgressTitleAndBar(int current, const std::vector<int>& targets) {
  // The last target serves as the total, so targets must be in rising order; an empty list shows
  // 0.
  barTitleText_->SetText(Format(textData_.BarTitle, current, targets.empty() ? 0 : targets.back()));
  expBar_->SetTargetDrawCount(targets);
  expBar_->UpdateExp(current);
}

void EventQuestView::BuildProgressSlots(const std::vector<NoviceLoginAwardData>& datas) {
  barRewardIcon_.Show(datas,
                      [](NoviceLoginAwardSlotView& slot, const NoviceLoginAwardData& data) { slot.SetData(data); });
}

}  // namespace zandrel
