#include "engine/base/folder_walk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/data_folder.h"
#include "engine/base/runs_on_threads.h"

namespace zandrel {
namespace {

class FolderMoved : public std::error_category {
 public:
  const char* name() const noexcept override { return "folder walk"; }
  std::string message(int) const override { return "the folder moved while it was walked"; }
};

// Which folder it is, wherever it stands.
using FolderId = std::pair<dev_t, ino_t>;

// The folder whose listings are counted, for tests.
std::mutex countedMutex;
FolderId counted{};
int listingsCounted = 0;

void CountListing(const FolderId& id) {
  const std::lock_guard lock(countedMutex);
  if (id == counted) ++listingsCounted;
}

std::string Joined(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && !name.empty() && !path.ends_with('/')) path += '/';
  return path.append(name);
}

EntryKind KindOf(int folder, const dirent64& entry) {
  switch (entry.d_type) {
    case DT_REG:
      return EntryKind::File;
    case DT_DIR:
      return EntryKind::Folder;
    case DT_LNK:
      return EntryKind::Link;
    case DT_UNKNOWN:
      break;
    default:
      return EntryKind::Other;
  }
  struct stat found {};
  if (fstatat(folder, entry.d_name, &found, AT_SYMLINK_NOFOLLOW) != 0) return EntryKind::Unknown;
  if (S_ISREG(found.st_mode)) return EntryKind::File;
  if (S_ISDIR(found.st_mode)) return EntryKind::Folder;
  return S_ISLNK(found.st_mode) ? EntryKind::Link : EntryKind::Other;
}

// Opens the folder `name` in the open `folder` to be listed, with `flags` added, without marking it read where it is
// this user's: a look is no use of what it holds, and the mark on a folder not read for a day costs more than its look.
// Another user's folder is opened as before, marked.
int OpenToList(int folder, const char* name, int flags) {
  const int opened = openat(folder, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOATIME | flags);
  if (opened >= 0 || errno != EPERM) return opened;
  return openat(folder, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC | flags);
}

// The folders that a walk keeps open above the one that it is in, its top among them, so that coming back to one to
// walk its next folder costs no look-up.
constexpr std::size_t kMostHeld = 4;
// Of at least so many folders to enter in one folder, a walk that passes over empty ones looks for them on several
// threads.
constexpr std::size_t kManyFolders = 1024;

// Whether the folder `name` in the open `folder` is a folder that holds nothing, opened as the walk opens one: false
// too where that can't be told, which leaves it to the walk, as any other.
bool IsEmptyFolder(int folder, const char* name) {
  const Descriptor opened(OpenToList(folder, name, O_NOFOLLOW));
  if (!opened) return false;
  alignas(dirent64) char buffer[1024];
  for (;;) {
    const ssize_t size = getdents64(opened.Get(), buffer, sizeof buffer);
    if (size == 0) return true;
    if (size < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    for (ssize_t at = 0; at < size;) {
      const auto& entry = *reinterpret_cast<const dirent64*>(buffer + at);
      at += entry.d_reclen;
      const std::string_view entryName = entry.d_name;
      if (entryName != "." && entryName != "..") return false;
    }
  }
}

// Takes the empty folders out of `names`, folders in the open `folder`, each looked at on one of a few threads, which
// open one folder at a time.
void TakeOutEmptyFolders(int folder, std::vector<std::string>& names) {
  std::vector<char> isEmpty(names.size(), 0);
  InRunsOnThreads(names.size(), std::thread::hardware_concurrency(), [&](std::size_t i) {
    isEmpty[i] = IsEmptyFolder(folder, names[i].c_str());
    return true;
  });
  std::size_t kept = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (!isEmpty[i]) names[kept++] = std::move(names[i]);
  }
  names.resize(kept);
}

class Walk {
 public:
  explicit Walk(const FolderVisit& visit) : visit_(visit) {}

  std::error_code Run(int top) {
    Descriptor folder(OpenToList(top, ".", 0));
    if (!folder) return Failed_("", LastSystemError());
    if (!Enter_(folder.Get(), "")) return ended_;
    current_ = std::move(folder);
    while (!isStopped_ && !levels_.empty()) {
      if (levels_.back().Unwalked.empty()) {
        if (levels_.size() == 1 || !GoUp_()) break;
      } else {
        GoDown_();
      }
    }
    return ended_;
  }

