// The figures that a player reads, held against what the server holds and does: a countdown is the server's time to
// an end to come that an answer names, within its text's rounding, and an age the time since one gone; a price on a
// card is the price of the dialog that it opens, and what the wallet loses, or the sandbox charges, once it is paid;
// an award shown is what its claim pays. Each is found by what shows it, wherever it stands: a countdown or an age by
// its text, a price by its price tag or as a figure beside a currency's icon, an award by its tile, and a currency by
// its icon.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/time/date_time.h"

namespace zandrel {

class Driver;
class LockstepServer;
class Object;

// The seconds that a countdown's text may stand for, as the game writes it: "1d 2h", "1h 29m", "29m 56s", "45s", and
// on a label that counts down by itself "04:09" or "1:04:09" too; or an age, where the text says that it tells how
// long ago something was: "Last seen 4m ago". Nothing for a text that holds none.
struct CountdownText {
  std::string Text;
  int Least = 0;
  int Most = 0;
  bool IsAge = false;
};
std::optional<CountdownText> ReadCountdown(std::string_view text, bool isClock = false);
// As the game writes a time left: "29m 56s".
std::string CountdownOf(int seconds);
// The ids that the texts of the game's tables stand for, by text in every language: a row's key, as an event's title
// its EventID. Of a table whose rows hold several texts, IdsOfTableCells takes each, as a hero's name beside its story.
const std::map<std::string, std::set<long long>, std::less<>>& IdsOfTableTexts();
const std::map<std::string, std::set<long long>, std::less<>>& IdsOfTableCells();

// What the answers told of times: the times that they name, each with the entry that names it, and the spans of
// seconds that they count, as of the server's time when each came.
struct AnsweredTimes {
  struct Named {
    DateTime Time;
    std::string Entry;  // The innermost object of the answer that holds it, as the answer wrote it.
  };
  std::vector<Named> Times;
  struct Span {
    int Seconds = 0;
    DateTime Answered;
  };
  // The ends and spans of one entry or one answer, all that a countdown shown of it may count to but the day's end,
  // and what it is, to name.
  struct Own {
    std::vector<DateTime> Ends;
    std::vector<Span> Spans;
    std::string Whose;
    // Of the countdown's own entry, as a chest slot's in a list numbered by slots, or an event's state named by the
    // id of the title that its row shows: a countdown that counts to none of its ends is no other end's, nor the day's
    // end. Not of a page, whose countdowns may count to the day's end too, nor of a list that holds the rows' figures,
    // which may do so by chance.
    bool IsEntry = false;
  };

  // An answer, and the cause of the call that it answers, none for one that runs by itself, as a poll's; and the
  // call.
  void Add(const std::string& body, DateTime now, std::uint64_t cause = 0, std::string_view call = "");
  // Empty where a countdown read so stands for the time to one of them to come, what is left of a span, or the time
  // to the server's next midnight; or, an age, for the time since one of them gone, as of a moment from
  // `writtenSince`, when its text may have been written, to now: one named by an entry that holds a text `beside` it,
  // as its row's title or name, where any does. Otherwise the nearest, as the game would write it, and what it is.
  // A time left is to one of `ends` where they are given, as those of its row's entry, or to an end that the game
  // works out; to one of `own`'s where it is given, or what is left of its spans: of its own entry's alone, where it
  // is one (`Own::IsEntry`) and names any, else the day's end too, as where the game works the end out. Where that
  // entry names an end to come, no span counts; a span stands whole only for its own entry, as a shut
  // chest's wait, and no span of a list's entry that outlasts an end to come that it names counts for another.
  std::optional<std::string> Against(const CountdownText& shown, DateTime now,
                                     std::optional<DateTime> writtenSince = std::nullopt,
                                     std::span<const std::string> beside = {},
                                     const std::vector<DateTime>* ends = nullptr, const Own* own = nullptr) const;
  // The ends named by the entries, each up to a whole answer, that hold the most of `texts`, as a row's title and its
  // award's figure shows them, with those of the entries of any answer that share an identity with them, as a mail's
  // state shares its contents' MailID. Nothing where no entry holds any of them; none where those that hold the most
  // name no end, as where the game works it out from what they hold.
  std::optional<std::vector<DateTime>> EndsHolding(const std::vector<std::string>& texts);
  // Of the `index`th of rows alike, as a chest slot among the slots or a quest among the day's quests, whose texts no
  // answer holds, with the `figures` that each row shows: the ends and spans of the `index`th entry of the lists of as
  // many entries that are the rows', as the last answer to its call that holds it has it: those whose entries are
  // numbered by their places, as slots, where any of those names an end, else those each of whose entries holds a
  // figure of its row; none where those name none, as where the game works its end out. Nothing where no list is.
  std::optional<Own> EndsOfRow(std::size_t index, const std::vector<std::vector<long long>>& figures) const;
  // The ends and spans of the entries that an id of theirs names as one of `ids`, as an event's state by its EventID:
  // a countdown's own, where a text of the game's tables that its row shows names that id. Nothing where they name
  // no end to come and no span.
  std::optional<Own> EndsOfIds(const std::set<long long>& ids, DateTime now) const;
  // The ends to come and the spans named by the answers that came since the `since`th to the calls that a cause sent,
  // as the taps that opened a page, and not a poll. Nothing where those name none.
  std::optional<Own> EndsOfTaps(std::size_t since, DateTime now) const;
  // How many answers have come, each one asked again too.
  std::size_t Count() const { return arrivals_; }
  // Every answer that came, once each, the latest last.
  std::vector<std::string> Bodies() const;

