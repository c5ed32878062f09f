#include "app/model/device_id.h"

#include "engine/app/device.h"
#include "engine/text/unicode.h"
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
  return parts.size() > 2 && parts[1].size() == 1;
}

}  // namespace

std::string DeviceIDParser::GetDeviceID() const {
  std::string deviceId = file_.Load();
  if (!IsWellFormed(deviceId)) {
    deviceId = GetBindingVisitDeviceID();
    RecordDeviceId(deviceId);
  }
  return deviceId;
}

std::string DeviceIDParser::GetBindingVisitDeviceID() const {
  return Format("{0}-{1}", IDevice::Current().DeviceId(), BindAccountType::None);
}

std::string DeviceIDParser::GetBindingDeviceID(BindAccountType type, std::string_view userId) const {
  if (type == BindAccountType::None) return GetBindingVisitDeviceID();
  return Format("{0}-{1}-{2}", IDevice::Current().DeviceId(), ShortName(type), CleanUserId(userId));
}

}  // namespace zandrel
