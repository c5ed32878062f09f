// The scene "dialogs": a button for each dialog, the small widgets, and a line that says what was last answered.
#include "driver/extension.h"
#include "engine/scene/world.h"
#include "framework/framework_modules.h"
#include "framework/inject/composition_root.h"
#include "framework/localization/localization.h"
#include "framework/view/game_canvas.h"
#include "ui/dialogs/common_dialogs.h"
#include "ui/dialogs/dialog_observer.h"
#include "ui/dialogs/dialogs_module.h"
#include "ui/dialogs/new_season_dialog.h"
#include "ui/dialogs/purchase_dialogs.h"
#include "ui/dialogs/tips.h"
#include "ui/lobby_canvases.h"
#include "ui/widgets/countdown.h"
#include "ui/widgets/digit_number.h"
#include "ui/widgets/font_settings.h"
#include "ui/widgets/options.h"
#include "ui/widgets/red_dot.h"
#include "ui/widgets/tabs.h"

namespace zandrel {
namespace {

// The names here are what Part_ and On_ look up. The nine dialog buttons take their names from the
// Repeat's words, while the three tabs share the name "tab" and are told apart by index through
// the strip around them. `label.name` names the label inside the chip, so "countdown" finds that
// label and not the box.
constexpr std::string_view kScreen = R"(
<Box name="kit" style="backdrop">
  <Panel fill="24" layout="column" gap="18" align="top">
    <Text name="status" style="title" height="64" text="Dialogs"/>
    <Panel layout="grid" columns="3" cell="214 76" gap="14">
      <Repeat each="Message Question Toast Notice Purchase Refresh Season Error Item">
        <Button name="$item" style="secondary" size="214 76" text="$item"/>
      </Repeat>
    </Panel>
    <Panel name="tabs" style="tabs">
      <Repeat each="Daily Weekly Event"><Button name="tab" style="tab" text="$item"/></Repeat>
    </Panel>
    <Box style="panel" layout="column" gap="14" padding="20">
      <TextField name="nickname" view="InputFieldBytesFilter" style="field" placeholder="Your name"/>
      <Use name="finder" template="ui/search_field"/>
      <Use name="language" template="ui/option_row"/>
      <Use name="invitations" template="ui/tick_row"/>
    </Box>
    <Panel layout="row" gap="40" align="center" height="100">
      <Use name="digits" template="ui/digit_number" view="UINumberPrefix">
        <Image name="prefixImage" sprite="digits/plus" size="56 80"/>
      </Use>
      <Box style="chip" icon="common/time" label.name="countdown">
        <Box name="unread" style="count-dot"/>
      </Box>
    </Panel>
  </Panel>
</Box>)";

// Every button opens one dialog or tip, and the answers come back as callbacks that write to the
// status line. The presenters are injected, while the small widgets are views found in the
// screen's own xml.
class DialogsSceneLoop : public ISceneLoop {
 public:
  // Texts are loaded and the text setter is set up before the first xml is instantiated. The
  // screen has to exist before the steps below it, since Part_ searches in screen_. The dialogs
  // are set up on the system canvas, apart from the screen's static one.
  void SetUp() override {
    texts_->LoadLocalization();
    textSetter_->SetUp();
    screen_ = InstantiateXml(kScreen, &canvas_->GetObject());
    dialogSetter_->SetUp(systemCanvas_->GetObject());
    SetUpCommonDialogs_();
    SetUpPayments_();
    SetUpSeason_();
    SetUpTips_();
    SetUpOptions_();
    SetUpSmallWidgets_();
  }

  void OnUpdate(float deltaTime) override { dialogSetter_->OnUpdate(deltaTime); }

 private:
  template <class T>
  T& Part_(std::string_view name) {
    // The result of Find is dereferenced unchecked, so the name must be in kScreen, and T must
    // suit the object that bears it.
    return detail::Adopt<T>(*screen_->Find(name));
  }
  void On_(std::string_view button, Callback<> action) { Part_<UIButtonView>(button).RegisterOnClick(action); }
  void Say_(std::string_view text) { Part_<UITextView>("status").SetLiteralText(text); }
  // Takes the text by value and keeps a copy in the callback, which may run long after the
  // caller's string is gone.
  Callback<> Says_(std::string text) {
    return [this, text] { Say_(text); };
  }

