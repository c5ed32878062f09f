#include "app/model/device_id.h"

#include <filesystem>
#include <optional>

#include "engine/app/device.h"
#include "engine/base/log.h"
#include "engine/text/unicode.h"
#include "framework/files/encryption.h"
#include "framework/files/files.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"

namespace zandrel {
namespace {

constexpr std::size_t kMaxUserIdLength = 15;

const char* ShortName(BindAccountType type) {
  switch (type) {
    case BindAccountType::Apple:
      return "A";
    case BindAccountType::FB:
      return "F";
    case BindAccountType::Google:
      return "G";
    default:
      return "Error";
  }
}

// Drops each "-_" together with the character before it. Odd, but the servers know devices by the result.
std::string CleanUserId(std::string_view userId) {
  const std::u32string text = ToUtf32(userId);
  std::u32string cleaned;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i + 1, 2, U"-_") == 0) {
      i += 2;
    } else {
      cleaned += text[i];
    }
  }
  return ToUtf8(cleaned.substr(0, kMaxUserIdLength));
}

// A damaged record is not an id: the servers would not know it, whereas the guest id finds a guest's account.
bool IsWellFormed(const std::string& deviceId) {
  const std::vector<std::string> parts = Split(deviceId, '-');
  if (parts.size() == 2) return parts[1] == "None";
  if (parts.size() < 3 || parts[1].size() != 1) return false;
  const std::size_t userId = parts[0].size() + parts[1].size() + 2;
  return ToUtf32(std::string_view(deviceId).substr(userId)).size() <= kMaxUserIdLength;
}

// The device's own id. Where what stands in its place holds none and is another user's, that file is told, by its name
// and whose it is, as a save that failed. A new id in the place of one that held none signs in as a new guest: the
// player hears of it as of any damaged record, by the name of the file kept.
std::string DeviceIdOfThisDevice() {
  try {
    IDevice& device = IDevice::Current();
    std::string id = device.DeviceId();
    if (const std::optional<std::string> kept = device.TakeWhatHeldNoId())
      SetAsideFiles::Add(std::filesystem::path(*kept).filename().string());
    return id;
  } catch (const DeviceIdOfAnotherUser& held) {
    FailAsAnotherUsers(held.Path(), held.Owner(), SaveError::Change::Replace);
  }
}

// The record is the id and its check, "<id> <check>"; one written before the check is the id alone, in one line.
constexpr char kCheckSeparator = ' ';

}  // namespace

std::string DeviceIDParser::GetDeviceID() const {
  if (std::optional<std::string> deviceId = ReadRecordedId_()) return std::move(*deviceId);
  std::string deviceId = GetBindingVisitDeviceID();
  RecordDeviceId(deviceId);
  return deviceId;
}

void DeviceIDParser::RecordDeviceId(const std::string& deviceId) const {
  file_.Save(deviceId + kCheckSeparator + CheckOfText(deviceId));
}

std::optional<std::string> DeviceIDParser::ReadRecordedId_() const {
  const std::vector<std::string> lines = file_.ReadLines();
  if (lines.empty() || (lines.size() == 1 && lines.front().empty())) return std::nullopt;
  const std::string& line = lines.front();
  const std::size_t separator = line.rfind(kCheckSeparator);
  std::string deviceId = line.substr(0, separator);
  const bool isChecked = separator != std::string::npos && line.substr(separator + 1) == CheckOfText(deviceId);
  const bool isUnchecked = separator == std::string::npos;
  if (lines.size() != 1 || !(isChecked || isUnchecked) || !IsWellFormed(deviceId)) {
    file_.SetAside("the device's id fails its check");
    return std::nullopt;
  }
  // Written again with its check, so that a bit flipped later is caught. The id is used all the same if it can't be.
  if (isUnchecked) Guarded([&] { RecordDeviceId(deviceId); });
  return deviceId;
}

std::string DeviceIDParser::GetBindingVisitDeviceID() const {
  return Format("{0}-{1}", DeviceIdOfThisDevice(), BindAccountType::None);
}

std::string DeviceIDParser::GetBindingDeviceID(BindAccountType type, std::string_view userId) const {
  if (type == BindAccountType::None) return GetBindingVisitDeviceID();
  return Format("{0}-{1}-{2}", DeviceIdOfThisDevice(), ShortName(type), CleanUserId(userId));
}

}  // namespace zandrel
