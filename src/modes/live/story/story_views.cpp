/*
 * Fills the story's three text boxes, fits their height to the text and types it out. The
 * voice-over and the host's words go through ShowParts_, which cuts the content and lets NextPart_
 * show one part after another, each started by the typing callback of the part before. A player's
 * comment skips that path and is typed whole, so a '|' in it is only a character.
 */
#include "modes/live/story/story_views.h"

#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "framework/text/format.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

REGISTER_VIEW(AIDrawEventVoiceoverView)
REGISTER_VIEW(AIDrawEventCharacterResponseView)
REGISTER_VIEW(AIDrawEventPlayerDonateCommentView)

namespace {

constexpr float kVoiceoverMargin = 80;
constexpr float kResponseMargin = 86;
constexpr float kCommentMargin = 70;

// True for an empty text too, so NextPart_ also skips the empty parts that SplitContent keeps.
bool IsBlank(std::string_view text) {
  return std::ranges::all_of(text, [](char byte) { return byte == ' ' || byte == '\t' || byte == '\n'; });
}

}  // namespace

void StoryTextViewBase::ShowParts_(const std::string& content, Object& box, float margin, float minHeight,
                                   Callback<> onComplete) {
  // Cancels the old typing first; its callback would otherwise call NextPart_ on the new parts.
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
  // onComplete_ is emptied before the call, so it runs once, and a callback that starts another
  // ShowParts_ can store its own. Content with only blank parts completes at once.
  if (currentPart_ >= std::ssize(parts_)) return std::exchange(onComplete_, {})();
  const std::string part = ContentTool::HighlightName(parts_[currentPart_++]);
  content_->SetText(ContentTool::Breakable(part));  // Measured as it will be typed.
  if (box_) {
    const Vec2 size = box_->Rect().SizeDelta();
    // With a margin of 80 and a minimum of 200, a text 100 high gives 200 and one 150 high gives
    // 230; the width stays.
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
  // The whole comment is set first to measure it, then TypeText replaces it step by step in a box
  // that keeps its size.
  content_->SetText(ContentTool::Breakable(text));
  const Vec2 size = frame_->Rect().SizeDelta();
  frame_->Rect().SetSizeDelta({size.x, content_->GetPreferredSize().y + kCommentMargin});
  contentTool_.TypeText(*content_, text, std::move(onEndEvent));
  // Icons count from 0 and tiers from 1: a value of 2 lights levelIcons_[1] alone, and one that
  // matches no icon turns them all off.
  for (int i = 0; i < std::ssize(levelIcons_); ++i) levelIcons_[i].SetActive(i + 1 == static_cast<int>(donateLv));
}

}  // namespace zandrel
