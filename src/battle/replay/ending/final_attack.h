// A winner whose hero wears a skin has the last word, before the game-over banner.
#pragma once

#include <string>

#include "battle/model/time_scale.h"
#include "battle/result/skill_handler_base.h"
#include "engine/animation/animator.h"
#include "framework/time/event_invoker.h"
#include "heroes/widgets/hero_portraits.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class GameSoundPlayer;
class HeroInformationTable;
class HeroSkinLinesTable;
class HeroSkinParser;
class PlayerBattleResultInfoModel;
class PlayerInfoProtocolModel;

struct FinalAttackViewData {
  int AvatarId = 0;
  std::string HeroName;
  std::string Lines;
};

class FinalAttackView : public HeroPortraitViewBase {
 public:
  // Shows itself once the portrait has loaded.
  void SetData(const FinalAttackViewData& data);
  float GetShowClipLength() const { return animator_->ClipLength("Show"); }

 private:
  Child<Animator> animator_{this, ""};
  Child<UITextView> heroName_{this, "hero_name"};
  Child<UITextView> lines_{this, "lines"};
};

// Who has won, by the values shown. A tie goes to the opponent, and a monster has lost only when it is dead.
class GameResultBuilder {
 public:
  PlayerType GetWinner() const;
  bool LoserIsNotALivingMonster(PlayerType loser) const;

 private:
  bool MonsterIsDead_(PlayerType monster) const;

  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<PlayerBattleResultInfoModel> values_;
};

class FinalAttackHandler : public SkillHandlerBase {
 public:
  void Initialize() override { ForceQuit(); }
  void ForceQuit() override;
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  void StartFlow();

 private:
  void Finish_();

  Inject<FinalAttackView> view_;
  Inject<GameResultBuilder> gameResult_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<HeroSkinParser> skins_;
  Inject<HeroInformationTable> heroes_;
  Inject<HeroSkinLinesTable> lines_;
  Inject<GameSoundPlayer> sounds_;
  Inject<TimeScaleModel> timeScale_;
  EventInvoker eventInvoker_;
};

}  // namespace zandrel
