// The scene "sweep-faults": a control of each kind of fault that the sweep of every control must find, and one that
// works, under a clock that a timer asks the server for twice a second, as the lobby's polls do, with the sparkle that
// every press shows under the finger, and with a badge in a corner that the timer lights once, as a poll lights a red
// dot, while the first taps are on their way. Three of its buttons ask first, in the confirmation that one view shows
// for every such question: the OK of one does what it asks, the other's only closes it, and the third's Cancel does
// what its OK does, as does the Cancel of a question of its own beside them. So do two stores share one
// purchase dialog, whose buy does its work for one of them. Three tabs over a page, of which the third lights itself
// and keeps the page that was there; two fields whose sends do nothing while they are empty, one of them with a text
// too; and a claim beyond the end of its list, beside a locked one in sight. Three tabs over three boards, of which the
// second asks for its board and the third shows the first's; six options of a filter, of which the sixth filters by
// the fifth's; and six rows alike, each of which names its own entry.
#include "driver/extension.h"
#include "engine/scene/object.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_field.h"
#include "framework/framework_modules.h"
#include "framework/inject/composition_root.h"
#include "framework/localization/localization.h"
#include "framework/view/game_canvas.h"
#include "net/connection/network_panel_view.h"
#include "net/connection/network_procedure.h"
#include "net/protocol_hooks.h"
#include "net/protocols/account/balances.h"
#include "net/protocols/account/login.h"
#include "net/protocols/account/status.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/decks/decks.h"
#include "tests/scenes/connected_scene.h"
#include "ui/lobby_canvases.h"
#include "ui/screen/screen_modules.h"
#include "ui/screen/screen_views.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/tabs.h"
#include "ui/widgets/text_view.h"

