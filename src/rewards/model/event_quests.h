// Quest events of several days: the newbie and returning-player events, and those of a period. The definitions are
// cached, the states asked for when needed; the parser answers what the buttons, the carousel and the panel ask.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/files/csv_table.h"
#include "framework/files/txt_model.h"
#include "framework/inject/inject.h"
#include "net/cached_define.h"
#include "net/protocols/rewards/event_quests.h"
#include "net/steps.h"

namespace zandrel {

class GameDateTimeRegulator;

class GetEventQuestDefineProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  // Adds or replaces each event by its id; nothing is removed during the scene.
  void SetPackage(const GetEventQuestDefineResultPackage& answer);
  bool HasDefine(int eventId) const { return defines_.contains(eventId); }
  // An unknown event gets a blank definition with `EventID` -1.
  const EventQuestDefine& GetDefine(int eventId) const;
  const EventQuestDefine& GetReturningPlayerEventDefine() const;
  std::vector<int> GetPeriodEventIds() const;

  void SetHasFixedEventQuest(bool hasNewbie, bool hasReturning);
  bool HasNewbieEventQuest() const { return hasNewbieEventQuest_; }
  bool HasReturningEventQuest() const { return hasReturningEventQuest_; }

 private:
  std::map<int, EventQuestDefine> defines_;
  std::vector<int> order_;  // Of first arrival.
  bool hasNewbieEventQuest_ = false;
  bool hasReturningEventQuest_ = false;
};

class GetEventQuestStateProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  // Under the state's own id, whatever the answer's result.
  void SetPackage(const EventQuestState& state) { stateDictionary_[state.EventID] = state; }
  const EventQuestState* GetEventState(int eventId) const;

 private:
  std::map<int, EventQuestState> stateDictionary_;
};

class GetFixedEventQuestDefineQueueCommand
    : public StoreDefine<GetFixedEventQuestDefineCommand, GetEventQuestDefineProtocolModel> {};
class GetPeriodEventQuestDefineQueueCommand
    : public StoreDefine<GetPeriodEventQuestDefineCommand, GetEventQuestDefineProtocolModel> {};

struct SignUpPeriodEventQuestData {
  std::vector<int> Ids;
  RECORD(Ids)
};

// Signs the player up for the period events whenever their list differs from the last sign-up that succeeded.
class SignUpPeriodEventQuestQueueCommand {
 public:
  static constexpr bool kAutoBind = true;

  void RegisterOnEnd(Callback<> action) { onEndAction_ = std::move(action); }
  void Execute(const std::vector<int>& eventIds);
  void ForceUpdate() const { record_.DeleteFile(); }

 private:
  bool IsRecorded_(const std::vector<int>& eventIds) const;

  Inject<SignUpPeriodEventQuestCommand> signUp_;
  TxtModel<std::vector<SignUpPeriodEventQuestData>> record_{
      "Protocol/SignUpPeriodEventQuest.txt", FileForm::Items, {}, kMostKeptAnswerBytes};
  Callback<> onEndAction_;
};

// Asks for the states of events one at a time, in the order asked; each answer reaches its own callback.
class GetSpecificEventQuestStateQueueCommand {
 public:
  static constexpr bool kAutoBind = true;

  void Execute(int eventId, Callback<const GetSpecificEventQuestStateResultPackage&> onReceive);

 private:
  struct GetSpecificEventQuestStateRequest {
    int EventId = 0;
    Callback<const GetSpecificEventQuestStateResultPackage&> onReceive;
  };

  void SendNext_();

  Inject<GetSpecificEventQuestStateCommand> command_;
  Inject<GetEventQuestStateProtocolModel> states_;
  std::deque<GetSpecificEventQuestStateRequest> requests_;
  bool isExecuting_ = false;
};

// Reports the result and the id of the newbie event that applies.
class GetAvailableNoviceEventQuestStateQueueCommand {
 public:
  static constexpr bool kAutoBind = true;

  void RegisterOnEndOfExecuted(Callback<int, int> action) { onEndOfExecutionEvent_ = std::move(action); }
  void Execute();

 private:
  Inject<GetAvailableNoviceEventQuestStateCommand> command_;
  Inject<GetEventQuestStateProtocolModel> states_;
  Callback<int, int> onEndOfExecutionEvent_;
};

// Both claims store the answer's state before the callback, which judges the result.
class ClaimEventQuestAwardQueueCommand {
 public:
  static constexpr bool kAutoBind = true;

  void RegisterOnReceive(Callback<int, const std::vector<PurchasePackDefine>&> action) {
    onReceive_ = std::move(action);
  }
  void Execute(int eventId, int day, int questId);

 private:
  Inject<ClaimEventQuestAwardCommand> command_;
  Inject<GetEventQuestStateProtocolModel> states_;
  Callback<int, const std::vector<PurchasePackDefine>&> onReceive_;
};

class ClaimEventQuestProgressAwardQueueCommand {
 public:
  static constexpr bool kAutoBind = true;

  void RegisterOnReceive(Callback<int, const std::vector<PurchasePackDefine>&> action) {
    onReceive_ = std::move(action);
  }
  void Execute(int eventId);

 private:
  Inject<ClaimEventQuestProgressAwardCommand> command_;
  Inject<GetEventQuestStateProtocolModel> states_;
  Callback<int, const std::vector<PurchasePackDefine>&> onReceive_;
};

class EventQuestParser {
 public:
  // `Day` held to 1 and to the event's days.
  int GetCurrentDay(int eventId) const;
  // The states of days 1 to the current day, in order.
  std::vector<QuestState> GetUnlockedQuestSets(int eventId) const;
  int CountClaimedUnlockedQuests(int eventId) const;
  // A quest's award, or the next progress reward.
  bool HasAnyClaimableReward(int eventId) const;
  // Between the start and the close, both excluded: the panel may be open.
  bool IsEventActive(int eventId) const;
  bool IsEventActive(const EventQuestState& state) const;
  // Between the start and the end, both included: quests still count.
  bool IsInProgress(const EventQuestState& state) const;

 private:
  Inject<GetEventQuestDefineProtocolModel> defines_;
  Inject<GetEventQuestStateProtocolModel> states_;
  Inject<GameDateTimeRegulator> clock_;
};

struct EventQuestDescriptionData {
  int Type = 0;
  int SubType = 0;
  std::string Text;  // {0} is the quest's `Complete`.
};

class EventQuestDefineLocalizationTable : public DefineTable<EventQuestDescriptionData> {
 public:
  void LoadShipped();  // In the current language.
  std::string GetEventQuestText(int type, int subType) const;
};

struct EventQuestTitleData {
  int EventID = 0;
  std::string Title;
};

class EventQuestTitleLocalizationTable : public DefineTable<EventQuestTitleData, &EventQuestTitleData::EventID> {
 public:
  void LoadShipped();
  // An event without a row takes the title of event 0.
  std::string GetEventQuestTitle(int eventId) const;
};

}  // namespace zandrel
