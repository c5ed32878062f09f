#include "engine/base/data_folder.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <mutex>
#include <utility>

#include "engine/base/folder_walk.h"
#include "engine/base/paths.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// Pictures are read and kept on a thread of their own.
std::mutex heldMutex;
std::string heldFolder;
int heldDescriptor = -1;
// The folder in it that is held as it is (HoldFolderInDataFolder), by its name, and its descriptor once one of its own
// has opened.
std::string heldInName;
Descriptor heldIn;
// Whether a link stood at its name when it was held: the player's own folder elsewhere, which is never made in its
// place once gone.
bool isHeldInLink = false;

// The part of `path` below `folder`, without its leading slashes, if it lies there; "" for the folder itself.
bool IsUnder(std::string_view path, std::string_view folder, std::string_view& below) {
  if (folder.empty() || !path.starts_with(folder)) return false;
  below = path.substr(folder.size());
  if (!below.empty() && below.front() != '/' && !folder.ends_with('/')) return false;
  while (below.starts_with('/')) below.remove_prefix(1);
  return true;
}

// Opens the folder held in the data folder where none has opened yet, never through a link at its name, making it first
// where it is missing and `missing` says so. Called holding heldMutex.
void OpenHeldIn(Missing missing) {
  if (heldIn || heldInName.empty() || heldDescriptor < 0) return;
  const char* name = heldInName.c_str();
  heldIn = Descriptor(openat(heldDescriptor, name, kFolderFlags | O_NOFOLLOW));
  if (!heldIn && errno == ENOENT && missing == Missing::Made && !isHeldInLink &&
      (mkdirat(heldDescriptor, name, 0777) == 0 || errno == EEXIST))
    heldIn = Descriptor(openat(heldDescriptor, name, kFolderFlags | O_NOFOLLOW));
}

// The held descriptor that `path` is reached from, the folder held in the data folder's where it lies there and one has
// opened, and the part of `path` below it; -1 where it lies under no held folder. `neverMade` is the first name below
// it where that is never made, the link that stood at the held folder's name. Called holding heldMutex.
int HeldStartOf(std::string_view path, Missing missing, std::string_view& below, std::string_view& neverMade) {
  std::string_view within;
  if (heldDescriptor < 0 || !IsUnder(path, heldFolder, below)) return -1;
  if (heldInName.empty() || !IsUnder(below, heldInName, within)) return heldDescriptor;
  OpenHeldIn(missing);
  if (!heldIn) {
    if (isHeldInLink) neverMade = heldInName;
    return heldDescriptor;
  }
  below = within;
  return heldIn.Get();
}

// Whether the folder of `descriptor` was removed: no links left, or a failure to look at it that a file system answers
// only for what is gone (ENOENT, as some FUSE ones do, or ESTALE, as NFS does). Any other, such as a disk that fails,
// is not taken for it: the save is told by its own cause.
bool IsRemoved(int descriptor) {
  struct stat found {};
  if (fstat(descriptor, &found) != 0) return errno == ENOENT || errno == ESTALE;
  return found.st_nlink == 0;
}

// Where the walk down to a folder begins: a descriptor of a held folder, of the data folder by its name, or of the root
// or the working folder, the names below it, and the first of them where it is never made.
Descriptor OpenStart(const std::string& path, Missing missing, std::string_view& below, std::string& neverMade,
                     std::error_code& error) {
  {
    const std::lock_guard lock(heldMutex);
    std::string_view unmade;
    const int held = HeldStartOf(path, missing, below, unmade);
    neverMade = unmade;
    if (held >= 0) {
      // A descriptor of its own, whose listing doesn't move the held one's.
      Descriptor start(openat(held, ".", kFolderFlags));
      if (!start) error = LastSystemError();
      return start;
    }
  }
  if (const std::string& data = DataFolder(); IsUnder(path, data, below)) {
    // Held by none, it is made as it is everywhere else.
    if (missing == Missing::Made) fs::create_directories(data, error);
    Descriptor start(open(data.c_str(), kFolderFlags));
    if (!start) error = LastSystemError();
    return start;
  }
  below = path;
  Descriptor start(open(path.starts_with('/') ? "/" : ".", kFolderFlags));
  if (!start) error = LastSystemError();
  return start;
}

fs::file_type TypeOf(mode_t mode) {
  if (S_ISREG(mode)) return fs::file_type::regular;
  if (S_ISDIR(mode)) return fs::file_type::directory;
  if (S_ISLNK(mode)) return fs::file_type::symlink;
  if (S_ISFIFO(mode)) return fs::file_type::fifo;
  if (S_ISSOCK(mode)) return fs::file_type::socket;
  if (S_ISBLK(mode)) return fs::file_type::block;
  if (S_ISCHR(mode)) return fs::file_type::character;
  return fs::file_type::unknown;
}

}  // namespace

