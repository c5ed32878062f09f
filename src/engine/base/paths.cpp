/*
 * Works out the content and data folders at first use and keeps them, the data folder replaceable.
 */
#include "engine/base/paths.h"

#include <cstdlib>
#include <filesystem>

namespace zandrel {
namespace {

std::string DefaultDataFolder() {
  // An empty variable counts as unset.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/zandrel";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/zandrel";
}

std::string& CurrentDataFolder() {
  static std::string folder = DefaultDataFolder();
  return folder;
}

}  // namespace

const std::string& ContentFolder() {
  // Follows the program's own link, so the working directory doesn't matter: /opt/game/bin/zandrel
  // gives /opt/game/content.
  static const std::string folder =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
  return folder;
}

const std::string& DataFolder() { return CurrentDataFolder(); }

void SetDataFolder(std::string folder) { CurrentDataFolder() = std::move(folder); }

}  // namespace zandrel
