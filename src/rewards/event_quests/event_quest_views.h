// The event quest panel (its banner, clock, day tabs, quests and progress rewards) and the two lobby buttons that lead
// to the newbie and the returning-player events.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/box.h"
#include "engine/widgets/image.h"
#include "rewards/novice_login/novice_login_views.h"
#include "rewards/widgets/award_views.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/lobby_side_button.h"
#include "ui/widgets/small_views.h"
#include "ui/widgets/tabs.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class ClaimAwardContentInstanter;

// A side button of the lobby with its title and the time left.
class LobbyEventQuestButtonView : public LobbySideButtonView {
 public:
  void SetTitle(std::string_view text) { title_->SetText(text); }
  void SetRemainTime(std::string_view text) { remainTime_->SetText(text); }

 private:
  Child<UITextView> title_{this, "label"};
  Child<UITextView> remainTime_{this, "time"};
};

class LobbyNoviceQuestButtonView : public LobbyEventQuestButtonView {
 public:
  static constexpr const char* kTitleKey = "EventNoviceMissionTitle";
};

class LobbyReturningPlayerQuestButtonView : public LobbyEventQuestButtonView {
 public:
  static constexpr const char* kTitleKey = "EventReturningUserMission";
};

struct EventQuestText {
  std::string TabText;   // {0}: the day.
  std::string BarTitle;  // {0}: the quests claimed, {1}: the last target.
  std::string EventEnd;
  std::string TimerTitle;
  std::string NextDayTitle;  // {0}: the next day; the time follows.
};

struct EventQuestContentData {
  int QuestID = 0;
  std::string DescriptionText;
  std::string BarText;  // Progress "/" Complete.
  ClaimAwardState State = ClaimAwardState::Locked;
  AwardDefine Award;
  Callback<> OnClaim;
};

// A day looks locked until it has come, but opens all the same.
class EventQuestTab : public UITabView {
 public:
  void Unlock() { lock_->SetActive(false); }

 private:
  Child<Object> lock_{this, "lock"};
};

class EventQuestTabContainerView : public UITabContainerView<EventQuestTab> {
 public:
  // `currentDay` tabs unlocked; the first selected.
  void BuildTabs(int eventDuration, int currentDay, std::string_view text);
  void SetRedDots(const std::vector<bool>& flags);
};

class EventQuestContentView : public UIViewBase {
 public:
  void SetData(const EventQuestContentData& data);

 private:
  Inject<ClaimAwardContentInstanter> awards_;
  Child<UITextView> descriptionText_{this, "description"};
  Child<UITextView> barText_{this, "bar/label"};
  Child<Box> barEnergy_{this, "bar/fill"};
  Child<Object> slot_{this, "slot"};
};

class EventQuestView : public UIViewBase {
 public:
  void SetBackgroundImage(const Sprite& image);
  void RegisterOnClickCloseBtn(Callback<> action) { onClose_ = std::move(action); }
  void SetText(const EventQuestText& textData) { textData_ = textData; }
  void SetTitle(std::string_view title) { titleText_->SetLiteralText(title); }
  // An empty time hides the clock.
  void SetTimer(std::string_view title, std::string_view time);
  void SetTextOfNextDayTimer(std::string_view text) { untilNextDay_->SetText(text); }
  void BuildTabs(Callback<int> onClickTab, int eventDuration, int currentDay, int initialSelectDay);
  void SetTabRedDots(const std::vector<bool>& flags) { tabContainer_->SetRedDots(flags); }
  void BuildQuests(const std::vector<EventQuestContentData>& datas, bool keepScrollPos);
  void BuildProgressTitleAndBar(int current, const std::vector<int>& targets);
  void BuildProgressSlots(const std::vector<NoviceLoginAwardData>& datas);

 private:
  void SetUpHook_() override;

  Child<Image> eventImage_{this, "banner"};
  Child<UIButtonView> closeBtn_{this, "close"};
  Child<UITextView> titleText_{this, "event_title"};
  Child<UITextView> clockTitle_{this, "clock/title"};
  Child<UITextView> clockTime_{this, "clock/time"};
  Child<Object> timerObject_{this, "clock/time"};
  Child<UITextView> untilNextDay_{this, "next_day"};
  Child<UITextView> barTitleText_{this, "progress/title"};
  Child<EventQuestTabContainerView> tabContainer_{this, "days"};
  ViewList<EventQuestContentView> quests_{this, "quests", "rewards/event_quests/quest_row"};
  Child<Object> questParent_{this, "quests/content"};
  ViewList<NoviceLoginAwardSlotView> barRewardIcon_{this, "progress/slots", "rewards/novice_login/streak_slot"};
  Child<ExpBarView> expBar_{this, "progress/bar"};
  Sprite defaultEventSprite_;
  EventQuestText textData_;
  Callback<> onClose_;
};

}  // namespace zandrel
