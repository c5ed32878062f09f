// The scene "sweep-looks": controls whose look says what they do, which the sweep of every control holds them to, each
// beside its like that works. A claim drawn greyed that still claims, an award whose picture is greyed that only tells
// why it can't be claimed yet, one under its disabled state that does nothing and one under it that opens a dialog;
// two heroes not yet owned, their pictures greyed, one of which shows what it is and the other takes it into the deck,
// and an info button greyed, its face the theme's icon, that still opens the ranks. A gold chest's tile whose dialog
// draws it gold, beside one whose dialog draws it silver; so too a guild's badge of the lion, whose dialog draws the
// lion, beside one whose dialog draws the eagle, the next badge's, and two such guilds' cards whose tap area stands
// beside the badge.
// Red dots on emoticons that the player's record of those looked at holds as new, each gone once tapped and kept so,
// beside dots that show on every emoticon at each start, gone only from the screen once tapped; a dot that stays on
// news once they are read, a dot on gifts whose dialog holds the claim that it tells of, with a dot of its own, and a
// dot on ranks whose dialog holds nothing that waits.
#include <array>

#include "chat/model/emoticons.h"
#include "driver/extension.h"
#include "engine/scene/object.h"
#include "framework/framework_modules.h"
#include "framework/inject/composition_root.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "framework/view/game_canvas.h"
#include "net/connection/network_panel_view.h"
#include "net/connection/network_procedure.h"
#include "net/protocol_hooks.h"
#include "net/protocols/account/balances.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/decks/decks.h"
#include "tests/scenes/connected_scene.h"
#include "ui/lobby_canvases.h"
#include "ui/screen/screen_modules.h"
#include "ui/screen/screen_views.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {
namespace {

constexpr std::string_view kScreen = R"(
<Box style="backdrop">
  <Panel fill="18" layout="column" gap="18" align="top">
    <Panel layout="row" gap="12" height="100">
      <Panel name="greyed" layout="row" gap="12" width="300">
        <Button name="claim" style="secondary" width="140" text="Claim" greyed="true"/>
        <Text name="said" style="heading" width="148" text="-"/>
      </Panel>
      {greyed_tells}
      <Panel name="covered" width="120">
        <Button name="send" style="secondary" width="120" text="Send">
          <Box name="disabled" color="night/0.6" radius="16" fill="true"/>
        </Button>
      </Panel>
      <Panel name="covered_opens" width="120">
        <Button name="ranking" style="secondary" width="120" text="Ranks">
          <Box name="ranking_disabled" color="night/0.6" radius="16" fill="0" touchable="false"/>
        </Button>
      </Panel>
    </Panel>
    <Panel layout="row" gap="24" height="150">
      <Panel name="dots" layout="row" gap="24" width="304">{dots}</Panel>
      <Panel name="dots_always" layout="row" gap="24" width="304">{dots_always}</Panel>
    </Panel>
    <Panel layout="row" gap="18" height="100">
      {locked}{locked_takes}
      <Panel name="greyed_icon" width="100"><Button name="info" style="info" size="64" greyed="true"/></Panel>
      {drawn}{drawn_other}{badge}{badge_other}
    </Panel>
    <Panel layout="row" gap="18" height="100">
      <Panel name="dots_stay" layout="row" gap="12" width="320">
        <Button name="news" style="secondary" width="160" text="News"><Box name="dot" style="red-dot"/></Button>
        <Text name="said" style="heading" width="148" text="-"/>
      </Panel>
      <Panel name="dots_lead" width="200">
        <Button name="gifts" style="secondary" width="200" text="Gifts"><Box name="dot" style="red-dot"/></Button>
      </Panel>
      <Panel name="dots_open" width="120">
        <Button name="ranking" style="secondary" width="120" text="Ranks"><Box name="dot" style="red-dot"/></Button>
      </Panel>
    </Panel>
    <Panel layout="row" gap="18" height="100">{beside}{beside_other}</Panel>
  </Panel>
  <Panel name="note" left="200" right="200" bottom="160" height="72" active="false">
    <Text name="said" style="heading" text="Not yet"/>
  </Panel>
  <Use template="ui/dialog_frame" name="ranks_dialog" text="Ranks" active="false">
    <Text name="line" style="heading" height="64" text="Ann 1200"/>
    <Text name="more" style="heading" height="64" text="Bo 900"/>
  </Use>
  <Use template="ui/dialog_frame" name="gold_dialog" text="Gold" active="false">
    <Image name="picture" sprite="chests/Gold" height="120" mode="fit"/>
    <Text name="line" style="heading" height="64" text="Coins 135 - 185"/>
    <Text name="more" style="heading" height="64" text="Hero cards 14"/>
  </Use>
  <Use template="ui/dialog_frame" name="silver_dialog" text="Gold" active="false">
    <Image name="picture" sprite="chests/Silver" height="120" mode="fit"/>
    <Text name="line" style="heading" height="64" text="Coins 135 - 185"/>
    <Text name="more" style="heading" height="64" text="Hero cards 14"/>
  </Use>
  <Use template="ui/dialog_frame" name="lion_dialog" text="Lions" active="false">
    <Image name="badge" sprite="icon/lion:gold" height="120" mode="fit"/>
    <Text name="line" style="heading" height="64" text="Members 12"/>
    <Text name="more" style="heading" height="64" text="Trophies 2300"/>
  </Use>
  <Use template="ui/dialog_frame" name="eagle_dialog" text="Lions" active="false">
    <Image name="badge" sprite="icon/eagle-emblem:ivory" height="120" mode="fit"/>
    <Text name="line" style="heading" height="64" text="Members 12"/>
    <Text name="more" style="heading" height="64" text="Trophies 2300"/>
  </Use>
  <Use template="ui/dialog_frame" name="gifts_dialog" text="Gifts" active="false">
    <Text name="line" style="heading" height="64" text="A gift waits"/>
    <Button name="claim" style="secondary" text="Claim"><Box name="dot" style="red-dot"/></Button>
  </Use>
</Box>)";

