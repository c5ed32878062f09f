#include "battle/replay/replay_module.h"

#include "battle/replay/compare/compare_card_handler.h"
#include "battle/replay/compare/compare_card_view.h"
#include "battle/replay/ending/announcements.h"
#include "battle/replay/ending/closing_phases.h"
#include "battle/replay/services/buff_numbers.h"
#include "framework/view/view_bindings.h"

namespace zandrel {
namespace {

void BindServices(Kernel& kernel) {
  kernel.BindEach<BuffNumberViewPoolFactory, SkillEffectViewPoolFactory, HurtEffectFactory>();
  BindToTemplate<BuffNumberViewPool>(kernel, "battle/replay/buff_numbers");
  BindToTemplate<SkillEffectViewPool>(kernel, "battle/replay/skill_effects");
}

void BindRowPhases(Kernel& kernel) {
  kernel.BindEach<CompareCardHandler, CompareCardPresenter, CompareCardBuilder>();
  BindToTemplate<RoundBattleResultCompareCardView>(kernel, "battle/replay/compare");
}

void BindEnding(Kernel& kernel) {
  kernel.BindEach<WhoIsWinnerHandler, MonsterEscapeHandler, RoundBattleResultEndProcessHandler,
                  WaitForReturnBattlePresenter>();
  BindToTemplate<WhoIsWinnerView>(kernel, "battle/replay/ending/duel");
  BindToTemplate<RoundBattleMonsterEscapeView>(kernel, "battle/replay/ending/monster_escape");
  BindToTemplate<RoundBattleResultFinishView>(kernel, "battle/replay/ending/game_over");
  BindToTemplate<WaitForReturnBattleView>(kernel, "battle/replay/ending/catching_up");
}

}  // namespace

void RoundReplayModule(Kernel& kernel) {
  BindServices(kernel);
  BindRowPhases(kernel);
  BindEnding(kernel);
}

}  // namespace zandrel
