#include "tests/sweeps/figure_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ranges>
#include <regex>
#include <tuple>
#include <utility>

#include "app/widgets/currency_slot.h"
#include "devserver/app/wallet.h"
#include "devserver/core/realm.h"
#include "devserver/store/cash.h"
#include "driver/driver.h"
#include "driver/lockstep_server.h"
#include "engine/assets/fields.h"
#include "engine/base/paths.h"
#include "engine/input/hit_test.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "net/lanes.h"
#include "rewards/model/award_content.h"
#include "rewards/widgets/award_views.h"
#include "ui/widgets/countdown.h"
#include "ui/widgets/price_tag.h"

namespace zandrel {
namespace {

// A countdown is read some frames after the time that it shows was worked out, and an answer's span of seconds some
// frames after the server counted it; the day's quests count to a moment just past the day's end.
constexpr int kSlack = 5;
constexpr int kDay = 86400;

// The balances that the wallet holds, by the currencies' names.
constexpr std::pair<std::string_view, CurrencyType> kBalances[] = {
    {"Credit", CurrencyType::Credit},         {"Diamond", CurrencyType::Diamond},
    {"EventCoin", CurrencyType::EventCoin},   {"Materia", CurrencyType::Materia},
    {"SkinCoin", CurrencyType::SkinCoin},     {"HonorCoin", CurrencyType::HonorCoin},
    {"Voucher", CurrencyType::Voucher},       {"EvoCoin", CurrencyType::EvoCoin},
    {"EventCoin2", CurrencyType::EventCoin2}, {"CountryEventCoin", CurrencyType::CountryEventCoin}};
constexpr std::string_view kCash = "USD";
constexpr std::string_view kCents = "cents charged";

// The currency of each icon that a price or an award shows, by the icons' table: its own, and its stacks'.
const std::map<std::string, std::string, std::less<>>& CurrencyOfIcons() {
  static const std::map<std::string, std::string, std::less<>> icons = [] {
    std::map<std::string, std::string, std::less<>> byIcon;
    const Fields table = DataAsset("store/currency_icons");
    for (const Fields& item : table.List("sprites")) {
      const std::string id = item.String("id");
      byIcon[item.Sprite("sprite").Key()] = id == "PaidDiamond" ? "Diamond" : id;
    }
    for (const auto& [list, currency] :
         {std::pair{"credits", "Credit"}, {"diamonds", "Diamond"}, {"evoCoins", "EvoCoin"}})
      for (const Fields& item : table.List(list)) byIcon[item.Sprite("sprite").Key()] = currency;
    return byIcon;
  }();
  return icons;
}

const std::regex kDigits("[0-9]+");

bool IsShown(const Object& object) { return object.IsActiveInHierarchy() && VisibleRect(object).has_value(); }

std::string TextOf(const Object* object) {
  const Text* label = object ? object->Get<Text>() : nullptr;
  return label && label->IsRunning() && IsShown(*object) ? label->VisibleText() : "";
}

std::string IconOf(const Object* object) {
  const Image* image = object ? object->Get<Image>() : nullptr;
  return image && image->IsRunning() && IsShown(*object) ? image->GetSprite().Key() : "";
}

// "x1,200" or "USD 39.99": the figure, and nothing if the text holds another word.
std::optional<double> FigureOf(std::string_view text) {
  std::string digits;
  for (const char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') digits += c;
  }
  static const std::regex kFigure(R"(^\s*(x|USD)?\s*[0-9][0-9,]*(\.[0-9]+)?\s*$)");
  if (digits.empty() || !std::regex_match(std::string(text), kFigure)) return std::nullopt;
  return std::strtod(digits.c_str(), nullptr);
}

// A price tag as it shows: its currency by its icon, or money by its code.
std::optional<ShownFigure> PriceOf(const Object& tag) {
  if (!IsShown(tag)) return std::nullopt;
  const std::string text = TextOf(tag.Find("amount"));
  const std::optional<double> amount = FigureOf(text);
  if (!amount) return std::nullopt;
  std::string currency;
  double dollars = *amount;
  if (text.starts_with(kCash)) {
    currency = kCash;
  } else if (const auto found = CurrencyOfIcons().find(IconOf(tag.Find("currency")));
             found != CurrencyOfIcons().end()) {
    currency = found->second;
  }
  // A voucher pays a cent of a price in money.
  if (currency == "Voucher") {
    currency = kCash;
    dollars /= 100;
  }
  return ShownFigure{.Path = tag.Path(), .Currency = currency, .Text = text, .Amount = dollars};
}

// The prices that stand within `within` as a plain figure beside a currency's icon, as the cost on a challenge's enter
// button, rather than on a price tag: the icon's holder shows it, with the one figure among its texts.
std::vector<ShownFigure> PlainPricesWithin(const Object& within) {
  std::vector<ShownFigure> prices;
  if (!IsShown(within)) return prices;
  for (const Image* image : within.GetAllInChildren<Image>()) {
    const Object& icon = image->GetObject();
    const auto currency = CurrencyOfIcons().find(IconOf(&icon));
    const Object* holder = icon.Parent();
    if (currency == CurrencyOfIcons().end() || !holder || holder->GetInParents<PriceTagView>() ||
        holder->GetInParents<AwardTileView>())
      continue;
    std::vector<std::string> figures;
    for (const Object* sibling : holder->Children()) {
      const std::string text = TextOf(sibling);
      if (sibling != &icon && FigureOf(text)) figures.push_back(text);
    }
    if (figures.size() != 1) continue;
    prices.push_back(ShownFigure{.Path = holder->Path(),
                                 .Currency = currency->second,
                                 .Text = figures.front(),
                                 .Amount = *FigureOf(figures.front())});
  }
  return prices;
}

// The plain prices that stand on the shown controls, as a button's cost, of every root.
std::vector<ShownFigure> PlainPricesOnControls() {
  std::vector<ShownFigure> prices;
  for (const Object* root : World::Current().Roots()) {
    for (const Button* button : root->GetAllInChildren<Button>()) {
      if (!button->IsInteractable() || !IsShown(button->GetObject())) continue;
      std::ranges::move(PlainPricesWithin(button->GetObject()), std::back_inserter(prices));
    }
  }
  return prices;
}

std::optional<ShownFigure> AwardOf(const Object& tile) {
  if (!IsShown(tile)) return std::nullopt;
  const auto currency = CurrencyOfIcons().find(IconOf(tile.Find("icon")));
  if (currency == CurrencyOfIcons().end()) return std::nullopt;
  const std::string text = TextOf(tile.Find("amount"));
  const std::optional<double> amount = FigureOf(text);
  if (!amount) return std::nullopt;
  return ShownFigure{.Path = tile.Path(), .Currency = currency->second, .Text = text, .Amount = *amount};
}

template <class View>
std::vector<const Object*> ShownViews(const Object& within) {
  std::vector<const Object*> views;
  for (const View* view : within.GetAllInChildren<View>()) {
    if (IsShown(view->GetObject())) views.push_back(&view->GetObject());
  }
  return views;
}

// What the answers told before a reader was made.
AnsweredTimes& EarlyTimes() {
  static AnsweredTimes times;
  return times;
}

std::vector<const Object*> ShownEverywhere(const auto& viewsOf) {
  std::vector<const Object*> all;
  for (const Object* root : World::Current().Roots()) std::ranges::move(viewsOf(*root), std::back_inserter(all));
  return all;
}

// A label beside the icon of an award that hastens a chest, which shows the time that it takes off.
bool IsBesideAHastening(const Object& label) {
  static const std::string kHastening = DefaultIconSetting{}.ChestAcceleratorIcon.Key();
  const Object* holder = label.Parent();
  for (int level = 0; holder && level < 2; ++level, holder = holder->Parent()) {
    for (const Image* image : holder->GetAllInChildren<Image>()) {
      if (image->IsRunning() && IsShown(image->GetObject()) && image->GetSprite().Key() == kHastening) return true;
    }
  }
  return false;
}

// What an answer holds: where each of its objects opens and closes, in the order that they close, and its lists of
// objects, each by the name of its member, with where each of its objects opens and closes.
struct Structure {
  using Place = std::pair<std::size_t, std::size_t>;
  std::vector<Place> Objects;
  std::vector<std::pair<std::string, std::vector<Place>>> Lists;
};
Structure StructureOf(std::string_view body) {
  Structure structure;
  struct Open {
    char Kind;
    std::size_t At;
    std::string Name;
    std::vector<Structure::Place> Entries;
  };
  std::vector<Open> open;
  bool isInText = false;
  for (std::size_t at = 0; at < body.size(); ++at) {
    const char c = body[at];
    if (isInText) {
      if (c == '\\') {
        ++at;
      } else if (c == '"') {
        isInText = false;
      }
    } else if (c == '"') {
      isInText = true;
    } else if (c == '{') {
      open.push_back({'{', at, "", {}});
    } else if (c == '[') {
      // A member's list, as "ChestSlots":[.
      std::string name;
      if (at >= 2 && body[at - 1] == ':' && body[at - 2] == '"') {
        const std::size_t start = body.rfind('"', at - 3);
        if (start != std::string_view::npos) name = std::string(body.substr(start + 1, at - 3 - start));
      }
      open.push_back({'[', at, std::move(name), {}});
    } else if ((c == '}' || c == ']') && !open.empty()) {
      Open closed = std::move(open.back());
      open.pop_back();
      if (closed.Kind == '{') {
        structure.Objects.emplace_back(closed.At, at + 1);
        if (!open.empty() && open.back().Kind == '[') open.back().Entries.emplace_back(closed.At, at + 1);
      } else if (!closed.Entries.empty()) {
        structure.Lists.emplace_back(std::move(closed.Name), std::move(closed.Entries));
      }
    }
  }
  return structure;
}

// The texts that an age's row shows beside it, as a gift's title or a friend's name: those of the nearest of what
// holds it that shows any, but for figures and times.
std::vector<std::string> TextsBeside(const Object& label) {
  const Object* holder = label.Parent();
  for (int level = 0; holder && level < 3; ++level, holder = holder->Parent()) {
    std::vector<std::string> texts;
    for (const Text* text : holder->GetAllInChildren<Text>()) {
      const Object& other = text->GetObject();
      if (&other == &label || !text->IsRunning() || !IsShown(other)) continue;
      std::string shown = text->VisibleText();
      if (shown.size() >= 2 && !FigureOf(shown) && !ReadCountdown(shown)) texts.push_back(std::move(shown));
    }
    if (!texts.empty()) return texts;
  }
  return {};
}

bool IsUnder(const std::string& path, const std::vector<std::string>& roots) {
  return std::ranges::any_of(roots,
                             [&](const std::string& root) { return path == root || path.starts_with(root + "/"); });
}

}  // namespace

bool ShownFigure::operator==(const ShownFigure& other) const {
  return Currency == other.Currency && std::lround(Amount * 100) == std::lround(other.Amount * 100);
}

std::optional<CountdownText> ReadCountdown(std::string_view text, bool isClock) {
  // Most texts hold no figure followed by a unit or a colon: they are passed over before any pattern is tried.
  const auto isUnit = [](char c) { return c == 'd' || c == 'h' || c == 'm' || c == 's' || c == ':'; };
  bool isLikely = false;
  for (std::size_t at = 1; at < text.size() && !isLikely; ++at)
    isLikely = std::isdigit(static_cast<unsigned char>(text[at - 1])) && isUnit(text[at]);
  if (!isLikely) return std::nullopt;
  const std::string whole(text);
  std::smatch match;
  static const std::regex kClockText(R"((?:^|[^0-9:])(?:([0-9]+):)?([0-9]{1,2}):([0-9]{2})(?![0-9:]))");
  if (isClock && std::regex_search(whole, match, kClockText)) {
    const int seconds =
        (match[1].matched ? std::stoi(match[1]) * 3600 : 0) + std::stoi(match[2]) * 60 + std::stoi(match[3]);
    std::string shown = match.str(0);
    shown.erase(0, shown.find_first_of("0123456789"));
    return CountdownText{shown, seconds, seconds};
  }
  // The units of the game's time texts, largest first; the smallest unit shown tells how much the text leaves out:
  // a day's hours are shown to the hour, and an hour's minutes to the minute.
  static const std::regex kTimeText(
      R"((?:^|[^0-9A-Za-z])(?:([0-9]+)d)?(?:(?:^| )?([0-9]+)h)?(?:(?:^| )?([0-9]+)m)?(?:(?:^| )?([0-9]+)s)?(?![0-9A-Za-z]))");
  for (auto at = std::sregex_iterator(whole.begin(), whole.end(), kTimeText); at != std::sregex_iterator(); ++at) {
    const std::smatch& found = *at;
    if (!found[1].matched && !found[2].matched && !found[3].matched && !found[4].matched) continue;
    const int days = found[1].matched ? std::stoi(found[1]) : 0;
    const int hours = found[2].matched ? std::stoi(found[2]) : 0;
    const int minutes = found[3].matched ? std::stoi(found[3]) : 0;
    const int seconds = found[4].matched ? std::stoi(found[4]) : 0;
    const int least = days * kDay + hours * 3600 + minutes * 60 + seconds;
    const int rest = found[1].matched ? 3599 : found[2].matched ? 59 : 0;
    std::string shown = found.str(0);
    shown.erase(0, shown.find_first_of("0123456789"));
    // "4m ago" says that it is how long ago something was, as a gift's coming or a friend's last visit.
    const bool isAge = std::string_view(whole).substr(found.position(0) + found.length(0)).starts_with(" ago");
    return CountdownText{isAge ? shown + " ago" : shown, least, least + rest, isAge};
  }
  return std::nullopt;
}

namespace {

// The texts of a row of a table of texts, after its id, as "301,Harvest Festival": the rest of the row, or with
// `isEveryCell` each of its cells, as a hero's name and its story. A text with a comma or a quote is quoted, its quotes
// doubled.
std::vector<std::string> TextsOfRow(const std::string& line, std::size_t comma, bool isEveryCell) {
  std::vector<std::string> texts;
  for (std::size_t at = comma + 1; at <= line.size();) {
    std::string text;
    if (at < line.size() && line[at] == '"') {
      for (++at; at < line.size(); ++at) {
        if (line[at] == '"' && (at + 1 == line.size() || line[at + 1] != '"')) break;
        if (line[at] == '"') ++at;
        text += line[at];
      }
      at = line.find(',', at);
    } else {
      const std::size_t next = isEveryCell ? line.find(',', at) : std::string::npos;
      text = line.substr(at, next == std::string::npos ? std::string::npos : next - at);
      at = next;
    }
    if (!text.empty()) texts.push_back(std::move(text));
    if (at == std::string::npos || !isEveryCell) break;
    ++at;
  }
  return texts;
}

std::map<std::string, std::set<long long>, std::less<>> ReadIdsOfTableTexts(bool isEveryCell) {
  std::map<std::string, std::set<long long>, std::less<>> byText;
  const std::filesystem::path root = std::filesystem::path(ContentFolder()) / "LocalizationText";
  std::error_code missing;
  for (auto file = std::filesystem::recursive_directory_iterator(root, missing);
       !missing && file != std::filesystem::recursive_directory_iterator(); file.increment(missing)) {
    if (file->path().extension() != ".csv") continue;
    std::ifstream in(file->path());
    for (std::string line; std::getline(in, line);) {
      const std::size_t comma = line.find(',');
      if (comma == 0 || comma > 12 || comma == std::string::npos || line.find_first_not_of("0123456789") != comma)
        continue;
      if (line.back() == '\r') line.pop_back();
      const long long id = std::stoll(line.substr(0, comma));
      for (std::string& text : TextsOfRow(line, comma, isEveryCell)) byText[std::move(text)].insert(id);
    }
  }
  return byText;
}

}  // namespace

const std::map<std::string, std::set<long long>, std::less<>>& IdsOfTableTexts() {
  static const std::map<std::string, std::set<long long>, std::less<>> ids = ReadIdsOfTableTexts(false);
  return ids;
}

const std::map<std::string, std::set<long long>, std::less<>>& IdsOfTableCells() {
  static const std::map<std::string, std::set<long long>, std::less<>> ids = ReadIdsOfTableTexts(true);
  return ids;
}

std::string CountdownOf(int seconds) {
  seconds = std::max(seconds, 0);
  const int days = seconds / kDay;
  const int hours = seconds % kDay / 3600;
  const int minutes = seconds % 3600 / 60;
  const int rest = seconds % 60;
  if (days > 0) return hours == 0 ? fmt::format("{}d", days) : fmt::format("{}d {}h", days, hours);
  if (hours > 0) return minutes == 0 ? fmt::format("{}h", hours) : fmt::format("{}h {}m", hours, minutes);
  if (minutes == 0) return fmt::format("{}s", rest);
  return rest == 0 ? fmt::format("{}m", minutes) : fmt::format("{}m {}s", minutes, rest);
}

void AnsweredTimes::Add(const std::string& body, DateTime now, std::uint64_t cause, std::string_view call) {
  static const std::regex kTime(R"re("([0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}[^"]*)")re");
  // The spans that an answer counts in seconds, by their names: a time left, a wait, a cool-down.
  static const std::regex kSpan(
      R"re("([A-Za-z]*(?:Second|Time|Remain|Cool|Wait|Duration|Left)[A-Za-z]*)":(-?[0-9]+))re");
  Structure structure = StructureOf(body);
  const std::vector<std::pair<std::size_t, std::size_t>>& objects = structure.Objects;
  ++arrivals_;
  Answer* answer = nullptr;
  const std::size_t hash = std::hash<std::string>{}(body);
  if (const auto known = answered_.find(hash); known != answered_.end()) {
    // Asked again: the same answer, come once more.
    Answer& again = answers_[known->second];
    again.At = now;
    again.Cause = cause;
    again.Arrival = arrivals_;
  } else {
    answered_.emplace(hash, answers_.size());
    answer = &answers_.emplace_back(Answer{.Body = body,
                                           .Objects = objects,
                                           .Call = std::string(call.substr(call.rfind('/') + 1)),
                                           .At = now,
                                           .Cause = cause,
                                           .Arrival = arrivals_});
    answer->Objects.emplace_back(0, body.size());
    for (auto& [name, entries] : structure.Lists) answer->Lists.push_back({std::move(name), std::move(entries)});
    for (auto at = std::sregex_iterator(body.begin(), body.end(), kSpan); at != std::sregex_iterator(); ++at) {
      const long long seconds = std::stoll((*at)[2].str());
      if (seconds > 0 && seconds < 400LL * kDay)
        answer->Spans.emplace_back(static_cast<std::size_t>(at->position(0)), static_cast<int>(seconds));
    }
  }
  for (auto at = std::sregex_iterator(body.begin(), body.end(), kTime); at != std::sregex_iterator(); ++at) {
    const auto place = static_cast<std::size_t>(at->position(0));
    if (answer) {
      try {
        answer->Times.emplace_back(place, devserver::ParseTimeText((*at)[1].str()));
      } catch (const std::invalid_argument&) {
        // Passed over below too.
      }
    }
    // The innermost object that holds it: of those that hold it, the last to open.
    std::pair<std::size_t, std::size_t> entry{0, body.size()};
    for (const auto& object : objects) {
      if (object.first < place && place < object.second && object.first >= entry.first) entry = object;
    }
    std::string named = body.substr(entry.first, entry.second - entry.first);
    // An answer that a poll asks again names the same times in the same entries.
    if (!named_.insert((*at)[1].str() + named).second) continue;
    try {
      Times.push_back({devserver::ParseTimeText((*at)[1].str()), std::move(named)});
    } catch (const std::invalid_argument&) {
      // A text that only looks like a time.
    }
  }
}

std::vector<AnsweredTimes::Span> AnsweredTimes::SpansOfNoEnd_(DateTime now) const {
  std::vector<Span> spans;
  for (const Answer& answer : answers_) {
    for (const auto& [at, seconds] : answer.Spans) {
      // The element of a list that holds it, the innermost, as a chest slot holding its chest's whole wait.
      std::optional<std::pair<std::size_t, std::size_t>> element;
      for (const Answer::List& list : answer.Lists) {
        for (const auto& entry : list.Entries) {
          if (entry.first <= at && at < entry.second && (!element || entry.first >= element->first)) element = entry;
        }
      }
      // A span that outlasts its entry's end to come, as a chest's whole wait beside its unlocking, is no time left.
      const bool isPastItsEnd = element && std::ranges::any_of(answer.Times, [&](const auto& time) {
                                  const int toIt = (time.second - now).WholeSeconds();
                                  return element->first <= time.first && time.first < element->second &&
                                         toIt >= -kSlack && seconds - (now - answer.At).WholeSeconds() > toIt + kSlack;
                                });
      if (!isPastItsEnd) spans.push_back({seconds, answer.At});
    }
  }
  return spans;
}

std::vector<std::string> AnsweredTimes::Bodies() const {
  std::vector<const Answer*> byArrival;
  for (const Answer& answer : answers_) byArrival.push_back(&answer);
  std::ranges::sort(byArrival, std::less(), &Answer::Arrival);
  std::vector<std::string> bodies;
  for (const Answer* answer : byArrival) bodies.push_back(answer->Body);
  return bodies;
}

AnsweredTimes::Own AnsweredTimes::OwnWithin(const Answer& answer, std::size_t open, std::size_t close) {
  Own own;
  for (const auto& [at, time] : answer.Times) {
    if (open <= at && at < close) own.Ends.push_back(time);
  }
  for (const auto& [at, seconds] : answer.Spans) {
    if (open <= at && at < close) own.Spans.push_back({seconds, answer.At});
  }
  return own;
}

std::optional<AnsweredTimes::Own> AnsweredTimes::EndsOfRow(std::size_t index,
                                                           const std::vector<std::vector<long long>>& figures) const {
  const std::size_t count = figures.size();
  if (count < 2 || index >= count) return std::nullopt;
  // Of each call's list of each name, the last answer that holds it at that size.
  std::map<std::string, std::pair<const Answer*, const Answer::List*>, std::less<>> latest;
  for (const Answer& answer : answers_) {
    for (const Answer::List& list : answer.Lists) {
      if (list.Entries.size() != count) continue;
      auto& [holder, held] = latest[fmt::format("{}'s {}", answer.Call, list.Name.empty() ? "list" : list.Name)];
      if (!holder || holder->Arrival < answer.Arrival) std::tie(holder, held) = std::pair(&answer, &list);
    }
  }
  const auto entryOf = [](const Answer& answer, const std::pair<std::size_t, std::size_t>& entry) {
    return std::string_view(answer.Body).substr(entry.first, entry.second - entry.first);
  };
  // Whether an entry holds a figure as a whole value of one of its fields.
  const auto holds = [](std::string_view entry, long long figure) {
    const std::string value = fmt::format(":{}", figure);
    for (std::size_t at = entry.find(value); at != std::string_view::npos; at = entry.find(value, at + 1)) {
      const std::size_t after = at + value.size();
      if (after >= entry.size() || (!std::isdigit(static_cast<unsigned char>(entry[after])) && entry[after] != '.'))
        return true;
    }
    return false;
  };
  // The lists that are the rows': those whose entries are numbered by their places, as slots are, by a slot or an
  // index rather than an id, which a list of cards may number from 1 too; and where none is,
  // those each of whose entries holds a figure of the row in its place, of every row that shows one.
  static const std::regex kPlace(R"re(^\{"[A-Za-z]*(?:Slot|Index)[A-Za-z]*":([0-9]+)[,}])re");
  const auto isNumbered = [&](const Answer& answer, const Answer::List& list) {
    for (const int from : {0, 1}) {
      bool isEach = true;
      for (std::size_t place = 0; place < list.Entries.size() && isEach; ++place) {
        const std::string entry(entryOf(answer, list.Entries[place]).substr(0, 48));
        std::smatch number;
        isEach =
            std::regex_search(entry, number, kPlace) && std::stoll(number[1]) == static_cast<long long>(place) + from;
      }
      if (isEach) return true;
    }
    return false;
  };
  const auto isEachRows = [&](const Answer& answer, const Answer::List& list) {
    int shown = 0;
    for (std::size_t place = 0; place < count; ++place) {
      if (figures[place].empty()) continue;
      ++shown;
      const std::string_view entry = entryOf(answer, list.Entries[place]);
      if (std::ranges::none_of(figures[place], [&](long long figure) { return holds(entry, figure); })) return false;
    }
    return shown >= 2;
  };
  const auto ownOf = [&](const auto& isRows, bool isNumberedList) {
    std::optional<Own> own;
    std::vector<std::string> names;
    for (const auto& [name, found] : latest) {
      if (!isRows(*found.first, *found.second)) continue;
      if (!own) own.emplace();
      Own entry = OwnWithin(*found.first, found.second->Entries[index].first, found.second->Entries[index].second);
      if (entry.Ends.empty() && entry.Spans.empty()) continue;
      std::ranges::move(entry.Ends, std::back_inserter(own->Ends));
      std::ranges::move(entry.Spans, std::back_inserter(own->Spans));
      names.push_back(name);
    }
    // A list numbered by its places is surely the rows'; one that holds their figures may be so by chance.
    if (own) own->IsEntry = isNumberedList;
    if (own)
      own->Whose = names.empty() ? fmt::format("the {} of {} rows alike, whose entries name none", index + 1, count)
                                 : fmt::format("the entry in its place, the {} of {} of {}", index + 1, count,
                                               fmt::join(names, " and "));
    return own;
  };
  // Numbered lists whose entries name no end are those of other rows, as emoticons' slots.
  if (std::optional<Own> numbered = ownOf(isNumbered, true);
      numbered && !(numbered->Ends.empty() && numbered->Spans.empty()))
    return numbered;
  return ownOf(isEachRows, false);
}

std::optional<AnsweredTimes::Own> AnsweredTimes::EndsOfTaps(std::size_t since, DateTime now) const {
  Own own;
  for (const Answer& answer : answers_) {
    if (answer.Arrival <= since || answer.Cause == 0) continue;
    Own whole = OwnWithin(answer, 0, answer.Body.size());
    std::ranges::move(whole.Ends, std::back_inserter(own.Ends));
    std::ranges::move(whole.Spans, std::back_inserter(own.Spans));
  }
  // Of what they name, the ends to come and the spans: none, where the page's end came before, as a season's.
  std::erase_if(own.Ends, [&](DateTime end) { return (end - now).WholeSeconds() < -kSlack; });
  if (own.Ends.empty() && own.Spans.empty()) return std::nullopt;
  own.Whose = "what the calls of the tap that showed it answered";
  return own;
}

std::optional<AnsweredTimes::Own> AnsweredTimes::EndsOfIds(const std::set<long long>& ids, DateTime now) const {
  if (ids.empty()) return std::nullopt;
  static const std::regex kId(R"re("[A-Za-z]*ID":([0-9]{1,12})[,}])re");
  Own own{.IsEntry = true};
  std::set<long long> named;
  for (const Answer& answer : answers_) {
    for (auto at = std::sregex_iterator(answer.Body.begin(), answer.Body.end(), kId); at != std::sregex_iterator();
         ++at) {
      const long long id = std::stoll((*at)[1].str());
      if (!ids.contains(id)) continue;
      // The innermost object that holds it: of those that hold it, the last to open.
      const auto place = static_cast<std::size_t>(at->position(0));
      std::pair<std::size_t, std::size_t> entry{0, answer.Body.size()};
      for (const auto& object : answer.Objects) {
        if (object.first < place && place < object.second && object.first >= entry.first) entry = object;
      }
      Own within = OwnWithin(answer, entry.first, entry.second);
      if (within.Ends.empty() && within.Spans.empty()) continue;
      named.insert(id);
      std::ranges::move(within.Ends, std::back_inserter(own.Ends));
      std::ranges::move(within.Spans, std::back_inserter(own.Spans));
    }
  }
  // Of what they name, the ends to come and the spans: entries whose ends are all gone are no countdown's, as another
  // kind's of the same id.
  std::erase_if(own.Ends, [&](DateTime end) { return (end - now).WholeSeconds() < -kSlack; });
  if (own.Ends.empty() && own.Spans.empty()) return std::nullopt;
  own.Whose = fmt::format("the entries of the id {} that the game's tables name beside it", fmt::join(named, ", "));
  return own;
}

std::optional<std::string> AnsweredTimes::Against(const CountdownText& shown, DateTime now,
                                                  std::optional<DateTime> writtenSince,
                                                  std::span<const std::string> beside,
                                                  const std::vector<DateTime>* ends, const Own* own) const {
  // The one to name where none fits: the nearest of what the text may stand for, by its kind, how far it is from what
  // the text stands for, what it is, and its seconds.
  std::optional<std::tuple<int, int, std::string, int>> nearest;
  const auto weigh = [&](int kind, int seconds, const std::string& what, int earlier = 0) {
    const int off = std::max({0, shown.Least - seconds, seconds - earlier - shown.Most});
    if (!nearest || std::pair(kind, off) < std::pair(std::get<0>(*nearest), std::get<1>(*nearest)))
      nearest = {kind, off, what, seconds};
    return off <= kSlack;
  };
  if (shown.IsAge) {
    // An age is the time since one of the times gone that the answers name, as of a moment from when its text may
    // have been written to now: it doesn't count on.
    const int written = writtenSince ? std::max((now - *writtenSince).WholeSeconds(), 0) : 0;
    // Of the entries that name a time, those that hold what its row shows, as a gift's its title, where any does.
    const auto isBeside = [&](const Named& named) {
      return std::ranges::any_of(beside, [&](const std::string& text) {
        return named.Entry.find(fmt::format("\"{}\"", text)) != std::string::npos;
      });
    };
    const bool isAnyBeside = std::ranges::any_of(Times, isBeside);
    for (const Named& named : Times) {
      const int since = (now - named.Time).WholeSeconds();
      if (since < -kSlack || (isAnyBeside && !isBeside(named))) continue;
      if (weigh(0, since, fmt::format("since {}", devserver::TimeText(named.Time)), written)) return std::nullopt;
    }
    if (!nearest) return "none: the answers name no time gone";
    return fmt::format("{} ago ({})", CountdownOf(std::get<3>(*nearest)), std::get<2>(*nearest));
  }
  // A time left is the time to one of the ends to come that the answers name, else what is left of their spans, else
  // the day's end; of the times that are about now, as the time that an answer came, the nearest is named last.
  const auto isEnd = [&](DateTime time) {
    const int toIt = (time - now).WholeSeconds();
    return toIt >= -kSlack && weigh(toIt <= kSlack ? 3 : 0, toIt, fmt::format("to {}", devserver::TimeText(time)));
  };
  // Once its own entry is found and names an end or a span, a countdown counts to that entry's alone: neither to the
  // day's end nor to what another entry or answer names.
  const bool isEntryFound = own && own->IsEntry && !(own->Ends.empty() && own->Spans.empty());
  if (own) {
    if (std::ranges::any_of(own->Ends, isEnd)) return std::nullopt;
  } else if (ends && !ends->empty()) {
    if (std::ranges::any_of(*ends, isEnd)) return std::nullopt;
  } else if (std::ranges::any_of(Times, [&](const Named& named) { return isEnd(named.Time); })) {
    return std::nullopt;
  }
  const auto farOff = [&]() -> std::string {
    if (!nearest) return "none: the ends of its own entry are gone";
    return fmt::format("{} ({})", CountdownOf(std::get<3>(*nearest)), std::get<2>(*nearest));
  };
  // Where its own entry names an end to come, as a chest slot's unlocking, that end is the countdown's time: no span,
  // as the chest's whole wait, stands for it.
  const bool isEndOfEntry = isEntryFound && std::ranges::any_of(own->Ends, [&](DateTime end) {
                              return (end - now).WholeSeconds() >= -kSlack;
                            });
  for (const Span& span : isEndOfEntry ? std::vector<Span>{} : own ? own->Spans : SpansOfNoEnd_(now)) {
    const int since = (now - span.Answered).WholeSeconds();
    // Of a countdown's own, the nearest of all, to name the end that it is nearest.
    const int kind = own ? 0 : 1;
    // A span stands whole only for its own entry, as a shut chest's wait; another's counts down from its answer.
    if ((isEntryFound && weigh(kind, span.Seconds, fmt::format("a span of {} s", span.Seconds))) ||
        weigh(kind, span.Seconds - since, fmt::format("a span of {} s, {} s ago", span.Seconds, since)))
      return std::nullopt;
  }
  // The day's end, at which the daily quests, gifts and specials turn.
  if (!isEntryFound && weigh(own ? 0 : 2, (now.Date().AddDays(1) - now).WholeSeconds(), "to the day's end"))
    return std::nullopt;
  return farOff();
}

std::optional<std::vector<DateTime>> AnsweredTimes::EndsHolding(const std::vector<std::string>& texts) {
  if (texts.empty()) return std::nullopt;
  // What each text is in an answer: a word its text, a figure its value.
  std::vector<std::string> sought;
  for (const std::string& text : texts) {
    const std::optional<double> figure = FigureOf(text);
    sought.push_back(figure ? fmt::format(":{}", std::llround(*figure)) : fmt::format("\"{}\"", text));
  }
  const auto occurrences = [](std::string_view body, std::string_view what, std::size_t from, std::size_t to) {
    std::vector<std::size_t> found;
    const bool isFigure = what.front() == ':';
    for (std::size_t at = body.find(what, from); at != std::string_view::npos && at + what.size() <= to;
         at = body.find(what, at + 1)) {
      // A figure whole, and a text as a value rather than a name.
      const std::size_t after = at + what.size();
      if (after < body.size() &&
          (isFigure ? std::isdigit(static_cast<unsigned char>(body[after])) != 0 : body[after] == ':'))
        continue;
      found.push_back(at);
    }
    return found;
  };
  Holding& holding = holdings_[fmt::format("{}", fmt::join(sought, "\n"))];
  for (; holding.Read < answers_.size(); ++holding.Read) {
    const Answer& answer = answers_[holding.Read];
    std::vector<int> held(answer.Objects.size(), 0);
    for (const std::string& what : sought) {
      // A figure alone, as an award's 100, is held by many an entry: a text is worth two.
      const int worth = what.front() == ':' ? 1 : 2;
      std::vector<bool> isHolding(answer.Objects.size(), false);
      for (const std::size_t at : occurrences(answer.Body, what, 0, answer.Body.size())) {
        for (std::size_t object = 0; object < answer.Objects.size(); ++object) {
          const auto& [open, close] = answer.Objects[object];
          if (open <= at && at < close) isHolding[object] = true;
        }
      }
      for (std::size_t object = 0; object < held.size(); ++object) held[object] += isHolding[object] ? worth : 0;
    }
    const int most = std::ranges::max(held);
    if (most == 0 || most < holding.Most) continue;
    if (most > holding.Most) holding = {.Read = holding.Read, .Most = most};
    // Those that hold the most and hold no entry that holds as much.
    for (std::size_t object = 0; object < held.size(); ++object) {
      if (held[object] != most) continue;
      const auto& [open, close] = answer.Objects[object];
      const bool holdsAsMuch =
          std::ranges::any_of(std::views::iota(std::size_t{0}, held.size()), [&](std::size_t other) {
            const auto& [otherOpen, otherClose] = answer.Objects[other];
            return other != object && held[other] == most && open <= otherOpen && otherClose <= close &&
                   otherClose - otherOpen < close - open;
          });
      if (!holdsAsMuch) holding.Entries.emplace_back(holding.Read, object);
    }
  }
  if (holding.Most < 2) return std::nullopt;
  const auto endsWithin = [&](const Answer& answer, std::size_t open, std::size_t close, std::vector<DateTime>& ends) {
    for (const auto& [at, time] : answer.Times) {
      if (open <= at && at < close) ends.push_back(time);
    }
  };
  // The innermost object of an answer that holds a place.
  const auto entryAt = [](const Answer& answer, std::size_t at) {
    std::pair<std::size_t, std::size_t> entry{0, answer.Body.size()};
    for (const auto& object : answer.Objects) {
      if (object.first < at && at < object.second && object.first >= entry.first) entry = object;
    }
    return entry;
  };
  static const std::regex kIdentity(R"re("[A-Za-z]*ID":[0-9]+)re");
  std::vector<DateTime> ends;
  for (const auto& [index, object] : holding.Entries) {
    const Answer& answer = answers_[index];
    const std::size_t ahead = ends.size();
    // The entry that holds them, or where that names no end and is a field of another, as a challenge's title in its
    // content, that other. Texts held only by a whole answer, each by an entry of its own, are those of a screen that
    // the game builds from what it defines, as a lottery's awards.
    auto [open, close] = answer.Objects[object];
    if (open == 0 && close == answer.Body.size()) continue;
    while (ends.size() == ahead) {
      endsWithin(answer, open, close, ends);
      // The entries of any answer that an identity names as it names this one, by their first field, as a mail's
      // state and its contents by their MailID.
      std::smatch identity;
      const std::string head = answer.Body.substr(open + 1, std::min<std::size_t>(close - open - 1, 64));
      if (std::regex_search(head, identity, kIdentity, std::regex_constants::match_continuous)) {
        for (const Answer& other : answers_) {
          for (const std::size_t place : occurrences(other.Body, identity.str(), 0, other.Body.size())) {
            const auto [otherOpen, otherClose] = entryAt(other, place);
            if (otherOpen + 1 == place) endsWithin(other, otherOpen, otherClose, ends);
          }
        }
      }
      const auto holder = entryAt(answer, open);
      if (open == 0 || answer.Body[open - 1] != ':' || (holder.first == 0 && holder.second == answer.Body.size()))
        break;
      std::tie(open, close) = holder;
    }
  }
  return ends;
}

namespace {

// What the balances lost of the price's currency: in cents for money, which is charged on the sandbox's sheet or paid
// in vouchers, a cent each.
int LostOf(const ShownFigure& price, const Balances& before, const Balances& after) {
  const auto change = [&](std::string_view name) {
    const auto was = before.find(name);
    const auto is = after.find(name);
    return (is == after.end() ? 0 : is->second) - (was == before.end() ? 0 : was->second);
  };
  if (price.Currency == kCash) return change(kCents) - change("Voucher");
  return -change(price.Currency);
}

bool HasPaid(const ShownFigure& price, const Balances& before, const Balances& after) {
  if (price.Currency.empty()) return false;
  const int lost = LostOf(price, before, after);
  return price.Currency == kCash ? lost != 0 : lost > 0;
}

}  // namespace

bool IsCurrencyIcon(std::string_view sprite) { return CurrencyOfIcons().contains(sprite); }

std::optional<std::string> PaidOtherwise(const ShownFigure& price, const Balances& before, const Balances& after) {
  if (!HasPaid(price, before, after)) return std::nullopt;
  const int lost = LostOf(price, before, after);
  if (price.Currency == kCash) {
    if (lost == std::lround(price.Amount * 100)) return std::nullopt;
    return fmt::format("USD {:.2f} charged", lost / 100.0);
  }
  if (lost == std::lround(price.Amount)) return std::nullopt;
  return fmt::format("{} {} taken", lost, price.Currency);
}

std::vector<double> FiguresOn(const Object& control, const std::function<bool(const std::string&)>& isInScope) {
  std::vector<double> figures;
  for (const Text* label : control.GetAllInChildren<Text>()) {
    if (const std::optional<double> figure = FigureOf(TextOf(&label->GetObject()))) figures.push_back(*figure);
  }
  const auto isBesideAnIcon = [](const Object& label) {
    const Object* holder = label.Parent();
    return holder &&
           std::ranges::any_of(holder->Children(), [&](const Object* sibling) { return !IconOf(sibling).empty(); });
  };
  // A count of what is won, as a wheel's "x10", is no price.
  for (const Object* root : World::Current().Roots()) {
    for (const Text* label : root->GetAllInChildren<Text>()) {
      const Object& object = label->GetObject();
      const std::string text = TextOf(&object);
      const std::optional<double> figure = text.starts_with('x') ? std::nullopt : FigureOf(text);
      if (figure && !object.GetInParents<AwardTileView>() && isBesideAnIcon(object) && isInScope(object.Path()))
        figures.push_back(*figure);
    }
  }
  return figures;
}

std::optional<std::string> SpentOtherwise(const std::optional<ShownFigure>& price, const std::vector<double>& figures,
                                          const Balances& before, const Balances& after) {
  // More than the price shown, in its currency: in cents for money, paid in vouchers too.
  if (price && HasPaid(*price, before, after)) {
    const int lost = LostOf(*price, before, after);
    const bool isMoney = price->Currency == kCash;
    if (lost > std::lround(isMoney ? price->Amount * 100 : price->Amount))
      return isMoney ? fmt::format("USD {:.2f} charged", lost / 100.0)
                     : fmt::format("{} {} taken", lost, price->Currency);
  }
  // Any other currency lost, but for a figure that the control shows, as a draw's cost beside its coin.
  const bool isMoney = price && price->Currency == kCash;
  for (const auto& [name, was] : before) {
    const auto is = after.find(name);
    const int now = is == after.end() ? 0 : is->second;
    const bool isPrices = price && (name == price->Currency || (isMoney && (name == kCents || name == "Voucher")));
    const int lost = name == kCents ? now - was : was - now;
    const auto isShown = [&](double figure) { return std::lround(figure) == lost; };
    if (lost <= 0 || isPrices || (name != kCents && std::ranges::any_of(figures, isShown))) continue;
    if (name == kCents) return fmt::format("USD {:.2f} charged", lost / 100.0);
    return fmt::format("{} {} taken", lost, name);
  }
  return std::nullopt;
}

std::optional<std::string> ClaimedOtherwise(const std::vector<ShownFigure>& awards, const Balances& before,
                                            const Balances& after) {
  // What was paid for, as goods bought or a lottery's draw, is no claim of what was shown.
  if (std::ranges::any_of(before, [&](const auto& was) {
        const auto is = after.find(was.first);
        return is != after.end() && is->second < was.second;
      }))
    return std::nullopt;
  std::vector<std::string> faults;
  for (const auto& [name, was] : before) {
    const auto is = after.find(name);
    const int gained = is == after.end() ? 0 : is->second - was;
    if (gained <= 0 || name == kCents) continue;
    std::vector<const ShownFigure*> shown;
    long sum = 0;
    for (const ShownFigure& award : awards) {
      if (award.Currency != name) continue;
      shown.push_back(&award);
      sum += std::lround(award.Amount);
    }
    const bool isShown =
        std::ranges::any_of(shown, [&](const ShownFigure* award) { return std::lround(award->Amount) == gained; });
    if (shown.empty() || isShown || sum == gained) continue;
    faults.push_back(fmt::format("the award shown reads \"{}\" {} ({}), but the claim paid {}", shown.front()->Text,
                                 name, shown.front()->Path, gained));
  }
  // A tile drawn as a currency that the claim paid none of, where it paid another, is that other drawn as another's:
  // evolution coins shown as credits.
  std::vector<std::string> paid;
  for (const auto& [name, was] : before) {
    const auto is = after.find(name);
    if (name != kCents && is != after.end() && is->second > was)
      paid.push_back(fmt::format("{} {}", is->second - was, name));
  }
  std::set<std::string> told;
  for (const ShownFigure& award : awards) {
    const auto was = before.find(award.Currency);
    const auto is = after.find(award.Currency);
    if (paid.empty() || award.Amount <= 0 || was == before.end() || is == after.end() || is->second != was->second ||
        !told.insert(award.Currency).second)
      continue;
    faults.push_back(fmt::format("the award shown reads \"{}\" {} ({}), but the claim paid none of it: it paid {}",
                                 award.Text, award.Currency, award.Path, fmt::join(paid, ", ")));
  }
  if (faults.empty()) return std::nullopt;
  return fmt::format("{}", fmt::join(faults, "; "));
}

FigureReader::FigureReader(Driver& driver) : times_(std::exchange(EarlyTimes(), {})) {
  try {
    server_ = &driver.Service<LockstepServer>();
  } catch (const DriverError&) {
    // Against a running server, there is no server of its own to read the time and the balances from.
    return;
  }
  lastLook_ = Now_();
}

void FigureReader::ListenFromTheStart(Driver& driver) {
  EarlyTimes() = {};
  LockstepServer* server = nullptr;
  try {
    server = &driver.Service<LockstepServer>();
  } catch (const DriverError&) {
    return;
  }
  ProtocolLanes::OnAnyAnswer = [server](const SendPackage& package, const std::string& body) {
    EarlyTimes().Add(body, server->GetRealm().Now(), 0, package.Url);
  };
}

DateTime FigureReader::Now_() const { return server_->GetRealm().Now(); }

void FigureReader::Sent(const std::string& path, const std::string& request, std::uint64_t cause) {
  sent_.emplace_back(path + "\n" + request, cause);
}

void FigureReader::Answered(const std::string& path, const std::string& request, const std::string& body) {
  // The first call of that path and request still waiting: the calls of one lane are answered in turn.
  std::uint64_t cause = 0;
  const std::string call = path + "\n" + request;
  if (const auto waiting = std::ranges::find(sent_, call, &std::pair<std::string, std::uint64_t>::first);
      waiting != sent_.end()) {
    cause = waiting->second;
    sent_.erase(waiting);
  }
  if (server_) times_.Add(body, Now_(), cause, path);
}

void FigureReader::Glance() {
  answersAtLastLook_ = times_.Count();
  // A way taken again, as after a start from a kept state, opens its pages again: the ends that an earlier way's
  // answers named may no longer be the server's.
  pages_.clear();
  const auto glance = [&](const Object& object, const auto& recurse) -> void {
    if (!object.IsActiveInHierarchy() || object.IsDestroyed()) return;
    if (const Text* label = object.Get<Text>(); label && label->IsRunning() && IsShown(object)) {
      const std::optional<CountdownText> shown = ReadCountdown(label->VisibleText(), object.Get<CountdownView>());
      if (shown && !shown->IsAge) pages_[object.Path()] = std::nullopt;
    }
    for (const Object* child : object.Children()) recurse(*child, recurse);
  };
  for (const Object* root : World::Current().Roots()) glance(*root, glance);
}

std::vector<std::string> FigureReader::ReadCountdowns(const std::function<bool(const std::string&)>& isInScope,
                                                      const std::vector<std::string>* opened) {
  std::vector<std::string> faults;
  if (!server_) return faults;
  const DateTime now = Now_();
  const DateTime lastLook = std::exchange(lastLook_, now);
  // What the calls that a tap or the way to the screen sent since the last look answered: the page of a countdown that
  // this look sees first.
  const std::optional<AnsweredTimes::Own> page =
      times_.EndsOfTaps(std::exchange(answersAtLastLook_, times_.Count()), now);
  const auto read = [&](const Object& object, const auto& recurse) -> void {
    if (!object.IsActiveInHierarchy() || object.IsDestroyed()) return;
    // An award's figure may be a span, as a chest's hastening of 8h, in a tile or beside the hastening's icon: no
    // countdown.
    if (object.Get<AwardTileView>()) return;
    if (const Text* label = object.Get<Text>(); label && label->IsRunning()) {
      const std::string text = label->VisibleText();
      const std::optional<CountdownText> shown = ReadCountdown(text, object.Get<CountdownView>());
      // An age is written once, as its row is built: it was written since the last look that saw it otherwise, shown
      // or not.
      std::optional<DateTime> writtenSince;
      if (shown && shown->IsAge) {
        auto& age = ages_.try_emplace(&object, text, lastLook).first->second;
        if (age.first != text) age = {text, lastLook};
        writtenSince = age.second;
      }
      const std::string path = shown && IsShown(object) ? object.Path() : "";
      if (!path.empty() && !shown->IsAge)
        pages_.try_emplace(path, !opened || IsUnder(path, *opened) ? page : std::nullopt);
      if (!path.empty() && isInScope(path) && !readCountdowns_.contains(path) && !IsBesideAHastening(object)) {
        const std::vector<std::string> beside = shown->IsAge ? TextsBeside(object) : std::vector<std::string>{};
        std::string row;
        std::optional<AnsweredTimes::Own> own;
        const std::optional<std::vector<DateTime>> ends =
            shown->IsAge ? std::nullopt : EndsAround_(object, isInScope, row, own, pages_[path]);
        if (const std::optional<std::string> right =
                times_.Against(*shown, now, writtenSince, beside, ends ? &*ends : nullptr, own ? &*own : nullptr)) {
          readCountdowns_.insert(path);
          std::string what = shown->IsAge ? "an age that is no server's time since a time that the answers name"
                                          : "a countdown that is no server's time to an end that the answers name";
          std::string its;
          if (own) {
            const bool isEntry = own->IsEntry && !(own->Ends.empty() && own->Spans.empty());
            what = fmt::format("a countdown that is no server's time to an end of {}{}", own->Whose,
                               isEntry ? "" : ", nor the day's end");
            // Its own ends to come, each as the game would write the time to it.
            std::vector<std::string> toCome;
            for (const DateTime end : own->Ends) {
              const int toIt = (end - now).WholeSeconds();
              std::string text = fmt::format("{} (to {})", CountdownOf(toIt), devserver::TimeText(end));
              if (toIt >= -kSlack && std::ranges::find(toCome, text) == toCome.end()) toCome.push_back(std::move(text));
            }
            if (!toCome.empty()) its = fmt::format("; its own: {}", fmt::join(toCome, ", "));
          }
          faults.push_back(
              fmt::format("{}{} reads \"{}\", {}: the nearest is {}{}", path, row, shown->Text, what, *right, its));
        }
      }
    }
    for (const Object* child : object.Children()) recurse(*child, recurse);
  };
  for (const Object* root : World::Current().Roots()) read(*root, read);
  return faults;
}

std::optional<std::vector<DateTime>> FigureReader::EndsAround_(const Object& label,
                                                               const std::function<bool(const std::string&)>& isInScope,
                                                               std::string& row, std::optional<AnsweredTimes::Own>& own,
                                                               const std::optional<AnsweredTimes::Own>& page) {
  // The texts around it: its row's, the most of what holds it within the screen's scope that shows no other countdown,
  // which where it stands in no row is its panel's.
  const auto textsOf = [&](const Object& holder, bool& isAnotherCountdown) {
    std::vector<std::string> texts;
    isAnotherCountdown = false;
    for (const Text* text : holder.GetAllInChildren<Text>()) {
      const Object& other = text->GetObject();
      if (&other == &label || !text->IsRunning() || !IsShown(other)) continue;
      std::string shown = text->VisibleText();
      if (ReadCountdown(shown, other.Get<CountdownView>())) {
        isAnotherCountdown = true;
      } else if (shown.size() >= 2) {
        texts.push_back(std::move(shown));
      }
    }
    return texts;
  };
  const Object* holder = label.Parent();
  bool isAnotherCountdown = false;
  while (holder && holder->Parent() && isInScope(holder->Parent()->Path())) {
    textsOf(*holder->Parent(), isAnotherCountdown);
    if (isAnotherCountdown) break;
    holder = holder->Parent();
  }
  if (!holder || !isInScope(holder->Path())) return std::nullopt;
  std::vector<std::string> texts = textsOf(*holder, isAnotherCountdown);
  // Beside another countdown, as a day's beside its event's end, the entry that its texts name may not be its own.
  const bool isRowsOwn = !isAnotherCountdown;
  if (!texts.empty()) row = fmt::format(" beside \"{}\"", texts.front());
  std::ranges::sort(texts);
  texts.erase(std::ranges::unique(texts).begin(), texts.end());
  std::optional<std::vector<DateTime>> ends = times_.EndsHolding(texts);
  if (ends && !ends->empty()) return ends;
  // Where no answer's entry holds them, a text of the game's tables names the entries of its id, as an event's title
  // the event's state by its EventID: its own, where its row shows no other countdown.
  if (isRowsOwn) {
    std::set<long long> ids;
    for (const std::string& text : texts) {
      if (const auto named = IdsOfTableTexts().find(text); named != IdsOfTableTexts().end())
        ids.insert(named->second.begin(), named->second.end());
    }
    if (std::optional<AnsweredTimes::Own> ofIds = times_.EndsOfIds(ids, Now_())) {
      own = std::move(ofIds);
      return ends;
    }
  }
  // Else, where it stands alone on its page, what the call that showed it answered.
  if (ends) {
    own = page;
    return ends;
  }
  // Where no entry holds its row's texts, as where they come from what the game defines: a row among rows alike is
  // the entry in its place in a list of as many, as a chest slot is its slot's, that holds what the row shows.
  for (const Object* rowOf = label.Parent(); rowOf && rowOf->Parent() && isInScope(rowOf->Path());
       rowOf = rowOf->Parent()) {
    if (rowOf->Name().empty()) continue;
    std::size_t index = 0;
    std::size_t count = 0;
    for (const Object* sibling : rowOf->Parent()->Children()) {
      if (sibling->Name() != rowOf->Name() || !sibling->IsActiveInHierarchy()) continue;
      if (sibling == rowOf) index = count;
      ++count;
    }
    if (count < 2) continue;
    // Every figure that each row shows but the countdown, as a chest's fee, or a quest's progress.
    std::vector<std::vector<long long>> figures;
    for (const Object* sibling : rowOf->Parent()->Children()) {
      if (sibling->Name() != rowOf->Name() || !sibling->IsActiveInHierarchy()) continue;
      std::vector<long long>& shownFigures = figures.emplace_back();
      for (const Text* text : sibling->GetAllInChildren<Text>()) {
        if (&text->GetObject() == &label || !text->IsRunning() || !IsShown(text->GetObject())) continue;
        const std::string shown = text->VisibleText();
        if (ReadCountdown(shown, text->GetObject().Get<CountdownView>())) continue;
        for (auto at = std::sregex_iterator(shown.begin(), shown.end(), kDigits); at != std::sregex_iterator(); ++at)
          if (at->length(0) < 12) shownFigures.push_back(std::stoll(at->str()));
      }
    }
    own = times_.EndsOfRow(index, figures);
    if (own) {
      row += fmt::format(" ({}[{}] of {})", rowOf->Name(), index, count);
      return ends;
    }
    break;
  }
  own = page;
  return ends;
}

std::optional<Balances> FigureReader::Balances_() const {
  if (!server_) return std::nullopt;
  Balances balances;
  try {
    server_->GetRealm().Transact([&] {
      devserver::Account& player = server_->Player();
      const devserver::Wallet& wallet = player.State<devserver::Wallet>();
      for (const auto& [name, type] : kBalances) balances[std::string(name)] = wallet.Balance(type);
      balances[std::string(kCents)] = devserver::CentsCharged(player);
    });
  } catch (const std::exception&) {
    // No player yet.
    return std::nullopt;
  }
  return balances;
}

std::vector<std::string> FigureReader::ReadBalances(const std::function<bool(const std::string&)>& isInScope) {
  std::vector<std::string> faults;
  const std::optional<Balances> balances = Balances_();
  if (!balances) return faults;
  for (const Object* slot : ShownEverywhere([](const Object& root) { return ShownViews<CurrencySlotView>(root); })) {
    const std::string path = slot->Path();
    const auto currency = CurrencyOfIcons().find(IconOf(slot->Find("icon")));
    const std::string text = TextOf(slot->Find("amount"));
    const std::optional<double> amount = FigureOf(text);
    if (!isInScope(path) || currency == CurrencyOfIcons().end() || !amount) continue;
    const auto own = balances->find(currency->second);
    // A figure under ten may be any balance's by chance.
    if (*amount < 10 || (own != balances->end() && own->second == *amount)) continue;
    for (const auto& [other, balance] : *balances) {
      if (other == currency->second || other == kCents || balance != *amount) continue;
      const std::string fault =
          fmt::format("{} shows \"{}\" beside the icon of {}, whose balance is {}: it is the balance of {}", path, text,
                      currency->second, own == balances->end() ? 0 : own->second, other);
      if (balanceFaults_.insert(fault).second) faults.push_back(fault);
      break;
    }
  }
  return faults;
}

void FigureReader::BeforeTap(const Object& control, const std::function<bool(const Object&)>& isWayOut) {
  // A tap out of what the priced tap opened pays that price no more.
  if (price_ && !IsUnder(control.Path(), priceOpened_)) price_.reset();
  isPriceOfThisTap_ = false;
  // The price that the control shows, as a card or a buy its price tag: one alone.
  if (const std::vector<const Object*> tags = ShownViews<PriceTagView>(control); tags.size() == 1) {
    if (std::optional<ShownFigure> price = PriceOf(*tags.front())) {
      price_ = std::move(price);
      priceOpened_.clear();
      isPriceOfThisTap_ = true;
    }
  } else if (std::vector<ShownFigure> plain = PlainPricesWithin(control); tags.empty() && plain.size() == 1) {
    // Or, where it bears no tag, its figure beside a currency's icon.
    price_ = std::move(plain.front());
    priceOpened_.clear();
    isPriceOfThisTap_ = true;
  }
  pricesShown_.clear();
  for (const Object* tag : ShownEverywhere([](const Object& root) { return ShownViews<PriceTagView>(root); }))
    pricesShown_.push_back({.Path = tag->Path()});
  for (ShownFigure& plain : PlainPricesOnControls()) pricesShown_.push_back({.Path = std::move(plain.Path)});
  // The awards that the control claims: those that it shows, or the nearest of what holds it that shows any, short of
  // what holds another control, as a panel's other claims, but a way out, as the close of a dialog whose tiles its
  // claim pays; where none is, and it is a question's OK, as the upload of a battle's result, those that the screen
  // under the question shows.
  awards_.clear();
  const auto holdsAnotherControl = [&](const Object& holder) {
    return std::ranges::any_of(holder.GetAllInChildren<Button>(), [&](const Button* button) {
      const Object& other = button->GetObject();
      return button->IsInteractable() && IsShown(other) && !other.IsWithin(control) && &other != &control &&
             !other.GetInParents<AwardTileView>() && !isWayOut(other);
    });
  };
  std::vector<const Object*> tiles;
  for (const Object* holder = &control; holder && tiles.empty(); holder = holder->Parent()) {
    if (holder != &control && holdsAnotherControl(*holder)) break;
    tiles = ShownViews<AwardTileView>(*holder);
  }
  const auto isQuestion = [&] {
    for (const Object* holder = &control; holder; holder = holder->Parent())
      if (holder->Name() == "double_check_dialog") return true;
    return false;
  };
  if (tiles.empty() && isQuestion())
    tiles = ShownEverywhere([](const Object& root) { return ShownViews<AwardTileView>(root); });
  for (const Object* tile : tiles) {
    if (std::optional<ShownFigure> award = AwardOf(*tile)) awards_.push_back(std::move(*award));
  }
  before_ = Balances_();
}

std::vector<std::string> FigureReader::AfterTap(const std::vector<std::string>& openedPanels) {
  std::vector<std::string> faults;
  const std::optional<Balances> after = Balances_();
  // A card's price is the price that the dialog it opened asks, by its price tag, or where it shows none, as a trade
  // that shows what the player gives as a tile, by its tiles of the card's currency. A buy that paid, as an upgrade,
  // may open what shows the price of the next.
  const bool isPaid = price_ && before_ && after && HasPaid(*price_, *before_, *after);
  if (price_ && isPriceOfThisTap_ && !openedPanels.empty() && !isPaid) {
    std::vector<ShownFigure> asked;
    for (const Object* tag : ShownEverywhere([](const Object& root) { return ShownViews<PriceTagView>(root); })) {
      const std::string path = tag->Path();
      const bool isNew = std::ranges::none_of(pricesShown_, [&](const ShownFigure& was) { return was.Path == path; });
      if (!isNew || !IsUnder(path, openedPanels)) continue;
      if (std::optional<ShownFigure> price = PriceOf(*tag)) asked.push_back(std::move(*price));
    }
    // Or, where it shows no tag, as a panel whose buy shows its cost beside a currency's icon, by that cost.
    for (ShownFigure& plain : asked.empty() ? PlainPricesOnControls() : std::vector<ShownFigure>{}) {
      const bool isNew =
          std::ranges::none_of(pricesShown_, [&](const ShownFigure& was) { return was.Path == plain.Path; });
      if (isNew && IsUnder(plain.Path, openedPanels)) asked.push_back(std::move(plain));
    }
    const bool isTagged = !asked.empty();
    for (const Object* tile : ShownEverywhere([](const Object& root) { return ShownViews<AwardTileView>(root); })) {
      if (isTagged || !IsUnder(tile->Path(), openedPanels)) continue;
      std::optional<ShownFigure> given = AwardOf(*tile);
      if (given && given->Currency == price_->Currency) asked.push_back(std::move(*given));
    }
    if (!asked.empty() && std::ranges::find(asked, *price_) == asked.end())
      faults.push_back(fmt::format("it shows the price \"{}\" {} ({}), but the {} that it opened asks \"{}\" {}",
                                   price_->Text, price_->Currency, price_->Path, asked.front().Path, asked.front().Text,
                                   asked.front().Currency));
    priceOpened_ = openedPanels;
  } else if (price_) {
    // A question that the payment asks on its way, as whether to bind the account first, or its sheet.
    priceOpened_.insert(priceOpened_.end(), openedPanels.begin(), openedPanels.end());
  }
  if (!before_ || !after) return faults;
  if (price_) {
    if (const std::optional<std::string> paid = PaidOtherwise(*price_, *before_, *after)) {
      faults.push_back(fmt::format("the price shown reads \"{}\" {} ({}), but once bought {}", price_->Text,
                                   price_->Currency, price_->Path, *paid));
    }
    // Paid once, it is paid.
    if (*after != *before_) price_.reset();
  }
  if (const std::optional<std::string> claimed = ClaimedOtherwise(awards_, *before_, *after))
    faults.push_back(*claimed);
  return faults;
}

}  // namespace zandrel
