// The live event's single steps: the state updater's two loops, the live-state check each second and the state poll
// every five; and the loading of every view.
#pragma once

#include <vector>

#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "modes/live/model/live_models.h"

namespace zandrel {

// The names alone are enough, since the views serve here just as template arguments of the
// factories.
class AIDrawEventCharacterResponseView;
class AIDrawEventCustomReplyView;
class AIDrawEventDonateDialogView;
class AIDrawEventLiveMsgView;
class AIDrawEventMainButtonsView;
class AIDrawEventPlayerDonateCommentView;
class AIDrawEventRecommendView;
class AIDrawEventRewardView;
class AIDrawEventScrollingCommentDockView;
class AIDrawEventStoryHistoryView;
class AIDrawEventTutorialView;
class AIDrawEventVoiceoverView;
class CharacterView;
class GameDateTimeRegulator;

// Watches for the live's start and end and fetches the event's state. The owner registers the
// callbacks, calls Start, and passes on the frame time for as long as the event is open.
class AIDrawEventStateUpdater {
 public:
  static constexpr float kCheckLiveStateCDSec = 1.0f;
  // Also the wait before an overdue change is asked about again.
  static constexpr float kUpdateEventStateCDSec = 5.0f;

  // Takes the current streaming state as the one to compare with, and polls at once. The updater
  // calls it again itself after each answer about the live; it doesn't cancel steps already
  // queued.
  void Start();
  // Each loop is a queued call that queues itself again, so an emptied queue halts both until the
  // next Start.
  void Stop() { eventInvoker_.CancelAllInvoke(); }
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  void RegisterOnNeedUpdateEventState(Callback<const std::vector<Comment>&> action) {
    onNeedUpdateEventStateEvent_ = std::move(action);
  }
  void RegisterOnNeedSayHello(Callback<> action) { onNeedSayHelloEvent_ = std::move(action); }
  void RegisterOnNeedSayGoodbye(Callback<> action) { onNeedSayGoodbyeEvent_ = std::move(action); }
  // Runs when a start or end falls due, before the server is asked, and so even if the answer then
  // shows no change.
  void RegisterOnNeedRefreshSendReplyState(Callback<> action) { onNeedRefreshSendReplyStateEvent_ = std::move(action); }

 private:
  void SetNextLiveStateTime_();
  void StartKeepUpdatingState_();
  bool IsNeedCheckLiveState_() const;
  void KeepCheckingLiveState_();
  void OnCurrLiveStateEnd_();
  void CheckLiveStateChanged_();
  void KeepUpdatingEventState_();

  Inject<GameDateTimeRegulator> clock_;
  Inject<GetEventInfoProtocolModel> eventInfo_;
  Inject<AIDrawEventDefine> define_;
  Inject<UpdateStateQueueCommand> updateState_;
  Inject<GetEventInfoQueueCommand> getEventInfo_;
  Inject<UpdateStateProtocolModel> state_;
  // Shared by both loops: cancelling for one cancels the other.
  EventInvoker eventInvoker_;
  // The streaming state as of the last Start; a differing answer is what sets off hello or
  // goodbye.
  bool prevIsStreaming_ = false;
  // A change that the live's times promised and the server doesn't show yet is asked again at the next poll.
  bool waitsForNextPoll_ = false;
  Callback<const std::vector<Comment>&> onNeedUpdateEventStateEvent_;
  Callback<> onNeedSayHelloEvent_;
  Callback<> onNeedSayGoodbyeEvent_;
  Callback<> onNeedRefreshSendReplyStateEvent_;
};

// Loads the event's views, and calls back once all of them are there.
class AIDrawEventUILoader {
 public:
  void Load(Callback<> onLoadedEvent);

 private:
  // The list that is loaded and counted. A factory added below must be added there too, or it is
  // neither loaded nor waited for.
  std::vector<ILoadable*> Factories_();
  void OnLoadSingleEnd_();

  Inject<IAssetKeyViewFactory<CharacterView>> character_;
  Inject<IAssetKeyViewFactory<AIDrawEventScrollingCommentDockView>> dock_;
  Inject<IAssetKeyViewFactory<AIDrawEventCharacterResponseView>> response_;
  Inject<IAssetKeyViewFactory<AIDrawEventVoiceoverView>> voiceover_;
  Inject<IAssetKeyViewFactory<AIDrawEventCustomReplyView>> customReply_;
  Inject<IAssetKeyViewFactory<AIDrawEventStoryHistoryView>> history_;
  Inject<IAssetKeyViewFactory<AIDrawEventMainButtonsView>> mainButtons_;
  Inject<IAssetKeyViewFactory<AIDrawEventTutorialView>> tutorial_;
  Inject<IAssetKeyViewFactory<AIDrawEventLiveMsgView>> liveMsg_;
  Inject<IAssetKeyViewFactory<AIDrawEventRecommendView>> recommend_;
  Inject<IAssetKeyViewFactory<AIDrawEventDonateDialogView>> donateDialog_;
  Inject<IAssetKeyViewFactory<AIDrawEventPlayerDonateCommentView>> donateComment_;
  Inject<IAssetKeyViewFactory<AIDrawEventRewardView>> reward_;
  Callback<> onLoadedEvent_;
  // Answers so far in this Load. The callback runs when it equals `expected_`, so each factory has
  // to answer exactly once.
  int loadEndCount_ = 0;
  int expected_ = 0;
};

}  // namespace zandrel
