// The lobby's carousel of events: each button an icon, a window and a redirect; the files are the event quests'
// (events/). The realm starts with the period event quest, a festival page, a way to the store, the season pass and
// the tiered top-up; scripts add and end buttons.
#include <algorithm>

#include "app/model/server_dates.h"
#include "devserver/app/accounts.h"
#include "devserver/core/routes.h"
#include "devserver/modes/coin_event/coin_event.h"
#include "devserver/offers/event_pages.h"
#include "devserver/offers/gift_packs.h"
#include "engine/base/checked.h"
#include "framework/text/format.h"
#include "net/protocols/lobby/lobby.h"

namespace zandrel::devserver {
namespace {

constexpr int kFirstPeriodEventDays = 5;  // Its quests and then its claims.
constexpr int kStandingDays = 60;
constexpr double kClockLeeway = 2;
constexpr const char* kTieredTopUp = "tiered-top-up";

struct CoinGame {
  const char* Name;
  const char* Icon;
  const char* Redirect;
};
constexpr CoinGame kCoinGames[] = {{"lucky-wheel", "icon-wheel", "ToCoinCollectionEvent"},
                                   {"bet-wheel", "icon-bet-wheel", "ToBetWheel"},
                                   {"box-lottery", "icon-boxes", "ToLittleMary"},
                                   {"poking", "icon-cards", "ToPokingLottery"},
                                   {"event-store", "coin", "ToEventStore"}};

struct EventButton {
  std::string Name;
  EventButtonDefine Define;
  RECORD(Name, Define)
};

struct EventButtons {
  bool IsSeeded = false;
  std::vector<EventButton> Buttons;
  RECORD(IsSeeded, Buttons)
};

EventButtonDefine MakeButton(Realm& realm, const std::string& icon, RedirectType type, std::string redirect,
                             DateTime start, DateTime end) {
  return {realm.Url("events/" + icon + ".png"), type, std::move(redirect), TimeText(start), TimeText(end), true};
}

EventButtons& ButtonsOf(Realm& realm) {
  EventButtons& buttons = realm.State<EventButtons>();
  if (std::exchange(buttons.IsSeeded, true)) return buttons;
  const DateTime today = realm.Now().Date();
  buttons.Buttons = {{"harvest", MakeButton(realm, "icon-harvest", RedirectType::GamePage, "ToEventQuest:301", today,
                                            today.AddDays(kFirstPeriodEventDays).AddSeconds(-1))},
                     {"festival", MakeButton(realm, "icon-festival", RedirectType::OpenWebFromWebView,
                                             realm.Url("events/festival.html"), today, today.AddDays(kStandingDays))},
                     {"store", MakeButton(realm, "icon-store", RedirectType::OpenWebFromBrowser, "Redirect;Store",
                                          today, today.AddDays(kStandingDays))},
                     {"pass", MakeButton(realm, "icon-pass", RedirectType::GamePage, "ToSeasonPass", today,
                                         today.AddDays(kStandingDays))},
                     {kTieredTopUp, MakeButton(realm, "icon-tiered", RedirectType::GamePage, "ToTieredTopUp", today,
                                               today.AddDays(kStandingDays))}};
  // The coin event's games, open while it runs: from its days, and within them as they move.
  const EventDefine& coins = CoinEventOf(realm);
  for (const auto& [name, icon, redirect] : kCoinGames) {
    buttons.Buttons.push_back({name, MakeButton(realm, icon, RedirectType::GamePage, redirect,
                                                DateTimeConverter::ConvertTextToDateTime(coins.StartTime),
                                                DateTimeConverter::ConvertTextToDateTime(coins.EndTime))});
  }
  // The live stream, whose lives follow the clock (`modes/live_event.cpp`).
  buttons.Buttons.push_back({"live", MakeButton(realm, "icon-live", RedirectType::GamePage, "ToAILiveStreaming", today,
                                                today.AddDays(kStandingDays))});
  return buttons;
}

// A button's window within an event's, from `start` to `end`.
void ClipWindow(EventButtonDefine& define, const std::string& start, const std::string& end) {
  const auto time = &DateTimeConverter::ConvertTextToDateTime;
  define.StartDate = TimeText(std::max(time(define.StartDate), time(start)));
  define.EndDate = TimeText(std::min(time(define.EndDate), time(end)));
}

// `server event-button NAME end`: its window closes now, though it stays switched on.
// `server event-button NAME ICON KIND REDIRECT SECONDS`: a button, open from now for that long. It opens a little
// earlier, since clients count whole seconds and may run that much behind.
void SetButton(Realm& realm, const Words& words) {
  auto& buttons = ButtonsOf(realm).Buttons;
  const std::string& name = At(words, 0);
  const auto found = std::ranges::find(buttons, name, &EventButton::Name);
  if (At(words, 1) == "end") {
    if (found == buttons.end()) throw std::invalid_argument("no such event button");
    found->Define.EndDate = TimeText(realm.Now().AddSeconds(-1));
    return;
  }
  const EventButtonDefine define = MakeButton(realm, At(words, 1), ParseEnum<RedirectType>(At(words, 2)), At(words, 3),
                                              realm.Now(), realm.Now().AddSeconds(std::stod(At(words, 4))));
  if (found != buttons.end()) {
    found->Define = define;
  } else {
    buttons.push_back({name, define});
  }
}

const Feature kEventButtons([](Routes& routes) {
  routes.On<GetEventButtonDefineCommand>([](Account& account) {
    Realm& realm = account.GetRealm();
    GetEventButtonDefineResultPackage answer;
    for (const EventButton& button : ButtonsOf(realm).Buttons) {
      EventButtonDefine& define = answer.ButtonDefine.emplace_back(button.Define);
      // The festival's page comes in the player's language.
      if (button.Name == "festival" && define.Redirect == realm.Url("events/festival.html"))
        define.Redirect = EventPageUrl(realm, "festival", account.State<Profile>().Lang);
      // The tiered top-up's page names the player's event and shows only while it runs.
      if (button.Name == kTieredTopUp && define.Redirect == "ToTieredTopUp") {
        const TieredTopUpEventDefine event = TieredTopUpEventOf(account);
        define.Redirect = Format("ToTieredTopUp:{0}", event.EventID);
        ClipWindow(define, event.StartTime, event.CloseTime);
      }
      // The coin event's games show only while it runs, however the event's days move.
      if (std::ranges::find(kCoinGames, button.Name, &CoinGame::Name) != std::end(kCoinGames)) {
        const EventDefine& coins = CoinEventOf(realm);
        ClipWindow(define, coins.StartTime, coins.EndTime);
      }
    }
    return answer;
  });
  routes.ScriptCommand("event-button", SetButton);
});

}  // namespace
}  // namespace zandrel::devserver
