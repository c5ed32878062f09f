// Taps every enabled control of a screen once, in turn, and checks what each tap did, once what it set going has come
// to its end: the control did something of its own (a call that the tap sent, a change in its screen or in what opened
// over it, a link, the clipboard or the focus), a panel that opened shows more than its title and one line, a list
// shows its rows and those that its answer had, a way out of a question changes nothing of the account, a tab shows
// the page that it names, no two options of a list do one deed, a row's deed and figures are its own entry's, a switch
// lights no other, a control drawn greyed acts not and one drawn bright does, a red dot shows only where something
// waits, a call that writes, refused once, tells nothing of what it tells once done, and with its answer lost once
// done, or timed out and done after the re-read, the screen shows what a fresh start shows and a second tap spends
// nothing unshown, nothing logs an Error and
// the picture has no blemish. What a tap shows for a moment is read in that moment. Of rows alike, the first are
// tapped, and some spread through the rest. The controls that a tap brought (a tab's page, a sub-dialog, a control
// built on demand, a tip that its handling showed elsewhere) are tapped in turn too, one level down. Then it comes back
// to the screen, by the opened panel's way out or from its start again.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "driver/driver.h"
#include "engine/audio/audio_source.h"
#include "engine/base/math.h"
#include "tests/sweeps/figure_reader.h"

