/*
 * Judges one played sound in three steps. The sound's entry is split into a kind and an id, the
 * clips that the voice table gives that hero are gathered, and then what the tap shows is searched
 * outwards from the nearest for a hero's name or picture. Nothing returned means no complaint; a
 * string is the complaint itself, worded to be printed. The names come from the content folder's
 * tables, read once and shared by every later call.
 */
#include "tests/sweeps/heard_sounds.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "engine/base/paths.h"
#include "framework/audio/hero_voices.h"
#include "framework/text/strings.h"

namespace zandrel {
namespace {

struct EntryName {
  std::string Kind;
  long long Id = 0;
};

// Splits at the first space, so "hero 10011" gives the kind "hero" and the id 10011. An entry
// without a space, or whose second part doesn't start as a number or overflows, gives nothing
// instead of throwing.
std::optional<EntryName> ParseEntry(const std::string& entry) {
  const std::size_t space = entry.find(' ');
  if (space == std::string::npos) return std::nullopt;
  try {
    return EntryName{entry.substr(0, space), std::stoll(entry.substr(space + 1))};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// How the game names each hero, by id, in every language.
const std::map<long long, std::set<std::string>>& HeroNames() {
  // Filled on the first call and kept, since each sound judged goes through the names several
  // times.
  static const std::map<long long, std::set<std::string>> names = [] {
    std::map<long long, std::set<std::string>> found;
    // With an error code given, a folder that can't be opened yields an empty walk and so an empty
    // map, not an exception.
    std::error_code missing;
    for (const auto& language :
         std::filesystem::directory_iterator(std::filesystem::path(ContentFolder()) / "LocalizationText", missing)) {
      // A language without this file only leaves a stream whose reads fail, and so adds no names.
      std::ifstream in(language.path() / "Hero" / "LocalizationHeroDefinition.csv");
      std::string line;
      std::getline(in, line);  // Its header.
      while (std::getline(in, line)) {
        const std::vector<std::string> cells = Split(line, ',');
        // The size is in bytes. Names are later searched for inside longer texts, where one of two
        // letters would turn up in unrelated words.
        if (cells.size() < 2 || cells[1].size() < 3) continue;
        try {
          found[std::stoll(cells[0])].insert(cells[1]);
        } catch (const std::exception&) {
          // A row of no hero's id.
        }
      }
    }
    return found;
  }();
  return names;
}

// A hero shows by its name, or by a picture of its, whose key names its avatar as "heroes/head/10011_0", a skin's
// "heroes/head/10011_2".
bool ShowsHero(const ShownAround& shown, long long id, const std::set<std::string>& names) {
  for (const std::string& text : shown.Texts) {
    if (std::ranges::any_of(names, [&](const std::string& name) { return text.find(name) != text.npos; })) return true;
  }
  const std::string avatar = std::to_string(id);
  return std::ranges::any_of(shown.Pictures, [&](const std::string& picture) {
    // For a key without a slash, npos + 1 wraps round to 0 and the whole key is kept.
    const std::string drawn = picture.substr(picture.rfind('/') + 1);
    // The underscore keeps one id from matching a longer one: 1001 would otherwise be found at the
    // start of "10011_0".
    return picture.starts_with("heroes/") && (drawn == avatar || drawn.starts_with(avatar + "_"));
  });
}

std::string HeroNamed(long long id) {
  const auto names = HeroNames().find(id);
  return names == HeroNames().end() || names->second.empty() ? fmt::format("hero {}", id)
                                                             : fmt::format("{} (hero {})", *names->second.begin(), id);
}

}  // namespace

std::vector<std::string> OwnClipsOf(const std::string& entry) {
  const std::optional<EntryName> name = ParseEntry(entry);
  if (!name || name->Kind != "hero") return {};
  std::set<std::string> clips;
  VoiceLanguageSwitcher voices;
  // Walks up from 0 to the first number that isn't a defined type, so it relies on the enum's
  // values having no gaps.
  for (int type = 0; IsDefined(static_cast<HeroVoiceType>(type)); ++type) {
    // The lines said in turn, each of them.
    for (int turn = 0; turn < 2; ++turn) {
      const AudioClip clip = voices.GetHeroVoiceClip(static_cast<int>(name->Id), static_cast<HeroVoiceType>(type));
      // The set keeps one copy where both turns give the same clip, and its order makes the list
      // come out alike in each run.
      if (clip) clips.insert(clip.Key());
    }
  }
  return {clips.begin(), clips.end()};
}

std::optional<std::string> HeardAnother(const PlayedSound& played, const std::vector<ShownAround>& around) {
  if (played.Entry.empty()) return std::nullopt;
  const std::optional<EntryName> entry = ParseEntry(played.Entry);
  if (!entry || entry->Kind != "hero")
    return fmt::format("it played a sound of {}, an entry of no known kind", played.Entry);
  const std::string whose = HeroNamed(entry->Id);
  const std::vector<std::string> own = OwnClipsOf(played.Entry);
  // Comes before the search in `own`, where an empty clip would be reported as a wrong one.
  if (played.Clip.empty())
    return fmt::format("it asked for a voice line of {} and played no clip{}", whose,
                       own.empty() ? ", its table giving that hero none" : "");
  if (std::ranges::find(own, played.Clip) == own.end())
    return fmt::format("it played {} as a voice line of {}, whose own are {}", played.Clip, whose,
                       fmt::join(own, ", "));
  // The first of these to show any hero decides. If the row shows none and the panel around it
  // shows only hero 10012, a line of 10011 is reported even when the whole screen shows 10011 too.
  for (const ShownAround& shown : around) {
    std::vector<std::string> others;
    for (const auto& [id, names] : HeroNames()) {
      // The right hero settles it even beside others, so whatever `others` has gathered by then is
      // dropped.
      if (id == entry->Id && ShowsHero(shown, id, names)) return std::nullopt;
      if (id != entry->Id && ShowsHero(shown, id, names)) others.push_back(HeroNamed(id));
    }
    if (!others.empty())
      return fmt::format(
          "it played {}, a voice line of {}, where its tap shows {}: a sound of an entry is the entry's "
          "that it shows",
          played.Clip, whose, fmt::join(others, ", "));
  }
  return fmt::format("it played {}, a voice line of {}, where its tap shows no hero", played.Clip, whose);
}

}  // namespace zandrel
