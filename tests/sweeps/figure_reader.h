// The figures that a player reads, held against what the server holds and does: a countdown is the server's time to
// an end to come that an answer names, within its text's rounding, and an age the time since one gone; a price on a
// card is the price of the dialog that it opens, and what the wallet loses, or the sandbox charges, once it is paid;
// an award shown is what its claim pays. Each is found by what shows it, wherever it stands: a countdown or an age by
// its text, a price by its price tag, an award by its tile, and a currency by its icon.
#pragma once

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
  std::vector<Span> Spans;

  void Add(const std::string& body, DateTime now);
  // Empty where a countdown read so stands for the time to one of them to come, what is left of a span, or the time
  // to the server's next midnight; or, an age, for the time since one of them gone, as of a moment from
  // `writtenSince`, when its text may have been written, to now: one named by an entry that holds a text `beside` it,
  // as its row's title or name, where any does. Otherwise the nearest, as the game would write it, and what it is.
  // A time left is to one of `ends` where they are given, as those of its row's entry, or to an end that the game
  // works out.
  std::optional<std::string> Against(const CountdownText& shown, DateTime now,
                                     std::optional<DateTime> writtenSince = std::nullopt,
                                     std::span<const std::string> beside = {},
                                     const std::vector<DateTime>* ends = nullptr) const;
  // The ends named by the entries, each up to a whole answer, that hold the most of `texts`, as a row's title and its
  // award's figure shows them, with those of the entries of any answer that share an identity with them, as a mail's
  // state shares its contents' MailID. Nothing where no entry holds any of them; none where those that hold the most
  // name no end, as where the game works it out from what they hold.
  std::optional<std::vector<DateTime>> EndsHolding(const std::vector<std::string>& texts);

 private:
  // An answer as it came: where its objects open and close, and where it names each time.
  struct Answer {
    std::string Body;
    std::vector<std::pair<std::size_t, std::size_t>> Objects;
    std::vector<std::pair<std::size_t, DateTime>> Times;
  };
  // Of the entries that hold the most of some texts: how many they hold, and which they are, as of the answers read.
  struct Holding {
    std::size_t Read = 0;
    int Most = 0;
    std::vector<std::pair<std::size_t, std::size_t>> Entries;  // The answer, and its object.
  };
  std::set<std::string, std::less<>> named_;
  std::vector<Answer> answers_;
  std::set<std::size_t> answered_;  // Each answer's hash: one asked again is the same answer.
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
// What the server holds of the player's figures: each balance, and what the sandbox has charged, in cents.
using Balances = std::map<std::string, int, std::less<>>;
// Empty where a tap that shows `price` and changed the balances so paid that price; otherwise what it paid.
std::optional<std::string> PaidOtherwise(const ShownFigure& price, const Balances& before, const Balances& after);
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

  // Each answer as it comes.
  void Answered(const std::string& body);
  // The countdowns and ages shown, of the widgets whose path `isInScope` takes, each read once a state: a fault for
  // each that is not the server's time to an end to come, or since a time gone, that the answers name.
  std::vector<std::string> ReadCountdowns(const std::function<bool(const std::string&)>& isInScope);
  // Before a tap on `control`: the price that it shows as its own, the awards shown by the nearest of what holds it
  // that shows any, short of what holds another control but a way out (`isWayOut`), and the balances.
  void BeforeTap(const Object& control, const std::function<bool(const Object&)>& isWayOut);
  // Once the tap has settled, with the panels that it opened: what they show asks the price that the control showed,
  // and what the balances lost is the price shown, what they gained the award shown.
  std::vector<std::string> AfterTap(const std::vector<std::string>& openedPanels);

 private:
  std::optional<Balances> Balances_() const;
  // The ends named by the entry that holds the texts around a countdown's label, where any holds them, and the first
  // text of its row, as it names the row.
  std::optional<std::vector<DateTime>> EndsAround_(const Object& label,
                                                   const std::function<bool(const std::string&)>& isInScope,
                                                   std::string& row);
  DateTime Now_() const;

  LockstepServer* server_ = nullptr;
  AnsweredTimes times_;
  std::set<std::string> readCountdowns_;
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
