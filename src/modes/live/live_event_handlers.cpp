/*
 * Keeps the event in step with the server and loads its views. The updater runs a clock check and
 * a state poll side by side on one invoker. When the clock reaches the next start or end, both are
 * dropped, the event info is requested again, and the answer decides between hello, goodbye or
 * neither before both start afresh. The loader sends every factory off together and counts the
 * answers.
 */
#include "modes/live/live_event_handlers.h"

#include "app/model/game_clock.h"

namespace zandrel {

void AIDrawEventStateUpdater::Start() {
  prevIsStreaming_ = eventInfo_->IsStreaming();
  SetNextLiveStateTime_();
  StartKeepUpdatingState_();
}

void AIDrawEventStateUpdater::SetNextLiveStateTime_() {
  const DateTime now = clock_->GetAccuracyServerTime();
  define_->SetNextLiveStateTime(eventInfo_->IsStreaming() ? eventInfo_->GetLiveEndTime()
                                                          : eventInfo_->GetNextLiveStartTime(now));
}

void AIDrawEventStateUpdater::StartKeepUpdatingState_() {
  if (IsNeedCheckLiveState_()) {
    // A change that the times say is due, but that the last answer didn't show, is asked about again after a poll.
    if (std::exchange(waitsForNextPoll_, false)) {
      // Say a live should end at 20:00:00 and the answer at that moment still shows it streaming
      // until 20:00:00. Checking at once would find the time due and send again straight away, so
      // the check waits five seconds.
      eventInvoker_.Invoke(this, &AIDrawEventStateUpdater::KeepCheckingLiveState_, kUpdateEventStateCDSec);
    } else {
      KeepCheckingLiveState_();
    }
  }
  KeepUpdatingEventState_();
}

// False once the live is over, its times are past and no other is planned; then only the state
// poll goes on.
bool AIDrawEventStateUpdater::IsNeedCheckLiveState_() const {
  const DateTime now = clock_->GetAccuracyServerTime();
  return eventInfo_->IsStreaming() || eventInfo_->HasNextLive() || eventInfo_->GetLiveStartTime() >= now ||
         eventInfo_->GetLiveEndTime() >= now;
}

void AIDrawEventStateUpdater::KeepCheckingLiveState_() {
  if (clock_->GetAccuracyServerTime() >= define_->GetNextLiveStateTime()) return OnCurrLiveStateEnd_();
  eventInvoker_.Invoke(this, &AIDrawEventStateUpdater::KeepCheckingLiveState_, kCheckLiveStateCDSec);
}

void AIDrawEventStateUpdater::OnCurrLiveStateEnd_() {
  // The poll is dropped along with the check, because Start begins both again after the answer.
  eventInvoker_.CancelAllInvoke();
  onNeedRefreshSendReplyStateEvent_();
  getEventInfo_->RegisterOnReceived([this] { CheckLiveStateChanged_(); });
  getEventInfo_->Send();
}

void AIDrawEventStateUpdater::CheckLiveStateChanged_() {
  const bool streaming = eventInfo_->IsStreaming();
  if (streaming != prevIsStreaming_) {
    // Must come before Start, which overwrites the remembered state. Streaming before and not now
    // means goodbye; the reverse means hello.
    prevIsStreaming_ ? onNeedSayGoodbyeEvent_() : onNeedSayHelloEvent_();
  } else {
    const DateTime now = clock_->GetAccuracyServerTime();
    const DateTime next = streaming ? eventInfo_->GetLiveEndTime() : eventInfo_->GetNextLiveStartTime(now);
    waitsForNextPoll_ = next <= now;
  }
  Start();
}

// The next poll is counted from the send, not the answer; the step sends one at a time.
void AIDrawEventStateUpdater::KeepUpdatingEventState_() {
  updateState_->RegisterOnReceived([this] { onNeedUpdateEventStateEvent_(state_->GetComments()); });
  updateState_->Send();
  eventInvoker_.Invoke(this, &AIDrawEventStateUpdater::KeepUpdatingEventState_, kUpdateEventStateCDSec);
}

std::vector<ILoadable*> AIDrawEventUILoader::Factories_() {
  return {&*character_, &*dock_,    &*response_,  &*voiceover_,    &*customReply_,   &*history_, &*mainButtons_,
          &*tutorial_,  &*liveMsg_, &*recommend_, &*donateDialog_, &*donateComment_, &*reward_};
}

void AIDrawEventUILoader::Load(Callback<> onLoadedEvent) {
  onLoadedEvent_ = std::move(onLoadedEvent);
  // Count and expected total are set before the first load, so that a factory answering within its
  // Load call is counted rightly.
  loadEndCount_ = 0;
  const std::vector<ILoadable*> factories = Factories_();
  expected_ = static_cast<int>(factories.size());
  if (factories.empty()) return onLoadedEvent_();
  for (ILoadable* factory : factories) factory->Load([this] { OnLoadSingleEnd_(); });
}

void AIDrawEventUILoader::OnLoadSingleEnd_() {
  if (++loadEndCount_ == expected_) onLoadedEvent_();
}

}  // namespace zandrel
