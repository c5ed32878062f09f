#include "engine/app/device.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <random>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/app/app.h"
#include "engine/base/data_folder.h"
#include "engine/base/draft_file.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "engine/base/plain_file.h"

namespace zandrel {
namespace {

constexpr std::size_t kDeviceIdLength = 32;

bool IsDeviceId(const std::string& text) {
  return text.size() == kDeviceIdLength && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string DrawDeviceId() {
  std::random_device random;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

[[noreturn]] void FailToRead(const std::string& path, int error) {
  throw std::system_error(error, std::generic_category(), path + " can't be read, so it is kept as it is");
}

// The first word of the file, read no further than an id and the space around it can reach: whatever stands there may
// be an endless file, or one of any size. Empty when there is no file, or one that holds no id, a FIFO, a device or a
// socket, none of which is opened.
std::string ReadDeviceId(const std::string& path) {
  PlainFileReader file(path);
  std::string start(2 * kDeviceIdLength, '\0');
  start.resize(file.Read(start.data(), start.size()));
  if (IsUnreadableError(file.Error())) FailToRead(path, file.Error().value());
  std::string id;
  std::istringstream(start) >> id;
  return id;
}

// A guest signs in with the id, so it is closed to other users before it is written. It is written through a draft,
// which replaces a link at its name rather than writing through it. Whatever stood there is kept beside, as the
// player's files are, since it may be an id after all: damaged, or in a form that this build doesn't read. Gives the
// path of what was kept: its copy beside, or the file itself, left in its place where it could not be moved aside.
// The data folder is made at the start alone.
std::optional<std::string> KeepDeviceId(const std::string& path, const std::string& id) {
  struct stat found {};
  std::optional<std::string> kept;
  if (!LookAt(path, found, Links::Refused)) {
    if (!S_ISLNK(found.st_mode) && found.st_uid != geteuid()) throw DeviceIdOfAnotherUser(path, found.st_uid);
    std::error_code error;
    for (int copy = 1;; ++copy) {
      const std::string aside = fmt::format("{}.unreadable-{}", path, copy);
      if (!LookAt(aside, found, Links::Refused)) continue;
      const FolderPlace from = PlaceOf(path);
      const FolderPlace to = PlaceOf(aside);
      if (renameat(from.Folder, from.Name.c_str(), to.Folder, to.Name.c_str()) != 0)
        error.assign(errno, std::generic_category());
      if (!error) LogError(fmt::format("Cannot read {} (it holds no device id); it is kept as {}.", path, aside));
      kept = error ? path : aside;
      break;
    }
    if (error) {
      LogError("Cannot set aside what stands in " + path + ": " + error.message());
      return kept;
    }
  }
  if (const std::error_code failure = WriteThroughDraft(path, {id, "\n"}))
    LogError("Cannot keep the device id in " + path + ": " + failure.message());
  return kept;
}

}  // namespace

DeviceIdOfAnotherUser::DeviceIdOfAnotherUser(std::string path, uid_t owner)
    : system_error(EACCES, std::generic_category(), path + ": it belongs to another user"),
      path_(std::move(path)),
      owner_(owner) {}

IDevice& IDevice::Current() { return App::Current().GetDevice(); }

const std::string& IDevice::DeviceId() {
  if (!deviceId_.empty()) return deviceId_;
  const std::string path = DeviceIdPath();
  std::string id = ReadDeviceId(path);
  if (!IsDeviceId(id)) {
    id = DrawDeviceId();
    heldNoId_ = KeepDeviceId(path, id);
  }
  deviceId_ = std::move(id);
  return deviceId_;
}

std::optional<std::string> IDevice::TakeWhatHeldNoId() { return std::exchange(heldNoId_, std::nullopt); }

std::string IDevice::DeviceIdPath() { return DataFolder() + "/device-id"; }

DeviceDescription IDevice::Describe() const {
  utsname system{};
  uname(&system);
  return {.Name = system.nodename,
          .Model = system.machine,
          .Graphics = App::Current().IsHeadless() ? "Software" : "Accelerated",
          .OperatingSystem = fmt::format("{} {}", system.sysname, system.release)};
}

std::string IDevice::PicturesFolder() const {
  const char* home = std::getenv("HOME");
  if (App::Current().IsHeadless() || !home) return DataFolder() + "/Gallery";
  return std::string(home) + "/Pictures/Zandrel";
}

void IDevice::OpenUrl(const std::string& url) {
  if (url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:") ||
      url.starts_with("market://")) {
    Launch_(url);
  } else {
    LogWarn("Refused to open " + url.substr(0, url.find('?')));  // A query may hold the player's id.
  }
}

}  // namespace zandrel
