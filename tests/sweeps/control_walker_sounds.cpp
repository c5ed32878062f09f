// The walker's reading of what a tap made heard (driver/heard_sight.h).
#include <fmt/format.h>

#include <map>

#include "driver/heard_sight.h"
#include "framework/text/strings.h"
#include "tests/sweeps/control_walker.h"

namespace zandrel {

void ControlWalker::CheckHeard_(const Key& control, const std::string& name, const Snapshot& before,
                                const Snapshot& after, const std::vector<std::string>& openedPaths) {
  if (heard_.empty()) return;
  const auto isUnder = [](const std::string& path, const std::string& root) {
    return path == root || path.starts_with(root + "/");
  };
  const auto shownUnder = [&](const auto& isIn, const Snapshot& snapshot) {
    ShownAround shown;
    for (const auto& [key, look] : snapshot.Shown) {
      if (!isIn(key.Path)) continue;
      shown.Texts.push_back(look.Rest);
      if (!look.Sprite.empty()) shown.Pictures.push_back(look.Sprite);
    }
    return shown;
  };
  // Nearest first: what the tap opened, the control's own row, then what holds the control, one level out at a time.
  std::vector<ShownAround> around;
  if (!openedPaths.empty()) {
    around.push_back(shownUnder(
        [&](const std::string& path) {
          return std::ranges::any_of(openedPaths, [&](const std::string& root) { return isUnder(path, root); });
        },
        after));
  }
  // What the tap changed, as it shows after it: a hero put into a deck's slot is the one heard, not the one that the
  // slot showed before.
  {
    ShownAround changed;
    for (const Key& key : Compare_(before, after).Shown) {
      const Look& look = after.Shown.at(key);
      changed.Texts.push_back(look.Rest);
      if (!look.Sprite.empty()) changed.Pictures.push_back(look.Sprite);
    }
    around.push_back(std::move(changed));
  }
  if (const auto row = rowIdentities_.find(control); row != rowIdentities_.end()) {
    ShownAround shown;
    for (std::string& part : SplitNonEmpty(row->second, '|'))
      (part.find('/') != std::string::npos && part.find(' ') == std::string::npos ? shown.Pictures : shown.Texts)
          .push_back(std::move(part));
    around.push_back(std::move(shown));
  }
  for (const Snapshot* snapshot : {&after, &before}) {
    for (std::string holder = control.Path; !holder.empty();) {
      around.push_back(shownUnder([&](const std::string& path) { return isUnder(path, holder); }, *snapshot));
      const std::size_t slash = holder.rfind('/');
      holder = slash == std::string::npos ? "" : holder.substr(0, slash);
    }
  }
  around.push_back(shownUnder([](const std::string&) { return true; }, after));
  std::map<std::string, int> timesOf;
  for (const PlayedSound& played : heard_) {
    if (!played.Entry.empty()) fmt::print("  {}: heard {} of {}\n", name, played.Clip, played.Entry);
    if (played.Entry.empty() && TellsADeed(played)) fmt::print("  {}: heard {}\n", name, played.Clip);
    if (const std::optional<std::string> why = HeardAnother(played, around))
      record_.Fault(screen_, name, fmt::format("as it was tapped, {}", *why));
    // An entry speaks once for a tap: a line said over itself is heard as noise.
    if (!played.Entry.empty() && ++timesOf[played.Entry] == 2)
      record_.Fault(
          screen_, name,
          fmt::format("as it was tapped, it asked for a sound of {} more than once, as {}", played.Entry, played.Clip));
  }
  heard_.clear();
}

void ControlWalker::CheckHeardRefused_(const std::string& name) {
  for (const PlayedSound& played : heard_) {
    if (!TellsADeed(played)) continue;
    const std::string whose = played.Entry.empty() ? "" : ", a sound of " + played.Entry;
    fmt::print("  {}: heard {}{}\n", name, played.Clip, whose);
    record_.Fault(
        screen_, name,
        fmt::format("with {} refused, it played {}{}, as though its deed were done", refusedCall_, played.Clip, whose));
  }
  heard_.clear();
}

}  // namespace zandrel
