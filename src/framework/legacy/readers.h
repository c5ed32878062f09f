// Strict readers for tools: they throw on whatever is amiss. The game's own files go through framework/files.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace zandrel {

// The folder and the name are joined as they are, without a separator.
class TextFileReader {
 public:
  TextFileReader() = default;
  TextFileReader(std::string path, std::string name) : filePath_(std::move(path)), fileName_(std::move(name)) {}

  void SetFilePath(std::string path) { filePath_ = std::move(path); }
  void SetFileName(std::string name) { fileName_ = std::move(name); }
  std::string ReadContent() const;

 private:
  std::string filePath_;
  std::string fileName_;
};

// Reads <Settings><Filed key="..." value="..."/></Settings>.
class XMLParser {
 public:
  void SetFilePath(std::string filePath) { filePath_ = std::move(filePath); }
  void Load();
  const std::string& GetValue(const std::string& key) const { return settingMap_.at(key); }

 private:
  std::string filePath_;
  std::map<std::string, std::string> settingMap_;
};

struct CSVLoader {
  // The lines, header included. A line of nothing but commas is an error anywhere but at the end.
  static std::vector<std::string> LoadCSVFile(const std::string& fileName);
};

}  // namespace zandrel
