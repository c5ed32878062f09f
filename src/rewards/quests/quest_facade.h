// The daily quest panel as the lobby sees it: opening it, its timers, the day's change and the notice on pause.
#pragma once

#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"

namespace zandrel {

class ApplicationAlertPresenter;
class DialogObserver;
class GameDateTimeRegulator;
class GetQuestInfoQueueCommand;
class LocalizationTextDefineModel;
class PerformAddQuestPointHandler;
class QuestActionHandler;
class QuestContentBuilderHandler;
class QuestParser;
class QuestTimerHandler;
class QuestView;

class QuestFacade {
 public:
  // Built where its screens' classes are known.
  QuestFacade();

  void SetUp();
  // Built from the models as they stand; the loading, the battles and the reward flow keep them current.
  void OpenPanel();
  // Whenever the panel is shown, and hidden.
  void SetTimer();
  void CancelAllTimer();
  void OnUpdate(float deltaTime);
  // The quests are fetched again; an open panel offers to show them.
  void OnStartNewDayEvent();
  // Schedules the notice of the next gift.
  void StartOnPauseProcess();
  bool IsPanelActive() const { return view_->IsViewActive(); }
  // Once the quests and the daily gifts have been read again without a claim of their own, as after a claim whose
  // answer went unheard: the panel, if shown, and the lobby's button show them as read.
  void ShowAsRead();

  void RegisterOnHidePlayerInfoBar(Callback<> action) { onHidePlayerInfoBar_ = std::move(action); }
  void RegisterOnShowPlayerInfoBar(Callback<> action) { onShowPlayerInfoBar_ = std::move(action); }
  // After a fetch that the panel didn't ask for.
  void RegisterOnQuestsFetched(Callback<> action) { onQuestsFetched_ = std::move(action); }

 private:
  void OnViewLoaded_();
  void RebuildDailyChest_();
  void WhileShown_(Callback<> rebuild);
  void GetNewDayQuestData_();

  Inject<GetQuestInfoQueueCommand> getQuests_;
  Inject<QuestActionHandler> actions_;
  Inject<QuestContentBuilderHandler> builder_;
  Inject<QuestTimerHandler> timers_;
  Inject<PerformAddQuestPointHandler> points_;
  Inject<QuestParser> parser_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<ApplicationAlertPresenter> alerts_;
  Inject<DialogObserver> dialogs_;
  Inject<IAssetKeyViewFactory<QuestView>> view_;
  bool isViewWired_ = false;
  Callback<> onHidePlayerInfoBar_;
  Callback<> onShowPlayerInfoBar_;
  Callback<> onQuestsFetched_;
};

}  // namespace zandrel
