// The scene "sweep-refusals": calls that write, whose outcome the screen tells once their answer has come, each told
// as its answer says beside one told done whatever the server answered. A friend's row, whose Remove asks the server
// to remove the friend, tells so in a note that shows for a moment, as a toast does, and shows the list as the server
// then holds it; the late one tells "Friend removed" whatever the answer, though the friend is still listed. A Claim
// All of the mails shows what it claimed in a dialog, where a refusal shows that it claimed nothing, in the same
// dialog; the late one shows the award whatever the answer. So too a Claim All that asks first, in the confirmation
// that one view shows for every such question, whose OK claims. And three questions shown from the start, as a battle's
// upload: their OK uploads, by the same call, and tells what it uploaded as the answer says, or whatever it says; the
// third's Cancel uploads too. A season pass level's claim, a call of the server's player area, tells the level
// claimed whatever the answer. Two more Claim Alls, greyed while their call is on its way: the first sends it twice on
// one tap, the second stays greyed after a refusal, until a start again. Where a write's answer went unheard, the
// lists, the greyed Claim All and the renames but the second show what the server holds once it is read again. Each
// rename shows its price as the server asks it, "Free" for the first change of name; the second, read again only once
// its answer comes, still reads "Free" after a lost answer, and a tap on it then pays 100 diamonds. The first and the
// fourth wait while a rename's outcome is unsure; the third renames again then, and pays 100 under its "Free"; the
// fourth shows its price again at the first re-read after its tap alone, which may come before the server renamed.
// Three more Claim Alls: one sends its call again with another request, one hides itself while its call is on its way
// and stays hidden after a refusal, one tells nothing at all when refused, and one lights its lamp whatever the answer,
// as a draw spins, and tells nothing more when refused. A third list of friends, whose Remove tells "Friend removed" as
// it is tapped, before the answer, and then the refusal. Two switches that let spectators in, by a call whose answer
// holds no `Result`, so that the server turns it down by its status: the first tells so, the second tells it done
// whatever.
#include <fmt/format.h>

#include <functional>
#include <string>