 private:
  struct Level {
    FolderId Id;
    std::string Name;                   // In the folder above it.
    std::size_t WithinAbove = 0;        // The length of the path of the folder above it.
    std::vector<std::string> Unwalked;  // Its folders still to walk, the next last.
    Descriptor Held;                    // Its folder, while the walk is below it, where it is kept open.
  };

  // Takes up the open `folder` as the level below the last, and lists it; false when it is not walked, since it can't
  // be looked at or is already being walked.
  bool Enter_(int folder, std::string name) {
    struct stat found {};
    if (fstat(folder, &found) != 0) {
      Failed_(name, LastSystemError());
      return false;
    }
    const FolderId id{found.st_dev, found.st_ino};
    if (!walked_.insert(id).second) return false;  // Mounted again below itself.
    const std::size_t withinAbove = within_.size();
    if (!within_.empty()) within_ += '/';
    within_ += name;
    levels_.push_back({id, std::move(name), withinAbove, {}});
    CountListing(id);
    List_(folder);
    if (!isStopped_ && visit_.Listed && visit_.Listed(folder, within_) == WalkStep::Stop) isStopped_ = true;
    return true;
  }

  // Meets each entry of the open folder of the level below, and keeps the folders to enter.
  void List_(int folder) {
    std::vector<std::string>& unwalked = levels_.back().Unwalked;
    for (;;) {
      const ssize_t size = getdents64(folder, buffer_.data(), buffer_.size());
      if (size == 0) break;
      if (size < 0) {
        if (errno == EINTR) continue;
        Failed_("", LastSystemError());
        break;
      }
      for (ssize_t at = 0; at < size;) {
        const auto& entry = *reinterpret_cast<const dirent64*>(buffer_.data() + at);
        at += entry.d_reclen;
        const std::string_view name = entry.d_name;
        if (name == "." || name == "..") continue;
        const EntryKind kind = KindOf(folder, entry);
        const WalkStep step = visit_.Meet({.Folder = folder, .Name = name, .Kind = kind, .Within = within_});
        if (step == WalkStep::Stop) {
          isStopped_ = true;
          return;
        }
        if (step == WalkStep::Enter && kind == EntryKind::Folder) unwalked.emplace_back(name);
      }
    }
    if (visit_.PassesEmptyFolders && unwalked.size() >= kManyFolders) TakeOutEmptyFolders(folder, unwalked);
    std::ranges::reverse(unwalked);
  }

  void GoDown_() {
    std::string name = std::move(levels_.back().Unwalked.back());
    levels_.back().Unwalked.pop_back();
    Descriptor below(OpenToList(current_.Get(), name.c_str(), O_NOFOLLOW));
    if (!below) {
      // Gone since it was listed, or no longer a folder, as a link put in its place.
      if (errno != ENOENT && errno != ENOTDIR && errno != ELOOP) Failed_(name, LastSystemError());
      return;
    }
    if (!Enter_(below.Get(), std::move(name))) return;
    Hold_(levels_.size() - 2);
    current_ = std::move(below);
  }

  // The walk goes down from the level `index`, which is the current one: its folder is kept open where the walk is to
  // come back to it, the top always, a folder of folders still to walk, or one to leave, a few at most. Of more, the
  // one nearest the top but the top is let go of, to be reached by ".." again.
  void Hold_(std::size_t index) {
    Level& level = levels_[index];
    if (index > 0 && level.Unwalked.empty() && !visit_.Leave) return;
    level.Held = std::move(current_);
    if (++held_ <= kMostHeld) return;
    const auto farthest = std::ranges::find_if(levels_.begin() + 1, levels_.end(),
                                               [](const Level& each) { return static_cast<bool>(each.Held); });
    farthest->Held = Descriptor();
    --held_;
  }

