/*
 * Opens the live event, joins its panels to each other and closes them. Opening runs through a
 * chain of callbacks: the event info arrives, the views load, the panels open, and once a
 * first-time tutorial is out of the way the state updater starts. From then on the updater's
 * callbacks drive the story, comments, gift and the host's entrance and exit. The opening flag
 * gates both the frame updates and the answers to state polls.
 */
#include "modes/live/live_event_facade.h"

#include "engine/input/input.h"
#include "engine/widgets/text_field.h"
#include "heroes/model/hero_tables.h"
#include "modes/live/dock/comment_dock.h"
#include "modes/live/history/story_history.h"
#include "modes/live/host/host_views.h"
#include "modes/live/live_event_handlers.h"
#include "modes/live/panels/gift_handler.h"
#include "modes/live/panels/panel_presenters.h"
#include "modes/live/panels/panel_views.h"
#include "modes/live/reply/reply_handler.h"
#include "modes/live/reply/reply_presenters.h"
#include "modes/live/reply/reply_views.h"
#include "modes/live/story/story_player.h"
#include "ui/pages/scrolling_screen_presenter.h"

namespace zandrel {

void AIDrawEventFacade::Open(int storyID) {
  storyID_ = storyID;
  getEventInfo_->RegisterOnReceived([this] { OnReceivedEventInfo_(); });
  getEventInfo_->Send();
}

void AIDrawEventFacade::OnReceivedEventInfo_() {
  // The hero's ID comes with the define, and the name is filled in before any panel opens.
  define_->SetHeroName(heroes_->GetHeroName(define_->GetHeroID()));
  uiLoader_->Load([this] { OnUILoadEnd_(); });
}

void AIDrawEventFacade::OnUILoadEnd_() {
  mainButtons_->RegisterOnNeedClose([this] { Close_(); });
  mainButtons_->RegisterOnNeedOpenDrawEvent([this] { OpenDrawEvent_(); });
  mainButtons_->RegisterOnNeedOpenStoryHistory([this] { history_->OpenPanel(state_->GetStoryHistory()); });
  reply_->RegisterOnNeedSetComments([this](const std::vector<Comment>& comments) { dock_->SetComments(comments); });
  mainButtons_->RegisterOnNeedOpenTutorial([this] {
    // Opened from the button, the tutorial must not run the first-visit steps when it closes, so
    // the callback is emptied first.
    tutorial_->RegisterOnClosePanel({});
    tutorial_->OpenPanel();
  });
  // Drops a goodbye that was still waiting for the story's end when the panel was last closed.
  story_->RegisterOnStoryPlayEnd({});
  reply_->Open();
  character_->OpenPanel(storyID_);
  dock_->OpenPanel();
  mainButtons_->OpenPanel();
  liveMsg_->OpenPanel();
  CheckOpenTutorial_([this] { StartKeepUpdatingState_(); });
  isOpening_ = true;
  pages_->SetSidePagesActive(false);
}

// Runs `onEnd` at once if the tutorial was seen before. Otherwise the host is kept out of view
// behind the tutorial, and when it closes during a live he enters first, so that `onEnd`, and with
// it the polling, waits for the Show clip.
void AIDrawEventFacade::CheckOpenTutorial_(Callback<> onEnd) {
  if (tutorialSeen_->AlreadySeen()) return onEnd();
  character_->PlayAnim(CharacterViewAnimType::HideIdle, {});
  tutorial_->RegisterOnClosePanel([this, onEnd] {
    // Emptied before anything else, so that a later close doesn't bring the host in again.
    tutorial_->RegisterOnClosePanel({});
    if (!eventInfo_->IsStreaming()) return onEnd();
    character_->PlayAnim(CharacterViewAnimType::Show, onEnd);
  });
  tutorial_->OpenPanel();
}

void AIDrawEventFacade::StartKeepUpdatingState_() {
  stateUpdater_->RegisterOnNeedUpdateEventState(
      [this](const std::vector<Comment>& comments) { UpdateEventState_(comments); });
  stateUpdater_->RegisterOnNeedSayHello([this] { SayHello_(); });
  stateUpdater_->RegisterOnNeedSayGoodbye([this] { SayGoodbye_(); });
  stateUpdater_->RegisterOnNeedRefreshSendReplyState([this] { reply_->RefreshCustomReplyDirectly(); });
  stateUpdater_->Start();
}

// A late answer after the panel has closed changes nothing.
void AIDrawEventFacade::UpdateEventState_(const std::vector<Comment>& comments) {
  if (!isOpening_) return;
  story_->PlayStory();
  story_->SetCurrPlayingRecordID();
  dock_->SetComments(comments);
  gift_->CheckHasGift();
  liveMsg_->RefreshLivePlayer();
}

// The live has just begun: open dialogs and old comments go, and the story is held back until the
// entrance clip has ended. Then the pause is lifted and the host settles into his idle clip.
void AIDrawEventFacade::SayHello_() {
  CloseDialog_();
  reply_->RefreshCustomReplyDirectly();
  story_->SetPausePlayStoryState(true);
  story_->ClosePanel();
  liveMsg_->RefreshLiveState();
  dock_->Reset();
  character_->PlayAnim(CharacterViewAnimType::Show, [this] {
    story_->SetPausePlayStoryState(false);
    character_->PlayAnim(CharacterViewAnimType::ShowIdle, {});
  });
}

// The goodbye waits for the records that are still queued.
void AIDrawEventFacade::SayGoodbye_() {
  CloseDialog_();
  reply_->RefreshCustomReplyDirectly();
  // With nothing queued and nothing playing, no story end would come to set off the goodbye, so it
  // plays now.
  if (!story_->HasStoryToPlay() && !story_->IsPlaying()) return PlaySayGoodbyeAnim_();
  story_->RegisterOnStoryPlayEnd([this] {
    // Cleared first, so that the goodbye plays once and not at the end of every later story.
    story_->RegisterOnStoryPlayEnd({});
    PlaySayGoodbyeAnim_();
  });
}

void AIDrawEventFacade::PlaySayGoodbyeAnim_() {
  story_->ClosePanel();
  character_->PlayAnim(CharacterViewAnimType::Hide, [this] {
    // The live state is refreshed only after the exit clip, so the display changes when the host
    // has gone.
    liveMsg_->RefreshLiveState();
    character_->PlayAnim(CharacterViewAnimType::HideIdle, {});
  });
}

void AIDrawEventFacade::CloseDialog_() {
  history_->ClosePanel();
  reply_->CloseDialog();
  tutorial_->ClosePanel();
  gift_->Close();
}

void AIDrawEventFacade::Close_() {
  // Lowered first, so that a poll answered from here on is ignored and OnUpdate no longer moves
  // the panels.
  isOpening_ = false;
  stateUpdater_->Stop();
  story_->ClosePanel();
  dock_->ClosePanel();
  character_->ClosePanel();
  mainButtons_->ClosePanel();
  liveMsg_->ClosePanel();
  reply_->Close();
  state_->Clear();
  CloseDialog_();
  pages_->SetSidePagesActive(true);
}

void AIDrawEventFacade::OpenDrawEvent_() {
  // The callback runs with the event closed and the lobby's side pages active again.
  Close_();
  onNeedOpenDrawEventEvent_();
}

void AIDrawEventFacade::OnUpdate(float deltaTime) {
  const Input& input = Input::Current();
  const bool isTyping = dynamic_cast<const TextField*>(input.Focus()) != nullptr;
  if (!isTyping && input.IsKeyHeld(Key::A) && input.WasKeyPressed(Key::I)) Open(0);
  // The keys above work while the event is closed; everything below moves only while it is open.
  if (!isOpening_) return;
  stateUpdater_->OnUpdate(deltaTime);
  reply_->OnUpdate(deltaTime);
  giftPresenter_->OnUpdate(deltaTime);
  liveMsg_->OnUpdate(deltaTime);
}

}  // namespace zandrel
