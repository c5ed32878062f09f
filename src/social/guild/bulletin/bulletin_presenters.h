// Fill the bulletin's panel and its editor.
#pragma once

#include <string>

#include "framework/inject/inject.h"
#include "social/guild/bulletin/bulletin_views.h"
#include "social/guild/model/guild_builder.h"
#include "social/guild/model/guild_bulletin_steps.h"
#include "social/guild/model/guild_life_files.h"

namespace zandrel {

class LocalizationTextDefineModel;

class BulletinPresenter {
 public:
  void SetUp();
  void OpenPanel();
  void ClosePanel();
  void RegisterOnModifyButtonClick(Callback<> action) { bulletinView_->RegisterOnModifyButtonClick(std::move(action)); }

 private:
  Inject<BulletinView> bulletinView_;
  Inject<GuildParser> guildParser_;
  Inject<LocalizationTextDefineModel> localizationTextDefineModel_;
  Inject<BulletinLocalModel> bulletinLocalModel_;
  Inject<GuildLocalModel> guildLocalModel_;
};

class BulletinModifyPresenter {
 public:
  void SetUp();
  // (the text, whether it differs from the one the panel opened with); the close button closes the panel, then runs
  // onClose.
  void OpenPanel(Callback<const std::string&, bool> onConfirm, Callback<> onClose);
  void ClosePanel();

 private:
  Inject<BulletinModifyView> bulletinModifyView_;
  Inject<LocalizationTextDefineModel> localizationTextDefineModel_;
  Inject<BulletinLocalModel> bulletinLocalModel_;
  std::string recordBulletin_;
};

}  // namespace zandrel
