// The way into the guild war: the define tables, the season state and its check, the area map with its refresh, the
// season's cues and result, the area's rules and the list of what its ranking pays.
#pragma once

#include "battle/model/transit.h"
#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "social/guild_war/model/war_seen_files.h"

namespace zandrel {

enum class CoolingDeckType;
class GameBGMPlayer;
class GuildWarAreaHandler;
class GuildWarAreaInfoPresenter;
class GuildWarAreaRankingRewardHandler;
class GuildWarDefineHandler;
class GuildWarHeroBagTutorialPresenter;
class GuildWarStateHandler;

// A tap on the infinite stronghold of the map.
struct InfiniteStrongHoldClickData {
  int AreaID = 0;
  int StrongHoldID = 0;
  bool IsOpenFromCurrentSeason = false;
  bool ReadyToFight = false;
  bool IsProgressRateFull = false;
};

class GuildWarAreaFacade {
 public:
  void SetUp();
  void OpenPanel();
  void OnlyGetGuildWarState();
  void ReadTxtFromFile();
  void RefreshAreaFromExitStronghold(const EnterStrongholdData& data);
  void ClosePanel();
  void OnUpdate(float deltaTime);
  // The tips on the monsters' life, the first time a guild team is opened in the hero bag.
  void CheckHeroBagTutorial(CoolingDeckType deckType);

  void RegisterOnRankingButtonClick(Callback<int> action);
  void RegisterOnEnterStrongholdButtonClick(Callback<const EnterStrongholdData&> action);
  void RegisterOnInfiniteStrongHoldButtonClick(Callback<const InfiniteStrongHoldClickData&> action);
  void RegisterOnGetWarStateFailed(Callback<> action);
  void RegisterOnNeedReloadDefine(Callback<> action);
  void RegisterOnTimeIsExpired(Callback<> action);
  void RegisterOnOpenSuccess(Callback<> action) { onOpenSuccess_ = std::move(action); }
  void RegisterOnOpenFailed(Callback<> action) { onOpenFailed_ = std::move(action); }

 private:
  void GetWarState_();
  void OpenArea_();

  Inject<GuildWarDefineHandler> defines_;
  Inject<GuildWarStateHandler> state_;
  Inject<GuildWarAreaHandler> area_;
  Inject<GuildWarAreaInfoPresenter> info_;
  Inject<GuildWarAreaRankingRewardHandler> rankingReward_;
  Inject<GuildWarHeroBagTutorialPresenter> heroBagTips_;
  Inject<GameBGMPlayer> music_;
  Inject<GuildWarHaveSeenAnimTxtModel> seenAnims_;
  Inject<GuildWarHaveSeenCompleteTextModel> seenComplete_;
  Inject<GuildWarHaveSeenOpeningTxtModel> seenOpening_;
  Inject<InfiniteStrongHoldRedDotTxtModel> redDots_;
  Callback<> onOpenSuccess_;
  Callback<> onOpenFailed_;
};

}  // namespace zandrel