 private:
  // An answer as it came: where its objects open and close, where it names each time and each span, the lists of
  // objects that it holds, by name, and when it last came, for which cause, as which arrival.
  struct Answer {
    std::string Body;
    std::vector<std::pair<std::size_t, std::size_t>> Objects;
    std::vector<std::pair<std::size_t, DateTime>> Times;
    std::vector<std::pair<std::size_t, int>> Spans;
    std::string Call;
    struct List {
      std::string Name;
      std::vector<std::pair<std::size_t, std::size_t>> Entries;
    };
    std::vector<List> Lists;
    DateTime At;
    std::uint64_t Cause = 0;
    std::size_t Arrival = 0;
  };
  // The spans that the answers count, as of when each last came, but those of a list's entry that outlast an end to
  // come that it names, as a chest slot's whole wait beside its unlocking.
  std::vector<Span> SpansOfNoEnd_(DateTime now) const;
  // Of the answer, what the part from `open` to `close` names.
  static Own OwnWithin(const Answer& answer, std::size_t open, std::size_t close);
  // Of the texts that an entry holds: how many they hold, and which they are, as of the answers read.
  struct Holding {
    std::size_t Read = 0;
    int Most = 0;
    std::vector<std::pair<std::size_t, std::size_t>> Entries;  // The answer, and its object.
  };
  std::set<std::string, std::less<>> named_;
  std::vector<Answer> answers_;
  std::map<std::size_t, std::size_t> answered_;  // Each answer's hash, and the answer: one asked again is the same.
  std::size_t arrivals_ = 0;
  std::map<std::string, Holding, std::less<>> holdings_;
};

// A price or an award as a tag or a tile shows it: its currency, by its icon, and its figure.
struct ShownFigure {
  std::string Path;
  std::string
      Currency;  // As the wallet names it, or "USD" for money, in vouchers too; empty for what no balance holds.
  std::string Text;
  double Amount = 0;  // In dollars, for money.
  // A figure in money, where vouchers pay it, is the same figure in cents.
  bool operator==(const ShownFigure& other) const;
};
// Whether a picture is a currency's icon, or one of its stacks', as a price or an award shows it.
bool IsCurrencyIcon(std::string_view sprite);
// What the server holds of the player's figures: each balance, and what the sandbox has charged, in cents.
using Balances = std::map<std::string, int, std::less<>>;
// Empty where a tap that shows `price` and changed the balances so paid that price; otherwise what it paid.
std::optional<std::string> PaidOtherwise(const ShownFigure& price, const Balances& before, const Balances& after);
// Empty where what the balances lost, of every currency, is no more than the price shown, or a figure that the control
// shows, as a draw's cost beside an icon that no balance names, or nothing; otherwise what was taken. Without either,
// anything lost was taken unshown. (What differs from the price that the screen shows is PaidOtherwise's.)
std::optional<std::string> SpentOtherwise(const std::optional<ShownFigure>& price, const std::vector<double>& figures,
                                          const Balances& before, const Balances& after);
// The figures that a control shows on itself, as "10" on a draw, and those beside an icon where `isInScope` takes the
// label's path, as "Each card costs 8" beside a coin, but an award's and a count of what is won, as "x10".
std::vector<double> FiguresOn(const Object& control, const std::function<bool(const std::string&)>& isInScope);
// Empty where what the balances gained of a currency is an award shown of it or the sum of those shown, or where the
// tap paid for what it gained; otherwise the award and what was paid.
std::optional<std::string> ClaimedOtherwise(const std::vector<ShownFigure>& awards, const Balances& before,
                                            const Balances& after);

class FigureReader {
 public:
  // Takes in what the answers since ListenFromTheStart told.
  explicit FigureReader(Driver& driver);
  // From the game's first call on, before a reader is made: the answers of the start name ends too, as a piggy bank's
  // or an event's.
  static void ListenFromTheStart(Driver& driver);

