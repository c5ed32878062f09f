// The way into the guild war: the define tables, the season state and its check, the area map with its refresh, the
// season's cues and result, the area's rules and the list of what its ranking pays.
#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "framework/files/txt_model.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "lobby/model/notifications.h"
#include "social/guild_war/area/area_views.h"
#include "social/guild_war/model/war_map.h"
#include "social/guild_war/model/war_steps.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {

class CheckLoginDataPagePresenter;
class DialogObserver;
class GameBGMPlayer;
class GameSoundPlayer;
class GetGuildWarAreaMsgDefineQueueCommand;
class GetGuildWarMonsterDefineQueueCommand;
class GetGuildWarRuleMsgDefineQueueCommand;
class GetGuildWarStrongholdDefineQueueCommand;
class GetGuildWarStrongholdMsgDefineQueueCommand;
class GetStrongholdMaxBattleDamageDefineQueueCommand;
class GuildWarRankingGuildPageContentBuilder;
class PopUpMessagePresenter;
template <class T>
class IAssetKeyViewFactory;
enum class CoolingDeckType;

struct AreaView_0_Tag {};
struct AreaView_1_Tag {};
struct AreaView_2_Tag {};
struct AreaView_3_Tag {};
struct AreaView_4_Tag {};

// Loads the six tables, each from memory, its file or the server; a marked run asks the server for all of them.
class GuildWarDefineHandler {
 public:
  void GetDefine();
  void RegisterOnGetDefineOver(Callback<> action) { onGetDefineOver_ = std::move(action); }

 private:
  void RunStep_(size_t index);

  Inject<GetGuildWarStrongholdDefineQueueCommand> strongholds_;
  Inject<GetGuildWarMonsterDefineQueueCommand> monsters_;
  Inject<GetGuildWarAreaMsgDefineQueueCommand> areaMsgs_;
  Inject<GetGuildWarStrongholdMsgDefineQueueCommand> strongholdMsgs_;
  Inject<GetGuildWarRuleMsgDefineQueueCommand> rules_;
  Inject<GetStrongholdMaxBattleDamageDefineQueueCommand> maxDamages_;
  Inject<GuildWarStrongholdDefineProtocolModel> strongholdModel_;
  Inject<GuildWarMonsterDefineProtocolModel> monsterModel_;
  Inject<GetGuildWarAreaMsgDefineProtocolModel> areaMsgModel_;
  Inject<GetGuildWarStrongholdMsgDefineProtocolModel> strongholdMsgModel_;
  Inject<GetGuildWarRuleMsgDefineProtocolModel> ruleModel_;
  Inject<GetStrongholdMaxBattleDamageDefineProtocolModel> maxDamageModel_;
  Inject<GuildWarHaveSeenAnimTxtModel> seenAnims_;
  Inject<CheckLoginDataPagePresenter> loadingPage_;
  Inject<NeedGetGuildWarDefineTxtModel> needDefine_;
  Callback<> onGetDefineOver_;
};

// Asks the season's state and judges it. An answer whose phase is over reopens the war, a second later, at most five
// times in a row; then it is taken as a refusal.
class GuildWarStateHandler {
 public:
  static constexpr int kMaxExpiredRetries = 5;
  static constexpr float kExpiredRetrySeconds = 1;

  void GetWarStateWithCheckResult();
  void OnlyGetGuildWarState();
  void RegisterOnGetWarStateSuccess(Callback<> action) { onGetWarStateSuccess_ = std::move(action); }
  void RegisterOnGetWarStateFailed(Callback<> action) { onGetWarStateFailed_ = std::move(action); }
  void RegisterOnNeedReloadDefine(Callback<> action) { onNeedReloadDefine_ = std::move(action); }
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void CheckResult_(int result);
  void Refuse_();

  Inject<GuildWarMapBuilder> builder_;
  Inject<GuildWarMapLocalModel> map_;
  Inject<GetGuildWarStateQueueCommand> getState_;
  Inject<PopUpMessagePresenter> popUp_;
  Inject<NeedGetGuildWarDefineTxtModel> needDefine_;
  EventInvoker eventInvoker_;
  int expiredRetries_ = 0;
  Callback<> onNeedReloadDefine_;
  Callback<> onGetWarStateSuccess_;
  Callback<> onGetWarStateFailed_;
};

class GuildWarAreaPresenter {
 public:
  // False when no view shows the area.
  bool OpenPanel(int areaId, bool isOpenFromCurrentSeason);
  void ClosePanel();
  void OnUpdate(float deltaTime);
  std::vector<GuildWarAreaView*> AreaViews() const;
  void RegisterOnTimeIsExpired(Callback<> action) { onTimeIsExpired_ = std::move(action); }
  void RegisterOnCannotFindAreaView(Callback<> action) { onCannotFindAreaView_ = std::move(action); }
  void RegisterOnInfiniteStrongHoldButtonClick(Callback<const struct InfiniteStrongHoldClickData&> action);

