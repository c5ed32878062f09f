// The infinite stronghold of an area, meant to open once the area is taken. It has no data of its own yet: its values
// are placeholders, its boards are empty and its start button starts nothing. No map enables its button.
#pragma once

#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"
#include "social/guild_war/area/area_facade.h"
#include "social/guild_war/model/war_board_steps.h"

namespace zandrel {

enum class InfiniteStrongHoldRankingType;
class GuildWarRankingRewardContentViewDataBuilder;
class InfiniteStrongHoldContentDataBuilder;
class InfiniteStrongHoldContentView;
class InfiniteStrongHoldRankingBoardTagView;
class InfiniteStrongHoldRankingRewardView;
class LocalizationTextDefineModel;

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
