// The game's web site: the terms of service, the privacy policy and the problem report, at the addresses that the
// game's web-address table gives them in each language.
#include <map>

#include "devserver/core/routes.h"
#include "framework/files/csv_table.h"
#include "framework/files/files.h"
#include "framework/localization/language.h"
#include "framework/text/strings.h"

namespace zandrel::devserver {
namespace {

constexpr int kSymbolColumn = 2;
constexpr int kAddressColumn = 3;
constexpr std::string_view kPages[] = {"TermsOfService", "PrivacyPolicy", "GoogleForm_Report"};

// By the address's first folder, then its name: "https://example.com/en/terms" is "en", then "terms".
using SitePages = std::map<std::string, std::map<std::string, std::string>>;

// Each language's page is a file named by its key: server/site/EN/TermsOfService.html.
SitePages ReadSitePages() {
  SitePages pages;
  for (const Language language : EnumValues<Language>()) {
    const std::string code = LanguageSetting::GetLanguageAbbreviation(language);
    const std::string table = ShippedDataPath("LocalizationText/" + code + "/WebAddress/WebAddress.csv");
    CsvTableLoader::ParseFile(table, [&](const CsvRow& row) {
      const std::string key = row.Text(kSymbolColumn);
      const std::string address = row.Text(kAddressColumn);
      const std::size_t origin = address.find("://");
      if (std::ranges::find(kPages, key) == std::end(kPages) || origin == std::string::npos) return;
      // The report's address carries the player's details in its query, which names no other page.
      const std::string where = address.substr(0, address.find('?'));
      const std::vector<std::string> path = Split(where.substr(where.find('/', origin + 3) + 1), '/');
      if (path.size() != 2) throw std::runtime_error("The site serves no address as deep as " + address);
      pages[path[0]][path[1]] = ShippedDataPath("server/site/" + code + "/" + key + ".html");
    });
  }
  return pages;
}

const Feature kSite([](Routes& routes) {
  for (const auto& [folder, names] : ReadSitePages()) {
    routes.OnDownload(folder, [names](Realm&, const std::string& name) {
      const auto found = names.find(name);
      return found == names.end() ? std::string() : ReadWholeFile(found->second);
    });
  }
});

}  // namespace
}  // namespace zandrel::devserver
