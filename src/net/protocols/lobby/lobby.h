// What surrounds the lobby: the season, the news page, the rating prompt and the community and event buttons.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

using GetSeasonInfoPackage = LocalizedRequest;
// `EndTime` is text, so it has to be parsed before the time left can be worked out, and it is
// empty until an answer fills it.
struct GetSeasonInfoResultPackage {
  int CurrentSeasonID = 0;
  std::string SeasonName;
  std::string SeasonSubName;
  std::string EndTime;
  RECORD(CurrentSeasonID, SeasonName, SeasonSubName, EndTime)
};
using GetSeasonInfoCommand = Command<"GetSeasonInfo", Server::App, GetSeasonInfoPackage, GetSeasonInfoResultPackage>;

using GetNewsSettingPackage = LocalizedRequest;
struct GetNewsSettingResultPackage {
  std::string WebURL;
  RECORD(WebURL)
};
using GetNewsSettingCommand =
    Command<"GetNewsSetting", Server::App, GetNewsSettingPackage, GetNewsSettingResultPackage>;

using GetRatingsAppPackage = PlayerRequest;
struct GetRatingsAppResultPackage {
  // `SetRatingsApp` sends the same kind of request as this call, with no field for a score, so
  // what is kept is whether the player rated, not how.
  bool IsRatings = false;  // the player has already rated the game
  RECORD(IsRatings)
};
using GetRatingsAppCommand = Command<"GetRatingsApp", Server::App, GetRatingsAppPackage, GetRatingsAppResultPackage>;

using SetRatingsAppPackage = PlayerRequest;
using SetRatingsAppResultPackage = ResultAnswer;
using SetRatingsAppCommand = Command<"SetRatingsApp", Server::App, SetRatingsAppPackage, SetRatingsAppResultPackage>;

// Each button carries its own `Lang`, and the command asks with a `PlayerRequest`, where the event
// buttons use a `LocalizedRequest`.
struct CommunityButtonDefine {
  int ID = 0;
  std::string Lang;
  std::string Tag;
  std::string URL;
  RECORD(ID, Lang, Tag, URL)
};

using GetCommunityButtonDefinePackage = PlayerRequest;
struct GetCommunityButtonDefineResultPackage {
  std::vector<CommunityButtonDefine> List;
  RECORD(List)
};
using GetCommunityButtonDefineCommand = Command<"GetCommunityButtonDefine", Server::App,
                                                GetCommunityButtonDefinePackage, GetCommunityButtonDefineResultPackage>;

// Two of the values open a web address and `GamePage` opens a page of the game, so the type has to
// be read before `Redirect` is used: a page's name handed to a browser leads nowhere.
enum class RedirectType { OpenWebFromWebView, GamePage, OpenWebFromBrowser };
ENUM_NAMES(RedirectType, OpenWebFromWebView, GamePage, OpenWebFromBrowser)

struct EventButtonDefine {
  std::string IconURL;
  zandrel::RedirectType RedirectType = zandrel::RedirectType::OpenWebFromWebView;
  std::string Redirect;  // a web address or the name of a game page, by RedirectType
  std::string StartDate;
  std::string EndDate;
  // A field of its own beside the two dates, which are text; nothing in the struct derives one
  // from the other. It starts false, so an entry that was never filled in stays inactive.
  bool IsActive = false;
  RECORD(IconURL, RedirectType, Redirect, StartDate, EndDate, IsActive)
};

using GetEventButtonDefinePackage = LocalizedRequest;
struct GetEventButtonDefineResultPackage {
  std::vector<EventButtonDefine> ButtonDefine;
  RECORD(ButtonDefine)
};
using GetEventButtonDefineCommand =
    Command<"GetEventButtonDefine", Server::App, GetEventButtonDefinePackage, GetEventButtonDefineResultPackage>;

}  // namespace zandrel
