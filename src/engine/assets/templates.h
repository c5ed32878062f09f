// Builds trees of objects from the XML templates that docs/templates.md describes.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zandrel {

class Object;

// A fault in a template, the theme or a data asset. The message names file, line and widget.
class TemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Builds the template `key` ("store/chest_info") under `parent`, or as a root of the scene. The whole tree stands
// before any of its components wakes. A template is read and checked once, at its first use.
Object& Instantiate(std::string_view key, Object* parent = nullptr);

// The same for a template given as text, which is read anew each time.
Object& InstantiateXml(std::string_view xml, Object* parent = nullptr);

bool HasTemplate(std::string_view key);

// Every template's key, sorted.
std::vector<std::string> TemplateKeys();

// Makes `view="name"` attach a component. Answers true, so that it can initialise a static.
bool RegisterComponent(std::string_view name, void (*attach)(Object&));

// Adds a folder with its own templates/, theme/ and data/ beside the game's content, as tests do.
void AddTemplateFolder(const std::string& folder);

}  // namespace zandrel
