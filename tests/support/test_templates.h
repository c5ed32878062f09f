// Lets a test add templates of its own, written where they are used.
#pragma once

#include <map>
#include <string>

namespace zandrel {

// Takes keys and their XML. Needs an App, in whose data folder the files are kept.
void AddTestTemplates(const std::map<std::string, std::string>& templates);

}  // namespace zandrel
