// The contest: a season a week, from Wednesday 00:00 of the server's clock. Wednesday is the sign-up day; from Thursday
// on, battles are open in two windows a day, and at 23:00 each day a checkpoint adds what the player's battles have
// banked to the ranking, where made-up contestants climb too. A season's end turns the final place into trophies, a
// contest level and a reward that waits to be claimed once.
#include <algorithm>
#include <numeric>

#include "devserver/app/accounts.h"
#include "devserver/app/wallet.h"
#include "devserver/battle/battle_awards.h"
#include "devserver/battle/match_server.h"
#include "devserver/battle/rules/battle.h"
#include "devserver/core/routes.h"
#include "devserver/decks/cooling_decks.h"
#include "devserver/heroes/heroes.h"
#include "devserver/modes/arena.h"
#include "devserver/rewards/awards.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "net/protocols/modes/contest.h"

namespace zandrel::devserver {
namespace {

// Runs the weekly contest without a timer: the season is worked out from the clock, and Standing
// brings an account up to date whenever a handler asks for it. A join goes through JoinContest and
// CheckJoin, which note the deck and the stake, and on to the match server; the finished battle
// comes back to OnBattleFinished, which banks its points. PassCheckPoints moves banked points into
// the ranking, and EndSeason turns the final rank into trophies and a pending reward. Handlers
// must call Standing before they read the season's figures, or they would see those of an earlier
// day or week.
constexpr int kMinArenaRank = 5;
constexpr int kSignUpDays = 1;
constexpr int kSeasonDays = 7;
constexpr int kCheckPointHour = 23;
constexpr int kContestants = 19;  // Made up, beside the player, in each group.
constexpr int kMaxContestLv = 4;
constexpr int kWinBonus = 15;
constexpr int kBattleRestSeconds = 1800;

// The join's refusals, in the codes that the battle's join answer speaks.

const std::vector<ContestBattleOpeningDuration> kOpenings{{18, 23}, {10, 14}};  // Not in order: the client sorts.
// A join sends an index into this list, which may not exceed the contest level; five stakes
// therefore serve levels 0 to 4.
const std::vector<int> kBets{10, 20, 30, 40, 50};
const char* const kNames[kContestants] = {"Aldric", "Brenna", "Corvin", "Dalia",   "Eamon", "Fenna",  "Gideon",
                                          "Hesper", "Ivo",    "Jorun",  "Kestrel", "Liora", "Magnus", "Nerys",
                                          "Osric",  "Perrin", "Quilla", "Rowan",   "Sable"};

struct PendingContestReward {
  AwardDefine RankReward;
  AwardDefine TrophiesReward;
  RECORD(RankReward, TrophiesReward)
};

struct ContestStanding {
  // Zero means that the account has not been looked at yet, so there is no season to close.
  int SeasonID = 0;  // The season that the rest of this record speaks of.
  bool IsRegistered = false;
  int ContestLv = 0;
  int Trophies = 0;
  // The total that ranks the player. It can fall below zero, since lost stakes are taken from it.
  int Points = 0;  // Landed at checkpoints.
  int BattleCount = 0;
  int BankedPoints = 0;  // Since the last checkpoint.
  int BankedBattles = 0;
  int CheckPointsPassed = 0;
  ContestBattleLastCheckPointInfo LastCheckPointInfo;
  std::vector<ContestBattleRankingBoard> LastSeasonBoard;  // The final board of the last season played.
  int LastSeasonRank = 0;
  std::vector<PendingContestReward> Pending;  // At most one.
  int DeckID = -1;                            // The battle on its way, if any.
  int Bet = 0;
  // Tells a script to serve a part whose end has already passed.
  bool IsStale = false;
  RECORD(SeasonID, IsRegistered, ContestLv, Trophies, Points, BattleCount, BankedPoints, BankedBattles,
         CheckPointsPassed, LastCheckPointInfo, LastSeasonBoard, LastSeasonRank, Pending, DeckID, Bet, IsStale)
};

// Worked out afresh from a time and not stored; the account keeps only the season's ID.
struct Season {
  int Id = 0;
  DateTime Start;
  DateTime Battle;
  DateTime End;
  std::vector<DateTime> CheckPoints;
};

Season SeasonAt(DateTime now) {
  // Days since the last Wednesday: 0 on a Wednesday, 6 on a Tuesday. The added 7 keeps the
  // remainder from going negative on days that come before Wednesday in the enum.
  const int sinceWednesday = (static_cast<int>(now.DayOfWeek()) - static_cast<int>(DayOfWeek::Wednesday) + 7) % 7;
  Season season;
  season.Start = now.Date().AddDays(-sinceWednesday);
  season.Battle = season.Start.AddDays(kSignUpDays);
  season.End = season.Start.AddDays(kSeasonDays);
  // The anchor date is itself a Wednesday, so the difference is a whole number of weeks. The
  // anchor's week is season 1, and a start 14 days later gives season 3.
  season.Id = static_cast<int>((season.Start - DateTime(2026, 1, 7)).TotalDays() / kSeasonDays) + 1;
  // Days 1 to 6 give six checkpoints, Thursday to Tuesday; the sign-up day has none.
  for (int day = kSignUpDays; day < kSeasonDays; ++day)
    season.CheckPoints.push_back(season.Start.AddDays(day).AddHours(kCheckPointHour));
  return season;
}

bool IsSigningUp(const Season& season, DateTime now) { return now < season.Battle; }

int CheckPointsBy(const Season& season, DateTime time) {
  // A checkpoint counts from its exact moment on, so at 23:00:00 it has already passed.
  return static_cast<int>(std::ranges::count_if(season.CheckPoints, [&](DateTime point) { return point <= time; }));
}

// A contestant's points after some checkpoints: each climbs at a pace of its own, which the season reshuffles.
int ContestantPoints(int seasonId, int index, int checkPoints) {
  // The pace lies between 12 and 56. As 37 and 45 share no factor, the 19 contestants of a season
  // all differ in pace. Index 0 in season 1 gains 12 + 11 = 23 a checkpoint, so 69 after three.
  // Nothing is stored: the same season, index and count give the same points again.
  const int pace = 12 + (index * 37 + seasonId * 11) % 45;
  return pace * checkPoints;
}

std::vector<int> RankPoints(int contestLv) {
  // Ranks 1 to 20: the first places gain, the last lose, and higher levels lose sooner.
  std::vector<int> points;
  // At level 0, rank 1 gains 55, rank 12 gains nothing and rank 20 loses 40. At level 4, rank 1
  // gains 51, rank 7 already loses 3 and rank 20 loses 120.
  for (int rank = 1; rank <= kContestants + 1; ++rank) points.push_back(60 - rank * (5 + contestLv));
  return points;
}

int TrophiesOfLv(int contestLv) {
  // Indexed by level, so it needs one entry for each level up to kMaxContestLv.
  static constexpr int kTrophies[] = {0, 100, 250, 450, 700};
  return At(kTrophies, contestLv);
}

std::vector<RankingAwardDefine> RankAwardsOfLv(int contestLv) {
  const int scale = contestLv + 1;
  const auto coins = [](int amount) { return MakeAward(CommonAwardType::HonorCoin, 0, amount); };
  // The ranges must cover ranks 1 to 20 without a gap, because EndSeason looks the final rank up
  // in them and a rank outside would earn 0 coins. Level 2 pays 300 * 3 = 900 for first place.
  return {{.StartRank = 1, .EndRank = 1, .Awards = {coins(300 * scale)}},
          {.StartRank = 2, .EndRank = 3, .Awards = {coins(200 * scale)}},
          {.StartRank = 4, .EndRank = 10, .Awards = {coins(120 * scale)}},
          {.StartRank = 11, .EndRank = kContestants + 1, .Awards = {coins(50 * scale)}}};
}

// Climbs while the next level's threshold is met: 449 trophies give level 2, 450 give level 3. The
// bound on the level keeps the lookup inside the table.
int LvOfTrophies(int trophies) {
  int level = 0;
  while (level < kMaxContestLv && trophies >= TrophiesOfLv(level + 1)) ++level;
  return level;
}

// Highest first; equal points share a rank.
std::vector<ContestBattleRankingBoard> Board(Account& account, const ContestStanding& standing, int seasonId,
                                             int checkPoints, int ownPoints) {
  std::vector<ContestBattleRankingBoard> board;
  for (int index = 0; index < kContestants; ++index) {
    // The index stays below 100, so the tags are distinct across contestants and seasons: index 7
    // of season 3 is CT307.
    board.push_back({.PlayerName = kNames[index],
                     .PlayerTag = "CT" + std::to_string(seasonId * 100 + index),
                     .AvatarID = At(kStartingHeroes, index % Count(kStartingHeroes)) * 100,
                     .Points = ContestantPoints(seasonId, index, checkPoints),
                     .BattleCount = checkPoints * (1 + index % 4)});
  }
  // The player's row is added whatever the points, so RankOf can find it by tag on any board made
  // here.
  board.push_back({.PlayerName = account.State<Profile>().Name,
                   .PlayerTag = account.Tag(),
                   .AvatarID = account.State<Profile>().AvatarID,
                   .Points = ownPoints,
                   .BattleCount = standing.BattleCount});
  // Stable, so the player, added last, is listed below a contestant with equal points, though both
  // get the same rank.
  std::ranges::stable_sort(board, std::greater{}, &ContestBattleRankingBoard::Points);
  for (int index = 0; index < Count(board); ++index) {
    // Points of 90, 70, 70 and 40 get ranks 1, 2, 2 and 4. It reads the rank of the row above, so
    // it needs the sorted order and has to run from the top.
    board[index].Rank = index > 0 && board[index].Points == board[index - 1].Points ? board[index - 1].Rank : index + 1;
  }
  return board;
}

int RankOf(const Account& account, const std::vector<ContestBattleRankingBoard>& board) {
  const auto* own = FindBy(board, &ContestBattleRankingBoard::PlayerTag, account.Tag());
  return own ? own->Rank : 0;
}

// Lands what the battles banked at each checkpoint that has passed.
void PassCheckPoints(ContestStanding& standing, const Season& season, DateTime now) {
  const int passed = CheckPointsBy(season, now);
  // Nothing new has passed, so the bank stays open. This makes repeated calls harmless.
  if (passed <= standing.CheckPointsPassed) return;
  standing.CheckPointsPassed = passed;
  // The whole bank lands at once, even when several checkpoints have gone by. A win that banked 25
  // on Thursday evening, looked at on Saturday noon, adds 25 once and sets the count to 2. That
  // holds because battles are banked only after Standing has landed what came before.
  standing.Points += standing.BankedPoints;
  standing.LastCheckPointInfo = {.BattleCount = standing.BankedBattles, .AddedPoints = standing.BankedPoints};
  standing.BankedPoints = standing.BankedBattles = 0;
}

void EndSeason(Account& account, ContestStanding& standing, const Season& ended) {
  // The last points have to land before the final board is drawn up, or the player would be ranked
  // without them.
  PassCheckPoints(standing, ended, ended.End);
  if (standing.IsRegistered) {
    const auto board = Board(account, standing, ended.Id, Count(ended.CheckPoints), standing.Points);
    const int rank = RankOf(account, board);
    const std::vector<int> points = RankPoints(standing.ContestLv);
    // Rank 1 is entry 0. The player's own row is on the board, so the rank is at least 1 here.
    const int change = At(points, std::min(rank, Count(points)) - 1);
    AwardDefine rankReward = MakeAward(CommonAwardType::HonorCoin, 0, 0);
    // Uses the level that the season was played at, so this and the rank points must come before
    // ContestLv changes below.
    for (const RankingAwardDefine& range : RankAwardsOfLv(standing.ContestLv)) {
      if (range.StartRank <= rank && rank <= range.EndRank) rankReward = range.Awards.front();
    }
    // At level 0 with 40 trophies, rank 3 gains 60 - 15 = 45 and leads to 85. That stays level 0
    // and pays 200 coins for the rank and 85 / 2 + 20 = 62 for the trophies. Losses stop at zero.
    standing.Trophies = std::max(0, standing.Trophies + change);
    standing.ContestLv = LvOfTrophies(standing.Trophies);
    // Replaces a reward that still waits, which keeps the list at one entry at most.
    standing.Pending = {{rankReward, MakeAward(CommonAwardType::HonorCoin, 0, standing.Trophies / 2 + 20)}};
    standing.LastSeasonBoard = board;
    standing.LastSeasonRank = rank;
  }
  // Sign-up counts for one season only. Trophies, the level, the last board and the pending reward
  // stay.
  standing.IsRegistered = false;
  standing.Points = standing.BattleCount = standing.BankedPoints = standing.BankedBattles = 0;
  standing.CheckPointsPassed = 0;
  standing.LastCheckPointInfo = {};
}

// The account's standing in the season of now, with what has passed since the last look settled.
ContestStanding& Standing(Account& account, Season& season) {
  const DateTime now = account.Now();
  // The caller's season is filled here, so both sides work with the same one.
  season = SeasonAt(now);
  ContestStanding& standing = account.State<ContestStanding>();
  if (standing.SeasonID != 0 && standing.SeasonID < season.Id) {
    EndSeason(account, standing, SeasonAt(season.Start.AddDays(-1)));
    if (standing.SeasonID < season.Id - 1) EndSeason(account, standing, season);  // Missed whole seasons.
  }
  standing.SeasonID = season.Id;
  // Must follow the closing of the old season: that sets the checkpoint count back to 0, while a
  // leftover 6 would keep the new season's points from landing.
  PassCheckPoints(standing, season, now);
  return standing;
}

ContestBattleSeasonInfo SeasonInfoOf(const Season& season, DateTime now, bool isStale) {
  std::vector<std::string> checkPoints;
  for (DateTime point : season.CheckPoints) checkPoints.push_back(TimeText(point));
  ContestBattleSeasonInfo info{
      .SeasonID = season.Id,
      .State = IsSigningUp(season, now) ? ContestBattleSeasonState::Rest : ContestBattleSeasonState::InBattle,
      .StartTime = TimeText(season.Start),
      .BattleTime = TimeText(season.Battle),
      .CheckPoints = checkPoints,
      .EndTime = TimeText(season.End)};
  // Changes only the times sent out; the season that the rest of the code goes by stays as it is.
  if (isStale) info.BattleTime = info.EndTime = TimeText(now.AddSeconds(-60));
  return info;
}

ContestBattleRegisterState RegisterStateOf(const ContestStanding& standing) {
  return standing.IsRegistered ? ContestBattleRegisterState::RegisteredAndJoined
                               : ContestBattleRegisterState::NotRegisterYet;
}

GetPlayerContestBattleStateResultPackage GetState(Account& account, const GetPlayerContestBattleStatePackage& request) {
  Season season;
  // Called whatever the request asks for, since the board and the last checkpoint below depend on
  // it.
  ContestStanding& standing = Standing(account, season);
  const DateTime now = account.Now();
  GetPlayerContestBattleStateResultPackage answer;
  if (request.GetSeasonInfo) answer.SeasonInfo = SeasonInfoOf(season, now, standing.IsStale);
  if (request.GetRegisterInfo) {
    answer.RegisterInfo = {standing.ContestLv, standing.Trophies, RegisterStateOf(standing)};
  }
  // On the sign-up day the last final board is shown. After that, an unregistered player gets no
  // board and no rank.
  if (IsSigningUp(season, now)) {
    answer.RankingBoard = standing.LastSeasonBoard;
    answer.SelfRank = standing.LastSeasonRank;
  } else if (standing.IsRegistered) {
    // Contestants and player are taken at the same checkpoint, so points banked since then do not
    // show yet.
    answer.RankingBoard = Board(account, standing, season.Id, standing.CheckPointsPassed, standing.Points);
    answer.SelfRank = RankOf(account, answer.RankingBoard);
  }
  answer.DeckSetting.BoostArcanes = {
      {ArcaneIDType::Heal, 8}, {ArcaneIDType::AddShield, 8}, {ArcaneIDType::IncAllHeroAtk, 7}};
  answer.LastCheckPointInfo = standing.LastCheckPointInfo;
  return answer;
}

RegisterContestBattleResultPackage Register(Account& account) {
  Season season;
  ContestStanding& standing = Standing(account, season);
  if (!IsSigningUp(season, account.Now())) throw Refusal(ContestResult::kNotSigningUp);
  if (account.State<ArenaStanding>().Rank < kMinArenaRank) throw Refusal(ContestResult::kRankTooLow);
  // Signing up twice leaves the standing as it was.
  standing.IsRegistered = true;
  return {.Result = CallResult::kSuccess, .RegisterState = RegisterStateOf(standing)};
}

HasContestBattlePendingRewardResultPackage HasPendingReward(Account& account) {
  Season season;
  const ContestStanding& standing = Standing(account, season);
  // Asking is not an error, so this answers with a code where the claim refuses. It leaves the
  // reward in place.
  if (standing.Pending.empty()) return {.Result = ContestResult::kNothingWaits};
  return {.Result = CallResult::kSuccess,
          .RankReward = standing.Pending.front().RankReward,
          .TrophiesReward = standing.Pending.front().TrophiesReward};
}

ClaimContestBattlePendingRewardResultPackage ClaimPendingReward(Account& account) {
  Season season;
  ContestStanding& standing = Standing(account, season);
  if (standing.Pending.empty()) throw Refusal(ContestResult::kNothingWaits);
  // Copied, because clearing the list destroys the entry. The list is emptied before the grant, so
  // the reward cannot be claimed a second time.
  const PendingContestReward reward = standing.Pending.front();
  standing.Pending.clear();
  GrantAwards(account, {reward.RankReward, reward.TrophiesReward});
  return {.Result = CallResult::kSuccess, .FinalHonorCoin = account.State<Wallet>().Balance(CurrencyType::HonorCoin)};
}

bool IsOpenHour(DateTime now) {
  return std::ranges::any_of(kOpenings, [&](const ContestBattleOpeningDuration& opening) {
    // The end hour is outside: with 10 to 14, 13:59 is open and 14:00 is closed.
    return opening.Start <= now.Hour() && now.Hour() < opening.End;
  });
}

JoinError CheckJoin(Account& account, const JoinContestBattleSendPacket& request) {
  // Forgets an earlier join first, so that a refusal below does not leave an old deck for
  // OnBattleFinished to count.
  account.State<ContestStanding>().DeckID = -1;
  Season season;
  ContestStanding& standing = Standing(account, season);
  const DateTime now = account.Now();
  // The bet is an index, not an amount: level 2 may use 0 to 2, which are stakes of 10 to 30.
  if (!standing.IsRegistered || IsSigningUp(season, now) || !HasIndex(kBets, request.Bet) ||
      request.Bet > standing.ContestLv)
    return JoinError::Unexpected;
  if (!IsOpenHour(now)) return JoinError::OutsideOpenHours;
  try {
    if (CoolingDeckOpenTime(account, CoolingDeckType::ContestBattle, request.DeckID) > now) {
      return JoinError::DeckNotReady;
    }
  } catch (const Refusal&) {
    return JoinError::DeckNotReady;  // No such deck.
  }
  // Noted only once the checks above have passed; OnBattleFinished reads both back when the battle
  // ends.
  standing.DeckID = request.DeckID;
  standing.Bet = request.Bet;
  return JoinError::None;
}

// Against whoever else looks for a contest battle, else a made-up contestant.
void JoinContest(Realm& realm, Socket& socket, const JoinContestBattleSendPacket& request) {
  MatchServer& matches = realm.Memory<MatchServer>();
  Account* account = realm.FindAccount(request.PlayerID);
  // An unknown player is refused here, so the steps below, which run only without a refusal, may
  // use the account pointer.
  JoinError refusal = account ? CheckJoin(*account, request) : JoinError::Unexpected;
  std::optional<BattleDeck> deck;
  // With the contest team that the join names, which is also the deck whose slots must be full.
  if (refusal == JoinError::None)
    deck = GetBattleDeck(*account, GetCoolingDeck(*account, CoolingDeckType::ContestBattle, request.DeckID));
  // Asked last and only if nothing has failed, so that the first reason found is the one sent
  // back.
  if (refusal == JoinError::None) refusal = matches.Admit(socket, request.PlayerID, BattleRoomMode::NormalMode, deck);
  if (refusal != JoinError::None) {
    const int code = static_cast<int>(refusal);
    Send(socket,
         JoinMatchResultPacket{
             .PlayerID = request.PlayerID, .Result = code, .Reason = Format("Contest join refused: {0}", code)});
    return;
  }
  matches.Search(socket, {.GameMode = GameMode::ContestMode, .RoomMode = BattleRoomMode{-1}}, deck);
}

// A win banks the stake and a bonus, a loss takes the stake; either way the deck rests.
void OnBattleFinished(Account& account, const BattleFinished& finished) {
  if (finished.Battle.Setup.GameMode != GameMode::ContestMode) return;
  Season season;
  // Settles the clock before the new points are banked, so they wait for the next checkpoint
  // instead of landing with an earlier one.
  ContestStanding& standing = Standing(account, season);
  // No contest join is noted for this account, so there is no stake to settle.
  if (standing.DeckID < 0) return;
  const int stake = At(kBets, standing.Bet);
  const BattleResult result = finished.Battle.ResultOf(finished.PlayerIndex);
  // With a stake of 30, a win banks 45, a loss banks -30 and any other result 0.
  const int points = result == BattleResult::Win ? stake + kWinBonus : result == BattleResult::Lose ? -stake : 0;
  standing.BankedPoints += points;
  ++standing.BankedBattles;
  ++standing.BattleCount;
  // The deck rests for 30 minutes, and CheckJoin turns it down until then.
  RestCoolingDeck(account, CoolingDeckType::ContestBattle, standing.DeckID,
                  account.Now().AddSeconds(kBattleRestSeconds));
  // Closes the join, so the same stake is not settled twice.
  standing.DeckID = -1;
  for (ClaimBattleAwardResultPackage& award : account.State<BattleTally>().Unclaimed) award.Trophy = points;
}

const Feature kContest([](Routes& routes) {
  routes.On<GetContestBattleOpeningDefineCommand>(
      [](Account&) { return GetContestBattleOpeningDefineResultPackage{kOpenings}; });
  routes.On<GetContestBattleBetDefineCommand>([](Account&) { return GetContestBattleBetDefineResultPackage{kBets}; });
  routes.On<GetContestBattleGroupRankPointDefineCommand>([](Account&) {
    GetContestBattleGroupRankPointDefineResultPackage answer;
    for (int level = 0; level <= kMaxContestLv; ++level) answer.RankPointDefines.push_back({level, RankPoints(level)});
    return answer;
  });
  routes.On<GetContestBattleRankingAwardDefineCommand>([](Account&) {
    GetContestBattleRankingAwardDefineResultPackage answer;
    // The sets go out unsorted, and each carries its level, which is what tells them apart.
    for (const int level : {1, 3, 0, 4, 2})
      answer.ContestSets.push_back({level, TrophiesOfLv(level), RankAwardsOfLv(level)});
    return answer;
  });
  routes.On<GetPlayerContestBattleStateCommand>(GetState);
  routes.On<RegisterContestBattleCommand>(Register);
  routes.On<HasContestBattlePendingRewardCommand>(HasPendingReward);
  routes.On<ClaimContestBattlePendingRewardCommand>(ClaimPendingReward);
  routes.OnEvent<BattleFinished>(OnBattleFinished);
  routes.OnFrame<JoinContestBattleSendPacket>(JoinContestBattleSendPacket::kHeader, JoinContest);
  routes.AccountState("contest-stale", [](Account& account) { account.State<ContestStanding>().IsStale = true; });
  // server contest-trophies N: a contest level that follows.
  routes.ScriptCommand("contest-trophies", [](Account& account, const Words& words) {
    Season season;
    // A season that has ended is closed with the old trophies first; otherwise its result would be
    // added to the new number.
    ContestStanding& standing = Standing(account, season);
    standing.Trophies = ParseInt(At(words, 0));
    standing.ContestLv = LvOfTrophies(standing.Trophies);
  });
});

}  // namespace
}  // namespace zandrel::devserver
