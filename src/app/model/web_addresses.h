// The web addresses of the current language, by key, and the care that addresses need.
#pragma once

#include <string>
#include <string_view>

#include "framework/files/csv_table.h"
#include "framework/inject/inject.h"

namespace zandrel {

class AccountInfo;

enum class WebAddressType {
  GoogleReportAndroid,
  GoogleReportIOS,
  FBFanPage,
  Terms,
  Privacy,
  GooglePlayStore,
  AppStore
};

struct WebAddressData {
  std::string WebSymbol;
  std::string WebAddress;
};

class WebAddressTable : public DefineTable<WebAddressData, &WebAddressData::WebSymbol> {
 public:
  static constexpr bool kAutoBind = true;

  // Reads the current language's table.
  void LoadLocalization();
  // Empty for an unknown key. On the deployment's web site, if it has one (`HostSettings::WebSite`).
  std::string GetWebURL(std::string_view key) const;
};

class WebAddressParser {
 public:
  static constexpr bool kAutoBind = true;

  std::string ParseWebAddress(WebAddressType type) const;
  void OpenInBrowser(WebAddressType type) const;
  // The report form's address, with the player's id, the version and the device's name filled in.
  std::string ProblemReportAddress() const;

 private:
  Inject<WebAddressTable> table_;
  Inject<AccountInfo> account_;
};

struct WebURLRegulator {
  // An address that a page nests in one of our schemes arrives without its colon: "https//".
  static std::string RegulateWebUrl(std::string_view url);
};

bool IsWebUrl(std::string_view url);
// Percent-encodes a value for an address's query.
std::string EscapeUrlValue(std::string_view value);
// Undoes the percent escapes, as UTF-8 bytes, and reads "+" as a space. A broken escape stays as it is.
std::string UnescapeUrlValue(std::string_view value);

}  // namespace zandrel
