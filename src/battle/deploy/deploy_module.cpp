/*
 * Registers with the kernel what arranging a round is built from: models and builders, handlers
 * and presenters, and views tied to template paths. DeployDeckCardModule is the entry for the
 * table and loads the opening, arcane, switch and rules modules itself. DeployModelModule is not
 * among them and has to be loaded into the same kernel, because the handlers inject its models. A
 * type injected in this phase needs its binding before the facade is resolved.
 */
#include "battle/deploy/deploy_module.h"

#include "battle/deploy/arcanes/arcane_button.h"
#include "battle/deploy/arcanes/arcane_effects.h"
#include "battle/deploy/arcanes/card_arcanes.h"
#include "battle/deploy/arcanes/deploy_arcanes.h"
#include "battle/deploy/arcanes/pick_panel.h"
#include "battle/deploy/arcanes/value_arcanes.h"
#include "battle/deploy/arcanes/value_changes.h"
#include "battle/deploy/cards/card_handler.h"
#include "battle/deploy/cards/card_locks.h"
#include "battle/deploy/cards/card_presenter.h"
#include "battle/deploy/cards/poker_helper_presenter.h"
#include "battle/deploy/cards/recommend_deck_presenter.h"
#include "battle/deploy/deploy_facade.h"
#include "battle/deploy/finish/countdown.h"
#include "battle/deploy/finish/finish_handler.h"
#include "battle/deploy/finish/force_pick.h"
#include "battle/deploy/finish/live_upload.h"
#include "battle/deploy/heroes/evolve_manager.h"
#include "battle/deploy/heroes/hand_presenter.h"
#include "battle/deploy/heroes/hero_handler.h"
#include "battle/deploy/heroes/row_presenter.h"
#include "battle/deploy/heroes/skill_lights.h"
#include "battle/deploy/heroes/slot_controller.h"
#include "battle/deploy/model/card_arrangement.h"
#include "battle/deploy/model/hero_rows.h"
#include "battle/deploy/model/hero_slot_data.h"
#include "battle/deploy/model/recommend_decks.h"
#include "battle/deploy/model/row_status.h"
#include "battle/deploy/model/skill_manual_data.h"
#include "battle/deploy/opening/opening_module.h"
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
#include "battle/hud/panels/player_info_views.h"
#include "framework/files/files.h"
#include "framework/inject/kernel.h"
#include "framework/view/view_bindings.h"

