// Lets a test add templates of its own, written where they are used, and walk those that the game ships.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace zandrel {

// Takes keys and their XML. Needs an App, in whose data folder the files are kept.
void AddTestTemplates(const std::map<std::string, std::string>& templates);

// The keys of the shipped templates that stand whole: a part that takes parameters is left to the templates that use
// it, unless none does.
std::vector<std::string> WholeTemplates();

}  // namespace zandrel
