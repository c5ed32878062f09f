#include "tests/support/untrusted_files.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace zandrel {
namespace {

namespace fs = std::filesystem;

constexpr off_t kHugeBytes = off_t{20} << 30;

void ClearPlace(const std::string& path) {
  fs::remove_all(path);
  fs::create_directories(fs::path(path).parent_path());
}

}  // namespace

void PlantHugeFile(const std::string& path) {
  ClearPlace(path);
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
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
  fs::create_symlink(fs::path(path).filename(), path);
}

std::size_t PeakMemoryBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<std::size_t>(usage.ru_maxrss) << 10;
}

}  // namespace zandrel
