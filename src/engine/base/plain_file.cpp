/*
 * Opens, inspects, removes and reads files, and refuses to open whatever is not a plain file. A
 * path is first split by PlaceOf into an open folder and a name; both ways of opening then meet in
 * OpenPlainFileAt. LookAtFileInPlace sorts what stands at a name, and RemoveFileInPlace unlinks
 * only the kinds that may go. PlainFileReader owns one descriptor from its constructor to its
 * destructor and keeps the error beside it. The simulated failing disk is a single predicate for
 * the whole process, guarded by a mutex.
 */
#include "engine/base/plain_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>

#include "engine/base/data_folder.h"

namespace zandrel {
namespace {

class FileType : public std::error_category {
 public:
  const char* name() const noexcept override { return "file type"; }
  std::string message(int) const override { return "not a plain file"; }
};

// Pictures are read on a thread of their own.
std::mutex failingReadsMutex;
// Touched only while `failingReadsMutex` is held.
std::function<bool(const std::string&)> isFailingRead;

}  // namespace

const std::error_category& FileTypeCategory() {
  static const FileType category;
  return category;
}

// The value must not be 0, since an error_code of 0 tests as no error in any category.
std::error_code NotPlainFileError() { return {1, FileTypeCategory()}; }

bool IsMissingError(const std::error_code& error) {
  return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

bool IsUnreadableError(const std::error_code& error) {
  return error && error.category() != FileTypeCategory() && !IsMissingError(error);
}

int OpenPlainFile(const std::string& path, int flags, std::error_code& error) {
  const FolderPlace place = PlaceOf(path);
  return OpenPlainFileAt(place.Folder, place.Name.c_str(), flags, error);
}

int OpenPlainFileAt(int folder, const char* name, int flags, std::error_code& error) {
  struct stat found {};
  // With O_NOFOLLOW the link itself is examined, and as it is no regular file it is refused below.
  // A missing name passes on to the opening only where O_CREAT is set.
  if (fstatat(folder, name, &found, (flags & O_NOFOLLOW) != 0 ? AT_SYMLINK_NOFOLLOW : 0) == 0) {
    if (!S_ISREG(found.st_mode)) {
      error = NotPlainFileError();
      return -1;
    }
  } else if (errno != ENOENT || (flags & O_CREAT) == 0) {
    error = LastSystemError();
    return -1;
  }
  // Without waiting, as a FIFO put there meanwhile would have it wait.
  const int descriptor = openat(folder, name, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
  if (descriptor < 0) {
    error = LastSystemError();
    return -1;
  }
  // Looked at again, since something else may have taken the place meanwhile. Not waiting means nothing to the reads
  // and writes of a plain file.
  struct stat opened {};
  const bool isLookedAt = fstat(descriptor, &opened) == 0;
  // Success clears what an earlier call left in `error`. The reason is taken before `close`, which
  // may change errno.
  error = !isLookedAt ? LastSystemError() : S_ISREG(opened.st_mode) ? std::error_code() : NotPlainFileError();
  if (!error) return descriptor;
  close(descriptor);
  return -1;
}

FileInPlace LookAtFileInPlace(int folder, const char* name) {
  using enum FileInPlace::Kind;
  struct stat found {};
  if (fstatat(folder, name, &found, AT_SYMLINK_NOFOLLOW) != 0)
    return errno == ENOENT || errno == ENOTDIR ? FileInPlace() : FileInPlace{.Is = Unknown, .Error = LastSystemError()};
  // The order matters: the owner is compared only once the thing is known to be a regular file, so
  // a link counts as Link whoever owns it.
  const FileInPlace::Kind kind = S_ISLNK(found.st_mode)      ? Link
                                 : S_ISDIR(found.st_mode)    ? Folder
                                 : !S_ISREG(found.st_mode)   ? NoPlainFile
                                 : found.st_uid == geteuid() ? Own
                                                             : Others;
  return {.Is = kind, .Owner = found.st_uid};
}

FileInPlace RemoveFileInPlace(int folder, const char* name) {
  FileInPlace found = LookAtFileInPlace(folder, name);
  // ENOENT is no failure here: something else removed the file after the look, and the name is
  // free as wanted.
  if (found.MayGo() && found.Is != FileInPlace::Kind::Nothing && unlinkat(folder, name, 0) != 0 && errno != ENOENT)
    found.Error = LastSystemError();
  return found;
}

PlainFileReader::PlainFileReader(const std::string& path) : PlainFileReader(PlaceOf(path), path) {}

PlainFileReader::PlainFileReader(const FolderPlace& place, const std::string& path)
    : PlainFileReader(place.Folder, place.Name.c_str(), path) {}

PlainFileReader::PlainFileReader(int folder, const char* name, const std::string& path, int flags)
    : descriptor_(OpenPlainFileAt(folder, name, O_RDONLY | flags, error_)) {
  struct stat opened {};
  // The middle is fixed at opening: a file of 100 bytes fails after 50. Otherwise `failsAt_` stays
  // at the largest size and is never the nearer limit.
  if (descriptor_ >= 0 && IsOnAFailingDisk(path) && fstat(descriptor_, &opened) == 0)
    failsAt_ = static_cast<std::size_t>(opened.st_size) / 2;
}

PlainFileReader::~PlainFileReader() {
  if (descriptor_ >= 0) close(descriptor_);
}

std::size_t PlainFileReader::Read(char* bytes, std::size_t count) {
  std::size_t done = 0;
  while (descriptor_ >= 0 && done < count) {
    // Tested before reading, so an empty file, whose middle is 0, fails at once instead of
    // reporting its end.
    if (done_ >= failsAt_) {
      error_ = {EIO, std::generic_category()};
      break;
    }
    // One system call may bring fewer bytes than asked, hence the loop. The request is cut at
    // `failsAt_`, so that `done_` never passes it.
    const ssize_t read = ::read(descriptor_, bytes + done, std::min(count - done, failsAt_ - done_));
    if (read == 0) break;
    // A read interrupted by a signal falls through both branches and is tried again.
    if (read > 0) {
      done += static_cast<std::size_t>(read);
      done_ += static_cast<std::size_t>(read);
    } else if (errno != EINTR) {
      error_ = LastSystemError();
      break;
    }
  }
  return done;
}

bool PlainFileReader::IsOnAFailingDisk(const std::string& path) {
  // The predicate runs while the lock is held, so it must not call back into this function or
  // FailReadsWhere, which would lock the same mutex again.
  const std::lock_guard lock(failingReadsMutex);
  return isFailingRead && isFailingRead(path);
}

void PlainFileReader::FailReadsWhere(std::function<bool(const std::string& path)> isFailing) {
  const std::lock_guard lock(failingReadsMutex);
  isFailingRead = std::move(isFailing);
}

}  // namespace zandrel
