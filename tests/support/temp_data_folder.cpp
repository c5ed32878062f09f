/*
 * Points the program's data folder at a new, uniquely named temporary one, and on destruction puts
 * the former path back and deletes the folder with all it holds.
 */
#include "tests/support/temp_data_folder.h"

#include <filesystem>

#include "engine/base/paths.h"
#include "framework/files/files.h"
#include "framework/random/random.h"

namespace zandrel {

TempDataFolder::TempDataFolder()
    : previous_(DataFolder()), folder_(std::filesystem::temp_directory_path() / ("zandrel-" + NewGuid())) {
  std::filesystem::create_directory(folder_);
  SetDataFolder(folder_);
}

TempDataFolder::~TempDataFolder() {
  // Put back before the removal, so that the data folder never names a deleted one.
  SetDataFolder(previous_);
  // With an error code a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string TempDataFolder::PathOf(std::string_view name) const { return folder_ + "/" + std::string(name); }

std::string TempDataFolder::Write(std::string_view name, std::string_view content) const {
  WriteWholeFile(PathOf(name), content);
  return PathOf(name);
}

std::string TempDataFolder::Read(std::string_view name) const { return ReadWholeFile(PathOf(name)); }

}  // namespace zandrel
