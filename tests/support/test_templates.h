// Lets a test add templates of its own, written where they are used.
#pragma once

#include <string>
#include <string_view>

namespace zandrel {

// Needs an App, in whose data folder the files are kept.
class TestTemplates {
 public:
  TestTemplates();
  void Add(const std::string& key, std::string_view xml) const;

 private:
  std::string folder_;
};

}  // namespace zandrel