Descriptor::Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  if (this != &other) {
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = std::exchange(other.descriptor_, -1);
  }
  return *this;
}

Descriptor::~Descriptor() {
  if (descriptor_ >= 0) close(descriptor_);
}

void HoldDataFolderAt(const std::string& folder, int descriptor) {
  const std::lock_guard lock(heldMutex);
  heldFolder = folder;
  heldDescriptor = descriptor;
  heldInName.clear();
  heldIn = {};
  isHeldInLink = false;
}

void LetGoOfDataFolder(int descriptor) {
  const std::lock_guard lock(heldMutex);
  if (descriptor < 0 || descriptor != heldDescriptor) return;
  heldFolder.clear();
  heldDescriptor = -1;
  heldInName.clear();
  heldIn = {};
  isHeldInLink = false;
}

// A link at its name, the player's own folder elsewhere, is saved in through it, and once gone is never made in its
// place: each save there fails by its cause until the link is back.
void HoldFolderInDataFolder(std::string_view name) {
  const std::lock_guard lock(heldMutex);
  if (heldDescriptor < 0) return;
  // One held already is never taken again by its name, which may be another's since.
  if (heldInName != name) {
    heldInName = name;
    heldIn = {};
    struct stat found {};
    isHeldInLink =
        fstatat(heldDescriptor, heldInName.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(found.st_mode);
  }
  OpenHeldIn(Missing::Made);
}

std::optional<std::string> RemovedHeldFolderOf(const std::string& path) {
  const std::lock_guard lock(heldMutex);
  std::string_view below;
  std::string_view within;
  if (heldDescriptor < 0 || !IsUnder(path, heldFolder, below)) return std::nullopt;
  if (IsRemoved(heldDescriptor)) return heldFolder;
  if (heldIn && IsUnder(below, heldInName, within) && IsRemoved(heldIn.Get())) return heldFolder + "/" + heldInName;
  return std::nullopt;
}

FolderPlace PlaceOf(const std::string& path) {
  const std::lock_guard lock(heldMutex);
  std::string_view below;
  std::string_view neverMade;
  const int held = HeldStartOf(path, Missing::Fails, below, neverMade);
  if (held < 0) return {AT_FDCWD, path};
  return {held, below.empty() ? std::string(".") : std::string(below)};
}

bool MayHoldNamedFiles(std::size_t nameBytes) { return nameBytes + std::string_view("/x").size() < PATH_MAX; }

Descriptor OpenFolder(const std::string& path, Missing missing, Links links, std::error_code& error) {
  error.clear();
  std::string_view below;
  std::string neverMade;
  Descriptor folder = OpenStart(path, missing, below, neverMade, error);
  const int flags = kFolderFlags | (links == Links::Refused ? O_NOFOLLOW : 0);
  while (folder && !below.empty()) {
    const std::size_t end = below.find('/');
    const std::string name(below.substr(0, end));
    below.remove_prefix(end == std::string_view::npos ? below.size() : end + 1);
    if (name.empty() || name == ".") continue;
    const bool isMade = name != std::exchange(neverMade, {});
    Descriptor next(openat(folder.Get(), name.c_str(), flags));
    if (!next && errno == ENOENT && missing == Missing::Made && isMade) {
      // Another may make it meanwhile.
      if (mkdirat(folder.Get(), name.c_str(), 0777) == 0 || errno == EEXIST)
        next = Descriptor(openat(folder.Get(), name.c_str(), flags));
    }
    if (!next) {
      error = LastSystemError();
      return {};
    }
    folder = std::move(next);
  }
  return folder;
}

std::vector<FolderEntry> ListFolder(int folder, std::error_code& error) {
  std::vector<FolderEntry> entries;
  error = WalkFolder(folder, {.Meet =
                                  [&](const WalkEntry& entry) {
                                    entries.push_back({std::string(entry.Name)});
                                    return WalkStep::Pass;
                                  },
                              .Fail = [](std::string_view, const std::error_code&) { return WalkStep::Stop; }});
  return entries;
}

std::error_code LookAt(const std::string& path, struct stat& found, Links links) {
  const FolderPlace place = PlaceOf(path);
  if (fstatat(place.Folder, place.Name.c_str(), &found, links == Links::Refused ? AT_SYMLINK_NOFOLLOW : 0) != 0)
    return LastSystemError();
  return {};
}

fs::file_status StatusOf(const std::string& path, std::error_code& error, Links links) {
  struct stat found {};
  error = LookAt(path, found, links);
  if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
    return fs::file_status(fs::file_type::not_found);
  if (error) return fs::file_status(fs::file_type::none);
  return fs::file_status(TypeOf(found.st_mode), static_cast<fs::perms>(found.st_mode & 07777));
}

}  // namespace zandrel
