#include "engine/base/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace zandrel {

FolderLock::FolderLock(const std::string& folder) {
  std::filesystem::create_directories(folder, error_);
  if (error_) return;
  // Closed on exec, so that a program that the game starts, such as a browser, doesn't keep the folder from the next.
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    error_.assign(errno, std::generic_category());
    return;
  }
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    error_.assign(errno, std::generic_category());
    close(descriptor);
    return;
  }
  descriptor_ = descriptor;
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace zandrel
