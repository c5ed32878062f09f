// Story texts, typed out character by character, with the names that they hold in braces coloured. The colour tags are
// the tool's own and stand from the first step; whatever else a text holds, a player's '<' or '{' included, is drawn
// as it was written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

class UITextView;

class ContentTool {
 public:
  static constexpr float kTypingDelaySec = 0.05f;
  static constexpr float kTypingCompleteStopSec = 5.0f;
  static constexpr std::string_view kHighlightColor = "#509BF3";

  // Markup in which every {name} is coloured and nothing else opens a tag; trimmed, with no-break spaces.
  static std::string HighlightName(std::string_view input, std::string_view colorTag = kHighlightColor);
  // A text that a player wrote, as markup that shows it as typed; trimmed, with no-break spaces.
  static std::string LiteralText(std::string_view input);
  // Trims, and turns spaces into no-break spaces so that a line does not break between words.
  static std::string RemoveWhiteSpace(std::string_view text);
  // What a label shows of markup made by HighlightName or LiteralText: its no-break spaces are spaces again, so that
  // its lines break between words, as typing writes them.
  static std::string Breakable(std::string_view markup);
  // The parts of a story text, cut at each '|' that stands outside a name; empty parts kept.
  static std::vector<std::string> SplitContent(std::string_view text);

  // Types markup made by HighlightName or LiteralText into the label, one visible character a step, and calls back
  // a while after the last; a text with nothing to show calls back at once. A new text, or Stop, drops the rest.
  void TypeText(UITextView& textComponent, std::string_view inputText, Callback<> callback);
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  void Stop() { eventInvoker_.CancelAllInvoke(); }
  void SetTypingDelaySec(float seconds) { typingDelay_ = seconds; }
  void SetTypingCompleteStopSec(float seconds) { typingCompleteStopSec_ = seconds; }

  int ScheduledSteps() const { return eventInvoker_.EventCount(); }

 private:
  // A run of characters under one tag; the first may have none.
  struct Segment {
    std::string Tag;
    std::vector<std::string> Characters;  // Each a character as markup writes it.
  };

  void TypeChars_(int index);

  EventInvoker eventInvoker_;
  float typingDelay_ = kTypingDelaySec;
  float typingCompleteStopSec_ = kTypingCompleteStopSec;
  Handle<UITextView> target_;
  std::vector<Segment> segments_;
};

}  // namespace zandrel
