// The infinite stronghold's screen, with its boards' tabs.
#pragma once

#include <string>
#include <vector>

#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/tabs.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// Only Available activates the enabled start object; the three locks share the disabled one and
// differ in whether a reason is shown.
enum class InfiniteStrongHoldBattleButtonState {
  Available,
  LockedByProgress,
  LockedByJoinedAfterStart,
  LockedByLastSeason
};
// The values double as tab indexes, 0 for all players and 1 for the guild's members, so their
// order must match the tabs' order in SetText and in the template.
enum class InfiniteStrongHoldRankingType { AllPlayers, GuildMembers };

// One complete state of the screen: SetContent applies every field, so nothing from the previous
// tap remains.
struct InfiniteStrongHoldContentViewInfo {
  bool EnableRankingBoard = false;
  std::string ScoreValue;
  std::string RankingValue;
  // Starts out locked, so an info whose state was never filled in cannot show the start button as
  // enabled.
  InfiniteStrongHoldBattleButtonState BattleButtonState = InfiniteStrongHoldBattleButtonState::LockedByLastSeason;
  // Visible only for LockedByProgress and LockedByJoinedAfterStart.
  std::string BattleLockReasonText;
};

// Expects SetUp, then SetLanguage once, then SetContent and Show for each opening. It decides
// nothing itself: button presses go to the callbacks registered by the facade.
class InfiniteStrongHoldContentView : public UIViewBase {
 public:
  void SetLanguage(const std::vector<std::string>& texts);
  void SetContent(const InfiniteStrongHoldContentViewInfo& info);
  void RegisterOnMonsterArmyInfoButtonClick(Callback<> action) { monsters_->RegisterOnClick(std::move(action)); }
  void RegisterOnRankingBoardButtonClick(Callback<> action) { ranking_->RegisterOnClick(std::move(action)); }
  void RegisterOnAwardsButtonClick(Callback<> action) { awards_->RegisterOnClick(std::move(action)); }
  void RegisterOnRuneButtonClick(Callback<> action) { rune_->RegisterOnClick(std::move(action)); }
  void RegisterOnStartBattleButtonClick(Callback<> action) { start_->RegisterOnClick(std::move(action)); }
  void RegisterOnCloseButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }

 private:
  // Hidden from set-up on, so the screen stays out of sight until the facade has filled it and
  // calls Show.
  void SetUpHook_() override { Hide(); }

  // Matched to SetLanguage's texts by index, so the order of these labels in the template matters.
  Children<UITextView> labels_{this, "info_label"};
  Children<UITextView> startLabels_{this, "start_label"};
  Child<UITextView> lockReason_{this, "lock_reason/text"};
  Child<UITextView> score_{this, "score"};
  Child<UITextView> rank_{this, "rank"};
  Child<UIButtonView> monsters_{this, "monsters"};
  Child<UIButtonView> ranking_{this, "ranking"};
  Child<UIButtonView> awards_{this, "awards"};
  Child<UIButtonView> rune_{this, "rune"};
  Child<UIButtonView> start_{this, "start"};
  Child<UIButtonView> close_{this, "close"};
  Child<Object> startEnabled_{this, "start_enabled"};
  Child<Object> startDisabled_{this, "start_disabled"};
  Child<Object> lockReasonObj_{this, "lock_reason"};
  Child<Object> rankingEnabled_{this, "ranking_enabled"};
  Child<Object> rankingDisabled_{this, "ranking_disabled"};
  // Kept from SetLanguage until SetContent writes it to every start label; empty if SetLanguage
  // has not run.
  std::string startText_;
};

// The title and tabs of the ranking boards. A tab press is reported as a plain index, which the
// facade turns into a ranking type and passes back through Select to mark the tab.
class InfiniteStrongHoldRankingBoardTagView : public UIViewBase {
 public:
  void SetText(const std::string& title, const std::string& allPlayers, const std::string& guildMembers);
  void Select(InfiniteStrongHoldRankingType type) { tabs_->Select(static_cast<int>(type)); }
  void RegisterOnClickTag(Callback<int> action) { tabs_->RegisterOnSelect(std::move(action)); }
  void RegisterOnClickCloseButtonEvent(Callback<> action) { close_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "title"};
  Child<TabStripView> tabs_{this, "tabs"};
  Child<UIButtonView> close_{this, "close"};
};

}  // namespace zandrel
