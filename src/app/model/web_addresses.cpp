/*
 * Finds the game's web pages in a localized table and builds the addresses to open, moved to the
 * deployment's own site where one is set. The problem report's address is also filled in with
 * details of the player, the game and the device. The helpers at the end repair, recognize, escape
 * and unescape URL text.
 */
#include "app/model/web_addresses.h"

#include <array>

#include "app/model/account_info.h"
#include "app/model/game_version.h"
#include "engine/app/device.h"
#include "framework/localization/language.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "net/host.h"

namespace zandrel {

namespace {

constexpr int kSymbolColumn = 2;
constexpr int kAddressColumn = 3;

// In the order of WebAddressType.
constexpr std::array kKeys = {"GoogleForm_Report", "GoogleForm_Report_IOS", "FB_FanPage",
                              "TermsOfService",    "PrivacyPolicy",         "PlayStore",
                              "AppStore"};

bool IsUnreserved(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

// A deployment may serve the pages from another origin than the one that the shipped addresses name.
std::string OnWebSite(const std::string& address) {
  std::string site = HostDefine::Settings().WebSite;
  if (site.empty() || !IsWebUrl(address)) return address;
  // The slash is added here because the path is appended below without its leading one.
  if (!site.ends_with('/')) site += '/';
  // The search starts behind "://", so that the slashes of the scheme aren't taken for the start
  // of the path. An address without a path becomes the site alone.
  const std::size_t path = address.find('/', address.find("://") + 3);
  return path == std::string::npos ? site : site + address.substr(path + 1);
}

}  // namespace

void WebAddressTable::LoadLocalization() {
  Load(LanguageSetting::GetLocalizationRootPath() + "/WebAddress/WebAddress.csv", [](const CsvRow& row) {
    return WebAddressData{row.Text(kSymbolColumn), row.Text(kAddressColumn)};
  });
}

std::string WebAddressTable::GetWebURL(std::string_view key) const {
  const WebAddressData* row = Find(key);
  // A key that the table lacks gives an empty address.
  return row ? OnWebSite(row->WebAddress) : "";
}

std::string WebAddressParser::ParseWebAddress(WebAddressType type) const {
  // The enum's value is the index into kKeys, so a new type needs its key at the same position.
  return table_->GetWebURL(At(kKeys, static_cast<int>(type)));
}

void WebAddressParser::OpenInBrowser(WebAddressType type) const { IDevice::Current().OpenUrl(ParseWebAddress(type)); }

std::string WebAddressParser::ProblemReportAddress() const {
  const std::string form = ParseWebAddress(WebAddressType::GoogleReportAndroid);
  // The id is enough to take the account, so it never travels in the clear.
  const std::string playerId = form.starts_with("https://") ? account_->PlayerId() : "";
  // The address from the table is itself the format, with {0} for the player id, {1} for the
  // version and {2} for the device's name. Each value is escaped, so that a blank or an & in it
  // can't break up the query.
  return Format(form, EscapeUrlValue(playerId), EscapeUrlValue(GameVersionGetter::GetGameVersionNumber()),
                EscapeUrlValue(IDevice::Current().Describe().Name));
}

std::string WebURLRegulator::RegulateWebUrl(std::string_view url) {
  // An address that has its colon matches neither pattern and stays as it is.
  return Replace(Replace(url, "http//", "http://"), "https//", "https://");
}

bool IsWebUrl(std::string_view url) { return url.starts_with("https://") || url.starts_with("http://"); }

std::string EscapeUrlValue(std::string_view value) {
  std::string escaped;
  for (const char c : value) {
    // Without the cast to unsigned char, a byte above 127 could turn negative and print more than
    // two digits. The byte C3 becomes %C3.
    escaped += IsUnreserved(c) ? std::string(1, c) : Format("%{0:X2}", static_cast<int>(static_cast<unsigned char>(c)));
  }
  return escaped;
}

std::string UnescapeUrlValue(std::string_view value) {
  const auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string text;
  for (size_t index = 0; index < value.size(); ++index) {
    const char c = value[index];
    // A plus sign stands for a blank, as in form data. EscapeUrlValue writes a real plus as %2B,
    // so its output still reads back unchanged.
    if (c == '+') {
      text += ' ';
    } else if (c == '%' && index + 2 < value.size() && hex(value[index + 1]) >= 0 && hex(value[index + 2]) >= 0) {
      // %41 gives 4 * 16 + 1 = 65, the letter A. A percent sign without two hex digits behind it
      // is kept as plain text.
      text += static_cast<char>(hex(value[index + 1]) * 16 + hex(value[index + 2]));
      index += 2;
    } else {
      text += c;
    }
  }
  return text;
}

}  // namespace zandrel
