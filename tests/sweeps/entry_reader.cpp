#include "tests/sweeps/entry_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <ranges>
#include <string_view>

#include "engine/input/hit_test.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "tests/sweeps/figure_reader.h"
#include "ui/widgets/countdown.h"

namespace zandrel {
namespace {

// An object of an answer, at any depth: the scalars that it holds itself, by member, and whether each is a text; and
// the object that holds it, if any, by its place among those read.
struct Scalars {
  std::map<std::string, std::pair<std::string, bool>, std::less<>> Of;
  std::optional<std::size_t> Holder;
  std::vector<std::size_t> Held;  // The objects that it holds as members' values or in its lists.
  bool IsListed = false;          // An element of a list, as an entry of a board is.
};

// Reads every object of a JSON text, as far as this needs: a text's escapes other than a quote's are kept as they
// stand, which no name that a label shows holds.
class ObjectScanner {
 public:
  ObjectScanner(std::string_view json, std::vector<Scalars>& objects) : json_(json), objects_(objects) {}

  bool Value(Scalars* holder, const std::string& member) {
    Space_();
    if (at_ >= json_.size()) return false;
    const char c = json_[at_];
    if (c == '{') return Object_();
    if (c == '[') return Array_();
    std::string value;
    const bool isText = c == '"';
    if (isText ? !Text_(value) : !Plain_(value)) return false;
    if (holder && !member.empty()) holder->Of.try_emplace(member, std::move(value), isText);
    return true;
  }

 private:
  bool Object_() {
    const std::size_t index = objects_.size();
    Scalars& object = objects_.emplace_back();
    object.Holder = open_;
    object.IsListed = std::exchange(isElement_, false);
    if (open_) objects_[*open_].Held.push_back(index);
    const std::optional<std::size_t> outer = std::exchange(open_, index);
    ++at_;
    for (;;) {
      Space_();
      if (at_ < json_.size() && json_[at_] == '}') {
        open_ = outer;
        return ++at_, true;
      }
      std::string member;
      if (!Text_(member)) return false;
      Space_();
      if (at_ >= json_.size() || json_[at_++] != ':') return false;
      Scalars own;
      if (!Value(&own, member)) return false;
      for (auto& [name, value] : own.Of) objects_[index].Of.try_emplace(name, std::move(value));
      Space_();
      if (at_ < json_.size() && json_[at_] == ',') ++at_;
    }
  }

  bool Array_() {
    ++at_;
    for (;;) {
      Space_();
      if (at_ < json_.size() && json_[at_] == ']') return ++at_, true;
      isElement_ = true;
      if (!Value(nullptr, "")) return false;
      isElement_ = false;
      Space_();
      if (at_ < json_.size() && json_[at_] == ',') ++at_;
    }
  }

  bool Text_(std::string& text) {
    if (at_ >= json_.size() || json_[at_] != '"') return false;
    for (++at_; at_ < json_.size(); ++at_) {
      if (json_[at_] == '"') return ++at_, true;
      if (json_[at_] == '\\' && at_ + 1 < json_.size()) ++at_;
      text += json_[at_];
    }
    return false;
  }

  bool Plain_(std::string& value) {
    while (at_ < json_.size() && std::string_view(",}] \n\r\t").find(json_[at_]) == std::string_view::npos)
      value += json_[at_++];
    return !value.empty();
  }

  void Space_() {
    while (at_ < json_.size() && std::isspace(static_cast<unsigned char>(json_[at_]))) ++at_;
  }