namespace zandrel {
namespace {

constexpr std::string_view kScreen = R"(
<Box style="backdrop">
  <Panel fill="18" layout="column" gap="6" align="top">
    <Text name="clock" style="heading" height="40" text="-"/>
    <Panel name="works" layout="row" gap="18" height="80">
      <Button name="button" style="secondary" text="Coins"/><Text name="said" style="heading" width="300" text="-"/>
    </Panel>
    <Panel layout="row" gap="18" height="80">
      <Panel name="dead" width="200"><Button name="button" style="secondary" width="200" text="Nothing"/></Panel>
      <Panel name="pulse" layout="row" gap="18" width="406">
        <Panel name="level" width="100" height="80" enter="Swell">
          <Clip name="Swell" loop="true" length="6">
            <Key t="0" scale="1"/> <Key t="3.6" scale="1"/> <Key t="4.1" scale="1.25"/> <Key t="5.5" scale="1.25"/>
            <Key t="6" scale="1"/>
          </Clip>
          <Box style="pill" fill="true"/><Text name="number" style="heading" text="7"/>
        </Panel>
        <Button name="claim" style="secondary" width="200" text="Claim"/>
      </Panel>
    </Panel>
    <Panel name="battle_panel" layout="row" gap="18" height="80">
      <Text name="season" style="heading" width="300" text="Season in play"/>
      <Button name="battle" style="primary" text="Battle"/>
    </Panel>
    <Panel layout="row" gap="12" height="80">
      <Panel name="list" width="147"><Button name="button" style="secondary" width="147" text="Deck"/></Panel>
      <Panel name="fewer" width="147"><Button name="button" style="secondary" width="147" text="Some"/></Panel>
      <Panel name="another" width="147"><Button name="button" style="secondary" width="147" text="Twice"/></Panel>
      <Panel name="whole" width="147"><Button name="button" style="secondary" width="147" text="All"/></Panel>
    </Panel>
    <Panel layout="row" gap="12" height="80">
      <Panel name="title_only" width="200"><Button name="button" style="secondary" width="200" text="Title"/></Panel>
      <Panel name="one_line" width="200"><Button name="button" style="secondary" width="200" text="Line"/></Panel>
      <Panel name="friend" width="200"><Button name="row" style="secondary" width="200" text="Ann"/></Panel>
    </Panel>
    <Panel name="tips" layout="row" gap="18" height="80">
      <Button name="gold" style="secondary" text="Gold"/><Button name="silver" style="secondary" text="Silver"/>
      <Button name="button" style="secondary" text="Nothing"/>
    </Panel>
    <Panel layout="row" gap="18" height="80">
      <Panel name="toast" width="200"><Button name="button" style="secondary" width="200" text="Save"/></Panel>
      <Panel name="daily" width="406">
        <Button name="tile" style="secondary" left="0" width="130" text="Day 1"/>
        <Button name="claim" style="secondary" left="142" width="130" text="Claim"/>
        <Panel name="tip" right="0" width="120" active="false"><Text name="said" style="heading" text="50 gold"/></Panel>
      </Panel>
    </Panel>
    <Panel name="claims" layout="row" gap="18" height="80">
      <Button name="claim" style="secondary" text="Claim"/><Button name="claim" style="secondary" text="Claim"/>
      <Button name="claim" style="secondary" text="Locked">
        <Box name="locked" style="pill" right="-8" top="-8" size="34"/>
      </Button>
    </Panel>
    <Panel name="menu" height="80">
      <Button name="toggle" style="secondary" left="0" width="160" text="Menu"/>
      <Text name="said" style="heading" left="170" width="120" text="-"/>
      <Panel name="entries" layout="row" gap="12" right="0" width="324" active="false">
        <Button name="pick" style="secondary" width="156" text="Pick"/>
        <Button name="empty" style="secondary" width="156" text="Empty"/>
      </Panel>
    </Panel>
    <Panel layout="row" gap="12" height="80">
      <Panel name="ask" layout="row" gap="12" width="336">
        <Button name="leave" style="secondary" width="110" text="Leave"/>
        <Button name="quit" style="secondary" width="110" text="Quit"/>
        <Text name="said" style="heading" width="92" text="-"/>
      </Panel>
      <Panel name="erase" width="144"><Button name="deck" style="secondary" width="144" text="Clear"/></Panel>
      <Panel name="sell" width="144"><Button name="hero" style="secondary" width="144" text="Sell"/></Panel>
    </Panel>
    <Panel layout="row" gap="24" height="80">
      <Panel name="shop" width="300"><Button name="coins" style="secondary" width="300" text="100 coins"/></Panel>
      <Panel name="guild_shop" width="300"><Button name="emote" style="secondary" width="300" text="An emote"/></Panel>
    </Panel>
    <Panel layout="row" gap="6" height="80">
      <Panel name="pages" layout="column" gap="4" width="216">
        <Panel name="tabs" style="tabs" height="44">
          <Button name="tab" style="tab" text="1" on="true"/><Button name="tab" style="tab" text="2"/>
          <Button name="tab" style="tab" text="3"/>
        </Panel>
        <Text name="page" style="heading" height="32" text="Page 1"/>
      </Panel>
      <Panel name="chat" layout="row" gap="6" width="210">
        <TextField name="input" style="field" width="114"/><Button name="send" style="secondary" width="90" text="Send"/>
      </Panel>
      <Panel name="post" layout="row" gap="6" width="210">
        <TextField name="input" style="field" width="114"/><Button name="send" style="secondary" width="90" text="Post"/>
      </Panel>
    </Panel>
    <Panel layout="row" gap="12" height="80">
      <Panel name="boards" layout="column" gap="4" width="220">
        <Panel name="tabs" style="tabs" height="44">
          <Button name="tab" style="tab" text="G" on="true"/><Button name="tab" style="tab" text="A"/>
          <Button name="tab" style="tab" text="O"/>
        </Panel>
        <Panel height="32">
          <Text name="group_board" style="heading" fill="true" text="Group board"/>
          <Text name="all_board" style="heading" fill="true" text="-" active="false"/>
          <Text name="own_board" style="heading" fill="true" text="Own board" active="false"/>
        </Panel>
      </Panel>
      <Panel name="roles" layout="row" gap="4" width="220">{roles}</Panel>
      <Panel name="alike" layout="column" gap="4" width="220">
        <Panel name="line" layout="row" gap="4" height="44">{alike}</Panel>
        <Text name="shown" style="heading" height="32" text="-"/>
      </Panel>
    </Panel>
    <Panel layout="row" gap="6" height="80">
      <Scroll name="far" width="321" layout="column" align="top">
        <Panel height="240"/>
        <Button name="button" style="secondary" text="Far down"/>
      </Scroll>
      <Scroll name="awards" width="321" layout="column" align="top">
        <Panel height="80">
          <Button name="claim" style="secondary" left="0" width="150" text="Locked">
            <Box name="locked" style="pill" right="-8" top="-8" size="34"/>
          </Button>
          <Button name="claim" style="secondary" left="162" top="100" width="150" text="Claim"/>
        </Panel>
      </Scroll>
    </Panel>
  </Panel>
  <Panel name="tip" left="60" right="60" bottom="40" height="320" layout="column" gap="12" active="false">
    <Text name="title" style="heading" height="64" text="-"/>
    <Text name="heroes" style="heading" height="64" text="-"/>
    <Text name="coins" style="heading" height="64" text="-"/>
  </Panel>
  <Panel name="note" left="200" right="200" bottom="160" height="72" active="false">
    <Text name="said" style="heading" text="Saved"/>
  </Panel>
  <Box name="option_tip" style="tip" right="12" top="110" width="280" height="fit" layout="column" gap="12" padding="20" active="false">
    <Button name="profile" style="secondary" width="240" text="Profile"/>
    <Button name="remove" style="secondary" width="240" text="Remove"/>
  </Box>
  <Panel name="badge" right="12" top="12" width="72" height="72" active="false">
    <Text name="count" style="heading" text="1"/>
  </Panel>
  <Use template="ui/dialog_frame" name="deck_dialog" text="Deck" active="false">
    <Text name="heading" style="heading" height="64" text="Your heroes"/>
    <Scroll name="rows" height="300" layout="column" gap="12" align="top">
      {rows}
    </Scroll>
  </Use>
  <Use template="ui/dialog_frame" name="title_dialog" text="Title" active="false"/>
  {question}
  <Use template="ui/dialog_frame" name="sell_dialog" text="Sell" active="false">
    <Text name="hero" style="heading" height="64" text="Hero 7"/>
    <Text name="price" style="message" height="64" text="For 100 coins?"/>
    <Panel style="actions">
      <Button name="cancel" style="secondary" text="Cancel"/>
      <Button name="confirm" style="confirm" text="Sell"/>
    </Panel>
  </Use>
  <Use template="ui/dialog_frame" name="purchase_dialog" text="Buy" active="false">
    <Text name="goods" style="message" height="120" text="-"/>
    <Button name="buy" style="confirm" text="Buy"/>
  </Use>
  <Use template="ui/dialog_frame" name="line_dialog" text="Line" active="false">
    <Text name="line" style="heading" height="64" text="One line"/>
  </Use>
</Box>)";

// The deck list's rows, more than a deck holds heroes: those that a fill leaves out stay hidden.
constexpr int kRows = 14;

// The filter's options and the rows alike.
constexpr int kOptions = 6;

std::string RowName(int row) { return std::string(1, static_cast<char>('A' + row)); }

std::string Screen() {
  std::string screen(kScreen);
  std::string rows;
  for (int row = 0; row < kRows; ++row)
    rows += R"(<Text name="row" style="heading" height="48" text="" active="false"/>)";
  std::string roles;
  std::string alike;
  for (int option = 1; option <= kOptions; ++option) {
    roles += Format(R"(<Button name="role" style="tab" text="{0}"/>)", option);
    alike += Format(R"(<Button name="row" style="tab" text="{0}"/>)", RowName(option - 1));
  }
  return FillMarks(
      std::move(screen),
      {{"{rows}", rows}, {"{roles}", roles}, {"{alike}", alike}, {"{question}", std::string(kQuestionDialog)}});
}

class SweepFaultsSceneLoop : public TouchedSceneLoop {
 public:
  void SetUp() override {
    SetUpTouchedScreen_(Screen());
    LogIn_("sweep");
    On_("works/button", [this] {
      currency_->Send({}, [this](const auto& answer) { Say_("said", Format("{0} coins", answer.Currency.Credits)); });
    });
    // The list asks for the deck's heroes, and shows none of them; the first two; each but the second, which shows the
    // first again; or every one.
    const auto showDeck = [this](std::string_view button, int most, bool isSecondTheFirst) {
      On_(button, [this, most, isSecondTheFirst] {
        Show_("deck_dialog");
        deck_->Send({}, [this, most, isSecondTheFirst](const GetDeckResultPackage& answer) {
          const std::vector<Object*>& rows = screen_->Find("rows")->Get<ScrollView>()->Content().Children();
          for (std::size_t index = 0; index < rows.size(); ++index) {
            const bool isShown = index < answer.Heroes.size() && std::cmp_less(index, most);
            rows[index]->SetActive(isShown);
            if (!isShown) continue;
            const DeckInfo& hero = answer.Heroes[index == 1 && isSecondTheFirst ? 0 : index];
            rows[index]->Get<Text>()->SetText(Format("Hero {0}", hero.HeroID));
          }
        });
      });
    };
    showDeck("list/button", 0, false);
    showDeck("fewer/button", 2, false);
    showDeck("another/button", kRows, true);
    showDeck("whole/button", kRows, false);
    // A note that shows low on the screen, outside every case's scope, as a toast does.
    On_("toast/button", [this] { Show_("note"); });
    On_("title_only/button", [this] { Show_("title_dialog"); });
    On_("one_line/button", [this] { Show_("line_dialog"); });
    // An award's tip: the first opens it, the second fills it with its own chest, and the third only closes it, as
    // any touch does.
    On_("tips/gold", [this] { ShowTip_("Gold Chest", "14 heroes"); });
    On_("tips/silver", [this] { ShowTip_("Silver Chest", "6 heroes"); });
    On_("tips/button", [this] { screen_->Find("tip")->SetActive(false); });
    // Three quests' claims: the first claims, the second's claim does nothing, and the third shows its lock.
    detail::Adopt<UIButtonView>(*screen_->Find("claims")->Children()[0]).RegisterOnClick([this] {
      currency_->Send({}, [this](const auto&) { Say_("claims/claim/label", "Claimed"); });
    });
    // A menu whose first item does what it says and closes the menu, and whose second only closes it.
    On_("menu/toggle", [this] { Show_("entries"); });
    On_("menu/entries/pick", [this] {
      screen_->Find("entries")->SetActive(false);
      Say_("menu/said", "Picked");
    });
    On_("menu/entries/empty", [this] { screen_->Find("entries")->SetActive(false); });
    // The claim beside the level that swells in a loop, slower than any while that the screen is looked at, does
    // nothing. The level keeps still for as long as the screen is looked at before the first tap, and swells once it
    // is on its way, as the badge lights.
    // A day's award, whose tile opens its tip beside it, and whose claim does nothing but close the tip, as any touch
    // would.
    On_("daily/tile", [this] { Show_("daily/tip"); });
    On_("daily/claim", [this] { screen_->Find("daily/tip")->SetActive(false); });
    // A friend's row, whose tip of buttons has no title and no close: its profile shows, its remove does nothing.
    On_("friend/row", [this] { Show_("option_tip"); });
    On_("option_tip/profile", [this] {
      screen_->Find("option_tip")->SetActive(false);
      Say_("friend/row/label", "Ann, seen");
    });
    // One purchase dialog for two stores: the coins' buy pays, the guild store's emote's does nothing.
    On_("shop/coins", [this] { Offer_("100 coins?", true); });
    On_("guild_shop/emote", [this] { Offer_("An emote?", false); });
    On_("purchase_dialog/buy", [this] {
      if (!isBuyingCoins_) return;
      screen_->Find("purchase_dialog")->SetActive(false);
      Say_("shop/coins/label", "Bought");
    });
    // The confirmation: Leave's OK says so, Quit's only closes it, as do its other buttons. Clear's OK clears the deck
    // on the server, and so does its Cancel.
    On_("ask/leave", [this] { Ask_("Leave?", Asked::Leave); });
    On_("ask/quit", [this] { Ask_("Quit?", Asked::Quit); });
    On_("erase/deck", [this] { Ask_("Clear the deck?", Asked::Clear); });
    On_("double_check_dialog/confirm", [this] {
      screen_->Find("double_check_dialog")->SetActive(false);
      if (asked_ == Asked::Leave) Say_("ask/said", "Left");
      if (asked_ == Asked::Clear) ClearDeck_();
    });
    On_("double_check_dialog/cancel", [this] {
      screen_->Find("double_check_dialog")->SetActive(false);
      if (asked_ == Asked::Clear) ClearDeck_();
    });
    // A question of its own, whose Cancel sells the hero as its OK does, though only on the screen.
    On_("sell/hero", [this] { Show_("sell_dialog"); });
    for (const char* sells : {"sell_dialog/confirm", "sell_dialog/cancel"}) {
      On_(sells, [this] {
        screen_->Find("sell_dialog")->SetActive(false);
        Say_("sell/hero/label", "Sold");
      });
    }
    // Three tabs over a page: the first is the page's own, the second shows its page, and the third lights itself and
    // keeps the page that was there.
    detail::Adopt<TabStripView>(*screen_->Find("pages/tabs")).RegisterOnSelect([this](int index) {
      if (index == 1) Say_("pages/page", "Page 2");
    });
    // Two fields, each with its send, which rightly does nothing while its field is empty: the chat's does nothing
    // with a text either, the post's sends it.
    On_("post/send", [this] {
      auto& field = detail::Adopt<TextField>(*screen_->Find("post/input"));
      if (field.GetText().empty()) return;
      currency_->Send({}, [this, &field](const auto&) { field.SetText(""); });
    });
    // Three tabs over three boards: the first is the group's, the second asks for all and shows them, and the third
    // shows the first's in place of its own.
    detail::Adopt<TabStripView>(*screen_->Find("boards/tabs")).RegisterOnSelect([this](int index) {
      const auto show = [this](std::string_view board) {
        for (const char* each : {"group_board", "all_board", "own_board"})
          screen_->Find(Format("boards/{0}", each))->SetActive(each == board);
      };
      if (index != 1) return show("group_board");
      currency_->Send({}, [this, show](const auto& answer) {
        show("all_board");
        Say_("boards/all_board", Format("All {0}", answer.Currency.Credits));
      });
    });
    // A filter's options, each of which picks a role and lights as its role is picked: the sixth picks the fifth's.
    const std::vector<Object*> roles = screen_->Find("roles")->Children();
    const auto roleOf = [](int option) { return option == kOptions - 1 ? option - 1 : option; };
    for (int option = 0; option < kOptions; ++option) {
      detail::Adopt<UITabView>(*roles[option]).RegisterOnClick([this, roles, roleOf, option] {
        if (std::erase(picked_, roleOf(option)) == 0) picked_.push_back(roleOf(option));
        for (int each = 0; each < kOptions; ++each) {
          auto& view = detail::Adopt<UITabView>(*roles[each]);
          std::ranges::find(picked_, roleOf(each)) != picked_.end() ? view.Select() : view.Deselect();
        }
      });
    }
    // Rows alike, each of which asks for its own entry and names it.
    const std::vector<Object*> alike = screen_->Find("alike/line")->Children();
    for (int row = 0; row < kOptions; ++row) {
      detail::Adopt<UIButtonView>(*alike[row]).RegisterOnClick([this, row] {
        currency_->Send({}, [this, row](const auto&) { Say_("alike/shown", "Row " + RowName(row)); });
      });
    }
    for (const char* dialog :
         {"deck_dialog", "title_dialog", "line_dialog", "double_check_dialog", "sell_dialog", "purchase_dialog"})
      On_(std::string(dialog) + "/close", [this, dialog] { screen_->Find(dialog)->SetActive(false); });
  }