// The emoticons of the cells, as the player's record of those looked at names them: those of the right cells, and the
// gift's.
constexpr std::array kRightCells = {1, 2};
constexpr int kCells = 2;
constexpr int kGift = 3;

// A control that shows the picture of what it stands for alone, greyed, as a hero not yet owned.
std::string GreyedPicture(std::string_view scope, std::string_view name) {
  return Format(R"(<Panel name="{0}" width="120"><Button name="{1}" style="plain" width="120">)"
                R"(<Box style="well" fill="true" radius="18"/>)"
                R"(<Image name="picture" sprite="icon/laurel-crown:gold" fill="8" mode="fit" greyed="true"/>)"
                R"(</Button></Panel>)",
                scope, name);
}

// A chest's tile, drawn as the game's table draws a gold chest.
std::string ChestTile(std::string_view scope) {
  return Format(R"(<Panel name="{0}" width="120"><Button name="chest" style="plain" width="120">)"
                R"(<Image name="picture" sprite="chests/Gold" fill="8" mode="fit"/></Button></Panel>)",
                scope);
}

// A guild's tile, drawn with the badge that the game's table draws for badge 0.
std::string BadgeTile(std::string_view scope) {
  return Format(R"(<Panel name="{0}" width="120"><Button name="guild" style="plain" width="120">)"
                R"(<Image name="badge" sprite="icon/lion:gold" fill="8" mode="fit"/></Button></Panel>)",
                scope);
}

// A guild's card whose tap area stands beside its badge, over the whole card, as a row's button over what it shows.
std::string BadgeBeside(std::string_view scope) {
  return Format(R"(<Panel name="{0}" width="120"><Image name="badge" sprite="icon/lion:gold" fill="8" mode="fit"/>)"
                R"(<Button name="guild" style="plain" fill="true"/></Panel>)",
                scope);
}

std::string Cells(std::string_view path) {
  std::string cells;
  for (int cell = 0; cell < kCells; ++cell)
    cells += Format(R"(<Button name="{0}" style="secondary" size="140" text="E{1}"><Box name="dot" style="red-dot"/>)"
                    R"(</Button>)",
                    path, cell + 1);
  return cells;
}