namespace zandrel {

// A screen in one state, and the way to it from a lobby with nothing in front of it.
// How the answer to a write that the server did goes unheard: lost, the connection cut instead of answering; or late,
// the call timed out, the connection panel was confirmed at once, and the server did the write a few seconds after the
// re-read that the panel sent.
enum class Unheard { Lost, Late };

struct SweepScreen {
  std::string_view Screen;  // What the report counts by, over all of its states.
  std::string_view State;
  // Script steps in the lobby that make the state; the game starts again after them. Empty for none.
  std::string_view Setup;
  // Taps from the settled lobby; it waits for the screen.
  std::string_view Reach;
  // The widgets, by name and space separated, that hold the screen's controls. A control of the bars or panels behind
  // the screen belongs to their own screen.
  std::string_view Scope;
  // Controls whose tap rightly shows nothing new, such as the tab of the page shown: `name` or `parent/name`, one of
  // those of a path alone as `name[2]`, the third, or those that show a part of that name as `name{locked}`, a quest's
  // award still locked. A control named so whose tap does something of its own, such as a call or a panel, is a fault
  // too: the mark names only those that rightly do nothing, as the locked awards and not the one to claim beside them.
  std::string_view Inert = "";
  // Controls tapped after all others, as what they do changes the screen for good, such as joining: the same. The deed
  // of the shared dialog that such a control opens, a confirmation's OK or a purchase's buy, is tapped too, after the
  // dialog's other buttons; a shared dialog's deed is tapped nowhere else.
  std::string_view Last = "";
  // The screen's lists and the answers that fill them, space separated: `list=Call.Member`, where `list` names the
  // scroll view as `Inert` does and `Member` the answer's array or map, at any depth. The list holds a row for each of
  // the answer's entries, and each row that it has built shows a name of an entry that no other row shows: a text that
  // few entries hold, as a player's; or, as `list=Call.Member:Field`, the value of the entry's `Field`, where the rows
  // show none of the answer's texts. `+N` at the end: the list shows N rows besides, which name no entry, as the
  // player's own among friends. Where the answer holds what its list rightly leaves out, `Member[Field!=Value]` (or
  // `=`) keeps the entries that it shows, as the mails not yet claimed; and where another call answers what the rows
  // show of an entry, `Member&Key=Call.Member` joins each entry to that call's of the same `Key`, as a mail's state to
  // its title and award: `mails=GetMailState.Mails[State!=1]&MailID=GetMailContent.MailContentList:AwardNumber`.
  std::string_view Lists = "";
  // The page that each tab of the screen's strips names, space separated: `tab=page`, where `tab` names the tab as
  // `Inert` does and `page` the widget that its tap shows, by name; where the strip's tabs show one widget, as the
  // guild war's boards of the group and of all guilds do, `tab=page:Call` names the call that the tap sends for what it
  // shows there; where they ask one call, each for its own, as the arena's boards of the best players and of the
  // newcomers do, `tab=page:Call[Field=Value]` names what the request for its own holds, and the page shows what the
  // answer to that request names, not only what another's does, whether the tap asked again or not. A tab shows the
  // page that it names, and no page that another tab of its strip names; a tab of a strip that this names no page for
  // fails, but for one named in `Inert`.
  std::string_view Tabs = "";
  // The cyclers of a form, each tap of which steps a value, and the control that sends their values together, as
  // `option//next>search`: each cycler is stepped through its values from the screen as reached, each value sent by
  // that control, and no two values of them show the same lists after it, as the guilds that a search found. Empty
  // for none.
  std::string_view Cyclers = "";
  // A filter whose options show what they pick only once confirmed, as the heroes' by form, rarity, skill and kingdom:
  // `confirm=list`, the control that hands the picks back and the widget whose contents they pick; then the control
  // that clears the picks, if the filter has one; and `-option`, as `Inert` names it, for each option known to pick
  // none, as a skill that no hero bears. Once the screen's controls are tapped, each option, a control that lights, is
  // confirmed alone, from the filter as `Reach` opens it again (or the game starts it again) and read to show none lit,
  // cleared first where it shows some. What the list then shows, scrolled through, is the option's: two options that
  // leave it alike are one option twice: the later fails, as `it leaves LIST as OPTION does`, or the earlier where the
  // later is known to pick none. Two options known to pick none pass alike.
  std::string_view Picks = "";
  // The script that shows the screen's start after each start of the game. Empty: the lobby, settled.
  std::string_view Home = "";
  // A screen that rightly shows no control to tap, such as a page still locked. Any other screen must show one.
  bool ShowsNoControl = false;
  // Of a walk again from a fresh start: the controls that an earlier walk of the state left to it, alone, each as the
  // record names it with the control that brought it, if any (see SweepRecord::LeftToWalkAgain).
  std::span<const std::pair<std::string, std::string>> Only = {};
  // The ways in which the answer of each write that a control sends goes unheard, each swept once before its own tap:
  // late first, so that the write stands where the walk does, after the writes of the taps before it.
  std::vector<Unheard> UnheardWays = {Unheard::Late, Unheard::Lost};
  // Of a screen whose way writes, as a journey does on its way there (a gift claimed, a deck renamed): each write swept
  // late is tapped right after the way is taken again from the server's data as the setup left them, so that it follows
  // the way's own writes, none of which the game has read again. The way passes over what it wrote already, as a fresh
  // start takes it.
  bool IsLateAfterItsWay = false;
  // Steps played just before each write swept late, for what goes on beside it meanwhile, as a lobby chest that ends
  // unlocking within the write's window (`server chest-ends`) once the game has read the slots again.
  std::string_view BesideLate = "";
  // Whether, once a write done late is sure, the lobby's pages are held to a fresh start's too, as the long form does,
  // where the way to the screen can be taken back to it in place: taps alone, no server's step nor a start again.
  bool ArePagesHeldAfterLate = false;
};

// A list as it stands: how many rows it holds, in sight or not, and the texts of each row that it has built, in the
// order that they stand on the screen; and where each text stands in its row, by the label's path within the row, as
// "rank/label" (none, where that is not known): a figure alone in the same place of each row, as a rank, is read as
// that row's, however short; and so is a picture, as a guild's badge, that a table of the game names by an entry's id.
struct ShownList {
  int Count = 0;
  std::vector<std::vector<std::string>> Rows;
  std::vector<std::vector<std::string>> Places = {};
  // The pictures of each row, each by its place and the key of its sprite, as "badge#0" and "icon/lion:gold".
  std::vector<std::vector<std::pair<std::string, std::string>>> Pictures = {};
};

// A list against the entries of the array or map `Member` of its answer, the first of that name at any depth, as
// `SweepScreen::Lists` says. Nothing if the answer holds no such member.
struct ListAgainstAnswer {
  int Answered = 0;  // The answer's entries that the list shows.
  int Matched = 0;   // The rows built that show an entry of their own.
  std::vector<std::string> Faults;
};
struct ListSource {
  std::string_view Answer;
  std::string_view Member;
  std::string_view Field = "";  // Empty for the texts that few entries hold.
  int Besides = 0;              // The rows that name no entry.
  // `Field=Value` or `Field!=Value`: the entries that the list shows, as a mailbox its mails not yet claimed.
  std::string_view Where = "";
  // Each entry takes in the entry of `JoinedMember` that has the same `JoinKey`, in the last of these answers that has
  // one: a mail, what another call answers of it, its title and its award.
  std::string_view JoinKey = "";
  std::string_view JoinedMember = "";
  std::span<const std::string> Joined = {};
  // `>Member` or `<Member`: the figure that the rows stand by, highest or lowest first, as a board of a guild's members
  // by the damage that each dealt, which the game orders itself. Empty where the answer's order is the rows'.
  std::string_view OrderedBy = "";
};
std::optional<ListAgainstAnswer> CompareList(const ShownList& list, const ListSource& source);
inline std::optional<ListAgainstAnswer> CompareList(const ShownList& list, std::string_view answer,
                                                    std::string_view member, std::string_view field, int besides = 0) {
  return CompareList(list, {.Answer = answer, .Member = member, .Field = field, .Besides = besides});
}
// A list's rows against its answer by their figures alone, as CompareList reads them: the rows that show another's.
std::vector<std::string> FiguresAgainstAnswer(const ShownList& list, const ListSource& source);

// Of a request that a row's tap sent: where it names an entry of the row's list by an id of that entry's (a member
// whose value each entry holds apart from the others, as a player's code or a mail's number), why that entry is another
// than the one that the row's texts show. Nothing where it names the row's own, none, or the row shows no entry's name.
std::optional<std::string> RequestNamesAnother(std::string_view sent, const std::vector<std::string>& rowTexts,
                                               const ListSource& source);

// Of what the reward flow told once the server did a tap's write, the awards that it shows by their counts, as "x50" or
// "50 Diamonds": why each whose count no answer since the tap holds is another than what was paid, as a claim that paid
// 50 told "x51". Empty where each is paid so.
std::vector<std::string> AwardsToldOtherwise(const std::set<std::string>& told,
                                             const std::vector<std::string>& answers);

// The faults of a write whose answer went unheard `how`: what its screen showed then otherwise than a fresh start, and
// what its second tap did that it should not. A fault of a stale screen names one difference, as "offers PATH, which a
// fresh start doesn't show".
std::string StaleFault(Unheard how, std::string_view call, std::string_view difference);
std::string TappedAgainFault(Unheard how, std::string_view call, std::string_view what);
// Of a write timed out and done late: its control, tapped again while that was unsure, sent `sent`.
std::string SentWhileUnsureFault(std::string_view call, std::string_view sent);

// What the sweep did, screen by screen, and what it found.
class SweepRecord {
 public:
  // A control of the screen, shown or hidden, and one shown there enabled.
  void Saw(std::string_view screen, const std::string& control) { screens_[std::string(screen)].Seen.insert(control); }
  void SawEnabled(std::string_view screen, const std::string& control) {
    screens_[std::string(screen)].Enabled.insert(control);
  }
  void Tapped(std::string_view screen, const std::string& control) {
    screens_[std::string(screen)].Tapped.insert(control);
    ++taps_;
  }
  // Tapped with the server refusing its call, which is not its own tap: until that follows, it counts as reached by no
  // state. The record keeps what the refusal told, to be held against what its own tap tells, in this walk or another.
  void TappedRefused(std::string_view screen, const std::string& control, std::string call, std::set<std::string> told);
  // What a control's tap swept refused told, with the call refused; taken once.
  std::optional<std::pair<std::string, std::set<std::string>>> TakeToldRefused(std::string_view screen,
                                                                               const std::string& control);
  // What a walk of a state leaves to a walk again from a fresh start, as the control that brought it, if any, and the
  // control as the record names it: one swept refused whose own tap no way led back to, as a battle's upload that a
  // start leads past; and a shared dialog's deed withheld here, never swept refused in its screen, as a free special's
  // claim, swept so there, and then tapped as itself. Taken once.
  void LeaveToWalkAgain(std::string_view screen, const std::string& opener, const std::string& control);
  std::vector<std::pair<std::string, std::string>> LeftToWalkAgain();
  // Of a path whose first taps each did the same deed on an entry of its own, as a friend's row opens that friend's
  // profile, one left untapped.
  void Sampled() { ++sampled_; }
  // Enabled at first, but gone by its turn.
  void Gone(std::string_view screen, const std::string& control) { screens_[std::string(screen)].Gone.insert(control); }
  // Held in sight by its list, but brought into sight by no scrolling of it: named as `PATH[N]`, the Nth of its path,
  // so that another of its path that was tapped, as a locked award beside a claimable one, doesn't count for it.
  void OutOfSight(std::string_view screen, const std::string& control) {
    Controls& controls = screens_[std::string(screen)];
    controls.Seen.insert(control);
    controls.Enabled.insert(control);
    controls.OutOfSight.insert(control);
  }
  // A shared dialog's deed, shown but left untapped, as the control that opened it was not tapped last.
  void Withheld(std::string_view screen, const std::string& control) {
    screens_[std::string(screen)].Withheld.insert(control);
  }
  bool WasTapped(const std::string& control) const;
  // A control whose tap sends a call that writes is swept once with the server refusing that call, before its own tap.
  void SweptRefused(std::string_view screen, const std::string& control) {
    refused_.insert(std::string(screen) + '\t' + control);
  }
  bool WasSweptRefused(std::string_view screen, const std::string& control) const {
    return refused_.contains(std::string(screen) + '\t' + control);
  }
  // And once in each way that its answer goes unheard after the server did it, before its own tap too, which until
  // then counts as reached by no state.
  void TappedUnheard(std::string_view screen, const std::string& control, Unheard how);
  bool WasSweptUnheard(std::string_view screen, const std::string& control, Unheard how) const {
    return unheard_.contains({std::string(screen) + '\t' + control, how});
  }
  // The widgets that the table's rows sweep as screens of their own: a tap that opens one doesn't sweep it again.
  void SweptByRows(std::string_view scope);
  // Whether a row's scope, but for those named `besides`, holds the widget of `path`.
  bool IsSweptByARow(const std::string& path, std::string_view besides = "") const;
  void Fault(const SweepScreen& at, const std::string& control, const std::string& what);
  void CountState() { ++states_; }

