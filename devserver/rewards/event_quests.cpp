// Quest events of several days: a newbie event for new accounts, a returning one set by script, and period events
// that players join at sign-up. One quest set a day, one state for each definition, matched by position.
#include <algorithm>

#include "app/model/downloaded_sprites.h"
#include "app/model/server_dates.h"
#include "devserver/app/accounts.h"
#include "devserver/battle/battle_awards.h"
#include "devserver/battle/rules/battle.h"
#include "devserver/core/routes.h"
#include "devserver/heroes/heroes.h"
#include "devserver/rewards/awards.h"
#include "framework/files/files.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/lobby/login_data.h"
#include "net/protocols/rewards/event_quests.h"
#include "rewards/model/award_types.h"

namespace zandrel::devserver {
namespace {

using enum CommonAwardType;

// The ids also tell the kinds of event apart: whatever is neither 101 nor 201 is treated as a
// period event.
constexpr int kNewbieEvent = 101;
constexpr int kReturningEvent = 201;
constexpr int kFirstPeriodEvent = 301;
constexpr int kNewbieDays = 7;
constexpr int kReturningDays = 5;
constexpr int kPeriodDays = 3;
constexpr int kClaimDays = 2;  // After the quests end, their awards may still be claimed.

// The kinds of task, as (Type, SubType) of the shipped texts.
enum class Task { WinBattles = 1, PlayBattles = 2, OpenChests = 3, LevelUpHeroes = 4 };

// Days counts the days with quests only; the days for claiming are added wherever the end of the
// event is worked out.
struct PeriodEvent {
  int EventID = 0;
  DateTime Start;
  int Days = kPeriodDays;
  RECORD(EventID, Start, Days)
};

// The realm's period events; the first starts with the realm.
struct PeriodEvents {
  // Kept apart from the list, so that the first event doesn't come back after a script has ended
  // it and left the list empty.
  bool IsSeeded = false;
  std::vector<PeriodEvent> Events;
  RECORD(IsSeeded, Events)
};

// Holds at most one state for each event id. Whoever adds one first checks for, or removes, a
// state with the same id.
struct EventQuestStates {
  std::vector<EventQuestState> States;
  RECORD(States)
};

// Depends on nothing but its arguments, because awards aren't stored with the state: a claim works
// them out again. On day 1 the slots 1, 2 and 3 give 5 normal hero cards, a chest and 150 credits;
// each further day shifts the sequence by one.
AwardDefine AwardOfDay(int day, int slot) {
  switch ((day + slot) % 4) {
    case 0:
      return MakeAward(Credit, 0, 150 * day);
    case 1:
      return MakeAward(Diamond, 0, 5 + 2 * day);
    case 2:
      return MakeAward(NormalHero, 0, 4 + day);
    default:
      return MakeAward(Chest, 2, 1);
  }
}

// The quest's id, from 1, also serves as the slot that picks its award.
QuestDefine MakeQuest(int id, Task task, int complete, int day) {
  return {.QuestID = id,
          .Type = static_cast<int>(task),
          .Complete = complete,
          .Award = AwardOfDay(day, id),
          .StartUpDay = day};
}

// Day 3, for example, asks for 3 wins, 4 battles and an opened chest; even days ask for a hero
// level-up instead of the chest. The targets are numbers of claimed quests, and there may be at
// most four, one for each prize.
EventQuestDefine MakeEvent(int eventId, EventQuestType type, int days, std::vector<int> targets) {
  EventQuestDefine define{.EventID = eventId, .Type = type, .Days = days};
  for (int day = 1; day <= days; ++day) {
    define.DailyQuests.push_back(
        {day,
         {MakeQuest(1, Task::WinBattles, day, day), MakeQuest(2, Task::PlayBattles, day + 1, day),
          MakeQuest(3, day % 2 ? Task::OpenChests : Task::LevelUpHeroes, 1, day)}});
  }
  const AwardDefine prizes[] = {MakeAward(Credit, 0, 1000), MakeAward(Diamond, 0, 50), MakeAward(Chest, 3, 1),
                                MakeAward(EpicHero, 0, 2)};
  for (int step = 0; step < Count(targets); ++step)
    define.ProgressRewards.push_back({At(targets, step), At(prizes, step)});
  return define;
}

// A period event lasts as many days as it was started with; the others have their own lengths.
EventQuestDefine Define(int eventId, int periodDays = kPeriodDays) {
  // With three quests a day, the last target takes every quest: 21 for 7 days, 15 for 5 days, and
  // 9 for a period event of the default 3 days.
  if (eventId == kNewbieEvent) return MakeEvent(eventId, EventQuestType::Newbie, kNewbieDays, {3, 6, 12, 21});
  if (eventId == kReturningEvent)
    return MakeEvent(eventId, EventQuestType::ReturningPlayer, kReturningDays, {3, 6, 10, 15});
  return MakeEvent(eventId, EventQuestType::Period, periodDays, {2, 4, 6, 9});
}

// The state holds one quest set a day.
EventQuestDefine DefineOf(const EventQuestState& state) { return Define(state.EventID, Count(state.QuestSets)); }

// Each event's banner is served by its id; an event without one of its own takes the period events'.
EventQuestDefine DefineWithBanner(Realm& realm, int eventId, int periodDays = kPeriodDays) {
  EventQuestDefine define = Define(eventId, periodDays);
  const std::string name = std::to_string(eventId) + ".png";
  // Looks in the folder from which EventFile serves, so the address leads to a picture of the
  // event's own only if there is one.
  define.TitleUrl = realm.Url("events/" + (FileExists(ShippedDataPath("server/events/" + name)) ? name : "period.png"));
  return define;
}

// The events' pictures and pages.
std::string EventFile(Realm&, const std::string& name) {
  // The name is checked before it is used to look for a file. A refused name and a missing file
  // get the same answer.
  if (!GetSpriteProtocolModel::IsSafeFileName(name) || !FileExists(ShippedDataPath("server/events/" + name))) {
    throw StatusError(StatusError::kNotFound, "No such file");
  }
  return ReadWholeFile(ShippedDataPath("server/events/" + name));
}

PeriodEvents& PeriodsOf(Realm& realm) {
  PeriodEvents& periods = realm.State<PeriodEvents>();
  // The exchange sets the flag and returns its old value, so the event is added on the first call
  // only. It starts at midnight of that day.
  if (!std::exchange(periods.IsSeeded, true)) periods.Events.push_back({kFirstPeriodEvent, realm.Now().Date()});
  return periods;
}

// Those whose quests have begun and whose claims have not closed.
std::vector<PeriodEvent> RunningPeriods(Realm& realm) {
  std::vector<PeriodEvent> running;
  for (const PeriodEvent& event : PeriodsOf(realm).Events) {
    const DateTime now = realm.Now();
    // The start is included and the close is not: an event of 3 days that starts at midnight of
    // day 1 runs through day 5 and is gone at midnight of day 6.
    if (event.Start <= now && now < event.Start.AddDays(event.Days + kClaimDays)) running.push_back(event);
  }
  return running;
}

// EndTime is the last second that still counts, while CloseTime is the first moment at which
// claims are refused. For 3 days from midnight of day 1 these are 23:59:59 on day 3 and midnight
// of day 6.
EventQuestState NewState(int eventId, DateTime start, int days) {
  EventQuestState state{.EventID = eventId,
                        .StartTime = TimeText(start),
                        .EndTime = TimeText(start.AddDays(days).AddSeconds(-1)),
                        .CloseTime = TimeText(start.AddDays(days + kClaimDays))};
  const EventQuestDefine define = Define(eventId, days);
  // Copies the definition's layout, since later code pairs states with definitions by position. A
  // change to the number or order of quests in MakeEvent would therefore mismatch states that
  // already exist.
  for (const DailyQuest& daily : define.DailyQuests) {
    QuestSet& set = state.QuestSets.emplace_back(QuestSet{.Day = daily.Day, .SetID = daily.Day});
    for (const QuestDefine& quest : daily.Quests) set.Quests.push_back({.QuestID = quest.QuestID});
  }
  return state;
}

DateTime ParseTime(const std::string& text) { return DateTimeConverter::ConvertTextToDateTime(text); }

// The server's day of the event, from 1.
void Advance(Account& account, EventQuestState& state) {
  // Counts calendar dates, not spans of 24 hours: an event that starts at 23:00 is on day 2 an
  // hour later. The day keeps growing after the event, so whoever uses it as a limit must cap it
  // at the number of quest sets.
  state.Day = std::max(1, (account.Now().Date() - ParseTime(state.StartTime).Date()).Days() + 1);
}

// Returns null if the account has no such event. The newbie state is created on the first lookup
// within 9 days of the account's creation; other events are never created here. The pointer leads
// into the account's vector and holds only until states are added or removed.
EventQuestState* FindState(Account& account, int eventId) {
  if (eventId == kNewbieEvent) {
    const DateTime created = account.State<Profile>().CreatedAt;
    auto& states = account.State<EventQuestStates>().States;
    if (std::ranges::find(states, kNewbieEvent, &EventQuestState::EventID) == states.end() &&
        account.Now() < created.AddDays(kNewbieDays + kClaimDays)) {
      // Starts at the account's creation and not at the lookup, so an account first looked up
      // three dates later is already on day 4.
      states.push_back(NewState(kNewbieEvent, created, kNewbieDays));
    }
  }
  auto& states = account.State<EventQuestStates>().States;
  const auto found = std::ranges::find(states, eventId, &EventQuestState::EventID);
  if (found == states.end()) return nullptr;
  Advance(account, *found);
  return &*found;
}

bool IsCounting(Account& account, const EventQuestState& state) {
  const DateTime now = account.Now();
  // Both ends are included, as EndTime is itself the last second that counts. During the days for
  // claiming nothing counts any more.
  return ParseTime(state.StartTime) <= now && now <= ParseTime(state.EndTime);
}

void CountTask(Account& account, Task task, int amount) {
  if (amount <= 0) return;
  // Called for its side effect: it creates the newbie state, so a task counts even if the client
  // hasn't asked for the event yet.
  FindState(account, kNewbieEvent);
  for (EventQuestState& state : account.State<EventQuestStates>().States) {
    Advance(account, state);
    if (!IsCounting(account, state)) continue;
    const EventQuestDefine define = DefineOf(state);
    // Quests of earlier days still count, those of later days don't yet. The cap matters even
    // while the event runs: a newbie event that starts at 15:00 reaches into an eighth date but
    // has seven sets.
    for (int day = 0; day < std::min(state.Day, Count(state.QuestSets)); ++day) {
      for (int slot = 0; slot < Count(At(state.QuestSets, day).Quests); ++slot) {
        const QuestDefine& quest = At(At(define.DailyQuests, day).Quests, slot);
        QuestState& progress = At(At(state.QuestSets, day).Quests, slot);
        // Progress stops once a quest is claimable, so a claimed one never opens again.
        if (quest.Type != static_cast<int>(task) || progress.State != EventQuestQuestState::Locked) continue;
        // Surplus is dropped: 2 of 3 with an amount of 5 becomes 3 of 3.
        progress.Progress = std::min(progress.Progress + amount, quest.Complete);
        if (progress.Progress >= quest.Complete) progress.State = EventQuestQuestState::Claimable;
      }
    }
  }
}

GetEventQuestDefineResultPackage FixedDefines(Realm& realm) {
  return {{DefineWithBanner(realm, kNewbieEvent), DefineWithBanner(realm, kReturningEvent)}};
}

GetEventQuestDefineResultPackage PeriodDefines(Realm& realm) {
  GetEventQuestDefineResultPackage answer;
  for (const PeriodEvent& event : RunningPeriods(realm)) {
    // Passes on the event's own length, so the definition has as many days as the state made at
    // sign-up.
    answer.Defines.push_back(DefineWithBanner(realm, event.EventID, event.Days));
  }
  return answer;
}

SignUpPeriodEventQuestResultPackage SignUp(Account& account) {
  auto& states = account.State<EventQuestStates>().States;
  // The request names no event, so this joins every running one. Events already joined keep their
  // progress, which makes repeated calls harmless.
  for (const PeriodEvent& event : RunningPeriods(account.GetRealm())) {
    if (std::ranges::find(states, event.EventID, &EventQuestState::EventID) == states.end()) {
      // Uses the event's start, so a late joiner lands on the current day, with the quests of the
      // earlier days open too.
      states.push_back(NewState(event.EventID, event.Start, event.Days));
    }
  }
  return {};
}

GetSpecificEventQuestStateResultPackage GetState(Account& account,
                                                 const GetSpecificEventQuestStateRequestPackage& request) {
  const EventQuestState* state = FindState(account, request.EventID);
  if (!state) return {.Result = GetSpecificEventQuestStateResult::kNoSuchEvent};
  return {.EventQuestState = *state};
}

GetAvailableNoviceEventQuestStateResultPackage GetNoviceState(Account& account) {
  const EventQuestState* state = FindState(account, kNewbieEvent);
  if (!state) return {.Result = GetSpecificEventQuestStateResult::kNoSuchEvent};
  return {.EventQuestState = *state};
}

// Until the claims close; a period event that was ended has closed them.
bool IsClaimable(Account& account, const EventQuestState& state) {
  // Period events must also still be in the realm's list, which is how a script can close the
  // claims before the state's own CloseTime.
  if (state.EventID != kNewbieEvent && state.EventID != kReturningEvent &&
      std::ranges::none_of(RunningPeriods(account.GetRealm()),
                           [&](const PeriodEvent& event) { return event.EventID == state.EventID; })) {
    return false;
  }
  return account.Now() < ParseTime(state.CloseTime);
}

// A refusal carries the event's state as it stands, which the client keeps.
ClaimEventQuestAwardResultPackage ClaimQuest(Account& account, const ClaimEventQuestAwardRequestPackage& request) {
  EventQuestState* state = FindState(account, request.EventID);
  // Without a state there is nothing that a refusal could carry, so this throws instead.
  if (!state) throw Refusal();
  const ClaimEventQuestAwardResultPackage refused{.Result = CallResult::kRefused, .EventQuestState = *state};
  // The day counts from 1 and must have begun. The check also keeps the index below within the
  // quest sets.
  if (!IsClaimable(account, *state) || request.Day < 1 || request.Day > std::min(state->Day, Count(state->QuestSets)))
    return refused;
  auto& quests = At(state->QuestSets, request.Day - 1).Quests;
  const auto found = std::ranges::find(quests, request.QuestID, &QuestState::QuestID);
  if (found == quests.end() || found->State != EventQuestQuestState::Claimable) return refused;
  // A second claim finds this state and is refused.
  found->State = EventQuestQuestState::Claimed;
  const EventQuestDefine define = DefineOf(*state);
  const auto& defines = At(define.DailyQuests, request.Day - 1).Quests;
  // The quest's position in the state finds its definition, and with it the award.
  const AwardDefine award = At(defines, static_cast<int>(found - quests.begin())).Award;
  // The members are filled in order, so the state is read after the grant. A chest among the
  // awards raises ChestOpened, and the progress which that brings belongs in the answer.
  return {.AppliedAwards = GrantAwards(account, {award}), .EventQuestState = *state};
}

ClaimEventQuestProgressAwardResultPackage ClaimProgress(Account& account,
                                                        const ClaimEventQuestProgressAwardRequestPackage& request) {
  EventQuestState* state = FindState(account, request.EventID);
  if (!state) throw Refusal();
  const ClaimEventQuestProgressAwardResultPackage refused{.Result = CallResult::kRefused, .EventQuestState = *state};
  const EventQuestDefine define = DefineOf(*state);
  // ProgressClaimID is both the number of rewards claimed and the index of the next one, so it has
  // no entry once all are claimed.
  if (!IsClaimable(account, *state) || !HasIndex(define.ProgressRewards, state->ProgressClaimID)) return refused;
  int claimed = 0;
  for (int day = 0; day < std::min(state->Day, Count(state->QuestSets)); ++day) {
    // Only claimed quests count here; one that is merely complete doesn't.
    claimed += static_cast<int>(
        std::ranges::count(At(state->QuestSets, day).Quests, EventQuestQuestState::Claimed, &QuestState::State));
  }
  const ProgressReward& reward = At(define.ProgressRewards, state->ProgressClaimID);
  // Rewards come strictly in order, one for each request. In the newbie event, after the first
  // reward, 5 claimed quests are refused, and 6 give the 50 diamonds.
  if (claimed < reward.Target) return refused;
  ++state->ProgressClaimID;
  return {.AppliedAwards = GrantAwards(account, {reward.Award}), .EventQuestState = *state};
}

void CountBattle(Account& account, const BattleFinished& finished) {
  // Battles of other modes count for nothing. A won normal game counts twice, once as played and
  // once as won.
  if (finished.Battle.Setup.GameMode != GameMode::NormalGame) return;
  CountTask(account, Task::PlayBattles, 1);
  if (finished.Battle.ResultOf(finished.PlayerIndex) == BattleResult::Win) CountTask(account, Task::WinBattles, 1);
}

void ExtendLoginData(Account& account, GetLoginDataResultPackage& answer) {
  // The state alone decides, whatever its times are, and only the returning-player account state
  // creates it.
  answer.IsReturningPlayer = FindState(account, kReturningEvent) != nullptr;
}

void BecomeReturningPlayer(Account& account) {
  auto& states = account.State<EventQuestStates>().States;
  // An earlier returning event is dropped with its progress, since a second state with the same id
  // would never be found.
  std::erase_if(states, [](const EventQuestState& state) { return state.EventID == kReturningEvent; });
  states.push_back(NewState(kReturningEvent, account.Now(), kReturningDays));
}

// `server event-quest-progress EVENT DAY SLOT AMOUNT`: counts towards one quest.
void AddProgress(Account& account, const Words& words) {
  EventQuestState* state = FindState(account, std::stoi(At(words, 0)));
  if (!state) throw std::invalid_argument("the player has no such event");
  // DAY counts from 1 but SLOT from 0, so `201 1 0 1` completes the single win asked for on the
  // first day of the returning event.
  const int day = std::stoi(At(words, 1)) - 1;
  const int slot = std::stoi(At(words, 2));
  QuestState& quest = At(At(state->QuestSets, day).Quests, slot);
  // Takes the number by value, as the definition is a temporary that ends with this statement.
  const int complete = At(At(DefineOf(*state).DailyQuests, day).Quests, slot).Complete;
  quest.Progress = std::min(quest.Progress + std::stoi(At(words, 3)), complete);
  // The event's day and times aren't consulted, but only a locked quest becomes claimable, so a
  // claimed one stays claimed.
  if (quest.Progress >= complete && quest.State == EventQuestQuestState::Locked)
    quest.State = EventQuestQuestState::Claimable;
}

// `server event-quest-claimed EVENT DAY SLOT`: as if that quest's award had been claimed.
void MarkClaimed(Account& account, const Words& words) {
  EventQuestState* state = FindState(account, std::stoi(At(words, 0)));
  if (!state) throw std::invalid_argument("the player has no such event");
  // Grants nothing and leaves the quest's progress alone, yet the quest now counts towards the
  // progress rewards.
  At(At(state->QuestSets, std::stoi(At(words, 1)) - 1).Quests, std::stoi(At(words, 2))).State =
      EventQuestQuestState::Claimed;
}

// `server period-event ID DAYS` starts a period event now; `server period-event ID end` ends its claims.
void SetPeriodEvent(Realm& realm, const Words& words) {
  auto& events = PeriodsOf(realm).Events;
  const int eventId = std::stoi(At(words, 0));
  // Removing comes first for both forms: a restart replaces the event of that id, and `end` simply
  // adds nothing back. PeriodsOf has seeded the list by then, so even the first event can be ended
  // this way.
  std::erase_if(events, [&](const PeriodEvent& event) { return event.EventID == eventId; });
  if (At(words, 1) != "end") events.push_back({eventId, realm.Now(), std::stoi(At(words, 1))});
}

// Progress arrives through events, so battles, chests and heroes need no knowledge of quests.
const Feature kEventQuests([](Routes& routes) {
  routes.On<GetFixedEventQuestDefineCommand>(FixedDefines);
  routes.On<GetPeriodEventQuestDefineCommand>(PeriodDefines);
  routes.On<SignUpPeriodEventQuestCommand>(SignUp);
  routes.On<GetSpecificEventQuestStateCommand>(GetState);
  routes.On<GetAvailableNoviceEventQuestStateCommand>(GetNoviceState);
  routes.On<ClaimEventQuestAwardCommand>(ClaimQuest);
  routes.On<ClaimEventQuestProgressAwardCommand>(ClaimProgress);
  routes.Extend<GetLoginDataCommand>(ExtendLoginData);
  routes.OnEvent<BattleFinished>(CountBattle);
  // Raised for each opened chest, so an award of three chests counts three times, while a fire
  // chest that is kept shut doesn't count when it is granted.
  routes.OnEvent<ChestOpened>([](Account& account, const ChestOpened&) { CountTask(account, Task::OpenChests, 1); });
  routes.OnEvent<HeroLeveledUp>(
      [](Account& account, const HeroLeveledUp&) { CountTask(account, Task::LevelUpHeroes, 1); });
  // The name must match the `events/` in the addresses that DefineWithBanner builds.
  routes.OnDownload("events", EventFile);
  routes.AccountState("returning-player", BecomeReturningPlayer);
  routes.ScriptCommand("event-quest-progress", AddProgress);
  routes.ScriptCommand("event-quest-claimed", MarkClaimed);
  routes.ScriptCommand("period-event", SetPeriodEvent);
});

}  // namespace
}  // namespace zandrel::devserver
