// The id by which the servers know this device, and so the account that signs in without a tap.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/files/txt_model.h"
#include "net/protocols/common/bind_account_type.h"

namespace zandrel {

// Making an id doesn't record it: a sign-in that the server refuses must not cut the device off from its account.
class DeviceIDParser {
 public:
  // The recorded id. Without a sound one, the guest id is recorded; a record that can't be read now is an
  // UnreadableFileError, and is kept, since it may be the only way back to an account bound to an outside service.
  std::string GetDeviceID() const;
  void RecordDeviceId(const std::string& deviceId) const;

  std::string GetBindingVisitDeviceID() const;
  // The id of this device signed in to an outside account; the guest id for None.
  std::string GetBindingDeviceID(BindAccountType type, std::string_view userId) const;

 private:
  // None when there is no record, or when it is damaged, which is then set aside for the player to hear of.
  std::optional<std::string> ReadRecordedId_() const;

  TxtModel<std::string> file_{"DeviceIDRecord.txt", FileForm::Bare};
};

}  // namespace zandrel
