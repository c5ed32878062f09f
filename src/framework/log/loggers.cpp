/*
 * Passes log lines to the attached loggers, which filter, format and write them. The first call of
 * Handler() creates one lasting LoggerHandler together with the listener that feeds it, and the
 * GameLogger functions act on that handler. A line goes from the listener through
 * LoggerHandler::Log to each Logger, whose subclass does the writing. A separate reader loads log
 * files and picks lines by level name.
 */
#include "framework/log/loggers.h"

#include <cstdio>

#include "engine/base/checked.h"
#include "framework/log/game_logger.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "framework/time/date_time.h"

namespace zandrel {
namespace {

struct LevelStyle {
  const char* Name;
  const char* Foreground;
  const char* Background;
};

// Indexed by the value of LogLevelEnum, so the order has to follow that enum. ReadContentByLevel
// searches for the same names.
constexpr LevelStyle kLevelStyles[] = {
    {"TRACE", "37m", "46m"}, {"DEBUG", "34m", ""},    {"INFO", "32m", ""},
    {"WARN", "33m", ""},     {"ERROR", "37m", "41m"}, {"FATAL", "37m", "45m"},
};

std::string Timestamp() { return DateTime::Now().ToString("[MM/dd/hh:mm:ss:fff]"); }
std::string LevelTag(LogLevelEnum level) { return Format("[{0}]", At(kLevelStyles, level).Name); }

struct AttachedLoggers {
  // Logging never fails its caller, who is often handling an error already.
  void Write(LogLevelEnum level, std::string_view message) {
    try {
      Handler.Log(level, message);
    } catch (const FileError& error) {
      // Written to stderr directly, because a logged error would come back to Write and could fail
      // in the same way again.
      std::fprintf(stderr, "%s\n", error.what());
    }
  }

  LoggerHandler Handler;
  // Declared after Handler, so that the handler exists before the listener that writes to it.
  LogListener Listener{{this, &AttachedLoggers::Write}};
};

// Never destroyed: lines may still be logged while the process ends.
LoggerHandler& Handler() {
  static auto* attached = new AttachedLoggers;
  return attached->Handler;
}

}  // namespace

std::string FormatCsvLogMessage(LogLevelEnum level, std::string_view message) {
  return Format("{0},{1},{2}", Timestamp(), LevelTag(level), message);
}

std::string FormatDefaultLogMessage(LogLevelEnum level, std::string_view message) {
  // The tag is padded to seven characters, the width of [ERROR], so that the texts line up at
  // every level.
  return Format("{0} {1,-7} {2}", Timestamp(), LevelTag(level), message);
}

std::string FormatColorLogMessage(LogLevelEnum level, std::string_view message) {
  const LevelStyle& style = At(kLevelStyles, level);
  return Format("\x1b[{0}\x1b[{1}{2}\x1b[0m", style.Background, style.Foreground, message);
}

void Logger::Log(LogLevelEnum level, std::string_view message) {
  // The formatter runs just for lines that pass, so a muted level costs no timestamp.
  if (isActive_ && level >= logLevel_) LogMessageImp_(level, logMessageFormatter_(level, message));
}

void EngineConsoleLogger::LogMessageImp_(LogLevelEnum level, const std::string& line) {
  std::fprintf(level < LogLevelEnum::Warn ? stdout : stderr, "%s\n", line.c_str());
}

void LoggerHandler::AddLogger(std::unique_ptr<Logger> logger) {
  // A logger attached after the global level was set follows it too; a level it had before is
  // overwritten.
  logger->SetLogLevel(globalLogLevelEnum_);
  loggers_.push_back(std::move(logger));
}

void LoggerHandler::SetGlobalLevelEnum(LogLevelEnum level) {
  globalLogLevelEnum_ = level;
  for (const auto& logger : loggers_) logger->SetLogLevel(level);
}

void LoggerHandler::SetMessageFormatter(LogMessageFormatter formatter) {
  // Reaches the loggers attached so far. One added later keeps its own formatter.
  for (const auto& logger : loggers_) logger->SetMessageFormatter(formatter);
}

void LoggerHandler::Log(LogLevelEnum level, std::string_view message) {
  for (const auto& logger : loggers_) logger->Log(level, message);
}

std::vector<std::string> LogFileReader::ReadContent() const {
  if (filePath_.empty()) throw FileError("log file not found, filePath:");
  return FileLoader::LoadFile(filePath_);
}

std::vector<std::string> LogFileReader::ReadContentByLevel(LogLevelEnum level) const {
  std::vector<std::string> lines = ReadContent();
  std::erase_if(lines, [&](const std::string& line) { return !ContainsText(line, At(kLevelStyles, level).Name); });
  return lines;
}

// Assigning a fresh handler destroys the loggers but leaves the listener in place, so loggers
// attached afterwards receive lines again.
void GameLogger::Initialize() { Handler() = {}; }
void GameLogger::SetLogLevel(LogLevelEnum level) { Handler().SetGlobalLevelEnum(level); }
void GameLogger::AttachConsoleLogger() { Handler().AddLogger(std::make_unique<EngineConsoleLogger>()); }

void GameLogger::AttachFileLogger() {
  auto logger = std::make_unique<FileLogger>();
  logger->SetFilePath(AccountDataPath("GameLog.txt"));
  Handler().AddLogger(std::move(logger));
}

}  // namespace zandrel
