#include "tests/support/test_templates.h"

#include "engine/assets/templates.h"
#include "engine/base/paths.h"
#include "framework/files/files.h"

namespace zandrel {

TestTemplates::TestTemplates() : folder_(DataFolder() + "/test-content") {}

void TestTemplates::Add(const std::string& key, std::string_view xml) const {
  WriteWholeFile(folder_ + "/templates/" + key + ".xml", xml);
  AddTemplateFolder(folder_);
}

}  // namespace zandrel