  const std::vector<std::string>& Faults() const { return faults_; }
  int Taps() const { return taps_; }
  // Per screen, the controls tapped and those that no state reached, hidden or disabled; then the totals.
  std::string Report() const;

  // A control that no state reached, and how it stood in the states that showed its screen.
  struct Unreached {
    std::string Screen;
    std::string Control;  // Its path; a shared dialog's control as `OPENER > PATH`, by the control that opened it.
    enum class How { Hidden, DisabledOrCovered, Gone, Withheld, OutOfSight, RefusedOnly } Stood = How::Hidden;
  };
  std::vector<Unreached> NeverReached() const;
  bool HasSwept(std::string_view screen) const { return screens_.contains(std::string(screen)); }

 private:
  struct Controls {
    std::set<std::string> Seen;
    std::set<std::string> Enabled;
    std::set<std::string> Tapped;
    std::set<std::string> Gone;
    std::set<std::string> Withheld;
    std::set<std::string> OutOfSight;
    std::set<std::string> RefusedOnly;
  };
  std::map<std::string, Controls, std::less<>> screens_;
  std::set<std::string> rowScopes_;
  std::set<std::string> refused_;
  std::set<std::pair<std::string, Unheard>> unheard_;
  std::map<std::string, std::pair<std::string, std::set<std::string>>, std::less<>> toldRefused_;
  // By screen: what a walk left to a walk again, with the control that brought each.
  std::vector<std::tuple<std::string, std::string, std::string>> left_;
  std::vector<std::string> faults_;
  int taps_ = 0;
  std::map<Unheard, int> unheardTaps_;
  int states_ = 0;
  int sampled_ = 0;
};

// Of a control whose face reads a word that one of its panel's titles holds and no other (`titles`, the short lines
// that the panel shows outside its controls), as "Monarch" of "Go Monarch" beside "Season Pass" and "Monarch Pass":
// why what its tap opened (`opened`, the texts that it shows, `what`), as the payment sheet, or its own card, names
// another title of its kind,
// one that shares a word with it, and not that one. Nothing where it names that one, or none of its kind, as a player
// whose comment a "Super comment" beside "Comment gift" opens.
std::optional<std::string> WordsAgainstOpened(const std::set<std::string>& face, const std::vector<std::string>& titles,
                                              const std::vector<std::string>& opened,
                                              std::string_view what = "what its tap opened");

// A control tapped, as the record names it, with the panel that it stands in, the words that its face reads and the
// first call that its tap wrote.
struct LabelledDeed {
  std::string Name;
  std::string Panel;
  std::set<std::string> Face;
  std::string Call;
};

// Controls of one panel that read one word do one kind of deed: of those whose taps wrote, by calls of one verb, the
// first word of the call's name, as the quests' claims by ClaimQuestTask and ClaimQuestChest. One of another verb than
// most of them, as a New Offer that reads "Take" beside three Takes, fails; where no verb is most, each does. By the
// control's name, each fault.
std::vector<std::pair<std::string, std::string>> LabelsAgainstDeeds(std::span<const LabelledDeed> deeds);

class ControlWalker {
 public:
  ControlWalker(Driver& driver, const SweepScreen& screen, SweepRecord& record);
  ~ControlWalker();