  std::string_view json_;
  std::vector<Scalars>& objects_;
  std::size_t at_ = 0;
  std::optional<std::size_t> open_;
  bool isElement_ = false;
};

// The texts that an answer packs its figures into, by member, and the members that they stand for, in the order that
// the protocol packs them: a profile's card.
constexpr std::pair<std::string_view, std::array<std::string_view, 18>> kPacks[] = {
    {"IdentityPack",
     {"PlayerLevel", "AvatarID", "ArenaRank", "Trophies", "Arcane", "Heroes", "MasterySet", "WinRounds", "WinRate",
      "OwnedCard", "OwnedArcane", "Strike", "LastArenaRank", "LastTrophies", "BestArenaRank", "BestTrophies",
      "LastSerialWin", "BestSerialWin"}}};

// An object's packed texts read as the members that they pack, beside those that it holds.
void Unpack(Scalars& object) {
  for (const auto& [pack, members] : kPacks) {
    const auto packed = object.Of.find(pack);
    if (packed == object.Of.end() || !packed->second.second) continue;
    const std::string text = packed->second.first;
    std::size_t field = 0;
    for (const auto part : std::views::split(text, '|')) {
      if (field == members.size()) break;
      const std::string value(part.begin(), part.end());
      const bool isWhole = !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
      object.Of.try_emplace(std::string(members[field++]), value, !isWhole);
    }
  }
}

// The objects of an entry's record, nearest first: the entry, then what it holds, one step down at a time, then each
// that holds it with what that holds, as a challenge's state beside its content that names it, up to the element of a
// list that holds it, where one does; and above that, each that holds it alone, up to the answer, as a board's own
// rank beside its lists, not what those hold besides, another's.
std::vector<std::vector<const Scalars*>> Around(const std::vector<Scalars>& objects, const Scalars& entry) {
  std::vector<std::vector<const Scalars*>> levels;
  std::set<const Scalars*> seen;
  const auto down = [&](const Scalars& from) {
    std::vector<const Scalars*> level{&from};
    seen.insert(&from);
    while (!level.empty()) {
      levels.push_back(level);
      std::vector<const Scalars*> next;
      for (const Scalars* object : level) {
        for (const std::size_t held : object->Held) {
          if (seen.insert(&objects[held]).second) next.push_back(&objects[held]);
        }
      }
      level = std::move(next);
    }
  };
  down(entry);
  // Where no list holds it, it is a record of its own, as a login's name beside the season pass's level.
  bool isAboveTheRecord = true;
  for (const Scalars* object = &entry; object; object = object->Holder ? &objects[*object->Holder] : nullptr) {
    if (object->IsListed) isAboveTheRecord = false;
  }
  for (const Scalars* object = &entry; object->Holder;) {
    isAboveTheRecord = isAboveTheRecord || object->IsListed;
    object = &objects[*object->Holder];
    if (isAboveTheRecord) {
      levels.push_back({object});
    } else {
      down(*object);
    }
  }
  return levels;
}

// A name's words, lower case and singular: "WinCount" win and count, "best_trophies" best and trophie, "remainTime"
// remain and time.
std::vector<std::string> WordsOf(std::string_view name) {
  std::vector<std::string> words;
  std::string word;
  const auto end = [&] {
    if (word.size() > 3 && word.back() == 's' && word[word.size() - 2] != 's') word.pop_back();
    if (!word.empty()) words.push_back(std::exchange(word, {}));
  };
  for (std::size_t at = 0; at < name.size(); ++at) {
    const char c = name[at];
    const bool isUpper = std::isupper(static_cast<unsigned char>(c)) != 0;
    if (!std::isalnum(static_cast<unsigned char>(c))) {
      end();
      continue;
    }
    // A capital opens a word after a small letter, or before one after a capital, as "ID" in "PlayerIDList".
    const bool afterSmall = at > 0 && std::islower(static_cast<unsigned char>(name[at - 1]));
    const bool beforeSmall = at + 1 < name.size() && std::islower(static_cast<unsigned char>(name[at + 1])) && at > 0 &&
                             std::isupper(static_cast<unsigned char>(name[at - 1]));
    if (isUpper && (afterSmall || beforeSmall)) end();
    word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  end();
  // "Lv" is a level, as an answer's MasterInfo names the player's.
  std::ranges::replace(words, std::string("lv"), std::string("level"));
  return words;
}

// The parts of a label's path that say nothing of what it shows, or only that it is a figure: a win's is `win/count`.
bool IsPlainPart(std::string_view part) {
  constexpr std::string_view kPlain[] = {"", "label", "text", "value", "content", "count", "number", "amount"};
  return std::ranges::find(kPlain, part) != std::end(kPlain);
}

// A scalar that is a whole number, as an answer writes a count or an id.
bool IsWhole(const std::pair<std::string, bool>& value) {
  return !value.second && !value.first.empty() && value.first.size() < 12 &&
         value.first.find_first_not_of("0123456789") == std::string::npos;
}

// A path's parts without the place that a name bears among its like: "slot[1]" as slot.
std::string_view PartName(std::string_view part) { return part.substr(0, part.find('[')); }

std::vector<std::string_view> PartsOf(std::string_view path) {
  std::vector<std::string_view> parts;
  for (const auto part : std::views::split(path, '/')) parts.emplace_back(part.begin(), part.end());
  return parts;
}

// The one whole figure of a text that shows it alone or beside a few words, as "6", "Lv. 6", "x3", "Wins: 3" or
// "12,500"; nothing for a text of none or of several, a share, a sign, a fraction, a countdown or a time.
std::optional<long long> FigureShown(std::string_view text) {
  constexpr std::size_t kFewWords = 24;
  if (text.size() > kFewWords || ReadCountdown(text)) return std::nullopt;
  const auto isDigit = [&](std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
  std::string plain;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const bool isGrouping = text[at] == ',' && at > 0 && isDigit(at - 1) && isDigit(at + 1) && isDigit(at + 2) &&
                            isDigit(at + 3) && !isDigit(at + 4);
    if (!isGrouping) plain += text[at];
  }
  const std::size_t first = plain.find_first_of("0123456789");
  if (first == std::string::npos) return std::nullopt;
  const std::size_t end = plain.find_first_not_of("0123456789", first);
  const std::size_t last = end == std::string::npos ? plain.size() : end;
  if (plain.find_first_of("0123456789", last) != std::string::npos || last - first > 11) return std::nullopt;
  if (plain[first] == '0' && last - first > 1) return std::nullopt;
  // A figure glued to letters is part of a name, as "AI57", but a count's "x3" and a level's "Lv2".
  const auto isLetter = [&](std::size_t at) { return std::isalpha(static_cast<unsigned char>(plain[at])) != 0; };
  const bool isCount = (first == 1 && (plain[0] == 'x' || plain[0] == 'X')) ||
                       (first == 2 && WordsOf(plain.substr(0, 2)) == std::vector<std::string>{"level"});
  if ((first > 0 && isLetter(first - 1) && !isCount) || (last < plain.size() && isLetter(last))) return std::nullopt;
  const std::string_view marks = "%/:+-.,";
  // A point may close a word before it, as "Lv.6".
  const bool isAbbreviation =
      first >= 2 && plain[first - 1] == '.' && std::isalpha(static_cast<unsigned char>(plain[first - 2]));
  if ((first > 0 && !isAbbreviation && marks.find(plain[first - 1]) != std::string_view::npos) ||
      (last < plain.size() && marks.find(plain[last]) != std::string_view::npos))
    return std::nullopt;
  return std::stoll(plain.substr(first, last - first));
}

// A text that may name an entry: of a letter or more, two characters long at least, and no figure that stands alone.
bool IsName(std::string_view text) {
  const bool isAnyLetter =
      std::ranges::any_of(text, [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || (c & 0x80); });
  return text.size() >= 2 && isAnyLetter && !FigureShown(text);
}

// The words of the nearest part of a label's path that says what it shows, as `win` of "win/count", and that part.
std::pair<std::vector<std::string>, std::size_t> NameOfLabel(const std::vector<std::string_view>& parts) {
  for (std::size_t part = parts.size(); part-- > 0;) {
    if (!IsPlainPart(PartName(parts[part]))) return {WordsOf(PartName(parts[part])), part};
  }
  return {{}, parts.size()};
}

// Whether a member of these words is the one that a label of `words` names: it holds each of them, but those that name
// the label's entry, as `self` of `self_trophies` beside a `self_name`, which a Trophies holds.
bool IsNamedBy(const std::vector<std::string>& member, const std::vector<std::string>& words,
               const std::set<std::string>& side) {
  const bool isAnyOwn = std::ranges::any_of(words, [&](const std::string& word) { return !side.contains(word); });
  return isAnyOwn && std::ranges::all_of(words, [&](const std::string& word) {
           return side.contains(word) || std::ranges::find(member, word) != member.end();
         });
}

// A name that a label shows, held by entries that hold it in a member other than the one that the label's name names
// best, as a battle's record holding the opponent's name where the label is its `self_name`: a fault.
void NameAgainstEntries(const ShownLabel& label, const std::vector<const Scalars*>& holding,
                        std::vector<std::string>& faults) {
  if (holding.empty() || !IsName(label.Text)) return;
  const std::vector<std::string_view> parts = PartsOf(label.Path);
  const auto [words, namedAt] = NameOfLabel(parts);
  if (words.size() < 2) return;
  for (const Scalars* entry : holding) {
    // Of its texts, those whose members fit the label's name best, word for word and with no word besides.
    std::vector<std::pair<std::string, std::string>> best;
    for (const auto& [member, value] : entry->Of) {
      const std::vector<std::string> own = WordsOf(member);
      if (!value.second || own != words) continue;
      best.emplace_back(member, value.first);
    }
    if (best.empty() || std::ranges::any_of(best, [&](const auto& held) { return held.second == label.Text; }))
      continue;
    const auto other = std::ranges::find_if(
        entry->Of, [&](const auto& scalar) { return scalar.second.second && scalar.second.first == label.Text; });
    faults.push_back(
        fmt::format("{} reads \"{}\", whose entry's {} is \"{}\" and its {} \"{}\": what a card shows "
                    "of an entry is that entry's",
                    label.Path, label.Text, best.front().first, best.front().second, other->first, label.Text));
    return;
  }
}

}  // namespace

namespace {

// The objects of the answers, and the entries that a text names: those that hold it as a text of theirs, else, of a
// text of the game's tables, those whose id is one that it stands for.
class AnsweredEntries {
 public:
  AnsweredEntries(std::span<const std::string> answers, const IdsByText& ids) : ids_(ids) {
    for (const std::string& answer : answers) {
      std::vector<Scalars> read;
      if (!ObjectScanner(answer, read).Value(nullptr, "")) continue;
      for (Scalars& object : read) {
        Unpack(object);
        if (object.Holder) *object.Holder += entries_.size();
        for (std::size_t& held : object.Held) held += entries_.size();
      }
      std::ranges::move(read, std::back_inserter(entries_));
    }
  }

