#include "framework/files/txt_model.h"

#include <filesystem>

#include "engine/base/log.h"
#include "framework/files/encryption.h"
#include "framework/files/files.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

// Shows the JSON codec a value as the record {"Items": list}, or {"Items": [value]} when it is not a list itself.
class ItemsWrapper {
 public:
  explicit ItemsWrapper(ValueRef value) : value_(value) {}

  void VisitFields(ValueVisitor& visitor) {
    visitor.VisitFields("Items", {IsList_() ? value_ : ValueRef(this, &kListOfOne)});
  }
  bool LacksValue() const { return !IsList_() && !hasValue_; }

 private:
  bool IsList_() const { return value_.Type->Kind == ValueKind::List; }

  static void ShowOnce_(void* wrapper, ValueVisitor& visitor) {
    auto& self = *static_cast<ItemsWrapper*>(wrapper);
    if (!std::exchange(self.hasValue_, true)) visitor.VisitElement(self.value_);
  }

  static constexpr ValueType kListOfOne{
      .Kind = ValueKind::List, .Visit = ShowOnce_, .Add = ShowOnce_, .Clear = [](void*) {}};

  ValueRef value_;
  bool hasValue_ = false;
};

}  // namespace

std::string LocalFile::GetFilePath() const { return AccountDataPath(name_); }
bool LocalFile::CheckFileIsExist() const { return FileExists(GetFilePath()); }

void LocalFile::DeleteFile() const {
  if (ClearPlace_()) DeleteFileIfExist(GetFilePath());
}

std::vector<std::string> LocalFile::ReadLines() const { return TryReadLines_().value_or(std::vector<std::string>()); }

void LocalFile::WriteLines(const std::vector<std::string>& lines) const {
  std::string text;
  for (const std::string& line : lines) text.append(line).push_back('\n');
  ClearPlace_();
  WriteWholeFile(GetFilePath(), text);
}

void LocalFile::AppendLine(std::string_view line) const {
  ClearPlace_();
  LocalDataSaver saver;
  saver.SetFilePath(GetFilePath());
  saver.AppendLine(line);
}

bool LocalFile::TryParseFirstLine(const Callback<const std::string&>& parse) const {
  const std::optional<std::vector<std::string>> lines = TryReadLines_();
  if (!lines) return false;
  try {
    if (lines->empty()) throw FileError(GetFilePath() + " has no line");
    parse(lines->front());
    return true;
  } catch (const std::exception& error) {
    LogError("Cannot analyze " + name_ + " file.");
    LogError(error.what());
    return false;
  }
}

bool LocalFile::ClearPlace_() const {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(GetFilePath(), error);
  if (!std::filesystem::exists(status)) return false;
  if (std::filesystem::is_regular_file(status)) return true;
  SetAside("not a file");
  return false;
}

std::optional<std::vector<std::string>> LocalFile::TryReadLines_() const {
  if (!ClearPlace_()) return std::nullopt;
  try {
    return FileLoader::LoadFile(GetFilePath());
  } catch (const FileError& error) {
    SetAside(error.what());
    return std::nullopt;
  }
}

void LocalFile::SetAside(std::string_view reason) const {
  const std::string copy = SetAsideAsUnreadable(GetFilePath());
  LogError(Format("Cannot read {0} ({1}); it is kept as {2}.", name_, reason, copy));
  SetAsideFiles::Add(name_);
}

std::string detail::EncodeLine(ValueRef value, FileForm form) {
  if (form == FileForm::Bare) return value.IsScalar() ? value.ToPlainText() : ToJson(value);
  ItemsWrapper wrapper(value);
  const std::string json = ToJson(wrapper);
  return form == FileForm::EncryptedItems ? EncryptionTool::Encrypt(json) : json;
}

void detail::DecodeLine(const std::string& line, ValueRef value, FileForm form) {
  if (form == FileForm::Bare) return value.IsScalar() ? value.ParsePlainText(line) : ReadJson(line, value);
  ItemsWrapper wrapper(value);
  ReadJson(form == FileForm::EncryptedItems ? EncryptionTool::Decrypt(line) : line, wrapper);
  if (wrapper.LacksValue()) throw JsonError("JSON: \"Items\" holds no record");
}

}  // namespace zandrel
