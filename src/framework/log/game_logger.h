// The game's logging entry. It writes to the engine's log stream, as LogError and its kin do, so the battle log and the
// attached loggers see the lines of both. A scene starts with no logger attached.
#pragma once

#include <string_view>

#include "engine/base/log.h"

namespace zandrel {

struct GameLogger {
  static void Log(LogLevelEnum level, std::string_view message) { zandrel::Log(level, message); }

  // Detaches every logger and lets every level through again.
  static void Initialize();
  static void SetLogLevel(LogLevelEnum level);
  static void AttachConsoleLogger();
  static void AttachFileLogger();  // Appends to AccountData/GameLog.txt.
};

}  // namespace zandrel
