// The files behind templates: finds them in the content folders, parses each once and indexes the theme.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/element.h"

namespace zandrel {

// Files found by key in one subfolder of every content folder.
class Shelf {
 public:
  void AddFolder(const std::string& folder, std::string_view subfolder);
  bool Has(std::string_view key) const { return files_.contains(key); }
  std::vector<std::string> Keys() const;
  // The file's root element, or null for an unknown key. It lives as long as the program.
  const Element* Find(std::string_view key);

 private:
  struct File {
    std::string Path;
    std::string ShownPath;
    std::optional<Element> Root;
  };

  std::map<std::string, File, std::less<>> files_;
};

class Library {
 public:
  static Library& Get();

  void AddFolder(const std::string& folder);

  Shelf& Templates() { return templates_; }
  Shelf& Data() { return data_; }
  const Element* FindStyle(std::string_view name) const;
  const Element* FindClip(std::string_view name) const;
  std::optional<Color> FindColor(std::string_view text) const;

 private:
  using Index = std::map<std::string, Element, std::less<>>;

  Library();
  void AddToTheme_(const Element& theme);
  std::optional<Color> FindColor_(std::string_view text, int depth) const;

  std::vector<std::string> folders_;
  Shelf templates_;
  Shelf data_;
  Index colors_;
  Index styles_;
  Index clips_;
};

}  // namespace zandrel
