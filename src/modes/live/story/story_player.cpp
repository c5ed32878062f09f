/*
 * Plays queued story records one at a time, each step started by the end of the one before.
 * StoryPresenter takes new records from the state into the story board, pops one and gives it to
 * the analyzer, whose handlers either start one of the two players or go straight on to the next
 * record. A player chains its boxes through their completion callbacks and ends with onPlayEnd_,
 * which leads back to PlayNextAction_. isPlaying_ keeps a second chain from starting while one
 * runs.
 */
#include "modes/live/story/story_player.h"

#include "engine/base/log.h"
#include "modes/live/host/host_views.h"

namespace zandrel {

namespace {

constexpr float kMoodDelaySec = 1.0f;

}  // namespace

void DecisionPointPlayer::Play(const DecisionPoint& decisionPoint) {
  // Kept as a member because the callbacks below read it after this call has returned.
  decisionPoint_ = decisionPoint;
  response_->View().Hide();
  voiceover_->View().Show();
  voiceover_->View().ShowContent(decisionPoint_.Action, [this] {
    voiceover_->View().Hide();
    character_->View().SetMood(decisionPoint_.Mood, kMoodDelaySec);
    response_->View().ShowContent(define_->GetHeroName(), decisionPoint_.Feel, [this] { onPlayEnd_(); });
  });
}

void CommentFeedbackPlayer::Play(const NormalFeedback& feedback) {
  feedback_ = feedback;
  // With neither a name nor a comment there is nothing to show, so the host's answer comes at
  // once.
  if (feedback_.Name.empty() && feedback_.Comment.empty()) return PlayFeel_();
  response_->View().Hide();
  donateComment_->View().Show();
  donateComment_->View().ShowComment(feedback_.T, feedback_.Name, feedback_.Comment, [this] { PlayFeel_(); });
}

void CommentFeedbackPlayer::PlayFeel_() {
  // Needed on both ways in: after a typed comment, and when Play skips it while an older box may
  // still be up.
  donateComment_->View().Hide();
  character_->View().SetMood(feedback_.Mood, kMoodDelaySec);
  response_->View().ShowContent(define_->GetHeroName(), feedback_.Feel, [this] {
    response_->View().Hide();
    onPlayEnd_();
  });
}

// A viewer who arrives in the middle of a live hears the newest record only.
std::vector<StoryRecord> StoryPresenter::GetNewRecords_() {
  const std::vector<StoryRecord>& history = state_->GetStoryHistory();
  std::vector<StoryRecord> taken;
  // With a negative id only the newest record is taken: a history of 4, 5, 6 gives 6. Once the
  // history reaches 8, the next call gives 7 and 8.
  if (prevLastStoryID_ < 0) {
    if (!history.empty() && eventInfo_->IsStreaming()) taken.push_back(history.back());
  } else {
    std::ranges::copy_if(history, std::back_inserter(taken),
                         [&](const StoryRecord& record) { return record.ID > prevLastStoryID_; });
  }
  // Relies on the history being in ascending order of id; the last one taken becomes the mark for
  // the next call.
  if (!taken.empty()) prevLastStoryID_ = taken.back().ID;
  return taken;
}

void StoryPresenter::AddNewRecords_() { storyBoard_->AddNewRecords(GetNewRecords_()); }

void StoryPresenter::PlayStory() {
  // While paused nothing is taken here, so the records wait in the history. A chain already
  // running goes on, as PlayNextAction_ does not look at the pause.
  if (isPause_) return;
  AddNewRecords_();
  PlayStory_();
}

void StoryPresenter::PlayStory_() {
  if (isPlaying_ || !storyBoard_->HasRecord()) return;
  isPlaying_ = true;
  // All handlers must be set before the first PlayNextAction_, since each one carries the chain
  // on.
  decisionPointPlayer_.RegisterOnPlayEndEvent([this] { PlayNextAction_(); });
  commentFeedbackPlayer_.RegisterOnPlayEndEvent([this] { PlayNextAction_(); });
  analyzer_.RegisterOnDecisionPointAnalyzed(
      [this](int, const DecisionPoint& point) { decisionPointPlayer_.Play(point); });
  analyzer_.RegisterOnCommentFeedbackAnalyzed(
      [this](int, const NormalFeedback& feedback) { commentFeedbackPlayer_.Play(feedback); });
  analyzer_.RegisterOnActionAnalyzed([this](int, const ActionRecord&) { PlayNextAction_(); });
  analyzer_.RegisterOnPlayerCommentAnalyzed([this](int, const CommentRecord&) { PlayNextAction_(); });
  analyzer_.RegisterOnUnreadable([this](int) { PlayNextAction_(); });
  PlayNextAction_();
}

void StoryPresenter::PlayNextAction_() {
  if (!storyBoard_->HasRecord()) {
    // Cleared before the callback, so that a listener can start the story again from inside it.
    isPlaying_ = false;
    return onStoryPlayEndEvent_();
  }
  const StoryRecord record = storyBoard_->PopNextRecord();
  storyBoard_->SetCurrPlayingRecordID(record.ID);
  analyzer_.Analyze(record);
}

void StoryPresenter::SetCurrPlayingRecordID() {
  // During play, PlayNextAction_ sets the id for each record it pops.
  if (isPlaying_) return;
  AddNewRecords_();
  const std::vector<StoryRecord>& history = state_->GetStoryHistory();
  if (storyBoard_->HasRecord()) {
    storyBoard_->SetCurrPlayingRecordID(storyBoard_->PeekNextRecord().ID);
  } else {
    storyBoard_->SetCurrPlayingRecordID(history.empty() ? StoryBoard::kAfterAll : history.back().ID);
  }
}

void StoryPresenter::ClosePanel() {
  for (SceneObjectViewBase* view :
       std::initializer_list<SceneObjectViewBase*>{&response_->View(), &voiceover_->View(), &donateComment_->View()}) {
    view->Hide();
  }
  // Forgets what was taken, so the next PlayStory starts again from the newest record.
  prevLastStoryID_ = StoryBoard::kBeforeAll;
  storyBoard_->ClearRecords();
  isPlaying_ = false;
}

}  // namespace zandrel
