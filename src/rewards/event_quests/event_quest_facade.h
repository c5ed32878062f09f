// The event quest panel: opened by event id from the lobby's buttons and the carousel, claims in place, and the new
// day's refresh.
#pragma once

#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "net/cooldown.h"

namespace zandrel {

class ClaimEventQuestAwardQueueCommand;
class ClaimEventQuestProgressAwardQueueCommand;
class ClaimRewardPerformanceObserver;
class DialogObserver;
class EventQuestParser;
class EventQuestPresenter;
class GetEventQuestDefineProtocolModel;
class GetPeriodEventQuestDefineQueueCommand;
class GetSpecificEventQuestStateQueueCommand;
class GetSpriteQueueCommand;
class SignUpPeriodEventQuestQueueCommand;
class Sprite;
struct EventQuestDefine;

class EventQuestFacade {
 public:
  // Built where its screens' classes are known.
  EventQuestFacade();

  void SetUp();
  void OpenPanel(int eventId);
  // After a claim whose answer went unheard: the open event reads its state again and shows its quests, its progress
  // and its days' dots as the server holds them.
  void ShowAsRead();
  // The period events are fetched and signed up again; `callback` runs once they are.
  void OnStartNewDay(Callback<> callback);
  void OnUpdate(float deltaTime);

 private:
  void RequestStateAndOpen_(const EventQuestDefine& define, Sprite sprite);
  void OnClaimEventQuestReward_(int eventId, int day, int questId);
  void OnClaimEventProgressReward_(int eventId);
  void ShowDialog_(const char* key);
  void AskForTheNewDay_();

  Inject<EventQuestPresenter> presenter_;
  Inject<GetPeriodEventQuestDefineQueueCommand> getPeriodDefines_;
  Inject<GetSpecificEventQuestStateQueueCommand> getState_;
  Inject<GetSpriteQueueCommand> getSprite_;
  Inject<GetEventQuestDefineProtocolModel> defines_;
  Inject<ClaimEventQuestAwardQueueCommand> claimQuest_;
  Inject<ClaimEventQuestProgressAwardQueueCommand> claimProgress_;
  Inject<ClaimRewardPerformanceObserver> rewards_;
  Inject<DialogObserver> dialogs_;
  Inject<EventQuestParser> parser_;
  Inject<SignUpPeriodEventQuestQueueCommand> signUp_;
  // The event on show at the last new day, the day that its state held before it, and whether the server's answer
  // since still holds that day.
  int newDayEvent_ = -1;
  int dayBefore_ = 0;
  StaleAnswerCooldown dayBeforeAnswered_;
  bool isAsking_ = false;
};

}  // namespace zandrel
