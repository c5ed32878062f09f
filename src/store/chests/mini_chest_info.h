// The tip that tells what a chest holds, beside any chest icon that the player taps. The next touch closes it.
#pragma once

#include "app/model/game_system_define.h"
#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"
#include "net/protocols/common/chest_name.h"
#include "rewards/model/fire_chests.h"
#include "store/chests/chest_contents.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {

class ChestDefineTable;
class CommonAwardObserver;
class GetArenaRankProtocolModel;

class MiniChestInfoView : public UIViewBase {
 public:
  // Above that point if there is room, else below it.
  void BuildContent(const ChestContents& contents, Vec2 worldPosition);

 private:
  void SetUpHook_() override;
  void OnUpdate_(float deltaTime) override;

  Inject<TouchScreenAssistant> touches_;
  Child<ChestContentsView> contents_{this, "contents"};
  bool isFresh_ = false;
};

class MiniChestInfoPresenter {
 public:
  // From now on the chests on award tiles open it.
  void SetUp();

  void BuildContent(ChestName name, int playerRank, Vec2 worldPosition);
  void BuildContent(ChestName name, Vec2 worldPosition);  // At the player's rank.
  Vec2 GetSize() { return view_->View().GetRect().Size(); }
  void Hide() { view_->View().Hide(); }

 private:
  void Show_(const ChestContents& contents, Vec2 worldPosition);

  Inject<ChestContentsBuilder> builder_;
  Inject<ChestDefineTable> chests_;
  Inject<GetFireChestProbDefineProtocolModel> fireChests_;
  Inject<GetGameSystemDefineProtocolModel> limits_;
  Inject<GetArenaRankProtocolModel> arena_;
  Inject<CommonAwardObserver> awards_;
  Inject<ILazyViewFactory<MiniChestInfoView>> view_;
};

}  // namespace zandrel
