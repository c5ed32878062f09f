/*
 * Stacks the battle's views on one canvas. The shaker is placed first, the views are then hung
 * below it from back to front, and the black boundary goes on the canvas itself. The order of the
 * Stack functions, and of the calls within them, decides what covers what, so moving a line
 * changes the picture. Views inside another view are just set up, and panels that are loaded on
 * demand get their place through their factory.
 */
#include "battle/room/stage/load_battle_scene_facade.h"

#include "battle/deploy/arcanes/arcane_button.h"
#include "battle/deploy/arcanes/arcane_effects.h"
#include "battle/deploy/arcanes/pick_panel.h"
#include "battle/deploy/cards/card_locks.h"
#include "battle/deploy/opening/round_titles.h"
#include "battle/deploy/rules/rule_panel.h"
#include "battle/deploy/switching/switch_handler.h"
#include "battle/deploy/switching/switch_panel.h"
#include "battle/deploy/widgets/card_views.h"
#include "battle/deploy/widgets/control_views.h"
#include "battle/deploy/widgets/hand_views.h"
#include "battle/deploy/widgets/poker_helper_view.h"
#include "battle/deploy/widgets/recommend_deck_view.h"
#include "battle/deploy/widgets/row_views.h"
#include "battle/deploy/widgets/skill_views.h"
#include "battle/hud/buffs/active_buff_pop_ups.h"
#include "battle/hud/buffs/player_buff_views.h"
#include "battle/hud/chat/chat_views.h"
#include "battle/hud/chat/spectators.h"
#include "battle/hud/details/buff_detail.h"
#include "battle/hud/details/pos_buff_detail.h"
#include "battle/hud/details/strengthen_detail.h"
#include "battle/hud/details/weapons.h"
#include "battle/hud/panels/player_info_views.h"
#include "battle/hud/small_pieces.h"
#include "battle/link/network_ui.h"
#include "battle/model/view_tags.h"
#include "battle/replay/attacks/attack_views.h"
#include "battle/replay/compare/compare_card_view.h"
#include "battle/replay/ending/announcements.h"
#include "battle/replay/ending/final_attack.h"
#include "battle/replay/services/buff_numbers.h"
#include "battle/replay/skills/clone_to_deck.h"
#include "battle/replay/skills/relay_skills.h"
#include "battle/replay/skills/skill_board_view.h"
#include "battle/room/intro/intro_players_view.h"
#include "battle/room/replay_control/replay_control_facade.h"
#include "battle/room/replay_control/replay_control_views.h"
#include "battle/room/search/search_panels.h"
#include "battle/room/stage/battle_background.h"
#include "battle/room/stage/battle_ui_shaker_view.h"
#include "battle/room/surrender/surrender_button.h"
#include "battle/room/surrender/surrender_facade.h"
#include "battle/room/surrender/surrender_views.h"
#include "battle/widgets/game_result.h"
#include "framework/view/game_canvas.h"
#include "framework/view/view_factory.h"
#include "ui/screen/screen_views.h"

namespace zandrel {
namespace {

// Each view covers those added before it.
class ViewStack {
 public:
  explicit ViewStack(BattleUIShakerView& shaker) : shaker_(shaker) {}

  // The tag tells apart several instances of one view class; without a tag the plain instance is
  // taken.
  template <class View, class Tag = void>
  void Add() {
    View& view = *Inject<View, Tag>();
    shaker_.AddChildToParent(view);
    // Being stacked doesn't mean being seen: a view may hide itself in its set-up, as the
    // battlefield does, until its presenter shows it.
    view.SetUp();
  }

  template <class View>
  void AddPair() {
    // The opponent's view comes second, so it lies in front where the two overlap.
    Add<View, SelfView_Tag>();
    Add<View, OpponentView_Tag>();
  }

  // Keeps the place of a view that is loaded later.
  template <class View>
  void AddFactory() {
    // If the panel were added only once it had loaded, it would land in front of whatever was
    // stacked in the meantime, such as NetworkUnstableView.
    shaker_.AddChildToParent(*Inject<IAssetKeyViewFactory<View>>());
  }

  // For a view that lies inside another.
  template <class View, class Tag = void>
  void SetUpPart() {
    // No parent is set here, since hanging the part on the shaker would take it out of the view
    // that holds it. It is covered and shaken along with that view.
    Inject<View, Tag>()->SetUp();
  }

