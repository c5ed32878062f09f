// Where log lines can go, the forms they take, and a reader for log files.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "framework/files/files.h"

namespace zandrel {

using LogMessageFormatter = std::string (*)(LogLevelEnum level, std::string_view message);

std::string FormatCsvLogMessage(LogLevelEnum level, std::string_view message);      // [03/14/02:05:09:042],[WARN],text
std::string FormatDefaultLogMessage(LogLevelEnum level, std::string_view message);  // [03/14/02:05:09:042] [WARN]  text
std::string FormatColorLogMessage(LogLevelEnum level, std::string_view message);    // The text in terminal colours.

class Logger {
 public:
  virtual ~Logger() = default;

  void SetLogLevel(LogLevelEnum level) { logLevel_ = level; }
  void SetActive(bool isActive) { isActive_ = isActive; }
  void SetMessageFormatter(LogMessageFormatter formatter) { logMessageFormatter_ = formatter; }
  void Log(LogLevelEnum level, std::string_view message);

 private:
  virtual void LogMessageImp_(LogLevelEnum level, const std::string& line) = 0;

  LogLevelEnum logLevel_ = LogLevelEnum::Trace;
  LogMessageFormatter logMessageFormatter_ = FormatCsvLogMessage;
  bool isActive_ = true;
};

// Warnings and worse go to the standard error stream, the rest to standard output.
class EngineConsoleLogger : public Logger {
 private:
  void LogMessageImp_(LogLevelEnum level, const std::string& line) override;
};

class FileLogger : public Logger {
 public:
  void SetFilePath(const std::string& filePath) { localDataSaver_.SetFilePath(filePath); }

 private:
  void LogMessageImp_(LogLevelEnum, const std::string& line) override { localDataSaver_.AppendLine(line); }

  LocalDataSaver localDataSaver_;
};

class LoggerHandler {
 public:
  void AddLogger(std::unique_ptr<Logger> logger);
  void SetGlobalLevelEnum(LogLevelEnum level);
  void SetMessageFormatter(LogMessageFormatter formatter);
  void Log(LogLevelEnum level, std::string_view message);

 private:
  LogLevelEnum globalLogLevelEnum_ = LogLevelEnum::Trace;
  std::vector<std::unique_ptr<Logger>> loggers_;
};

class LogFileReader {
 public:
  void SetLogFilePath(std::string filePath) { filePath_ = std::move(filePath); }
  std::vector<std::string> ReadContent() const;
  std::vector<std::string> ReadContentByLevel(LogLevelEnum level) const;  // Lines with the level's name anywhere.

 private:
  std::string filePath_;
};

}  // namespace zandrel