  // Back to the folder of the nearest level above with more to do: the one above, where the walk leaves each folder,
  // else the nearest with folders still to walk, or the top, past those that have none, which are left as they are.
  // That folder, kept open or else reached by ".." level by level, each the one that the walk came down from, must
  // hold the folder that the walk went down into from it.
  bool GoUp_() {
    std::size_t to = levels_.size() - 2;
    while (!visit_.Leave && to > 0 && levels_[to].Unwalked.empty()) --to;
    Level left;
    if (Descriptor above = std::move(levels_[to].Held)) {
      --held_;
      while (levels_.size() > to + 1) left = Left_();
      if (!Holds_(above.Get(), left)) return Moved_();
      current_ = std::move(above);
    } else {
      while (levels_.size() > to + 1) {
        left = Left_();
        Descriptor up(openat(current_.Get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!up || Id_(up.Get()) != levels_.back().Id || !Holds_(up.Get(), left)) return Moved_();
        current_ = std::move(up);
      }
    }
    if (visit_.Leave &&
        visit_.Leave({.Folder = current_.Get(), .Name = left.Name, .Kind = EntryKind::Folder, .Within = within_}) ==
            WalkStep::Stop)
      isStopped_ = true;
    return !isStopped_;
  }

  // The last level, which the walk leaves.
  Level Left_() {
    Level left = std::move(levels_.back());
    levels_.pop_back();
    walked_.erase(left.Id);
    within_.resize(left.WithinAbove);
    if (left.Held) --held_;
    return left;
  }

  static bool Holds_(int folder, const Level& below) {
    struct stat found {};
    return fstatat(folder, below.Name.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0 &&
           FolderId{found.st_dev, found.st_ino} == below.Id;
  }

  bool Moved_() {
    ended_ = FolderMovedError();
    return false;
  }

  static FolderId Id_(int folder) {
    struct stat found {};
    if (fstat(folder, &found) != 0) return {};
    return {found.st_dev, found.st_ino};
  }

  // Of `name` in the folder of the last level, or of that folder where it is empty: its path is made only for a visit
  // that is told of failures, lest each failure of a walk that isn't cost the walk's depth.
  std::error_code Failed_(std::string_view name, const std::error_code& error) {
    if (visit_.Fail && visit_.Fail(Joined(within_, name), error) == WalkStep::Stop) {
      isStopped_ = true;
      ended_ = error;
    }
    return ended_;
  }

  const FolderVisit& visit_;
  std::vector<Level> levels_;
  std::set<FolderId> walked_;  // The folders of the levels.
  Descriptor current_;         // The folder of the last level.
  std::size_t held_ = 0;       // Of the levels above it.
  std::string within_;         // Its path from the top.
  std::vector<char> buffer_ = std::vector<char>(32 << 10);
  bool isStopped_ = false;
  std::error_code ended_;
};

}  // namespace

std::error_code WalkFolder(int top, const FolderVisit& visit) { return Walk(visit).Run(top); }

std::error_code FolderMovedError() {
  static const FolderMoved category;
  return {1, category};
}

void CountListingsOf(const std::string& path) {
  struct stat found {};
  const std::lock_guard lock(countedMutex);
  counted = stat(path.c_str(), &found) == 0 ? FolderId{found.st_dev, found.st_ino} : FolderId{};
  listingsCounted = 0;
}

int ListingsCounted() {
  const std::lock_guard lock(countedMutex);
  return listingsCounted;
}

std::error_code RemoveFolder(const std::string& path, Links links) {
  std::string_view trimmed = path;
  while (trimmed.size() > 1 && trimmed.ends_with('/')) trimmed.remove_suffix(1);
  const std::filesystem::path whole(trimmed);
  const std::string name = whole.filename().native();
  std::error_code error;
  const Descriptor above = OpenFolder(whole.parent_path().native(), Missing::Fails, links, error);
  if (!above) return error == std::errc::no_such_file_or_directory ? std::error_code() : error;
  const auto remove = [](int folder, const char* name, int flags) {
    return unlinkat(folder, name, flags) == 0 || errno == ENOENT ? std::error_code() : LastSystemError();
  };
  const Descriptor top(openat(above.Get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!top) {
    if (errno == ENOENT) return {};
    return errno == ENOTDIR || errno == ELOOP ? remove(above.Get(), name.c_str(), 0) : LastSystemError();
  }
  std::error_code fault;
  const auto removed = [&](const WalkEntry& entry, int flags) {
    fault = remove(entry.Folder, entry.Name.data(), flags);
    return fault ? WalkStep::Stop : WalkStep::Pass;
  };
  const std::error_code ended =
      WalkFolder(top.Get(), {.Meet =
                                 [&](const WalkEntry& entry) {
                                   return entry.Kind == EntryKind::Folder ? WalkStep::Enter : removed(entry, 0);
                                 },
                             .Leave = [&](const WalkEntry& entry) { return removed(entry, AT_REMOVEDIR); },
                             .Fail = [](std::string_view, const std::error_code&) { return WalkStep::Stop; }});
  if (ended || fault) return ended ? ended : fault;
  return remove(above.Get(), name.c_str(), AT_REMOVEDIR);
}

}  // namespace zandrel
