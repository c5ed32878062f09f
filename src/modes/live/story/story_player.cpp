#include "modes/live/story/story_player.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "framework/text/format.h"
#include "modes/live/host/host_views.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

REGISTER_VIEW(AIDrawEventVoiceoverView)
REGISTER_VIEW(AIDrawEventCharacterResponseView)
REGISTER_VIEW(AIDrawEventPlayerDonateCommentView)

namespace {

constexpr float kMoodDelaySec = 1.0f;
constexpr float kVoiceoverMargin = 80;
constexpr float kResponseMargin = 86;
constexpr float kCommentMargin = 70;

bool IsBlank(std::string_view text) {
  return std::ranges::all_of(text, [](char byte) { return byte == ' ' || byte == '\t' || byte == '\n'; });
}

}  // namespace

void StoryTextViewBase::ShowParts_(const std::string& content, Object& box, float margin, float minHeight,
                                   Callback<> onComplete) {
  contentTool_.Stop();
  parts_ = ContentTool::SplitContent(content);
  currentPart_ = 0;
  box_ = Handle<Object>(box);
  margin_ = margin;
  minHeight_ = minHeight;
  onComplete_ = std::move(onComplete);
  NextPart_();
}

void StoryTextViewBase::NextPart_() {
  while (currentPart_ < std::ssize(parts_) && IsBlank(parts_[currentPart_])) ++currentPart_;
  if (currentPart_ >= std::ssize(parts_)) return std::exchange(onComplete_, {})();
  const std::string part = ContentTool::HighlightName(parts_[currentPart_++]);
  content_->SetText(ContentTool::Breakable(part));  // Measured as it will be typed.
  if (box_) {
    const Vec2 size = box_->Rect().SizeDelta();
    box_->Rect().SetSizeDelta({size.x, std::max(content_->GetPreferredSize().y + margin_, minHeight_)});
  }
  contentTool_.TypeText(*content_, part, [this] { NextPart_(); });
}

void AIDrawEventVoiceoverView::ShowContent(const std::string& content, Callback<> onCompleteEvent) {
  ShowParts_(content, *frame_, kVoiceoverMargin, Fields::Of(GetObject()).Float("minFrameHeight", 0),
             std::move(onCompleteEvent));
}

void AIDrawEventCharacterResponseView::ShowContent(const std::string& name, const std::string& content,
                                                   Callback<> onComplete) {
  Show();
  name_->SetLiteralText(name);
  ShowParts_(content, GetObject(), kResponseMargin, 0, std::move(onComplete));
}

// The player's name and words are shown as typed.
void AIDrawEventPlayerDonateCommentView::ShowComment(CommentType donateLv, const std::string& playerName,
                                                     const std::string& comment, Callback<> onEndEvent) {
  playerName_->SetLiteralText(playerName);
  const std::string text = ContentTool::LiteralText(comment);
  content_->SetText(ContentTool::Breakable(text));
  const Vec2 size = frame_->Rect().SizeDelta();
  frame_->Rect().SetSizeDelta({size.x, content_->GetPreferredSize().y + kCommentMargin});
  contentTool_.TypeText(*content_, text, std::move(onEndEvent));
  for (int i = 0; i < std::ssize(levelIcons_); ++i) levelIcons_[i].SetActive(i + 1 == static_cast<int>(donateLv));
}

void DecisionPointPlayer::Play(const DecisionPoint& decisionPoint) {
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
  if (feedback_.Name.empty() && feedback_.Comment.empty()) return PlayFeel_();
  response_->View().Hide();
  donateComment_->View().Show();
  donateComment_->View().ShowComment(feedback_.T, feedback_.Name, feedback_.Comment, [this] { PlayFeel_(); });
}

void CommentFeedbackPlayer::PlayFeel_() {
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
  if (prevLastStoryID_ < 0) {
    if (!history.empty() && eventInfo_->IsStreaming()) taken.push_back(history.back());
  } else {
    std::ranges::copy_if(history, std::back_inserter(taken),
                         [&](const StoryRecord& record) { return record.ID > prevLastStoryID_; });
  }
  if (!taken.empty()) prevLastStoryID_ = taken.back().ID;
  return taken;
}

void StoryPresenter::AddNewRecords_() { storyBoard_->AddNewRecords(GetNewRecords_()); }

void StoryPresenter::PlayStory() {
  if (isPause_) return;
  AddNewRecords_();
  PlayStory_();
}

void StoryPresenter::PlayStory_() {
  if (isPlaying_ || !storyBoard_->HasRecord()) return;
  isPlaying_ = true;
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
    isPlaying_ = false;
    return onStoryPlayEndEvent_();
  }
  const StoryRecord record = storyBoard_->PopNextRecord();
  storyBoard_->SetCurrPlayingRecordID(record.ID);
  analyzer_.Analyze(record);
}

void StoryPresenter::SetCurrPlayingRecordID() {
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
  prevLastStoryID_ = StoryBoard::kBeforeAll;
  storyBoard_->ClearRecords();
  isPlaying_ = false;
}

}  // namespace zandrel
