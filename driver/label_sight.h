// What a player can't read of a label as it is drawn: letters that something drawn over them hides, and texts of
// another language than the one being played.
#pragma once

#include <string>
#include <vector>

namespace zandrel {

// Labels whose letters something drawn after them hides in part: a badge, a button, an icon, another label. A label
// hidden whole, as under a dialog's dimming, is not read at all and passes.
std::vector<std::string> FindCoveredLabels();

// Outside English: labels that read as a text of another language's tables that none of this language's reads alike,
// whole, in one of their lines, or up to a colon, as "Version: " before a number; or that hold letters of a script
// that no text of this language holds. A text shown as it was given, as a name, passes, and a test scene's own words.
std::vector<std::string> FindForeignTexts();

}  // namespace zandrel
