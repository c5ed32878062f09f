// The lobby page as the other features see it.
#pragma once

#include <functional>

#include "engine/base/callback.h"

namespace zandrel {

// A scene without a lobby page binds one that does nothing.
class ILobbyFacade {
 public:
  virtual ~ILobbyFacade() = default;

  virtual void SetUp() = 0;
  virtual void OnUpdate(float deltaTime) = 0;

  // On entering the lobby: its music, the holiday badge, and what RefreshInfo does.
  virtual void UpdateLobbyInfo() = 0;
  // The quest button's dot and the battle button.
  virtual void RefreshInfo() = 0;
  virtual void UpdateQuestInfo() = 0;
  // The menu's dots.
  virtual void RefreshHint() = 0;
  // Asked at each RefreshHint: whether mail waits, for the mail button's dot.
  virtual void RegisterMailHint(std::function<bool()> hasMail) = 0;
  virtual void RefreshPortrait() = 0;
  virtual void RefreshPortraitFromProtocol() = 0;

  // A button or a menu entry shows once it has been given its action.
  virtual void RegisterOnClickQuest(Callback<> action) = 0;
  virtual void RegisterOnClickRankingBoard(Callback<> action) = 0;
  virtual void RegisterOnClickBattleHistory(Callback<> action) = 0;
  virtual void RegisterOnClickOpenWebAWebAnnouncement(Callback<> action) = 0;
  virtual void RegisterOnClickSettingButtonEvent(Callback<> action) = 0;
  virtual void RegisterOnClickMailButtonEvent(Callback<> action) = 0;
  virtual void RegisterOnClickGameManual(Callback<> action) = 0;
  virtual void RegisterOnNeedStartPlayground(Callback<> action) = 0;
};

}  // namespace zandrel
