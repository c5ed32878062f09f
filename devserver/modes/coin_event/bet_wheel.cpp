// The bet wheel: eight slots at a stake of 1, stakes of 1, 2, 5 and 10 at 5 event coins a unit, a stake multiplying
// every award. Only players of the country event may draw; the others are shown its ranking page, which gives each
// realm's standing this season and says where in the lobby a realm is joined. A player of a realm, who reaches the
// page from the wheel, is told the realm instead: the game's web view names its player in the page's query.
#include "devserver/app/accounts.h"
#include "devserver/app/wallet.h"
#include "devserver/core/routes.h"
#include "devserver/modes/coin_event/coin_event.h"
#include "devserver/modes/country_event.h"
#include "devserver/rewards/awards.h"
#include "engine/base/checked.h"
#include "framework/files/csv_table.h"
#include "framework/files/files.h"
#include "framework/localization/language.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "heroes/model/hero_ids.h"
#include "net/protocols/common/chest_name.h"
#include "rewards/model/award_types.h"

namespace zandrel::devserver {
namespace {

constexpr int kOneBetCoins = 5;
constexpr std::string_view kStandingsFolder = "realm-standings";

struct BetSlot {
  int Weight = 0;
  std::vector<AwardDefine> Awards;
};

using enum CommonAwardType;
const std::vector<BetSlot> kSlots{
    {20, {MakeAward(Credit, 0, 100)}},
    {8, {MakeAward(Diamond, 0, 5)}},
    {16, {MakeAward(Materia, 0, 20), MakeAward(Credit, 0, 50)}},
    {6, {MakeAward(AutoChest, static_cast<int>(ChestName::Silver), 1)}},
    {14, {MakeAward(Credit, 0, 200)}},
    {12, {MakeAward(HonorCoin, 0, 10), MakeAward(SkinCoin, 0, 5)}},
    {4, {MakeAward(Diamond, 0, 10)}},
    {20, {MakeAward(ChestAccelerator, 0, 1800)}},
};
const std::vector<BetDefine> kBets{{1, 1}, {2, 2}, {3, 5}, {4, 10}};

GetBetWheelDefineResultPackage GetBetWheelDefine(Account& account) {
  Realm& realm = account.GetRealm();
  const EventDefine& event = CoinEventOf(realm);
  GetBetWheelDefineResultPackage answer{
      .NeedToCheckIfRegistered = true,
      .NoEvent = !IsCoinEventRunning(realm),
      .StartDate = event.StartTime,
      .EndDate = event.EndTime,
      .OneBetSpentCoins = kOneBetCoins,
      .Bets = kBets,
      .RankingBoardURL = realm.Url(Format("{0}/{1}", kStandingsFolder, account.State<Profile>().Lang))};
  for (int i = 0; i < Count(kSlots); ++i) answer.Slots.push_back({.SlotID = i, .AwardDefines = kSlots[i].Awards});
  return answer;
}

int DrawSlot(Realm& realm) {
  int total = 0;
  for (const BetSlot& slot : kSlots) total += slot.Weight;
  int roll = realm.Random(0, total);
  for (int i = 0; i < Count(kSlots); ++i) {
    roll -= kSlots[i].Weight;
    if (roll < 0) return i;
  }
  return Count(kSlots) - 1;
}

DrawBetWheelAwardResultPackage DrawBetWheelAward(Account& account, const DrawBetWheelAwardPackage& request) {
  Realm& realm = account.GetRealm();
  RequireCoinEvent(realm);
  if (!IsInCountryEvent(account)) throw Refusal(DrawBetWheelAwardResult::kNotInCountryEvent);
  const BetDefine* bet = FindBy(kBets, &BetDefine::BetID, request.BetID);
  if (!bet) throw Refusal(DrawBetWheelAwardResult::kNoSuchBet);
  account.State<Wallet>().Spend(CurrencyType::EventCoin, kOneBetCoins * bet->BetNumber,
                                CoinEventResult::kEventCoinsShort);
  const int drawn = DrawSlot(realm);
  std::vector<AwardDefine> awards = kSlots[drawn].Awards;
  for (AwardDefine& award : awards) award.AwardNumber *= bet->BetNumber;
  return {.DrawnSlotID = drawn, .AppliedAwards = GrantAwards(account, awards)};
}

// The texts of these keys in a table of the game's, `row 0` the key and `row 1` the text.
std::map<std::string, std::string> TextsOf(const std::string& table, const std::vector<std::string>& keys) {
  std::map<std::string, std::string> texts;
  CsvTableLoader::ParseFile(ShippedDataPath(table), [&](const CsvRow& row) {
    if (Contains(keys, row.Text(0))) texts[row.Text(0)] = row.EscapedText(1);
  });
  for (const std::string& key : keys) {
    if (!texts.contains(key)) throw std::runtime_error("The table " + table + " has no text " + key);
  }
  return texts;
}

std::string HtmlText(std::string text) {
  for (const auto& [character, entity] : {std::pair{"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}})
    text = Replace(text, character, entity);
  return text;
}

std::string CountryNameKey(CountryEventCountryID country) {
  return "HeroCountry" + EnumName(static_cast<HeroCountry>(country));
}

// The ranking page in the language of that text folder ("TH"), English for one that the game lacks, for the player who
// opens it. The realms' names and the lobby's button are named as the game names them.
std::string StandingsPage(Realm& realm, const std::string& code, Account* viewer) {
  const std::optional<CountryEventCountryID> joined = viewer ? JoinedCountry(*viewer) : std::nullopt;
  const bool isKnown = std::ranges::any_of(EnumValues<Language>(), [&](Language language) {
    return LanguageSetting::GetLanguageAbbreviation(language) == code;
  });
  const std::string folder = "LocalizationText/" + (isKnown ? code : std::string("EN"));
  std::vector<CountryEventCountryPoint> standings = CountryStandings(realm);
  std::ranges::stable_sort(standings, {}, &CountryEventCountryPoint::Rank);
  std::vector<std::string> names{"CountryEventButton"};
  for (const CountryEventCountryPoint& point : standings) names.push_back(CountryNameKey(point.CountryID));
  if (joined) names.push_back(CountryNameKey(*joined));
  const auto game = TextsOf(folder + "/LocalizationText.csv", names);
  const auto page = TextsOf(folder + "/server/events/realm_standings.csv",
                            {"RealmStandingsTitle", "RealmStandingsJoin_1", "RealmStandingsYours_1",
                             "RealmStandingsSeason", "RealmStandingsRow_3"});
  const std::string title = HtmlText(page.at("RealmStandingsTitle"));
  const std::string lead = joined ? Format(page.at("RealmStandingsYours_1"), game.at(CountryNameKey(*joined)))
                                  : Format(page.at("RealmStandingsJoin_1"), game.at("CountryEventButton"));
  std::string html = Format("<html><head><title>{0}</title></head><body>\n<h1>{0}</h1>\n<p>{1}</p>\n<h2>{2}</h2>\n",
                            title, HtmlText(lead), HtmlText(page.at("RealmStandingsSeason")));
  for (const CountryEventCountryPoint& point : standings) {
    html += "<p>" +
            HtmlText(Format(page.at("RealmStandingsRow_3"), point.Rank, game.at(CountryNameKey(point.CountryID)),
                            point.Points)) +
            "</p>\n";
  }
  return html + "</body></html>\n";
}

const Feature kBetWheel([](Routes& routes) {
  routes.On<GetBetWheelDefineCommand>(GetBetWheelDefine);
  routes.On<HasRegisteredCountryEventCommand>(
      [](Account& account) { return HasRegisteredCountryEventResultPackage{.Registered = IsInCountryEvent(account)}; });
  routes.On<DrawBetWheelAwardCommand>(DrawBetWheelAward);
  routes.OnPage(std::string(kStandingsFolder), StandingsPage);
});

}  // namespace
}  // namespace zandrel::devserver
