// The check that offers the panel that explains guilds to a player without one on the Community page.
#pragma once

#include <functional>

#include "app/model/notifications.h"
#include "framework/inject/inject.h"

namespace zandrel {

class GuildIntroView;
class ScrollingScreenPresenter;

class GuildSwitchPageActionHandler {
 public:
  // The guild page hands in whether the player has a guild.
  std::function<bool()> HasGuild = [] { return false; };

  void SetUp();
  void OnUpdate(float deltaTime);

 private:
  void CheckForIntro_();
  void OnNotificationsReceived_();

  Inject<GuildIntroView> intro_;
  Inject<ScrollingScreenPresenter> pages_;
  Inject<NotifyModel> notices_;
  Inject<GetNotificationQueueCommand> getNotices_;
  Inject<DismissNotificationQueueCommand> dismissNotices_;
  float currentCooldown_ = 0;
};

}  // namespace zandrel
