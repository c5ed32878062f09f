// What the game asks of the machine that it runs on.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace zandrel {

// What stands in the device's id and holds no id is another user's, as after a start with other rights: it is kept
// as it is, and no id takes its place until it is the game's user's.
class DeviceIdOfAnotherUser : public std::system_error {
 public:
  DeviceIdOfAnotherUser(std::string path, uid_t owner);
  const std::string& Path() const { return path_; }
  uid_t Owner() const { return owner_; }

 private:
  std::string path_;
  uid_t owner_;
};

struct DeviceDescription {
  std::string Name;
  std::string Model;
  std::string Graphics;
  std::string OperatingSystem;
};

class IDevice {
 public:
  virtual ~IDevice() = default;

  // The current App's.
  static IDevice& Current();

  // 32 hexadecimal digits, drawn once and kept in DeviceIdPath(). A guest's account is found by it, so while a file
  // stands there that can't be read, it is kept as it is and this throws a std::system_error; a file there that holds
  // no id is set aside as "device-id.unreadable-N" before a new id takes its place, unless it is another user's, which
  // throws a DeviceIdOfAnotherUser.
  const std::string& DeviceId();
  // What stood in DeviceIdPath() and held no id, once a new id took its place: the path of its copy beside, or its own
  // where it could not be moved aside. Given once, for the player to hear of.
  std::optional<std::string> TakeWhatHeldNoId();
  static std::string DeviceIdPath();

  DeviceDescription Describe() const;
  // Where the player keeps pictures.
  std::string PicturesFolder() const;
  // A tag such as "en-US" or "zh-TW".
  virtual std::string SystemLanguage() const = 0;
  virtual std::string ClipboardText() const = 0;
  virtual void SetClipboardText(const std::string& text) = 0;
  // Web, mail and app-store addresses only; anything else is logged and refused.
  void OpenUrl(const std::string& url);
  virtual void SetKeepAwake(bool keepAwake) = 0;

 protected:
  virtual void Launch_(const std::string& url) = 0;

 private:
  std::string deviceId_;
  std::optional<std::string> heldNoId_;
};

// The device of an App without a window: it touches nothing outside its data folder, and tests can read it.
class HeadlessDevice final : public IDevice {
 public:
  std::string SystemLanguage() const override { return Language; }
  std::string ClipboardText() const override { return Clipboard; }
  void SetClipboardText(const std::string& text) override { Clipboard = text; }
  void SetKeepAwake(bool keepAwake) override { KeepsAwake = keepAwake; }

  std::string Language = "en-US";
  std::string Clipboard;
  std::vector<std::string> OpenedUrls;
  bool KeepsAwake = false;

 private:
  void Launch_(const std::string& url) override { OpenedUrls.push_back(url); }
};

}  // namespace zandrel
