/*
 * Builds the address of an event's page, choosing the translated file if it is among the shipped
 * data and the plain one otherwise.
 */
#include "devserver/offers/event_pages.h"

#include "devserver/core/routes.h"
#include "framework/files/files.h"

namespace zandrel::devserver {

std::string EventPageUrl(Realm& realm, const std::string& page, const std::string& languageCode) {
  const std::string translated = "events/" + page + "." + languageCode + ".html";
  return realm.Url(FileExists(ShippedDataPath("server/" + translated)) ? translated : "events/" + page + ".html");
}

}  // namespace zandrel::devserver
