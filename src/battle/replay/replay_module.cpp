/*
 * Registers with the kernel the classes that replay a round, grouped into services, row phases,
 * skills and the ending. BindEach takes plain classes by type, while BindToTemplate also ties a
 * view class to the path of its template. The classes reach each other through Inject fields, so a
 * new handler, presenter or view of the replay needs its binding in one of these groups.
 */
#include "battle/replay/replay_module.h"

#include "battle/replay/compare/compare_card_handler.h"
#include "battle/replay/compare/compare_card_view.h"
#include "battle/replay/ending/announcements.h"
#include "battle/replay/ending/closing_phases.h"
#include "battle/replay/ending/final_attack.h"
#include "battle/replay/pos_buffs/pos_buff_phases.h"
#include "battle/replay/services/auras.h"
#include "battle/replay/services/buff_numbers.h"
#include "battle/replay/services/buff_observer.h"
#include "battle/replay/skills/active_skill.h"
#include "battle/replay/skills/clone_to_deck.h"
#include "battle/replay/skills/relay_skills.h"
#include "battle/replay/skills/round_buff_phases.h"
#include "battle/replay/skills/skill_board_view.h"
#include "framework/view/view_bindings.h"

namespace zandrel {
namespace {

void BindServices(Kernel& kernel) {
  kernel
      .BindEach<BuffObserver, AuraRecorder, BuffNumberViewPoolFactory, SkillEffectViewPoolFactory, HurtEffectFactory>();
  // The two pools are views with a template of their own, and their factories, bound above, reach
  // them by injection. HurtEffectFactory needs no such layer, since it builds its views in a
  // parent that the caller hands over.
  BindToTemplate<BuffNumberViewPool>(kernel, "battle/replay/buff_numbers");
  BindToTemplate<SkillEffectViewPool>(kernel, "battle/replay/skill_effects");
}

void BindRowPhases(Kernel& kernel) {
  kernel.BindEach<CompareCardHandler, CompareCardPresenter, CompareCardBuilder>();
  // The first three are instances of one class template that differ in their buff type, so each is
  // a type of its own and needs its own binding.
  kernel.BindEach<PosBuffBurnAttackHandler, PosBuffBarrierActiveHandler, PosBuffReduceMagicDamageActiveHandler,
                  CleanPosBuffHandler, RoundBattleResultPosBuffSkillHandler>();
  BindToTemplate<RoundBattleResultCompareCardView>(kernel, "battle/replay/compare");
}

void BindSkills(Kernel& kernel) {
  kernel.BindEach<ActiveSkillHandler, ActiveSkillPresenter, RelaySkillHandler, CloneHeroToDeckHandler>();
  kernel.BindEach<RoundBattleResultCurseSkillHandler, AuraAddValueHandler, ArcaneBuffSkillHandler>();
  BindToTemplate<RoundBattleResultActiveSkillBackgroundView>(kernel, "battle/replay/skills/dimmer");
  BindToTemplate<RoundBattleResultActiveSelfSkillView>(kernel, "battle/replay/skills/self_board");
  BindToTemplate<RoundBattleResultActiveOpponentSkillView>(kernel, "battle/replay/skills/opponent_board");
  // Both sides share one view class here, so a tag keeps the two bindings apart; the skill boards
  // above need none, being two classes.
  BindToTemplate<RelaySkillsView, SelfView_Tag>(kernel, "battle/replay/skills/self_relays");
  BindToTemplate<RelaySkillsView, OpponentView_Tag>(kernel, "battle/replay/skills/relays");
  BindToTemplate<CloneHeroToDeckView, SelfView_Tag>(kernel, "battle/replay/skills/self_clones");
  BindToTemplate<CloneHeroToDeckView, OpponentView_Tag>(kernel, "battle/replay/skills/clones");
}

void BindEnding(Kernel& kernel) {
  kernel.BindEach<WhoIsWinnerHandler, MonsterEscapeHandler, RoundBattleResultEndProcessHandler, FinalAttackHandler,
                  GameResultBuilder, WaitForReturnBattlePresenter>();
  BindToTemplate<FinalAttackView>(kernel, "battle/replay/ending/final_attack");
  BindToTemplate<WhoIsWinnerView>(kernel, "battle/replay/ending/duel");
  BindToTemplate<RoundBattleMonsterEscapeView>(kernel, "battle/replay/ending/monster_escape");
  BindToTemplate<RoundBattleResultFinishView>(kernel, "battle/replay/ending/game_over");
  BindToTemplate<WaitForReturnBattleView>(kernel, "battle/replay/ending/catching_up");
}

}  // namespace

void RoundReplayModule(Kernel& kernel) {
  BindServices(kernel);
  BindRowPhases(kernel);
  BindSkills(kernel);
  BindEnding(kernel);
}

}  // namespace zandrel