 private:
  void UpdateRemainTime_();
  void OnInfiniteButton_(const GuildWarAreaViewInfo& info);

  Inject<GameSoundPlayer> sounds_;
  Inject<GuildWarMapBuilder> builder_;
  Inject<GuildWarMapLocalModel> map_;
  Inject<GuildWarAreaView, AreaView_0_Tag> area0_;
  Inject<GuildWarAreaView, AreaView_1_Tag> area1_;
  Inject<GuildWarAreaView, AreaView_2_Tag> area2_;
  Inject<GuildWarAreaView, AreaView_3_Tag> area3_;
  Inject<GuildWarAreaView, AreaView_4_Tag> area4_;
  Inject<TouchScreenAssistant> touches_;
  Inject<InfiniteStrongHoldRedDotTxtModel> redDots_;
  EventInvoker eventInvoker_;
  GuildWarAreaView* currentAreaView_ = nullptr;
  bool canFindAreaView_ = false;
  bool canCheckExpired_ = false;
  std::string endTime_;
  Callback<> onTimeIsExpired_;
  Callback<> onCannotFindAreaView_;
  Callback<const InfiniteStrongHoldClickData&> onInfiniteStrongHoldButtonClick_;
};

// A phase's cue: it plays its clip and closes by itself, or earlier by its button.
template <class View>
class GuildWarPhaseCuePresenter {
 public:
  void OpenPanel();
  void ClosePanel();
  void OnUpdate(float deltaTime) {
    if (canUpdate_) eventInvoker_.OnUpdate(deltaTime);
  }

 private:
  Inject<IAssetKeyViewFactory<View>> view_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GuildWarMapBuilder> builder_;
  Inject<GuildWarMapLocalModel> map_;
  EventInvoker eventInvoker_;
  float showAnimTime_ = 1;
  bool canUpdate_ = false;
};
using GuildWarStartRestPresenter = GuildWarPhaseCuePresenter<GuildWarStartRestView>;
using GuildWarStartBattlePresenter = GuildWarPhaseCuePresenter<GuildWarStartBattleView>;

class GuildWarBattleCompletePresenter {
 public:
  static constexpr float kDelayOpenTime = 2.16f;
  void DelayOpenPanel();
  void OnUpdate(float deltaTime) { delayOpenInvoker_.OnUpdate(deltaTime); }

 private:
  void Open_();
  void ClosePanel_();

  Inject<IAssetKeyViewFactory<GuildWarBattleCompleteView>> view_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GuildWarMapLocalModel> map_;
  Inject<GuildWarHaveSeenCompleteTextModel> seenComplete_;
  EventInvoker delayOpenInvoker_;
};

class GuildWarSeasonResultPresenter {
 public:
  void SetUp();
  void RegisterOnCloseAction(Callback<> action) { onClose_ = std::move(action); }
  void Open();

 private:
  Inject<GuildWarSeasonResultView> view_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GuildWarRankingGuildPageContentBuilder> contents_;
  Callback<> onClose_;
};

struct GuildWarAreaRankRewardDefine {
  int LastTopRank = 3;
  Sprite Rank1Frame, Rank2Frame, Rank3Frame, OtherRankFrame;
  Sprite Rank1Icon, Rank2Icon, Rank3Icon;
};

class GuildWarRankingRewardContentViewDataBuilder {
 public:
  GuildWarRankingRewardContentViewDataBuilder();
  GuildWarRankingRewardContentViewData BuildData(const GuildRankAwardDefine& define) const;
  const GuildWarAreaRankRewardDefine& Define() const { return define_; }

 private:
  GuildWarAreaRankRewardDefine define_;
};

class GuildWarAreaRankingRewardPresenter {
 public:
  void OpenPanel();
  void ClosePanel();

 private:
  Inject<IAssetKeyViewFactory<GuildWarAreaRankingRewardView>> view_;
  Inject<GetGuildWarGroupRankingAwardDefineProtocolModel> awards_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GuildWarRankingRewardContentViewDataBuilder> rows_;
};

// Asks for the reward table each time, and shows it once it has come.
class GuildWarAreaRankingRewardHandler {
 public:
  void OpenPanel();
  void ClosePanel() { presenter_->ClosePanel(); }

 private:
  Inject<GuildWarAreaRankingRewardPresenter> presenter_;
  Inject<GetGuildWarGroupRankingAwardDefineQueueCommand> getAwards_;
};

// The tips on the monsters' life, from the strongholds' tables.
class GuildWarHeroBagTutorialDataBuilder {
 public:
  GuildWarHeroBagTutorialData GetData() const;

 private:
  int TeamHp_(StrongholdRankType rank) const;