  void SetUpCommonDialogs_() {
    On_("Message", [this] {
      // With UseMsgKey the content is a key into the localized texts; the question below leaves it
      // out and passes its sentence literally, colour tags included.
      dialogs_->ShowSimpleDialog(
          {.UseMsgKey = true, .Content = "RankingTrophyResetInfo", .OnClickConfirm = Says_("Read")});
    });
    On_("Question", [this] {
      // Each way out has a line of its own, so the status tells closing, confirming and cancelling
      // apart.
      dialogs_->ShowDoubleCheckDialog({.Content = "Leave the battle? It will count as a <color=red>defeat</color>.",
                                       .OnClickClose = Says_("Closed"),
                                       .OnClickConfirm = Says_("Confirmed"),
                                       .OnClickCancel = Says_("Cancelled")});
    });
    On_("Toast", [this] { dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "RankedRewardInfo"}); });
    On_("Notice", [this] {
      // The flag flips first and then decides: the first tap makes it true and opens the notice,
      // the second makes it false and closes it.
      isAnnouncing_ = !isAnnouncing_;
      if (!isAnnouncing_) return announcement_->ClosePanel();
      announcement_->OpenWithContentText("Maintenance begins in 12 minutes. Battles can't be started until it ends.");
    });
  }

  void SetUpPayments_() {
    On_("Purchase", [this] {
      purchase_->RegisterOnPurchaseNextSlot(Says_("Bought"));
      purchase_->OpenPanel(
          {"New deck", "Unlock a fourth deck?", {.PaymentSprite = Sprite("common/coin"), .Price = "2,500"}});
    });
    // Builds the ad button's look from the time left. Rounding up keeps the button waiting through
    // the last part of a second: ready at 12.0 and asked at 7.3, 4.7 becomes 5 and the fraction is
    // 5 of 5; at 11.9 it is 1 of 5. From 12.0 on, wait is 0 and the default data is given.
    // adsReadyTime_ starts at 0, so there is no wait before the first ad.
    payRefresh_->RegisterBuildAdsButtonViewData([this] {
      const int wait = CeilToInt(adsReadyTime_ - World::Current().Time());
      if (wait <= 0) return AdsButtonViewData{};
      return AdsButtonViewData{{AdsButtonState::Minute, CountdownView::ClockText(wait), Fraction(wait, kAdsPause)}};
    });
    On_("Refresh", [this] {
      // Only moves the ready time; the builder registered above works out the button from it
      // whenever it is asked.
      const auto onWatchAd = [this] {
        adsReadyTime_ = World::Current().Time() + kAdsPause;
        Say_("Watched");
      };
      payRefresh_->SetContentByLocalizationKey("RankedRewardInfo");
      payRefresh_->SetOption(true, 30, Says_("Paid"), onWatchAd, Says_("Claimed"));
      payRefresh_->Show();
    });
  }

  void SetUpSeason_() {
    // Fixed answers stand in the source's places, so the dialog has the same season and record on
    // every run. The third function takes a text and does nothing with it.
    season_->SetSource({[] { return "Season 12"; }, [] { return "The Ember Crown"; }, [](const std::string&) {},
                        [] { return SeasonRankingRecord{.Elite = 148, .Novice = 2, .LastTrophies = 5230}; }});
    // Show is called from this handler alone, after the ranking is refreshed; the Season button
    // calls only OpenPanel. The handler is therefore registered during set-up, before the button
    // can be tapped.
    season_->RegisterRefreshRankingPanel([this] {
      season_->RefreshRankingPanel();
      season_->Show();
    });
    On_("Season", [this] {
      season_->RegisterOnClickExitEvent(Says_("Season begun"));
      season_->OpenPanel();
    });
  }

  void SetUpTips_() {
    // The presenter needs a view built under screen_, which does not exist when the loop is
    // constructed, so the member is optional and is filled here.
    errorTip_.emplace(BuildView<ErrorTipView>("dialogs/error_tip", *screen_));
    errorTip_->RegisterOnClickRecordButtonEvent(Says_("Error seen"));
    On_("Error", [this] { errorTip_->Show("UnknownFailed"); });

    auto& itemTip = BuildView<ItemExplanationTipView>("dialogs/item_tip", *screen_);
    itemTip.SetTitle("Diamond");
    itemTip.SetDescription("Opens a chest at once, or buys what coins can't.");
    itemTip.SetItemSprite(Sprite("common/diamond"));
    // Capturing the reference by reference binds to the view itself and not to the local name, so
    // the lambda stays valid after this method returns, for as long as the view under the screen
    // lives.
    On_("Item", [&itemTip] { itemTip.Show(); });
  }

  void SetUpOptions_() {
    std::vector<OptionInfo> languages;
    for (Language language : EnumValues<Language>()) {
      // None is an enum value but no language to choose, so it is left out. The enum's number is
      // kept as the option's value, and the switch below casts it back.
      if (language != Language::None) languages.push_back({static_cast<int>(language), EnumName(language)});
    }
    languages_.Initialize(languages);
    // Starts at the language in use, so that the row's first text matches it and the first switch
    // moves on from there.
    languages_.SelectCurrentOption(static_cast<int>(LanguageSetting::GetLanguage()));
    auto& row = Part_<OptionView>("language");
    row.SetTitle("Language");
    row.SetContent(languages_.GetCurrentInfo().Text);
    // The order matters: Switch moves the current option, and the two reads after it depend on
    // that. The language is set before the new model loads, so the load happens under the new
    // choice. emplace drops the model of the previous switch and builds a fresh one, leaving
    // texts_ as it was.
    row.RegisterOnSwitchOption([this, &row](SwitchOptionState state) {
      languages_.Switch(state);
      row.SetContent(languages_.GetCurrentInfo().Text);
      LanguageSetting::SetLanguage(static_cast<Language>(languages_.GetCurrentInfo().Value));
      switchedTexts_.emplace().LoadLocalization();
    });

    auto& tick = Part_<TickOptionView>("invitations");
    tick.SetTitle("Accept invitations");
    // Flips the state and passes on the new value in one step; the loop keeps the state, so the
    // first tap ticks the box.
    tick.RegisterOnTickButtonClick([this, &tick] { tick.SetTick(isTicked_ = !isTicked_); });

    auto& search = Part_<SearchFieldView>("finder");
    search.SetPleaseInputSearchText("Guild name");
    search.RegisterOnSearchButtonClick([this](const std::string& text) { Say_("Find " + text); });
  }

  void SetUpSmallWidgets_() {
    auto& tabs = Part_<TabStripView>("tabs");
    tabs.Tab(2).SetRedDot(true);
    tabs.RegisterOnSelect([this](int index) { Say_(Format("Tab {0}", index)); });
    // The xml gives this object the view UINumberPrefix, yet it is adopted as UINumber, the type
    // through which the number is set.
    Part_<UINumber>("digits").SetNumber(2586);
    Part_<RedDotView>("unread").SetCount(120);
    // The countdown is given a function and not a number, so the time left follows the world's
    // clock: at 400 it returns 3600. Nothing here stops it at zero, and past 4000 the result is
    // negative.
    Part_<CountdownView>("countdown").Start([] { return ToInt(4000 - World::Current().Time()); });
  }

  // In the unit of World's time. It is both the pause added to the clock and the whole that the
  // fraction is taken of, so the two uses have to stay the same for the fraction to start at 1.
  static constexpr int kAdsPause = 5;

  Inject<LocalizationTextDefineModel> texts_;
  Inject<TextSetter> textSetter_;
  Inject<GameCanvas, LobbyStaticCanvasAttr> canvas_;
  Inject<GameCanvas, LobbySystemCanvasAttr> systemCanvas_;
  Inject<DialogSetter> dialogSetter_;
  Inject<DialogObserver> dialogs_;
  Inject<AnnouncementDialogPresenter> announcement_;
  Inject<SimpleConfirmPurchaseDialogPresenter> purchase_;
  Inject<PayRefreshDialogPresenter> payRefresh_;
  Inject<StartNewSeasonDialogPresenter> season_;
  Handle<Object> screen_;
  std::optional<ErrorTipViewPresenter> errorTip_;
  OptionModel languages_;
  // Empty until the language is first switched; then it holds the texts loaded by the latest
  // switch.
  std::optional<LocalizationTextDefineModel> switchedTexts_;
  double adsReadyTime_ = 0;
  bool isAnnouncing_ = false;
  bool isTicked_ = false;
};

constexpr SceneInjectModule kModules[] = {LocalizationModule, TextModule, LobbyCanvasModule, DialogsModule};

const bool kIsRegistered = RegisterTestScene("dialogs", [] { ComposeScene<DialogsSceneLoop>(kModules); });

}  // namespace
}  // namespace zandrel