  // From the lobby: makes the state, reaches the screen and taps through it. Faults go to the record.
  void Walk();

  // The widgets that a screen's snapshot tells apart: a path, and which of the widgets of that path it is.
  struct Key {
    std::string Path;
    int Nth = 0;
    auto operator<=>(const Key&) const = default;
  };
  // What a visible widget shows: roughly where, the picture that it shows, and its texts and states.
  struct Look {
    std::string Place;
    std::string Sprite;
    std::string Rest;
    bool operator==(const Look&) const = default;
  };

 private:
  struct Snapshot {
    std::map<Key, Look> Shown;
    // What the clips that loop or decorate move for good, known by their curves: a widget's place, its picture or
    // whether it shows at all (`Moved`).
    std::map<Key, unsigned> Looped;
    std::set<Key> Active;  // Every widget built and active, shown or not.
    std::size_t Urls = 0;
    std::string Clipboard;
    const void* Focus = nullptr;
  };

  // What changed from one snapshot to the next, but for what loops and decoration move: the widgets that came to be
  // shown or show otherwise, and those that went.
  struct Changes {
    std::vector<Key> Shown;
    std::vector<Key> Gone;
  };
  static Changes Compare_(const Snapshot& from, const Snapshot& to);

  // What a tap brought into sight: the outermost of each part of it, and of those the panels.
  struct Brought {
    std::vector<const Object*> Roots;
    std::vector<const Object*> Panels;
  };

  // A call as it went out, the cause that sent it, whether it writes, as the protocol layer says (net/command.h), and
  // what it sent.
  struct Call {
    std::string Path;
    std::uint64_t Cause = 0;
    bool Writes = false;
    std::string Sent;
  };

  // What a tap did, to tell the controls of one path apart: the same deed on an entry of their own each, as friends'
  // rows that open their friend's profile, or a deed of their own each, as a filter's options.
  struct Deed {
    int Nth = 0;
    std::string Identity;
    // What changed, by path and which of that path, with the texts that it shows, whether it came or went; the calls
    // that went out, with what they sent; a link, the clipboard or the focus.
    std::set<std::string> Exactly;
    // The views that changed, and the calls by name.
    std::set<std::string> Shape;
    // A deed on an entry of the control's own, as a row's that opens its friend's profile or asks the server for its
    // mail: it brought a panel or a tip into sight or sent a call, and changed nothing of its path; or it did nothing
    // at all, as a locked cell. Not a filter's option that lights, nor a badge's that shows itself as the guild's.
    bool IsOnAnEntry = false;
    // The texts and pictures that what it brought or changed in place showed, in the moment after the tap and once all
    // had settled.
    std::set<std::string> Read;
  };

