/*
 * Reads a text, a settings document or a CSV from disk and throws FileError when the input is
 * missing or malformed. Nothing is cached between calls except the XML settings, which GetValue
 * serves after Load.
 */
#include "framework/legacy/readers.h"

#include <algorithm>
#include <pugixml.hpp>

#include "framework/files/files.h"
#include "framework/text/strings.h"

namespace zandrel {

std::string TextFileReader::ReadContent() const {
  const std::string path = filePath_ + fileName_;
  if (!FileExists(path)) throw FileError(path + " not found");
  return std::string(WithoutByteOrderMark(ReadWholeFile(path)));
}

void XMLParser::Load() {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_file(filePath_.c_str());
  if (!result) throw FileError(filePath_ + ": " + result.description());
  // Cleared only once the document has parsed, so a failed parse leaves the former settings in
  // place.
  settingMap_.clear();
  for (const pugi::xml_node node : document.child("Settings").children("Filed")) {
    const std::string key = node.attribute("key").value();
    if (!settingMap_.emplace(key, node.attribute("value").value()).second) {
      throw FileError(filePath_ + ": the key \"" + key + "\" is repeated");
    }
  }
}

std::vector<std::string> CSVLoader::LoadCSVFile(const std::string& fileName) {
  if (!ContainsText(fileName, ".")) {
    throw FileError("CSVLoader read failed, fileName has no File Extension. FileName: " + fileName);
  }
  if (!FileExists(fileName)) throw FileError("CSVLoader can not find the file to read, FileName: " + fileName);
  std::vector<std::string> lines = FileLoader::LoadFile(fileName);
  // Shipped files lose their empty lines before the blank check, so only lines made of commas can
  // still fail it there.
  if (FileLoader::IsShippedData(fileName)) std::erase(lines, "");

  if (lines.empty()) throw FileError("CSVLoader file content is blank, fileName: " + fileName);
  // Both "" and ",," count as blank; "a,," does not.
  const auto isBlank = [](const std::string& line) { return line.find_first_not_of(',') == std::string::npos; };
  if (std::any_of(lines.begin(), lines.end() - 1, isBlank)) {
    throw FileError("CSVLoader file contains blank lines, fileName: " + fileName);
  }
  // Only a truly empty last line is dropped; one of commas alone is returned to the caller.
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

}  // namespace zandrel
