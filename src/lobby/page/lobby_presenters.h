// What drives the lobby page: its hero, its battle button, the holiday badge and the community links.
#pragma once

#include "framework/files/sprite_table.h"
#include "framework/time/event_invoker.h"
#include "lobby/model/battle_button_mode.h"
#include "lobby/model/links.h"
#include "rewards/model/holiday_doubles.h"

namespace zandrel {

class ForumView;
class GameDateTimeRegulator;
class GameSoundPlayer;
class GetArenaRankProtocolModel;
class GetLobbyHeroProtocolModel;
class HeroUnitParser;
class LobbyBackgroundView;
class LobbyView;
class TimeUnitParser;

class LobbyBackgroundPresenter {
 public:
  void SetUp();
  void RefreshPortrait();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void OnClickHero_();

  Inject<LobbyBackgroundView> view_;
  Inject<GetLobbyHeroProtocolModel> lobbyHero_;
  Inject<HeroUnitParser> heroes_;
  Inject<GameSoundPlayer> sounds_;
  EventInvoker eventInvoker_;
  // False from a greeting until the timer in eventInvoker_ sets it back; without OnUpdate the hero
  // would greet once and then stay silent.
  bool canPlayVoice_ = true;
};

// Keeps no copy of the mode beside mode_: face, click and switch each ask IsPlayground_ anew.
class LobbyPresenter {
 public:
  void SetUp();
  void RegisterOnNeedStartNormalBattle(Callback<> action) { onNeedStartNormalBattle_ = std::move(action); }
  // Until then the button has only its normal face.
  void RegisterOnNeedStartPlayground(Callback<> action);
  // Also unlocks both buttons, which is how a mode switch ends.
  void RefreshBattleButton();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  bool IsPlayground_() const;
  void SwitchBattleMode_();

  Inject<LobbyView> view_;
  LobbyBattleButtonModeTxtModel mode_;
  EventInvoker eventInvoker_;
  Callback<> onNeedStartNormalBattle_;
  // While empty, it holds the button in the normal mode whatever mode_ has recorded.
  Callback<> onNeedStartPlayground_;
};

// Shows the badge while an event runs, and waits for the next one in between.
class HolidayDoubleHandler {
 public:
  // May be called again while a countdown runs: it drops the pending timer and starts over from
  // the server's clock.
  void SetHolidayDoubleView();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void CountDown_();

  Inject<LobbyView> view_;
  Inject<HolidayDoubleParser> parser_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<GetArenaRankProtocolModel> arena_;
  Inject<TimeUnitParser> timeTexts_;
  Inject<LocalizationTextDefineModel> texts_;
  EventInvoker eventInvoker_;
  // The running event, or type None between events. CountDown_ relies on its EndDate and is
  // started only for a running one.
  HolidayDoubleSchedule curSchedule_;
};

class ForumPresenter {
 public:
  void SetUp();
  void OpenPanel();
  void RegisterOnClose(Callback<> action) { onClose_ = std::move(action); }

 private:
  Inject<ForumView> view_;
  Inject<GetCommunityButtonDefineProtocolModel> defines_;
  SpriteTable icons_{"lobby/forum_icons", "Not Found Icon By tag: {0}"};
  // Read at the moment of closing, so it may be registered after SetUp, as LobbyFacade does.
  Callback<> onClose_;
};

}  // namespace zandrel
