/*
 * Listens to the game's log and appends what reaches the chosen level to a time-stamped file.
 * `listener_` doubles as the mark of a running log: while it is set, a second start changes just
 * the level.
 */
#include "tools/battle_log_facade.h"

#include <cstdio>
#include <filesystem>

#include "engine/base/data_folder.h"
#include "framework/log/game_logger.h"
#include "framework/log/loggers.h"
#include "framework/text/format.h"
#include "framework/time/date_time.h"

namespace zandrel {

void BattleLogFacade::StartNewLog(const std::string& folderPath, LogLevelEnum level) {
  if (!listener_) {
    folderPath_ = folderPath;
    // Which makes the folder.
    file_.SetFilePath(folderPath + Format("/{0:yyyyMMdd_HHmmss}_BattleLog.txt", DateTime::Now()));
    listener_.emplace(Callback<LogLevelEnum, std::string_view>(this, &BattleLogFacade::LogMsg_));
    // Written before the new level is set: `level_` is still Trace here, so this line passes the
    // filter in `LogMsg_`.
    LogMsg_(LogLevelEnum::Trace, "StartNewLog");
  }
  SetLevel_(level);
}

void BattleLogFacade::StopLog() {
  // Lowered first, since a level of Error would keep the Trace line "StopLog" out of the file.
  SetLevel_(LogLevelEnum::Trace);
  if (listener_) LogMsg_(LogLevelEnum::Trace, "StopLog");
  listener_.reset();
}

void BattleLogFacade::SetLevel_(LogLevelEnum level) {
  GameLogger::SetLogLevel(level);
  level_ = level;
}

void BattleLogFacade::LogMsg_(LogLevelEnum level, std::string_view message) {
  std::error_code ignored;
  try {
    // If the folder has gone, messages are dropped quietly; the error code keeps a failed lookup
    // from throwing.
    if (level < level_ || !std::filesystem::is_directory(StatusOf(folderPath_, ignored))) return;
    file_.AppendLine(FormatCsvLogMessage(level, message));
    file_.AppendLine("");
  } catch (const std::runtime_error& error) {
    // Not through the log, which would come back here.
    std::fprintf(stderr, "%s\n", error.what());
  }
}

}  // namespace zandrel
