// Explains evolution: once by itself, when the server says that the time has come, and whenever the player asks.
#pragma once

#include "app/model/notifications.h"
#include "framework/files/txt_model.h"
#include "framework/inject/inject.h"
#include "framework/records/record.h"

namespace zandrel {

class EvoIntroPresenter;
class GetPlayerAllHeroesInfoLocalModel;

struct EvoIntroData {
  bool IsEvoIntroShowed = false;
  RECORD(IsEvoIntroShowed)
};

// The flag belongs to the device, and outlasts a logout.
class EvoIntroLocalTxtModel {
 public:
  // Once the heroes are known. Without a readable file, a player who has evolved a hero needs no introduction.
  void LoadFile();
  void SaveFile(bool isEvoIntroShowed);
  bool IsEvoIntroShowed() const { return data_.IsEvoIntroShowed; }

 private:
  Inject<GetPlayerAllHeroesInfoLocalModel> heroes_;
  TxtModel<EvoIntroData> file_{"EvoIntro.txt"};
  EvoIntroData data_;
};

class EvoIntroFacade {
 public:
  void OpenEvoIntroIfNeed();
  // After a level-up, which may have earned the notice.
  void UpdateNotificationIfNeed();
  void Open(bool isForceTutorial);
  void OnUpdate(float deltaTime);

 private:
  Inject<EvoIntroPresenter> presenter_;
  Inject<EvoIntroLocalTxtModel> flag_;
  Inject<NotifyModel> notices_;
  Inject<DismissNotificationQueueCommand> dismissNotification_;
  Inject<GetNotificationQueueCommand> getNotification_;
};

}  // namespace zandrel
