// A guild member's login awards: one a day, and a weekly one once seven days in a row have been reached. The panel
// shows the daily slot, a tick for each day of the streak and the weekly awards with their claim button; claims play
// the reward performance. The hint (the guild page's dot, the lower bar's) shows while either can be claimed.
#pragma once

#include "engine/base/callback.h"
#include "framework/inject/inject.h"

namespace zandrel {

class GuildLoginHandler;
class GuildLoginPresenter;

class GuildLoginFacade {
 public:
  void RefreshGetGuildLoginAwardState();
  // After a claim whose answer went unheard, once the state is read again: the open panel shows it in place.
  void ShowAsRead();
  void OpenPanel();
  void ClosePanel();
  void OnUpdate(float deltaTime);
  bool IsNeedToTip() const;
  void RegisterOnNeedRefreshHint(Callback<> action);

 private:
  Inject<GuildLoginHandler> guildLoginHandler_;
  Inject<GuildLoginPresenter> guildLoginPresenter_;
};

}  // namespace zandrel
