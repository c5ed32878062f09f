#include "framework/files/txt_model.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/base/data_folder.h"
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

// A file of the player's that can't be read is told, so that the player hears of it whoever catches it.
[[noreturn]] void Unreadable(const UnreadableFileError& failure) {
  TellFailure(failure);
  throw failure;
}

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
  ClearPlaceToWrite_();
  WriteWholeFile(GetFilePath(), text);
}

void LocalFile::AppendLine(std::string_view line) const {
  ClearPlaceToWrite_();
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
    // What reads but makes no sense is kept and named as what can't be read is, or the defaults that follow would take
    // its place unseen. An empty file keeps nothing.
    if (std::ranges::any_of(*lines, [](const std::string& line) { return !line.empty(); })) {
      try {
        SetAside(error.what());
      } catch (const FileError& stays) {
        LogError(stays.what());  // Its defaults are read all the same.
      }
    }
    return false;
  }
}

bool LocalFile::ClearPlace_() const {
  std::error_code error;
  const std::filesystem::file_status status = StatusOf(GetFilePath(), error);
  if (status.type() == std::filesystem::file_type::not_found) return false;
  // Such as a link that leads back to itself, or a folder that may not be searched.
  if (error) Unreadable(UnreadableFileError(GetFilePath(), Format("{0}: {1}", GetFilePath(), error.message())));
  if (std::filesystem::is_regular_file(status)) return true;
  SetAside("not a file");
  return false;
}

void LocalFile::ClearPlaceToWrite_() const {
  if (ClearPlace_() && FindUnreadable(GetFilePath()))
    Unreadable(UnreadableFileError(GetFilePath(), GetFilePath() + " can't be read, so it is not written over"));
}

std::optional<std::vector<std::string>> LocalFile::TryReadLines_() const {
  if (!ClearPlace_()) return std::nullopt;
  try {
    return FileLoader::LoadFile(GetFilePath(), mostBytes_);
  } catch (const UnreadableFileError& failure) {
    Unreadable(failure);
  } catch (const FileError& error) {
    // Removed as it was opened, as some disks answer a file gone that their listing still shows: missing, not damaged.
    if (error.Code() == std::errc::no_such_file_or_directory) return std::nullopt;
    SetAside(error.what());
    return std::nullopt;
  }
}

namespace {

// The names not yet told, one a line.
constexpr std::string_view kUntoldName = "UntoldSetAsideFiles.txt";

struct Untold {
  // The file that they were read from: a test's every start has a data folder of its own.
  std::string Path;
  std::vector<std::string> Names;
};

Untold& UntoldNames() {
  static Untold untold;
  return untold;
}

// Names that can't be kept are still told by this start.
void SaveUntold(const std::vector<std::string>& names) {
  const LocalFile file{std::string(kUntoldName)};
  try {
    if (names.empty()) {
      file.DeleteFile();
    } else {
      file.WriteLines(names);
    }
  } catch (const FileError& error) {
    LogError(Format("Cannot keep the names of the files set aside: {0}", error.what()));
  }
}

// What the file keeps: a name whose copy is gone, or a line that names no file, was never set aside, or was told of by
// a screen of its own, which removed its copies.
std::vector<std::string>& LoadedNames() {
  Untold& untold = UntoldNames();
  const std::string path = AccountDataPath(kUntoldName);
  if (untold.Path == path) return untold.Names;
  untold = {.Path = path, .Names = {}};
  // Reading it may set aside what stands unreadable in its place, which names it first.
  const std::vector<std::string> lines = LocalFile(std::string(kUntoldName)).ReadLines();
  std::vector<std::string> paths;
  for (const std::string& line : lines) paths.push_back(AccountDataPath(line));
  const std::set<std::string> setAside = SetAsideAmong(paths);
  std::set<std::string_view> named;
  bool isChanged = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool isKept = !lines[i].empty() && setAside.contains(paths[i]) && named.insert(lines[i]).second;
    if (isKept) untold.Names.push_back(lines[i]);
    isChanged = isChanged || !isKept;
  }
  if (isChanged) SaveUntold(untold.Names);
  return untold.Names;
}

void ChangeUntold(const std::function<void(std::vector<std::string>&)>& change) {
  std::vector<std::string>& names = LoadedNames();
  const std::vector<std::string> before = names;
  change(names);
  if (names != before) SaveUntold(names);
}

}  // namespace

void LocalFile::SetAside(std::string_view reason) const {
  // The list of names is named once it has been moved aside, since noting a name writes it in its place.
  const bool isUntoldList = name_ == kUntoldName;
  if (!isUntoldList) SetAsideFiles::Add(name_);
  std::string copy;
  try {
    copy = SetAsideAsUnreadable(GetFilePath());
  } catch (const FileError&) {
    SetAsideFiles::Forget(name_);
    throw;
  }
  LogError(Format("Cannot read {0} ({1}); it is kept as {2}.", name_, reason, copy));
  if (isUntoldList) SetAsideFiles::Add(name_);
}

void SetAsideFiles::Add(std::string_view name) {
  ChangeUntold([&](std::vector<std::string>& names) {
    if (std::ranges::find(names, name) == names.end()) names.emplace_back(name);
  });
}

void SetAsideFiles::Forget(std::string_view name) {
  ChangeUntold([&](std::vector<std::string>& names) { std::erase(names, name); });
}

const std::vector<std::string>& SetAsideFiles::Untold() { return LoadedNames(); }

void SetAsideFiles::Told(const std::vector<std::string>& told) {
  ChangeUntold([&](std::vector<std::string>& names) {
    std::erase_if(names, [&](const std::string& name) { return std::ranges::find(told, name) != told.end(); });
  });
}

std::vector<std::string> SetAsideFiles::TakeUntold() {
  std::vector<std::string> names = Untold();
  Told(names);
  return names;
}

void SetAsideFiles::TellElsewhere(const std::function<bool(std::string_view)>& isToldElsewhere) {
  ChangeUntold([&](std::vector<std::string>& names) {
    std::erase_if(names, [&](const std::string& name) { return isToldElsewhere(name); });
  });
}

void SetAsideFiles::Reload() { UntoldNames().Path.clear(); }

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
