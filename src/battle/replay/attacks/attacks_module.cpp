/*
 * Registers the views, presenters, groups and handlers that play a row's attacks. Each view is
 * bound twice, once per side, so code that injects one has to give the side's tag as well as the
 * view type, while the classes bound with BindEach are asked for by type alone.
 */
#include "battle/replay/attacks/attacks_module.h"

#include "battle/replay/attacks/general_attack.h"
#include "battle/replay/attacks/skill_attack_handlers.h"
#include "battle/replay/attacks/skill_enable_handler.h"
#include "battle/replay/attacks/skill_panels.h"
#include "battle/replay/attacks/strikes.h"
#include "framework/view/view_bindings.h"

namespace zandrel {
namespace {

// The name completes both template paths: "hero" gives battle/attacks/self_hero under SelfView_Tag
// and battle/attacks/opponent_hero under OpponentView_Tag.
template <class View>
void BindPair(Kernel& kernel, const std::string& name) {
  BindToTemplate<View, SelfView_Tag>(kernel, "battle/attacks/self_" + name);
  BindToTemplate<View, OpponentView_Tag>(kernel, "battle/attacks/opponent_" + name);
}

}  // namespace

void ReplayAttacksModule(Kernel& kernel) {
  BindPair<GeneralAttackView>(kernel, "hero");
  BindPair<SkillPanelsView>(kernel, "skills");
  BindPair<RoundBattleResultAllWinAttackView>(kernel, "strike");

  kernel.BindEach<FightingHeroParser, GeneralAttackGroup, SkillPanelGroup, AllWinAttackPresenter>();
  kernel.BindEach<SkillEnableHandler, GeneralAttackHandler, ShieldBreakingAttackHandler, AbsorbAttackHandler>();
  kernel.BindEach<SearingAttackHandler, CurseMarkAttackHandler, MagicAttackHandler, LifeStealAttackHandler>();
  kernel.BindEach<SearingReflectAttackHandler, CurseMarkReflectAttackHandler, ReflectAttackHandler,
                  MagicReflectAttackHandler, LifeStealReflectAttackHandler>();
  kernel.BindEach<RowStrikeAttackHandler, AllWinAttackHandler>();
}

}  // namespace zandrel