#include "driver/extension.h"
#include "engine/scene/object.h"
#include "engine/widgets/scroll_view.h"
#include "framework/framework_modules.h"
#include "framework/inject/composition_root.h"
#include "framework/localization/localization.h"
#include "framework/view/game_canvas.h"
#include "net/connection/network_procedure.h"
#include "net/protocols/account/profile.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/rewards/season_pass.h"
#include "net/protocols/social/friends.h"
#include "net/protocols/social/mail.h"
#include "net/unheard_writes.h"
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
  <Panel fill="18" layout="column" gap="12" align="top">
    <Panel name="friends" height="120">
      <Scroll name="list" fill="true" layout="column" gap="6" align="top">{friends}</Scroll>
    </Panel>
    <Panel name="friends_late" height="120">
      <Scroll name="list" fill="true" layout="column" gap="6" align="top">{late_friends}</Scroll>
    </Panel>
    <Panel name="friends_early" height="120">
      <Scroll name="list" fill="true" layout="column" gap="6" align="top">{early_friends}</Scroll>
    </Panel>
    <Panel layout="row" gap="12" height="80">
      <Panel name="mail" width="220"><Button name="claim" style="secondary" width="210" text="Claim All"/></Panel>
      <Panel name="mail_late" width="220"><Button name="claim" style="secondary" width="210" text="Claim All"/></Panel>
      <Panel name="spectate" width="220"><Button name="allow" style="secondary" width="210" text="Spectators"/></Panel>
    </Panel>
    <Panel layout="row" gap="12" height="80">
      <Panel name="mail_asked" width="220"><Button name="claim" style="secondary" width="210" text="Claim All"/></Panel>
      <Panel name="pass_late" width="220"><Button name="claim" style="secondary" width="210" text="Claim Level 1"/></Panel>
      <Panel name="spectate_late" width="220">
        <Button name="allow" style="secondary" width="210" text="Spectators"/>
      </Panel>
    </Panel>
    <Panel layout="row" gap="12" height="80">
      <Panel name="rename" width="300">{rename}</Panel>
      <Panel name="rename_stale" width="300">{rename_stale}</Panel>
    </Panel>
    <Panel layout="row" gap="12" height="80">
      <Panel name="rename_eager" width="300">{rename_eager}</Panel>
      <Panel name="rename_once" width="300">{rename_once}</Panel>
    </Panel>
    <Panel layout="row" gap="12" height="80">
      <Panel name="mail_twice" width="220"><Button name="claim" style="secondary" width="210" text="Claim All"/></Panel>
      <Panel name="mail_stuck" width="220"><Button name="claim" style="secondary" width="210" text="Claim All"/></Panel>
      <Panel name="mail_again" width="220"><Button name="claim" style="secondary" width="210" text="Claim All"/></Panel>
    </Panel>
    <Panel layout="row" gap="12" height="80">
      <Panel name="mail_hidden" layout="row" gap="4" width="220">
        <Text name="said" style="label" width="6" text="-"/>
        <Button name="claim" style="secondary" width="200" text="Claim All"/>
      </Panel>
      <Panel name="mail_quiet" width="220"><Button name="claim" style="secondary" width="210" text="Claim All"/></Panel>
      <Panel name="mail_lit" layout="row" gap="4" width="220">
        <Box name="lamp" style="well" width="6" height="40" active="false"/>
        <Button name="claim" style="secondary" width="200" text="Claim All"/>
      </Panel>
      <Panel name="mail_named" layout="row" gap="4" width="220">
        <Box name="lamp" style="well" width="6" height="40" active="false"/>
        <Button name="claim" style="secondary" width="200" text="Claim All"/>
      </Panel>
    </Panel>
    {uploads}
  </Panel>
  <Panel name="note" left="200" right="200" bottom="24" height="72" active="false">
    <Text name="said" style="heading" text="-"/>
  </Panel>
  <Use template="ui/dialog_frame" name="award_dialog" text="Mail" active="false">
    <Text name="award" style="heading" height="64" text="-"/>
    <Button name="confirm" style="confirm" text="OK"/>
  </Use>
  {question}
</Box>)";

// A rename's button: its price beside a diamond, or "Free".
constexpr std::string_view kRename = R"(<Button name="button" style="secondary" width="240">
        <Text name="free" style="label" text="Free" active="false"/>
        <Panel name="cost" layout="row" gap="6" touchable="false" active="false">
          <Image name="icon" sprite="currency/diamond" size="30"/><Text name="amount" style="label" width="fit" text="-"/>
        </Panel>
      </Button>)";

// The renames: whether each waits while a rename's outcome is unsure, and which re-reads show its price again besides
// its own answer.
struct Rename {
  std::string_view Name;
  bool Waits;
  enum class Shown { OnItsAnswer, AtEachReRead, AtTheFirstReRead } ShownAgain;
};
constexpr Rename kRenames[] = {{"rename", true, Rename::Shown::AtEachReRead},
                               {"rename_stale", false, Rename::Shown::OnItsAnswer},
                               {"rename_eager", false, Rename::Shown::AtEachReRead},
                               {"rename_once", true, Rename::Shown::AtTheFirstReRead}};

// The questions shown from the start, each of a Cancel and an OK that uploads.
constexpr std::string_view kUploads[] = {"upload", "upload_late", "upload_writes"};

// The lists of friends: each tells its Remove's outcome as the answer says, once answered whatever it says, or as it
// is tapped.
constexpr std::string_view kFriendLists[] = {"friends/list", "friends_late/list", "friends_early/list"};

// A row for each friend that the list may show.
constexpr int kRows = 2;

