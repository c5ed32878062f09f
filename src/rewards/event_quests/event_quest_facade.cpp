/*
 * Opens the event quest panel, claims its rewards and carries it over a change of day. An opening
 * first gets the title sprite, if there is one, and then the event's state, so the panel is built
 * on a fresh answer. Claims redraw the panel and then start the reward flow. When a new day starts
 * with the panel open, `AskForTheNewDay_` reads the state again, and `OnUpdate` repeats the
 * request as long as the answer is still the old day's.
 */
#include "rewards/event_quests/event_quest_facade.h"

#include "app/claim_reward_performance_observer.h"
#include "app/model/downloaded_sprites.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/rewards/event_quests.h"
#include "rewards/event_quests/event_quest_presenters.h"
#include "rewards/model/event_quests.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

EventQuestFacade::EventQuestFacade() = default;

void EventQuestFacade::OnUpdate(float deltaTime) {
  presenter_->OnUpdate(deltaTime);
  // Asks again only if no request is out, the last answer was still the old day's, the wait is
  // over and the panel shows.
  if (!isAsking_ && dayBeforeAnswered_.IsStale() && dayBeforeAnswered_.MayAskAgain() && presenter_->IsPanelActive())
    AskForTheNewDay_();
}

void EventQuestFacade::SetUp() {
  presenter_->RegisterOnClaimEventQuestReward({this, &EventQuestFacade::OnClaimEventQuestReward_});
  presenter_->RegisterOnClaimEventProgressReward({this, &EventQuestFacade::OnClaimEventProgressReward_});
}

void EventQuestFacade::ShowDialog_(const char* key) { dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = key}); }

void EventQuestFacade::OpenPanel(int eventId) {
  // An unknown event is ignored without a dialog, while a known one that is not active gets a
  // message.
  if (!defines_->HasDefine(eventId)) return;
  if (!parser_->IsEventActive(eventId)) return ShowDialog_("EventQuestNotActiving");
  const EventQuestDefine& define = defines_->GetDefine(eventId);
  if (define.TitleUrl.empty()) return RequestStateAndOpen_(define, {});
  // The picture is optional: if it fails to load, the panel opens with an empty sprite. Both
  // callbacks hold their own copy of the define, as they may run after this method has returned.
  getSprite_->RegisterRequest(
      define.TitleUrl, [this, define](const Sprite& sprite) { RequestStateAndOpen_(define, sprite); },
      [this, define](const std::exception&) { RequestStateAndOpen_(define, {}); });
  getSprite_->Execute();
}

void EventQuestFacade::RequestStateAndOpen_(const EventQuestDefine& define, Sprite sprite) {
  getState_->Execute(define.EventID, [this, define, sprite](const GetSpecificEventQuestStateResultPackage& answer) {
    if (answer.Result == GetSpecificEventQuestStateResult::kNoSuchEvent) return ShowDialog_("EventNotExist");
    presenter_->OpenPanel(define, sprite);
  });
}

void EventQuestFacade::ShowAsRead() {
  // Does nothing unless the panel is open and holds a state, as there is no event to ask for
  // otherwise.
  const EventQuestState* state = presenter_->IsPanelActive() ? presenter_->GetEventState() : nullptr;
  if (!state) return;
  getState_->Execute(state->EventID, [this](const GetSpecificEventQuestStateResultPackage&) {
    // Checked again because the panel may have been closed while the request was under way.
    if (!presenter_->IsPanelActive()) return;
    presenter_->RebuildShownDay();
    presenter_->RefreshTabRedDot();
    presenter_->BuildProgress();
  });
}

void EventQuestFacade::OnClaimEventQuestReward_(int eventId, int day, int questId) {
  claimQuest_->RegisterOnReceive([this](int result, const std::vector<PurchasePackDefine>& awards) {
    if (result != CallResult::kSuccess) return ShowDialog_("GetFailed");
    // The panel is redrawn before the reward flow starts, so it already shows the claim when the
    // performances end.
    presenter_->RebuildShownDay();
    presenter_->RefreshTabRedDot();
    presenter_->BuildProgress();
    rewards_->StartFlow(awards);
  });
  claimQuest_->Execute(eventId, day, questId);
}

void EventQuestFacade::OnClaimEventProgressReward_(int eventId) {
  claimProgress_->RegisterOnReceive([this](int result, const std::vector<PurchasePackDefine>& awards) {
    if (result != CallResult::kSuccess) return ShowDialog_("GetFailed");
    // A progress reward belongs to no single day, so the quests and the tabs' red dots stay as
    // they are.
    presenter_->BuildProgress();
    rewards_->StartFlow(awards);
  });
  claimProgress_->Execute(eventId);
}

void EventQuestFacade::OnStartNewDay(Callback<> callback) {
  getPeriodDefines_->RegisterOnEndOfExecuted([this, callback] {
    // Signing up waits for the period's defines, because the event ids come from them. `callback`
    // runs after the sign-up, whether or not a panel is open.
    signUp_->RegisterOnEnd(callback);
    signUp_->Execute(defines_->GetPeriodEventIds());
  });
  getPeriodDefines_->Execute();
  // Runs at once, without waiting for the defines requested above.
  if (!presenter_->IsPanelActive()) return;
  const EventQuestState* state = presenter_->GetEventState();
  if (state && parser_->IsEventActive(*state)) {
    ShowDialog_("EventQuestRefresh");
    // Event and day are noted before the request, as the answer is compared with them.
    newDayEvent_ = state->EventID;
    dayBefore_ = state->Day;
    return AskForTheNewDay_();
  }
  ShowDialog_("ActivityActivityEnds");
  presenter_->ClosePanel();
}

// The state held is the day before's: the panel is built again from the new day's, whose quests are open. An answer
// that still holds the day before, as while the server's clock lags the game's, is asked for again once a minute while
// the panel shows, rather than leaving the new day locked until the panel is opened again.
void EventQuestFacade::AskForTheNewDay_() {
  // Keeps `OnUpdate` from sending a second request while this one is out.
  isAsking_ = true;
  getState_->Execute(newDayEvent_, [this, define = defines_->GetDefine(newDayEvent_)](const auto&) {
    isAsking_ = false;
    const EventQuestState* state = presenter_->IsPanelActive() ? presenter_->GetEventState() : nullptr;
    // With the panel closed or showing another event, the matter is dropped and no more requests
    // follow.
    if (!state || state->EventID != newDayEvent_) return dayBeforeAnswered_.Record(false);
    // With 3 as the day before in an event of 7 days, an answer of day 3 counts as stale and day 4
    // does not. Day 7 never does, since no later day could come.
    dayBeforeAnswered_.Record(state->Day <= dayBefore_ && state->Day < define.Days);
    presenter_->Reopen(define);
  });
}

}  // namespace zandrel
