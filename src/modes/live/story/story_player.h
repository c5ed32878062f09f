// The live's story, played record by record: a narration in the voice-over box, then the host's words; or a player's
// comment, then the host's answer, while the host's mood changes.
#pragma once

#include <string>
#include <vector>

#include "framework/view/view_factory.h"
#include "modes/live/model/live_models.h"
#include "modes/live/story/story_views.h"

namespace zandrel {

class CharacterView;

class DecisionPointPlayer {
 public:
  void Play(const DecisionPoint& decisionPoint);
  void RegisterOnPlayEndEvent(Callback<> onPlayEnd) { onPlayEnd_ = std::move(onPlayEnd); }

 private:
  Inject<IAssetKeyViewFactory<AIDrawEventCharacterResponseView>> response_;
  Inject<IAssetKeyViewFactory<AIDrawEventVoiceoverView>> voiceover_;
  Inject<IAssetKeyViewFactory<CharacterView>> character_;
  Inject<AIDrawEventDefine> define_;
  DecisionPoint decisionPoint_;
  Callback<> onPlayEnd_;
};

class CommentFeedbackPlayer {
 public:
  void Play(const NormalFeedback& feedback);
  void RegisterOnPlayEndEvent(Callback<> onPlayEnd) { onPlayEnd_ = std::move(onPlayEnd); }

 private:
  void PlayFeel_();

  Inject<IAssetKeyViewFactory<AIDrawEventCharacterResponseView>> response_;
  Inject<IAssetKeyViewFactory<AIDrawEventPlayerDonateCommentView>> donateComment_;
  Inject<IAssetKeyViewFactory<CharacterView>> character_;
  Inject<AIDrawEventDefine> define_;
  NormalFeedback feedback_;
  Callback<> onPlayEnd_;
};

class StoryPresenter {
 public:
  // For every state answer: queues the records not yet taken and plays them, unless paused.
  void PlayStory();
  // Where the story stands, for the history: the record being played or next, else the last one there is.
  void SetCurrPlayingRecordID();
  void ClosePanel();
  bool HasStoryToPlay() const { return storyBoard_->HasRecord(); }
  bool IsPlaying() const { return isPlaying_; }
  void SetPausePlayStoryState(bool pause) { isPause_ = pause; }
  void RegisterOnStoryPlayEnd(Callback<> onEnd) { onStoryPlayEndEvent_ = std::move(onEnd); }

 private:
  std::vector<StoryRecord> GetNewRecords_();
  void AddNewRecords_();
  void PlayStory_();
  void PlayNextAction_();

  Inject<IAssetKeyViewFactory<AIDrawEventCharacterResponseView>> response_;
  Inject<IAssetKeyViewFactory<AIDrawEventVoiceoverView>> voiceover_;
  Inject<IAssetKeyViewFactory<AIDrawEventPlayerDonateCommentView>> donateComment_;
  Inject<StoryBoard> storyBoard_;
  Inject<GetEventInfoProtocolModel> eventInfo_;
  Inject<UpdateStateProtocolModel> state_;
  DecisionPointPlayer decisionPointPlayer_;
  CommentFeedbackPlayer commentFeedbackPlayer_;
  StoryRecordAnalyzer analyzer_;
  bool isPlaying_ = false;
  bool isPause_ = false;
  int prevLastStoryID_ = StoryBoard::kBeforeAll;
  Callback<> onStoryPlayEndEvent_;
};

}  // namespace zandrel
