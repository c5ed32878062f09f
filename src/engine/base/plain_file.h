// Opening what stands where a file should be, only if it is a plain file. A FIFO would hold the opening until some
// program wrote to it, and a device or a socket may answer without end or never: each is no file of the game's.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <system_error>

namespace zandrel {

struct FolderPlace;

// What is said of a FIFO, a device, a socket or a folder in a file's place.
const std::error_category& FileTypeCategory();
std::error_code NotPlainFileError();
// Whether `error` says that nothing stands there: no file at the name, or no folder on the way to it, as once its
// folder is gone.
bool IsMissingError(const std::error_code& error);
// Whether `error` is a fault of reading what stands there now, not of what it holds: any error of the system's but
// those of IsMissingError, such as no right to read the file or its folder, a link that leads back to itself, a disk
// that fails, a network disk's handle gone stale, or no descriptor or memory left to read it with. Mended, the file
// reads again, so it is never damage: only what was read and makes no sense, or what is no plain file, is.
bool IsUnreadableError(const std::error_code& error);

// `open` with `flags`, as PlaceOf reaches the path (data_folder.h), never waiting: a descriptor of a plain file, or -1
// with `error` set, to `open`'s reason or to `NotPlainFileError`. A link is followed to what it names. What stands
// there is looked at before it is opened, and again once it is open, since something else may have taken its place
// meanwhile. The descriptor is closed on exec; a created file is the owner's alone.
int OpenPlainFile(const std::string& path, int flags, std::error_code& error);
// The same, of `name` in the open folder `folder`; with O_NOFOLLOW in `flags`, a link at `name` is no plain file.
int OpenPlainFileAt(int folder, const char* name, int flags, std::error_code& error);

// What stands at `name` in the open folder `folder`, a link there not followed, as whatever removes or replaces a file
// of the game's looks at it first. Only nothing, a link, which goes itself and never what it leads to, or a plain file
// of this user may go: another user's file, as after a start with other rights, and what is no plain file stay whole,
// and a folder is no file.
struct FileInPlace {
  enum class Kind { Nothing, Link, Own, Others, NoPlainFile, Folder, Unknown };
  Kind Is = Kind::Nothing;
  uid_t Owner = 0;
  std::error_code Error;  // Why it could not be looked at, or, once it was to be removed, why it stays.

  bool MayGo() const { return Is == Kind::Nothing || Is == Kind::Link || Is == Kind::Own; }
};
FileInPlace LookAtFileInPlace(int folder, const char* name);
// Removes what stands at `name` where it may go, and answers what stood there; where its removal failed, why is in
// its `Error`.
FileInPlace RemoveFileInPlace(int folder, const char* name);

// A plain file opened to be read, as `OpenPlainFile` opens it.
class PlainFileReader {
 public:
  // As PlaceOf reaches `path` (data_folder.h).
  explicit PlainFileReader(const std::string& path);
  // Of `name` in the open folder `folder`, which `path` names; `flags` may add O_NOFOLLOW.
  PlainFileReader(int folder, const char* name, const std::string& path, int flags = 0);
  PlainFileReader(const PlainFileReader&) = delete;
  PlainFileReader& operator=(const PlainFileReader&) = delete;
  ~PlainFileReader();

  explicit operator bool() const { return descriptor_ >= 0; }
  // Why it could not be opened, or why the last read stopped short of the file's end.
  const std::error_code& Error() const { return error_; }
  // Up to `count` bytes, fewer only at the file's end or on a fault.
  std::size_t Read(char* bytes, std::size_t count);

  // For tests, a disk that fails: a file opened while `isFailing` holds for its path reads up to its middle, and then
  // its read fails with EIO, as at a bad sector. None fails while it is empty.
  static void FailReadsWhere(std::function<bool(const std::string& path)> isFailing);
  // Whether a file opened at `path` now would be read so: even an empty one fails then.
  static bool IsOnAFailingDisk(const std::string& path);

 private:
  PlainFileReader(const FolderPlace& place, const std::string& path);

  // Before the descriptor, which its opening sets.
  std::error_code error_;
  int descriptor_;
  std::size_t done_ = 0;
  std::size_t failsAt_ = static_cast<std::size_t>(-1);
};

}  // namespace zandrel
