// Collects what is logged while it lives.
#pragma once

#include <string>
#include <vector>

#include "engine/base/log.h"

namespace zandrel {

class LogCapture {
 public:
  explicit LogCapture(LogLevelEnum lowest = LogLevelEnum::Warn)
      : listener_([this, lowest](LogLevelEnum level, std::string_view line) {
          // The line comes as a view, so a copy is kept.
          if (level >= lowest) lines_.emplace_back(line);
        }) {}

  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
  // Declared after lines_, so it is built last and destroyed first: its callback finds the vector
  // alive.
  LogListener listener_;
};

}  // namespace zandrel