  void OnUpdate(float deltaTime) override {
    ConnectedSceneLoop::OnUpdate(deltaTime);
    sinceStart_ += deltaTime;
    if (sinceStart_ >= kBadgeLit && !isBadgeLit_) {
      isBadgeLit_ = true;
      Show_("badge");
    }
    sinceTick_ += deltaTime;
    if (sinceTick_ < kTick) return;
    sinceTick_ = 0;
    time_->Send({}, [this](const auto& answer) { Say_("clock", answer.ServerCurrentTime); });
  }

 private:
  static constexpr float kTick = 0.5f;
  // During the first tap of a case, which comes some 3 s after the scene's start: its own doing, or a dead button's.
  static constexpr float kBadgeLit = 3.6f;

  void Show_(std::string_view dialog) { screen_->Find(dialog)->SetActive(true); }
  enum class Asked { Leave, Quit, Clear };

  // Clears the deck, and says whether the server did.
  void ClearDeck_() {
    clear_->Send({}, [this](const ClearDeckHeroResultPackage& answer) {
      Say_("erase/deck/label", answer.Result == CallResult::kSuccess ? "Cleared" : "Not cleared");
    });
  }

  void Ask_(std::string_view question, Asked asked) {
    asked_ = asked;
    Show_("double_check_dialog");
    Say_("double_check_dialog/content", question);
  }
  void Offer_(std::string_view goods, bool isCoins) {
    isBuyingCoins_ = isCoins;
    Show_("purchase_dialog");
    Say_("purchase_dialog/goods", goods);
  }
  void ShowTip_(std::string_view chest, std::string_view heroes) {
    Show_("tip");
    Say_("tip/title", chest);
    Say_("tip/heroes", heroes);
    Say_("tip/coins", "100 - 200 coins");
  }

  Inject<GetPlayerCurrencyCommand> currency_;
  Inject<GetServerTimeCommand> time_;
  Inject<GetDeckCommand> deck_;
  Inject<ClearDeckHeroCommand> clear_;
  float sinceTick_ = 0;
  float sinceStart_ = 0;
  bool isBadgeLit_ = false;
  Asked asked_ = Asked::Quit;
  bool isBuyingCoins_ = false;
  std::vector<int> picked_;
};

constexpr SceneInjectModule kModules[] = {NetworkingModule, LocalizationModule, LobbyCanvasModule,
                                          PlayerBehaviourBlockModule, TouchModule};

const bool kIsRegistered = RegisterTestScene("sweep-faults", [] { ComposeScene<SweepFaultsSceneLoop>(kModules); });

}  // namespace
}  // namespace zandrel
