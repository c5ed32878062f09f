// The name of a player who hasn't chosen one yet.
#pragma once

#include <string>

namespace zandrel {

struct TutorialName {
  static std::string GetName() { return "????"; }
};

}  // namespace zandrel
