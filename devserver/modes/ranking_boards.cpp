// The arena's ranking boards: every account and a standing population of computer players, on the boards into which
// the season's end ranks them (elite or novice, and the local board of their area). Last season's boards are a
// snapshot taken when it ended, and its end mails each account the awards of its bands. The guild board holds the
// guilds that a script seeds, until guilds exist, and each of them answers for its page with computer players.
//
//   server guilds 12              twelve guilds on the guild board
#include "devserver/modes/ranking_boards.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "devserver/app/accounts.h"
#include "devserver/core/routes.h"
#include "devserver/heroes/heroes.h"
#include "devserver/modes/arena.h"
#include "devserver/modes/seasons.h"
#include "devserver/social/mail.h"
#include "devserver/store/chests.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "heroes/model/hero_ids.h"
#include "net/protocols/account/profile.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/guild/lookup.h"
#include "net/protocols/lobby/login_data.h"
#include "net/protocols/modes/ranking_boards.h"

namespace zandrel::devserver {
namespace {

constexpr int kBoardSize = 100;
constexpr int kNotOnBoard = -1;
constexpr int kPlayerArea = 1;
constexpr int kAreas = 3;
constexpr int kComputers = 240;
constexpr int kMostComputerTrophies = 4800;
constexpr unsigned kPopulationSeed = 20260610;
constexpr int kBadges = 12;

struct Entry {
  TopPlayers Player;
  bool IsNovice = false;
  int Area = kPlayerArea;
};

// Names that the computer players go by, put together from two halves.
const std::vector<std::string> kFirstHalves = {"Bran", "Ast", "Mor", "Kel", "Vyn", "Tor", "Ysa", "Gar",
                                               "Lio",  "Fen", "Rho", "Sel", "Dra", "Ulf", "Cor", "Nim"};
const std::vector<std::string> kSecondHalves = {"noch", "rid", "wen", "dric", "ara", "vald", "mir",  "eth",
                                                "ka",   "ulf", "ina", "gorn", "is",  "ric",  "elle", "dan"};

// Built once, the same on every run.
struct Population {
  Population() {
    std::mt19937 random(kPopulationSeed);
    for (int index = 0; index < kComputers; ++index) {
      const int trophies = static_cast<int>(random() % kMostComputerTrophies);
      const int heroId = At(kStartingHeroes, static_cast<int>(random() % kStartingHeroes.size()));
      const std::string name = At(kFirstHalves, index % Count(kFirstHalves)) +
                               At(kSecondHalves, (index / Count(kFirstHalves) + index) % Count(kSecondHalves));
      Computers.push_back({.Player = {.Name = name,
                                      .AvatarID = HeroSkinIDConverter::GetDefaultAvatarID(heroId),
                                      .Trophies = trophies,
                                      .PlayerTag = Format("AI{0}", index)},
                           .IsNovice = trophies < kNoviceTrophies,
                           .Area = 1 + index % kAreas});
    }
  }
  std::vector<Entry> Computers;
};

Entry EntryOf(Account& account) {
  const Profile& profile = account.State<Profile>();
  return {.Player = {.Name = profile.Name,
                     .AvatarID = HeroSkinIDConverter::GetHeroAvatarID(profile.AvatarID,
                                                                      account.State<HeroCollection>().EquippedSkins),
                     .Trophies = account.State<ArenaStanding>().Trophies,
                     .PlayerTag = account.Tag()},
          .IsNovice = IsNovice(account),
          .Area = kPlayerArea};
}

bool IsOn(const Entry& entry, const std::string& boardName) {
  if (boardName == "Elite") return !entry.IsNovice;
  if (boardName == "Novice") return entry.IsNovice;
  return boardName == Format("Area{0}", entry.Area);
}

// The whole board, ranked; equal trophies keep the computers first, then the accounts, oldest first.
std::vector<TopPlayers> Rank(Realm& realm, const std::string& boardName) {
  std::vector<TopPlayers> board;
  for (const Entry& computer : realm.Memory<Population>().Computers) {
    if (IsOn(computer, boardName)) board.push_back(computer.Player);
  }
  for (Account* account : realm.Accounts()) {
    const Entry entry = EntryOf(*account);
    if (!entry.Player.Name.empty() && IsOn(entry, boardName)) board.push_back(entry.Player);
  }
  std::ranges::stable_sort(board, std::ranges::greater(), &TopPlayers::Trophies);
  for (int index = 0; index < Count(board); ++index) board[index].Rank = index + 1;
  return board;
}

GetArenaRankingBoardResultPackage TopOf(std::vector<TopPlayers> board, const std::string& tag) {
  const auto self = std::ranges::find(board, tag, &TopPlayers::PlayerTag);
  const int rank = self == board.end() ? kNotOnBoard : self->Rank;
  if (Count(board) > kBoardSize) board.resize(kBoardSize);
  return {.TopPlayers = std::move(board), .CurrentRank = rank};
}

std::vector<std::string> BoardNames() {
  std::vector<std::string> names{"Elite", "Novice"};
  for (int area = 1; area <= kAreas; ++area) names.push_back(Format("Area{0}", area));
  return names;
}

struct SnapshotBoard {
  std::string Name;
  std::vector<TopPlayers> Players;
  RECORD(Name, Players)
};

// The boards as the season that `SeasonId` names ended, whole.
struct LastSeasonBoards {
  int SeasonId = 0;
  std::vector<SnapshotBoard> Boards;
  RECORD(SeasonId, Boards)
};

void TakeSnapshot(Realm& realm, const SeasonEnded& ended) {
  LastSeasonBoards& last = realm.State<LastSeasonBoards>();
  if (last.SeasonId == ended.SeasonId) return;
  last = {.SeasonId = ended.SeasonId};
  for (const std::string& name : BoardNames()) last.Boards.push_back({name, Rank(realm, name)});
}

GetArenaRankingBoardResultPackage GetBoard(Account& account, const GetArenaRankingBoardPackage& request) {
  return TopOf(Rank(account.GetRealm(), request.BoardType), account.Tag());
}

GetLastSeasonArenaRankingBoardResultPackage GetLastSeasonBoard(Account& account,
                                                               const GetLastSeasonArenaRankingBoardPackage& request) {
  const LastSeasonBoards& last = account.GetRealm().State<LastSeasonBoards>();
  const SnapshotBoard* board = FindBy(last.Boards, &SnapshotBoard::Name, request.BoardType);
  return board ? TopOf(board->Players, account.Tag()) : GetArenaRankingBoardResultPackage{.CurrentRank = kNotOnBoard};
}

// The note below a board's bands, by the language code that the client sends; English where it sends another.
std::string RewardNote(std::string_view lang) {
  static const std::map<std::string, std::string, std::less<>> kNotes{
      {"EN", "Rewards reach your mailbox when the season ends.\\nTrophies above 5000 go back to 5000."},
      {"TW", "賽季結束時，獎勵將寄到你的信箱。\\n超過 5000 的獎盃將回到 5000。"},
      {"CN", "赛季结束时，奖励将寄到你的邮箱。\\n超过 5000 的奖杯将回到 5000。"},
      {"VN", "Phần thưởng được gửi vào hộp thư khi mùa kết thúc.\\nCúp trên 5000 sẽ trở về 5000."},
      {"MY", "Ganjaran dihantar ke peti mel anda apabila musim tamat.\\nTrofi melebihi 5000 kembali ke 5000."},
      {"ID", "Hadiah dikirim ke kotak suratmu saat musim berakhir.\\nTrofi di atas 5000 kembali ke 5000."},
      {"JP", "報酬はシーズン終了時にメールボックスに届きます。\\n5000を超えたトロフィーは5000に戻ります。"},
      {"TH", "รางวัลจะส่งถึงกล่องจดหมายเมื่อจบฤดูกาล\\nถ้วยรางวัลที่เกิน 5000 จะกลับเป็น 5000"}};
  const auto note = kNotes.find(lang);
  return note != kNotes.end() ? note->second : kNotes.at("EN");
}

// What each band of a board earns when the season ends.
RankingBoardAwardDefine RewardsOf(Realm& realm, const std::string& name, const std::vector<int>& bandEnds) {
  const int goldChest = realm.Memory<ChestCatalog>().Chest(ChestName::Gold, 1).Id;
  RankingBoardAwardDefine board{.Name = name};
  int start = 1;
  for (const int end : bandEnds) {
    const int weight = Count(bandEnds) - Count(board.Awards);
    board.Awards.push_back({.StartRank = start,
                            .EndRank = end,
                            .Awards = {{static_cast<int>(CommonAwardType::Diamond), 0, 50 * weight},
                                       {static_cast<int>(CommonAwardType::Credit), 0, 1000 * weight}}});
    if (end <= 3) board.Awards.back().Awards.push_back({static_cast<int>(CommonAwardType::Chest), goldChest, 1});
    start = end + 1;
  }
  return board;
}

// Each board's bands: the elite's, the novices' and the local boards'.
RankingBoardAwardDefine RewardsOf(Realm& realm, const std::string& name) {
  if (name == "Elite") return RewardsOf(realm, name, {1, 2, 3, 10, 50, 100});
  if (name == "Novice") return RewardsOf(realm, name, {1, 2, 3, 10, 100});
  return RewardsOf(realm, name, {1, 2, 3, 20});
}

GetAllRankingAwardDefineResultPackage GetAllRewards(Account& account, const GetAllRankingAwardDefinePackage& request) {
  Realm& realm = account.GetRealm();
  GetAllRankingAwardDefineResultPackage answer{.Boards = {RewardsOf(realm, "Elite"), RewardsOf(realm, "Novice"),
                                                          RewardsOf(realm, Format("Area{0}", request.Area))},
                                               .EndTime = TimeText(SeasonAt(account.Now()).End)};
  for (RankingBoardAwardDefine& board : answer.Boards) board.Description = RewardNote(request.Lang);
  return answer;
}

GetSeasonRankingAwardDefineResultPackage GetSeasonRewards(Account& account,
                                                          const GetSeasonRankingAwardDefinePackage& request) {
  RankingBoardAwardDefine elite = RewardsOf(account.GetRealm(), "Elite");
  return {.Awards = elite.Awards,
          .Description = RewardNote(request.Lang),
          .EndTime = TimeText(SeasonAt(account.Now()).End)};
}

struct SeededGuilds {
  std::vector<GuildRankingData> Board;
  RECORD(Board)
};

// server guilds COUNT
void SeedGuilds(Realm& realm, const Words& words) {
  const int count = ParseInt(At(words, 0));
  SeededGuilds& guilds = realm.State<SeededGuilds>();
  guilds.Board.clear();
  for (int index = 0; index < count; ++index) {
    guilds.Board.push_back({.GuildTag = Format("G{0}", index + 1),
                            .BadgeID = 1 + index % kBadges,
                            .Name = At(kFirstHalves, index % Count(kFirstHalves)) + " Keep",
                            .Rank = index + 1,
                            .Score = 60000 - index * 2150});
  }
}

// A seeded guild's page, as the guild server answers a guild's: the name, badge and trophies of its row, open to all,
// and for members the computer players that fall to it in turn, its leader the one of most trophies, each last seen
// an hour or so before the next. A guild of the realm's own has answered already.
void AnswerSeededGuild(Realm& realm, const GetGuildIdentityPackage& request, GetGuildIdentityResultPackage& answer) {
  constexpr int kMostMembers = 50;
  constexpr double kMinutesApart = 67;
  if (answer.Result == CallResult::kSuccess) return;
  const std::vector<GuildRankingData>& board = realm.State<SeededGuilds>().Board;
  const auto seeded = std::ranges::find(board, request.GuildTag, &GuildRankingData::GuildTag);
  if (seeded == board.end()) return;
  const std::vector<Entry>& computers = realm.Memory<Population>().Computers;
  std::vector<TopPlayers> members;
  for (int index = static_cast<int>(seeded - board.begin()); index < Count(computers) && Count(members) < kMostMembers;
       index += Count(board)) {
    members.push_back(At(computers, index).Player);
  }
  std::ranges::stable_sort(members, std::ranges::greater(), &TopPlayers::Trophies);
  zandrel::Membership membership;
  for (int index = 0; index < Count(members); ++index) {
    const TopPlayers& player = At(members, index);
    membership.Members[player.PlayerTag] = {
        .Name = player.Name,
        .AvatarID = player.AvatarID,
        .PlayerTag = player.PlayerTag,
        .Role = index == 0 ? GuildMemberRole::RoleLeader : GuildMemberRole::RoleMember,
        .Trophies = player.Trophies,
        .LastLoginTime = TimeText(realm.Now() - TimeSpan::FromMinutes(kMinutesApart * index))};
  }
  answer = {.Result = CallResult::kSuccess,
            .Identity = GuildIdentity{.Name = seeded->Name,
                                      .BadgeID = seeded->BadgeID,
                                      .Membership = Count(members),
                                      .GuildTrophies = seeded->Score,
                                      .RequiredPlayerLv = 1,
                                      .GuildTag = seeded->GuildTag},
            .Membership = std::move(membership)};
}

// The last season an account was paid for, so that its end pays once.
struct SeasonAwardsPaid {
  int SeasonId = 0;
  RECORD(SeasonId)
};

// A season's end mails the account the awards of its band on each board that it ended on.
void EndSeason(Account& account, const SeasonEnded& ended) {
  Realm& realm = account.GetRealm();
  TakeSnapshot(realm, ended);
  SeasonAwardsPaid& paid = account.State<SeasonAwardsPaid>();
  if (paid.SeasonId >= ended.SeasonId) return;
  paid.SeasonId = ended.SeasonId;
  for (const SnapshotBoard& board : realm.State<LastSeasonBoards>().Boards) {
    const TopPlayers* self = FindBy(board.Players, &TopPlayers::PlayerTag, account.Tag());
    if (!self) continue;
    const RankingBoardAwardDefine rewards = RewardsOf(realm, board.Name);
    for (const RankingAwardDefine& band : rewards.Awards) {
      if (self->Rank < band.StartRank || self->Rank > band.EndRank) continue;
      for (const AwardDefine& award : band.Awards) PutMail(account, "season", award);
    }
  }
}

// A computer player's identity card, as an account's is packed (18 fields separated by "|"), of what its board entry
// holds: its trophies, the rank that they reach, its hero at the head of a new account's deck, and no battle recorded.
// An account of that code has answered already.
void AnswerComputersCard(Realm& realm, GetPlayerIdentityInfoResultPackage& answer) {
  if (!answer.PlayerName.empty()) return;
  const std::vector<Entry>& computers = realm.Memory<Population>().Computers;
  const auto computer = std::ranges::find(
      computers, answer.FriendCode, [](const Entry& entry) -> const std::string& { return entry.Player.PlayerTag; });
  if (computer == computers.end()) return;
  const TopPlayers& player = computer->Player;
  const int heroId = HeroSkinIDConverter::ConvertToHeroID(player.AvatarID);
  std::vector<std::string> deck{Format("{0}_1_0_0", player.AvatarID)};
  for (const int other : kStartingHeroes) {
    if (other != heroId) deck.push_back(Format("{0}_1_0_0", HeroSkinIDConverter::GetDefaultAvatarID(other)));
  }
  const int rank = realm.Memory<ArenaCatalog>().Ranks.ConvertTrophiesToRank(player.Trophies);
  const std::vector<std::string> fields{"1",
                                        Format("{0}", player.AvatarID),
                                        Format("{0}", rank),
                                        Format("{0}", player.Trophies),
                                        "0_0",
                                        Join(deck, "-"),
                                        "",
                                        "0",
                                        "0.00",
                                        Format("{0}", Count(kStartingHeroes)),
                                        "0",
                                        "0",
                                        "0",
                                        "0",
                                        Format("{0}", rank),
                                        Format("{0}", player.Trophies),
                                        "0",
                                        "0"};
  answer.PlayerName = player.Name;
  answer.IdentityPack = Join(fields, "|");
}

const Feature kRankingBoards([](Routes& routes) {
  routes.On<GetArenaRankingBoardCommand>(GetBoard);
  routes.On<GetLastSeasonArenaRankingBoardCommand>(GetLastSeasonBoard);
  routes.On<GetAllRankingAwardDefineCommand>(GetAllRewards);
  routes.On<GetSeasonRankingAwardDefineCommand>(GetSeasonRewards);
  // The realm's own guilds join them from the guild server's side.
  routes.On<GetGuildRankingBoardCommand>(
      [](Realm& realm) { return GetGuildRankingBoardResultPackage{realm.State<SeededGuilds>().Board}; });
  routes.Extend<GetLoginDataCommand>(
      [](Account&, GetLoginDataResultPackage& answer) { answer.ArenaInfo.Area = kPlayerArea; });
  routes.Extend<GetPlayerIdentityInfoCommand>(AnswerComputersCard);
  routes.Extend<GetGuildIdentityCommand>(AnswerSeededGuild);
  routes.OnEvent<SeasonEnded>(EndSeason);
  routes.ScriptCommand("guilds", SeedGuilds);
});

}  // namespace

int LastSeasonPlace(Account& account, const std::string& boardName) {
  const SnapshotBoard* board =
      FindBy(account.GetRealm().State<LastSeasonBoards>().Boards, &SnapshotBoard::Name, boardName);
  const TopPlayers* self = board ? FindBy(board->Players, &TopPlayers::PlayerTag, account.Tag()) : nullptr;
  return self ? self->Rank : kNotOnBoard;
}

}  // namespace zandrel::devserver
