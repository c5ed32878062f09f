#include "tests/soak/corpus.h"

#include <fstream>
#include <stdexcept>

namespace zandrel {

std::vector<std::string> CorpusLines(const std::string& name) {
  const std::string file = __FILE__;
  const std::string path = file.substr(0, file.rfind('/') + 1) + "corpus/" + name;
  std::ifstream stream(path);
  if (!stream) throw std::runtime_error("Cannot read " + path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(stream, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

}  // namespace zandrel
