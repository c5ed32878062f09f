// The guild's bulletin: one text that the leader and co-leaders write for every member. Opening it fetches it (at once
// while it is unread, else at most once a minute) and marks it read; an officer edits it in a panel of its own. The
// text is another player's: drawn literally, in the panel and in the editor.
#pragma once

#include "engine/base/callback.h"
#include "framework/inject/inject.h"

namespace zandrel {

class BulletinHandler;
class BulletinModifyHandler;
class BulletinModifyPresenter;
class BulletinPresenter;

class BulletinFacade {
 public:
  void SetUp();
  void OpenPanel();
  void ClosePanel();
  void RegisterOnNeedRefreshBulletinRedDot(Callback<> action);

 private:
  Inject<BulletinHandler> bulletinHandler_;
  Inject<BulletinModifyHandler> bulletinModifyHandler_;
  Inject<BulletinPresenter> bulletinPresenter_;
  Inject<BulletinModifyPresenter> bulletinModifyPresenter_;
};

}  // namespace zandrel
