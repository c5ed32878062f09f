#include "engine/app/device.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"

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

// A guest signs in with the id, so it is closed to other users before it is written.
void KeepDeviceId(const std::string& path, const std::string& id) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::create_directories(DataFolder(), error);
  std::ofstream file(path);
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, error);
  if (error || !(file << id << std::endl)) LogError("Cannot keep the device id in " + path);
}

}  // namespace

IDevice& IDevice::Current() { return App::Current().GetDevice(); }

const std::string& IDevice::DeviceId() {
  if (!deviceId_.empty()) return deviceId_;
  const std::string path = DataFolder() + "/device-id";
  std::ifstream(path) >> deviceId_;
  if (!IsDeviceId(deviceId_)) {
    deviceId_ = DrawDeviceId();
    KeepDeviceId(path, deviceId_);
  }
  return deviceId_;
}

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
