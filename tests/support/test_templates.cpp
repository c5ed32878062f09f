#include "tests/support/test_templates.h"

#include "engine/assets/templates.h"
#include "engine/base/paths.h"
#include "framework/files/files.h"

namespace zandrel {

void AddTestTemplates(const std::map<std::string, std::string>& templates) {
  const std::string folder = DataFolder() + "/test-content";
  for (const auto& [key, xml] : templates) WriteWholeFile(folder + "/templates/" + key + ".xml", xml);
  AddTemplateFolder(folder);
}

}  // namespace zandrel