namespace zandrel {
namespace {

// Each path names the template that carries the view, so renaming a template means changing its
// path here. Views that share a template are bound through the view that owns the path.
void BindViews(Kernel& kernel) {
  BindToTemplate<DeployCancelSelectedButtonView>(kernel, "battle/deploy/felt");
  BindToTemplate<DeployDeckCardView>(kernel, "battle/deploy/cards");
  BindToTemplate<DealPokerAnimView>(kernel, "battle/deploy/deal");
  BindToTemplate<DeployPokerHelperView>(kernel, "battle/deploy/helper");
  BindToTemplate<RecommendDeckView>(kernel, "battle/deploy/proposals");
  BindToTemplate<RecommendDeckHintView>(kernel, "battle/deploy/proposal_hint");
  BindToTemplate<DeployHeroCardView>(kernel, "battle/deploy/heroes");
  // The heroes in the rows live on the template of the heroes in hand, so this line follows
  // whatever path DeployHeroCardView is given.
  BindToSameTemplate<DispatchHeroCardView, DeployHeroCardView>(kernel);
  BindToTemplate<HeroSkillManualView>(kernel, "battle/deploy/skill_manual");
  BindToTemplate<EvoHeroDoubleCheckDialogView>(kernel, "battle/deploy/evolve_dialog");
  BindToTemplate<DeployFinishButtonView>(kernel, "battle/deploy/finish");
  BindToTemplate<DeployTimeView>(kernel, "battle/deploy/time");
  BindToTemplate<DeployCountDownView>(kernel, "battle/deploy/last_seconds");
}

}  // namespace

void DeployModelModule(Kernel& kernel) {
  // The file is read in the activation hook and not while binding, so the table is filled when the
  // kernel creates it, before its first user sees it.
  kernel.Bind<PokerRankClassWinRateTable>().OnActivation<PokerRankClassWinRateTable>(
      [](auto& table) { table.Load(ShippedDataPath(PokerRankClassWinRateTable::kFileName)); });
  // DeployDeckCardModel and SelfDeployFinishedStateModel are shared state. DeployFinishHandler
  // marks the result as sent and the facade reads that mark after a recovery, so both must be
  // given the same instance.
  kernel.BindEach<DeployDeckCardModel, SelfDeployFinishedStateModel, BlindCardChecker, LockPokerCardParser,
                  DisplayPokerDataBuilder>();
  kernel.BindEach<EachRowStatusDataBuilder, EachRowNotLegalReasonDataBuilder, EachRowAnalysisTipDataBuilder,
                  GreatClassEffectDataBuilder, RecommendDeckSlotDataBuilder>();
  // DispatchHeroCardModel is shared in the same way: the finish button asks it whether the rows
  // are full, and the sender takes the hero indexes of the final packet from it.
  kernel.BindEach<DispatchHeroCardModel, DeployOnHandHeroParser, DisplayedEffectParser, BattleHeroCardSlotDataBuilder,
                  NewDealHeroAnimDataBuilder, HeroSkillManualDataBuilder>();
}

// Loads everything but the models. The facade resolves to handlers from several of the groups
// below, so dropping one group breaks more than its own feature.
void DeployDeckCardModule(Kernel& kernel) {
  kernel.Bind<DeployDeckCardFacade>();
  kernel.BindEach<DeployDeckCardHandler, DeployDeckCardPresenter, DealPokerAnimPresenter, DeployPokerHelperPresenter,
                  RecommendDeckPresenter, RecommendDeckHintHandler>();
  kernel.BindEach<DeployHeroHandler, HeroCardSlotController, DeployHeroCardPresenter, DispatchHeroCardPresenter,
                  HeroSkillLightRefresher, HeroCardSkillManualPresenter, EvolveHeroManager>();
  // The sender and the clock are driven by DeployFinishHandler, which also forwards their updates;
  // the upload and the force pick are driven by the facade.
  kernel.BindEach<DeployFinishHandler, DeployCardFinishedCmdSender, DeployTimePresenter, DuringDeployUploadHandler,
                  DeployCardForcePickHandler>();
  BindViews(kernel);

  kernel.BindEach<LockPokerCardPresenter, DeployRulePanelHandler>();
  BindToTemplate<LockPokerCardView>(kernel, "battle/arcanes/locks");
  // The button that opens the rules sits on the poker helper's template, while the panel it
  // belongs to is bound in TutorialPokerRulesModule.
  BindToSameTemplate<OpenDeployRulePanelButtonView, DeployPokerHelperView>(kernel);
  // The list holds plain function pointers, and their type is deduced from the entries. A further
  // part must therefore have the same signature, taking a Kernel& and returning nothing.
  for (const auto load : {DeployOpeningModule, DeployArcanesModule, SwitchPokerModule, TutorialPokerRulesModule})
    load(kernel);
}

void DeployArcanesModule(Kernel& kernel) {
  kernel.BindEach<DeployArcanes, ArcaneLaunchButtonHandler, ArcaneButtonPresenter, SelfArcaneEffectPresenter,
                  OpponentArcaneEffectPresenter, ArcanePickPokerCardPanelPresenter>();
  // These carry out the separate kinds of arcane and have no views of their own here; what the
  // player sees comes from the presenters above and the views below.
  kernel.BindEach<ArcaneAdditionalPokerHandler, ArcaneHeroAtkChangeHandler, ArcaneLifeChangeHandler,
                  ArcaneAddSwitchCardHandler, ArcaneDealPokerHandler, ArcanePickPokerCardHandler,
                  ArcanePositionBuffHandler>();
  kernel.BindEach<SwitchCardMasteryEffectHandler, DeployingLiveChangeHandler, DeployingAtkChangeHandler>();

  BindToTemplate<SelfInitiativeArcaneEffectView>(kernel, "battle/arcanes/banner");
  BindToTemplate<ArcanePickPokerCardPanelView>(kernel, "battle/arcanes/pick_panel");
  // This view and the next three have no template of their own: they sit on the info panels of the
  // player, the opponent and the boss. A change to one of those panels must keep the parts that
  // these views look for.
  BindToSameTemplate<ArcaneButtonView, SelfPlayerInfoView>(kernel);
  BindToSameTemplate<SelfPassiveArcaneEffectView, SelfPlayerInfoView>(kernel);
  BindToSameTemplate<OpponentArcaneEffectView, OpponentInfoView>(kernel);
  BindToSameTemplate<BossArcaneEffectView, BossInfoView>(kernel);
}

void TutorialPokerRulesModule(Kernel& kernel) {
  kernel.Bind<TutorialPokerRulePresenter>();
  BindToTemplate<TutorialPokerRuleView>(kernel, "battle/rules/panel");
}

void SwitchPokerModule(Kernel& kernel) {
  kernel.BindEach<SwitchPokerHandler, SwitchPokerPanelPresenter>();
  BindToTemplate<SwitchPokerPanelView>(kernel, "battle/arcanes/switch_panel");
  BindToSameTemplate<OpponentSwitchPokerEffectView, OpponentInfoView>(kernel);
  // Binds OpponentSwitchPokerEffectView a second time, now on the boss's panel and with
  // BossSwitchPokerEffectView named as well. A change to the view has to suit both panels.
  BindToSameTemplate<OpponentSwitchPokerEffectView, BossInfoView, BossSwitchPokerEffectView, void>(kernel);
}

}  // namespace zandrel