  void Reach_();
  // Of the rows of each list that the table compares with its answer, the last comes first: a row that does the top
  // row's deed, as a claim that claims the top mail, would do its own as the list shrinks from the top.
  std::vector<Key> LastRowsFirst_(std::vector<Key> controls) const;
  void TapEach_(const std::vector<Key>& controls);
  // Of a walk again from a fresh start: taps the controls that SweepScreen::Only names, each reached from a start, and
  // the control that brings it first.
  void TapOnly_(const std::vector<Key>& controls);
  bool IsOnly_(const std::string& opener, const std::string& recorded) const;
  // Whether the last taps of the control's path each did the same deed on an entry of their own: the rest are alike,
  // and left untapped, but for the middle of those left and the last, so that a fault past the first rows, as rows
  // that each do the fifth's deed, can't hide.
  bool IsAlike_(const Key& control, std::span<const Key> controls);
  bool IsOfRowsAlike_(const Key& control) const;
  static bool IsSpread_(const Key& control, std::span<const Key> controls);
  // Of these controls from the `from`th, those still to be tapped: not the rows alike, but those spread through them.
  std::vector<Key> ToTap_(std::span<const Key> controls, std::size_t from) const;
  // Whether what a row's tap brought did the deed of an earlier row of its path, as its friend's profile.
  bool IsEntryControl_(const Key& opener, const Key& control) const;
  // Keeps what a tap did. Where it did something of its own in the screen, as an option, and not on an entry, one of
  // its path that showed another option and did the very same deed is a fault: one option twice.
  void CheckDeed_(const Key& control, const std::string& name, Deed deed, bool isDone);
  // The names that a row shows and no other of its path does, as a friend's name or an emoticon's picture: none for a
  // control alone on its path.
  std::set<std::string> NamesOfRow_(const Key& row) const;
  // Of a row, or of what a row's tap brought: what the tap showed names no other row of the row's path, unless it
  // names the row's own too, or that row's own tap showed otherwise. Answers whether it named the row's own.
  bool CheckOwnEntry_(const Key& row, const Key& control, const std::string& name, const Deed& deed);
  // Whether the row is gone or shows another entry, as a mail claimed or a quest refreshed, or a row of its path shows
  // what another showed, as the mails below one claimed move up: what the tap changed in the list is no deed of one
  // entry.
  bool IsRelaid_(const Key& row) const;
  // Of a switch: what its tap lit or dimmed in another switch, as the mark that shows a switch on.
  void CheckSwitch_(const Key& control, const std::string& name, const Snapshot& before, const Changes& changed,
                    const std::set<Key>& restless);
  // Of a slider, as a volume bar, once it is dragged: it shows itself moved, and no other slider does.
  void CheckSlider_(const Key& control, const std::string& name, const Changes& changed, const std::set<Key>& restless);
  // Of a tab of a strip, as it stands after its tap: the page that the row names for it shows, and no other tab's.
  void CheckPage_(const Key& control, const std::string& name, const std::vector<std::string>& calls,
                  const std::vector<std::string>& changes);
  // Of a tab whose strip's tabs ask one call for their pages, each with a request of its own, as a board's players:
  // its page shows what the answer to its own request names, and not only what another request's does.
  void CheckBoard_(const std::string& page, const std::string& call, const std::string& where, const std::string& name);
  // Steps each cycler that the screen names through its values, each sent alone from the screen as reached: a value
  // whose send shows the lists that another's did is one read as another, or not sent.
  void StepCyclers_();
  // Of a filter whose options pick only once confirmed (SweepScreen::Picks): each option confirmed alone, and what
  // the list then shows told apart from what the others leave.
  void ConfirmEachAlone_(const std::vector<Key>& controls);
  // The filter shown again, with all of its controls in reach, as `Reach` opens it from where the last confirm left the
  // game, or from a start again; and with none of its options lit: cleared by its own control, or by a start again,
  // where it shows some. False, with a fault, where it still shows some.
  bool OpenCleared_(const std::vector<Key>& screenControls, const std::vector<Key>& options, const Key* clear);
  // Those of these options that show themselves lit, by name.
  std::vector<std::string> LitAmong_(const std::vector<Key>& options) const;
  // What the widget of that name shows, wherever its scroll view brings it into sight: each text and picture by what
  // shows it, not where it stands. Nothing if no such widget shows.
  std::optional<std::set<std::string>> ReadWhole_(std::string_view list);
  // Answers the controls that the tap brought, to be tapped one level down; none when it is already there.
  std::vector<Key> TapOne_(const Key& control);
  // Taps each control that the opener's tap brought, and comes back to them.
  void TapBrought_(const Key& opener, const std::vector<Key>& brought);
  // A control's look says whether it acts: one drawn bright does something of its own, and one drawn greyed acts not,
  // though it may tell why, as a toast does. `acted` names what its tap did that its look forbids: of one greyed as a
  // control that can't act now, a call, a panel or a link; of one greyed as a picture of what it stands for, a call
  // that writes.
  void CheckLook_(const std::string& name, bool isGreyed, bool happened, const std::vector<std::string>& acted,
                  std::string_view doesNothing);
  // Of a control that showed a red dot as it was tapped, once its tap has settled in reach: the dot tells of something
  // waiting behind it. Where the tap opened no panel and no tab's page, the dot goes, and one that went so is kept, to
  // be looked at again. Where it stays, or the tap opened a panel or a page, what the tap showed holds what waits: a
  // red dot of its own, one step nearer, a control drawn bright to claim, collect, accept, draw, upgrade or read, or a
  // row flagged new; else what it opened was what waited, to be read, and the dot is looked at again too.
  void CheckDot_(const Key& control, const std::string& name, const Snapshot& before,
                 const std::vector<const Object*>& opened, bool isTab);
  // The screen reached again, from a start of the game, with what brought them open again: a red dot that went once
  // its control's tap showed what it told, and shows again, tells of nothing waiting.
  void CheckDotsShownAgain_();
  // What the screen told of the outcome of the tap's first call that writes, once its answer had come: the texts that
  // came or changed after it, but those of a new panel's frame and buttons (its title, its OK), and those of the rows
  // of a list shown then that are shown no more, as a friend removed. Read from `atAnswer`, the screen as the answer
  // found it before the game took it in, to `after`.
  std::set<std::string> Told_(const Snapshot& atAnswer, const Snapshot& after, const std::set<Key>& restless) const;
  // What the tap told before its first call that writes was answered, and so whatever the answer: the texts new since
  // `before` that the answer found shown in a notice of the tap's own outside the screen, as a toast, or that still
  // stand once the screen has settled, `after`, outside a panel that the tap opened. So "Friend removed" told at the
  // tap and then the refusal is told as removed, as it is once done.
  std::set<std::string> ToldAtTap_(const Snapshot& before, const Snapshot& after, const std::set<Key>& restless) const;
  // Of a control swept refused before its own tap, once its call is done and the screen, `after`, has settled: a fault
  // where what its refusal told is what its call, once done, told, as "Friend removed" with the friend still listed,
  // but for what goes on changing by itself.
  void CheckRefused_(const std::string& recorded, const std::string& name, const std::set<std::string>& told,
                     const Snapshot& after);
  // Of a tap swept refused, the rules that hold whatever its answer: a way out of a question sends no call that writes
  // and leaves what the screen under it shows as it was; a control drawn greyed sends no call, and one greyed as a
  // picture of what it stands for none that writes; one named as doing nothing sends none.
  void CheckWhateverTheAnswer_(const std::string& name, const std::string& question, const Snapshot& before,
                               const Snapshot& after, const std::set<Key>& restless, std::uint64_t tappedAfter,
                               std::size_t callsBefore, bool isGreyed, bool isPictureGreyed, bool isInert);
  // What the tap made heard that belongs to an entry, as a hero's voice, held to that entry's own clip and to the entry
  // that the tap shows: in what it opened, in what it changed, in the control's row, around the control as it stands
  // after the tap and as it stood before, as a hero's detail that the tap closed, and else in the whole screen; and
  // each entry heard once.
  void CheckHeard_(const Key& control, const std::string& name, const Snapshot& before, const Snapshot& after,
                   const std::vector<std::string>& openedPaths);
  // What the tap made heard with its call refused: no sound of an entry, as a hero's line for a level up that the
  // server turned down.
  void CheckHeardRefused_(const std::string& name);
  // What a tap opened draws the entry that its control draws: where the control shows a picture that a table of the
  // game names for an entry, as a chest slot its chest's, and what it opened shows pictures of that table, one of
  // them is the control's, so that a gold chest drawn silver on its slot, or a silver one drawn gold in its dialog,
  // fails.
  void CheckDrawnAsOpened_(const Key& control, const std::string& name, const Snapshot& before, const Snapshot& after,
                           const std::vector<std::string>& openedPaths);
  // What a tap opens shows the figures that its control shows beside a picture of their kind, as a hero's card its
  // attack beside the attack's icon: where what it opened shows one figure beside that picture, it is the
  // control's, so that a card that shows its hero's attack ten more than the hero's page fails. Where it shows
  // several beside that picture, as a guild's members each their trophies, none need be.
  void CheckFiguresAsOpened_(const Key& control, const std::string& name, const Snapshot& before, const Snapshot& after,
                             const std::vector<std::string>& openedPaths);
  // Labels of one path that count 0, 1, 2 in turn, each path told once.
  void CheckNumbering_(const std::string& name, const Snapshot& shown);
  // Back to the screen after a tap swept refused, with these controls still to be tapped in reach, once what its
  // handling showed outside the screen, as a toast, has gone by itself (the same toast shown again would show nothing
  // new); and from a start again where the screen shows otherwise than before that tap, as a claim that shows itself
  // claimed: the refusal changed nothing that the server holds. False where no way leads back to the control, as a
  // battle's result's upload that a start again leads past.
  bool ReturnRefused_(const std::vector<Key>& screenControls, std::span<const Key> untapped);
  // Of a control swept refused, once the refusal's notice has gone: a fault where it is left greyed or not to be
  // pressed, or hidden where what held it still shows, though a start again shows it bright, as a draw whose buttons
  // stay off after a refusal, or a claim that hides itself.
  bool IsLeftGreyed_(const std::string& name);
  // Of a tap whose first call that writes the server did, and whose answer was lost: once the connection panel is
  // confirmed and the game has read again what the server holds, the screen shows what a fresh start shows; a second
  // tap spends nothing but the price that the screen shows, and writes again only where the screen shows what the
  // server holds and a fresh start offers the tap too. Then the server and the game are as before the tap, for the
  // control to be tapped as itself.
  void CheckLost_(const Key& control, const std::string& name, const std::set<Key>& restless);
  // Of a tap whose first call that writes timed out, the connection panel confirmed at once, and the server did it
  // after the re-read that the panel sent: a second tap while that outcome is unsure spends nothing but the price that
  // the screen shows and writes nothing again; once the game can be sure, the screen shows what a fresh start shows.
  // Then the server and the game are as before the tap, for the control to be tapped as itself.
  void CheckLate_(const Key& control, const std::string& name, const std::set<Key>& restless);
  // Back to the screen as before a tap whose answer went unheard, the server's saved data and the game's.
  void ReturnFromUnheard_(const std::string& route, const std::string& name);
  // How the next tap of a control that writes goes unheard, if it does: once its refusal is swept, the first way of the
  // screen's not yet swept.
  std::optional<Unheard> UnheardNext_(const std::string& recorded) const;
  // The lobby's pages that a write may change as they show now, each by its tab of the lower bar, once what stands over
  // them is closed: once a write done late is sure, each shows what a fresh start's does. None where no way out leads
  // to the bar.
  struct Page {
    std::string Tab;
    Snapshot Shown;
    std::set<Key> Restless;
  };
  std::vector<Page> Pages_();
  // The differences of each page from a fresh start's of the same tab.
  std::vector<std::string> PagesStale_(const std::vector<Page>& shown, const std::vector<Page>& fresh) const;
  // The control tapped again where it can be pressed, as the screen stands with the outcome of the first tap's write
  // unheard, and where `reopens`, once its opener has opened it again where it closed: what that spent otherwise than
  // the screen showed, and the calls that write that it sent. Nothing where it can't be pressed.
  struct TappedAgain {
    std::optional<std::string> Spent;
    std::vector<std::string> Wrote;
    bool Reopened = false;  // By its opener, which opened it again.
  };
  std::optional<TappedAgain> TapAgain_(const Key& control, const std::string& name, const std::set<Key>& restless,
                                       bool reopens);
  // What a fresh start is to show of a screen, settled as `later` after `earlier`: what it shows, the controls that it
  // offers, what is not held, as what changed between the two by itself and what the player types, and where it
  // stands scrolled.
  struct Held {
    Snapshot Shown;
    std::set<Key> Offered;
    std::set<Key> Unheld;
    std::map<std::string, Vec2> Scrolled;
  };
  Held Hold_(const Snapshot& earlier, Snapshot later, const std::set<Key>& restless);
  // Where each scroll view in sight stands, by its path; and scrolled so, as a fresh start is to stand where the screen
  // that it is held against stood: a long list builds the rows in sight, and a page shows what lies there.
  std::map<std::string, Vec2> ScrolledTo_();
  void ScrollTo_(const std::map<std::string, Vec2>& offsets);
  // The faults of a screen, its answer unheard `how`, that showed otherwise than a fresh start: one for each
  // difference, and at most so many.
  void FaultStale_(const std::string& name, Unheard how, const std::string& call,
                   const std::vector<std::string>& stale);
  // What `shown` shows otherwise than `fresh`, a fresh start of the game on what the server holds, but for what
  // changes by itself and the times that tick: a widget's text, picture or state, and a control of the screen offered
  // where the fresh start shows it not, or not to be pressed.
  std::vector<std::string> StaleAgainst_(const Snapshot& shown, const std::set<Key>& offered, const Snapshot& fresh,
                                         const std::set<Key>& restless) const;
  // The controls of the screen that are shown and can be pressed.
  std::set<Key> Offered_() const;
  // What a tap changed, once settled, but for what changed by itself and what held the control, at `path`, or what
  // held its opener, that the tap took from sight, as its question or the menu that asked it, and times drawn anew.
  std::set<Key> ChangedBut_(const Snapshot& before, const Snapshot& after, const std::set<Key>& restless,
                            const std::string& path) const;
  // Of a tap swept refused, once it has settled: a fault where it told the player nothing, no text, no notice, no
  // dialog and no control `changed` but what held it closing, unless its screen's silence is named with why. Where it
  // changed something, but told no text, that is held against what its own tap changes (`CheckQuietRefused_`).
  void CheckRefusalTold_(const std::string& recorded, const std::string& name, const std::set<std::string>& told,
                         std::set<Key> changed);
  // Of a control whose refused tap told no text, once its call is done: a fault where all that the refusal changed
  // its own tap changes too, as a draw that spins when refused as it does once drawn.
  void CheckQuietRefused_(const std::string& recorded, const std::string& name, const std::set<Key>& changed);
  // A fault where the tap sent one call that writes twice, with the same request or another, as a claim sent again on
  // its own, or a buy again with another count.
  void CheckSentOnce_(const std::string& name, std::uint64_t tappedAfter, std::size_t callsBefore);
  // What the reward flow showed once the tap's write was done, held to what the answers since the tap paid.
  void CheckAwardsToldPaid_(const std::string& name, const Snapshot& before, const Snapshot& soon,
                            const Snapshot& after, std::size_t answeredBefore);
  // Of a way out of a question, once it has settled: a fault where its tap sent a call that writes, or changed what the
  // screen under the question shows.
  void CheckWayOut_(const std::string& control, const std::string& question, const Snapshot& before,
                    const Snapshot& after, const std::set<Key>& restless, std::uint64_t tappedAfter,
                    std::size_t callsBefore);
  // What the tap opened, against what was shown before it; the screen's lists, with or without one.
  Brought CheckShown_(const Snapshot* before, const std::string& control);
  // Of the answers, those after the `answeredBefore`th.
  void CheckLists_(const std::string& control, std::size_t answeredBefore);
  // Of the controls now in reach, those that the tap on `opener` brought into the screen, into a panel that it
  // opened or into what its own handling showed elsewhere, as a tip, and that no row sweeps as a screen of its own,
  // but for a dialog shared by many openers that it opened: its ways out, and its deed after them where the opener is
  // tapped last.
  std::vector<Key> Brought_(const Key& opener, const Snapshot& before, const Brought& brought);
  // What the record names a control by: a shared dialog's, by the control that opened it too.
  std::string RecordedAs_(const Key& control, const Key* opener) const;
  std::string NameOf_(const Key& control) const;
  // Back to the screen with the controls still to be tapped in reach.
  void Return_(const std::vector<Key>& screenControls, std::span<const Key> untapped);
  // Taps the best way out of what covers the screen; false if there is none. Without `isAnyDeedToo`, none that may do a
  // deed of its own, as a claim.
  bool TakeAWayOut_(const std::set<Key>& own, bool isAnyDeedToo = true);
  // Until what the screen shows has come to its end: no entrance or tween plays, and nothing but what changes by
  // itself has changed for a while. Loops and decoration go on. Answers the screen as it then is.
  Snapshot Settle_(Snapshot latest, const std::set<Key>& restless);
  static bool IsSameBut_(const Snapshot& one, const Snapshot& other, const std::set<Key>& restless);
  // Adds the outermost of what a tap brought that is still shown, as what it leaves open.
  void LeaveOpen_(const Brought& brought);
  // From a start of the game again; `meanwhile` runs while it is down.
  void ReachAgain_(const std::function<void()>& meanwhile = {});
  // Empty once the screen is shown again, with none of its controls covered and some, or all of them, in reach.
  std::string WhyNotBack_(const std::vector<Key>& screenControls, bool allOfThem = false) const;
  // Why one of these controls, shown, is out of reach under something of its own screen; empty if none is.
  std::string CoveredInScope_(const std::vector<Key>& controls) const;
  bool IsInScope_(const std::string& path) const;
  std::vector<Key> Controls_();
  // The keys that the controls have now, found again as Find_ does.
  std::vector<Key> Current_(const std::vector<Key>& controls) const;
  // The control that `control` named when it was found, or one of its path that shows the same; null if none is.
  Object* Find_(const Key& control) const;
  // Scrolls a control into sight, and answers where to tap it; nothing if it is gone or out of reach.
  std::optional<Vec2> Bring_(const Key& control);
  // Runs the script of the screen's start, after a start of the game.
  void Home_();
  void NoteEveryControl_();
  Snapshot Take_() const;
  std::string ScriptName_(std::string_view part) const;
  // The field that a control goes with, as a send with the text to send, where it is shown and empty: the one field of
  // the nearest of what holds the control that holds a field, a row or a dialog, where that holds no other field nor a
  // list; none otherwise, as for a guild's badge in a form of two fields. And a text typed into it, false if it takes
  // none.
  std::optional<Key> EmptyFieldOf_(const Object& control) const;
  bool TypeInto_(const Key& field);
  // Takes out what TypeInto_ typed, where the field still holds it.
  void ClearTyped_(const Key& field);
  // Of a control tapped with a text typed in its field, once settled: where its write was done and its answer holds
  // the text, as a new name, a label outside the fields shows it.
  void CheckTypedShown_(const std::string& name, const Snapshot& soon, const Snapshot& after);
  void Shot_(const std::string& control);
  // The figures that the screen shows, and, once a tap has settled, what it paid and claimed: see FigureReader.
  void ReadFigures_(const std::string& control, const std::vector<std::string>* openedByTap = nullptr);
  // What a card shows of an entry, held to that entry (entry_reader.h), each fault told once a screen.
  void ReadEntryFigures_(std::vector<std::string>& faults);
  // The figures of the rows of the table's list that holds the control, as the scrolling to it built them.
  void ReadScrolledRows_(const Key& control, const std::string& name);

