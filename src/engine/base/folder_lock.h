// One program at a time in a folder: the system's advisory lock, taken on a descriptor of the folder itself. It needs
// no file in the folder, and it ends with the descriptor, so that a holder that was killed leaves nothing behind that
// would keep the next one out.
#pragma once

#include <string>
#include <system_error>

namespace zandrel {

class FolderLock {
 public:
  // Tries once, without waiting. A folder that is missing is made first.
  explicit FolderLock(const std::string& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  bool IsHeld() const { return descriptor_ >= 0; }
  // Another holds the folder: another program, or another lock of this one, since a lock is of one opening.
  bool IsHeldElsewhere() const { return error_ == std::errc::operation_would_block; }
  // Why it is not held: another holds it, or the folder can't be made or opened.
  const std::error_code& Error() const { return error_; }
  // The folder's own descriptor while it is held, whatever name it has come to: -1 when it is not.
  int Descriptor() const { return descriptor_; }

 private:
  std::error_code error_;
  int descriptor_ = -1;
};

}  // namespace zandrel
