// The battlefield behind the cards: built once for each battle and kept across its rounds.
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "framework/inject/inject.h"
#include "framework/view/view.h"

namespace zandrel {

class BattleBackgroundParser;
class Kernel;

class BattleBackgroundView : public UIViewBase {
 public:
  void Create(std::string_view templateKey);
  void Remove();
  void PlayIntroPlayersAnim();

 private:
  void SetUpHook_() override { Hide(); }

  Child<Animator> animator_{this, ""};
  Handle<Object> background_;
};

class BattleBackgroundPresenter {
 public:
  // Forgets the last battle's background.
  void Initialize();
  void Show();
  void Hide() { view_->Hide(); }
  void ForceQuit() { Hide(); }
  void PlayIntroPlayersAnim() { view_->PlayIntroPlayersAnim(); }

 private:
  Inject<BattleBackgroundView> view_;
  Inject<BattleBackgroundParser> parser_;
  bool isCreated_ = false;
};

// The shaker and the background, for every scene that shows battle views.
void BattleStageModule(Kernel& kernel);

}  // namespace zandrel
