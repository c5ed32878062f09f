// What a reply to the host may hold and when it may go: its text's filter, the cool-down of a send, and the notice
// of characters that may not be typed.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "framework/time/date_time.h"

namespace zandrel {

class DialogObserver;
class LocalizationTextDefineModel;
class TextField;

// Without the characters that would read as markup, a name or a cut of the story, and cut by whole characters to
// `byteLimit` (a character beyond ASCII counts twice per UTF-16 unit).
std::string FilterReplyText(std::string_view text, int byteLimit);

// 1 right after a send, falling to 0 at 10 s; both are readings of the monotonic clock.
float SendCoolDownRatio(TimeSpan sentAt, TimeSpan now);

// A text field that filters what is typed: the block list and the long limit while typing, the short one at the end.
// `onBlocked` hears of each change that brought a character of the block list, so that the player is told why it
// did not stay.
void SetReplyFilters(TextField& field, Callback<> onBlocked);

// What the player is told then: which characters a comment can't hold.
void TellBlockedReplyCharacters(DialogObserver& dialogs, const LocalizationTextDefineModel& texts);

}  // namespace zandrel
