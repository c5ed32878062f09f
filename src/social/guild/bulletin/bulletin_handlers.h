// The bulletin's single steps: fetching it before it shows, and sending an edit.
#pragma once

#include <string>

#include "framework/inject/inject.h"
#include "social/guild/bulletin/bulletin_presenters.h"
#include "social/guild/model/guild_bulletin_steps.h"
#include "social/guild/model/guild_life_files.h"

namespace zandrel {

class PopUpMessagePresenter;

class BulletinHandler {
 public:
  void OpenPanel();
  // After an edit: always asks the server.
  void ReOpenPanel();
  void RegisterOnNeedRefreshBulletinRedDot(Callback<> action) { onNeedRefreshBulletinRedDot_ = std::move(action); }

 private:
  void Show_();

  Inject<BulletinPresenter> bulletinPresenter_;
  Inject<BulletinTxtModel> bulletinTxtModel_;
  Inject<GetGuildBulletinQueueCommand> getGuildBulletinQueueCommand_;
  Callback<> onNeedRefreshBulletinRedDot_;
};

class BulletinModifyHandler {
 public:
  void OpenPanel();
  void ClosePanel();
  void RegisterOnModifySuccess(Callback<> action) { onModifySuccess_ = std::move(action); }
  // The player closed the panel, or nothing changed: back to the bulletin as it was.
  void RegisterOnModifyDropped(Callback<> action) { onModifyDropped_ = std::move(action); }

 private:
  void OnConfirm_(const std::string& bulletin, bool needRefresh);

  Inject<BulletinModifyPresenter> bulletinModifyPresenter_;
  Inject<SetGuildBulletinQueueCommand> setGuildBulletinQueueCommand_;
  Inject<PopUpMessagePresenter> popUpMessagePresenter_;
  Inject<BulletinTxtModel> bulletinTxtModel_;
  Callback<> onModifySuccess_;
  Callback<> onModifyDropped_;
};

}  // namespace zandrel
