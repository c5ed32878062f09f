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
  bool IsInAList = false;  // Within a scroll view, whose rows a long list builds for those in sight.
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

// Cards of one path outside a list, numbered by their place, as a season's top three `top_card[0]` to `top_card[2]`,
// that each show an entry of one board of the answers, by a name that its entries hold, and whose entries hold a rank
// (a whole figure of a member that its name calls so, as `GroupRank`), show the board's top: the first card shows the
// entry of the least rank, or one of a tie. A fault for each path whose first shows another, as the second place with
// the winner on no card.
std::vector<std::string> TopsAgainstEntries(std::span<const ShownLabel> shown, std::span<const std::string> answers);

// The labels shown under the roots, whose paths `isInScope` takes, as FiguresAgainstEntries reads them.
std::vector<ShownLabel> ShownLabelsOf(const std::function<bool(const std::string&)>& isInScope);

// A picture shown, by its path as a label's, with its sprite's key and whether it is drawn greyed, itself or by what
// holds it.
struct ShownPicture {
  std::string Path;
  std::string Sprite;
  bool IsGreyed = false;
};

// The pictures shown whose paths `isInScope` takes.
std::vector<ShownPicture> ShownPicturesOf(const std::function<bool(const std::string&)>& isInScope);

// A picture of what it stands for, drawn greyed as what the player lacks, as an arcane not yet found, is one that its
// card's entry lacks: the card is the nearest of what holds it that shows a name of entries, as FiguresAgainstEntries
// finds it, and the entries of its id, of a kind that the picture's path names, as an ArcaneID among the arcanes, tell
// it by a yes or a no whose name says having or lacking, as `Owned` or `IsLocked`, as the last answer that holds it
// tells. Where the screen greys others that their entries tell so, one drawn bright is one that its entry has. A fault
// for each that is drawn the other way.
std::vector<std::string> GreyedAgainstEntries(std::span<const ShownPicture> pictures,
                                              std::span<const ShownLabel> labels, std::span<const std::string> answers,
                                              const IdsByText& ids = {});

}  // namespace zandrel
