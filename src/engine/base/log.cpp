/*
 * Passes a log line to the registered listeners, oldest first.
 */
#include "engine/base/log.h"

#include <vector>

namespace zandrel {
namespace {

// Made at first use, so a listener with static lifetime can register from its constructor, and the
// list then outlives it.
std::vector<LogListener*>& Listeners() {
  static std::vector<LogListener*> listeners;
  return listeners;
}

}  // namespace

void Log(LogLevelEnum level, std::string_view message) {
  // By index, since a listener may add another.
  for (std::size_t i = 0; i < Listeners().size(); ++i) Listeners()[i]->onLine_(level, message);
}

LogListener::LogListener(Callback<LogLevelEnum, std::string_view> onLine) : onLine_(std::move(onLine)) {
  Listeners().push_back(this);
}

LogListener::~LogListener() { std::erase(Listeners(), this); }

}  // namespace zandrel
