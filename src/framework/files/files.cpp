#include "framework/files/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <thread>

#include "engine/base/data_folder.h"
#include "engine/base/draft_file.h"
#include "engine/base/folder_walk.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "engine/base/plain_file.h"
#include "engine/base/runs_on_threads.h"
#include "engine/sprites/picture_cache.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;

// The name of the file that tells whether a folder can be written, which is never read.
constexpr std::string_view kProbeName = ".can-save";
// The player's own files' folder, in the data folder.
constexpr std::string_view kAccountDataName = "AccountData";

// What FailMovesAsideWith planted; none while it is 0.
std::atomic<int> movesAsideFault{0};

[[noreturn]] void Fail(const std::string& path, std::error_code error = {errno, std::generic_category()}) {
  throw FileError(path + ": " + error.message(), error);
}

template <class Failure>
std::vector<FailureListener<Failure>*>& Listeners() {
  static std::vector<FailureListener<Failure>*> listeners;
  return listeners;
}

template <class Failure>
void TellListeners(const Failure& failure) {
  // By index, since a listener may add another.
  for (std::size_t i = 0; i < Listeners<Failure>().size(); ++i)
    Guarded([&] { Listeners<Failure>()[i]->Hear(failure); });
}

// Runs `change`, which writes at `path`; whatever stops it is a SaveError, told as it is thrown.
template <class Change>
void Saving(const std::string& path, Change&& change) {
  try {
    change();
  } catch (const SaveError&) {
    throw;
  } catch (const FileError& error) {
    FailToSave(path, error);
  }
}

// A draft that takes a file's place removes what stood there: another user's file is told rather than replaced, as
// every remover of the game's leaves it.
void KeepOthersFile(int folder, const std::string& name, const std::string& path) {
  const FileInPlace found = LookAtFileInPlace(folder, name.c_str());
  if (found.Is == FileInPlace::Kind::Others) FailAsAnotherUsers(path, found.Owner, SaveError::Change::Replace);
}

// What a read meets, as it opens the file or midway through it.
[[noreturn]] void FailToRead(const std::string& path, const std::error_code& error) {
  if (IsUnreadableError(error)) throw UnreadableFileError(path, path + ": " + error.message());
  Fail(path, error);
}

std::string ReadWhole(PlainFileReader& file, const std::string& path, std::size_t mostBytes) {
  std::string bytes;
  char block[16 * 1024];
  for (std::size_t read = sizeof block; read == sizeof block;) {
    read = file.Read(block, sizeof block);
    if (file.Error()) FailToRead(path, file.Error());
    if (read > mostBytes - bytes.size()) throw FileError(Format("{0} holds more than {1} bytes", path, mostBytes));
    bytes.append(block, read);
  }
  return bytes;
}

// Only a plain file is written: whatever else stands in its place, a FIFO, a device or a socket, fails to open, without
// waiting, as a damaged file.
class OpenFile {
 public:
  OpenFile(const std::string& path, int flags) : path_(path) {
    std::error_code error;
    descriptor_ = OpenPlainFile(path, flags, error);
    if (descriptor_ < 0) Fail(path_, error);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(descriptor_); }

  void Write(std::string_view bytes) const {
    while (!bytes.empty()) bytes.remove_prefix(Transferred_(write(descriptor_, bytes.data(), bytes.size())));
  }

 private:
  size_t Transferred_(ssize_t count) const {
    if (count < 0 && errno != EINTR) Fail(path_);
    return count < 0 ? 0 : static_cast<size_t>(count);
  }

  std::string path_;
  int descriptor_ = -1;
};

std::string Under(const std::string& folder, std::string_view name) {
  return folder + (name.starts_with('/') ? "" : "/") + std::string(name);
}

// Only below the data folder and AccountData, which are made only at the start: a save into a folder that was removed
// fails.
void CreateFolderOf(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  std::error_code error;
  if (!folder.empty()) OpenFolder(folder, Missing::Made, Links::Followed, error);
  if (error) Fail(folder, error);
}

// Neither what was set aside, nor a draft or the probe of a folder, of this build or left by an earlier one, is ever
// read.
bool IsNeverRead(std::string_view name) {
  return name.find(".unreadable-") != std::string_view::npos || IsDraftName(name) || name.ends_with(".tmp") ||
         name.starts_with(kProbeName);
}

