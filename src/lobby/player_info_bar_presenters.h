// The level-up page that the player's bar opens on a new level.
#pragma once

#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"

namespace zandrel {

class LocalizationTextDefineModel;
class PlayerLevelUpPageView;

class PlayerLevelUpPagePresenter {
 public:
  void OpenPanel(int level, int pointAdded);

 private:
  Inject<IAssetKeyViewFactory<PlayerLevelUpPageView>> view_;
  Inject<LocalizationTextDefineModel> texts_;
};

}  // namespace zandrel
