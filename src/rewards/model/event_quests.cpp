/*
 * Holds event definitions and the player's states in two shared models, which queue commands fill
 * from the server's answers. A command that brings a state stores it before it runs its callback,
 * so the callback can already ask the parser about the new state. The parser joins both models by
 * event id, and sets start and close times against the server clock. It sends no request itself:
 * until a state has been stored, an event has no unlocked quests, nothing to claim, and isn't
 * active.
 */
#include "rewards/model/event_quests.h"

#include <algorithm>

#include "app/model/game_clock.h"
#include "framework/inject/kernel.h"
#include "framework/localization/language.h"
#include "net/protocols/common/call_result.h"

namespace zandrel {
namespace {

EventQuestDescriptionData ReadDescription(const CsvRow& row) { return {row.Int(0), row.Int(1), row.EscapedText(2)}; }

EventQuestTitleData ReadTitle(const CsvRow& row) { return {row.Int(0), row.EscapedText(1)}; }

}  // namespace

void GetEventQuestDefineProtocolModel::SetPackage(const GetEventQuestDefineResultPackage& answer) {
  for (const EventQuestDefine& define : answer.Defines) {
    // Must come before the assignment, which creates the key: after it each id would look known
    // and `order_` would stay empty. An event sent again keeps its first place while its
    // definition is replaced.
    if (!defines_.contains(define.EventID)) order_.push_back(define.EventID);
    defines_[define.EventID] = define;
  }
}

const EventQuestDefine& GetEventQuestDefineProtocolModel::GetDefine(int eventId) const {
  static const EventQuestDefine kBlank{.EventID = -1};
  const auto found = defines_.find(eventId);
  return found == defines_.end() ? kBlank : found->second;
}

const EventQuestDefine& GetEventQuestDefineProtocolModel::GetReturningPlayerEventDefine() const {
  // Goes by arrival and not by the map's order, so of several returning-player events the first to
  // arrive wins, not the one with the lowest id.
  for (const int id : order_) {
    if (defines_.at(id).Type == EventQuestType::ReturningPlayer) return defines_.at(id);
  }
  return GetDefine(-1);
}

std::vector<int> GetEventQuestDefineProtocolModel::GetPeriodEventIds() const {
  std::vector<int> ids;
  for (const auto& [id, define] : defines_) {
    if (define.Type == EventQuestType::Period) ids.push_back(id);
  }
  return ids;
}

void GetEventQuestDefineProtocolModel::SetHasFixedEventQuest(bool hasNewbie, bool hasReturning) {
  hasNewbieEventQuest_ = hasNewbie;
  hasReturningEventQuest_ = hasReturning;
}

// The pointer survives the storing of other events, since a map doesn't move its entries. A new
// answer for the same event overwrites the state it points to.
const EventQuestState* GetEventQuestStateProtocolModel::GetEventState(int eventId) const {
  const auto found = stateDictionary_.find(eventId);
  return found == stateDictionary_.end() ? nullptr : &found->second;
}

bool SignUpPeriodEventQuestQueueCommand::IsRecorded_(const std::vector<int>& eventIds) const {
  const auto record = record_.TryLoad();
  // A record that can't be had or is empty counts as no sign-up, so the request is sent.
  if (!record || record->empty()) return false;
  const std::vector<int>& recorded = record->front().Ids;
  // Order doesn't matter: {1, 2} matches {2, 1}, while {1, 2, 3} differs in length. Equal length
  // and every id found mean the same set only as long as no id is repeated.
  return recorded.size() == eventIds.size() &&
         std::ranges::all_of(eventIds, [&](int id) { return std::ranges::find(recorded, id) != recorded.end(); });
}

// A refused sign-up is not recorded, so that the next one is sent again.
void SignUpPeriodEventQuestQueueCommand::Execute(const std::vector<int>& eventIds) {
  // The end callback runs here too, so the caller goes on whether or not a request was needed.
  if (IsRecorded_(eventIds)) return onEndAction_();
  signUp_->Send({}, [this, eventIds](const SignUpPeriodEventQuestResultPackage& answer) {
    if (answer.Result == CallResult::kSuccess) record_.Save({{eventIds}});
    onEndAction_();
  });
}

void GetSpecificEventQuestStateQueueCommand::Execute(
    int eventId, Callback<const GetSpecificEventQuestStateResultPackage&> onReceive) {
  requests_.push_back({eventId, std::move(onReceive)});
  // While a request is out, the new one just waits in the queue; the answer's own `SendNext_` will
  // reach it.
  if (isExecuting_) return;
  isExecuting_ = true;
  SendNext_();
}

// A request that fails is sent again once the player has confirmed the connection panel, and the queue goes on from
// its answer.
void GetSpecificEventQuestStateQueueCommand::SendNext_() {
  if (requests_.empty()) {
    isExecuting_ = false;
    return;
  }
  // Taken off the queue before it is sent, so that the front is the next request by the time the
  // answer calls `SendNext_`.
  GetSpecificEventQuestStateRequest request = std::move(requests_.front());
  requests_.pop_front();
  command_->Send({.EventID = request.EventId}, [this, onReceive = std::move(request.onReceive)](
                                                   const GetSpecificEventQuestStateResultPackage& answer) {
    states_->SetPackage(answer.EventQuestState);
    // `isExecuting_` is still true here, so a callback that calls `Execute` again only adds to the
    // queue and doesn't start a second chain beside this one.
    onReceive(answer);
    SendNext_();
  });
}

void GetAvailableNoviceEventQuestStateQueueCommand::Execute() {
  command_->Send({}, [this](const GetAvailableNoviceEventQuestStateResultPackage& answer) {
    states_->SetPackage(answer.EventQuestState);
    // The id is passed on whatever the result, so the receiver has to look at the result first.
    onEndOfExecutionEvent_(answer.Result, answer.EventQuestState.EventID);
  });
}

void ClaimEventQuestAwardQueueCommand::Execute(int eventId, int day, int questId) {
  command_->Send({.EventID = eventId, .Day = day, .QuestID = questId},
                 [this](const ClaimEventQuestAwardResultPackage& answer) {
                   states_->SetPackage(answer.EventQuestState);
                   onReceive_(answer.Result, answer.AppliedAwards);
                 });
}

void ClaimEventQuestProgressAwardQueueCommand::Execute(int eventId) {
  // Names only the event, not a reward. The state in the answer then tells, by its
  // `ProgressClaimID`, which reward comes next.
  command_->Send({.EventID = eventId}, [this](const ClaimEventQuestProgressAwardResultPackage& answer) {
    states_->SetPackage(answer.EventQuestState);
    onReceive_(answer.Result, answer.AppliedAwards);
  });
}

int EventQuestParser::GetCurrentDay(int eventId) const {
  const EventQuestState* state = states_->GetEventState(eventId);
  const int day = state ? state->Day : 1;
  if (day < 1) return 1;
  // Day 9 of an event of 7 days gives 7; a day of 0 or less has already been answered with 1.
  return std::min(day, defines_->GetDefine(eventId).Days);
}

std::vector<QuestState> EventQuestParser::GetUnlockedQuestSets(int eventId) const {
  std::vector<QuestState> quests;
  const EventQuestState* state = states_->GetEventState(eventId);
  if (!state) return quests;
  // Held to the number of sets as well, since the state may bring fewer sets than days: on day 5
  // with 3 sets, all 3 are read. Index 0 is day 1.
  const int days = std::min(GetCurrentDay(eventId), Count(state->QuestSets));
  for (int day = 0; day < days; ++day) {
    const auto& set = At(state->QuestSets, day).Quests;
    quests.insert(quests.end(), set.begin(), set.end());
  }
  return quests;
}

int EventQuestParser::CountClaimedUnlockedQuests(int eventId) const {
  return static_cast<int>(
      std::ranges::count(GetUnlockedQuestSets(eventId), EventQuestQuestState::Claimed, &QuestState::State));
}

bool EventQuestParser::HasAnyClaimableReward(int eventId) const {
  const EventQuestState* state = states_->GetEventState(eventId);
  if (!state) return false;
  // Kept in a variable because `std::ranges::find` on a temporary vector gives no usable iterator.
  const auto unlocked = GetUnlockedQuestSets(eventId);
  if (std::ranges::find(unlocked, EventQuestQuestState::Claimable, &QuestState::State) != unlocked.end()) return true;
  const auto& rewards = defines_->GetDefine(eventId).ProgressRewards;
  // `ProgressClaimID` is used as the index of the next reward, so an index past the last one means
  // that no progress reward is left.
  if (!HasIndex(rewards, state->ProgressClaimID)) return false;
  // Targets count claimed quests, not finished ones: with a target of 5, four claimed quests and a
  // fifth just completed don't reach it yet.
  return CountClaimedUnlockedQuests(eventId) >= At(rewards, state->ProgressClaimID).Target;
}

bool EventQuestParser::IsEventActive(int eventId) const {
  const EventQuestState* state = states_->GetEventState(eventId);
  return state && IsEventActive(*state);
}

bool EventQuestParser::IsEventActive(const EventQuestState& state) const {
  // Read once, so that both comparisons judge the same moment.
  const DateTime now = clock_->GetAccuracyServerTime();
  return clock_->ConvertTextToDateTime(state.StartTime) < now && now < clock_->ConvertTextToDateTime(state.CloseTime);
}

bool EventQuestParser::IsInProgress(const EventQuestState& state) const {
  return clock_->GetEventDurationType(state.StartTime, state.EndTime) == EventDurationType::InProgress;
}

void EventQuestDefineLocalizationTable::LoadShipped() {
  // The path is built from the language at the time of the call, so after a change of language the
  // texts stay as they were until this is called again.
  Load(LanguageSetting::GetLocalizationRootPath() + "/EventQuest/LocalizationEventQuestDefine.csv", ReadDescription);
}

std::string EventQuestDefineLocalizationTable::GetEventQuestText(int type, int subType) const {
  // A text is found by two fields together, so the rows are searched in order and the first match
  // wins.
  for (const EventQuestDescriptionData& row : Rows()) {
    if (row.Type == type && row.SubType == subType) return row.Text;
  }
  Log(LogLevelEnum::Fatal, Format("Not found EventQuestDefineLocalizationTable: ({0}, {1})", type, subType));
  return "";
}

void EventQuestTitleLocalizationTable::LoadShipped() {
  Load(LanguageSetting::GetLocalizationRootPath() + "/EventQuest/LocalizationEventNameDefine.csv", ReadTitle);
}

std::string EventQuestTitleLocalizationTable::GetEventQuestTitle(int eventId) const {
  if (const EventQuestTitleData* row = Find(eventId)) return row->Title;
  // The miss is logged even when event 0 supplies a title. Without that row too, the title is
  // empty.
  Log(LogLevelEnum::Fatal, Format("Not found EventQuestTitleLocalizationTable: ({0})", eventId));
  const EventQuestTitleData* fallback = Find(0);
  return fallback ? fallback->Title : "";
}

}  // namespace zandrel
