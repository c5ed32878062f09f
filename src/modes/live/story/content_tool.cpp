/*
 * Turns story and player texts into markup and types it into a label one visible character at a
 * time. HighlightName and LiteralText escape what is not the tool's own tag and finish with
 * RemoveWhiteSpace. TypeText cuts that markup into segments, each a tag with the characters after
 * it, and schedules a TypeChars_ step per character; the steps run as OnUpdate moves the time on.
 * Segments, target and steps belong to one text at a time, so a new one first cancels the old
 * steps.
 */
#include "modes/live/story/content_tool.h"

#include "engine/text/markup.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "ui/widgets/text_view.h"

namespace zandrel {
namespace {

constexpr std::string_view kSpace = " ";
constexpr std::string_view kNoBreakSpace = "\u00a0";
constexpr std::string_view kWordJoiner = "\u2060";  // After a '<', EscapeMarkup's mark of a literal one.

bool IsWhiteSpace(char byte) { return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r'; }

std::string_view TrimNoBreakSpaces(std::string_view text) {
  while (text.starts_with(kNoBreakSpace)) text.remove_prefix(kNoBreakSpace.size());
  while (text.ends_with(kNoBreakSpace)) text.remove_suffix(kNoBreakSpace.size());
  return text;
}

// The UTF-8 lead byte tells the length: 0xe2, for instance, gives 3. `at` must be inside the text
// and on a lead byte; the cap keeps a character cut short at the end from running past it.
size_t CharacterLength(std::string_view text, size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
  return std::min(length, text.size() - at);
}

}  // namespace

std::string ContentTool::RemoveWhiteSpace(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  std::string spaced;
  for (const char byte : text) {
    if (byte == kSpace.front()) {
      spaced += kNoBreakSpace;
    } else {
      spaced += byte;
    }
  }
  // The first trim knows ASCII white space only; this one also removes no-break spaces that the
  // text itself brought at its ends.
  return std::string(TrimNoBreakSpaces(spaced));
}

// A name runs from a '{' to the next '}', as the story writes them.
std::string ContentTool::HighlightName(std::string_view input, std::string_view colorTag) {
  if (input.empty()) return {};
  std::string marked;
  for (size_t at = 0; at < input.size();) {
    const size_t close = input[at] == '{' ? input.find('}', at + 1) : std::string_view::npos;
    if (close == std::string_view::npos) {
      // The search starts at at + 1, so an unclosed '{' is written as plain text and the loop
      // still moves on. "Hi {Bo}!" gives "Hi ", a coloured "Bo" and "!".
      const size_t next = input.find('{', at + 1);
      const size_t end = next == std::string_view::npos ? input.size() : next;
      marked += EscapeMarkup(input.substr(at, end - at));
      at = end;
      continue;
    }
    marked += Format("<color={0}>{1}</color>", colorTag, EscapeMarkup(input.substr(at + 1, close - at - 1)));
    at = close + 1;
  }
  return RemoveWhiteSpace(marked);
}

std::string ContentTool::LiteralText(std::string_view input) { return RemoveWhiteSpace(EscapeMarkup(input)); }

std::string ContentTool::Breakable(std::string_view markup) { return Replace(markup, kNoBreakSpace, kSpace); }

std::vector<std::string> ContentTool::SplitContent(std::string_view text) {
  std::vector<std::string> parts(1);
  bool inName = false;
  for (size_t at = 0; at < text.size(); ++at) {
    const char byte = text[at];
    // A '{' without a later '}' opens no name, so it can't swallow the cuts after it. "A|{x|y}|B"
    // gives "A", "{x|y}" and "B".
    if (byte == '{' && !inName) inName = text.find('}', at + 1) != std::string_view::npos;
    if (byte == '}') inName = false;
    if (byte == '|' && !inName) {
      parts.emplace_back();
    } else {
      parts.back() += byte;
    }
  }
  return parts;
}

void ContentTool::TypeText(UITextView& textComponent, std::string_view inputText, Callback<> callback) {
  eventInvoker_.CancelAllInvoke();
  const std::string text = RemoveWhiteSpace(inputText);
  segments_.assign(1, {});
  int characters = 0;
  for (size_t at = 0; at < text.size();) {
    // A literal '<' and its joiner are typed as one character, so no step shows a bare '<' that
    // would read as the start of a tag.
    const bool isLiteralBracket =
        text.compare(at, 1, "<") == 0 && text.compare(at + 1, kWordJoiner.size(), kWordJoiner) == 0;
    if (text[at] == '<' && !isLiteralBracket) {
      const size_t close = text.find('>', at);
      // A tag without a '>' takes the rest of the text and adds no visible character.
      const size_t end = close == std::string::npos ? text.size() : close + 1;
      segments_.push_back({text.substr(at, end - at), {}});
      at = end;
      continue;
    }
    const size_t length = isLiteralBracket ? 1 + kWordJoiner.size() : CharacterLength(text, at);
    // Lines still break between words; the no-break spaces only keep a text's ends from being trimmed.
    segments_.back().Characters.push_back(Breakable(text.substr(at, length)));
    ++characters;
    at += length;
  }
  target_ = Handle<UITextView>(textComponent);
  if (characters == 0) {
    target_->SetText(text);
    return callback();
  }
  for (int i = 0; i < characters; ++i) {
    eventInvoker_.Invoke([this, i] { TypeChars_(i); }, static_cast<float>(i) * typingDelay_);
  }
  // With the default delays and 6 characters, the last step comes at 0.25 s and the callback at
  // 5.3 s.
  eventInvoker_.Invoke([callback] { callback(); },
                       typingCompleteStopSec_ + typingDelay_ * static_cast<float>(characters));
}

// Every segment keeps its tag from the first step, so a colour is never half written.
void ContentTool::TypeChars_(int index) {
  // Steps run after TypeText has returned, so the label is checked again at each one.
  if (!target_) return;
  std::string shown;
  // "Hi <color=#509BF3>Bo</color>!" has 6 characters; index 3 leaves 4 to show and writes "Hi
  // <color=#509BF3>B</color>".
  int left = index + 1;
  for (const Segment& segment : segments_) {
    shown += segment.Tag;
    for (const std::string& character : segment.Characters) {
      if (left-- <= 0) break;
      shown += character;
    }
  }
  target_->SetText(shown);
}

}  // namespace zandrel
