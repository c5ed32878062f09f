#include "battle/room/stage/battle_background.h"

#include "battle/room/stage/battle_ui_shaker_view.h"
#include "framework/view/view_bindings.h"

namespace zandrel {

REGISTER_VIEW(BattleBackgroundView)

// Chooses the battlefield of the entered battle.
class BattleBackgroundParser {
 public:
  // TODO(battle/room): the battlefields of guild-war areas and challenges.
  std::string GetCurrentBgObject() const { return "battle/room/battlefield"; }
};

void BattleBackgroundView::Create(std::string_view templateKey) {
  background_ = Instantiate(templateKey, &GetObject());
}

void BattleBackgroundView::Remove() {
  if (background_) background_->Destroy();
  background_ = {};
}

void BattleBackgroundView::PlayIntroPlayersAnim() { animator_->Play("ZoomOut"); }

void BattleBackgroundPresenter::Initialize() {
  isCreated_ = false;
  view_->Hide();
  view_->Remove();
}

void BattleBackgroundPresenter::Show() {
  if (!std::exchange(isCreated_, true)) view_->Create(parser_->GetCurrentBgObject());
  if (!view_->IsActive()) view_->Show();
}

void BattleStageModule(Kernel& kernel) {
  kernel.BindEach<BattleBackgroundPresenter, BattleBackgroundParser>();
  BindToTemplate<BattleUIShakerView>(kernel, "battle/room/shaker");
  BindToTemplate<BattleBackgroundView>(kernel, "battle/room/background");
}

}  // namespace zandrel
