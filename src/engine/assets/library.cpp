/*
 * Finds XML files by key in the content folders and parses each one when it is first asked for.
 * Theme files take another path: they are parsed as soon as their folder is added, and their
 * entries are sorted into colours, styles and clips. The single Library starts with
 * ContentFolder(), and AddFolder can add more. Among files the first folder to supply a key wins,
 * while a theme entry defined twice is an error.
 */
#include "engine/assets/library.h"

#include <fmt/format.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/templates.h"
#include "engine/base/checked.h"
#include "engine/base/paths.h"

namespace zandrel {
namespace {

// Colours may name each other; a longer chain than this is a circle.
constexpr int kMaxColorAliases = 8;

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw TemplateError(path + ": cannot be read");
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

const Element* Lookup(const std::map<std::string, Element, std::less<>>& index, std::string_view name) {
  const auto found = index.find(name);
  return found == index.end() ? nullptr : &found->second;
}

}  // namespace

void Shelf::AddFolder(const std::string& folder, std::string_view subfolder) {
  namespace fs = std::filesystem;
  const fs::path root = fs::path(folder) / subfolder;
  if (!fs::is_directory(root)) return;
  for (const auto& entry : fs::recursive_directory_iterator(root, fs::directory_options::follow_directory_symlink)) {
    if (entry.path().extension() != ".xml" || !entry.exists()) continue;
    // Under templates/, the file store/chest_info.xml gets the key "store/chest_info", with
    // forward slashes on every platform.
    const std::string key = entry.path().lexically_relative(root).replace_extension().generic_string();
    // A key that is already present is kept, so a folder added later cannot replace an earlier
    // file.
    files_.try_emplace(key, File{entry.path().string(), fmt::format("{}/{}.xml", subfolder, key), std::nullopt});
  }
}

std::vector<std::string> Shelf::Keys() const {
  std::vector<std::string> keys;
  for (const auto& entry : files_) keys.push_back(entry.first);
  return keys;
}

const Element* Shelf::Find(std::string_view key) {
  const auto found = files_.find(key);
  if (found == files_.end()) return nullptr;
  File& file = found->second;
  // A failed parse throws before Root is set, so the next call tries again. Map nodes do not move,
  // so the returned pointer survives later additions.
  if (!file.Root) file.Root = ParseXml(ReadFile(file.Path), file.ShownPath);
  return &*file.Root;
}

Library& Library::Get() {
  static Library library;
  return library;
}

Library::Library() { AddFolder(ContentFolder()); }

void Library::AddFolder(const std::string& folder) {
  // Reading the same theme twice would fail on its first entry as a duplicate.
  if (Contains(folders_, folder)) return;
  folders_.push_back(folder);
  templates_.AddFolder(folder, "templates");
  data_.AddFolder(folder, "data");
  // This shelf ends with the call, so the indexes hold copies of its entries.
  Shelf theme;
  theme.AddFolder(folder, "theme");
  for (const std::string& key : theme.Keys()) AddToTheme_(*theme.Find(key));
}

void Library::AddToTheme_(const Element& theme) {
  if (theme.Tag != "Theme") theme.Fail("expected <Theme>");
  for (const Element& entry : theme.Children) {
    Index* index = entry.Tag == "Color"   ? &colors_
                   : entry.Tag == "Style" ? &styles_
                   : entry.Tag == "Clip"  ? &clips_
                                          : nullptr;
    if (!index) entry.Fail("a theme holds only <Color>, <Style> and <Clip>");
    const auto [first, isNew] = index->try_emplace(AttributeReader(entry).Required("name").String(), entry);
    if (!isNew)
      entry.Fail(fmt::format("already defined at {}:{}", first->second.Origin.File, first->second.Origin.Line));
  }
}

const Element* Library::FindStyle(std::string_view name) const { return Lookup(styles_, name); }
const Element* Library::FindClip(std::string_view name) const { return Lookup(clips_, name); }
std::optional<Color> Library::FindColor(std::string_view text) const { return FindColor_(text, 0); }

std::optional<Color> Library::FindColor_(std::string_view text, int depth) const {
  if (const size_t slash = text.rfind('/'); slash != std::string_view::npos) {
    float opacity = 0;
    // The whole rest must be a number: "gold/" and "gold/0.5x" name no colour.
    const auto [end, error] = std::from_chars(text.data() + slash + 1, text.data() + text.size(), opacity);
    // The text gets shorter here, so only steps through names count towards the depth.
    const std::optional<Color> color = FindColor_(text.substr(0, slash), depth);
    if (!color || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return color->WithAlpha(color->a * Clamp01(opacity));
  }
  // Theme names come first, so a theme can redefine "white".
  if (const Element* named = Lookup(colors_, text)) {
    return depth < kMaxColorAliases ? FindColor_(named->Get("value"), depth + 1) : std::nullopt;
  }
  if (text == "white") return Color{};
  if (text == "black") return Color{0, 0, 0, 1};
  if (text == "clear") return Color{0, 0, 0, 0};
  return Color::Parse(text);
}

}  // namespace zandrel
