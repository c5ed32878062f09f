/*
 * Writes a test's templates to the data folder and registers them, and picks the shipped templates
 * that can be built alone by searching their XML for uses of one another.
 */
#include "tests/support/test_templates.h"

#include <algorithm>

#include "engine/assets/templates.h"
#include "engine/base/paths.h"
#include "framework/files/files.h"
#include "framework/text/strings.h"

namespace zandrel {

void AddTestTemplates(const std::map<std::string, std::string>& templates) {
  const std::string folder = DataFolder() + "/test-content";
  for (const auto& [key, xml] : templates) WriteWholeFile(folder + "/templates/" + key + ".xml", xml);
  AddTemplateFolder(folder);
}

std::vector<std::string> WholeTemplates() {
  std::map<std::string, std::string> sources;
  for (const std::string& key : TemplateKeys()) {
    const std::string path = ShippedDataPath("templates/" + key + ".xml");
    if (FileExists(path)) sources[key] = ReadWholeFile(path);  // Tests add templates of their own.
  }
  // A second pass, since a template may be used by one whose key comes later.
  std::vector<std::string> keys;
  for (const auto& [key, xml] : sources) {
    // The closing quote matters: a search for the key "card" must not find "card_row".
    const std::string use = "template=\"" + key + "\"";
    const auto usesIt = [&](const auto& other) { return ContainsText(other.second, use); };
    if (!ContainsText(xml, "<Param") || std::ranges::none_of(sources, usesIt)) keys.push_back(key);
  }
  return keys;
}

}  // namespace zandrel
