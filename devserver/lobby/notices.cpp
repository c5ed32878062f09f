// Notifications, the news page, the rating flag and the player's options.
#include "devserver/lobby/notices.h"

#include "devserver/core/routes.h"
#include "devserver/lobby/player_options.h"
#include "engine/base/checked.h"
#include "framework/files/files.h"
#include "framework/localization/language.h"
#include "net/protocols/account/profile.h"
#include "net/protocols/lobby/lobby.h"
#include "net/protocols/lobby/login_data.h"

namespace zandrel::devserver {
namespace {

// LastEpoch is recorded beside the list because it cannot be worked out from it: once notice 3 is
// dismissed, the next must still be 4, not 3 again.
struct Notifications {
  std::vector<Notify> Waiting;
  std::int64_t LastEpoch = 0;
  RECORD(Waiting, LastEpoch)
};

ResultAnswer DismissNotification(Account& account, const DismissNotificationPackage& request) {
  // Epochs that match no waiting notice are passed over, so dismissing the same one twice gives
  // the same answer.
  std::erase_if(account.State<Notifications>().Waiting,
                [&](const Notify& notify) { return Contains(request.Epochs, notify.E); });
  return {};
}

// The requested code is only compared with the codes of known languages, and the path is built
// from the matching language's own code. The match is exact, and any other text ends in the
// not-found error.
std::string NewsPage(Realm&, const std::string& languageCode) {
  for (const Language language : EnumValues<Language>()) {
    const std::string code = LanguageSetting::GetLanguageAbbreviation(language);
    if (code == languageCode) return ReadWholeFile(ShippedDataPath("server/news/" + code + ".html"));
  }
  throw StatusError(StatusError::kNotFound, "No news in that language");
}

const Feature kNotices([](Routes& routes) {
  routes.On<GetNotificationCommand>(
      [](Account& account) { return GetNotificationResultPackage{account.State<Notifications>().Waiting}; });
  routes.On<DismissNotificationCommand>(DismissNotification);
  routes.Extend<GetLoginDataCommand>([](Account& account, GetLoginDataResultPackage& answer) {
    // Login carries the same list as GetNotification. Neither takes anything off it, so a notice
    // is sent again until it is dismissed.
    answer.Notifications = account.State<Notifications>().Waiting;
  });

  routes.On<GetNewsSettingCommand>([](Realm& realm, const GetNewsSettingPackage& request) {
    // The language is not checked here; an unknown one still gets a URL, and NewsPage refuses it
    // at download. The "news/" prefix has to match the name given to OnDownload below.
    return GetNewsSettingResultPackage{realm.Url("news/" + request.Lang)};
  });
  routes.OnDownload("news", NewsPage);

  routes.On<GetRatingsAppCommand>(
      [](Account& account) { return GetRatingsAppResultPackage{account.State<PlayerOptions>().HasRated}; });
  routes.On<SetRatingsAppCommand>([](Account& account) {
    account.State<PlayerOptions>().HasRated = true;
    return ResultAnswer{};
  });
  routes.On<PlayerOptionsCommand>(
      [](Account& account) { return GetPlayerOptionsResultPackage{account.State<PlayerOptions>().IsSpectateAllowed}; });
  routes.On<SetAllowSpectateStateCommand>([](Account& account, const SetAllowSpectateStatePackage& request) {
    account.State<PlayerOptions>().IsSpectateAllowed = request.IsSpectateAllowed;
    return GetPlayerOptionsResultPackage{request.IsSpectateAllowed};
  });
});

}  // namespace

void AddNotification(Account& account, NotifyType type, std::string message) {
  Notifications& notifications = account.State<Notifications>();
  // The number is raised before use, so an account's first notice has epoch 1.
  notifications.Waiting.push_back({++notifications.LastEpoch, type, std::move(message)});
}

}  // namespace zandrel::devserver