 private:
  BattleUIShakerView& shaker_;
};

// These come right after the battlefield, so the views of the later steps cover them.
void StackDeployControls(ViewStack& stack) {
  stack.Add<DeployCancelSelectedButtonView>();
  stack.Add<DeployFinishButtonView>();
  stack.Add<RecommendDeckView>();
  stack.Add<DeployHeroCardView>();
  stack.SetUpPart<DispatchHeroCardView>();
  stack.Add<RecommendDeckHintView>();
  stack.Add<NewRoundWaitingView>();
}

void StackPlayerPanels(ViewStack& stack) {
  stack.Add<SelfPlayerInfoView>();
  stack.Add<OpponentInfoView>();
  stack.Add<BossInfoView>();
  stack.Add<PlayerTotalDamageView>();

  stack.SetUpPart<ArcaneButtonView>();
  stack.SetUpPart<SelfPassiveArcaneEffectView>();
  stack.SetUpPart<OpponentArcaneEffectView>();
  stack.SetUpPart<BossArcaneEffectView>();
  stack.SetUpPart<UseNormalSkillButtonView>();
  stack.SetUpPart<OpponentSwitchPokerEffectView>();
  // A second instance of the same class, with another view's type as its tag. The line above
  // doesn't set this one up.
  stack.SetUpPart<OpponentSwitchPokerEffectView, BossSwitchPokerEffectView>();

  stack.AddPair<WeaponListButtonView>();
}

void StackAttacks(ViewStack& stack) {
  stack.AddPair<RelaySkillsView>();

  stack.Add<RoundBattleResultCompareCardView>();
  // PosBuffView has three instances. These two lie below the card rows, while the one tagged
  // DeployOpponentBuffTag is added after the rows and lies above them.
  stack.Add<PosBuffView, RoundBattleSelfBuffTag>();
  stack.Add<PosBuffView, RoundBattleOpponentBuffTag>();
  stack.AddPair<GeneralAttackView>();
  stack.AddPair<SkillPanelsView>();
  stack.AddPair<RoundBattleResultAllWinAttackView>();
}

void StackCardRows(ViewStack& stack) {
  stack.Add<DeployDeckCardView>();
  stack.Add<DealPokerAnimView>();
  stack.Add<DeployPokerHelperView>();
  stack.SetUpPart<OpenDeployRulePanelButtonView>();

  stack.Add<DeployWinStarView>();

  stack.Add<DeployRoundCountView>();
}

void StackEffectsAndBuffs(ViewStack& stack) {
  // The pool takes one place in the stack, above the attacks and the card rows but below the
  // replay and spectating controls that follow.
  stack.Add<SkillEffectViewPool>();

  stack.Add<ReplayControlView>();

  stack.Add<SpectateControlView>();
  stack.Add<PlayerBuffView, RoundBattleSelfBuffTag>();
  stack.Add<PlayerBuffView, RoundBattleOpponentBuffTag>();
  stack.Add<PosBuffView, DeployOpponentBuffTag>();
  stack.Add<ActiveBuffViewPool>();

  stack.Add<BuffNumberViewPool>();
  stack.AddPair<DeBuffWardView>();
  stack.AddPair<RemainCurseView>();

  stack.AddPair<BuffDetailTutorialView>();

  stack.Add<RoundBattleResultActiveSkillBackgroundView>();
  stack.Add<RoundBattleResultActiveOpponentSkillView>();
  stack.Add<RoundBattleResultActiveSelfSkillView>();
  stack.AddPair<CloneHeroToDeckView>();
}

void StackAnnouncements(ViewStack& stack) {
  stack.Add<WhoIsWinnerView>();
  stack.Add<FinalAttackView>();
  stack.Add<RoundBattleMonsterEscapeView>();
  stack.Add<RoundBattleResultFinishView>();

  stack.Add<NewRoundCountView>();

  stack.Add<IntroPlayersView>();
  stack.Add<SurrenderView>();
  // Last in this step, so the result covers the announcements, the introduction and SurrenderView.
  // The chat views are stacked in the next step and stay in front of it.
  stack.Add<GameResultView>();
}

void StackPanels(ViewStack& stack) {
  stack.Add<SpectateCountView>();
  stack.Add<UseEmoticonButtonView>();

  // This surrender button stands on its own and needs a place in the stack. Its twin belongs to
  // the chat panel and is therefore set up as a part below.
  stack.Add<SurrenderButtonView, OutsideSurrenderButtonTag>();

  stack.Add<SwitchPokerPanelView>();
  stack.Add<LockPokerCardView>();
  stack.Add<SelfInitiativeArcaneEffectView>();
  stack.Add<ArcanePickPokerCardPanelView>();

  stack.Add<DisplayBattleChatView>();
  stack.Add<SpectateDetailView>();
  stack.Add<BattleSelectChatContentView>();
  stack.SetUpPart<SurrenderButtonView, InsideSurrenderButtonTag>();
}

void StackDetails(ViewStack& stack) {
  stack.Add<BuffDetailView>();
  stack.Add<PosBuffDetailView>();

  stack.Add<HeroSkillManualView>();
  stack.Add<EvoHeroDoubleCheckDialogView>();

  stack.Add<WeaponDetailView>();
  stack.Add<StrengthenDetailView>();

  stack.Add<TutorialPokerRuleView>();
  // The time runs on behind every panel, so none dims the clock.
  stack.Add<DeployTimeView>();
  stack.Add<DeployCountDownView>();
}

// The last step within the shaker, so these panels cover the whole battle, the clock included.
void StackWaitingPanels(ViewStack& stack) {
  stack.Add<WaitForReturnBattleView>();

  stack.AddFactory<SearchOpponentView>();
  stack.AddFactory<InviteBattleWaitingPanelView>();

  // In front of the search panels, so while it shows, it also covers their cancel button.
  stack.Add<NetworkUnstableView>();
}

}  // namespace

void LoadBattleSceneFacade::BuildObject() {
  Object& canvas = Inject<GameCanvas, BattleCanvasTag>()->GetObject();
  BattleUIShakerView& shaker = *Inject<BattleUIShakerView>();
  PlaceView(shaker, canvas);

  ViewStack stack(shaker);
  // First of the stack, so that everything else is drawn over it.
  stack.Add<BattleBackgroundView>();
  StackDeployControls(stack);
  StackPlayerPanels(stack);
  StackAttacks(stack);
  StackCardRows(stack);
  StackEffectsAndBuffs(stack);
  StackAnnouncements(stack);
  StackPanels(stack);
  StackDetails(stack);
  StackWaitingPanels(stack);

  // Placed on the canvas and not in the shaker, so the boundary stands still while the battle
  // shakes.
  PlaceView(*Inject<BlackBoundaryView, BattleBlackBoundary>(), canvas);
}

}  // namespace zandrel