  Inject<LocalizationTextDefineModel> texts_;
  Inject<GuildWarStrongholdDefineProtocolModel> strongholds_;
  Inject<GuildWarMonsterDefineProtocolModel> monsters_;
};

// The build at which the tips were last shown; 0 for never.
class SeenGuildWarHeroBagTutorialTxtModel {
 public:
  static constexpr bool kAutoBind = true;
  void WriteDefaultData();
  bool CheckHasSeen() const;
  void HasSeen();
  void DeleteFile() const { file_.DeleteFile(); }

 private:
  TxtModel<int> file_{"SeenGuildWarHeroBagTutorial.txt", FileForm::Bare, 0};
  int seenBuild_ = 0;
};

// Shown once a build, the first time a guild team is opened in the hero bag.
class GuildWarHeroBagTutorialPresenter {
 public:
  void CheckNeedOpen(CoolingDeckType deckType);

 private:
  Inject<IAssetKeyViewFactory<GuildWarHeroBagTutorialView>> view_;
  Inject<SeenGuildWarHeroBagTutorialTxtModel> seen_;
  Inject<GuildWarHeroBagTutorialDataBuilder> data_;
};

class GuildWarAreaInfoPresenter {
 public:
  void OpenPanel(int areaId);
  void ClosePanel();

 private:
  Inject<IAssetKeyViewFactory<GuildWarAreaInfoView>> view_;
  Inject<GuildWarMapBuilder> builder_;
  Inject<GuildWarHeroBagTutorialDataBuilder> tips_;
};

// Requests the area of the season shown and its group's board, decides the cues, and keeps the map fresh.
class GuildWarAreaHandler {
 public:
  static constexpr float kRefreshAreaTime = 60;

  void SetUp();
  void RequestSeason(bool isCurrentSeason);
  void ClosePanel();
  void OnUpdate(float deltaTime);
  bool CanUpdate() const { return canUpdate_; }
  GuildWarAreaPresenter& Presenter() { return *presenter_; }
  void RegisterOnOpenSuccess(Callback<> action) { onOpenSuccess_ = std::move(action); }
  void RegisterOnOpenFailed(Callback<> action) { onOpenFailed_ = std::move(action); }
  void RegisterOnTimeIsExpired(Callback<> action) { onTimeIsExpired_ = std::move(action); }

 private:
  void CheckResult_(int result, int areaId, bool isOpenFromCurrentSeason);
  void CheckSeasonResult_(bool isOpenFromCurrentSeason);
  void CheckOpeningCue_();
  void CheckAreaCleared_(bool isOpenFromCurrentSeason);
  void OpenPanelDirectly_(int areaId, bool isOpenFromCurrentSeason);
  void Refresh_();

  Inject<DialogObserver> dialogs_;
  Inject<GuildWarAreaPresenter> presenter_;
  Inject<GuildWarStartRestPresenter> restCue_;
  Inject<GuildWarStartBattlePresenter> battleCue_;
  Inject<GuildWarBattleCompletePresenter> completeCue_;
  Inject<GuildWarSeasonResultPresenter> seasonResult_;
  Inject<GetCurrentSeasonAreaStateQueueCommand> currentArea_;
  Inject<GetLastSeasonAreaStateQueueCommand> lastArea_;
  Inject<GetGuildWarGroupRankingQueueCommand> groupRanking_;
  Inject<GetLastSeasonGuildWarGroupRankingQueueCommand> lastGroupRanking_;
  Inject<GuildWarHaveSeenOpeningTxtModel> seenOpening_;
  Inject<GuildWarHaveSeenCompleteTextModel> seenComplete_;
  Inject<GuildWarMapLocalModel> map_;
  Inject<GuildWarMapBuilder> builder_;
  Inject<NotifyModel> notifications_;
  Inject<GetNotificationQueueCommand> getNotifications_;
  Inject<DismissNotificationQueueCommand> dismissNotifications_;
  EventInvoker eventInvoker_;
  GuildWarInfo shownWarInfo_;
  bool isShowingCurrentSeason_ = true;
  bool canUpdate_ = false;
  Callback<> onOpenSuccess_;
  Callback<> onOpenFailed_;
  Callback<> onTimeIsExpired_;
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
  Inject<GameBGMPlayer> music_;
  Inject<GuildWarHaveSeenAnimTxtModel> seenAnims_;
  Inject<GuildWarHaveSeenCompleteTextModel> seenComplete_;
  Inject<GuildWarHaveSeenOpeningTxtModel> seenOpening_;
  Inject<InfiniteStrongHoldRedDotTxtModel> redDots_;
  Callback<> onOpenSuccess_;
  Callback<> onOpenFailed_;
};

struct InfiniteStrongHoldClickData {
  int AreaID = 0;
  int StrongHoldID = 0;
  bool IsOpenFromCurrentSeason = false;
  bool ReadyToFight = false;
  bool IsProgressRateFull = false;
};

}  // namespace zandrel
