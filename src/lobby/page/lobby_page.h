// The real lobby page behind ILobbyFacade.
#pragma once

#include "app/model/notifications.h"
#include "heroes/model/hero_skins.h"
#include "lobby/deck_check_facade.h"
#include "lobby/lobby_facade.h"
#include "lobby/prepare_battle_observer.h"

namespace zandrel {

class EnterQuestButtonView;
class ForumPresenter;
class GameBGMPlayer;
class HolidayDoubleHandler;
class LobbyBackgroundPresenter;
class LobbyMenuView;
class LobbyPresenter;
class QuestParser;
class RankingButtonView;

// Takes its parts by injection and keeps no state of its own but the mail question; the timers and
// the battle button's mode live in the presenters.
class LobbyFacade final : public ILobbyFacade {
 public:
  void SetUp() override;
  void OnUpdate(float deltaTime) override;

  void UpdateLobbyInfo() override;
  void RefreshInfo() override;
  void UpdateQuestInfo() override;
  void RefreshHint() override;
  // The function is kept, not its answer: RefreshHint asks it anew, so whatever it captures has to
  // live as long as this page.
  void RegisterMailHint(std::function<bool()> hasMail) override { hasMail_ = std::move(hasMail); }
  void RefreshPortrait() override;
  void RefreshPortraitFromProtocol() override;

  void RegisterOnClickQuest(Callback<> action) override;
  void RegisterOnClickRankingBoard(Callback<> action) override;
  void RegisterOnClickBattleHistory(Callback<> action) override;
  void RegisterOnClickOpenWebAWebAnnouncement(Callback<> action) override;
  void RegisterOnClickSettingButtonEvent(Callback<> action) override;
  void RegisterOnClickMailButtonEvent(Callback<> action) override;
  void RegisterOnClickGameManual(Callback<> action) override;
  void RegisterOnNeedStartPlayground(Callback<> action) override;

 private:
  // Serves the battle button with NormalGame and the confirmed training dialog with Training; the
  // room mode is NormalMode for both.
  void OnNeedStartNormalBattle_(GameMode gameMode);
  void OnDoubleCheckTrainingBattleRequest_();
  void OpenForum_();

  Inject<LobbyPresenter> battleButton_;
  Inject<LobbyBackgroundPresenter> background_;
  Inject<HolidayDoubleHandler> holidayDouble_;
  Inject<ForumPresenter> forum_;
  Inject<LobbyMenuView> menu_;
  Inject<EnterQuestButtonView> questButton_;
  Inject<QuestParser> quests_;
  Inject<RankingButtonView> rankingButton_;
  // This command and the next are given their end callback anew before each Execute.
  Inject<GetLobbyHeroQueueCommand> getLobbyHero_;
  Inject<GetNotificationQueueCommand> getNotification_;
  Inject<DeckCheckFacade> deckCheck_;
  Inject<PrepareBattleObserver> battles_;
  Inject<DialogObserver> dialogs_;
  Inject<GameBGMPlayer> music_;
  // Answers no until RegisterMailHint replaces it, so RefreshHint may run earlier and leaves the
  // dots off.
  std::function<bool()> hasMail_ = [] { return false; };
};

}  // namespace zandrel
