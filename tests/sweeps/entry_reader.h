// What a screen shows of an entry is that entry's wherever it stands, on a card or a panel as in a list's rows: a
// figure whose label names a member of the entry that its card shows, as a profile's level beside the player's name or
// a challenge's wins beside its title, reads that member's value.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace zandrel {

class Object;

// A label shown, by its path, in which a name that its parent holds more than once bears its place among them, as
// "slot[1]/win/count", and its text.
struct ShownLabel {
  std::string Path;
  std::string Text;
};

// The texts of the game's tables, each with the ids that it stands for, as a challenge's title its ChallengeID.
using IdsByText = std::map<std::string, std::set<long long>, std::less<>>;

// Of each label that shows a figure alone or beside words, as "6" or "Lv. 6": the nearest of what holds it that shows
// an entry, by a text that an entry of the answers holds or a text of the game's tables that names an entry's id, is
// its card. Where that entry holds a member that the label's name names, word for word, as `level` the PlayerLevel or
// `win/count` the WinCount, the figure is that member's, or a member's of that name in another entry that the card
// names so. A fault for each that reads otherwise.
std::vector<std::string> FiguresAgainstEntries(std::span<const ShownLabel> shown, std::span<const std::string> answers,
                                               const IdsByText& ids = {});

// The labels shown under the roots, whose paths `isInScope` takes, as FiguresAgainstEntries reads them.
std::vector<ShownLabel> ShownLabelsOf(const std::function<bool(const std::string&)>& isInScope);

}  // namespace zandrel
