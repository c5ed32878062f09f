// The samples that the mutation tests damage, recorded by the local server's log.
#pragma once

#include <string>
#include <vector>

namespace zandrel {

// The lines of a file in tests/soak/corpus/.
std::vector<std::string> CorpusLines(const std::string& name);

}  // namespace zandrel