class SweepLooksSceneLoop : public TouchedSceneLoop {
 public:
  void SetUp() override {
    SetUpTouchedScreen_(FillMarks(std::string(kScreen), {{"{greyed_tells}", GreyedPicture("greyed_tells", "claim")},
                                                         {"{locked}", GreyedPicture("locked", "hero")},
                                                         {"{locked_takes}", GreyedPicture("locked_takes", "hero")},
                                                         {"{drawn}", ChestTile("drawn")},
                                                         {"{drawn_other}", ChestTile("drawn_other")},
                                                         {"{badge}", BadgeTile("badge")},
                                                         {"{badge_other}", BadgeTile("badge_other")},
                                                         {"{beside}", BadgeBeside("beside")},
                                                         {"{beside_other}", BadgeBeside("beside_other")},
                                                         {"{dots}", Cells("cell")},
                                                         {"{dots_always}", Cells("cell")}}));
    LogIn_("sweep-looks");
    // The greyed claim still claims; the other tells why it can't, as a toast does.
    On_("greyed/claim", [this] {
      currency_->Send({}, [this](const auto& answer) { Say_("greyed/said", Format("{0}", answer.Currency.Credits)); });
    });
    On_("greyed_tells/claim", [this] { screen_->Find("note")->SetActive(true); });
    // A hero not yet owned, its picture greyed: one shows what it is; the other takes it into the deck.
    On_("locked/hero", [this] { screen_->Find("ranks_dialog")->SetActive(true); });
    On_("locked_takes/hero", [this] {
      clear_->Send({}, [this](const auto& answer) {
        if (answer.Result != CallResult::kSuccess) Say_("note/said", "Not taken");
        screen_->Find("note")->SetActive(answer.Result != CallResult::kSuccess);
      });
    });
    // A button greyed, its face the theme's icon alone, that still opens its panel: no picture of what it stands for.
    On_("greyed_icon/info", [this] { screen_->Find("ranks_dialog")->SetActive(true); });
    // A gold chest's tile opens its dialog, which draws it gold; the other's draws it silver.
    On_("drawn/chest", [this] { screen_->Find("gold_dialog")->SetActive(true); });
    On_("drawn_other/chest", [this] { screen_->Find("silver_dialog")->SetActive(true); });
    On_("badge/guild", [this] { screen_->Find("lion_dialog")->SetActive(true); });
    On_("badge_other/guild", [this] { screen_->Find("eagle_dialog")->SetActive(true); });
    On_("beside/guild", [this] { screen_->Find("lion_dialog")->SetActive(true); });
    On_("beside_other/guild", [this] { screen_->Find("eagle_dialog")->SetActive(true); });
    // Under its disabled state, the ranks still open.
    On_("covered_opens/ranking", [this] { screen_->Find("ranks_dialog")->SetActive(true); });
    // The right cells' dots show what the record holds as new, which a tap marks as looked at; the others show at
    // every start, and a tap hides them from the screen alone.
    const std::vector<Object*> right = screen_->Find("dots")->Children();
    const std::vector<Object*> always = screen_->Find("dots_always")->Children();
    for (int cell = 0; cell < kCells; ++cell) {
      const int emoticon = kRightCells[cell];
      hints_.WriteNewEmoticonData(emoticon);
      Object* rightDot = right[cell]->Find("dot");
      rightDot->SetActive(hints_.IsEmoticonNew(emoticon));
      detail::Adopt<UIButtonView>(*right[cell]).RegisterOnClick([this, rightDot, emoticon] {
        hints_.SetEmoticonLooked(emoticon);
        rightDot->SetActive(false);
      });
      Object* alwaysDot = always[cell]->Find("dot");
      detail::Adopt<UIButtonView>(*always[cell]).RegisterOnClick([alwaysDot] { alwaysDot->SetActive(false); });
    }
    // News whose dot stays once they are read beside it; gifts whose dialog holds the claim that their dot tells of,
    // which the record holds as new until it is claimed.
    On_("dots_stay/news", [this] { Say_("dots_stay/said", "Read"); });
    hints_.WriteNewEmoticonData(kGift);
    const bool isGiftNew = hints_.IsEmoticonNew(kGift);
    screen_->Find("dots_lead/gifts/dot")->SetActive(isGiftNew);
    screen_->Find("gifts_dialog/claim/dot")->SetActive(isGiftNew);
    On_("dots_lead/gifts", [this] { screen_->Find("gifts_dialog")->SetActive(true); });
    // Ranks whose dot tells of nothing that their dialog holds.
    On_("dots_open/ranking", [this] { screen_->Find("ranks_dialog")->SetActive(true); });
    On_("gifts_dialog/claim", [this] {
      currency_->Send({}, [this](const auto&) {
        hints_.SetEmoticonLooked(kGift);
        screen_->Find("gifts_dialog/claim/dot")->SetActive(false);
        screen_->Find("dots_lead/gifts/dot")->SetActive(false);
        Say_("gifts_dialog/line", "Claimed");
      });
    });
    for (const char* dialog :
         {"ranks_dialog", "gifts_dialog", "gold_dialog", "silver_dialog", "lion_dialog", "eagle_dialog"})
      On_(std::string(dialog) + "/close", [this, dialog] { screen_->Find(dialog)->SetActive(false); });
  }

 private:
  Inject<GetPlayerCurrencyCommand> currency_;
  Inject<ClearDeckHeroCommand> clear_;
  HintNewEmoticonTxtModel hints_;
};

constexpr SceneInjectModule kModules[] = {NetworkingModule, LocalizationModule, LobbyCanvasModule,
                                          PlayerBehaviourBlockModule, TouchModule};

const bool kIsRegistered = RegisterTestScene("sweep-looks", [] { ComposeScene<SweepLooksSceneLoop>(kModules); });

}  // namespace
}  // namespace zandrel
