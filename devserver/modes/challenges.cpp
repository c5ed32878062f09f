// Challenges, on the server's clock: one a week fought on a deck of its own rules, one a week against a monster at
// once, and one each evening from 15:00 to 23:00, upcoming within hours every morning. Each win pays the
// next award when claimed; after the last allowed loss a continue costs diamonds, or nothing with a season-pass ticket.
#include <algorithm>
#include <array>
#include <map>
#include <string_view>

#include "decks/model/evolution_set.h"
#include "devserver/app/wallet.h"
#include "devserver/battle/battle_awards.h"
#include "devserver/battle/loadouts.h"
#include "devserver/battle/match_server.h"
#include "devserver/battle/rules/battle.h"
#include "devserver/core/routes.h"
#include "devserver/decks/decks.h"
#include "devserver/heroes/heroes.h"
#include "devserver/rewards/awards.h"
#include "devserver/rewards/season_pass.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "heroes/model/hero_ids.h"
#include "net/protocols/modes/challenges.h"

namespace zandrel::devserver {
namespace {

// Runs the challenges from a per-account Progress for each challenge ID and a definition that
// DefineOf rebuilds from the clock and that progress at each request. A client joins, has its
// battle admitted by JoinBattle, and the BattleFinished event then adds the win or loss that Claim
// and PurchaseTimes work from. BattleChallengeID ties the two ends of a battle together. IDs that
// come from clients pass through WindowOf, which throws for a challenge not shown now, before
// progress is created for them.
constexpr int kDeckChallengeId = 1;
constexpr int kMonsterChallengeId = 2;
constexpr int kFirstEveningChallengeId = 1000;  // And one more each day.
constexpr int kChallengeDeckId = 900;           // The player's deck that the restricted challenge uses.
constexpr int kEveningStartHour = 15;
constexpr int kEveningEndHour = 23;
constexpr float kContinuePrice = 30;

using enum ArcaneIDType;

// The heroes and arcanes that the restricted challenge allows. Its deck starts with an arcane that it doesn't allow,
// and a cleared deck has none, so the client clears it at each entry until the player chooses one.
const std::vector<int> kAllowedHeroes{kStartingHeroes.begin(), kStartingHeroes.end()};
const std::vector<ArcaneIDType> kAllowedArcanes{Heal, AddShield};

// FirstJoin stays true until Join clears it, and ReasonNotToFight reads it as "not joined yet".
// The wins, losses and claimed awards are counted in Info too.
struct Progress {
  int ChallengeID = 0;
  ChallengeInfo Info{.FirstJoin = true};
  RECORD(ChallengeID, Info)
};

struct ChallengeStates {
  std::vector<Progress> Progresses;
  // Zero stands for none. JoinBattle sets it and OnBattleFinished takes it back to zero.
  int BattleChallengeID = 0;  // The battle on its way, if any.
  RECORD(Progresses, BattleChallengeID)
};

struct Window {
  DateTime Start;
  DateTime End;
};

Window WeekOf(DateTime now) {
  // Counts the days since Monday with Sunday as 0: Monday gives (1 + 6) % 7 = 0, Wednesday 2 and
  // Sunday 6, so Sunday still belongs to the week that began six days before.
  const int sinceMonday = (static_cast<int>(now.DayOfWeek()) + 6) % 7;
  const DateTime start = now.Date().AddDays(-sinceMonday);
  // Ends on Sunday at 23:59:59, since IsInProgress counts the end itself as inside the window.
  return {start, start.AddDays(7).AddSeconds(-1)};
}

// Today's evening challenge: upcoming until 15:00, then in progress, and ended from 23:00 to midnight.
int EveningChallengeId(DateTime now) {
  // Date() drops the time of day, so the ID changes at midnight: ten days after the base date it
  // is 1010. A new ID finds no Progress, which gives each evening a fresh start.
  return kFirstEveningChallengeId + static_cast<int>((now.Date() - DateTime(2026, 1, 1)).TotalDays());
}

// The inverse of EveningChallengeId. Both must count from the same base date and the same first
// ID, or the window would fall on another day than the ID.
Window EveningOf(int challengeId) {
  const DateTime day = DateTime(2026, 1, 1).AddDays(challengeId - kFirstEveningChallengeId);
  return {day.AddHours(kEveningStartHour), day.AddHours(kEveningEndHour)};
}

// The number of awards is also the number of wins that completes a challenge, here four, two and
// three: ReasonNotToFight compares WinCount with it. Any ID but the first two gets the evening's
// awards, so the ID has to be checked before.
std::vector<AwardDefine> AwardsOf(int challengeId) {
  using enum CommonAwardType;
  if (challengeId == kDeckChallengeId)
    return {MakeAward(Credit, 0, 500), MakeAward(Diamond, 0, 10), MakeAward(Credit, 0, 1500),
            MakeAward(Diamond, 0, 30)};
  if (challengeId == kMonsterChallengeId) return {MakeAward(Credit, 0, 300), MakeAward(Diamond, 0, 20)};
  return {MakeAward(Credit, 0, 800), MakeAward(Diamond, 0, 15), MakeAward(Diamond, 0, 40)};
}

// Creates the progress at first use and doesn't check the ID. The reference points into a vector,
// so a later call that adds another challenge may invalidate it; a call for the same ID doesn't.
Progress& ProgressOf(Account& account, int challengeId) {
  auto& progresses = account.State<ChallengeStates>().Progresses;
  if (Progress* progress = FindBy(progresses, &Progress::ChallengeID, challengeId)) return *progress;
  progresses.push_back({.ChallengeID = challengeId});
  return progresses.back();
}

// Of the challenges that the server shows now; throws for any other id.
Window WindowOf(Account& account, int challengeId) {
  const DateTime now = account.Now();
  const int evening = EveningChallengeId(now);
  if (challengeId != kDeckChallengeId && challengeId != kMonsterChallengeId && challengeId != evening)
    throw Refusal(ChallengeResult::kNoSuchChallenge);
  // Only today's evening ID gets this far, so yesterday's challenge is refused from midnight on,
  // its claims included.
  return challengeId == evening ? EveningOf(evening) : WeekOf(now);
}

// Throws for an ID that isn't shown, rather than returning false. For an evening challenge it is
// false before 15:00 and after 23:00, though the challenge is still listed.
bool IsInProgress(Account& account, int challengeId) {
  const Window window = WindowOf(account, challengeId);
  return window.Start <= account.Now() && account.Now() <= window.End;
}

ChallengeDefine DefineOf(Account& account, int challengeId) {
  // Comes first so that an unknown ID throws before ProgressOf would add an entry for it.
  const Window window = WindowOf(account, challengeId);
  // ChallengeInfo is a copy, so a handler that changes progress has to go back to ProgressOf.
  // PlayerDeckID tells the other methods which challenge is restricted, with -1 where no deck of
  // its own is used, and ForceMatchAI makes JoinBattle skip the search.
  ChallengeDefine define{.ChallengeID = challengeId,
                         .StartDate = TimeText(window.Start),
                         .EndDate = TimeText(window.End),
                         .AwardDefines = AwardsOf(challengeId),
                         .BattleDeckID = challengeId,
                         .MaxLose = challengeId == kMonsterChallengeId ? 2 : 3,
                         .GoodsPayment = {CurrencyType::Diamond, kContinuePrice},
                         .ChallengeInfo = ProgressOf(account, challengeId).Info,
                         .PlayerDeckID = challengeId == kDeckChallengeId ? kChallengeDeckId : -1,
                         .ForceMatchAI = challengeId == kMonsterChallengeId,
                         .AreaID = challengeId % 5};
  // Also picks the text: PutText uses IconID - 1 as the index into the three texts of a language,
  // so a fourth icon needs a fourth text in each.
  define.Content.IconID = challengeId == kDeckChallengeId ? 1 : challengeId == kMonsterChallengeId ? 2 : 3;
  return define;
}

// Views onto the literals in the table below, which live as long as the program.
struct ChallengeText {
  std::string_view Title;
  std::string_view Content;
};

// The restricted deck's, the monster's and the evening's title and rules, by the language code that the client sends.
const std::map<std::string_view, std::array<ChallengeText, 3>> kChallengeTexts{
    {"EN",
     {{{"Trial of the Founders",
        "Fight with the founders alone.\nOnly Elixir of Life and Frost Bulwark may be carried."},
       {"The Warden's Lair", "A monster waits below.\nNo opponent is searched for."},
       {"Evening Gauntlet", "Three wins before the night.\nAny deck will do."}}}},
    {"TW",
     {{{"開拓者的試煉", "只能派出開拓者們出戰。\n只可攜帶生命靈藥與霜之壁壘。"},
       {"守望者的巢穴", "怪物在下方等著你。\n不會搜尋對手。"},
       {"黃昏連戰", "入夜前拿下三勝。\n任何牌組皆可。"}}}},
    {"CN",
     {{{"开拓者的试炼", "只能派出开拓者们出战。\n只可携带生命灵药与霜之壁垒。"},
       {"守望者的巢穴", "怪物在下方等着你。\n不会搜寻对手。"},
       {"黄昏连战", "入夜前拿下三胜。\n任何牌组皆可。"}}}},
    {"VN",
     {{{"Thử thách Khai Quốc", "Chỉ chiến đấu với các anh hùng khai quốc.\nChỉ được mang Tiên Dược và Thành Băng."},
       {"Hang ổ Người Gác", "Một quái vật chờ bên dưới.\nKhông tìm đối thủ."},
       {"Chuỗi trận Hoàng Hôn", "Ba trận thắng trước khi đêm xuống.\nBộ bài nào cũng được."}}}},
    {"MY",
     {{{"Ujian Para Pengasas",
        "Berlawan dengan para pengasas sahaja.\nHanya Eliksir Hayat dan Benteng Fros boleh dibawa."},
       {"Sarang Penjaga", "Raksasa menunggu di bawah.\nTiada lawan dicari."},
       {"Cabaran Senja", "Tiga kemenangan sebelum malam.\nSebarang dek boleh."}}}},
    {"ID",
     {{{"Ujian Para Pendiri",
        "Bertarung hanya dengan para pendiri.\nHanya Eliksir Hayat dan Benteng Beku yang boleh dibawa."},
       {"Sarang Sang Penjaga", "Monster menunggu di bawah.\nTidak mencari lawan."},
       {"Tantangan Senja", "Tiga kemenangan sebelum malam.\nDek apa pun boleh."}}}},
    {"JP",
     {{{"創設者の試練", "創設者たちだけで戦おう。\n持ち込めるのは命の霊薬と氷の防壁のみ。"},
       {"番人のねぐら", "地下でモンスターが待っている。\n対戦相手は探さない。"},
       {"夕闇の連戦", "夜までに3勝しよう。\nどのデッキでもOK。"}}}},
    {"TH",
     {{{"บททดสอบผู้บุกเบิก", "สู้ด้วยเหล่าผู้บุกเบิกเท่านั้น\nพกได้เพียงน้ำอมฤตและปราการน้ำแข็ง"},
       {"รังของผู้เฝ้า", "มอนสเตอร์รออยู่เบื้องล่าง\nไม่มีการค้นหาคู่ต่อสู้"},
       {"ศึกต่อเนื่องยามเย็น", "ชนะสามครั้งก่อนค่ำ\nใช้เด็คใดก็ได้"}}}}};

// The title and rules of a challenge, in that language, or in English where the server has none in it.
void PutText(ChallengeContent& content, const std::string& lang) {
  // The fallback is dereferenced without a check, so "EN" must stay in the table. IconID has to be
  // set already: at() throws for one outside 1 to 3.
  const auto texts = kChallengeTexts.find(lang);
  const ChallengeText& text = (texts != kChallengeTexts.end() ? texts : kChallengeTexts.find("EN"))
                                  ->second.at(static_cast<size_t>(content.IconID - 1));
  content.Title = text.Title;
  content.Content = text.Content;
}

// A challenge that may be fought now, or the refusal that says why not.
int ReasonNotToFight(Account& account, int challengeId) {
  // Throws for an ID that isn't shown; the other refusals are returned, and 0 means that the
  // challenge may be fought.
  const ChallengeDefine define = DefineOf(account, challengeId);
  if (!IsInProgress(account, challengeId)) return ChallengeResult::kNotInProgress;
  const ChallengeInfo& info = define.ChallengeInfo;
  if (info.FirstJoin) return ChallengeResult::kNotJoined;
  // Tested before the losses, so a player with four wins of four and three losses is told that the
  // challenge is completed, not that a continue is needed.
  if (info.WinCount >= Count(define.AwardDefines)) return ChallengeResult::kCompleted;
  if (info.LoseCount >= define.MaxLose) return ChallengeResult::kLossesUsedUp;
  return 0;
}

// Finds the deck among the player's saved decks or adds it with the starting heroes. The reference
// points into that collection and holds only until the collection grows.
SavedDeck& ChallengeDeck(Account& account) {
  auto& decks = account.State<DeckCollection>().Decks;
  if (SavedDeck* deck = FindBy(decks, &SavedDeck::DeckID, kChallengeDeckId)) return *deck;
  decks.push_back({.DeckID = kChallengeDeckId,
                   .Heroes = {kStartingHeroes.begin(), kStartingHeroes.end()},
                   .ArcaneID = AdditionalPoker,
                   .MasterySet = EmptyMasterySet(account.GetRealm()),
                   .EvoSet = HeroTransStateConvertor::GetDefaultStatesString()});
  return decks.back();
}

GetChallengeDefineResultPackage GetDefines(Account& account, const GetChallengeDefinePackage& request) {
  // Called for its effect: the deck must exist before the client is told, through PlayerDeckID, to
  // use it.
  ChallengeDeck(account);
  GetChallengeDefineResultPackage answer;
  for (const int id : {kDeckChallengeId, kMonsterChallengeId, EveningChallengeId(account.Now())}) {
    answer.ChallengeDefines.push_back(DefineOf(account, id));
    // The texts are filled in only here, since the language comes with this request. Definitions
    // that other handlers build have none.
    PutText(answer.ChallengeDefines.back().Content, request.Language);
  }
  return answer;
}

GetChallengeDeckDefineResultPackage GetDeckDefine(Account& account, const GetChallengeDeckDefinePackage& request) {
  // Called only for its refusal of an ID that isn't shown; the result isn't needed.
  DefineOf(account, request.ChallengeID);
  ChallengeDeckDefine define{.ChallengeID = request.ChallengeID,
                             .IsHeroBlock = true,
                             .IsArcaneBlock = true,
                             .StandardArcaneID = static_cast<int>(None),
                             .UseOwnedHeroLv = true,
                             .UseOwnedArcaneLv = true};
  // The assignment replaces the whole struct, so ChallengeID is given again and the owned-level
  // flags set above fall back to the struct's defaults. The restricted challenge names fixed
  // levels instead: 5 for heroes and 3 for the arcane.
  if (request.ChallengeID == kDeckChallengeId) {
    define = {.ChallengeID = request.ChallengeID,
              .IsHeroBlock = false,
              .HeroList = kAllowedHeroes,
              .IsArcaneBlock = false,
              .ArcaneList = kAllowedArcanes,
              .StandardHeroID = std::vector<int>(kDeckSlotCount, kNoHero),
              .StandardArcaneID = static_cast<int>(None),
              .HeroLv = 5,
              .EvoLv = 0,
              .ArcaneLv = 3};
    define.StandardHeroID[0] = kStartingHeroes[0];  // The leader is fixed.
  }
  return {.Define = define, .Result = CallResult::kSuccess};
}

// Joining only clears the flag, so doing it again changes nothing and leaves wins and losses
// alone. The battle itself is asked for by a separate packet, which JoinBattle handles.
ResultAnswer Join(Account& account, const ChallengeRequest& request) {
  if (!IsInProgress(account, request.ChallengeID)) throw Refusal(ChallengeResult::kNotInProgress);
  ProgressOf(account, request.ChallengeID).Info.FirstJoin = false;
  return {};
}

// Gives the client the same answer that JoinBattle will act on, so both must go on using
// ReasonNotToFight.
ResultAnswer IsEnable(Account& account, const ChallengeRequest& request) {
  return {ReasonNotToFight(account, request.ChallengeID)};
}

GetChallengeResultResultPackage GetResult(Account& account, const ChallengeRequest& request) {
  return {.Result = CallResult::kSuccess, .ChallengeInfo = DefineOf(account, request.ChallengeID).ChallengeInfo};
}

ClaimChallengeAwardResultPackage Claim(Account& account, const ChallengeRequest& request) {
  const ChallengeDefine define = DefineOf(account, request.ChallengeID);
  ChallengeInfo& info = ProgressOf(account, request.ChallengeID).Info;
  // ClaimIndex is both the number of awards claimed and the index of the next. With two wins and
  // one claim, award 1 is paid and the index becomes 2, so a further claim is refused until the
  // next win. The second test covers more wins than there are awards.
  if (info.ClaimIndex >= info.WinCount || !HasIndex(define.AwardDefines, info.ClaimIndex))
    throw Refusal(ChallengeResult::kNothingToClaim);
  const AwardDefine award = At(define.AwardDefines, info.ClaimIndex++);
  return {.Result = CallResult::kSuccess, .AppliedAwards = GrantAwards(account, {award})};
}

// The losses start again: free with a season-pass ticket, else for the price.
ResultAnswer PurchaseTimes(Account& account, const ChallengeRequest& request) {
  const ChallengeDefine define = DefineOf(account, request.ChallengeID);
  // Refused before any payment, so diamonds can't be spent while losses remain.
  if (define.ChallengeInfo.LoseCount < define.MaxLose) throw Refusal(ChallengeResult::kNoContinueNeeded);
  // Paying comes before the reset, so an exception here leaves the losses as they were. Wins and
  // claims aren't touched by a continue.
  if (SeasonPassTier(account) == 0) account.State<Wallet>().Spend(define.GoodsPayment, ChallengeResult::kNotAllowed);
  ProgressOf(account, request.ChallengeID).Info.LoseCount = 0;
  return {};
}

// The gate of the handlers that edit the deck: it lets through only the challenge whose definition
// names the restricted deck, and makes sure that the deck exists.
void CheckDeckChallenge(Account& account, int challengeId) {
  if (DefineOf(account, challengeId).PlayerDeckID != kChallengeDeckId) throw Refusal(ChallengeResult::kNotAllowed);
  ChallengeDeck(account);
}

ResultAnswer ClearDeck(Account& account, const ClearChallengeDeckPackage& request) {
  CheckDeckChallenge(account, request.ChallengeID);
  SavedDeck& deck = ChallengeDeck(account);
  // Empties the leader's slot as well, so the leader has to be put back after this line.
  deck.Heroes.assign(kDeckSlotCount, kNoHero);
  deck.Heroes[0] = kStartingHeroes[0];  // The fixed leader stays.
  // None isn't among the allowed arcanes, so SetDeck refuses the cleared deck until an arcane is
  // chosen.
  deck.ArcaneID = None;
  deck.EvoSet = HeroTransStateConvertor::GetDefaultStatesString();
  if (request.NeedClearMastery) deck.MasterySet = EmptyMasterySet(account.GetRealm());
  return {};
}

ResultAnswer SwitchArcane(Account& account, const SwitchChallengeArcanePackage& request) {
  CheckDeckChallenge(account, request.ChallengeID);
  // Only the arcane is checked and changed here; the heroes stay as last saved.
  if (!Contains(kAllowedArcanes, request.ArcaneID)) throw Refusal(ChallengeResult::kNotAllowed);
  ChallengeDeck(account).ArcaneID = request.ArcaneID;
  return {};
}

ResultAnswer SetDeck(Account& account, const SetChallengeDeckSetPackage& request) {
  CheckDeckChallenge(account, request.ChallengeID);
  // The count is tested first because Heroes[0] needs a hero to be there. Slots after the leader
  // may be empty, and a hero in any slot must be both allowed and owned by the player.
  const bool isAllowed =
      Count(request.Heroes) == kDeckSlotCount && request.Heroes[0] == kStartingHeroes[0] &&
      Contains(kAllowedArcanes, request.ArcaneID) && std::ranges::all_of(request.Heroes, [&](int hero) {
        return hero == kNoHero ||
               (Contains(kAllowedHeroes, hero) && account.State<HeroCollection>().Find(hero) != nullptr);
      });
  if (!isAllowed) throw Refusal(ChallengeResult::kNotAllowed);
  SavedDeck& deck = ChallengeDeck(account);
  // Filled by position, so it relies on the order in which SavedDeck declares its fields: ID,
  // heroes, arcane, mastery, evolution.
  deck = {kChallengeDeckId, request.Heroes, request.ArcaneID, request.MasterySet, request.EvoSet};
  return {};
}

void JoinBattle(Realm& realm, Socket& socket, const JoinChallengePacket& request) {
  MatchServer& matches = realm.Memory<MatchServer>();
  // Null for an unknown player. The deck then stays unset, and the join is refused below with
  // kNotAllowed if Admit hasn't refused it already.
  Account* account = realm.FindAccount(request.PlayerID);
  // The restricted challenge is fought with its own deck, the others with the main one.
  std::optional<BattleDeck> deck;
  if (account && DefineOf(*account, request.ChallengeID).PlayerDeckID == kChallengeDeckId)
    deck = GetBattleDeck(*account, ChallengeDeck(*account));
  const JoinError error = matches.Admit(socket, request.PlayerID, BattleRoomMode::NormalMode, deck);
  int refusal = static_cast<int>(error);
  // The match server's own error wins; the challenge's rules are asked only when it has none.
  if (error == JoinError::None)
    refusal = account ? ReasonNotToFight(*account, request.ChallengeID) : ChallengeResult::kNotAllowed;
  if (refusal != 0) {
    Send(socket, JoinMatchResultPacket{.PlayerID = request.PlayerID,
                                       .Result = refusal,
                                       .Reason = Format("Challenge join refused: {0}", refusal)});
    return;
  }
  // The account can't be null here, as a null one was given a nonzero refusal above. The ID is
  // stored before the battle starts, so that OnBattleFinished can find it.
  account->State<ChallengeStates>().BattleChallengeID = request.ChallengeID;
  const BattleSetup setup{
      .GameMode = GameMode::Challenge, .RoomMode = BattleRoomMode{-1}, .ChallengeID = request.ChallengeID};
  // The monster's battle starts at once, while the others wait in the search with the deck chosen
  // above.
  if (DefineOf(*account, request.ChallengeID).ForceMatchAI)
    return matches.StartAgainst(socket, setup, MakeMonster(realm));
  matches.Search(socket, setup, deck);
}

void OnBattleFinished(Account& account, const BattleFinished& finished) {
  // Battles of other modes raise this event too. Leaving before the exchange keeps them from
  // clearing the ID of a challenge.
  if (finished.Battle.Setup.GameMode != GameMode::Challenge) return;
  // Taking the ID and zeroing it in one step makes a joined battle count once.
  const int challengeId = std::exchange(account.State<ChallengeStates>().BattleChallengeID, 0);
  if (challengeId == 0) return;
  // ProgressOf rather than DefineOf: a battle that ends after midnight still counts for its
  // evening, whose ID DefineOf would refuse by then.
  ChallengeInfo& info = ProgressOf(account, challengeId).Info;
  const BattleResult result = finished.Battle.ResultOf(finished.PlayerIndex);
  // A result that is neither a win nor a loss changes no count.
  if (result == BattleResult::Win) ++info.WinCount;
  if (result == BattleResult::Lose) ++info.LoseCount;
}

// server state challenges-to-continue: each challenge shown, joined, has used up its losses, so that going on costs
// its price but with a season-pass ticket.
void UseUpEveryLoss(Account& account) {
  for (const int id : {kDeckChallengeId, kMonsterChallengeId, EveningChallengeId(account.Now())}) {
    ChallengeInfo& info = ProgressOf(account, id).Info;
    // Without this, ReasonNotToFight would answer "not joined" before it came to the losses.
    info.FirstJoin = false;
    // Sets 3, 2 and 3 losses. DefineOf looks up the same progress again without adding one, so
    // info stays valid.
    info.LoseCount = DefineOf(account, id).MaxLose;
  }
}

const Feature kChallenges([](Routes& routes) {
  routes.On<GetChallengeDefineCommand>(GetDefines);
  routes.On<GetChallengeDeckDefineCommand>(GetDeckDefine);
  routes.On<JoinChallengeCommand>(Join);
  routes.On<IsEnableChallengeCommand>(IsEnable);
  routes.On<GetChallengeResultCommand>(GetResult);
  routes.On<ClaimChallengeAwardCommand>(Claim);
  routes.On<PurchaseChallengeTimesCommand>(PurchaseTimes);
  routes.On<ClearChallengeDeckCommand>(ClearDeck);
  routes.On<SwitchChallengeArcaneCommand>(SwitchArcane);
  routes.On<SetChallengeDeckSetCommand>(SetDeck);
  // The battle join comes as a packet on the socket, so its handler gets the realm and finds the
  // account itself.
  routes.OnFrame<JoinChallengePacket>(JoinChallengePacket::kHeader, JoinBattle);
  routes.OnEvent<BattleFinished>(OnBattleFinished);
  routes.AccountState("challenges-to-continue", UseUpEveryLoss);
  // server challenge-losses ID N, server challenge-wins ID N
  routes.ScriptCommand("challenge-losses", [](Account& account, const Words& words) {
    // The ID isn't checked, so this also sets the losses of a challenge that isn't shown now,
    // adding its progress if there is none.
    ProgressOf(account, ParseInt(At(words, 0))).Info.LoseCount = ParseInt(At(words, 1));
  });
  routes.ScriptCommand("challenge-wins", [](Account& account, const Words& words) {
    ProgressOf(account, ParseInt(At(words, 0))).Info.WinCount = ParseInt(At(words, 1));
  });
});

}  // namespace
}  // namespace zandrel::devserver