std::string Screen() {
  std::string rows;
  for (int row = 0; row < kRows; ++row) {
    rows += R"(<Panel name="row" layout="row" gap="12" height="56" active="false">
        <Text name="name" style="heading" width="240" text="-"/>
        <Button name="remove" style="secondary" width="160" text="Remove"/>
      </Panel>)";
  }
  std::string uploads;
  for (const std::string_view upload : kUploads) {
    uploads += fmt::format(R"(<Panel name="{}" layout="row" gap="12" height="80">
        <Button name="cancel" style="secondary" width="200" text="Cancel"/>
        <Button name="confirm" style="confirm" width="200" text="Upload"/>
        <Button name="close" style="secondary" width="80" text="X"/>
      </Panel>)",
                           upload);
  }
  return FillMarks(std::string(kScreen), {{"{friends}", rows},
                                          {"{late_friends}", rows},
                                          {"{early_friends}", rows},
                                          {"{uploads}", uploads},
                                          {"{rename}", std::string(kRename)},
                                          {"{rename_stale}", std::string(kRename)},
                                          {"{rename_eager}", std::string(kRename)},
                                          {"{rename_once}", std::string(kRename)},
                                          {"{question}", std::string(kQuestionDialog)}});
}

class SweepRefusalsSceneLoop : public TouchedSceneLoop {
 public:
  void SetUp() override {
    SetUpTouchedScreen_(Screen());
    LogIn_("sweep-refusals", [this](const auto&) {
      ShowFriends_();
      ShowRenamePrices_([](const Rename&) { return true; });
    });
    unheard_->Name<DeleteFriendCommand, ClaimAllMailAwardCommand, ClaimPassAwardCommand, ModifyPlayerNameCommand,
                   SetAllowSpectateStateCommand>(UnheardReads(), [this] {
      ShowFriends_();
      detail::Adopt<UIButtonView>(*screen_->Find("mail_stuck/claim")).EnableButton();
      screen_->Find("mail_hidden/claim")->SetActive(true);
      const int reRead = ++reReadsSinceRename_;
      ShowRenamePrices_([reRead](const Rename& rename) {
        return rename.ShownAgain == Rename::Shown::AtEachReRead ||
               (rename.ShownAgain == Rename::Shown::AtTheFirstReRead && reRead == 1);
      });
    });
    for (const Rename& each : kRenames) {
      On_(std::string(each.Name) + "/button", [this, waits = each.Waits] {
        if (waits && unheard_->IsPending<ModifyPlayerNameCommand>()) return Note_("Checking the last change");
        reReadsSinceRename_ = 0;
        rename_->Send({.Name = fmt::format("Sweeper{}", ++renames_)},
                      [this](const ModifyPlayerNameResultPackage& answer) {
                        if (answer.Result != CallResult::kSuccess) Note_("Not renamed");
                        ShowRenamePrices_([](const Rename&) { return true; });
                      });
      });
    }
    for (const std::string_view list : kFriendLists) {
      const bool isLate = list == "friends_late/list";
      const bool isEarly = list == "friends_early/list";
      const std::vector<Object*>& rows = screen_->Find(list)->Get<ScrollView>()->Content().Children();
      for (std::size_t row = 0; row < rows.size(); ++row) {
        detail::Adopt<UIButtonView>(*rows[row]->Find("remove")).RegisterOnClick([this, row, isLate, isEarly] {
          if (row >= codes_.size()) return;
          if (isEarly) Note_("Friend removed");
          removeFriend_->Send({.FriendCode = codes_[row]}, [this, isLate](const DeleteFriendResultPackage& answer) {
            Note_(answer.Result || isLate ? "Friend removed" : "Something went wrong");
            ShowFriends_();
          });
        });
      }
    }
    for (const bool isLate : {false, true})
      On_(isLate ? "mail_late/claim" : "mail/claim", [this, isLate] { Claim_(isLate); });
    On_("mail_twice/claim", [this] {
      Claim_(false);
      claimMails_->Send({});
    });
    On_("mail_again/claim", [this] {
      Claim_(false);
      claimMails_->Send({.MailIDList = {1}});
    });
    On_("mail_hidden/claim", [this] {
      screen_->Find("mail_hidden/claim")->SetActive(false);
      claimMails_->Send({}, [this](const ClaimMailAwardResultPackage& answer) {
        if (answer.Result == CallResult::kSuccess) screen_->Find("mail_hidden/claim")->SetActive(true);
        screen_->Find("award_dialog")->SetActive(true);
        Say_("award_dialog/award", answer.Result == CallResult::kSuccess ? "50 Diamonds" : "Nothing was claimed");
      });
    });
    // Shows the award once claimed, and nothing at all when refused.
    On_("mail_quiet/claim", [this] {
      claimMails_->Send({}, [this](const ClaimMailAwardResultPackage& answer) {
        if (answer.Result != CallResult::kSuccess) return;
        screen_->Find("award_dialog")->SetActive(true);
        Say_("award_dialog/award", "50 Diamonds");
      });
    });
    // Lights its lamp whatever the answer, as a draw spins, and shows the award once claimed; the second so, with its
    // silence named.
    for (const std::string_view mail : {"mail_lit", "mail_named"}) {
      On_(fmt::format("{}/claim", mail), [this, mail] {
        screen_->Find(fmt::format("{}/lamp", mail))->SetActive(true);
        claimMails_->Send({}, [this](const ClaimMailAwardResultPackage& answer) {
          if (answer.Result != CallResult::kSuccess) return;
          screen_->Find("award_dialog")->SetActive(true);
          Say_("award_dialog/award", "50 Diamonds");
        });
      });
    }
    for (const bool isLate : {false, true}) {
      On_(isLate ? "spectate_late/allow" : "spectate/allow", [this, isLate] {
        allowSpectators_->Send(
            {.IsSpectateAllowed = true}, [this](const auto&) { Note_("Spectators allowed"); },
            [this, isLate](const std::exception&) { Note_(isLate ? "Spectators allowed" : "Not changed"); });
      });
    }
    On_("mail_stuck/claim", [this] {
      UIButtonView& claim = detail::Adopt<UIButtonView>(*screen_->Find("mail_stuck/claim"));
      claim.DisableButton();
      claimMails_->Send({}, [this, &claim](const ClaimMailAwardResultPackage& answer) {
        if (answer.Result == CallResult::kSuccess) claim.EnableButton();
        screen_->Find("award_dialog")->SetActive(true);
        Say_("award_dialog/award", answer.Result == CallResult::kSuccess ? "50 Diamonds" : "Nothing was claimed");
      });
    });
    On_("pass_late/claim", [this] {
      claimLevel_->Send({.ClaimSlot = 0}, [this](const ClaimPassAwardResultPackage&) { Note_("Level 1 claimed"); });
    });
    On_("mail_asked/claim", [this] {
      screen_->Find("double_check_dialog")->SetActive(true);
      Say_("double_check_dialog/content", "Claim all?");
    });
    On_("double_check_dialog/confirm", [this] {
      screen_->Find("double_check_dialog")->SetActive(false);
      Claim_(true);
    });
    for (const char* button : {"double_check_dialog/cancel", "double_check_dialog/close"})
      On_(button, [this] { screen_->Find("double_check_dialog")->SetActive(false); });
    for (const std::string_view upload : kUploads) {
      const std::string name(upload);
      On_(name + "/confirm", [this, name] {
        screen_->Find(name)->SetActive(false);
        Claim_(name == "upload_late");
      });
      On_(name + "/close", [this, name] { screen_->Find(name)->SetActive(false); });
      On_(name + "/cancel", [this, name] {
        screen_->Find(name)->SetActive(false);
        if (name != "upload_writes") return;
        claimMails_->Send({}, [this](const ClaimMailAwardResultPackage& answer) {
          if (answer.Result != CallResult::kSuccess) Note_("Nothing was claimed");
        });
      });
    }
    for (const char* button : {"award_dialog/confirm", "award_dialog/close"})
      On_(button, [this] { screen_->Find("award_dialog")->SetActive(false); });
  }

