// Where a test or a benchmark finds the scripts of tests/journeys/, to which the build links from beside the content.
#pragma once

#include <string>

#include "engine/base/paths.h"

namespace zandrel {

inline std::string JourneyPath(const std::string& script) { return ContentFolder() + "/../journeys/" + script; }

}  // namespace zandrel
