/*
 * Plays the hurt and death shakes on one object and hangs the battle's views below that same
 * object, so they move with it.
 */
#include "battle/room/stage/battle_ui_shaker_view.h"

#include "framework/view/view_factory.h"

namespace zandrel {

REGISTER_VIEW(BattleUIShakerView)

void BattleUIShakerView::StartGetHurtShake() { animator_->SetTrigger("GetHurtShake"); }

void BattleUIShakerView::StartDeadShake() { animator_->SetTrigger("DeadShake"); }

void BattleUIShakerView::StopShake() { animator_->Stop(); }

void BattleUIShakerView::AddChildToParent(SceneObjectViewBase& view) { view.SetParentKeepLocalPosition(*transParent_); }

// The factory is given the parent before its view exists.
void BattleUIShakerView::AddChildToParent(ILoadable& viewFactory) { viewFactory.SetRootParent(*transParent_); }

}  // namespace zandrel