  void OnUpdate(float deltaTime) override {
    ConnectedSceneLoop::OnUpdate(deltaTime);
    if (noteLeft_ <= 0) return;
    noteLeft_ -= deltaTime;
    if (noteLeft_ <= 0) screen_->Find("note")->SetActive(false);
  }

 private:
  // How long the note shows, as a toast.
  static constexpr float kNoteSeconds = 2;

  // Claims the mails, and shows what it claimed as the answer says, or the award whatever it says.
  void Claim_(bool isLate) {
    claimMails_->Send({}, [this, isLate](const ClaimMailAwardResultPackage& answer) {
      screen_->Find("award_dialog")->SetActive(true);
      const bool isClaimed = answer.Result == CallResult::kSuccess || isLate;
      Say_("award_dialog/award", isClaimed ? "50 Diamonds" : "Nothing was claimed");
    });
  }

  void Note_(std::string_view text) {
    screen_->Find("note")->SetActive(true);
    Say_("note/said", text);
    noteLeft_ = kNoteSeconds;
  }

  // The price of each rename that `isShown` picks, as the server asks it.
  void ShowRenamePrices_(std::function<bool(const Rename&)> isShown) {
    getName_->Send({}, [this, isShown = std::move(isShown)](const GetPlayerNameResultPackage& answer) {
      constexpr int kPrices[] = {0, 100, 200, 500};
      const int price =
          kPrices[std::min<std::size_t>(static_cast<std::size_t>(answer.ModifyCount), std::size(kPrices) - 1)];
      for (const Rename& rename : kRenames) {
        if (!isShown(rename)) continue;
        Object& button = *screen_->Find(std::string(rename.Name) + "/button");
        button.Find("free")->SetActive(price == 0);
        button.Find("cost")->SetActive(price != 0);
        detail::Adopt<UITextView>(*button.Find("cost/amount")).SetLiteralText(std::to_string(price));
      }
    });
  }

