// The live-stream draw event: a panel over the lobby page in which a host streams a story that the event server
// writes, with viewers' comments, the player's own, a free gift and the live's start and end. The facade opens it and
// drives its panels.
#pragma once

#include <vector>

#include "modes/live/model/live_models.h"

namespace zandrel {

class AIDrawEventGiftHandler;
class AIDrawEventGiftPresenter;
class AIDrawEventLiveMsgPresenter;
class AIDrawEventMainButtonsPresenter;
class AIDrawEventReplyHandler;
class AIDrawEventScrollingCommentDockPresenter;
class AIDrawEventStateUpdater;
class AIDrawEventStoryHistoryPresenter;
class AIDrawEventTutorialPresenter;
class AIDrawEventUILoader;
class CharacterPresenter;
class HeroInformationTable;
class ScrollingScreenPresenter;
class StoryPresenter;

class AIDrawEventFacade {
 public:
  void Open(int storyID);
  // Where the draw-event button leads once the panel has closed.
  void RegisterOnNeedOpenDrawEvent(Callback<> action) { onNeedOpenDrawEventEvent_ = std::move(action); }
  // The A and I keys together open the event, unless a text field has the keys.
  void OnUpdate(float deltaTime);
  bool IsOpening() const { return isOpening_; }

 private:
  void OnReceivedEventInfo_();
  void OnUILoadEnd_();
  void CheckOpenTutorial_(Callback<> onEnd);
  void StartKeepUpdatingState_();
  void UpdateEventState_(const std::vector<Comment>& comments);
  void SayHello_();
  void SayGoodbye_();
  void PlaySayGoodbyeAnim_();
  void CloseDialog_();
  void Close_();
  void OpenDrawEvent_();

  Inject<AIDrawEventUILoader> uiLoader_;
  // The lobby's other four pages are hidden while the event shows over the lobby page.
  Inject<ScrollingScreenPresenter> pages_;
  Inject<AIDrawEventStateUpdater> stateUpdater_;
  Inject<StoryPresenter> story_;
  Inject<CharacterPresenter> character_;
  Inject<AIDrawEventStoryHistoryPresenter> history_;
  Inject<AIDrawEventScrollingCommentDockPresenter> dock_;
  Inject<AIDrawEventMainButtonsPresenter> mainButtons_;
  Inject<AIDrawEventLiveMsgPresenter> liveMsg_;
  Inject<AIDrawEventGiftPresenter> giftPresenter_;
  Inject<AIDrawEventTutorialPresenter> tutorial_;
  Inject<AIDrawEventReplyHandler> reply_;
  Inject<AIDrawEventGiftHandler> gift_;
  Inject<GetEventInfoQueueCommand> getEventInfo_;
  Inject<GetEventInfoProtocolModel> eventInfo_;
  Inject<UpdateStateProtocolModel> state_;
  Inject<AIDrawEventDefine> define_;
  Inject<HeroInformationTable> heroes_;
  Inject<AIDrawEventTutorialLocalTxtModel> tutorialSeen_;
  int storyID_ = 0;
  bool isOpening_ = false;
  Callback<> onNeedOpenDrawEventEvent_;
};

}  // namespace zandrel
