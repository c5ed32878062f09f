// What a player can't read or reach as it is drawn: letters that something drawn over them hides or that run off
// their plate, controls that stand over each other, and texts of another language than the one being played.
#pragma once

#include <string>
#include <vector>

namespace zandrel {

// Labels whose letters something drawn after them hides in part: a badge, a button, an icon, another label. A label
// hidden whole, as under a dialog's dimming, is not read at all and passes.
std::vector<std::string> FindCoveredLabels();

// Labels whose letters run past the plate that they stand on, the nearest drawn behind them that holds most of them:
// a pill, a card, a button's face, a panel.
std::vector<std::string> FindLabelsPastTheirPlates();

// Controls that another control beside them, drawn after, stands over in part and takes the taps there, as a dialog's
// close button over its info button. One hidden whole, as under a dialog's dimming, passes, and so do icons drawn
// closer than their size whose targets keep apart.
std::vector<std::string> FindControlsOverControls();

// Outside English: labels that read as a text of another language's tables that none of this language's reads alike,
// whole, in one of their lines, or up to a colon, as "Version: " before a number; or that hold letters of a script
// that no text of this language holds. A text shown as it was given, as a name, passes, and a test scene's own words.
std::vector<std::string> FindForeignTexts();

}  // namespace zandrel
