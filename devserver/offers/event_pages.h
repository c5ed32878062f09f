// The events' web pages that the server ships, in the player's language where it has one.
#pragma once

#include <string>

namespace zandrel::devserver {

class Realm;

// The address of `events/PAGE.CODE.html` for the player's language code ("TH"), or of `events/PAGE.html`, the
// English one, where that language has none.
std::string EventPageUrl(Realm& realm, const std::string& page, const std::string& languageCode);

}  // namespace zandrel::devserver
