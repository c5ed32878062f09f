// The scene "sweep-figures": the figures that a player reads, each as the server bears it and planted otherwise, for
// the sweep of every control to read. Three cards of 1,000 coins, each with its price, that open one dialog whose buy
// pays the server's 50 diamonds: the first shows 50 on the card and in the dialog, the second 51 on the card alone,
// and the third 51 on both. Two login awards of 300 coins, whose claim the server pays: the first tile shows 300, the
// second 301. Two seasons' awards, each on the tile of a dialog that its claim closes as it claims the same award: the
// first shows 300, the second 301. Two trades of 50 diamonds, whose dialog shows what the player gives as a tile: the
// first 50, the second 51; and an upgrade that pays its 50 and shows the next level's price, 120. Two countdowns to the
// server's day's end, by a clock that a timer asks the server for twice a second: the first shows it, the second an
// hour more. A third shows, as a time left, the time since the first time that the server answered, which is no end to
// come. Two ages of that time, each written once as a gift's is: the first shows it, the second an hour more. Two
// challenges, each by its title: the first with the time to its own end, the second, the evening's, with the time to
// the first's.
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/model/server_dates.h"
#include "driver/extension.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "framework/framework_modules.h"
#include "framework/inject/composition_root.h"
#include "framework/localization/localization.h"
#include "framework/text/strings.h"
#include "framework/view/game_canvas.h"
#include "net/connection/network_panel_view.h"
#include "net/connection/network_procedure.h"
#include "net/protocol_hooks.h"
#include "net/protocols/account/status.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/modes/challenges.h"
#include "net/protocols/rewards/novice_login.h"
#include "net/protocols/store/cash.h"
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
    <Panel layout="row" gap="12" height="110">
      <Button name="fair" style="secondary" width="200"><Use template="ui/price_tag" name="price" icon="currency/diamond"/></Button>
      <Button name="dear" style="secondary" width="200"><Use template="ui/price_tag" name="price" icon="currency/diamond"/></Button>
      <Button name="fee" style="secondary" width="200"><Use template="ui/price_tag" name="price" icon="currency/diamond"/></Button>
    </Panel>
    <Panel layout="row" gap="24" height="180">
      <Panel name="login" layout="row" gap="12" width="320">
        <Use template="rewards/award_tile" name="tile"/><Button name="claim" style="confirm" width="180" text="Claim"/>
      </Panel>
      <Panel name="login_dear" layout="row" gap="12" width="320">
        <Use template="rewards/award_tile" name="tile"/><Button name="claim" style="confirm" width="180" text="Claim"/>
      </Panel>
    </Panel>
    <Panel layout="row" gap="12" height="110">
      <Button name="to_season" style="secondary" width="160" text="Season"/>
      <Button name="to_dear_season" style="secondary" width="160" text="Season"/>
      <Button name="plain" style="secondary" width="160"><Panel name="cost" layout="row" gap="6" touchable="false"><Image name="icon" sprite="currency/diamond" size="30"/><Text name="amount" style="label" width="fit" text="-"/></Panel></Button>
      <Button name="plain_dear" style="secondary" width="160"><Panel name="cost" layout="row" gap="6" touchable="false"><Image name="icon" sprite="currency/diamond" size="30"/><Text name="amount" style="label" width="fit" text="-"/></Panel></Button>
    </Panel>
    <Panel layout="row" gap="12" height="110">
      <Button name="fair_trade" style="secondary" width="200"><Use template="ui/price_tag" name="price" icon="currency/diamond"/></Button>
      <Button name="dear_trade" style="secondary" width="200"><Use template="ui/price_tag" name="price" icon="currency/diamond"/></Button>
      <Button name="upgrade" style="secondary" width="200"><Use template="ui/price_tag" name="price" icon="currency/diamond"/></Button>
      <Text name="said" style="label" width="200" text="-"/>
    </Panel>
    <Timers/>
  </Panel>
  <Use template="ui/dialog_frame" name="offer" text="Coins" active="false">
    <Text name="goods" style="message" height="80" text="1000 coins"/>
    <Button name="buy" style="confirm" width="240"><Use template="ui/price_tag" name="price" icon="currency/diamond"/></Button>
  </Use>
  <Use template="ui/dialog_frame" name="plain_offer" text="Coins" active="false">
    <Text name="goods" style="message" height="80" text="1000 coins"/>
    <Button name="buy" style="confirm" width="240"><Panel name="cost" layout="row" gap="6" touchable="false"><Image name="icon" sprite="currency/diamond" size="30"/><Text name="amount" style="label" width="fit" text="-"/></Panel></Button>
  </Use>
  <Use template="ui/dialog_frame" name="trade" text="Trade" active="false">
    <Panel name="given" layout="row" height="150"><Use template="rewards/award_tile" name="tile"/></Panel>
    <Button name="confirm" style="confirm" width="240" text="OK"/>
  </Use>
  <Use template="ui/dialog_frame" name="next_level" text="Level 2" active="false">
    <Text name="said" style="message" height="80" text="Level 2"/>
    <Button name="raise" style="confirm" width="240"><Use template="ui/price_tag" name="price" icon="currency/diamond"/></Button>
  </Use>
  <Seasons/>