std::string Joined(std::string_view folder, std::string_view within, std::string_view name) {
  std::string path(folder);
  for (const std::string_view part : {within, name}) {
    if (!part.empty() && !path.empty() && !path.ends_with('/')) path += '/';
    path.append(part);
  }
  return path;
}

// What a search may still read past the first block of each file (kMostSearchedBytes), shared by the threads that look
// at a folder's files.
using ReadBudget = std::atomic<std::ptrdiff_t>;

// Whether what stands at `name` in the open folder `folder`, which `path` names, stands there but can't be read by
// `user` as the game reads it, through a link: a file is read through, since a failing disk may fail only midway, and
// no further than any read of the game's in the player's folder goes; a folder is listed. An empty file of `user`'s
// that its rights let him read holds nothing that a disk could fail on, and is not opened, so that a folder of many
// costs little more than its listing. Past the first block, a file is read only while the search's `budget` lasts.
bool CantRead(int folder, const char* name, const std::string& path, uid_t user, ReadBudget& budget) {
  struct stat found {};
  if (fstatat(folder, name, &found, 0) != 0) return IsUnreadableError(LastSystemError());
  if (S_ISREG(found.st_mode) && found.st_size == 0 && found.st_uid == user && (found.st_mode & S_IRUSR) != 0 &&
      !PlainFileReader::IsOnAFailingDisk(path))
    return false;
  if (S_ISREG(found.st_mode)) {
    PlainFileReader file(folder, name, path);
    char block[16 * 1024];
    for (std::size_t read = 0; read < kMostPlayerFileBytes; read += sizeof block) {
      if (file.Read(block, sizeof block) < sizeof block) break;
      if (budget.fetch_sub(sizeof block, std::memory_order_relaxed) <= 0) break;
    }
    return IsUnreadableError(file.Error());
  }
  if (!S_ISDIR(found.st_mode)) return false;
  const Descriptor listed(openat(folder, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!listed) return IsUnreadableError(LastSystemError());
  bool cant = false;
  WalkFolder(listed.Get(), {.Meet = [](const WalkEntry&) { return WalkStep::Stop; },
                            .Fail =
                                [&](std::string_view, const std::error_code& error) {
                                  cant = IsUnreadableError(error);
                                  return WalkStep::Stop;
                                }});
  return cant;
}

// Empties a folder of what the game wrote there (EmptyOwnFolder), and keeps what stopped it until it is told.
class OwnFolderEmptying {
 public:
  OwnFolderEmptying(std::string_view path, const OwnContent& own) : own_(own) {
    while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
    top_ = path;
  }

  // Every name of the game's is looked at before any is removed: what would stop the emptying, another user's file or
  // folder among them, or what is no plain file, stops it before it has removed anything, so that the cache is left
  // whole rather than part emptied. What stands there meanwhile is looked at again as it is removed.
  void Run() {
    Walk_(Pass::Look);
    if (!fault_) Walk_(Pass::Remove);
    if (othersOwner_) FailAsAnotherUsers(failedAt_, *othersOwner_, SaveError::Change::Remove);
    if (fault_) FailToSave(failedAt_, FileError(reason_, fault_));
  }

 private:
  enum class Pass { Look, Remove };

  void Walk_(Pass pass) {
    pass_ = pass;
    const fs::path whole(top_);
    std::error_code error;
    const Descriptor above = OpenFolder(whole.parent_path().native(), Missing::Fails, Links::Refused, error);
    if (error == std::errc::not_a_directory) {
      FailAtLinkOnTheWay_(whole.parent_path());
    } else if (error && error != std::errc::no_such_file_or_directory) {
      Fail_(whole.parent_path().native() + "/", error);
    } else if (const Descriptor folder = above ? Open_(above.Get(), whole.filename().c_str()) : Descriptor()) {
      const std::error_code ended = WalkFolder(
          folder.Get(),
          {.Meet = [this](const WalkEntry& entry) { return Meet_(entry); },
           .Leave = [this](const WalkEntry& entry) { return Leave_(entry); },
           .Fail = [this](std::string_view within,
                          const std::error_code& cause) { return Fail_(Joined(top_, within, "") + "/", cause); }});
      if (!fault_ && ended) Fail_(top_ + "/", ended);
      if (!fault_ && pass_ == Pass::Remove && !IsRemoved_(above.Get(), whole.filename().c_str(), AT_REMOVEDIR)) {
        const std::error_code cause = LastSystemError();
        Fail_(top_, cause);
      }
    }
  }

  // The folder, or none where there is nothing of the game's to empty.
  Descriptor Open_(int above, const char* name) {
    struct stat found {};
    if (fstatat(above, name, &found, AT_SYMLINK_NOFOLLOW) != 0) {
      const std::error_code cause = LastSystemError();
      if (cause != std::errc::no_such_file_or_directory) Fail_(top_ + "/", cause);
      return {};
    }
    if (S_ISLNK(found.st_mode)) {
      // Removed itself, never followed: what it leads to stays whole.
      if (pass_ == Pass::Remove && !IsRemoved_(above, name, 0)) {
        const std::error_code cause = LastSystemError();
        Fail_(top_, cause);
      }
      return {};
    }
    if (!S_ISDIR(found.st_mode)) {
      if (pass_ == Pass::Remove) LogWarn(top_ + " is left, since it is no folder");
      return {};
    }
    if (found.st_uid != geteuid()) {
      FailAsOthers_(top_, found.st_uid);
      return {};
    }
    Descriptor folder(openat(above, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder) {
      const std::error_code cause = LastSystemError();
      Fail_(top_ + "/", cause);
    }
    return folder;
  }

  // Only what bears one of the game's names is looked at, and nothing stale is left at one to be read as new: a link
  // there is removed itself, never followed, and another user's file, or what is no plain file, at a file's name
  // stops the emptying, left whole. What can't be looked at, in a folder that may be listed but not looked into, may
  // be the game's: that folder can't be emptied.
  WalkStep Meet_(const WalkEntry& entry) {
    const bool isOwnFolder = own_.IsFolder(entry.Within, entry.Name);
    const bool isOwnFile = IsOwnFile_(entry.Within, entry.Name);
    if (!isOwnFolder && !isOwnFile) return WalkStep::Pass;
    const std::string path = Joined(top_, entry.Within, entry.Name);
    const FileInPlace found = LookAtFileInPlace(entry.Folder, entry.Name.data());
    if (found.Is == FileInPlace::Kind::Unknown) return Fail_(path, found.Error);
    if (found.Is == FileInPlace::Kind::Folder) {
      if (!isOwnFolder) return WalkStep::Pass;  // Read as no file.
      return found.Owner == geteuid() ? WalkStep::Enter : FailAsOthers_(path, found.Owner);
    }
    if (found.Is != FileInPlace::Kind::Link && !isOwnFile) return WalkStep::Pass;  // Nothing is read through it.
    if (pass_ == Pass::Look) return Removed_(entry, path, found);
    return Removed_(entry, path, RemoveFileInPlace(entry.Folder, entry.Name.data()));
  }

  // What stands at `path`, the entry's, once it was to be removed, or as it is looked at before.
  WalkStep Removed_(const WalkEntry& entry, const std::string& path, const FileInPlace& removed) {
    switch (removed.Is) {
      case FileInPlace::Kind::Others:
        // Passed over untold: whether the game wrote it is known only of the names given since the scene began, and
        // one given later is told where it is saved.
        if (own_.IsOthersFileForeign && own_.IsOthersFileForeign(entry.Within, FileNameOf_(entry.Name)))
          return WalkStep::Pass;
        return FailAsOthers_(path, removed.Owner);
      case FileInPlace::Kind::NoPlainFile:
        return Fail_(path, std::make_error_code(std::errc::permission_denied), "it is no plain file");
      case FileInPlace::Kind::Folder:
        return WalkStep::Pass;  // Made there meanwhile, by another program.
      default:
        return removed.Error ? Fail_(path, removed.Error) : WalkStep::Pass;
    }
  }

  WalkStep Leave_(const WalkEntry& entry) {
    if (pass_ == Pass::Look || IsRemoved_(entry.Folder, entry.Name.data(), AT_REMOVEDIR)) return WalkStep::Pass;
    const std::error_code cause = LastSystemError();
    return Fail_(Joined(top_, entry.Within, entry.Name), cause);
  }

  // What was set aside is the player's. A draft is the game's own where the file that it was to become is.
  bool IsOwnFile_(std::string_view within, std::string_view name) const {
    if (name.find(".unreadable-") != std::string_view::npos) return false;
    return own_.IsFile(within, FileNameOf_(name));
  }

  // The name of the file that a draft was to become; any other name as it is.
  static std::string_view FileNameOf_(std::string_view name) {
    return IsDraftName(name) ? name.substr(0, name.rfind(".draft-")) : name;
  }

  // A folder that holds something else than what the game wrote stays.
  static bool IsRemoved_(int folder, const char* name, int flags) {
    return unlinkat(folder, name, flags) == 0 || errno == ENOENT ||
           (flags == AT_REMOVEDIR && (errno == ENOTEMPTY || errno == EEXIST));
  }

  // `at` is the path of what could not be removed, whose folder keeps it, or of a folder that could not be emptied,
  // closed by a slash: either names that folder as the failed save's place.
  WalkStep Fail_(std::string at, const std::error_code& error, std::string_view why = {}) {
    reason_ = Format("{0}: {1}", at, why.empty() ? error.message() : std::string(why));
    failedAt_ = std::move(at);
    fault_ = error;
    return WalkStep::Stop;
  }

  // A folder or file of the game's that is another user's, as after a start with other rights, is the player's to mend:
  // nothing of it is removed, and it is named itself, with whose it is.
  WalkStep FailAsOthers_(const std::string& at, uid_t owner) {
    Fail_(at, std::make_error_code(std::errc::permission_denied), "it belongs to another user");
    othersOwner_ = owner;
    return WalkStep::Stop;
  }

  // Nothing is removed through a link on the way to the folder, from where its path is reached (data_folder.h); yet
  // reads follow it, so what the folder holds there would be read as new: the shallowest such link is named as the
  // place. A plain
  // file on the way leaves nothing there to read.
  void FailAtLinkOnTheWay_(const fs::path& on) {
    std::string link;
    for (fs::path at = on; at.has_relative_path() && at.native() != DataFolder(); at = at.parent_path()) {
      struct stat found {};
      if (LookAt(at.native(), found, Links::Refused) == std::error_code() && S_ISLNK(found.st_mode)) link = at.native();
      if (PlaceOf(at.native()).Name == ".") break;  // Held from the start, it is where the path is reached from.
    }
    if (link.empty()) {
      if (pass_ == Pass::Remove) LogWarn(top_ + " is left, since what stands on the way to it is no folder");
      return;
    }
    Fail_(link + "/", std::make_error_code(std::errc::too_many_symbolic_link_levels),
          "it is a link, through which the game removes nothing");
  }

  const OwnContent& own_;
  Pass pass_ = Pass::Look;
  std::string top_;
  std::string failedAt_;
  std::string reason_;
  std::error_code fault_;
  std::optional<uid_t> othersOwner_;  // Where what stopped it is another user's.
};

std::vector<std::string> ShippedLines(const std::string& path, std::size_t mostBytes) {
  std::string text;
  try {
    text = WithoutByteOrderMark(ReadWholeFile(path, mostBytes));
  } catch (const FileError& error) {
    LogWarn(error.what());
  }
  std::erase_if(text, [](char c) { return c == '\r' || c == '\t'; });
  return Split(text, '\n');
}

std::vector<std::string> LocalLines(const std::string& path, std::size_t mostBytes) {
  const std::string text =
      Replace(Replace(WithoutByteOrderMark(ReadWholeFile(path, mostBytes)), "\r\n", "\n"), "\r", "\n");
  std::vector<std::string> lines = Split(text, '\n');
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

// What a copy set aside is named: "<file>.unreadable-N".
struct CopyName {
  std::string_view Of;
  int Number = 0;
};

std::optional<CopyName> CopyNameOf(std::string_view name) {
  constexpr std::string_view kMark = ".unreadable-";
  const std::size_t mark = name.rfind(kMark);
  if (mark == std::string_view::npos) return std::nullopt;
  const std::string_view number = name.substr(mark + kMark.size());
  int copy = 0;
  const auto [end, fault] = std::from_chars(number.data(), number.data() + number.size(), copy);
  if (fault != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return CopyName{.Of = name.substr(0, mark), .Number = copy};
}

// None where it can't be listed.
std::vector<FolderEntry> ListedFolder(const fs::path& folder) {
  std::error_code error;
  const Descriptor opened = OpenFolder(folder, Missing::Fails, Links::Followed, error);
  return opened ? ListFolder(opened.Get(), error) : std::vector<FolderEntry>();
}

// Those of at least so many files in one folder are looked at on several threads.
constexpr std::size_t kManyFiles = 4096;

// The path of the first of `names`, in the open folder `folder`, that `user` can't read (CantRead), as `pathOf` names
// it: on several threads where they are many, so that a folder of many files costs little more than its listing.
std::optional<std::string> FirstUnreadable(int folder, const std::vector<std::string>& names,
                                           const std::function<std::string(const std::string&)>& pathOf, uid_t user,
                                           ReadBudget& budget) {
  std::vector<char> cant(names.size(), 0);
  InRunsOnThreads(names.size(), names.size() < kManyFiles ? 1 : std::thread::hardware_concurrency(),
                  [&](std::size_t i) {
                    cant[i] = CantRead(folder, names[i].c_str(), pathOf(names[i]), user, budget);
                    return !cant[i];
                  });
  const auto first = std::ranges::find(cant, 1);
  return first != cant.end() ? std::optional(pathOf(names[first - cant.begin()])) : std::nullopt;
}

// What FindUnreadable answers of `path`. With `drafts`, the same walk removes the drafts left there, and goes on to
// its end once the place is found. Where `path` is not walked, it is no folder that the walk could open.
std::optional<std::string> SearchFolder(const std::string& path, LeftDrafts* drafts) {
  if (IsNeverRead(fs::path(path).filename().native())) return std::nullopt;
  // The folders that the game makes are its own: one that a link leads to is listed, not walked, lest it lead back.
  struct stat found {};
  const bool isWalked =
      !LookAt(path, found) && S_ISDIR(found.st_mode) && !LookAt(path, found, Links::Refused) && !S_ISLNK(found.st_mode);
  ReadBudget budget(kMostSearchedBytes);
  if (!isWalked) {
    const FolderPlace place = PlaceOf(path);
    return CantRead(place.Folder, place.Name.c_str(), path, geteuid(), budget) ? std::optional(path) : std::nullopt;
  }
  std::error_code error;
  const Descriptor top = OpenFolder(path, Missing::Fails, Links::Followed, error);
  if (!top) return IsUnreadableError(error) ? std::optional(path) : std::nullopt;
  // What stands deeper than a path can name, in a nest that no game made, is named by the folder at the nest's top, in
  // which it is found again; a path that could not be is never made, lest each of a nest's files cost its depth.
  const auto named = [&](std::string_view within, std::string_view name) {
    if (path.size() + within.size() + name.size() + 2 < PATH_MAX) return Joined(path, within, name);
    return Joined(path, within.substr(0, within.find('/')), "");
  };
  // None of the game's files, nor a draft of one, stands deeper than the game names one (MayHoldNamedFiles): there, a
  // nest that no game made is passed over, however deep it goes, so that it costs the start no more than that depth.
  const std::string placed = PlaceOf(path).Name;
  const std::string_view above = placed == "." ? std::string_view() : std::string_view(placed);
  const auto nameBytes = [&](std::string_view within, std::string_view name) {
    return Joined(above, within, name).size();
  };
  const uid_t user = geteuid();
  std::optional<std::string> place;
  const auto foundAt = [&](std::string at) {
    place = std::move(at);
    return drafts ? WalkStep::Pass : WalkStep::Stop;
  };
  // The files of the folder being listed, looked at once it is listed whole, and the folder itself where its listing
  // failed after them.
  std::vector<std::string> unlooked;
  std::optional<std::string> failedAfter;
  WalkFolder(top.Get(), {.Meet =
                             [&](const WalkEntry& entry) {
                               if (drafts && drafts->Meet(entry)) return WalkStep::Pass;
                               const bool isNeverRead = IsNeverRead(entry.Name);
                               if (entry.Kind == EntryKind::Folder) {
                                 const std::size_t bytes = nameBytes(entry.Within, entry.Name);
                                 if (!MayHoldNamedFiles(bytes)) return WalkStep::Pass;
                                 if (!isNeverRead) return WalkStep::Enter;
                                 // Of what is never read, only the drafts left below it are looked for.
                                 if (drafts) drafts->RemoveBelow(entry, bytes);
                               }
                               if (!place && !isNeverRead && entry.Kind != EntryKind::Other)
                                 unlooked.emplace_back(entry.Name);
                               return WalkStep::Pass;
                             },
                         .Listed =
                             [&](int folder, std::string_view within) {
                               std::optional<std::string> found = FirstUnreadable(
                                   folder, unlooked, [&](const std::string& name) { return named(within, name); }, user,
                                   budget);
                               unlooked.clear();
                               if (!found) found = std::exchange(failedAfter, std::nullopt);
                               failedAfter.reset();
                               return found ? foundAt(std::move(*found)) : WalkStep::Pass;
                             },
                         .Fail =
                             [&](std::string_view within, const std::error_code& error) {
                               if (place || !IsUnreadableError(error)) return WalkStep::Pass;
                               if (unlooked.empty()) return foundAt(named(within, ""));
                               failedAfter = named(within, "");
                               return WalkStep::Pass;
                             },
                         .PassesEmptyFolders = true});
  return place;
}

}  // namespace

[[noreturn]] void FailToSave(const std::string& path, const FileError& error) {
  const std::optional<std::string> removed = RemovedHeldFolderOf(path);
  const SaveError failure = removed ? SaveError::InRemovedFolder(*removed, error.what(), error.Code())
                                    : SaveError(fs::path(path).parent_path().string(), error.what(), error.Code());
  TellFailure(failure);
  throw failure;
}

[[noreturn]] void FailAsAnotherUsers(const std::string& path, uid_t owner, SaveError::Change change) {
  const SaveError failure = SaveError::OfAnotherUser(path, owner, change);
  TellFailure(failure);
  throw failure;
}

namespace {

// Another user's file or folder at `name` in the open folder `folder`, a link not followed: whose it is.
std::optional<uid_t> OtherUserAt(int folder, const char* name) {
  const FileInPlace found = LookAtFileInPlace(folder, name);
  const bool isOthers =
      found.Is == FileInPlace::Kind::Others || (found.Is == FileInPlace::Kind::Folder && found.Owner != geteuid());
  return isOthers ? std::optional(found.Owner) : std::nullopt;
}

std::optional<uid_t> OtherUserAt(const std::string& path) {
  const FolderPlace place = PlaceOf(path);
  return OtherUserAt(place.Folder, place.Name.c_str());
}

}  // namespace

bool IsAnotherUsers(const std::string& path) { return OtherUserAt(path).has_value(); }

void KeepAnotherUsers(const std::string& path, SaveError::Change change) {
  if (const std::optional<uid_t> owner = OtherUserAt(path)) FailAsAnotherUsers(path, *owner, change);
}

void TellFailure(const SaveError& failure) { TellListeners(failure); }
void TellFailure(const UnreadableFileError& failure) { TellListeners(failure); }

template <class Failure>
FailureListener<Failure>::FailureListener(Callback<const Failure&> onFailure) : onFailure_(std::move(onFailure)) {
  Listeners<Failure>().push_back(this);
}

template <class Failure>
FailureListener<Failure>::~FailureListener() {
  std::erase(Listeners<Failure>(), this);
}

template class FailureListener<SaveError>;
template class FailureListener<UnreadableFileError>;

SaveError SaveError::InRemovedFolder(std::string folder, const std::string& reason, std::error_code code) {
  SaveError failure(std::move(folder), reason, code);
  failure.isInRemovedFolder_ = true;
  return failure;
}

SaveError SaveError::OfAnotherUser(std::string path, uid_t owner, Change change) {
  passwd entry{};
  passwd* found = nullptr;
  std::vector<char> names(16 * 1024);
  const bool isNamed = getpwuid_r(owner, &entry, names.data(), names.size(), &found) == 0 && found != nullptr;
  std::string user = isNamed ? std::string(found->pw_name) : std::to_string(owner);
  SaveError failure(path, Format("{0}: it belongs to another user, {1}", path, user),
                    std::make_error_code(std::errc::permission_denied));
  failure.owner_ = std::move(user);
  failure.change_ = change;
  return failure;
}

SaveFault SaveError::Fault() const {
  if (isInRemovedFolder_) return SaveFault::FolderRemoved;
  if (!owner_.empty()) return SaveFault::OthersFile;
  const std::error_condition condition = Code().default_error_condition();
  if (condition == std::errc::no_space_on_device || condition == std::error_condition(EDQUOT, std::generic_category()))
    return SaveFault::NoSpace;
  if (condition == std::errc::read_only_file_system) return SaveFault::ReadOnly;
  if (condition == std::errc::permission_denied || condition == std::errc::operation_not_permitted)
    return SaveFault::NoRight;
  return SaveFault::Other;
}

std::string SaveError::SystemWords() const { return Code() ? Code().message() : what(); }

bool CanSaveIn(const std::string& folder) {
  // Under a name of its own that only a draft has, so that whatever another program left at a name blocks the probe no
  // more than it blocks a record.
  const std::string probe = FreshDraftPath(Under(folder, kProbeName));
  try {
    WriteWholeFile(probe, "Saving works.\n");
    DeleteFileIfExist(probe);
    return true;
  } catch (const SaveError&) {
    return false;
  }
}

std::optional<std::string> RemoveLeftDraftsAndFindUnreadable() {
  LeftDrafts drafts;
  std::optional<std::string> unreadable = SearchFolder(AccountDataPath(""), &drafts);
  const int removed = drafts.Removed() + RemoveLeftDrafts(DataFolder()) + picture_cache::RemoveLeftDrafts();
  if (removed > 0) LogInfo(Format("Removed {0} drafts that a game killed as it saved had left", removed));
  return unreadable;
}

void HoldAccountDataFolder() { HoldFolderInDataFolder(kAccountDataName); }

std::string AccountDataFolder() { return Under(DataFolder(), kAccountDataName); }
std::string AccountDataPath(std::string_view name) { return Under(AccountDataFolder(), name); }
std::string ShippedDataPath(std::string_view name) { return Under(ContentFolder(), name); }

bool FileExists(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(StatusOf(path, error));
}

std::string ReadWholeFile(const std::string& path, std::size_t mostBytes) {
  PlainFileReader file(path);
  return ReadWhole(file, path, mostBytes);
}

bool FileExistsAt(int folder, const std::string& name, Links links) {
  struct stat found {};
  return fstatat(folder, name.c_str(), &found, links == Links::Refused ? AT_SYMLINK_NOFOLLOW : 0) == 0 &&
         S_ISREG(found.st_mode);
}

std::string ReadWholeFileAt(int folder, const std::string& name, const std::string& path, std::size_t mostBytes) {
  PlainFileReader file(folder, name.c_str(), path);
  return ReadWhole(file, path, mostBytes);
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
  Saving(path, [&] {
    CreateFolderOf(path);
    const FolderPlace place = PlaceOf(path);
    KeepOthersFile(place.Folder, place.Name, path);
    if (const std::error_code error = WriteThroughDraftAt(place.Folder, place.Name, {bytes})) Fail(path, error);
  });
}

void DeleteFileIfExist(const std::string& path) {
  const FolderPlace place = PlaceOf(path);
  DeleteFileIfExistAt(place.Folder, place.Name, path);
}

void EmptyOwnFolder(const std::string& path, const OwnContent& own) { OwnFolderEmptying(path, own).Run(); }

void WriteWholeFileAt(int folder, const std::string& name, const std::string& path, std::string_view bytes) {
  Saving(path, [&] {
    KeepOthersFile(folder, name, path);
    if (const std::error_code error = WriteThroughDraftAt(folder, name, {bytes})) Fail(path, error);
  });
}

void DeleteFileIfExistAt(int folder, const std::string& name, const std::string& path) {
  Saving(path, [&] {
    const FileInPlace removed = RemoveFileInPlace(folder, name.c_str());
    if (removed.Is == FileInPlace::Kind::Others) FailAsAnotherUsers(path, removed.Owner, SaveError::Change::Remove);
    if (removed.Is == FileInPlace::Kind::NoPlainFile)
      throw FileError(path + ": it is no plain file", std::make_error_code(std::errc::permission_denied));
    if (removed.Error) Fail(path, removed.Error);
  });
}

std::string FreeUnreadablePath(const std::string& path) {
  for (int copy = 1;; ++copy) {
    std::string free = Format("{0}.unreadable-{1}", path, copy);
    std::error_code error;
    if (!fs::exists(StatusOf(free, error, Links::Refused))) return free;
  }
}

std::string SetAsideAsUnreadable(const std::string& path) {
  std::string copy = FreeUnreadablePath(path);
  Saving(path, [&] {
    if (const int fault = movesAsideFault; fault != 0) Fail(path, {fault, std::generic_category()});
    const FolderPlace from = PlaceOf(path);
    const FolderPlace to = PlaceOf(copy);
    // Its folder is the game's, so a move would take another user's file or folder from its place unseen.
    if (const std::optional<uid_t> owner = OtherUserAt(from.Folder, from.Name.c_str()))
      FailAsAnotherUsers(path, *owner, SaveError::Change::Replace);
    if (renameat(from.Folder, from.Name.c_str(), to.Folder, to.Name.c_str()) != 0) Fail(path);
  });
  return copy;
}

void FailMovesAsideWith(int error) { movesAsideFault = error; }

std::vector<std::string> UnreadableCopiesOf(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  const std::string fileName = fs::path(path).filename().string();
  std::vector<std::pair<int, std::string>> copies;
  for (const FolderEntry& entry : ListedFolder(folder)) {
    if (const std::optional<CopyName> copy = CopyNameOf(entry.Name); copy && copy->Of == fileName)
      copies.emplace_back(copy->Number, (folder / entry.Name).string());
  }
  std::ranges::sort(copies);
  std::vector<std::string> paths;
  for (auto& [copy, each] : copies) paths.push_back(std::move(each));
  return paths;
}

std::set<std::string> SetAsideAmong(const std::vector<std::string>& paths) {
  std::map<fs::path, std::vector<const std::string*>> byFolder;
  for (const std::string& path : paths) byFolder[fs::path(path).parent_path()].push_back(&path);
  std::set<std::string> setAside;
  for (const auto& [folder, inFolder] : byFolder) {
    std::set<std::string, std::less<>> copied;
    for (const FolderEntry& entry : ListedFolder(folder)) {
      if (const std::optional<CopyName> copy = CopyNameOf(entry.Name)) copied.emplace(copy->Of);
    }
    for (const std::string* path : inFolder) {
      if (copied.contains(fs::path(*path).filename().native())) setAside.insert(*path);
    }
  }
  return setAside;
}

std::optional<std::string> FindUnreadable(const std::string& path) { return SearchFolder(path, nullptr); }

std::vector<std::string> FileLoader::LoadFile(const std::string& path, std::size_t mostBytes) {
  return IsShippedData(path) ? ShippedLines(path, mostBytes) : LocalLines(path, mostBytes);
}

bool FileLoader::IsShippedData(const std::string& path) { return path.starts_with(ContentFolder() + "/"); }

std::string LocalDataLoader::LoadFirstLine(const std::string& path) {
  std::vector<std::string> lines = LoadFile(path);
  if (lines.empty()) throw FileError(path + " has no line");
  return std::move(lines.front());
}

void LocalDataSaver::SetFilePath(const std::string& filePath) {
  Saving(filePath, [&] { CreateFolderOf(filePath); });
  filePath_ = filePath;
  replacesFile_ = false;
}

void LocalDataSaver::CreateFile(const std::string& filePath) {
  SetFilePath(filePath);
  replacesFile_ = true;
}

void LocalDataSaver::AppendLine(std::string_view text) { Write_(std::string(text) + '\n'); }

void LocalDataSaver::DeleteFileIfExist() {
  CheckFilePath_();
  zandrel::DeleteFileIfExist(filePath_);
}

void LocalDataSaver::Write_(std::string_view bytes) {
  CheckFilePath_();
  if (!replacesFile_) {
    return Saving(filePath_, [&] { OpenFile(filePath_, O_WRONLY | O_CREAT | O_APPEND).Write(bytes); });
  }
  WriteWholeFile(filePath_, bytes);
  replacesFile_ = false;
}

void LocalDataSaver::CheckFilePath_() const {
  if (filePath_.empty()) throw FileError("filePath is null");
}

}  // namespace zandrel
