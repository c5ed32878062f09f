/*
 * Reads the release and the build number from the first lines of two shipped text files, and joins
 * the device's description into one line of text.
 */
#include "app/model/game_version.h"

#include "engine/app/device.h"
#include "framework/files/files.h"
#include "framework/text/strings.h"

namespace zandrel {

namespace {

std::string FirstLineOf(std::string_view name) { return LocalDataLoader::LoadFirstLine(ShippedDataPath(name)); }

std::string BuildText() { return FirstLineOf("Version/SVNNumber.txt"); }

}  // namespace

// Text that isn't a number becomes 0 here, while GetGameVersionNumber joins the raw text: "abc"
// would give 0 and "1.0.0-abc".
int GameVersionGetter::GetSVNNumber() { return TryParseInt(BuildText()).value_or(0); }

std::string GameVersionGetter::GetReleaseNumber() { return FirstLineOf("Version/ReleaseNumber.txt"); }

std::string GameVersionGetter::GetGameVersionNumber() { return GetReleaseNumber() + "-" + BuildText(); }

std::string SystemInfoGenerator::GetSystemInfo() {
  const DeviceDescription device = IDevice::Current().Describe();
  return Join({device.Model, device.Graphics, device.OperatingSystem}, " ");
}

}  // namespace zandrel
