/*
 * Plants files, links, folders, FIFOs and sockets that are awkward to read, and makes chosen file
 * looks fail, so that tests can watch how the game copes. The planting functions first clear the
 * path, PlantNest aside, and throw if the thing can't be made. The faults work through shared
 * atomics: a guard object sets them when built and resets them when destroyed, and the fstat
 * defined at the end reads them at each call. That definition takes the place of the C library's
 * for the whole program, so a guard affects all threads, and two guards of one kind alive together
 * would overwrite each other.
 */
#include "tests/support/untrusted_files.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "framework/files/files.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;

// The cast comes before the shift because 20 << 30 is 21,474,836,480, too large for a 32-bit int.
constexpr off_t kHugeBytes = off_t{20} << 30;

// The file that GoneOnceOpened plants, by its device and number; none while both are 0.
std::atomic<dev_t> goneDevice{0};
std::atomic<ino_t> goneNumber{0};
std::atomic<int> goneAnswers{0};
std::atomic<int> goneFault{ENOENT};
std::atomic<int> goneLooksLeft{-1};  // Without an end while negative.

// Removes a whole folder tree if one stands there, but of a link only the link itself, not what it
// leads to.
void ClearPlace(const std::string& path) {
  fs::remove_all(path);
  fs::create_directories(fs::path(path).parent_path());
}

}  // namespace

void PlantHugeFile(const std::string& path) {
  ClearPlace(path);
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  // Growing the file by ftruncate writes no data, which keeps it sparse.
  const bool isMade = file >= 0 && ftruncate(file, kHugeBytes) == 0;
  if (file >= 0) close(file);
  if (!isMade) throw std::runtime_error("Cannot make a huge file at " + path);
}

void PlantEndlessLink(const std::string& path) {
  ClearPlace(path);
  constexpr const char* kPages = "/proc/self/pagemap";
  fs::create_symlink(access(kPages, R_OK) == 0 ? kPages : "/dev/zero", path);
}

void PlantLinkLoop(const std::string& path) {
  ClearPlace(path);
  // The target is a bare name, which the system resolves from the link's own folder, so it leads
  // back to the link.
  fs::create_symlink(fs::path(path).filename(), path);
}

int PlantNest(const std::string& folder, int depth) {
  fs::create_directories(folder);
  int bottom = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Only one descriptor is held at a time, however deep the nest. A failed step leaves -1 in
  // `bottom`, which ends the loop and throws below. A "d" left from an earlier call fails mkdirat,
  // so `folder` must not hold one. With depth 0 the folder itself is answered; the caller closes
  // the descriptor.
  for (int level = 0; bottom >= 0 && level < depth; ++level) {
    const int below = mkdirat(bottom, "d", 0700) == 0 ? openat(bottom, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    close(bottom);
    bottom = below;
  }
  if (bottom < 0) throw std::runtime_error("Cannot make a nest of folders in " + folder);
  return bottom;
}

const char* NameOf(NotAFile kind) {
  switch (kind) {
    case NotAFile::Fifo:
      return "a FIFO";
    case NotAFile::Socket:
      return "a socket";
    case NotAFile::Device:
      return "a device";
  }
  return "?";
}

PlantedNotAFile::PlantedNotAFile(std::string path, NotAFile kind) : path_(std::move(path)) {
  ClearPlace(path_);
  switch (kind) {
    case NotAFile::Fifo:
      if (mkfifo(path_.c_str(), 0600) != 0) throw std::runtime_error("Cannot make a FIFO at " + path_);
      opener_ = std::thread([this] {
        // A writer's opening fails at once while nobody waits to read. Once the FIFO is set aside, what is opened in
        // its place is the file written anew, which no one waited on.
        while (!isOver_) {
          const int writer = open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
          if (writer >= 0) {
            struct stat opened {};
            if (fstat(writer, &opened) == 0 && S_ISFIFO(opened.st_mode)) isOpened_ = true;
            close(writer);
          }
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
      });
      return;
    case NotAFile::Socket: {
      // Named through its folder, since a socket's name is short.
      const int folder = open(fs::path(path_).parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
      const std::string name = "/proc/self/fd/" + std::to_string(folder) + "/" + fs::path(path_).filename().string();
      sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
      const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      bool isBound = false;
      // Strictly less, so that the copy of size() + 1 bytes has room for the closing null.
      if (folder >= 0 && socket >= 0 && name.size() < sizeof address.sun_path) {
        std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
        isBound = bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
      }
      // Closing the socket leaves its name in the folder, which is what the test needs.
      if (socket >= 0) close(socket);
      if (folder >= 0) close(folder);
      if (!isBound) throw std::runtime_error("Cannot make a socket at " + path_);
      return;
    }
    case NotAFile::Device:
      fs::create_symlink("/dev/null", path_);
      return;
  }
}

PlantedNotAFile::~PlantedNotAFile() {
  // Set before the join, or the thread would loop on and the join never return. Sockets and
  // devices start no thread, hence the check.
  isOver_ = true;
  if (opener_.joinable()) opener_.join();
}

std::atomic<int>& RemovedFoldersFailToBeLookedAt::Fault() {
  static std::atomic<int> fault = 0;
  return fault;
}

GoneOnceOpened::GoneOnceOpened(const std::string& path, int fault, int times) {
  struct stat found {};
  if (stat(path.c_str(), &found) != 0) throw std::runtime_error(path + " can't be planted as gone");
  // The fault and the count go in before the identity, and the number last, since fstat tests the
  // number first: a look from another thread can't match before the rest is set.
  goneFault = fault;
  goneLooksLeft = times;
  goneDevice = found.st_dev;
  goneNumber = found.st_ino;
}

GoneOnceOpened::~GoneOnceOpened() {
  goneNumber = 0;
  goneDevice = 0;
}

// The count isn't reset by a new GoneOnceOpened, so a test compares it with an earlier reading.
int GoneOnceOpened::Answered() { return goneAnswers; }

MovesAsideFail::MovesAsideFail(int fault) { FailMovesAsideWith(fault); }
MovesAsideFail::~MovesAsideFail() { FailMovesAsideWith(0); }

std::size_t PeakMemoryBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux reports ru_maxrss in kilobytes: 2,048 becomes 2,097,152 bytes.
  return static_cast<std::size_t>(usage.ru_maxrss) << 10;
}

}  // namespace zandrel

// Every fstat of a test program, as the kernel answers it (fstat is fstatat of the descriptor itself), except where
// RemovedFoldersFailToBeLookedAt or GoneOnceOpened says.
extern "C" int fstat(int descriptor, struct stat* found) noexcept {
  // Asked through fstatat, since a call of fstat here would come back to this function.
  const int answer = fstatat(descriptor, "", found, AT_EMPTY_PATH);
  if (answer != 0) return answer;
  const int fault = zandrel::RemovedFoldersFailToBeLookedAt::Fault();
  if (fault != 0 && S_ISDIR(found->st_mode) && found->st_nlink == 0) {
    errno = fault;
    return -1;
  }
  if (zandrel::goneNumber != 0 && found->st_ino == zandrel::goneNumber && found->st_dev == zandrel::goneDevice &&
      zandrel::goneLooksLeft != 0) {
    // With `times` 2, two looks fail and bring the count to 0, after which the true answer passes.
    // A negative count isn't lowered, so it never runs out.
    if (zandrel::goneLooksLeft > 0) --zandrel::goneLooksLeft;
    ++zandrel::goneAnswers;
    errno = zandrel::goneFault;
    return -1;
  }
  return answer;
}
