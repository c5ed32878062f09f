/*
 * Filters reply text as it is typed, works out how much of a send's cool-down is left, and tells
 * the player which characters are refused. SetReplyFilters puts FilterReplyText on a field twice,
 * with a different byte limit each time. The filter, the check that reports a blocked character
 * and the notice all read the same block list, so they can't disagree.
 */
#include "modes/live/reply/reply_rules.h"

#include "engine/text/markup.h"
#include "engine/widgets/text_field.h"
#include "framework/localization/localization.h"
#include "modes/live/model/live_models.h"
#include "modes/live/reply/reply_presenters.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

namespace {

// The start of the last whole character.
size_t LastCharacterStart(std::string_view text) {
  // `text` must not be empty, or the index wraps; FilterReplyText checks this before each call.
  // UTF-8 continuation bytes have the form 10xxxxxx, so the loop steps back over them to the lead
  // byte.
  size_t at = text.size() - 1;
  while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xc0) == 0x80) --at;
  return at;
}

}  // namespace

std::string FilterReplyText(std::string_view text, int byteLimit) {
  std::string kept;
  for (const char byte : text) {
    if (AIDrawEventDefine::kReplyBlockTexts.find(byte) == std::string_view::npos) kept += byte;
  }
  while (!kept.empty() && CalculateTextByteLengthTool::GetByteAmount(kept) > byteLimit) {
    // Whole characters go, not single bytes, so the text stays valid UTF-8: with a limit of 3,
    // "abé" counts 4 and becomes "ab".
    kept.erase(LastCharacterStart(kept));
  }
  return kept;
}

float SendCoolDownRatio(TimeSpan sentAt, TimeSpan now) {
  const double seconds = (now - sentAt).TotalSeconds();
  constexpr double kCoolDown = AIDrawEventCustomReplyPresenter::kSendCDSec;
  if (seconds > kCoolDown) return 0;
  // With a 10 s cool-down, 2.5 s after the send gives 7.5 / 10 = 0.75.
  return static_cast<float>((kCoolDown - seconds) / kCoolDown);
}

void SetReplyFilters(TextField& field, Callback<> onBlocked) {
  field.SetFilters(
      [onBlocked](const std::string& text) {
        // Looks at the text before it is filtered, since the result no longer holds what was
        // blocked.
        if (text.find_first_of(AIDrawEventDefine::kReplyBlockTexts) != std::string::npos) onBlocked();
        return FilterReplyText(text, AIDrawEventDefine::kInputLimitByteAmountWithExtra);
      },
      [](const std::string& text) { return FilterReplyText(text, AIDrawEventDefine::kInputLimitByteAmount); });
}

void TellBlockedReplyCharacters(DialogObserver& dialogs, const LocalizationTextDefineModel& texts) {
  // Kept on one line by no-break spaces: a lone '<' at a line's end would read as no character at all.
  std::string characters;
  for (const char character : AIDrawEventDefine::kReplyBlockTexts) {
    if (!characters.empty()) characters += "\u00a0";
    characters += character;
  }
  dialogs.ShowPopMsgDialog({.Content = texts.GetTextByKey("AIChatBlockedCharacters", EscapeMarkup(characters))});
}

}  // namespace zandrel
