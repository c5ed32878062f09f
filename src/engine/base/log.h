// The one stream of log lines, and the guard that turns an exception into one of them. Main thread only.
#pragma once

#include <exception>
#include <string_view>

#include "engine/base/callback.h"

namespace zandrel {

enum class LogLevelEnum { Trace, Debug, Info, Warn, Error, Fatal };

void Log(LogLevelEnum level, std::string_view message);
inline void LogInfo(std::string_view message) { Log(LogLevelEnum::Info, message); }
inline void LogWarn(std::string_view message) { Log(LogLevelEnum::Warn, message); }
inline void LogError(std::string_view message) { Log(LogLevelEnum::Error, message); }

// Receives every line for as long as it lives.
class LogListener {
 public:
  explicit LogListener(Callback<LogLevelEnum, std::string_view> onLine);
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;
  ~LogListener();

 private:
  friend void Log(LogLevelEnum, std::string_view);
  Callback<LogLevelEnum, std::string_view> onLine_;
};

// Runs `work`; what it throws is logged as an Error. Returns whether it ran to its end.
template <class Work>
bool Guarded(Work&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    LogError(error.what());
    return false;
  }
}

}  // namespace zandrel
