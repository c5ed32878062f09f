#include "framework/files/txt_model.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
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

// What tells a file from another put in its place since, as by its player: none where nothing stands there.
struct FileStamp {
  dev_t Device = 0;
  ino_t Number = 0;
  off_t Size = 0;
  std::int64_t Written = 0;
  std::int64_t Changed = 0;

  bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat found {};
  if (LookAt(path, found, Links::Refused)) return std::nullopt;
  constexpr std::int64_t kNanoseconds = 1'000'000'000;
  return FileStamp{.Device = found.st_dev,
                   .Number = found.st_ino,
                   .Size = found.st_size,
                   .Written = found.st_mtim.tv_sec * kNanoseconds + found.st_mtim.tv_nsec,
                   .Changed = found.st_ctim.tv_sec * kNanoseconds + found.st_ctim.tv_nsec};
}

// A damaged file that could not be set aside as it was read, which stays in its place until it has been: its name, why
// it is damaged, and the file that stood there then.
struct KeptInPlace {
  std::string Name;
  std::string Reason;
  FileStamp Stamp;
};

// By path, since each data folder has its own.
std::map<std::string, KeptInPlace>& KeptInPlaceFiles() {
  static std::map<std::string, KeptInPlace> files;
  return files;
}

// Why the file at `path` is damaged, where it still stands as it was when it could not be set aside; anything else in
// its place since is read as any file.
std::optional<std::string> KeptInPlaceReason(const std::string& path) {
  const auto kept = KeptInPlaceFiles().find(path);
  if (kept == KeptInPlaceFiles().end()) return std::nullopt;
  if (StampOf(path) == kept->second.Stamp) return kept->second.Reason;
  KeptInPlaceFiles().erase(kept);
  return std::nullopt;
}

}  // namespace

std::string LocalFile::GetFilePath() const { return AccountDataPath(name_); }
bool LocalFile::CheckFileIsExist() const { return FileExists(GetFilePath()); }

void LocalFile::DeleteFile() const {
  SetAsideIfKeptInPlace_();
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
    KeptInPlaceFiles().erase(GetFilePath());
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
        // Its defaults are read all the same; but it stays in its place, and nothing writes over it or removes it until
        // it has been set aside.
        LogError(stays.what());
        if (const std::optional<FileStamp> stamp = StampOf(GetFilePath()))
          KeptInPlaceFiles()[GetFilePath()] = {.Name = name_, .Reason = error.what(), .Stamp = *stamp};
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
  SetAsideIfKeptInPlace_();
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
    // Removed as it was opened, as some disks answer a file gone that their listing still shows, or its folder with it:
    // missing, not damaged.
    if (IsMissingError(error.Code())) return std::nullopt;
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
  // A copy set aside before and not yet told is told still.
  const bool wasUntold =
      !isUntoldList && std::ranges::find(SetAsideFiles::Untold(), name_) != SetAsideFiles::Untold().end();
  if (!isUntoldList) SetAsideFiles::Add(name_);
  std::string copy;
  try {
    copy = SetAsideAsUnreadable(GetFilePath());
  } catch (const FileError&) {
    if (!wasUntold) SetAsideFiles::Forget(name_);
    throw;
  }
  KeptInPlaceFiles().erase(GetFilePath());
  LogError(Format("Cannot read {0} ({1}); it is kept as {2}.", name_, reason, copy));
  if (isUntoldList) SetAsideFiles::Add(name_);
}

void LocalFile::SetAsideIfKeptInPlace_() const {
  if (const std::optional<std::string> reason = KeptInPlaceReason(GetFilePath())) SetAside(*reason);
}

bool LocalFile::SetAsideThoseKeptInPlace() {
  std::vector<std::string> names;
  for (auto kept = KeptInPlaceFiles().begin(); kept != KeptInPlaceFiles().end();) {
    // Those of another data folder, as a test's earlier one, are no longer the player's.
    if (AccountDataPath(kept->second.Name) != kept->first) {
      kept = KeptInPlaceFiles().erase(kept);
      continue;
    }
    names.push_back(kept->second.Name);
    ++kept;
  }
  try {
    for (const std::string& name : names) LocalFile(name).SetAsideIfKeptInPlace_();
  } catch (const FileError&) {
    return false;
  }
  return true;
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
