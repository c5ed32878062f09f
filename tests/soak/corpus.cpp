#include "tests/soak/corpus.h"

#include <fstream>
#include <stdexcept>

#include "engine/base/paths.h"

namespace zandrel {

std::vector<std::string> CorpusLines(const std::string& name) {
  // Not beside __FILE__: a cached object keeps the folder of the checkout that first compiled it.
  const std::string path = ContentFolder() + "/../soak-corpus/" + name;
  std::ifstream stream(path);
  if (!stream) throw std::runtime_error("Cannot read " + path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(stream, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

}  // namespace zandrel