</Box>)";

// The figures that count, each in a row of its own, by the row's name and the figure's, beside a button that says that
// it was tapped.
constexpr std::pair<std::string_view, std::string_view> kTimers[] = {
    {"timer", "left"},    {"late_timer", "left"}, {"since_timer", "left"},   {"age", "came"},
    {"late_age", "came"}, {"challenge", "left"},  {"challenge_dear", "left"}};
constexpr std::string_view kTimersPlace = "<Timers/>";
// The seasons' dialogs, each of an award and its claim.
constexpr std::string_view kSeasons[] = {"season", "dear_season"};
constexpr std::string_view kSeasonsPlace = "<Seasons/>";

std::string Screen() {
  std::string rows;
  for (const auto& [name, figure] : kTimers) {
    rows += Format(R"(<Panel name="{0}" layout="row" gap="18" height="80">
      <Text name="title" style="heading" width="240" text="-"/><Text name="{1}" style="heading" width="200" text="-"/><Button name="tick" style="secondary" text="Tick"/>
      <Text name="said" style="heading" width="160" text="-"/>
    </Panel>)",
                   name, figure);
  }
  std::string seasons;
  for (const std::string_view name : kSeasons) {
    seasons += Format(R"(<Use template="ui/dialog_frame" name="{0}" text="Season" active="false">
    <Panel name="rewards" layout="row" height="150"><Use template="rewards/award_tile" name="tile"/></Panel>
    <Button name="claim" style="confirm" width="240" text="Claim"/>
  </Use>)",
                      name);
  }
  return FillMarks(std::string(kScreen), {{kTimersPlace, rows}, {kSeasonsPlace, seasons}});
}

// What the server charges for the coins, and pays as the first day's login award.
constexpr int kCoinsGoods = 10;
constexpr int kCoinsPrice = 50;
constexpr int kLoginCoins = 300;
// What the level after the upgrade's would cost.
constexpr int kNextLevelPrice = 120;

// As the game writes the time left, to the minute from an hour up and to the hour from a day up.
std::string TimeLeft(int seconds) {
  if (seconds >= 86400) return Format("{0}d {1}h", seconds / 86400, seconds % 86400 / 3600);
  const int hours = seconds / 3600;
  const int minutes = seconds % 3600 / 60;
  if (hours == 0) return Format("{0}m {1}s", minutes, seconds % 60);
  return minutes == 0 ? Format("{0}h", hours) : Format("{0}h {1}m", hours, minutes);
}

