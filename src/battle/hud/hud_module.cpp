/*
 * Tells the kernel how to supply the presenters and views around the battle's table. Presenters
 * are bound by type, and views to the template that they are built from, often twice, with a tag
 * to tell the two sides apart. Besides binding, it ties the replay's recorder to the panels and
 * registers default data for the buff tutorial. BattleHudModule runs the four groups in turn.
 */
#include "battle/hud/hud_module.h"

#include "app/model/account_default_data.h"
#include "battle/hud/buffs/active_buff_pop_ups.h"
#include "battle/hud/buffs/player_buff_views.h"
#include "battle/hud/buffs/player_buffs.h"
#include "battle/hud/chat/battle_chat.h"
#include "battle/hud/chat/spectators.h"
#include "battle/hud/details/buff_detail.h"
#include "battle/hud/details/pos_buff_detail.h"
#include "battle/hud/details/strengthen_detail.h"
#include "battle/hud/details/strengthen_detail_facade.h"
#include "battle/hud/details/weapons.h"
#include "battle/hud/panels/player_info_group.h"
#include "battle/hud/panels/player_info_views.h"
#include "battle/hud/small_pieces.h"
#include "battle/model/state/rounds.h"
#include "battle/room/surrender/surrender_button.h"
#include "framework/view/view_bindings.h"

namespace zandrel {
namespace {

// From the templates "self_<name>" and "opponent_<name>".
template <class View, class SelfTag = SelfView_Tag, class OpponentTag = OpponentView_Tag>
void BindPair(Kernel& kernel, const std::string& name) {
  // With the name "ward", SelfTag gets "battle/hud/self_ward" and OpponentTag gets
  // "battle/hud/opponent_ward". Whoever injects the view has to ask with the same tag.
  BindToTemplate<View, SelfTag>(kernel, "battle/hud/self_" + name);
  BindToTemplate<View, OpponentTag>(kernel, "battle/hud/opponent_" + name);
}

void BindPanels(Kernel& kernel) {
  // PlayerInfoGroup injects the boss's and the total damage's presenters, so they are bound here.
  // Its presenters for the two ordinary panels are its own members and need no binding.
  kernel.BindEach<BossInfoPresenter, DamageRankAnimPlayingLocalModel, PlayerTotalDamagePresenter>();
  // The recorder's callback is set when the group is activated, as there is no object to point to
  // earlier. It then copies a side's server state into the replay's values as their start. The
  // lambda holds the kernel by reference and the callback points at the group, so both have to
  // outlive their use.
  kernel.Bind<PlayerInfoGroup>().OnActivation<PlayerInfoGroup>([&kernel](PlayerInfoGroup& panels) {
    kernel.Get<RoundBattleResultPacketRecorder>().OnStartStateRecorded = {
        &panels, &PlayerInfoGroup::RecordPlayerInfoToBattleResultInfoData};
  });
  BindToTemplate<SelfPlayerInfoView>(kernel, "battle/hud/self_panel");
  // The opponent's panel and the boss's are both bound, since the group chooses between them by
  // the kind of opponent.
  BindToTemplate<OpponentInfoView>(kernel, "battle/hud/opponent_panel");
  BindToTemplate<BossInfoView>(kernel, "battle/hud/boss_panel");
  BindToTemplate<PlayerTotalDamageView>(kernel, "battle/hud/total_damage");

  kernel.BindEach<DeployWinStarPresenter, UseNormalSkillButtonPresenter>();
  BindToTemplate<DeployWinStarView>(kernel, "battle/hud/win_stars");
  // The skill button is part of the player's own panel, so it shares that template instead of
  // having one.
  BindToSameTemplate<UseNormalSkillButtonView, SelfPlayerInfoView>(kernel);
}

void BindBuffs(Kernel& kernel) {
  kernel.BindEach<ActiveBuffViewPoolFactory, PlayerBuffGroup, PosBuffGroup, DeployOpponentPosBuffProxy>();
  BindToTemplate<ActiveBuffViewPool>(kernel, "battle/hud/buff_pop_ups");
  BindPair<PlayerBuffView, RoundBattleSelfBuffTag, RoundBattleOpponentBuffTag>(kernel, "buffs");
  BindPair<DeBuffWardView>(kernel, "ward");
  BindPair<RemainCurseView>(kernel, "curse");
  BindPair<PosBuffView, RoundBattleSelfBuffTag, RoundBattleOpponentBuffTag>(kernel, "pos_buffs");
  // A third PosBuffView beside the pair above; only the tag tells it from them.
  BindToTemplate<PosBuffView, DeployOpponentBuffTag>(kernel, "battle/hud/deploy_pos_buffs");
}

void BindDetails(Kernel& kernel) {
  // Binding alone connects no taps: WeaponDetailPresenter and StrengthenDetailFacade register
  // theirs in SetUp.
  kernel.BindEach<PlayerBuffDetailHandler, BuffDetailTutorialSeenTxtModel, PosBuffDetailPresenter,
                  WeaponListButtonPresenter, WeaponDetailPresenter, StrengthenDetailFacade>();
  // This Get runs during the binding itself, so the creator has to be available by now. The
  // tutorial's model is looked up only when the default data is written.
  kernel.Get<AccountDefaultDataCreator>().Register(
      [&kernel] { kernel.Get<BuffDetailTutorialSeenTxtModel>().WriteDefaultData(); });
  BindToTemplate<BuffDetailView>(kernel, "battle/hud/buff_detail");
  BindPair<BuffDetailTutorialView>(kernel, "buff_hint");
  BindToTemplate<PosBuffDetailView>(kernel, "battle/hud/pos_buff_detail");
  // Uses the default tags, which are the ones that WeaponListButtonPresenter injects.
  BindPair<WeaponListButtonView>(kernel, "weapons");
  BindToTemplate<WeaponDetailView>(kernel, "battle/hud/weapon_detail");
  BindToTemplate<StrengthenDetailView>(kernel, "battle/hud/strengthen_detail");
}

void BindChat(Kernel& kernel) {
  kernel.BindEach<BattleChatContentHandler, UseEmoticonButtonPresenter, SpectatorsPresenter>();
  BindToTemplate<UseEmoticonButtonView>(kernel, "battle/hud/chat_button");
  BindToTemplate<BattleSelectChatContentView>(kernel, "battle/hud/chat_picker");
  // This surrender button sits inside the chat picker's template, and its tag marks it as that
  // one.
  BindToSameTemplate<SurrenderButtonView, BattleSelectChatContentView, InsideSurrenderButtonTag, void>(kernel);
  BindToTemplate<DisplayBattleChatView>(kernel, "battle/hud/chat_display");
  BindToTemplate<SpectateCountView>(kernel, "battle/hud/spectator_count");
  BindToTemplate<SpectateDetailView>(kernel, "battle/hud/spectator_detail");
  BindToTemplate<SpectateControlView>(kernel, "battle/hud/spectator_controls");
}

}  // namespace

void BattleHudModule(Kernel& kernel) {
  BindPanels(kernel);
  BindBuffs(kernel);
  BindDetails(kernel);
  BindChat(kernel);
}

}  // namespace zandrel
