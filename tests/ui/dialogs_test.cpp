/*
 * Opens the game's dialogs through their observer or presenters, presses their buttons by path,
 * and checks what is shown and which callbacks ran. The fixture loads the scene modules into one
 * kernel and hangs the dialog canvas under a root object, from which paths such as
 * "simple_dialog/confirm" are looked up. Callbacks made by Note append to one shared string, so
 * one comparison tells which ran, how often and in what order. Toasts age only as a test hands
 * seconds to the setter's OnUpdate.
 */
#include <gtest/gtest.h>

#include "engine/app/app.h"
#include "engine/widgets/button.h"
#include "framework/framework_modules.h"
#include "framework/inject/composition_root.h"
#include "framework/localization/localization.h"
#include "framework/view/game_canvas.h"
#include "ui/dialogs/common_dialog_views.h"
#include "ui/dialogs/common_dialogs.h"
#include "ui/dialogs/dialog_observer.h"
#include "ui/dialogs/dialogs_module.h"
#include "ui/dialogs/new_season_dialog.h"
#include "ui/dialogs/purchase_dialogs.h"
#include "ui/lobby_canvases.h"

namespace zandrel {
namespace {

constexpr SceneInjectModule kModules[] = {LocalizationModule, LobbyCanvasModule, DialogsModule};

class Dialogs : public testing::Test {
 protected:
  Dialogs() {
    kernel_.Get<LocalizationTextDefineModel>().LoadLocalization();
    setter_.SetUp(root_);
    kernel_.Get<GameCanvas, DialogCanvasAttr>().GetObject().SetParent(&root_);
  }

  Object& Find(const std::string& path) { return *Handle<Object>(root_.Find(path)); }
  bool IsShown(const std::string& path) { return Find(path).IsActiveInHierarchy(); }
  std::string TextOf(const std::string& path) { return detail::Adopt<UITextView>(Find(path)).GetText(); }
  // Checks first that the button is shown, since OnClick is called directly, with no input that
  // could miss a hidden one. A failed ASSERT leaves only this helper, not the test that called it.
  void Click(const std::string& path) {
    ASSERT_TRUE(IsShown(path)) << path;
    Find(path).Get<Button>()->OnClick();
  }
  Callback<> Note(std::string note) {
    return [this, note] { notes_ += note; };
  }

