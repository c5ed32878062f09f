// The panel that holds the battle's views and shakes them together.
#pragma once

#include "engine/animation/animator.h"
#include "framework/view/view.h"

namespace zandrel {

class ILoadable;

class BattleUIShakerView : public UIViewBase {
 public:
  void StartGetHurtShake();
  void StartDeadShake();
  void StopShake();

  // Each goes in front of those added before it.
  void AddChildToParent(SceneObjectViewBase& view);
  void AddChildToParent(ILoadable& viewFactory);

 private:
  Child<Object> transParent_{this, "shaken"};
  Child<Animator> animator_{this, "shaken"};
};

}  // namespace zandrel