class SweepFiguresSceneLoop : public TouchedSceneLoop {
 public:
  void SetUp() override {
    SetUpTouchedScreen_(Screen());
    LogIn_("figures", [this](const CreateAccountResultPackage& login) {
      challenges_->Send({.PlayerID = login.PlayerID, .Language = "EN"},
                        [this](const GetChallengeDefineResultPackage& answer) { shown_ = answer.ChallengeDefines; });
    });
    // Each card shows its price, and its dialog the price that its buy asks; the server takes its own. The plain cards
    // and their dialog's buy show their figures beside a currency's icon, on no price tag.
    const auto card = [this](std::string_view name, int shown, int asked, std::string_view offer = "offer",
                             std::string_view figure = "price") {
      Say_(Format("{0}/{1}/amount", name, figure), std::to_string(shown));
      On_(name, [this, asked, offer, figure] {
        Show_(offer);
        Say_(Format("{0}/buy/{1}/amount", offer, figure), std::to_string(asked));
      });
    };
    card("fair", kCoinsPrice, kCoinsPrice);
    card("dear", kCoinsPrice + 1, kCoinsPrice);
    card("fee", kCoinsPrice + 1, kCoinsPrice + 1);
    card("plain", kCoinsPrice, kCoinsPrice, "plain_offer", "cost");
    card("plain_dear", kCoinsPrice + 1, kCoinsPrice, "plain_offer", "cost");
    for (const std::string_view offer : {"offer", "plain_offer"}) {
      On_(Format("{0}/buy", offer), [this, offer] {
        purchase_->Send({.GoodsID = kCoinsGoods}, [this, offer](const auto& answer) {
          screen_->Find(offer)->SetActive(false);
          if (answer.Result != CallResult::kSuccess) return Say_("said", "Not bought");
          Say_(Format("{0}/goods", offer), "Bought");
        });
      });
      On_(Format("{0}/close", offer), [this, offer] { screen_->Find(offer)->SetActive(false); });
    }
    // Each login award's tile shows its coins, and its claim takes the first day's award.
    for (const auto& [name, shown] : {std::pair{"login", kLoginCoins}, {"login_dear", kLoginCoins + 1}}) {
      screen_->Find(Format("{0}/tile/icon", name))->Get<Image>()->SetSprite("currency/credit");
      Say_(Format("{0}/tile/amount", name), Format("x{0}", shown));
      On_(Format("{0}/claim", name), [this, name] {
        claim_->Send({.DayID = 1, .Type = static_cast<int>(NoviceLoginAwardType::Cumulative)},
                     [this, name](const auto& answer) {
                       const bool isClaimed = answer.Result == CallResult::kSuccess;
                       Say_(Format("{0}/claim/label", name), isClaimed ? "Claimed" : "Try again");
                     });
      });
    }
    // Each trade's card shows its price, and its dialog the price that its OK pays as a tile of what the player gives.
    const auto trade = [this](std::string_view name, int shown, int asked) {
      Say_(Format("{0}/price/amount", name), std::to_string(shown));
      On_(name, [this, asked] {
        Show_("trade");
        screen_->Find("trade/given/tile/icon")->Get<Image>()->SetSprite("currency/diamond");
        Say_("trade/given/tile/amount", Format("x{0}", asked));
      });
    };
    trade("fair_trade", kCoinsPrice, kCoinsPrice);
    trade("dear_trade", kCoinsPrice, kCoinsPrice + 1);
    On_("trade/confirm", [this] {
      screen_->Find("trade")->SetActive(false);
      purchase_->Send({.GoodsID = kCoinsGoods}, [this](const auto& answer) {
        if (answer.Result != CallResult::kSuccess) Say_("said", "Not bought");
      });
    });
    On_("trade/close", [this] { screen_->Find("trade")->SetActive(false); });
    // The upgrade pays its price and shows the next level's, which the player can't pay for.
    Say_("upgrade/price/amount", std::to_string(kCoinsPrice));
    On_("upgrade", [this] {
      purchase_->Send({.GoodsID = kCoinsGoods}, [this](const auto& answer) {
        if (answer.Result != CallResult::kSuccess) return Say_("said", "Not upgraded");
        Show_("next_level");
        Say_("next_level/raise/price/amount", std::to_string(kNextLevelPrice));
      });
    });
    On_("next_level/raise", [this] { Say_("next_level/said", "Not enough diamonds"); });
    On_("next_level/close", [this] { screen_->Find("next_level")->SetActive(false); });
    // Each season's award shows on a tile of its dialog, beside its close, and its claim takes the first day's award as
    // it closes the dialog.
    for (const auto& [name, shown] : {std::pair{"season", kLoginCoins}, {"dear_season", kLoginCoins + 1}}) {
      screen_->Find(Format("{0}/rewards/tile/icon", name))->Get<Image>()->SetSprite("currency/credit");
      Say_(Format("{0}/rewards/tile/amount", name), Format("x{0}", shown));
      On_(Format("to_{0}", name), [this, name] { Show_(name); });
      On_(Format("{0}/close", name), [this, name] { screen_->Find(name)->SetActive(false); });
      On_(Format("{0}/claim", name), [this, name] {
        screen_->Find(name)->SetActive(false);
        claim_->Send({.DayID = 1, .Type = static_cast<int>(NoviceLoginAwardType::Cumulative)},
                     [this](const auto& answer) {
                       if (answer.Result != CallResult::kSuccess) Say_("said", "Not claimed");
                     });
      });
    }
    for (const std::string_view timer : kTimers | std::views::keys) {
      On_(Format("{0}/tick", timer), [this, timer] { Say_(Format("{0}/said", timer), "Ticked"); });
    }
  }

