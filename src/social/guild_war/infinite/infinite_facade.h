// The infinite stronghold of an area, meant to open once the area is taken. It has no data of its own yet: its values
// are placeholders, its boards are empty and its start button starts nothing. No map enables its button.
#pragma once

#include <string>

#include "framework/inject/inject.h"
#include "social/guild_war/area/area_facade.h"
#include "social/guild_war/area/area_presenters.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

enum class InfiniteStrongHoldBattleButtonState {
  Available,
  LockedByProgress,
  LockedByJoinedAfterStart,
  LockedByLastSeason
};
enum class InfiniteStrongHoldRankingType { AllPlayers, GuildMembers };

struct InfiniteStrongHoldContentViewInfo {
  bool EnableRankingBoard = false;
  std::string ScoreValue;
  std::string RankingValue;
  InfiniteStrongHoldBattleButtonState BattleButtonState = InfiniteStrongHoldBattleButtonState::LockedByLastSeason;
  std::string BattleLockReasonText;
};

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
  void SetUpHook_() override { Hide(); }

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
  std::string startText_;
};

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

class InfiniteStrongHoldRankingRewardView : public UIViewBase {
 public:
  void SetLocalization(const std::string& title) { title_->SetText(title); }
  void RegisterOnCloseButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  void DestroyContentObjects() { rows_.Clear(); }
  void BuildRewardView(const std::vector<GuildWarRankingRewardContentViewData>& rows);

 private:
  Child<UITextView> title_{this, "title"};
  Child<UIButtonView> close_{this, "close"};
  ViewList<GuildWarRankingRewardContentView> rows_{this, "rows", "social/guild_war/reward_row"};
};

class InfiniteStrongHoldContentDataBuilder {
 public:
  InfiniteStrongHoldContentViewInfo BuildViewInfo(const InfiniteStrongHoldClickData& data) const;

 private:
  Inject<LocalizationTextDefineModel> texts_;
};

class InfiniteStrongHoldFacade {
 public:
  void SetUp();
  void OpenInfiniteStrongHold(const InfiniteStrongHoldClickData& data);
  void ClosePanel();
  void RegisterOnMonsterArmyInfoButtonClick(Callback<int, int> action) { onMonsters_ = std::move(action); }
  void RegisterOnRuneButtonClick(Callback<int, int> action) { onRunes_ = std::move(action); }

 private:
  void OpenReward_();
  void OpenBoard_();
  void SelectBoard_(InfiniteStrongHoldRankingType type);

  Inject<LocalizationTextDefineModel> texts_;
  Inject<InfiniteStrongHoldContentView> content_;
  Inject<InfiniteStrongHoldContentDataBuilder> builder_;
  Inject<InfiniteStrongHoldRankingBoardTagView> board_;
  Inject<IAssetKeyViewFactory<InfiniteStrongHoldRankingRewardView>> reward_;
  Inject<GetGuildWarGroupRankingAwardDefineQueueCommand> getAwards_;
  Inject<GetGuildWarGroupRankingAwardDefineProtocolModel> awards_;
  Inject<GuildWarRankingRewardContentViewDataBuilder> rows_;
  Callback<int, int> onMonsters_;
  Callback<int, int> onRunes_;
};

}  // namespace zandrel
