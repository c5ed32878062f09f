// Copies the game's log into a file of its own while the harness runs.
#pragma once

#include <optional>
#include <string>

#include "engine/base/log.h"
#include "framework/files/files.h"

namespace zandrel {

class BattleLogFacade {
 public:
  // A log that is running keeps its file and takes the new level, as does the game's log.
  void StartNewLog(const std::string& folderPath, LogLevelEnum level);
  void StopLog();

 private:
  void SetLevel_(LogLevelEnum level);
  void LogMsg_(LogLevelEnum level, std::string_view message);

  std::string folderPath_;
  LocalDataSaver file_;
  LogLevelEnum level_ = LogLevelEnum::Trace;
  std::optional<LogListener> listener_;
};

}  // namespace zandrel