  void OnUpdate(float deltaTime) override {
    ConnectedSceneLoop::OnUpdate(deltaTime);
    sinceTick_ += deltaTime;
    if (sinceTick_ < kTick) return;
    sinceTick_ = 0;
    time_->Send({}, [this](const GetServerTimeResultPackage& answer) {
      const DateTime now = DateTimeConverter::ConvertTextToDateTime(answer.ServerCurrentTime);
      const int toDayEnd = (now.Date().AddDays(1) - now).WholeSeconds();
      Say_("timer/left", TimeLeft(toDayEnd));
      Say_("late_timer/left", TimeLeft(toDayEnd + 3600));
      if (!firstAnswered_) {
        firstAnswered_ = now;
        Say_("age/came", TimeLeft(0) + " ago");
        Say_("late_age/came", TimeLeft(3600) + " ago");
      }
      Say_("since_timer/left", TimeLeft((now - *firstAnswered_).WholeSeconds()));
      if (shown_.empty()) return;
      // The first challenge's end, and the evening's, the last, shown with it.
      const DateTime end = DateTimeConverter::ConvertTextToDateTime(shown_.front().EndDate);
      for (const auto& [row, challenge] :
           {std::pair{"challenge", &shown_.front()}, {"challenge_dear", &shown_.back()}}) {
        Say_(Format("{0}/title", row), challenge->Content.Title);
        Say_(Format("{0}/left", row), TimeLeft((end - now).WholeSeconds()));
      }
    });
  }

 private:
  static constexpr float kTick = 0.5f;

  void Show_(std::string_view dialog) { screen_->Find(dialog)->SetActive(true); }

  Inject<GetServerTimeCommand> time_;
  Inject<PurchasePersistentGoodsCommand> purchase_;
  Inject<ClaimNoviceLoginAwardCommand> claim_;
  Inject<GetChallengeDefineCommand> challenges_;
  std::vector<ChallengeDefine> shown_;
  float sinceTick_ = 0;
  std::optional<DateTime> firstAnswered_;
};

constexpr SceneInjectModule kModules[] = {NetworkingModule, LocalizationModule, LobbyCanvasModule,
                                          PlayerBehaviourBlockModule, TouchModule};

const bool kIsRegistered = RegisterTestScene("sweep-figures", [] { ComposeScene<SweepFiguresSceneLoop>(kModules); });

}  // namespace
}  // namespace zandrel
