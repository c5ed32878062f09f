// The boxes of the live's story: the voice-over, the host's words and a player's paid comment, each typed out part by
// part.
#pragma once

#include <string>
#include <vector>

#include "framework/view/view.h"
#include "modes/live/model/live_models.h"
#include "modes/live/story/content_tool.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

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

}  // namespace zandrel