  Driver& driver_;
  const SweepScreen& screen_;
  SweepRecord& record_;
  int shots_ = 0;
  // The controls of the state whose taps wrote, with what they read, held together once all are tapped.
  std::vector<LabelledDeed> labelledDeeds_;
  // The calls that went out, and the last answer to each path.
  std::vector<Call> calls_;
  std::map<std::string, std::pair<std::size_t, std::string>, std::less<>> answers_;  // By call: its number, its body.
  // Every answer to the calls that a list joins its entries to, in order.
  std::map<std::string, std::vector<std::string>, std::less<>> joined_;
  std::size_t answered_ = 0;
  // Every answer to the calls that the pages of a strip ask for, with the request that it answers, in order.
  struct Requested {
    std::string Call, Sent, Answer;
  };
  std::vector<Requested> requested_;
  // What each control showed when it was found, to find it again once the screen is built anew; and what its row
  // showed, as a friend's card beside its button.
  std::map<Key, std::string> identities_;
  std::map<Key, std::string> rowIdentities_;
  // One level down: the control whose tap brought the controls being tapped, and the panels that it opened, which
  // count as the screen's own meanwhile.
  std::optional<Key> opener_;
  std::vector<std::string> openedScope_;
  // The lists of the table that were shown with an answer to compare.
  std::set<std::string, std::less<>> comparedLists_;
  // By list of the table, the answers that it was last compared with, against which the rows that a scrolling brings
  // into sight are read; and the faults of those rows told so far.
  struct ComparedWith {
    std::string Answer;
    std::vector<std::string> Joined;
  };
  std::map<std::string, ComparedWith, std::less<>> comparedWith_;
  std::set<std::string, std::less<>> scrolledFaults_;
  std::set<std::string, std::less<>> entryFaults_;
  // While a tap is looked at, the causes that came after the one before it, the tap's own; and the paths of what came
  // to be active for them, such as a toast that the tap showed, as against a badge that a poll lit meanwhile.
  std::optional<std::uint64_t> causedAfter_;
  std::vector<std::string> caused_;
  // What the mixer was asked to play meanwhile for those causes.
  std::vector<PlayedSound> heard_;
  // What the taps opened outside the screen and may have left open, as the tip of an award that the next touch
  // closes: a tap that fills it anew or moves it has done something, one that only closes it has not.
  std::vector<std::string> leftOpen_;
  // The outermost of all that the taps brought into sight and left there, in the screen or elsewhere, as a tip that
  // any touch closes: a tap of a control outside one that only closes it has done nothing.
  std::vector<std::string> broughtOpen_;
  // While a control that rightly does nothing with its field empty is tapped again: the field that now holds a text.
  std::string typedIn_;
  std::string typedField_;
  // By a row's path, what its taps brought that did the row's own deed, as its friend's profile in its tip: tapped
  // again for each row of the path tapped after.
  std::map<std::string, std::set<std::string>, std::less<>> entryControls_;
  // What the tap of each row showed, or that of what it brought, by the row and the path of the control tapped.
  std::map<std::pair<Key, std::string>, std::set<std::string>> reads_;
  // The deeds of the taps, by the path of their control.
  std::map<std::string, std::vector<Deed>, std::less<>> deeds_;
  // The controls whose red dot went at their tap, which opened nothing, with the control that brought them, if any.
  struct SeenDot {
    std::optional<Key> Opener;
    Key Control;
    std::string Name;
    // Where the dot stayed as its tap opened a panel or a page that holds nothing else that waits, what it tells of
    // was that to read, so the dot goes once read: what the tap opened, named.
    std::string Opened;
  };
  std::vector<SeenDot> seenDots_;
  FigureReader figures_;
  // A control whose tap sends a call that writes is tapped once first with the server refusing that call, with an
  // error code that it can get: whether the tap is being refused; the first call that writes which it sends, and that
  // call's answer; the call refused; and the screen as that answer found it, with the rows of the lists then shown. By
  // control, as the record names it, the call refused and what the screen told then; and set once a tap was swept so,
  // for it to be tapped again as itself.
  bool isRefusing_ = false;
  std::string firstWrite_;
  std::string firstWriteAnswer_;
  std::string refusedCall_;
  std::optional<Snapshot> atAnswer_;
  std::set<Key> rowsAtAnswer_;
  // The screen before the tap swept refused, and what changed by itself meanwhile.
  Snapshot beforeRefused_;
  std::set<Key> restlessRefused_;
  // The control swept refused, where it was drawn bright and could be pressed before its tap, and what held it.
  std::optional<Key> brightRefused_;
  // By control, as the record names it, a call refused that told no text, and what that refusal changed.
  std::map<std::string, std::pair<std::string, std::set<Key>>> quietRefusals_;
  std::string brightRefusedHolder_;
  bool tapAgain_ = false;
  // And once in each way that the answer to that first call goes unheard after the server did it: how the tap is being
  // swept, if so; the call whose answer went unheard, and its route.
  std::optional<Unheard> unheard_;
  std::string lostCall_;
  std::string lostRoute_;
  // The controls swept refused in this walk, by how the record names them.
  std::set<std::string> refusedInWalk_;
  std::set<std::string> numberedFromZero_;
};

// Of a snapshot's widgets, why each set of three or more labels of one path (a strip's days, a deck's buttons), each a
// figure alone, that read 0, 1, 2 in turn from the top left is numbered from 0: a numbering counts from 1. Empty where
// none is.
std::vector<std::string> NumberedFromZero(const std::map<ControlWalker::Key, ControlWalker::Look>& shown);

// Of what a control shows and what its tap opened shows, each a snapshot's widgets: why a figure that the control
// shows beside a picture, nearest of the labels of its holder that show a figure alone, is not the one that what it
// opened shows beside that picture, where that shows one alone; a currency's icon aside, whose prices are the price
// rule's. Empty where each is.
std::vector<std::string> FiguresShownOtherwise(const std::map<ControlWalker::Key, ControlWalker::Look>& control,
                                               const std::map<ControlWalker::Key, ControlWalker::Look>& opened);

}  // namespace zandrel
