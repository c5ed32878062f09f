// What a feature adds to the lists that the main scene walks as it starts: its texts' tables, the defines that it
// keeps, its requests of the loading, its views on the lobby's shared canvases, the panels that stop the swiping, and
// its refresh as the player enters the lobby. Each list keeps its stated order, and names the places in it where a
// feature's part may stand; a feature's module adds its part to a place as it binds, and the parts of one place run in
// the order of their modules. A new feature takes the place at a list's end.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/base/callback.h"

namespace zandrel {

class BaseContinuouslySendQueuedCommand;
class BasePersistentQueueCommand;
class Object;
class ScrollingScreenPresenter;

// The parts of one list that has a single place for them, after the list's own entries.
template <class... Args>
class LobbyPartList {
 public:
  void Add(Callback<Args...> part) { parts_.push_back(std::move(part)); }
  void Run(Args... args) const {
    for (const Callback<Args...>& part : parts_) part(args...);
  }

 private:
  std::vector<Callback<Args...>> parts_;
};

template <class Place, class... Args>
class PlacedLobbyParts {
 public:
  void Add(Place place, Callback<Args...> part) { parts_[place].Add(std::move(part)); }
  void Run(Place place, Args... args) const {
    if (const auto found = parts_.find(place); found != parts_.end()) found->second.Run(args...);
  }

 private:
  std::map<Place, LobbyPartList<Args...>> parts_;
};

// Where in the defines that the loading reads from their files, or requests, a feature's stand.
enum class DefinesPlace {
  AfterHeroAchievements,
  AfterRecommendedPacks,
  AfterLinks,
};

// Where in the loading's requests of the player's state.
enum class PlayerDataPlace {
  AfterBattleCheck,
  End,
};

// Where a feature's views stand on the lobby's shared canvases, each place in front of the views placed before it.
enum class LobbyViewPlace {
  // The side menu's right column, from the top: its top, then above the quests' button.
  RightColumnTop,
  RightColumnAboveQuests,
  // The challenge page, over its backdrop.
  ChallengePage,
  // The panels over the pages, back to front: in front of the server's gifts, in front of the arena's hero choice,
  // behind the guild's detail.
  PanelsOverGifts,
  PanelsOverArena,
  PanelsUnderGuild,
  // The system canvas, over its pages and behind everything else on it.
  SystemBack,
};

// Where in the refresh as the player enters the lobby: after the guild's page, after the event quests' buttons, after
// the new season's check, at the end.
enum class LobbyRefreshPlace {
  AfterGuildPage,
  AfterEventQuests,
  AfterNewSeason,
  End,
};

struct LobbyParts {
  static constexpr bool kAutoBind = true;

  // Loaded after the tables that every scene reads, in the current language. A damaged one throws.
  LobbyPartList<> tables;
  PlacedLobbyParts<DefinesPlace, std::vector<BasePersistentQueueCommand*>&> defines;
  // When the server says that the kept defines are out of date: what was derived from them is cleared.
  LobbyPartList<> forceUpdate;
  PlacedLobbyParts<PlayerDataPlace, std::vector<BaseContinuouslySendQueuedCommand*>&> playerData;
  // Each part puts its views under the object that it is given.
  PlacedLobbyParts<LobbyViewPlace, Object&> views;
  // Appends what keeps the pages from being swiped while it is shown.
  LobbyPartList<ScrollingScreenPresenter&> covers;
  PlacedLobbyParts<LobbyRefreshPlace> refresh;
};

}  // namespace zandrel