  const std::vector<Scalars>& All() const { return entries_; }

  const std::vector<const Scalars*>& Named(const std::string& text) {
    if (const auto known = namedBy_.find(text); known != namedBy_.end()) return known->second;
    std::vector<const Scalars*>& found = namedBy_[text];
    for (const Scalars& entry : entries_) {
      if (std::ranges::any_of(entry.Of,
                              [&](const auto& scalar) { return scalar.second.second && scalar.second.first == text; }))
        found.push_back(&entry);
    }
    if (!found.empty()) return found;
    // A title names its id, as a challenge's; a sentence of the tables, as a tip, names none.
    constexpr std::size_t kTitle = 40;
    const auto table = ids_.find(text);
    if (table == ids_.end() || text.size() > kTitle || text.find_first_of(".;!?") != std::string::npos) return found;
    for (const Scalars& entry : entries_) {
      const bool isOfId = std::ranges::any_of(entry.Of, [&](const auto& scalar) {
        const auto& [member, value] = scalar;
        return IsIdMember(member) && IsWhole(value) && table->second.contains(std::stoll(value.first));
      });
      if (isOfId) found.push_back(&entry);
    }
    return found;
  }

  static bool IsIdMember(std::string_view member) {
    return member.size() >= 2 && (member.ends_with("ID") || member.ends_with("Id"));
  }

