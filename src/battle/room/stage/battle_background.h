// The battlefield behind the cards: built once for each battle and kept across its rounds.
#pragma once

#include <string>

#include "battle/model/battle_mode_hooks.h"
#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "framework/inject/inject.h"
#include "framework/view/view.h"

namespace zandrel {

class EnterBattleDefineModel;
class PlayerInfoProtocolModel;

// Chooses the battlefield of the entered battle.
class BattleBackgroundParser {
 public:
  std::string GetCurrentBgObject() const;

 private:
  static constexpr int kNoArea = -1;

  int GetAreaId_() const;

  Inject<EnterBattleDefineModel> entry_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<BattleModeHooks> modes_;
  Fields settings_ = DataAsset("battle/battlefields");
};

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

}  // namespace zandrel
