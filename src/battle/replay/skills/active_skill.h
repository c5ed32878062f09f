// The phase after the compare: the boards present the two heroes' skills, and then their effects land.
#pragma once

#include <vector>

#include "battle/result/skill_handler_base.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

class GameSoundPlayer;
class GetHeroSkillDefineProtocolModel;
class HeroParser;
class PlayerBattleResultInfoTweenGroup;
class PlayerInfoProtocolModel;
class RoundBattleResultActiveOpponentSkillView;
class RoundBattleResultActiveSelfSkillView;
class RoundBattleResultActiveSkillBackgroundView;
class RoundBattleResultActiveSkillViewBase;
class SkillBoardSkinAssetRepository;
// A scoped enum has int as its underlying type, so this declaration is enough to pass it by value
// to PlayOnBoard_, and the board's header needn't be included here.
enum class SkillBoardAnim;

// Holds no state: both functions are static and work from the results they are handed.
struct ActiveSkillBuilder {
  // A buff on the row silences a hand with more points, or of a stronger class, than its value.
  static bool CheckHasImprisonSkillByPosBuff(RowType row, const RoundResult& result);
  // By the player on whom they land, Self's first.
  static PerPlayer<std::vector<SkillEffect>> DistributeEffects(const RowResult& selfRow, const RowResult& opponentRow);
};

// Keeps its own copy of what each player casts, and works on the timeline in eventInvoker_, so
// time has to be fed to it through OnUpdate.
class ActiveSkillPresenter {
 public:
  void SkillBoardSkin();
  // Over at once if neither skill acts.
  void StartPlayActiveRowSkillsAnim(RowType row, const RoundResult& selfResult, const RoundResult& opponentResult,
                                    Callback<> onOver);
  void ForceQuit();
  void ReleaseAllAssets();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  // One player's side of the row. The row is held by value, so delayed steps don't depend on how
  // long the caller's results live.
  struct Caster {
    RowResult Row;
    bool IsImprisonedByPosBuff = false;
    bool IsTriggeredByPosBuff = false;

    // The list of effects alone decides: a row with an empty list doesn't act, whatever its other
    // fields say.
    bool Acts() const { return !Row.SkillEffects.empty(); }
    bool IsSilenced() const;
    bool CopiesOpponent() const;
    bool CopiesFromHand() const;
    // True for this one kind of imprisonment only; a row imprisoned in another way gives false.
    bool IsCopySilenced() const { return Row.SkillImprisoned == SkillImprisonedType::ByCopySkill; }
  };

  // Returns the shared base type, so the same steps can drive either player's board.
  RoundBattleResultActiveSkillViewBase& Board_(PlayerType player) const;
  // Takes one of Caster's const tests by pointer, such as &Caster::Acts, so that one function can
  // put each of those questions to the casters.
  bool Anyone_(bool (Caster::*test)() const) const;
  int AvatarOf_(PlayerType player, const HeroCard& hero) const;
  void FillBoard_(PlayerType player);
  void ShowSkill_(PlayerType player, const HeroCard& hero, SkillGroup group);
  void ScheduleTimeline_(Callback<> onOver);
  // The two states come in pairs, such as Show and CopiedShow, because a board may also be up for
  // a skill that doesn't act but is copied.
  void PlayOnBoard_(PlayerType player, SkillBoardAnim ifActing, SkillBoardAnim ifCopied);
  void Show_();
  void Loop_();
  void Activate_(PlayerType player);
  void Silence_(PlayerType player);
  void Leave_();

  Inject<RoundBattleResultActiveSkillBackgroundView> backgroundView_;
  Inject<RoundBattleResultActiveSelfSkillView> selfView_;
  Inject<RoundBattleResultActiveOpponentSkillView> opponentView_;
  Inject<SkillBoardSkinAssetRepository> skins_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<GetHeroSkillDefineProtocolModel> skills_;
  Inject<HeroParser> heroes_;
  Inject<GameSoundPlayer> sounds_;
  EventInvoker eventInvoker_;
  PerPlayer<Caster> casters_;
};

class ActiveSkillHandler : public SkillHandlerBase {
 public:
  // Starting takes the same path as quitting, so whatever ForceQuit clears is also cleared before
  // use.
  void Initialize() override { presenter_->ForceQuit(); }
  void ForceQuit() override { presenter_->ForceQuit(); }
  void ReleaseAllAssets() override { presenter_->ReleaseAllAssets(); }

  void StartActiveRowSkill();
  // Runs as the effects begin to move the values.
  void RegisterOnStartActiveRowSkill(Callback<> action) { onStartActiveRowSkill_ = std::move(action); }

 private:
  void ExtraSetRoundResultData_() override { presenter_->SkillBoardSkin(); }
  void SetEffectValues_();
  void TweenEffects_();
  void RaiseMaximums_();
  void LowerMaximums_();

  Inject<ActiveSkillPresenter> presenter_;
  Inject<PlayerBattleResultInfoTweenGroup> tweens_;
  // Holds a single action: a second registration replaces the first.
  Callback<> onStartActiveRowSkill_;
};

}  // namespace zandrel
