// The event quest panel's screen, and the two side buttons of the newbie and the returning-player events.
#pragma once

#include <vector>

#include "app/model/downloaded_sprites.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "rewards/event_quests/event_quest_views.h"
#include "rewards/model/event_quests.h"

namespace zandrel {

class DialogObserver;
class GameDateTimeRegulator;
class LocalizationTextDefineModel;
class TimeUnitParser;

class EventQuestPresenter {
 public:
  void OpenPanel(const EventQuestDefine& define, Sprite sprite);
  // Builds the open panel again, with the banner it has.
  void Reopen(const EventQuestDefine& define) { OpenPanel(define, sprite_); }
  void ClosePanel();
  bool IsPanelActive() const { return view_->IsViewActive(); }
  const EventQuestState* GetEventState() const;
  // After a claim: the day shown keeps its rows in place.
  void RebuildShownDay();
  void BuildProgress();
  void RefreshTabRedDot();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

  void RegisterOnClaimEventQuestReward(Callback<int, int, int> action) { onClaimEventQuestReward_ = std::move(action); }
  void RegisterOnClaimEventProgressReward(Callback<int> action) { onClaimEventProgressReward_ = std::move(action); }

  // The first earlier day with a quest not claimed, or today.
  static int InitialDay(const EventQuestState& state);
  // Claimable first, then locked, then claimed; in the day's order within each.
  static std::vector<int> SortedQuestIds(const std::vector<QuestState>& states);

 private:
  void OnViewLoaded_();
  void UpdateTimerText_();
  void BuildQuests_(int day, bool keepSortAndScrollPos);

  Inject<IAssetKeyViewFactory<EventQuestView>> view_;
  Inject<GetEventQuestStateProtocolModel> states_;
  Inject<EventQuestParser> parser_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> timeTexts_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<EventQuestTitleLocalizationTable> titles_;
  Inject<EventQuestDefineLocalizationTable> descriptions_;
  Inject<DialogObserver> dialogs_;
  EventInvoker eventInvoker_;
  EventQuestDefine define_;
  Sprite sprite_;
  EventQuestText textData_;
  int shownDay_ = 1;
  std::vector<int> questSortRecord_;
  Callback<int, int, int> onClaimEventQuestReward_;
  Callback<int> onClaimEventProgressReward_;
};

// A side button shown while its event's quests run, with the time left and a dot for what can be claimed.
template <class View>
class LobbyEventQuestButtonPresenter {
 public:
  void SetUp();
  void RegisterOnClick(Callback<int> action) { onClick_ = std::move(action); }
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 protected:
  // Shows the button for an event whose state is stored, if its quests still run.
  void OpenPanel(const EventQuestDefine& define);
  void ClosePanel();

  Inject<EventQuestParser> parser_;
  Inject<GetEventQuestDefineProtocolModel> defines_;
  Inject<GetEventQuestStateProtocolModel> states_;

 private:
  void UpdateTimer_();

  Inject<View> view_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> timeTexts_;
  Inject<LocalizationTextDefineModel> texts_;
  EventInvoker eventInvoker_;
  EventQuestDefine define_;
  Callback<int> onClick_;
};

class LobbyNoviceQuestButtonFacade : public LobbyEventQuestButtonPresenter<LobbyNoviceQuestButtonView> {
 public:
  void Refresh();

 private:
  void OnRecvNoviceEventState_(int result, int eventId);

  Inject<GetAvailableNoviceEventQuestStateQueueCommand> getNoviceState_;
};

class LobbyReturningPlayerQuestButtonFacade
    : public LobbyEventQuestButtonPresenter<LobbyReturningPlayerQuestButtonView> {
 public:
  void Refresh();

 private:
  Inject<GetSpecificEventQuestStateQueueCommand> getState_;
};

}  // namespace zandrel