  // Members are built from the top down, so the app exists before the modules load, and the kernel
  // before the setter and the observer are taken from it.
  App app_;
  Kernel& kernel_ = LoadSceneModules(kModules);
  Object& root_ = Object::Create("root");
  DialogSetter& setter_ = kernel_.Get<DialogSetter>();
  DialogObserver& dialogs_ = kernel_.Get<DialogObserver>();
  std::string notes_;
};

TEST_F(Dialogs, ANewMessageReplacesTheShowingOneAndItsCallback) {
  dialogs_.ShowSimpleDialog({.UseMsgKey = true, .Content = "NewSeasonStart", .OnClickConfirm = Note("old")});
  EXPECT_NE(TextOf("simple_dialog/content"), "NewSeasonStart");
  dialogs_.ShowSimpleDialog({.Content = "NewSeasonStart", .OnClickConfirm = Note("new")});
  EXPECT_EQ(TextOf("simple_dialog/content"), "NewSeasonStart");
  Click("simple_dialog/confirm");
  EXPECT_EQ(notes_, "new");
  EXPECT_FALSE(IsShown("simple_dialog"));
}

TEST_F(Dialogs, AMessageOpenedFromItsOwnCallbackStaysOpen) {
  // The outer callback opens the second message during the first click. If the dialog closed after
  // running its callback, it would shut that message, and the second Click would find nothing
  // shown.
  dialogs_.ShowSimpleDialog({.OnClickConfirm = [&] { dialogs_.ShowSimpleDialog({.OnClickConfirm = Note("second")}); }});
  Click("simple_dialog/confirm");
  Click("simple_dialog/confirm");
  EXPECT_EQ(notes_, "second");
  EXPECT_FALSE(IsShown("simple_dialog"));
}

TEST_F(Dialogs, AQuestionOpenedFromItsOwnCallbackKeepsOnlyItsOwnCallbacks) {
  auto& presenter = kernel_.Get<DoubleCheckDialogPresenter>();
  const auto askAgain = [&] {
    presenter.RegisterOnClickConfirmButton(Note("second"));
    presenter.OpenWithContentText("Really?");
  };
  // Both rounds confirm the first question, which asks again with a confirm callback alone. The
  // first round then confirms and notes "second"; the other cancels and must note nothing, neither
  // "stale" nor a second "second".
  for (const std::string button : {"confirm", "cancel"}) {
    dialogs_.ShowDoubleCheckDialog({.OnClickConfirm = askAgain, .OnClickCancel = Note("stale")});
    Click("double_check_dialog/confirm");
    Click("double_check_dialog/" + button);
  }
  EXPECT_EQ(notes_, "second");
  EXPECT_FALSE(IsShown("double_check_dialog"));
}

TEST_F(Dialogs, ForcedClosingRunsNoCallbackAndSparesTheOtherKinds) {
  const DialogData data{.OnClickClose = Note("x"), .OnClickConfirm = Note("x"), .OnClickCancel = Note("x")};
  dialogs_.ShowSimpleDialog(data);
  dialogs_.ShowDoubleCheckDialog(data);
  dialogs_.ShowPopMsgDialog(data);
  dialogs_.ForceCloseDialog(DialogType::DoubleCheck);
  dialogs_.ForceCloseDialog(DialogType::PopMsg);
  EXPECT_TRUE(IsShown("simple_dialog") && IsShown("toast") && !IsShown("double_check_dialog"));

  // Opened without registering anything, so an "x" after the click could only come from the
  // question that was forced closed.
  kernel_.Get<DoubleCheckDialogPresenter>().OpenWithContentText("Again");
  Click("double_check_dialog/close");
  EXPECT_EQ(notes_, "");
}

TEST_F(Dialogs, ASecondToastGetsItsFullTime) {
  // Each toast is left 0.1 s short of its time. Were the first one's age carried over, the second
  // would be gone by the check; the 0.2 s after the loop take it past its end.
  const float almostAll = kernel_.Get<PopUpMessageView>().GetPopUpDuration() - 0.1f;
  for (const char* text : {"first", "second"}) {
    dialogs_.ShowPopMsgDialog({.Content = text});
    setter_.OnUpdate(almostAll);
    EXPECT_TRUE(IsShown("toast"));
  }
  setter_.OnUpdate(0.2f);
  EXPECT_FALSE(IsShown("toast"));
}

// A toast never lies over a dialog's buttons: a dialog that opens ends the toast shown before it, and a toast about the
// dialog, shown once it is open, stays over it for its full time.
TEST_F(Dialogs, ADialogThatOpensEndsAnOlderToastButNotANewerOne) {
  dialogs_.ShowPopMsgDialog({.Content = "Level up!"});
  setter_.OnUpdate(0.1f);
  dialogs_.ShowDoubleCheckDialog({.Content = "Buy it?"});
  setter_.OnUpdate(0.1f);
  EXPECT_FALSE(IsShown("toast"));

  dialogs_.ShowPopMsgDialog({.Content = "Not enough diamonds"});
  setter_.OnUpdate(kernel_.Get<PopUpMessageView>().GetPopUpDuration() - 0.1f);
  EXPECT_TRUE(IsShown("toast") && IsShown("double_check_dialog"));
}

TEST_F(Dialogs, ClosingAPurchaseForgetsItsAction) {
  auto& purchase = kernel_.Get<SimpleConfirmPurchaseDialogPresenter>();
  purchase.RegisterOnPurchaseNextSlot(Note("bought"));
  purchase.OpenPanel({});
  Click("purchase_dialog/close");
  // Nothing is registered this time: the button still closes the dialog, but must not run the
  // action of the opening before.
  purchase.OpenPanel({});
  Click("purchase_dialog/buy");
  EXPECT_EQ(notes_, "");
  EXPECT_FALSE(IsShown("purchase_dialog"));
}

TEST_F(Dialogs, ARefreshOffersExactlyOneFreeButton) {
  const struct {
    bool CanRefreshWithAd;
    bool HasNoAdsCard;
    std::string Shown;
  } cases[] = {
      {true, false, "watchAd"}, {true, true, "claim"}, {false, true, "claimUsed"}, {false, false, "watchAdUsed"}};
  auto& refresh = kernel_.Get<PayRefreshDialogPresenter>();
  for (const auto& test : cases) {
    refresh.RegisterBuildAdsButtonViewData([&] { return AdsButtonViewData{.NoAD = test.HasNoAdsCard}; });
    refresh.SetOption(test.CanRefreshWithAd, 30, Note("paid "), Note("watched "), Note("claimed "));
    refresh.Show();
    // Comparing addresses picks out the case under test, so its button must be shown and the other
    // three hidden.
    for (const auto& other : cases) EXPECT_EQ(IsShown("refresh_dialog/" + other.Shown), &other == &test) << test.Shown;
    Click("refresh_dialog/" + (test.CanRefreshWithAd ? test.Shown : "pay"));
    EXPECT_FALSE(IsShown("refresh_dialog"));
  }
  EXPECT_EQ(notes_, "watched claimed paid paid ");
}

TEST_F(Dialogs, ANewSeasonShowsWhatThePlayerReachedInTheLast) {
  auto& season = kernel_.Get<StartNewSeasonDialogPresenter>();
  SeasonRankingRecord record;
  season.SetSource({[] { return "S2"; }, [] { return ""; }, [&](const std::string& name) { notes_ += name; },
                    [&] { return record; }});
  season.RegisterRefreshRankingPanel([&] { season.RefreshRankingPanel(); });
  season.RegisterOnClickExitEvent(Note(" exit"));
  season.OpenPanel();
  EXPECT_FALSE(IsShown("season_dialog"));
  season.Show();

  // The source reads record by reference, so what is assigned here is what the refresh shows. The
  // result names the visible parts in the order of the list, each followed by a space.
  const auto shownFor = [&](const SeasonRankingRecord& next) {
    record = next;
    season.RefreshRankingPanel();
    std::string shown;
    for (const std::string part :
         {"rankings", "trophyReset", "global/badge", "global/rank", "global/unranked", "novice"}) {
      if (IsShown("season_dialog/" + part)) shown += part + " ";
    }
    return shown;
  };
  // Leaving out the trophies, or every rank, hides the rankings, while a 0 counts as a value. Rank
  // 3 still gets a badge and 4 a number; 4999 trophies bring no reset and 5000 do.
  EXPECT_EQ(shownFor({.Elite = 1}), "");
  EXPECT_EQ(shownFor({.LastTrophies = 3000}), "");
  EXPECT_EQ(shownFor({.Elite = 3, .LastTrophies = 4999}), "rankings global/badge ");
  EXPECT_EQ(shownFor({.Elite = 4, .LastTrophies = 5000}), "rankings trophyReset global/rank ");
  EXPECT_EQ(shownFor({.Elite = 0, .LastTrophies = 0}), "rankings global/rank ");
  EXPECT_EQ(shownFor({.Novice = 9, .LastTrophies = 0}), "rankings global/unranked novice ");

  // The second round shows and confirms the dialog again, yet the name is stored and the exit
  // reported only once.
  for (int time = 0; time < 2; ++time) {
    season.Show();
    Click("season_dialog/confirm");
  }
  EXPECT_EQ(notes_, "S2 exit");
}

}  // namespace
}  // namespace zandrel
