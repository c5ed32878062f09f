#include "engine/base/plain_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zandrel {
namespace {

class FileType : public std::error_category {
 public:
  const char* name() const noexcept override { return "file type"; }
  std::string message(int) const override { return "not a plain file"; }
};

std::error_code LastError() { return {errno, std::generic_category()}; }

}  // namespace

const std::error_category& FileTypeCategory() {
  static const FileType category;
  return category;
}

std::error_code NotPlainFileError() { return {1, FileTypeCategory()}; }

int OpenPlainFile(const std::string& path, int flags, std::error_code& error) {
  struct stat found {};
  if (stat(path.c_str(), &found) == 0) {
    if (!S_ISREG(found.st_mode)) {
      error = NotPlainFileError();
      return -1;
    }
  } else if (errno != ENOENT || (flags & O_CREAT) == 0) {
    error = LastError();
    return -1;
  }
  // Without waiting, as a FIFO put there meanwhile would have it wait.
  const int descriptor = open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
  if (descriptor < 0) {
    error = LastError();
    return -1;
  }
  // Looked at again, since something else may have taken the place meanwhile. Not waiting means nothing to the reads
  // and writes of a plain file.
  struct stat opened {};
  const bool isLookedAt = fstat(descriptor, &opened) == 0;
  error = !isLookedAt ? LastError() : S_ISREG(opened.st_mode) ? std::error_code() : NotPlainFileError();
  if (!error) return descriptor;
  close(descriptor);
  return -1;
}

PlainFileReader::PlainFileReader(const std::string& path) : descriptor_(OpenPlainFile(path, O_RDONLY, error_)) {}

PlainFileReader::~PlainFileReader() {
  if (descriptor_ >= 0) close(descriptor_);
}

std::size_t PlainFileReader::Read(char* bytes, std::size_t count) {
  std::size_t done = 0;
  while (descriptor_ >= 0 && done < count) {
    const ssize_t read = ::read(descriptor_, bytes + done, count - done);
    if (read == 0) break;
    if (read > 0) {
      done += static_cast<std::size_t>(read);
    } else if (errno != EINTR) {
      error_ = LastError();
      break;
    }
  }
  return done;
}

}  // namespace zandrel
