// The guild war, as the guild server wages it: weekly seasons whose truce and war follow the clock, five areas of
// strongholds unlocked along their roads, battles against each stronghold's monster army, the damage that a member
// uploads, contributions, boards of the guild's group, and the pay for what a guild takes. The other guilds of the
// group are made up from the season; guild mates fight on their own through `server guild-war ...`.
#include "devserver/social/guild_war.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "boosts/model/rune_tables.h"
#include "devserver/app/accounts.h"
#include "devserver/app/wallet.h"
#include "devserver/battle/battle_awards.h"
#include "devserver/boosts/runes.h"
#include "devserver/core/routes.h"
#include "devserver/decks/cooling_decks.h"
#include "devserver/heroes/catalog.h"
#include "devserver/heroes/heroes.h"
#include "devserver/lobby/notices.h"
#include "devserver/modes/arena.h"
#include "devserver/rewards/awards.h"
#include "devserver/social/guilds.h"
#include "engine/base/checked.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "heroes/model/hero_ids.h"
#include "net/protocols/guild/war.h"
#include "net/protocols/guild/war_defines.h"
#include "net/protocols/guild/war_rankings.h"

namespace zandrel::devserver {
namespace {

// Area ids run from 0 to 4. The count is also the length of the cycle in which seasons walk
// through the areas, and the text tables below need as many area names in each language.
constexpr int kAreaCount = 5;
constexpr int kStrongholdsPerArea = 5;
constexpr int kSeasonDays = 7;
constexpr int kTruceDays = 2;
// The id shown for the season of index 0. A season before the epoch has a negative index, so index
// -1 goes by 99.
constexpr int kFirstSeasonId = 100;
// HoldResult sets this rest when a battle ends. ReJoin lifts it, and SettleLostBattle does so for
// a battle that the server lost.
constexpr int kTeamRestSeconds = 4 * 3600;
// Granted anew each season; once used up, ReJoin takes diamonds.
constexpr int kMaxFreeReChallenges = 1;
constexpr int kReChallengeDiamonds = 20;
constexpr int kGroupGuilds = 10;  // The own guild and nine made up.
// How many members a stronghold's damage board keeps; AddDamage cuts off the rest.
constexpr int kTopDamages = 5;
constexpr int kBattlesForReward = 30;  // As "GuildWarAttacksReaches_1" writes it.

// Seasons start on Tuesdays at midnight; the truce takes the first two days.
DateTime SeasonsEpoch() { return DateTime(2026, 6, 9); }

// The calendar of one week, worked out from the clock or from an index and never stored. What a
// guild did in that week is a GuildSeason, which keeps only the index and gets the dates back
// through SeasonOfIndex.
struct Season {
  int Index = 0;
  DateTime Start, BattleStart, End;
  int Id() const { return kFirstSeasonId + Index; }
  // The second modulo keeps the area in range for seasons before the epoch, where % gives a
  // negative result: index -1 gives -1, then 4, so area 4 comes before area 0.
  int AreaID() const { return ((Index % kAreaCount) + kAreaCount) % kAreaCount; }
  // Tests only the start of the war. That is enough for a season from SeasonAt, whose end is still
  // ahead of the given time; for an older season it stays true after the end.
  bool IsWar(DateTime now) const { return now >= BattleStart; }
};

// Finds the running season. Ten days after the epoch, 10 / 7 rounds down to index 1: the season
// starts on day 7, its war on day 9, and it ends on day 14, which already belongs to index 2.
Season SeasonAt(DateTime now) {
  const double days = (now - SeasonsEpoch()).TotalSeconds() / 86400.0;
  // Rounding down, not toward zero, matters before the epoch: half a day earlier gives -0.07,
  // which must become season -1 and not season 0.
  const int index = static_cast<int>(std::floor(days / kSeasonDays));
  const DateTime start = SeasonsEpoch().AddDays(static_cast<double>(index) * kSeasonDays);
  return {index, start, start.AddDays(kTruceDays), start.AddDays(kSeasonDays)};
}

// The same calendar for an index already known, so that a stored season can be dated long after it
// has ended.
Season SeasonOfIndex(int index) {
  const DateTime start = SeasonsEpoch().AddDays(static_cast<double>(index) * kSeasonDays);
  return {index, start, start.AddDays(kTruceDays), start.AddDays(kSeasonDays)};
}

// The areas: each id is 100 times the area's number plus the place on the map, as the area views place them.
int StrongholdIdOf(int areaId, int place) { return (areaId + 1) * 100 + place; }
// Undoes StrongholdIdOf together with AreaOfStronghold: 305 is place 5 of area 2. Places count
// from 1 and areas from 0, which is why table lookups by place subtract one.
int PlaceOf(int strongholdId) { return strongholdId % 100; }
// Ids below 100 give area -1, so an id from a client has to pass a check before it is used as an
// index.
int AreaOfStronghold(int strongholdId) { return strongholdId / 100 - 1; }

// Roads: the gate opens the two flanks, both lead to the keep, and the keep to the citadel.
std::vector<int> NextPlaces(int place) {
  // Either flank alone opens the keep, since AddDamage unlocks whatever the taken place leads to.
  // The citadel leads nowhere, and neither does a number that is no place.
  switch (place) {
    case 1:
      return {2, 3};
    case 2:
    case 3:
      return {4};
    case 4:
      return {5};
    default:
      return {};
  }
}

// The points to take each place in area 0, by place minus one. TakeScoreOf raises them for later
// areas.
constexpr int kTakeScores[kStrongholdsPerArea] = {3000, 4000, 4000, 6000, 9000};
constexpr StrongholdRankType kRanks[kStrongholdsPerArea] = {StrongholdRankType::Common, StrongholdRankType::Rare,
                                                            StrongholdRankType::Rare, StrongholdRankType::Epic,
                                                            StrongholdRankType::Legendary};
// A team takes its heroes from the front of this list, so MonsterTeamOf must not ask for more than
// it holds.
constexpr int kMonsterHeroes[] = {90001, 90002, 90003, 90004};

// Each area adds a quarter of the base score: the citadel of area 2, id 305, needs 9000 * 6 / 4 =
// 13500, and area 4 needs double the base. Multiplying first matters, as 6 / 4 alone would be cut
// to 1.
int TakeScoreOf(int strongholdId) {
  const int area = AreaOfStronghold(strongholdId);
  return At(kTakeScores, PlaceOf(strongholdId) - 1) * (4 + area) / 4;
}
// The most that one battle can count: 2500 in area 0, rising to 4500 in area 4. HoldResult applies
// it, while the full damage still decides the battle's rank.
int MaxBattleDamageOf(int areaId) { return 2500 + 500 * areaId; }
// The area alone does not prove an id: 100 and 106 both belong to area 0 but name no place, and
// would index the score and rank tables out of range.
bool IsStronghold(int areaId, int strongholdId) {
  return AreaOfStronghold(strongholdId) == areaId && PlaceOf(strongholdId) >= 1 &&
         PlaceOf(strongholdId) <= kStrongholdsPerArea;
}

// Builds the whole definition from the id, so the client's list, the enrolment, the award and the
// battle setup agree without a stored table. The id must name a real place. Id 305 gives area 2,
// the legendary rank, 13500 points and 500 credits for taking it.
StrongholdDefine DefineOf(int strongholdId) {
  const int place = PlaceOf(strongholdId);
  const int area = AreaOfStronghold(strongholdId);
  StrongholdDefine define{.AreaID = area,
                          .StrongholdID = strongholdId,
                          .Rank = At(kRanks, place - 1),
                          .DefaultUnlock = place == 1,
                          .MaxRound = 5,
                          .TakeScore = TakeScoreOf(strongholdId),
                          .MonsterTeamID = strongholdId,
                          .AwardType = static_cast<int>(CommonAwardType::Credit),
                          .AwardNumber = 100 * place};
  // Roads stay inside the area: 102 leads to 104. AddDamage follows this same list when the
  // stronghold falls.
  for (int next : NextPlaces(place)) define.NextStrongholds.push_back(StrongholdIdOf(area, next));
  // The flanks and the citadel carry runes: one for the attackers, one for the army.
  if (place == 2 || place == 5) define.StrongholdRuneDefine = {.OpponentRunes = {3}, .SelfRunes = {1}};
  // This flank helps the attackers only. PrepareStrongholdBattle gives SelfRunes to the player's
  // side and OpponentRunes to the monsters.
  if (place == 3) define.StrongholdRuneDefine = {.SelfRunes = {2}};
  return define;
}

// Lists an area in the order of its places; EnrolSeason makes the guild's holds in this order.
std::vector<StrongholdDefine> AreaDefines(int areaId) {
  std::vector<StrongholdDefine> defines;
  for (int place = 1; place <= kStrongholdsPerArea; ++place) defines.push_back(DefineOf(StrongholdIdOf(areaId, place)));
  return defines;
}

// Derives the army from the stronghold's id, which doubles as the team's id, so that DefineOf can
// point to it with no lookup. For 305 this gives four heroes of level 8, 4500 life and a shield of
// 500.
MonsterTeamListDefine MonsterTeamOf(int strongholdId) {
  const int place = PlaceOf(strongholdId);
  MonsterTeamListDefine team{.MonsterTeamID = strongholdId,
                             .ArcaneID = place == kStrongholdsPerArea ? ArcaneIDType::Heal : ArcaneIDType::AddShield,
                             .ArcaneLv = place,
                             .TeamHP = 2000 + 500 * place,
                             .TeamShield = 100 * place};
  // One level for the whole team, growing by one with each place and each area: 2 at the gate of
  // area 0, 10 at the citadel of area 4.
  const int level = 1 + place + AreaOfStronghold(strongholdId);
  // Two heroes at the gate, three at the first flank, four from there on. The limit of 4 is the
  // length of kMonsterHeroes.
  for (int index = 0; index < std::min(place + 1, 4); ++index)
    team.Heroes.push_back({At(kMonsterHeroes, index), level});
  return team;
}

// The server's texts, by the language code that the client sends.
constexpr std::string_view kFallbackLanguage = "EN";
using Texts = std::map<std::string, std::vector<std::string>, std::less<>>;

// Names by area id, so their order must follow the areas. The transparent std::less<> of Texts
// allows a lookup by string_view without building a string.
const Texts kAreaNames{
    {"TW", {"灰燼平原", "霜牙峽谷", "沉沒神殿", "赤鐵山脈", "虛空王座"}},
    {"EN", {"Ashen Plains", "Frostfang Gorge", "Sunken Temple", "Ironred Peaks", "Void Throne"}},
    {"CN", {"灰烬平原", "霜牙峡谷", "沉没神殿", "赤铁山脉", "虚空王座"}},
    {"VN", {"Bình Nguyên Tro Tàn", "Hẻm Nanh Băng", "Đền Chìm", "Dãy Núi Sắt Đỏ", "Ngai Hư Không"}},
    {"MY", {"Dataran Abu", "Gaung Taring Fros", "Kuil Tenggelam", "Puncak Besi Merah", "Takhta Hampa"}},
    {"ID", {"Dataran Abu", "Ngarai Taring Es", "Kuil Tenggelam", "Puncak Besi Merah", "Takhta Hampa"}},
    {"JP", {"灰の平原", "霜牙の峡谷", "沈んだ神殿", "赤鉄の山脈", "虚空の玉座"}},
    {"TH", {"ทุ่งเถ้าถ่าน", "หุบเขาเขี้ยวน้ำแข็ง", "วิหารจมน้ำ", "ยอดเขาเหล็กแดง", "บัลลังก์ความว่างเปล่า"}}};

// Names by place minus one: gate, two flanks, keep, citadel.
const Texts kPlaceNames{{"TW", {"前哨", "西塔", "東塔", "要塞", "王城"}},
                        {"EN", {"Outpost", "West Tower", "East Tower", "Keep", "Citadel"}},
                        {"CN", {"前哨", "西塔", "东塔", "要塞", "王城"}},
                        {"VN", {"Tiền Đồn", "Tháp Tây", "Tháp Đông", "Pháo Đài", "Thành Trì"}},
                        {"MY", {"Pos Depan", "Menara Barat", "Menara Timur", "Kubu", "Kota Raja"}},
                        {"ID", {"Pos Depan", "Menara Barat", "Menara Timur", "Benteng", "Kota Raja"}},
                        {"JP", {"前哨", "西の塔", "東の塔", "砦", "王城"}},
                        {"TH", {"ด่านหน้า", "หอตะวันตก", "หอตะวันออก", "ป้อม", "นครหลวง"}}};

// Rule 1 is the area's, rule 2 a stronghold's. "#" starts a rule, \n breaks a line, \c is a comma.
const Texts kRules{
    {"TW",
     {"休戰期間可整備四支公會隊伍。#開戰後\\c以冷卻隊伍挑戰據點的怪物軍團。#"
      "上傳的傷害會削減據點的剩餘分數。\\n分數歸零即占領據點。",
      "每場戰鬥的傷害有上限。#戰鬥後隊伍需要休息。"}},
    {"EN",
     {"During the truce\\c get your four guild teams ready.#In the war\\c each rested team fights a stronghold's "
      "monster army.#Uploaded damage lowers the stronghold's points.\\nAt zero the stronghold is taken.",
      "Each battle counts up to the area's damage cap.#A team rests after its battle."}},
    {"CN",
     {"休战期间可整备四支公会队伍。#开战后\\c以冷却队伍挑战据点的怪物军团。#"
      "上传的伤害会削减据点的剩余分数。\\n分数归零即占领据点。",
      "每场战斗的伤害有上限。#战斗后队伍需要休息。"}},
    {"VN",
     {"Trong thời gian đình chiến\\c hãy chuẩn bị bốn đội bang hội.#Khi chiến tranh\\c mỗi đội đã nghỉ đánh đạo "
      "quân quái vật của cứ điểm.#Sát thương tải lên làm giảm điểm cứ điểm.\\nVề không là chiếm được.",
      "Mỗi trận chỉ tính đến giới hạn sát thương.#Đội phải nghỉ sau trận đấu."}},
    {"MY",
     {"Semasa gencatan senjata\\c sediakan empat pasukan persatuan.#Semasa perang\\c setiap pasukan yang berehat "
      "melawan tentera raksasa kubu.#Kerosakan yang dimuat naik menurunkan mata kubu.\\nPada sifar kubu ditawan.",
      "Setiap pertempuran dikira hingga had kerosakan.#Pasukan berehat selepas bertempur."}},
    {"ID",
     {"Selama gencatan senjata\\c siapkan empat tim guild.#Saat perang\\c setiap tim yang sudah istirahat melawan "
      "pasukan monster benteng.#Kerusakan yang diunggah mengurangi poin benteng.\\nPada nol benteng direbut.",
      "Setiap pertarungan dihitung hingga batas kerusakan.#Tim beristirahat setelah bertarung."}},
    {"JP",
     {"休戦中に四つのギルドチームを準備しよう。#開戦後\\c休息したチームで拠点のモンスター軍団に挑む。#"
      "アップロードしたダメージが拠点の残りポイントを減らす。\\n0になると拠点を占領。",
      "一戦のダメージには上限がある。#戦闘後チームは休息が必要。"}},
    {"TH",
     {"ช่วงสงบศึก\\c เตรียมทีมกิลด์ทั้งสี่ให้พร้อม#เมื่อเปิดศึก\\c "
      "ทีมที่พักแล้วสู้กับกองทัพมอนสเตอร์ของฐานที่มั่น#ความเสียหายที่อัปโหลดจะลดแต้มของฐาน\\nเมื่อเหลือศูนย์ก็ยึดได้",
      "แต่ละการต่อสู้นับความเสียหายได้ไม่เกินเพดาน#ทีมต้องพักหลังการต่อสู้"}}};

// An unknown language gets the English texts. The fallback is read without a check, so a table
// passed here must have an "EN" entry. The result refers to the table itself and is not a copy.
const std::vector<std::string>& TextsOf(const Texts& texts, std::string_view lang) {
  const auto found = texts.find(lang);
  return found != texts.end() ? found->second : texts.find(kFallbackLanguage)->second;
}

// A stronghold's name from its area's, {0}, and its place's, {1}.
const std::map<std::string, std::string, std::less<>> kStrongholdNameOrders{
    {"TW", "{0}・{1}"}, {"EN", "{0} {1}"}, {"CN", "{0}・{1}"}, {"VN", "{1} {0}"},
    {"MY", "{1} {0}"},  {"ID", "{1} {0}"}, {"JP", "{0}・{1}"}, {"TH", "{1}แห่ง{0}"}};

// Joins the two names for one stronghold: 305 is "Sunken Temple Citadel" in English and "Thành Trì
// Đền Chìm" in Vietnamese.
std::string StrongholdNameOf(int strongholdId, std::string_view lang) {
  const std::string& area = At(TextsOf(kAreaNames, lang), AreaOfStronghold(strongholdId));
  const std::string& place = At(TextsOf(kPlaceNames, lang), PlaceOf(strongholdId) - 1);
  // Each language's own order: English puts the area first, as a name that qualifies the place; Vietnamese, Malay,
  // Indonesian and Thai put the place first, the area after it as its owner.
  const auto order = kStrongholdNameOrders.find(lang);
  // The order used for an unknown language is the English one, matching the English names that
  // TextsOf has chosen for it.
  return Format(order == kStrongholdNameOrders.end() ? "{0} {1}" : order->second, area, place);
}

// What a guild holds of one season.
struct Hold {
  // The stronghold's id, with the area in its hundreds.
  int ID = 0;
  // Goes from Lock to UnLock to Clear and never back: EnrolSeason sets the first state and
  // AddDamage moves it on.
  StrongholdStateType State = StrongholdStateType::Lock;
  // Points taken so far. AddDamage counts no more than what remains, so this stops at the
  // stronghold's take score.
  int Damage = 0;
  // One entry per member who has uploaded a battle here, largest contribution first. It holds
  // counted points only, so the sum of the entries matches Damage.
  std::vector<ContribRecord> Contribs;
  // The best single battle of each member, strongest first and at most kTopDamages long. It may
  // exceed the member's contribution, since the points a stronghold had left do not limit it.
  std::vector<PlayerDamage> Top;
  RECORD(ID, State, Damage, Contribs, Top)
};

// One guild's part in one season, found by its tag and season index. It stays after the season
// ends, for last season's views, for late uploads and for the enrolment that follows.
struct GuildSeason {
  std::string GuildTag;
  int SeasonIndex = 0;
  int AreaID = 0;
  // Carried over by EnrolSeason from the season before, or 1 when the guild missed it.
  int GroupLv = 1;
  // Decided once, at enrolment. While it is false, PrepareStrongholdBattle turns every battle of
  // the guild away.
  bool ReadyToFight = false;
  std::vector<Hold> Holds;
  // Counts uploaded battles, including those that dealt nothing or hit a stronghold already taken.
  // It breaks ties on the group's board.
  int BattleCount = 0;
  // Has a meaning only while IsFinished is true.
  DateTime FinishTime;
  bool IsFinished = false;
  bool IsSettled = false;  // Its rank told and paid.
  RECORD(GuildTag, SeasonIndex, AreaID, GroupLv, ReadyToFight, Holds, BattleCount, FinishTime, IsFinished, IsSettled)
};

// All guilds and seasons share one vector. Enrolling a guild may move its elements, so a reference
// or pointer to a GuildSeason must not be kept across a call that can enrol.
struct GuildWarRealm {
  std::vector<GuildSeason> Seasons;
  RECORD(Seasons)
};

// The player's own battle, held until it is uploaded or deleted, and the season whose war it was fought in (none for
// one held before the season was kept with it, which counts for the running season).
// A stronghold battle that has begun and not ended, with the damage of the rounds resolved so far. Saved, unlike the
// battle itself, so that a battle lost with the server's memory still counts.
struct BattleUnderway {
  int AreaID = 0;
  int StrongholdID = 0;
  int DeckID = 0;
  // The index of the season, not the id that the client sees.
  int Season = 0;
  // The total so far, which RecordRound overwrites after a round. It is 0 until the first round is
  // resolved.
  int Damage = 0;
  RECORD(AreaID, StrongholdID, DeckID, Season, Damage)
};

// The course of one player's battle. PrepareStrongholdBattle fills Underway, RecordRound updates
// it, and HoldResult turns it into Held, either at the battle's end or after the server lost it.
// Upload, DeleteHeld and ReJoin then empty Held. A lost battle may wait in Underway while an older
// result is still held.
struct WarStanding {
  std::optional<StrongholdBattleResult> Held;
  std::optional<int> HeldSeason;
  // Valid only for the season in FreeReChallengeSeason. In another season the count is stale and
  // is read as none used.
  int FreeReChallengesUsed = 0;
  int FreeReChallengeSeason = -1;
  bool MayFightAgain = false;  // A re-join has lifted the rest of the held battle's team.
  std::optional<BattleUnderway> Underway;
  bool IsHeldLost = false;  // The held battle was lost to the server before its end.
  RECORD(Held, HeldSeason, FreeReChallengesUsed, FreeReChallengeSeason, MayFightAgain, Underway, IsHeldLost)

