// Files whose size can't be trusted, planted where the game reads its own: the size that they report is no bound to
// what a read of them takes.
#pragma once

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <string>
#include <thread>

namespace zandrel {

// 20 GB of nothing: a sparse file, whose size is true but huge, and which takes no room on the disk.
void PlantHugeFile(const std::string& path);
// A link to a file that reports no size and reads without end: the pages of the reading process, where this process
// may read them, else the zero device.
void PlantEndlessLink(const std::string& path);

// A link to itself, which stands there but leads nowhere: opening it fails, and not as a missing file does.
void PlantLinkLoop(const std::string& path);

// A nest of `depth` folders named "d", one inside another in `folder`, each made from the one above it, so that it may
// go deeper than a path can name. Answers the one at its bottom, open.
int PlantNest(const std::string& folder, int depth);

// What stands in a file's place and is no plain file: opening a FIFO waits for a writer, opening a socket fails, and a
// device reads as it likes.
enum class NotAFile { Fifo, Socket, Device };
inline constexpr NotAFile kNotFiles[] = {NotAFile::Fifo, NotAFile::Socket, NotAFile::Device};
const char* NameOf(NotAFile kind);

// Planted where a file should be, a device as a link to one. While it lives, whoever waits to open a FIFO at `path` is
// let through, as by a writer who has nothing to say, so that a game that opens one reads nothing and fails its test
// instead of hanging it.
class PlantedNotAFile {
 public:
  PlantedNotAFile(std::string path, NotAFile kind);
  PlantedNotAFile(const PlantedNotAFile&) = delete;
  PlantedNotAFile& operator=(const PlantedNotAFile&) = delete;
  ~PlantedNotAFile();

  // Whether someone opened the FIFO to read it: no opening ends until it is let through.
  bool WasOpened() const { return isOpened_; }

 private:
  std::string path_;
  std::atomic<bool> isOver_{false};
  std::atomic<bool> isOpened_{false};
  std::thread opener_;
};

// For as long as it lives, fstat of a folder that was removed fails with `fault`, as some file systems answer it,
// rather than telling it no links.
class RemovedFoldersFailToBeLookedAt {
 public:
  explicit RemovedFoldersFailToBeLookedAt(int fault) { Fault() = fault; }
  RemovedFoldersFailToBeLookedAt(const RemovedFoldersFailToBeLookedAt&) = delete;
  RemovedFoldersFailToBeLookedAt& operator=(const RemovedFoldersFailToBeLookedAt&) = delete;
  ~RemovedFoldersFailToBeLookedAt() { Fault() = 0; }

  static std::atomic<int>& Fault();
};

// For as long as it lives, fstat of the file at `path` once it is open answers `fault`: ENOENT, as a disk answers for a
// file removed under the game that its folder's listing and a look at its name still showed, or any other error, as
// ESTALE, which a network disk answers at every read through a handle that stays stale, or EMFILE or ENOMEM, where no
// descriptor or memory is left to read it with. A file written in its place since is another, and is looked at as any.
// With `times`, only that many looks answer it, as a fault of a moment that a later read is clear of.
class GoneOnceOpened {
 public:
  explicit GoneOnceOpened(const std::string& path, int fault = ENOENT, int times = -1);
  GoneOnceOpened(const GoneOnceOpened&) = delete;
  GoneOnceOpened& operator=(const GoneOnceOpened&) = delete;
  ~GoneOnceOpened();

  // How many times an opened file was looked at as gone, so far.
  static int Answered();
};

// For as long as it lives, each move of a damaged file aside fails with `fault`, as on a disk that answers it EIO or
// ESTALE (FailMovesAsideWith); every other move goes through.
class MovesAsideFail {
 public:
  explicit MovesAsideFail(int fault);
  MovesAsideFail(const MovesAsideFail&) = delete;
  MovesAsideFail& operator=(const MovesAsideFail&) = delete;
  ~MovesAsideFail();
};

// The most memory that this process has held at once, so far.
std::size_t PeakMemoryBytes();

}  // namespace zandrel