 private:
  const IdsByText& ids_;
  std::vector<Scalars> entries_;
  std::map<std::string, std::vector<const Scalars*>, std::less<>> namedBy_;
};

}  // namespace

std::vector<std::string> FiguresAgainstEntries(std::span<const ShownLabel> shown, std::span<const std::string> answers,
                                               const IdsByText& ids) {
  AnsweredEntries answered(answers, ids);
  const std::vector<Scalars>& entries = answered.All();
  const auto named = [&](const std::string& text) -> const std::vector<const Scalars*>& {
    return answered.Named(text);
  };
  std::vector<std::string> faults;
  for (const ShownLabel& label : shown) {
    const std::optional<long long> figure = FigureShown(label.Text);
    if (!figure) {
      NameAgainstEntries(label, named(label.Text), faults);
      continue;
    }
    const std::vector<std::string_view> parts = PartsOf(label.Path);
    const auto [words, namedAt] = NameOfLabel(parts);
    if (words.empty()) continue;
    // Its card: the nearest of what holds it that shows an entry's name, short of the part that names it, and short
    // of what holds another figure of that name, as a list of such cards.
    const std::string_view labelName = PartName(parts[namedAt]);
    for (std::size_t holder = namedAt; holder-- > 0;) {
      std::string card;
      for (std::size_t part = 0; part <= holder; ++part) card += fmt::format("{}{}", part ? "/" : "", parts[part]);
      std::vector<const ShownLabel*> within;
      for (const ShownLabel& other : shown) {
        if (&other != &label && other.Path.starts_with(card + "/")) within.push_back(&other);
      }
      const bool isOfMany = std::ranges::any_of(within, [&](const ShownLabel* other) {
        const std::vector<std::string_view> otherParts = PartsOf(other->Path);
        return std::ranges::any_of(otherParts, [&](std::string_view part) { return PartName(part) == labelName; }) &&
               FigureShown(other->Text);
      });
      if (isOfMany) break;
      // The words of a label's path within the card, but `name`: `self_name` self, beside `self_trophies`.
      const auto wordsWithin = [&](const std::string& path) {
        std::set<std::string> found;
        for (const std::string_view part : PartsOf(std::string_view(path).substr(card.size() + 1))) {
          for (std::string& word : WordsOf(PartName(part))) {
            if (word != "name") found.insert(std::move(word));
          }
        }
        return found;
      };
      const std::set<std::string> own = wordsWithin(label.Path);
      // The names that it shows, of the entries that they name; of those, where the card shows several, the ones
      // whose labels share the most words with this one's, as a record's `self_name` for its `self_trophies`.
      std::vector<const Scalars*> cardEntries;
      std::string name;
      std::ptrdiff_t nearest = 0;
      std::set<std::string> side;  // The words that those share with it, as `self`, which name its entry.
      bool isAmbiguous = true;
      for (const ShownLabel* other : within) {
        if (!IsName(other->Text)) continue;
        const std::vector<const Scalars*>& of = named(other->Text);
        if (of.empty()) continue;
        const std::set<std::string> its = wordsWithin(other->Path);
        const auto shared = std::ranges::count_if(its, [&](const std::string& word) { return own.contains(word); });
        if (shared < nearest) continue;
        if (shared > nearest) cardEntries.clear(), name.clear(), side.clear(), isAmbiguous = true;
        nearest = shared;
        // A name that one entry holds, or a title that names an id, is that entry's; one that many hold, as the
        // player's own, names the card's only with more of what it shows.
        const bool isHeld = std::ranges::any_of(of.front()->Of, [&](const auto& scalar) {
          return scalar.second.second && scalar.second.first == other->Text;
        });
        const bool isHeldApart =
            std::ranges::any_of(of, [&](const Scalars* entry) { return entry->Of != of.front()->Of; });
        isAmbiguous = isAmbiguous && isHeld && isHeldApart;
        if (name.empty()) name = other->Text;
        for (const std::string& word : its) {
          if (own.contains(word)) side.insert(word);
        }
        for (const Scalars* entry : of) {
          if (std::ranges::find(cardEntries, entry) == cardEntries.end()) cardEntries.push_back(entry);
        }
      }
      if (cardEntries.empty()) continue;
      // Of those, the ones that hold the most of what the card shows, as the answer of its own call rather than
      // another that names the player too.
      const auto holds = [&](const Scalars& entry) {
        return std::ranges::count_if(within, [&](const ShownLabel* other) {
          const std::optional<long long> otherFigure = FigureShown(other->Text);
          return std::ranges::any_of(entry.Of, [&](const auto& scalar) {
            const auto& [value, isText] = scalar.second;
            return isText ? value == other->Text : otherFigure && value == std::to_string(*otherFigure);
          });
        });
      };
      // A row among rows alike, as a list's, is an entry of a list, where any is: not a profile that names the same
      // player.
      const auto isListed = [&](const Scalars* entry) {
        for (const Scalars* object = entry; object; object = object->Holder ? &entries[*object->Holder] : nullptr) {
          if (object->IsListed) return true;
        }
        return false;
      };
      const bool isRow = parts[holder].ends_with(']');
      if (isRow && std::ranges::any_of(cardEntries, isListed))
        std::erase_if(cardEntries, [&](const Scalars* entry) { return !isListed(entry); });
      std::ptrdiff_t mostHeld = 0;
      for (const Scalars* entry : cardEntries) mostHeld = std::max(mostHeld, holds(*entry));
      std::erase_if(cardEntries, [&](const Scalars* entry) { return holds(*entry) < mostHeld; });
      if (isAmbiguous && mostHeld < 2) continue;
      // Of its entries' members whose words hold the label's name, those that fit its path's words best: the label's
      // own. Each of those that reads otherwise than the label is a fault, where none reads as it does.
      std::set<std::string> pathWords;
      for (std::size_t part = holder + 1; part < parts.size(); ++part) {
        for (std::string& word : WordsOf(PartName(parts[part]))) pathWords.insert(std::move(word));
      }
      // Of each entry, its own members, else those of the nearest objects of its record that have any, as a battle's
      // record its room beside the players that it holds, or a challenge its state's wins beside its id; of those, the
      // ones that the label names that fit its path's words best: the most words shared, then the fewest besides,
      // `trophies` the Trophies rather than the BestTrophies. A member of more than one word besides, as a
      // WarBattleCount for a `count`, is another's, and an id is no figure that a card shows.
      const auto bestOf = [&](const Scalars* entry) {
        std::vector<std::pair<std::string, long long>> best;
        std::pair<std::ptrdiff_t, std::ptrdiff_t> most(0, -1000);
        for (const std::vector<const Scalars*>& level : Around(entries, *entry)) {
          for (const Scalars* object : level) {
            for (const auto& [member, value] : object->Of) {
              const std::vector<std::string> own = WordsOf(member);
              if (!IsNamedBy(own, words, side) || !IsWhole(value) || own.back() == "id") continue;
              const auto shared =
                  std::ranges::count_if(own, [&](const std::string& word) { return pathWords.contains(word); });
              const std::pair fit(shared, shared - std::ssize(own));
              // Of a row among rows alike, whose figures its list holds to its entries too, a member that the label
              // names word for word alone, so that a members' numbering is no one's ArenaRank.
              if (fit.second < (isRow ? 0 : -1)) continue;
              if (fit > most) best.clear();
              most = std::max(most, fit);
              if (fit == most) best.emplace_back(member, std::stoll(value.first));
            }
          }
          if (!best.empty()) break;
        }
        return best;
      };
      // Its record may name the figure by a member of another name, as a board's NationalRank beside the player's rank
      // among its own: one of those that reads as the label does is the card's. One of the same name is another
      // entry's.
      const auto isNamedAbove = [&](const Scalars* entry, const std::vector<std::pair<std::string, long long>>& best) {
        const auto isOwn = [&](const Scalars& object) {
          return std::ranges::any_of(object.Of, [&](const auto& scalar) {
            const auto& [member, value] = scalar;
            const std::vector<std::string> own = WordsOf(member);
            const bool isOther = std::ranges::none_of(best, [&](const auto& held) { return held.first == member; });
            return IsNamedBy(own, words, side) && isOther && own.size() <= words.size() + 1 &&
                   value.first == std::to_string(*figure);
          });
        };
        return std::ranges::any_of(Around(entries, *entry) | std::views::drop(1) | std::views::join,
                                   [&](const Scalars* object) { return isOwn(*object); });
      };
      // Each entry of the card's that names what the label shows must read otherwise.
      std::vector<std::string> held;
      bool isOwn = false;
      for (const Scalars* entry : cardEntries) {
        const std::vector<std::pair<std::string, long long>> best = bestOf(entry);
        isOwn = isOwn || isNamedAbove(entry, best) ||
                std::ranges::any_of(best, [&](const auto& member) { return member.second == *figure; });
        for (const auto& [member, value] : best) held.push_back(fmt::format("{} is {}", member, value));
      }
      if (!held.empty() && !isOwn) {
        std::ranges::sort(held);
        held.erase(std::ranges::unique(held).begin(), held.end());
        faults.push_back(
            fmt::format("{} reads \"{}\" beside \"{}\", whose entry's {}: what a card shows of an entry "
                        "is that entry's",
                        label.Path, label.Text, name, fmt::join(held, " and ")));
      }
      break;
    }
  }
  return faults;
}

namespace {

// Whether a yes or a no of an entry tells that the player has it, by its name's words: `Owned`, `IsUnlocked`; or that
// the player lacks it: `IsLocked`. Nothing for any other, as a claim's `IsClaimed`, which a greyed award shows too.
std::optional<bool> TellsHaving(std::string_view member) {
  static const std::set<std::string, std::less<>> kHaving = {"owned",    "own",   "unlocked", "unlock",
                                                             "obtained", "found", "collected"};
  static const std::set<std::string, std::less<>> kLacking = {"locked", "lock"};
  for (const std::string& word : WordsOf(member)) {
    if (kHaving.contains(word)) return true;
    if (kLacking.contains(word)) return false;
  }
  return std::nullopt;
}

// Each shown object in scope, by its path, in which a name that its parent holds more than once bears its place among
// them, as "slot[1]/win/count".
void ForEachShown(const std::function<bool(const std::string&)>& isInScope,
                  const std::function<void(const Object&, const std::string&)>& visit) {
  const auto read = [&](const Object& object, const std::string& path, const auto& recurse) -> void {
    if (!object.IsActiveInHierarchy() || object.IsDestroyed()) return;
    if (VisibleRect(object) && isInScope(object.Path())) visit(object, path);
    std::map<std::string_view, int> seen;
    std::map<std::string_view, int> alike;
    for (const Object* child : object.Children()) {
      if (child->IsActiveInHierarchy()) ++alike[child->Name()];
    }
    for (const Object* child : object.Children()) {
      if (!child->IsActiveInHierarchy()) continue;
      const int nth = seen[child->Name()]++;
      const std::string part = alike[child->Name()] > 1 ? fmt::format("{}[{}]", child->Name(), nth) : child->Name();
      recurse(*child, path.empty() ? part : path + "/" + part, recurse);
    }
  };
  for (const Object* root : World::Current().Roots()) read(*root, root->Name(), read);
}

}  // namespace

std::vector<std::string> GreyedAgainstEntries(std::span<const ShownPicture> pictures,
                                              std::span<const ShownLabel> labels, std::span<const std::string> answers,
                                              const IdsByText& ids) {
  AnsweredEntries answered(answers, ids);
  // Each picture with what its card's entry says of having it: the yes or no, and the member that tells it.
  struct Read {
    const ShownPicture* Picture;
    std::string Name;
    std::string Member;
    bool Has = false;
  };
  std::vector<Read> reads;
  std::map<std::set<std::pair<std::string, std::string>>, std::map<std::string, bool>> havingOf;
  for (const ShownPicture& picture : pictures) {
    const std::vector<std::string_view> parts = PartsOf(picture.Path);
    // Its card: the nearest of what holds it that shows a name of entries, where that names entries of one id.
    for (std::size_t holder = parts.size() - 1; holder-- > 0;) {
      std::string card;
      for (std::size_t part = 0; part <= holder; ++part) card += fmt::format("{}{}", part ? "/" : "", parts[part]);
      std::set<std::string> names;
      std::set<std::pair<std::string, std::string>> idsNamed;
      for (const ShownLabel& label : labels) {
        if (!label.Path.starts_with(card + "/") || !IsName(label.Text)) continue;
        const std::vector<const Scalars*>& named = answered.Named(label.Text);
        if (named.empty()) continue;
        names.insert(label.Text);
        for (const Scalars* entry : named) {
          for (const auto& [member, value] : entry->Of) {
            if (AnsweredEntries::IsIdMember(member) && IsWhole(value)) idsNamed.emplace(member, value.first);
          }
        }
      }
      if (names.empty()) continue;
      if (names.size() > 1) break;
      // Of those, the ids of the kind that the picture's path names, as an ArcaneID in the arcanes' dialog: not a
      // hero's beside its skins.
      std::set<std::string> pathWords;
      for (const std::string_view part : parts) {
        for (std::string& word : WordsOf(PartName(part))) pathWords.insert(std::move(word));
      }
      std::set<std::pair<std::string, std::string>> ofKind;
      std::ranges::copy_if(idsNamed, std::inserter(ofKind, ofKind.end()), [&](const auto& id) {
        return std::ranges::any_of(WordsOf(id.first),
                                   [&](const std::string& word) { return word != "id" && pathWords.contains(word); });
      });
      // What the entries of those ids say of having it, as the last answer that holds each tells it.
      auto [known, isNew] = havingOf.try_emplace(ofKind);
      std::map<std::string, bool>& having = known->second;
      for (const Scalars& entry : isNew ? answered.All() : std::span<const Scalars>()) {
        const bool isOfId = std::ranges::any_of(ofKind, [&](const auto& id) {
          const auto held = entry.Of.find(id.first);
          return held != entry.Of.end() && held->second.first == id.second;
        });
        if (!isOfId) continue;
        for (const auto& [member, value] : entry.Of) {
          const std::optional<bool> tells = TellsHaving(member);
          if (!tells || value.second || (value.first != "true" && value.first != "false")) continue;
          having[member] = (value.first == "true") == *tells;
        }
      }
      if (having.size() == 1)
        reads.push_back({&picture, *names.begin(), having.begin()->first, having.begin()->second});
      break;
    }
  }
  // A picture greyed as what the player lacks is one that its entry lacks; one drawn bright, where the screen greys
  // others whose entries tell it by the same member, one that its entry has.
  std::vector<std::string> faults;
  for (const Read& read : reads) {
    const bool greysItsKind = std::ranges::any_of(
        reads, [&](const Read& other) { return other.Member == read.Member && other.Picture->IsGreyed; });
    if (read.Picture->IsGreyed == read.Has && (read.Picture->IsGreyed || greysItsKind)) {
      faults.push_back(fmt::format(
          "{} is drawn {} beside \"{}\", whose entry's {} tells that the player {} it: a picture greyed is what the "
          "player lacks",
          read.Picture->Path, read.Picture->IsGreyed ? "greyed" : "bright", read.Name, read.Member,
          read.Has ? "has" : "lacks"));
    }
  }
  return faults;
}

std::vector<ShownLabel> ShownLabelsOf(const std::function<bool(const std::string&)>& isInScope) {
  std::vector<ShownLabel> shown;
  ForEachShown(isInScope, [&](const Object& object, const std::string& path) {
    const Text* label = object.Get<Text>();
    if (!label || !label->IsRunning()) return;
    bool isInAList = false;
    for (const Object* at = object.Parent(); at && !isInAList; at = at->Parent()) isInAList = at->Get<ScrollView>();
    shown.push_back({path, label->VisibleText(), isInAList});
  });
  return shown;
}

std::vector<std::string> TopsAgainstEntries(std::span<const ShownLabel> shown, std::span<const std::string> answers) {
  static const IdsByText kNoTexts;
  AnsweredEntries answered(answers, kNoTexts);
  // By the path of the cards, their place left out, each card's place, the first name that it shows and the entries of
  // a list that its names name.
  struct Card {
    std::string Name;
    std::set<const Scalars*> Entries;
  };
  std::map<std::string, std::map<int, Card>> cardsOf;
  for (const ShownLabel& label : shown) {
    if (label.IsInAList || !IsName(label.Text)) continue;
    const std::vector<std::string_view> parts = PartsOf(label.Path);
    // Of a name of its own, not a frame's that its template leaves unnamed, as "[1]".
    const auto numbered = std::ranges::find_if(
        parts, [](std::string_view part) { return part.ends_with(']') && !part.starts_with('['); });
    if (numbered == parts.end()) continue;
    std::string path;
    for (auto part = parts.begin(); part != numbered; ++part) path += std::string(*part) + "/";
    path += PartName(*numbered);
    const std::string_view place = numbered->substr(numbered->find('[') + 1);
    Card& card = cardsOf[path][std::stoi(std::string(place.substr(0, place.size() - 1)))];
    for (const Scalars* entry : answered.Named(label.Text)) {
      if (!entry->IsListed || !entry->Holder) continue;
      if (card.Name.empty()) card.Name = label.Text;
      card.Entries.insert(entry);
    }
  }
  const auto rankOf = [](const Scalars& entry, const std::string& member) -> std::optional<long long> {
    const auto value = entry.Of.find(member);
    if (value == entry.Of.end() || !IsWhole(value->second)) return std::nullopt;
    return std::stoll(value->second.first);
  };
  std::vector<std::string> faults;
  for (const auto& [path, cards] : cardsOf) {
    const auto first = cards.find(0);
    if (cards.size() < 2 || first == cards.end() || first->second.Entries.empty()) continue;
    bool isTop = false;
    // Told of the board where the first card stands nearest its top, as last season's rather than this one's.
    std::optional<std::string> why;
    long long nearest = 0;
    for (const Scalars* entry : first->second.Entries) {
      // Its board: the entries of the list that holds it, each card naming one of them.
      std::vector<const Scalars*> board;
      for (const Scalars& other : answered.All()) {
        if (other.IsListed && other.Holder == entry->Holder) board.push_back(&other);
      }
      const bool isAllOfOne = std::ranges::all_of(cards, [&](const auto& card) {
        return std::ranges::any_of(card.second.Entries,
                                   [&](const Scalars* own) { return own->Holder == entry->Holder; });
      });
      if (!isAllOfOne) continue;
      for (const auto& [member, value] : entry->Of) {
        const std::vector<std::string> words = WordsOf(member);
        const std::optional<long long> own = rankOf(*entry, member);
        if (!own || std::ranges::find(words, "rank") == words.end()) continue;
        const Scalars* least = entry;
        for (const Scalars* other : board) {
          const std::optional<long long> rank = rankOf(*other, member);
          if (rank && *rank > 0 && *rank < *rankOf(*least, member)) least = other;
        }
        if (least == entry) {
          isTop = true;
          continue;
        }
        const auto name = std::ranges::find_if(least->Of, [](const auto& scalar) {
          const std::vector<std::string> words = WordsOf(scalar.first);
          return scalar.second.second && std::ranges::find(words, "name") != words.end();
        });
        if (why && *own >= nearest) continue;
        nearest = *own;
        why = fmt::format(
            "{}[0] shows \"{}\", whose entry's {} is {}, where its board's top is the entry of {} {}{}: "
            "the first card of a board's top shows its first",
            path, first->second.Name, member, *own, member, *rankOf(*least, member),
            name == least->Of.end() ? "" : fmt::format(" (\"{}\")", name->second.first));
      }
    }
    if (!isTop && why) faults.push_back(*why);
  }
  return faults;
}

std::vector<ShownPicture> ShownPicturesOf(const std::function<bool(const std::string&)>& isInScope) {
  std::vector<ShownPicture> shown;
  ForEachShown(isInScope, [&](const Object& object, const std::string& path) {
    const Image* image = object.Get<Image>();
    if (!image || !image->IsRunning() || !image->GetSprite()) return;
    bool isGreyed = false;
    for (const Object* at = &object; at && !isGreyed; at = at->Parent()) isGreyed = at->IsGreyed();
    shown.push_back({path, image->GetSprite().Key(), isGreyed});
  });
  return shown;
}

}  // namespace zandrel