  void Drop() {
    // Clears what belongs to the held battle only. The count of free re-challenges has to survive,
    // or dropping a result would hand the free one back; Underway survives too, as it may hold a
    // later battle.
    Held.reset();
    HeldSeason.reset();
    MayFightAgain = false;
    IsHeldLost = false;
  }
};

// A battle lost to the server that ends without being fought again leaves its team the runes that it paid for; one
// fought again takes its rune along.
void KeepLostBattlesRunes(Account& account, const WarStanding& standing) {
  // Must run before Drop, which clears both values tested here. ReJoin leaves this call out on
  // purpose, because the rune goes into the new fight.
  if (standing.IsHeldLost && standing.Held) OfferTakenRunesAgain(account, standing.Held->DeckID);
}

GuildWarRealm& WarOf(Realm& realm) { return realm.State<GuildWarRealm>(); }

// Gives null when the guild did not take part in that season. The pointer leads into the shared
// vector and lasts only until the next enrolment.
GuildSeason* FindSeason(Realm& realm, std::string_view tag, int index) {
  for (GuildSeason& season : WarOf(realm).Seasons) {
    if (season.GuildTag == tag && season.SeasonIndex == index) return &season;
  }
  return nullptr;
}

// A guild takes part from the first time one of its members looks. A guild that fought the season before is ready
// at once; a new one only if it came before the war began.
GuildSeason& EnrolSeason(Realm& realm, const std::string& tag, const Season& season, DateTime now) {
  // Makes repeated calls harmless: a guild is enrolled once per season, and later calls get the
  // same record.
  if (GuildSeason* held = FindSeason(realm, tag, season.Index)) return *held;
  GuildSeason fresh{.GuildTag = tag, .SeasonIndex = season.Index, .AreaID = season.AreaID()};
  // Points into the vector that grows below, so it may be read only before the push_back.
  const GuildSeason* last = FindSeason(realm, tag, season.Index - 1);
  fresh.ReadyToFight = last || !season.IsWar(now);
  fresh.GroupLv = last ? last->GroupLv : 1;
  // All five holds exist from the start, the gate open and the rest locked. Later code can
  // therefore treat a missing hold as an id that is not of this area.
  for (const StrongholdDefine& define : AreaDefines(fresh.AreaID)) {
    fresh.Holds.push_back(
        {define.StrongholdID, define.DefaultUnlock ? StrongholdStateType::UnLock : StrongholdStateType::Lock});
  }
  WarOf(realm).Seasons.push_back(std::move(fresh));
  return WarOf(realm).Seasons.back();
}

// The share of the area's points taken, weighted by score and not by the number of strongholds.
// With only the gate of area 0 taken this is 3000 / 26000, about 0.12. It is the first measure of
// the group's board.
float OccupancyOf(const GuildSeason& season) {
  int taken = 0, total = 0;
  for (const Hold& hold : season.Holds) {
    const int take = TakeScoreOf(hold.ID);
    total += take;
    taken += std::min(hold.Damage, take);
  }
  // Avoids dividing by zero for a season without holds.
  return total == 0 ? 0.f : static_cast<float>(taken) / static_cast<float>(total);
}

// The share of one stronghold, for example 2600 of 3000 points gives about 0.87; never above 1.
float HoldRate(const Hold& hold) {
  return std::min(1.f, static_cast<float>(hold.Damage) / static_cast<float>(TakeScoreOf(hold.ID)));
}

// Guild mates in a battle at the stronghold now: rooms of the guild war that are still running.
std::vector<std::string> CombatantsAt(Realm& realm, const GuildSketch& guild, int strongholdId) {
  // Looks at the rooms in memory at the moment of the call, so the list is never stored with the
  // hold.
  std::vector<std::string> tags;
  for (const std::string& memberId : guild.MemberIds) {
    Room* room = realm.Memory<MatchServer>().RoomOf(memberId);
    // A room may outlast its battle, so one whose battle is over does not count as fighting.
    if (!room || room->GetBattle().IsOver()) continue;
    const Battle& battle = room->GetBattle();
    if (battle.Setup.GameMode != GameMode::GuildWarMode || battle.Setup.Stronghold.StrongholdID != strongholdId)
      continue;
    if (Account* member = realm.FindAccount(memberId)) tags.push_back(member->Tag());
  }
  return tags;
}

// Turns a stored hold into what the client is sent. No gain is ever running here, so the gain's
// end is simply set to the end of the season passed in, which should be the hold's own season.
StrongholdState StateOf(Realm& realm, const GuildSketch& guild, const Hold& hold, const Season& season) {
  return {.ID = hold.ID,
          .State = hold.State,
          .Damage = hold.Damage,
          .OccupancyRate = HoldRate(hold),
          .GainState = GainStateType::NoneDouble,
          .GainEndTime = TimeText(season.End),
          .Combatants = CombatantsAt(realm, guild, hold.ID),
          .Top5Damage = hold.Top,
          .PlayerContrib = hold.Contribs};
}

// For calls that make no sense without a guild; each passes the refusal code of its own answer.
// Calls that answer an empty result instead use GuildOfAccount directly.
GuildSketch GuildOrRefuse(Account& account, int refusal) {
  std::optional<GuildSketch> guild = GuildOfAccount(account);
  if (!guild) throw Refusal(refusal);
  return *guild;
}

// Takes the damage: the stronghold's points, the member's contribution and best battle, and what taking it opens. A
// battle that dealt none still counts as one of the member's and the guild's.
void AddDamage(Account& member, GuildSeason& season, int strongholdId, int damage) {
  Hold* hold = FindBy(season.Holds, &Hold::ID, strongholdId);
  // An id outside this season's area changes nothing, and the battle is not counted either.
  if (!hold) return;
  damage = std::max(damage, 0);
  const int take = TakeScoreOf(strongholdId);
  // Read before the damage is added, because the code below must tell a stronghold that falls now
  // from one that had fallen earlier.
  const bool wasTaken = hold->State == StrongholdStateType::Clear;
  // Counts only what is left: with 2600 of 3000 points taken, a battle of 1000 adds 400 to the
  // hold and to the member's contribution. The board of best battles below still shows 1000.
  const int counted = wasTaken ? 0 : std::min(damage, take - hold->Damage);
  hold->Damage += counted;
  ContribRecord* contrib = FindBy(hold->Contribs, &ContribRecord::PlayerTag, member.Tag());
  // Added even when nothing counts, so that Count includes battles without damage.
  if (!contrib) contrib = &hold->Contribs.emplace_back(ContribRecord{member.Tag()});
  contrib->Contrib += counted;
  contrib->Count += 1;
  PlayerDamage* best = FindBy(hold->Top, &PlayerDamage::PlayerTag, member.Tag());
  // A member whose battles dealt nothing stays off the damage board.
  if (!best && damage > 0) best = &hold->Top.emplace_back(PlayerDamage{.PlayerTag = member.Tag()});
  if (best) best->Damage = std::max(best->Damage, damage);
  // The stable sort leaves equal damages in their present order, so a newcomer who only ties with
  // the last of five is the one cut off.
  std::ranges::stable_sort(hold->Top, std::greater<>{}, &PlayerDamage::Damage);
  if (Count(hold->Top) > kTopDamages) hold->Top.resize(kTopDamages);
  // Ranks are rewritten for the whole list, as one new best may shift those below it.
  for (int index = 0; index < Count(hold->Top); ++index) hold->Top[index].Rank = index + 1;
  std::ranges::stable_sort(hold->Contribs, std::greater<>{}, &ContribRecord::Contrib);
  season.BattleCount += 1;
  // Past this line the stronghold has fallen in this very battle. The award, the guild's notice
  // and the opening of roads thus happen once per stronghold and season.
  if (wasTaken || hold->Damage < take) return;

  hold->State = StrongholdStateType::Clear;
  const StrongholdDefine define = DefineOf(strongholdId);
  // The award goes to the member who took the last points, not to all who contributed.
  GrantAwards(member,
              {{.AwardType = define.AwardType, .AwardItemID = define.AwardID, .AwardNumber = define.AwardNumber}});
  NotifyGuild(member.GetRealm(), season.GuildTag, Format("50-{0}-{1}", member.Tag(), strongholdId));
  for (int next : define.NextStrongholds) {
    Hold* opened = FindBy(season.Holds, &Hold::ID, next);
    // Only a locked place is opened. When the second flank falls, the keep may already be open or
    // taken, and setting it again would bring a taken keep back to UnLock.
    if (opened && opened->State == StrongholdStateType::Lock) opened->State = StrongholdStateType::UnLock;
  }
  // The area is finished when all its strongholds are taken, the second flank included, even
  // though the road to the citadel needs only one.
  if (std::ranges::all_of(season.Holds, [](const Hold& each) { return each.State == StrongholdStateType::Clear; })) {
    season.IsFinished = true;
    season.FinishTime = member.Now();
  }
}

// The other guilds of the group: their names, badges and how far they got, from the season and their place.
struct MadeUpGuild {
  std::string Tag, Name;
  int BadgeID = 0;
  float Occupancy = 0;
  int BattleCount = 0;
  std::optional<DateTime> FinishTime;  // When it took the whole area.
};

constexpr std::string_view kRivalNames[] = {"Iron Wolves", "Sky Lanterns",  "Crimson Oath",
                                            "Stone Choir", "Night Ravens",  "Gilded Fox",
                                            "Storm Keel",  "Amber Wardens", "Hollow Crown"};

// Each gains at its own pace, the whole area over the war at pace 1; the paces go by tenths, so that each season the
// two fastest, above it, take the area before the war ends.
std::vector<MadeUpGuild> RivalsOf(const GuildSeason& own, DateTime now) {
  // Everything below is computed from the season's index, the guild's group level and the time.
  // Nothing is stored, yet the same question gives the same rivals, and their progress never goes
  // back as time passes.
  const Season season = SeasonOfIndex(own.SeasonIndex);
  const double warSeconds = (season.End - season.BattleStart).TotalSeconds();
  // The part of the war that has passed: 0 during the truce, 0.5 after two and a half of the five
  // days, 1 from the end on. The clamp also freezes the rivals of a past season.
  const double fought = std::clamp((now - season.BattleStart).TotalSeconds() / warSeconds, 0.0, 1.0);
  // Season indices before the epoch are negative.
  const auto wrap = [](int value, int count) { return (value % count + count) % count; };
  std::vector<MadeUpGuild> rivals;
  // Makes one rival fewer than the group has guilds, which must equal the number of names in
  // kRivalNames.
  for (int index = 0; index < kGroupGuilds - 1; ++index) {
    // Varies the number of battles from 0 to 16 steps, which gives 10 to 58 battles by the end of
    // the war.
    const int seed = wrap(own.SeasonIndex * 7 + index * 13, 17);
    // Nine neighbouring values modulo nine are all different, so no two rivals share a pace. The
    // factor 4 moves the order on each season: the fastest is "Hollow Crown" in season 0 and
    // "Night Ravens" in season 1.
    const int place = wrap(own.SeasonIndex * 4 + index, kGroupGuilds - 1);
    // Ranges from 0.35 to 1.15. Only places 7 and 8, at 1.05 and 1.15, pass 1 and finish the area.
    const double pace = 0.35 + 0.1 * place;
    // At pace 1.15 this comes true after about 87% of the war. The finish time below follows from
    // the same ratio: 432000 / 1.15 is 375652 seconds, about 4.35 days into the war.
    const bool finished = fought * pace >= 1;
    rivals.push_back({.Tag = Format("W{0}{1}", own.GroupLv, index),
                      .Name = std::string(At(kRivalNames, index)),
                      .BadgeID = 1 + index % 8,
                      .Occupancy = finished ? 1.f : static_cast<float>(fought * pace),
                      .BattleCount = static_cast<int>(fought * (10 + seed * 3)),
                      .FinishTime = finished
                                        ? std::optional(season.BattleStart.AddSeconds(std::round(warSeconds / pace)))
                                        : std::nullopt});
  }
  return rivals;
}

// Puts the guild's stored progress among the rivals as they stand at the given time. Only the
// rivals depend on that time; the guild's own row is what is stored now.
std::vector<GuildRankInfo> GroupBoard(Realm& realm, const GuildSeason& own, DateTime now) {
  std::vector<GuildRankInfo> board;
  for (const MadeUpGuild& rival : RivalsOf(own, now)) {
    board.push_back({.GuildTag = rival.Tag,
                     .GuildName = rival.Name,
                     .BadgeID = rival.BadgeID,
                     .OccupancyRate = rival.Occupancy,
                     .Finished = rival.FinishTime.has_value(),
                     .FinishTime = rival.FinishTime ? TimeText(*rival.FinishTime) : "",
                     .BattleCount = rival.BattleCount});
  }
  // The guild may no longer be found for an old season; its row then shows the tag as its name and
  // badge 0.
  const std::optional<GuildSketch> guild = GuildByTag(realm, own.GuildTag);
  board.push_back({.GuildTag = own.GuildTag,
                   .GuildName = guild ? guild->Name : own.GuildTag,
                   .BadgeID = guild ? guild->BadgeID : 0,
                   .OccupancyRate = OccupancyOf(own),
                   .Finished = own.IsFinished,
                   .FinishTime = own.IsFinished ? TimeText(own.FinishTime) : "",
                   .BattleCount = own.BattleCount});
  // Further first; then the one that finished sooner, then the one that fought more.
  std::ranges::stable_sort(board, [](const GuildRankInfo& a, const GuildRankInfo& b) {
    // The comparison can be exact: finished rivals are given 1 outright, and a fully taken area
    // divides two equal numbers, so all finished guilds meet at 1 and go on to the next test.
    if (a.OccupancyRate != b.OccupancyRate) return a.OccupancyRate > b.OccupancyRate;
    // Compares the times as texts, so this order relies on TimeText writing an earlier time as a
    // smaller text.
    if (a.Finished && b.Finished && a.FinishTime != b.FinishTime) return a.FinishTime < b.FinishTime;
    return a.BattleCount > b.BattleCount;
  });
  for (int index = 0; index < Count(board); ++index) {
    // The board is the group itself, so both ranks are the same place, counted from 1.
    board[index].Rank = index + 1;
    board[index].GroupRank = index + 1;
  }
  return board;
}

// Builds the full board and finds the guild's own row. The last place is returned only if the row
// is missing, which GroupBoard does not let happen.
int RankInGroup(Realm& realm, const GuildSeason& season, DateTime now) {
  for (const GuildRankInfo& row : GroupBoard(realm, season, now)) {
    if (row.GuildTag == season.GuildTag) return row.Rank;
  }
  return kGroupGuilds;
}

// A season that has ended tells its guild its rank, once, and pays every member what that rank earns.
void SettleEndedSeasons(Realm& realm, DateTime now) {
  // No timer runs this. It happens when a member's call comes in after the season's end, and goes
  // over the seasons of all guilds, not only the caller's.
  for (GuildSeason& season : WarOf(realm).Seasons) {
    const Season when = SeasonOfIndex(season.SeasonIndex);
    if (season.IsSettled || now < when.End) continue;
    // Set before anything can be skipped, so that a season is settled once, even if its guild can
    // no longer be found.
    season.IsSettled = true;
    // Ranked as of the season's end and not of the call, so the rivals stand where the war left
    // them.
    const int rank = RankInGroup(realm, season, when.End);
    const std::optional<GuildSketch> guild = GuildByTag(realm, season.GuildTag);
    if (!guild) continue;
    // First place earns 100 diamonds, second and third 50, the others 20.
    const int diamonds = rank == 1 ? 100 : rank <= 3 ? 50 : 20;
    // Pays those who are members when the season is settled, whether or not they fought in it.
    for (const std::string& memberId : guild->MemberIds) {
      Account* member = realm.FindAccount(memberId);
      if (!member) continue;
      // For season index 3 and second place this reads "1-103-2".
      AddNotification(*member, NotifyType::Guild, Format("1-{0}-{1}", when.Id(), rank));
      GrantAwards(*member, {{.AwardType = static_cast<int>(CommonAwardType::Diamond), .AwardNumber = diamonds}});
    }
  }
}

// The usual way to reach the running season: pays for ended ones, then enrols the guild if this is
// its first look. The reference is good only until another guild or season is enrolled.
GuildSeason& CurrentSeasonOf(Account& account, const GuildSketch& guild) {
  SettleEndedSeasons(account.GetRealm(), account.Now());
  return EnrolSeason(account.GetRealm(), guild.Tag, SeasonAt(account.Now()), account.Now());
}

// Gives null when the guild took no part last season. It neither enrols nor settles.
GuildSeason* LastSeasonOf(Account& account, const GuildSketch& guild) {
  return FindSeason(account.GetRealm(), guild.Tag, SeasonAt(account.Now()).Index - 1);
}

// The calls.

GetGuildWarStateResultPackage GetState(Account& account) {
  const std::optional<GuildSketch> guild = GuildOfAccount(account);
  if (!guild) return {.Result = CallResult::kRefused};
  const Season season = SeasonAt(account.Now());
  // Called for its effect, as looking at the state is what enrols the guild. It has to come before
  // the lookup of last season, since enrolling may move the records to which that pointer leads.
  CurrentSeasonOf(account, *guild);
  const GuildSeason* last = LastSeasonOf(account, *guild);
  return {.SeasonID = season.Id(),
          .CurrentAreaID = season.AreaID(),
          .LastAreaID = last ? last->AreaID : -1,
          .WarState = season.IsWar(account.Now()) ? WarStateType::InBattle : WarStateType::Rest,
          .SeasonStartTime = TimeText(season.Start),
          .BattleStartTime = TimeText(season.BattleStart),
          .SeasonEndTime = TimeText(season.End)};
}

// Fills the fields that the answers for the running and the last season share; the callers add
// what differs. Holds are keyed by stronghold id, and their dates come from the season passed in,
// not from the clock.
template <class Answer>
Answer AreaAnswer(Account& account, const GuildSketch& guild, const GuildSeason& season) {
  Answer answer{.OccupancyRate = OccupancyOf(season), .BattleCount = season.BattleCount};
  const Season when = SeasonOfIndex(season.SeasonIndex);
  for (const Hold& hold : season.Holds)
    answer.StrongholdStates[hold.ID] = StateOf(account.GetRealm(), guild, hold, when);
  return answer;
}

GetCurrentSeasonAreaStateResultPackage GetCurrentArea(Account& account) {
  const GuildSketch guild = GuildOrRefuse(account, GuildWarStateResult::kNotInGuild);
  GuildSeason& season = CurrentSeasonOf(account, guild);
  auto answer = AreaAnswer<GetCurrentSeasonAreaStateResultPackage>(account, guild, season);
  answer.ReadyToFight = season.ReadyToFight;
  answer.GroupLv = season.GroupLv;
  return answer;
}

GetLastSeasonAreaStateResultPackage GetLastArea(Account& account) {
  const GuildSketch guild = GuildOrRefuse(account, GuildWarStateResult::kNotInGuild);
  // Settles without enrolling, so a look at the last season alone does not bring a guild into the
  // running one.
  SettleEndedSeasons(account.GetRealm(), account.Now());
  const GuildSeason* season = LastSeasonOf(account, guild);
  if (!season) throw Refusal(GuildWarStateResult::kGuildNotInWar);
  auto answer = AreaAnswer<GetLastSeasonAreaStateResultPackage>(account, guild, *season);
  answer.Lv = season->GroupLv;
  return answer;
}

// Takes a pointer because last season may be missing; null is refused like a wrong area.
GetStrongholdStateResultPackage StrongholdAnswer(Account& account, GuildSeason* season,
                                                 const GetStrongholdStatePackage& request) {
  const GuildSketch guild = GuildOrRefuse(account, GuildWarStateResult::kNotInGuild);
  // The client names the area along with the stronghold. A client that still shows another
  // season's map is refused here.
  if (!season || season->AreaID != request.AreaID) throw Refusal(GuildWarStateResult::kGuildNotInWar);
  const Hold* hold = FindBy(season->Holds, &Hold::ID, request.StrongholdID);
  if (!hold) throw Refusal(GuildWarStateResult::kNoStronghold);
  return {.State = StateOf(account.GetRealm(), guild, *hold, SeasonOfIndex(season->SeasonIndex))};
}

GetStrongholdStateResultPackage GetStronghold(Account& account, const GetStrongholdStatePackage& request) {
  const GuildSketch guild = GuildOrRefuse(account, GuildWarStateResult::kNotInGuild);
  return StrongholdAnswer(account, &CurrentSeasonOf(account, guild), request);
}

GetStrongholdStateResultPackage GetLastStronghold(Account& account, const GetStrongholdStatePackage& request) {
  const GuildSketch guild = GuildOrRefuse(account, GuildWarStateResult::kNotInGuild);
  return StrongholdAnswer(account, LastSeasonOf(account, guild), request);
}

int FreeReChallengesLeft(Account& account) {
  WarStanding& standing = account.State<WarStanding>();
  const int season = SeasonAt(account.Now()).Index;
  // A count from an earlier season is ignored here and not reset; ReJoin resets it when it next
  // uses one.
  if (standing.FreeReChallengeSeason != season) return kMaxFreeReChallenges;
  return std::max(0, kMaxFreeReChallenges - standing.FreeReChallengesUsed);
}

GetReChallengeCountResultPackage GetReChallengeCount(Account& account) {
  return {kMaxFreeReChallenges, FreeReChallengesLeft(account), kReChallengeDiamonds};
}

GetStrongholdBattleResultResultPackage GetBattleResult(Account& account) {
  const std::optional<StrongholdBattleResult>& held = account.State<WarStanding>().Held;
  // An answer and not a thrown refusal: having no result waiting is an ordinary state for this
  // question.
  if (!held) return {.Result = CallResult::kRefused};
  return {.BattleResult = *held};
}

// A battle that this server started counts for the season whose war it was fought in, even when that season has
// ended by the time it is uploaded. A result that no season of the player's guild matches can never count: it is
// dropped, and the answer refuses it (a thrown refusal would keep it, undoing the call's changes).
ResultAnswer Upload(Account& account, const UploadStrongholdBattleResultPackage&) {
  WarStanding& standing = account.State<WarStanding>();
  if (!standing.Held) throw Refusal(UploadStrongholdBattleResultResult::kScoreNotRecorded);
  // A copy, because Drop empties the held result and its values are still needed along the way.
  const StrongholdBattleResult result = *standing.Held;
  // Comes before every path that drops the result, so a lost battle gives its runes back even when
  // its upload is refused below.
  KeepLostBattlesRunes(account, standing);
  const std::optional<GuildSketch> guild = GuildOfAccount(account);
  // The result carries the tag of the guild it was fought for. A player who has left or changed
  // guilds since then cannot bring it to the new one.
  if (!guild || guild->Tag != result.GuildTag) {
    standing.Drop();
    return {.Result = UploadStrongholdBattleResultResult::kNotGuildMember};
  }
  const Season now = SeasonAt(account.Now());
  // Uses the season kept with the battle. One fought late in season 4 and uploaded in season 5
  // still goes to the holds of season 4.
  GuildSeason* fought = FindSeason(account.GetRealm(), guild->Tag, standing.HeldSeason.value_or(now.Index));
  // A battle with its season kept was let in only during a war. Without one, the running season
  // must be at war for it to count.
  const bool isFoughtInWar = standing.HeldSeason || now.IsWar(account.Now());
  if (!fought || fought->AreaID != result.AreaID || !isFoughtInWar) {
    standing.Drop();
    return {.Result = UploadStrongholdBattleResultResult::kSeasonOver};
  }
  // Only the capped damage is counted. The member's own award follows apart from it, and is paid
  // even if the stronghold has been taken in the meantime.
  AddDamage(account, *fought, result.StrongholdID, result.FinalDamage);
  GrantAwards(account,
              {{.AwardType = result.AwardType, .AwardItemID = result.AwardID, .AwardNumber = result.AwardNumber}});
  standing.Drop();
  return {};
}

ResultAnswer DeleteHeld(Account& account) {
  // Works with nothing held as well. Deleting does not shorten the rest of the battle's team.
  KeepLostBattlesRunes(account, account.State<WarStanding>());
  account.State<WarStanding>().Drop();
  return {};
}

// Fighting again drops the held result and lifts the rest of its team: free first, then for diamonds. Only a battle of
// the running war can be fought again; one of a war that is over is uploaded. With nothing held, no team is readied.
ResultAnswer ReJoin(Account& account) {
  WarStanding& standing = account.State<WarStanding>();
  if (!standing.Held) throw Refusal(ReJoinStrongholdBattleResult::kTeamNotReadied);
  const Season season = SeasonAt(account.Now());
  // A battle without a kept season is taken as one of the running season, just as in Upload.
  if (!season.IsWar(account.Now()) || standing.HeldSeason.value_or(season.Index) != season.Index) {
    throw Refusal(ReJoinStrongholdBattleResult::kNoSeasonAtWar);
  }
  if (FreeReChallengesLeft(account) > 0) {
    // The first use in a new season starts the count over before adding to it. Without this, last
    // season's use would count against the new allowance.
    if (standing.FreeReChallengeSeason != season.Index) standing.FreeReChallengesUsed = 0;
    standing.FreeReChallengeSeason = season.Index;
    standing.FreeReChallengesUsed += 1;
  } else {
    // Checked before spending, so that the player is either charged in full or refused.
    if (account.State<Wallet>().Balance(CurrencyType::Diamond) < kReChallengeDiamonds) {
      throw Refusal(ReJoinStrongholdBattleResult::kNotEnoughDiamonds);
    }
    account.State<Wallet>().Spend(CurrencyType::Diamond, kReChallengeDiamonds);
  }
  // A rest that ends now is no rest, which undoes the four hours set by HoldResult. The deck's
  // number comes from the held result, so this must precede Drop.
  RestCoolingDeck(account, CoolingDeckType::Guild, standing.Held->DeckID, account.Now());
  standing.Drop();
  // Set after Drop, which clears it.
  standing.MayFightAgain = true;
  return {};
}

// The defines.

GetGuildWarStrongholdDefineResultPackage StrongholdDefines(Account& account) {
  const Season season = SeasonAt(account.Now());
  GetGuildWarStrongholdDefineResultPackage answer{.Current = AreaDefines(season.AreaID())};
  // The client needs last season's area as well, for its last-season views. With five areas in
  // turn the two differ; the test keeps the same list from being sent twice if the cycle had only
  // one.
  const int lastArea = SeasonOfIndex(season.Index - 1).AreaID();
  if (lastArea != season.AreaID()) answer.Last = AreaDefines(lastArea);
  return answer;
}

// Sends the armies of all areas, 25 in all, not just the running season's.
GetGuildWarMonsterDefineResultPackage MonsterDefines() {
  GetGuildWarMonsterDefineResultPackage answer;
  for (int area = 0; area < kAreaCount; ++area) {
    for (int place = 1; place <= kStrongholdsPerArea; ++place) {
      answer.Defines.push_back(MonsterTeamOf(StrongholdIdOf(area, place)));
    }
  }
  return answer;
}

GetGuildWarAreaMsgDefineResultPackage AreaMsgs(const GetGuildWarAreaMsgDefinePackage& request) {
  GetGuildWarAreaMsgDefineResultPackage answer;
  // The closing 1 is the number of the area's rule among those that RuleMsgs sends. StrongholdMsgs
  // gives 2 in the same field, and the numbers must stay in step.
  for (int area = 0; area < kAreaCount; ++area)
    answer.Defines.push_back({area, At(TextsOf(kAreaNames, request.Lang), area), 1});
  return answer;
}

GetGuildWarStrongholdMsgDefineResultPackage StrongholdMsgs(const GetGuildWarStrongholdMsgDefinePackage& request) {
  GetGuildWarStrongholdMsgDefineResultPackage answer;
  for (int area = 0; area < kAreaCount; ++area) {
    for (int place = 1; place <= kStrongholdsPerArea; ++place) {
      const int id = StrongholdIdOf(area, place);
      answer.Defines.push_back({id, StrongholdNameOf(id, request.Lang), 2});
    }
  }
  return answer;
}

GetGuildWarRuleMsgDefineResultPackage RuleMsgs(const GetGuildWarRuleMsgDefinePackage& request) {
  const std::vector<std::string>& rules = TextsOf(kRules, request.Lang);
  // The rule numbers to which AreaMsgs and StrongholdMsgs refer.
  return {{{1, At(rules, 0)}, {2, At(rules, 1)}}};
}

GetStrongholdMaxBattleDamageDefineResultPackage MaxDamages() {
  GetStrongholdMaxBattleDamageDefineResultPackage answer;
  for (int area = 0; area < kAreaCount; ++area) answer.Defines.push_back({area, MaxBattleDamageOf(area)});
  return answer;
}

// One row for each band of ranks, one column for each language. The columns must follow
// kLanguageOrder and the rows the bands in RankingAwards.
constexpr std::string_view kRewardTitles[][8] = {
    {"第一名", "1st place", "第一名", "Hạng 1", "Tempat pertama", "Peringkat 1", "1位", "อันดับ 1"},
    {"第二至三名", "2nd to 3rd", "第二至三名", "Hạng 2 đến 3", "Tempat 2 hingga 3", "Peringkat 2 sampai 3", "2〜3位",
     "อันดับ 2 ถึง 3"},
    {"第四至十名", "4th to 10th", "第四至十名", "Hạng 4 đến 10", "Tempat 4 hingga 10", "Peringkat 4 sampai 10",
     "4〜10位", "อันดับ 4 ถึง 10"}};
constexpr std::string_view kLanguageOrder[] = {"TW", "EN", "CN", "VN", "MY", "ID", "JP", "TH"};

GetGuildWarGroupRankingAwardDefineResultPackage RankingAwards(
    const GetGuildWarGroupRankingAwardDefinePackage& request) {
  const auto lang = std::ranges::find(kLanguageOrder, request.Lang);
  // Column 1 is English, the fallback for a language not in the list.
  const int column = lang == std::end(kLanguageOrder) ? 1 : static_cast<int>(lang - std::begin(kLanguageOrder));
  GetGuildWarGroupRankingAwardDefineResultPackage answer;
  for (int level = 0; level < 3; ++level) {
    GroupLv group{.Lv = level};
    // The bands join without a gap from 1 to 10, the size of a group.
    constexpr int kBands[][2] = {{1, 1}, {2, 3}, {4, 10}};
    constexpr int kDiamonds[] = {100, 50, 20};
    for (int band = 0; band < 3; ++band) {
      // The diamonds grow with the level: the second band gives 50 at level 0 and 150 at level 2.
      group.Awards.push_back({.StartRank = kBands[band][0],
                              .EndRank = kBands[band][1],
                              .Title = std::string(kRewardTitles[band][column]),
                              .AwardDefine = {.AwardType = static_cast<int>(CommonAwardType::Diamond),
                                              .AwardNumber = kDiamonds[band] * (level + 1)},
                              .BattleCount = kBattlesForReward});
    }
    answer.Defines.Levels.push_back(std::move(group));
  }
  return answer;
}

// The boards. The local server holds the group's guilds alone, so that they are all guilds too, ranked one by one.

GetGuildWarGroupRankingResultPackage GroupRanking(Account& account, bool isLast) {
  const std::optional<GuildSketch> guild = GuildOfAccount(account);
  if (!guild) return {};
  // Only the last season can be missing, as the running one is enrolled on the spot. A missing one
  // gives an empty board.
  GuildSeason* season = isLast ? LastSeasonOf(account, *guild) : &CurrentSeasonOf(account, *guild);
  if (!season) return {};
  // The last season's board shows the rivals as they stood at its end.
  const DateTime when = isLast ? SeasonOfIndex(season->SeasonIndex).End : account.Now();
  return {GroupBoard(account.GetRealm(), *season, when), season->GroupLv};
}

GetWarPlayerRankingResultPackage PlayerRanking(Account& account, const GetWarPlayerRankingPackage& request) {
  const std::optional<GuildSketch> guild = GuildOfAccount(account);
  GetWarPlayerRankingResultPackage answer;
  if (!guild) return answer;
  GuildSeason& season = CurrentSeasonOf(account, *guild);
  // Only the running season's area has a board here; another area gives an empty one.
  if (season.AreaID != request.AreaID) return answer;
  // Adds up each member's points over all strongholds. The map is ordered by tag, and the stable
  // sort below keeps that order among equals.
  std::map<std::string, int> contribs;
  for (const Hold& hold : season.Holds) {
    for (const ContribRecord& contrib : hold.Contribs) contribs[contrib.PlayerTag] += contrib.Contrib;
  }
  for (const auto& [tag, contrib] : contribs) {
    Account* member = account.GetRealm().FindAccountByTag(tag);
    // Contributions are kept by tag, so one whose account is gone is left out, and the ranks are
    // given after that.
    if (!member) continue;
    answer.RankingBoard.push_back({.AvatarID = member->State<Profile>().AvatarID,
                                   .PlayerName = member->State<Profile>().Name,
                                   .PlayerTag = tag,
                                   .BadgeID = guild->BadgeID,
                                   .GuildName = guild->Name,
                                   .Contrib = contrib});
  }
  std::ranges::stable_sort(answer.RankingBoard, std::greater<>{}, &PlayerRankInfo::Contrib);
  for (int index = 0; index < Count(answer.RankingBoard); ++index) answer.RankingBoard[index].Rank = index + 1;
  return answer;
}

// The battle.

bool IsWarBattle(const Battle& battle) {
  // True only for a battle fought with one of the player's guild decks at a stronghold that can be
  // taken. The events report battles of every mode, so the handlers filter with this first.
  return battle.Setup.GameMode == GameMode::GuildWarMode && battle.Setup.GuildWarDeckID >= 0 &&
         !battle.Setup.Stronghold.IsInfiniteStrongHold;
}

// The battle's result, held until it is uploaded or fought again; its team rests.
void HoldResult(Account& account, const BattleUnderway& battle) {
  // Both ways in which a battle ends come through here: RecordBattle for one fought out,
  // SettleLostBattle for one lost with the server's memory. A total of 4200 in area 2 counts as
  // 3500, has rank "A" and earns 60 credits.
  const int total = battle.Damage;
  const int counted = std::min(total, MaxBattleDamageOf(battle.AreaID));
  const std::optional<GuildSketch> guild = GuildOfAccount(account);
  WarStanding& standing = account.State<WarStanding>();
  // The damage rank's award.
  constexpr int kRankFloors[] = {0, 300, 800, 1600, 3000, 5000, 8000};
  // Goes with the floors above by position; both lists need the same length.
  constexpr std::string_view kRankNames[] = {"E", "D", "C", "B", "A", "S", "SS"};
  // Climbs while the next floor is reached. A total of exactly 300 is already "D", and the bound
  // of 7 stops at the last name.
  int rank = 0;
  while (rank + 1 < 7 && total >= kRankFloors[rank + 1]) ++rank;
  standing.Held = StrongholdBattleResult{.ErrorCode = 0,
                                         .PlayerID = account.Id(),
                                         .GuildTag = guild ? guild->Tag : "",
                                         .AreaID = static_cast<uint8_t>(battle.AreaID),
                                         .StrongholdID = battle.StrongholdID,
                                         .DeckID = battle.DeckID,
                                         .TotalDamage = total,
                                         .DamageGain = 0,
                                         .FinalDamage = counted,
                                         .DamageRank = std::string(kRankNames[rank]),
                                         .GainEndTime = TimeText(SeasonAt(account.Now()).End),
                                         .AwardType = static_cast<int>(CommonAwardType::Credit),
                                         .AwardNumber = 20 + 10 * rank};
  // Kept so that Upload can find the right season after the next one has begun.
  standing.HeldSeason = battle.Season;
  standing.MayFightAgain = false;
  standing.IsHeldLost = false;
  // The battle is no longer under way. If it stayed, SettleLostBattle would hold it a second time
  // once this result had been uploaded.
  standing.Underway.reset();
  RestCoolingDeck(account, CoolingDeckType::Guild, battle.DeckID, account.Now().AddSeconds(kTeamRestSeconds));
}

// Takes the facts that PrepareStrongholdBattle wrote into the setup, so the record does not depend
// on what the clock says when the battle ends.
BattleUnderway UnderwayOf(const Battle& battle, int damage) {
  const BattleStrongholdState& stronghold = battle.Setup.Stronghold;
  return {.AreaID = stronghold.AreaID,
          .StrongholdID = stronghold.StrongholdID,
          .DeckID = battle.Setup.GuildWarDeckID,
          .Season = battle.Setup.GuildWarSeason,
          .Damage = damage};
}

void RecordBattle(Account& account, const BattleFinished& finished) {
  if (!IsWarBattle(finished.Battle)) return;
  // Built from the finished battle itself and not from the saved Underway, so that the last
  // round's damage is included.
  HoldResult(account, UnderwayOf(finished.Battle, finished.Award.OtherInfo.TotalDamage));
  // The guild server holds this battle's result: the app server has no award of it to hand out.
  account.State<BattleTally>().Unclaimed.clear();
}

void RecordRound(Account& account, const RoundResolved& round) {
  WarStanding& standing = account.State<WarStanding>();
  // Without a battle recorded at its start there is nothing to update, so such rounds are not
  // taken for one.
  if (!IsWarBattle(round.Battle) || !standing.Underway) return;
  // The damage is read from the other side's state and replaces the stored figure; it is not added
  // to it.
  standing.Underway = UnderwayOf(round.Battle, round.Battle[OtherIndex(round.PlayerIndex)].State.TotalDamage);
}

// A battle that the server lost before its end, its room gone with the server's memory, counts with the damage of its
// resolved rounds, as if it had ended there, to be uploaded or fought again. Its team does not rest for it. A result
// already held waits to be dealt with first.
void SettleLostBattle(Account& account) {
  WarStanding& standing = account.State<WarStanding>();
  // Three reasons to wait: nothing has begun, an older result is still held and would be
  // overwritten, or the room still exists and the battle may go on.
  if (!standing.Underway || standing.Held || account.GetRealm().Memory<MatchServer>().RoomOf(account.Id())) return;
  // Must be a copy. HoldResult clears Underway and still reads the battle's deck afterwards, so a
  // reference to it would no longer be valid.
  const BattleUnderway lost = *standing.Underway;
  HoldResult(account, lost);
  // Has to follow HoldResult, which clears this mark for an ordinary result.
  standing.IsHeldLost = true;
  // Also after HoldResult, to undo the rest that it has just set.
  RestCoolingDeck(account, CoolingDeckType::Guild, lost.DeckID, account.Now());
}

// server guild-war damage MEMBER STRONGHOLD N: a guild mate uploads a battle of N damage.
// server guild-war fight MEMBER STRONGHOLD: a guild mate fights there, a room of two computers, until it ends.
// server guild-war result-unmatched: the held result names an area that its season did not fight.
void SteerWar(Account& player, const Words& words) {
  Realm& realm = player.GetRealm();
  const std::string& step = At(words, 0);
  if (step == "result-unmatched") {
    // Moves the result to the next area, 4 going back to 0, so that Upload finds no match and
    // drops it. Without a held result the step does nothing.
    if (auto& held = player.State<WarStanding>().Held)
      held->AreaID = static_cast<uint8_t>((held->AreaID + 1) % kAreaCount);
    return;
  }
  // "player" means the account that runs the script; any other word is looked up among the profile
  // names, and the first match counts.
  Account* member = At(words, 1) == "player" ? &player : nullptr;
  for (Account* account : realm.Accounts()) {
    if (!member && account->State<Profile>().Name == At(words, 1)) member = account;
  }
  if (!member) throw std::runtime_error("No account named " + At(words, 1));
  const std::optional<GuildSketch> guild = GuildOfAccount(*member);
  if (!guild) throw std::runtime_error(At(words, 1) + " is in no guild");
  GuildSeason& season = CurrentSeasonOf(*member, *guild);
  const int strongholdId = ParseInt(At(words, 2));
  // Goes straight to AddDamage: no result is held, no team rests, and N is not limited by the
  // area's cap.
  if (step == "damage") return AddDamage(*member, season, strongholdId, ParseInt(At(words, 3)));
  if (step == "fight") {
    Contender host = MakePlayer(*member);
    // Takes over the sparring partner's computer play, so the mate's side needs no client.
    host.Computer = MakeSparringPartner(realm).Computer;
    BattleSetup setup{.GameMode = GameMode::GuildWarMode, .Stronghold = MonsterStronghold()};
    setup.Stronghold.AreaID = static_cast<uint8_t>(season.AreaID);
    setup.Stronghold.StrongholdID = strongholdId;
    // While this battle runs, CombatantsAt lists the mate at the stronghold.
    realm.Memory<MatchServer>().OpenRoom(std::move(setup), {std::move(host), MakeMonster(realm)});
    return;
  }
  throw std::runtime_error("server guild-war damage|fight MEMBER STRONGHOLD [N], or result-unmatched");
}

// A member of a guild at war, with two of the four guild teams ready and arcanes to spare: the guild "Iron Wolves",
// led by "Captain", with "Scout" as a second mate.
void BecomeWarMember(Account& player) {
  Realm& realm = player.GetRealm();
  // Adds the difference to 400, so the result does not depend on what the account had before.
  AddTrophies(player, 400 - player.State<ArenaStanding>().Trophies);
  for (const HeroInformationData& hero : realm.Memory<HeroCatalog>().Heroes.Rows()) {
    if (HeroJudgeSetting::CheckIsHuman(hero.HeroId)) GrantHeroCards(player, hero.HeroId, 1);
  }
  for (const char* name : {"Captain", "Scout"}) {
    Account& mate = realm.CreateAccount();
    mate.State<Profile>().Name = name;
    mate.State<Profile>().FeedStep = Profile::kTutorialDone;
    AddTrophies(mate, 900);
  }
  std::vector<Account*> mates;
  for (Account* account : realm.Accounts()) {
    const std::string& name = account->State<Profile>().Name;
    // Leaves out the player, who may bear one of these names. The first mate found becomes the
    // guild's founder.
    if (account != &player && (name == "Captain" || name == "Scout")) mates.push_back(account);
  }
  const std::string tag = FoundGuild(*mates.at(0), "Iron Wolves");
  JoinGuild(*mates.at(1), tag);
  JoinGuild(player, tag);
  // Fills decks 0 and 1 and leaves the other two guild teams as they are.
  FillCoolingDeck(player, CoolingDeckType::Guild, 0, ArcaneIDType::Heal);
  FillCoolingDeck(player, CoolingDeckType::Guild, 1, ArcaneIDType::AddShield);
}

// Constructing this constant hands over the function that ties the calls, events and script
// commands to the code above. The total rankings go to the same function as the group rankings,
// and the last season's differ only by the flag.
const Feature kGuildWar([](Routes& routes) {
  routes.On<GetGuildWarStateCommand>(GetState);
  routes.On<GetCurrentSeasonAreaStateCommand>(GetCurrentArea);
  routes.On<GetLastSeasonAreaStateCommand>(GetLastArea);
  routes.On<GetStrongholdStateCommand>(GetStronghold);
  routes.On<GetLastSeasonStrongholdStateCommand>(GetLastStronghold);
  routes.On<GetReChallengeCountCommand>(GetReChallengeCount);
  routes.On<GetStrongholdBattleResultCommand>(GetBattleResult);
  routes.On<UploadStrongholdBattleResultCommand>(Upload);
  routes.On<DeleteErrorStrongholdBattleResultCommand>(DeleteHeld);
  routes.On<ReJoinStrongholdBattleCommand>(ReJoin);
  routes.On<GetGuildWarStrongholdDefineCommand>(StrongholdDefines);
  routes.On<GetGuildWarMonsterDefineCommand>([](Account&) { return MonsterDefines(); });
  routes.On<GetGuildWarAreaMsgDefineCommand>(
      [](Account&, const GetGuildWarAreaMsgDefinePackage& request) { return AreaMsgs(request); });
  routes.On<GetGuildWarStrongholdMsgDefineCommand>(
      [](Account&, const GetGuildWarStrongholdMsgDefinePackage& request) { return StrongholdMsgs(request); });
  routes.On<GetGuildWarRuleMsgDefineCommand>(
      [](Account&, const GetGuildWarRuleMsgDefinePackage& request) { return RuleMsgs(request); });
  routes.On<GetStrongholdMaxBattleDamageDefineCommand>([](Account&) { return MaxDamages(); });
  routes.On<GetGuildWarGroupRankingAwardDefineCommand>(
      [](Account&, const GetGuildWarGroupRankingAwardDefinePackage& request) { return RankingAwards(request); });
  routes.On<GetGuildWarGroupRankingCommand>([](Account& account) { return GroupRanking(account, false); });
  routes.On<GetGuildWarTotalRankingCommand>([](Account& account) { return GroupRanking(account, false); });
  routes.On<GetLastSeasonGuildWarGroupRankingCommand>([](Account& account) { return GroupRanking(account, true); });
  routes.On<GetLastSeasonGuildWarTotalRankingCommand>([](Account& account) { return GroupRanking(account, true); });
  routes.On<GetWarPlayerRankingCommand>(PlayerRanking);
  routes.OnEvent<BattleFinished>(RecordBattle);
  routes.OnEvent<RoundResolved>(RecordRound);
  routes.OnEvent<AccountCalled>([](Account& account, const AccountCalled&) { SettleLostBattle(account); });
  routes.ScriptCommand("guild-war", SteerWar);
  routes.AccountState("guild-war-member", BecomeWarMember);
});

// The rune table, read from the shipped data when it is constructed. ApplyRunes gets it from the
// realm's memory.
struct WarRunes : RuneDefineTable {
  WarRunes() { LoadDefine(ShippedDataPath("Rune")); }
};

// The runes that raise a side's attack, life or shield for the whole battle act as talents do; those of the rounds act
// at each round's opening.
void ApplyRunes(Realm& realm, Contender& side, const std::vector<RuneDefine>& runes) {
  // Call this after the side's deck is in place, since it writes into that deck's talents and a
  // deck assigned later would wipe them out.
  for (const RuneDefine& rune : runes) {
    const RuneDefineInfo& define = realm.Memory<WarRunes>().GetRuneDefine(rune.ID);
    // Runes of the other kinds change no talent here; they are only passed on in the list at the
    // end.
    if (define.RuneRuleType != RuneRuleType::AttributePromotion) continue;
    auto& talents = side.Loadout.Deck.Mastery.Values;
    // Adds to what the deck has already, so several runes of one effect add up.
    if (define.RuneEffectType == RuneEffectType::AddTeamATK)
      At(talents, MasteryEffectType::IncHeroBaseAtk) += define.EffectValue1;
    if (define.RuneEffectType == RuneEffectType::AddTeamHP)
      At(talents, MasteryEffectType::IncTeamHP) += define.EffectValue1;
    if (define.RuneEffectType == RuneEffectType::AddTeamShield) {
      At(talents, MasteryEffectType::IncTeamShield) += define.EffectValue1;
    }
  }
  // Replaces the side's list, so all runes of a side must be given in one call.
  side.Loadout.Info.Runes = runes;
}

// Turns the bare ids of a stronghold's definition into the form that ApplyRunes takes.
std::vector<RuneDefine> RunesOf(const std::vector<int>& ids) {
  std::vector<RuneDefine> runes;
  for (int id : ids) runes.push_back({id});
  return runes;
}

}  // namespace

WarRecord WarRecordOf(Account& account) {
  const std::optional<GuildSketch> guild = GuildOfAccount(account);
  // Looks the season up without enrolling the guild or settling anything, so asking for a record
  // changes nothing. A guild not yet enrolled gives zeros.
  const GuildSeason* season =
      guild ? FindSeason(account.GetRealm(), guild->Tag, SeasonAt(account.Now()).Index) : nullptr;
  WarRecord record;
  if (!season) return record;
  for (const Hold& hold : season->Holds) {
    if (const ContribRecord* contrib = FindBy(hold.Contribs, &ContribRecord::PlayerTag, account.Tag())) {
      record.Battles += contrib->Count;
      // Adds counted points, so damage beyond what a stronghold had left is not in the sum.
      record.Damage += contrib->Contrib;
    }
  }
  return record;
}

// Checks whether the battle may be fought and, if so, fills the setup and both sides. On an error,
// those three are left untouched and nothing is recorded as under way.
JoinError PrepareStrongholdBattle(Account& account, const JoinStrongholdBattlePacket& request, BattleSetup& setup,
                                  Contender& player, Contender& monster) {
  using enum JoinError;
  const std::optional<GuildSketch> guild = GuildOfAccount(account);
  if (!guild) return NoSuchStronghold;
  const Season season = SeasonAt(account.Now());
  GuildSeason& held = CurrentSeasonOf(account, *guild);
  // During the truce, and for a guild that joined too late, the strongholds do not exist as far as
  // the caller can tell.
  if (!season.IsWar(account.Now()) || !held.ReadyToFight) return NoSuchStronghold;
  const Hold* hold = FindBy(held.Holds, &Hold::ID, request.StrongholdID);
  if (request.AreaID != held.AreaID || !hold || !IsStronghold(held.AreaID, request.StrongholdID)) {
    return NoSuchStronghold;
  }
  // Once the whole area is taken, its strongholds can be fought again. AddDamage then counts no
  // points, but still the battle and the member's best damage.
  const bool isAreaTaken = held.IsFinished;
  if (!isAreaTaken && hold->State == StrongholdStateType::Lock) return NoSuchStronghold;
  if (!isAreaTaken && hold->State == StrongholdStateType::Clear) return StrongholdTaken;
  // The caller's own guild deck, rested, with a full team.
  SavedDeck deck;
  // A refusal here would leave as an exception; the caller expects a JoinError, so it becomes one.
  try {
    deck = GetCoolingDeck(account, CoolingDeckType::Guild, request.DeckID);
  } catch (const Refusal&) {
    return DeckNotReady;
  }
  // The rest that HoldResult set must be over. A team readied by ReJoin has an opening time that
  // has already passed.
  if (CoolingDeckOpenTime(account, CoolingDeckType::Guild, request.DeckID) > account.Now()) return DeckNotReady;
  if (std::ranges::count(deck.Heroes, -1) == Count(deck.Heroes)) return DeckNotReady;

  const StrongholdDefine define = DefineOf(request.StrongholdID);
  const MonsterTeamListDefine army = MonsterTeamOf(request.StrongholdID);
  setup = {.GameMode = GameMode::GuildWarMode, .MaxRound = define.MaxRound, .Stronghold = MonsterStronghold()};
  setup.Stronghold.AreaID = static_cast<uint8_t>(held.AreaID);
  setup.Stronghold.StrongholdID = request.StrongholdID;
  setup.Stronghold.StrongholdTakeScore = define.TakeScore;
  setup.Stronghold.StrongholdOccupancy = define.TakeScore;
  // What is left as the battle begins: 400 for a stronghold of 3000 with 2600 taken. Other members
  // may lower it meanwhile, so AddDamage works out the remainder again on upload.
  setup.Stronghold.StrongholdRemainOccupancy = std::max(0, define.TakeScore - hold->Damage);
  // The deck and the season travel with the battle, since UnderwayOf reads them back when a round
  // or the battle ends.
  setup.GuildWarDeckID = request.DeckID;
  setup.GuildWarSeason = season.Index;

  player = MakePlayer(account);
  // The deck goes in before ApplyRunes adds the runes to its talents.
  player.Loadout.Deck = GetBattleDeck(account, deck);
  player.Loadout.Info.GuildName = guild->Name;
  player.Loadout.Info.GuildBadgeID = guild->BadgeID;
  std::vector<RuneDefine> runes = GetChosenRunes(account, request.DeckID);
  // The stronghold's runes join those that the player chose for this deck, as ApplyRunes takes one
  // full list.
  for (const RuneDefine& rune : RunesOf(define.StrongholdRuneDefine.SelfRunes)) runes.push_back(rune);
  ApplyRunes(account.GetRealm(), player, runes);

  monster = MakeMonster(account.GetRealm());
  std::vector<int> heroIds;
  int level = 1;
  for (const MonsterHero& hero : army.Heroes) {
    heroIds.push_back(hero.ID);
    // MonsterTeamOf gives all heroes of an army the same level, so the last one read stands for
    // them all.
    level = hero.Lv;
  }
  monster.Loadout.Deck.Heroes = MakeTeam(account.GetRealm(), heroIds, level);
  ApplyRunes(account.GetRealm(), monster, RunesOf(define.StrongholdRuneDefine.OpponentRunes));
  // Recorded only now that nothing can fail any more, with no damage yet. From here on the battle
  // counts, even if the server loses it before the first round is resolved.
  account.State<WarStanding>().Underway = BattleUnderway{
      .AreaID = held.AreaID, .StrongholdID = request.StrongholdID, .DeckID = request.DeckID, .Season = season.Index};
  return None;
}

}  // namespace zandrel::devserver