  // Each call as it goes out, with its cause, and each answer as it comes, to the call of that path and request.
  void Sent(const std::string& path, const std::string& request, std::uint64_t cause);
  void Answered(const std::string& path, const std::string& request, const std::string& body);
  // The countdowns and ages shown, of the widgets whose path `isInScope` takes, each read once a state: a fault for
  // each that is not the server's time to an end to come, or since a time gone, that the answers name. A countdown
  // that a look sees first, within the panels that the tap before it opened (`opened`; any, for none given), is of
  // the page that the calls of that tap, or of the way to the screen, answered.
  std::vector<std::string> ReadCountdowns(const std::function<bool(const std::string&)>& isInScope,
                                          const std::vector<std::string>* opened = nullptr);
  // Before the way to the screen: the countdowns shown already are of no page that it opens, and those that an earlier
  // way opened are of the page that this one opens.
  void Glance();
  // Before a tap on `control`: the price that it shows as its own, the awards shown by the nearest of what holds it
  // that shows any, short of what holds another control but a way out (`isWayOut`), and the balances.
  void BeforeTap(const Object& control, const std::function<bool(const Object&)>& isWayOut);
  // Once the tap has settled, with the panels that it opened: what they show asks the price that the control showed,
  // and what the balances lost is the price shown, what they gained the award shown.
  std::vector<std::string> AfterTap(const std::vector<std::string>& openedPanels);
  // Every answer since the game's start, once each.
  std::vector<std::string> Answers() const { return times_.Bodies(); }
  // The balances that the currency slots show, of the widgets whose path `isInScope` takes, each by its icon: a fault
  // for each that shows another currency's balance as the server holds it, and not its own, as the coins beside the
  // diamonds' icon. Each told once.
  std::vector<std::string> ReadBalances(const std::function<bool(const std::string&)>& isInScope);
  // The price that the last tap looked at before (BeforeTap) pays, if any; and what the server holds now.
  const std::optional<ShownFigure>& PriceToPay() const { return price_; }
  std::optional<Balances> Held() const { return Balances_(); }

 private:
  std::optional<Balances> Balances_() const;
  // The ends named by the entry that holds the texts around a countdown's label, where any holds them, and the first
  // text of its row, as it names the row; or the ends of its own (`own`): where no entry holds them, those of the
  // entry in its row's place, where it stands among rows alike, and else, as where that entry names none, those of
  // its `page`, as a store's stock renewed at the time that the call which showed it answered.
  std::optional<std::vector<DateTime>> EndsAround_(const Object& label,
                                                   const std::function<bool(const std::string&)>& isInScope,
                                                   std::string& row, std::optional<AnsweredTimes::Own>& own,
                                                   const std::optional<AnsweredTimes::Own>& page);
  DateTime Now_() const;

  LockstepServer* server_ = nullptr;
  AnsweredTimes times_;
  std::set<std::string> balanceFaults_;
  std::set<std::string> readCountdowns_;
  // Each countdown seen, by its path, with what the page that showed it named, as the look that first saw it found;
  // nothing where that named no end to come, or it was shown before the way to the screen.
  std::map<std::string, std::optional<AnsweredTimes::Own>> pages_;
  std::size_t answersAtLastLook_ = 0;
  // The calls sent and not yet answered, by path and request, with their causes.
  std::vector<std::pair<std::string, std::uint64_t>> sent_;
  // Each age's label: what it reads, and the look before the one that first saw it read so, since which it was
  // written.
  std::map<const Object*, std::pair<std::string, DateTime>> ages_;
  DateTime lastLook_;
  // The price that the tap pays, and the panels that the tap which showed it opened, within which a tap still pays
  // it, as a payment sheet's.
  std::optional<ShownFigure> price_;
  std::vector<std::string> priceOpened_;
  bool isPriceOfThisTap_ = false;
  std::vector<ShownFigure> pricesShown_;
  std::vector<ShownFigure> awards_;
  std::optional<Balances> before_;
};

}  // namespace zandrel
