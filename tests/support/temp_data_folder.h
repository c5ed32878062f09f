// An empty data folder for one test, for tests without an App (which has its own).
#pragma once

#include <string>
#include <string_view>

namespace zandrel {

class TempDataFolder {
 public:
  TempDataFolder();
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;
  ~TempDataFolder();

  const std::string& Path() const { return folder_; }
  std::string PathOf(std::string_view name) const;
  // Makes a file, such as "Table.csv" or "AccountData/Mail.txt", and gives its path.
  std::string Write(std::string_view name, std::string_view content) const;
  std::string Read(std::string_view name) const;

 private:
  std::string previous_;
  std::string folder_;
};

}  // namespace zandrel
