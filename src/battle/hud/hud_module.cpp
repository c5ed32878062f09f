#include "battle/hud/hud_module.h"

#include "battle/hud/panels/player_info_group.h"
#include "battle/hud/panels/player_info_views.h"
#include "battle/hud/small_pieces.h"
#include "battle/model/state/rounds.h"
#include "framework/view/view_bindings.h"

namespace zandrel {
namespace {

void BindPanels(Kernel& kernel) {
  kernel.BindEach<BossInfoPresenter, DamageRankAnimPlayingLocalModel, PlayerTotalDamagePresenter>();
  kernel.Bind<PlayerInfoGroup>().OnActivation<PlayerInfoGroup>([&kernel](PlayerInfoGroup& panels) {
    kernel.Get<RoundBattleResultPacketRecorder>().OnStartStateRecorded = {
        &panels, &PlayerInfoGroup::RecordPlayerInfoToBattleResultInfoData};
  });
  BindToTemplate<SelfPlayerInfoView>(kernel, "battle/hud/self_panel");
  BindToTemplate<OpponentInfoView>(kernel, "battle/hud/opponent_panel");
  BindToTemplate<BossInfoView>(kernel, "battle/hud/boss_panel");
  BindToTemplate<PlayerTotalDamageView>(kernel, "battle/hud/total_damage");

  kernel.BindEach<DeployWinStarPresenter, UseNormalSkillButtonPresenter>();
  BindToTemplate<DeployWinStarView>(kernel, "battle/hud/win_stars");
  BindToSameTemplate<UseNormalSkillButtonView, SelfPlayerInfoView>(kernel);
}

}  // namespace

void BattleHudModule(Kernel& kernel) { BindPanels(kernel); }

}  // namespace zandrel
