// The player's data folder as the game holds it. Once the App holds the folder's lock, every path under the folder is
// reached from the descriptor that the lock keeps, not by its name: a folder moved aside while the game runs is still
// the one that it reads and saves, where it went, and a save into a folder that was removed fails with its cause,
// rather than making a new folder in its place. The data folder is made only at the start (FolderLock), and so is the
// one folder in it that is held as it is (the player's records). The paths that the player and the log are told stay
// those that he knows. Where no folder is held, as in a test without an App or for a folder that can't be opened, a
// path is reached by its name, as any other.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace zandrel {

// What the last call into the system failed with, as its errno says.
inline std::error_code LastSystemError() { return {errno, std::generic_category()}; }

// An open descriptor, closed with it.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  Descriptor(Descriptor&& other) noexcept;
  Descriptor& operator=(Descriptor&& other) noexcept;
  ~Descriptor();

  explicit operator bool() const { return descriptor_ >= 0; }
  int Get() const { return descriptor_; }

 private:
  int descriptor_ = -1;
};

// Set once the App holds `folder` (the data folder by the name that it was given) through `descriptor`, which stays
// the App's; let go of before the App closes it. Any thread may then reach the folder through it.
void HoldDataFolderAt(const std::string& folder, int descriptor);
// Only while the hold is still through `descriptor`: one that another took, before it or since, stays.
void LetGoOfDataFolder(int descriptor);
// Holds the folder `name` in the held data folder as the data folder is held, until that is let go of: made now where
// it is missing, then reached from a descriptor of its own, so that it is saved where it was moved and, once removed,
// is never made again. Where no folder of its own stands there now, but a link or a file, it is held once a path under
// it reaches one, and until then reached as any folder below the data folder.
void HoldFolderInDataFolder(std::string_view name);

// The held data folder by its name, where `path` lies under it and the folder itself was removed while it was held, as
// its descriptor tells: no links left, or, on a file system that can no longer look at a folder removed (some FUSE
// ones, NFS), that failure; removed, or moved to another file system, which copies it and removes it. Else the folder
// held in it, where `path` lies under that one and it was removed. Nothing can be made in it again, so no save there
// ever works, and a folder that stands at its name since is another, which is not taken in its place lest its files mix
// with what the game holds. None otherwise.
std::optional<std::string> RemovedHeldFolderOf(const std::string& path);

// Where a path is reached: `Name`, relative to the folder of the descriptor `Folder`, or to the working folder where
// that is AT_FDCWD. For the *at calls: openat, mkdirat, renameat, unlinkat, fstatat, utimensat.
struct FolderPlace {
  int Folder = AT_FDCWD;
  std::string Name;
};
// A path under the held data folder, relative to its descriptor, or to that of the folder held in it where it lies
// there ("." for the folder itself); any other as it is.
FolderPlace PlaceOf(const std::string& path);
// Whether a folder whose name, as PlaceOf gives it, is `nameBytes` long may hold a file that the game names by its
// path: the system takes a name only shorter than PATH_MAX, so a folder whose own leaves no room for one below it holds
// none, nor do the folders below it, however deep they go.
bool MayHoldNamedFiles(std::size_t nameBytes);

// Whether a folder below the data folder that is missing is made (only below it, and below the folder held in it: those
// are made at the start alone), and whether a link is followed where a folder should be.
enum class Missing { Fails, Made };
enum class Links { Followed, Refused };

// The folder at `path`, open to be listed or to reach what it holds (O_RDONLY | O_DIRECTORY, closed on exec), or none
// with `error` set. It is reached one name at a time, from the held data folder where `path` lies under it, and
// otherwise from the data folder, the root or the working folder by their names, holding one descriptor at a time on
// the way down however deep it stands. Each missing folder is made first where `missing` says so; where links are
// refused, a link at any name on the way down fails it as no folder (ENOTDIR), and nothing is made through it.
Descriptor OpenFolder(const std::string& path, Missing missing, Links links, std::error_code& error);

// One name in a folder.
struct FolderEntry {
  std::string Name;
};
// The names in the folder of `folder`, an open descriptor that stays open and whose place in its listing doesn't move,
// without "." and "..": a walk of it that enters nothing (folder_walk.h). Those listed before a fault, with `error`.
std::vector<FolderEntry> ListFolder(int folder, std::error_code& error);

// `fstatat` of what stands at `path`, following a link there or not.
std::error_code LookAt(const std::string& path, struct stat& found, Links links = Links::Followed);
// As std::filesystem::status (or symlink_status, where links are refused) says it, with its error, but reached as
// PlaceOf says.
std::filesystem::file_status StatusOf(const std::string& path, std::error_code& error, Links links = Links::Followed);

}  // namespace zandrel
