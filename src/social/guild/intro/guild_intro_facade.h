// The panel that explains guilds, and the check that offers it to a player without one on the Community page.
#pragma once

#include <functional>

#include "app/model/notifications.h"
#include "ui/widgets/button_view.h"

namespace zandrel {

class Kernel;
class ScrollingScreenPresenter;

class GuildIntroView : public UIViewBase {
  void SetUpHook_() override;

  Child<UIButtonView> close_{this, "close"};
};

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

// The scene places the GuildIntroView.
void GuildIntroModule(Kernel& kernel);

}  // namespace zandrel
