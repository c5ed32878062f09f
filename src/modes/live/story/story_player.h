// The live's story, played record by record: a narration in the voice-over box, then the host's words; or a player's
// comment, then the host's answer. Each text is typed out part by part while the host's mood changes.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "framework/view/view.h"
#include "framework/view/view_factory.h"
#include "modes/live/model/live_models.h"
#include "modes/live/story/content_tool.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/input_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class CharacterView;

// Types the parts of a story text one after another, resizing its box to each.
class StoryTextViewBase : public UIViewBase {
 protected:
  // `box` grows to the text's height and `margin`, and never below `minHeight`.
  void ShowParts_(const std::string& content, Object& box, float margin, float minHeight, Callback<> onComplete);
  void OnUpdate_(float deltaTime) override { contentTool_.OnUpdate(deltaTime); }
  void OnEnable_() override { SetUpdating_(true); }
  void OnDisable_() override { contentTool_.Stop(); }
  void SetUpHook_() override { Hide(); }

  ContentTool contentTool_;
  Child<UITextView> content_{this, "content"};

 private:
  void NextPart_();

  std::vector<std::string> parts_;
  int currentPart_ = 0;
  Handle<Object> box_;
  float margin_ = 0;
  float minHeight_ = 0;
  Callback<> onComplete_;
};

// Template live/voiceover: the narration.
class AIDrawEventVoiceoverView : public StoryTextViewBase {
 public:
  void ShowContent(const std::string& content, Callback<> onCompleteEvent);

 private:
  Child<Object> frame_{this, "frame"};
};

// Template live/character_response: the host's words, under the host's name.
class AIDrawEventCharacterResponseView : public StoryTextViewBase {
 public:
  void ShowContent(const std::string& name, const std::string& content, Callback<> onComplete);

 private:
  Child<UITextView> name_{this, "name"};
};

// Template live/player_donate_comment: a player's comment that the host answers, with its paid tier.
class AIDrawEventPlayerDonateCommentView : public StoryTextViewBase {
 public:
  void ShowComment(CommentType donateLv, const std::string& playerName, const std::string& comment,
                   Callback<> onEndEvent);

 private:
  Child<UITextView> playerName_{this, "player_name"};
  Child<Object> frame_{this, "frame"};
  Children<Object> levelIcons_{this, "level"};
};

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