  // Both lists show the friends as the server holds them.
  void ShowFriends_() {
    getFriends_->Send({}, [this](const GetFriendListResultPackage& answer) {
      codes_.clear();
      for (const FriendInfo& friendInfo : answer.FriendList) codes_.push_back(friendInfo.FriendCode);
      for (const std::string_view list : kFriendLists) {
        const std::vector<Object*>& rows = screen_->Find(list)->Get<ScrollView>()->Content().Children();
        for (std::size_t row = 0; row < rows.size(); ++row) {
          const bool isShown = row < answer.FriendList.size();
          rows[row]->SetActive(isShown);
          if (isShown) detail::Adopt<UITextView>(*rows[row]->Find("name")).SetLiteralText(answer.FriendList[row].Name);
        }
      }
    });
  }

  Inject<GetFriendListCommand> getFriends_;
  Inject<DeleteFriendCommand> removeFriend_;
  Inject<ClaimAllMailAwardCommand> claimMails_;
  Inject<ClaimPassAwardCommand> claimLevel_;
  Inject<GetPlayerNameCommand> getName_;
  Inject<ModifyPlayerNameCommand> rename_;
  Inject<UnheardWrites> unheard_;
  int renames_ = 0;
  int reReadsSinceRename_ = 0;
  Inject<SetAllowSpectateStateCommand> allowSpectators_;
  std::vector<std::string> codes_;
  float noteLeft_ = 0;
};

constexpr SceneInjectModule kModules[] = {NetworkingModule, LocalizationModule, LobbyCanvasModule,
                                          PlayerBehaviourBlockModule, TouchModule};

const bool kIsRegistered = RegisterTestScene("sweep-refusals", [] { ComposeScene<SweepRefusalsSceneLoop>(kModules); });

}  // namespace
}  // namespace zandrel
