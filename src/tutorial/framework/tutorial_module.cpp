/*
 * Binds the step framework's objects, views, click spots and sections to a scene's kernel, and
 * later places the views on a canvas. The click spots stand in one table that both the binding and
 * the placing go through, so a new row there is enough for both. TutorialModule has to run before
 * the two placing functions, since they inject the views that it binds.
 */
#include "tutorial/framework/tutorial_module.h"

#include "framework/view/view_bindings.h"
#include "net/protocols/account/tutorial.h"
#include "net/unheard_writes.h"
#include "tutorial/framework/audio_player.h"
#include "tutorial/framework/click_views.h"
#include "tutorial/framework/dialogs.h"
#include "tutorial/framework/display.h"
#include "tutorial/framework/handler.h"
#include "tutorial/framework/hints.h"
#include "tutorial/framework/protocol_sender.h"
#include "tutorial/framework/skip.h"

namespace zandrel {
namespace {

// A tagged click view reduced to plain function pointers, so that views of different classes and
// tags fit in one constexpr table. Bind ties the view to a template key, and Find injects the same
// view, which needs Bind to have run.
struct Spot {
  const char* Name;
  void (*Bind)(Kernel& kernel, std::string templateKey);
  UIViewBase& (*Find)();
};

template <class View, class Tag>
constexpr Spot SpotOf(const char* name) {
  // Neither lambda captures anything, which is what lets them convert to the function pointers in
  // Spot. The view and tag come in as template arguments instead.
  return {name, [](Kernel& kernel, std::string key) { BindToTemplate<View, Tag>(kernel, std::move(key)); },
          []() -> UIViewBase& { return *Inject<View, Tag>(); }};
}

// clang-format off
constexpr Spot kSpots[] = {
    SpotOf<TutorialClickView, TutorialArcaneViewTag>("arcane"),
    SpotOf<TutorialClickView, TutorialBattleViewTag>("battle"),
    SpotOf<TutorialClickView, TutorialCardCaptainViewTag>("card_captain"),
    SpotOf<TutorialClickView, TutorialCardLevelUpViewTag>("card_level_up"),
    SpotOf<TutorialClickView, TutorialCardOkViewTag>("card_ok"),
    SpotOf<TutorialClickView, TutorialCardViewTag>("card"),
    SpotOf<TutorialClickView, TutorialChestCheckViewTag>("chest_check"),
    SpotOf<TutorialClickView, TutorialChestViewTag>("chest"),
    SpotOf<TutorialClickView, TutorialCloseResultViewTag>("close_result"),
    SpotOf<TutorialClickView, TutorialHero1ViewTag>("hero1"),
    SpotOf<TutorialClickView, TutorialHero2ViewTag>("hero2"),
    SpotOf<TutorialClickView, TutorialHero3ViewTag>("hero3"),
    SpotOf<TutorialClickView, TutorialHero4ViewTag>("hero4"),
    SpotOf<TutorialClickView, TutorialHero5ViewTag>("hero5"),
    SpotOf<TutorialClickView, TutorialHero6ViewTag>("hero6"),
    SpotOf<TutorialTalkClickView, TutorialPoker1ViewTag>("poker1"),
    SpotOf<TutorialClickView, TutorialPoker2ViewTag>("poker2"),
    SpotOf<TutorialTalkClickView, TutorialRecommendViewTag>("recommend"),
    SpotOf<TutorialClickView, TutorialStartViewTag>("start"),
    SpotOf<TutorialCommentClickView, TutorialHero1SkillViewTag>("hero1_skill"),
    SpotOf<TutorialCommentClickView, TutorialHero3SkillViewTag>("hero3_skill"),
    SpotOf<TutorialCommentClickView, TutorialHero5SkillViewTag>("hero5_skill"),
};
// clang-format on

template <class Tag>
void BindSection(Kernel& kernel, const char* name) {
  // The provider loads the section when it is called, not at binding. It keeps only the pointer to
  // the name, so the name has to outlive the kernel's use of it; the literals passed below do.
  kernel.BindProvider<TutorialSectionContainer, Tag>(
      [name] { return std::make_unique<TutorialSectionContainer>(TutorialSectionContainer::Load(name)); });
}

// The comma fold places the views from left to right, so the order of the template arguments is
// the order on the canvas.
template <class... Views>
void PlaceEach(Object& canvas) {
  (PlaceView(*Inject<Views>(), canvas), ...);
}

}  // namespace

void TutorialModule(Kernel& kernel) {
  kernel.BindEach<TutorialHandler, TutorialElementDisplayHandler, TutorialAudioPlayer, TutorialParser,
                  TutorialProtocolSender, TutorialSkipLocalModel, TutorialSkipInvoker, TutorialSkipButtonPresenter,
                  TutorialCharacterDialogPresenter, TutorialChooseDialogPresenter, TutorialSimpleWordPresenter,
                  TutorialBlockPresenter, TutorialFocusPresenter, TutorialSimpleFadeOutPresenter>();
  BindToTemplate<TutorialCharacterDialogView>(kernel, "tutorial/guide");
  BindToTemplate<TutorialChooseDialogView>(kernel, "tutorial/choice");
  BindToTemplate<TutorialSimpleWordView>(kernel, "tutorial/word_banner");
  BindToTemplate<TutorialBlockView>(kernel, "tutorial/tutorial_block");
  BindToTemplate<TutorialFocusView>(kernel, "tutorial/focus");
  BindToTemplate<TutorialSimpleFadeOutView>(kernel, "tutorial/fade");
  BindToTemplate<SkipButtonView>(kernel, "tutorial/tutorial_skip");
  BindToTemplate<TutorialSkipDialogView>(kernel, "tutorial/watch_question");
  BindToTemplate<SpotLightHintView>(kernel, "tutorial/hints/spotlight");
  kernel.Bind<SpotLightHintPresenter>();
  // The row's name is also the end of the template key: "hero1" is bound to
  // "tutorial/spots/hero1". Renaming a row means renaming its template.
  for (const Spot& spot : kSpots) spot.Bind(kernel, std::string("tutorial/spots/") + spot.Name);

  // All six sections are of one class, so the tag alone tells an injection which script it gets.
  // The string is the name that Load is given.
  BindSection<CardTutorialTag>(kernel, "card");
  BindSection<CardStopTutorialTag>(kernel, "card_stop");
  BindSection<BattleTutorialTag>(kernel, "battle");
  BindSection<WinBattleTutorialTag>(kernel, "win_battle");
  BindSection<NamingTutorialTag>(kernel, "naming");
  BindSection<AddNewHeroTutorialTag>(kernel, "add_new_hero");

  // The tutorial's records go out again until they are answered, and what its award gives shows as the tutorial goes
  // on into the lobby, which reads all.
  kernel.Get<UnheardWrites>()
      .NameUnseen<RecordTutorialStepCommand, SetTutorialProgressCommand, ApplyTutorialAwardCommand>(
          "a tutorial's record, sent again until it is answered");
}

// The block must go in before the spots: placed after them, it would lie over them and keep the
// taps from them.
void PlaceTutorialSpots(Object& canvas) {
  PlaceEach<TutorialBlockView>(canvas);
  for (const Spot& spot : kSpots) PlaceView(spot.Find(), canvas);
}

void PlaceTutorialDialogs(Object& canvas) {
  // Later views lie in front of earlier ones. The fade comes last to cover all the others, and the
  // watch question follows the skip button so that it lies over it.
  PlaceEach<TutorialCharacterDialogView, TutorialChooseDialogView, TutorialFocusView, TutorialSimpleWordView,
            SkipButtonView, TutorialSkipDialogView, TutorialSimpleFadeOutView>(canvas);
}

}  // namespace zandrel
