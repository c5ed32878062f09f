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

void EventQuestFacade::OnUpdate(float deltaTime) { presenter_->OnUpdate(deltaTime); }

void EventQuestFacade::SetUp() {
  presenter_->RegisterOnClaimEventQuestReward({this, &EventQuestFacade::OnClaimEventQuestReward_});
  presenter_->RegisterOnClaimEventProgressReward({this, &EventQuestFacade::OnClaimEventProgressReward_});
}

void EventQuestFacade::ShowDialog_(const char* key) { dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = key}); }

void EventQuestFacade::OpenPanel(int eventId) {
  if (!defines_->HasDefine(eventId)) return;
  if (!parser_->IsEventActive(eventId)) return ShowDialog_("EventQuestNotActiving");
  const EventQuestDefine& define = defines_->GetDefine(eventId);
  if (define.TitleUrl.empty()) return RequestStateAndOpen_(define, {});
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

void EventQuestFacade::OnClaimEventQuestReward_(int eventId, int day, int questId) {
  claimQuest_->RegisterOnReceive([this](int result, const std::vector<PurchasePackDefine>& awards) {
    if (result != CallResult::kSuccess) return ShowDialog_("GetFailed");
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
    presenter_->BuildProgress();
    rewards_->StartFlow(awards);
  });
  claimProgress_->Execute(eventId);
}

void EventQuestFacade::OnStartNewDay(Callback<> callback) {
  getPeriodDefines_->RegisterOnEndOfExecuted([this, callback] {
    signUp_->RegisterOnEnd(callback);
    signUp_->Execute(defines_->GetPeriodEventIds());
  });
  getPeriodDefines_->Execute();
  if (!presenter_->IsPanelActive()) return;
  const EventQuestState* state = presenter_->GetEventState();
  if (state && parser_->IsEventActive(*state)) {
    ShowDialog_("EventQuestRefresh");
    // The state held is the day before's: the panel is built again from the new day's, whose quests are open.
    return getState_->Execute(state->EventID, [this, define = defines_->GetDefine(state->EventID)](const auto&) {
      if (presenter_->IsPanelActive()) presenter_->Reopen(define);
    });
  }
  ShowDialog_("ActivityActivityEnds");
  presenter_->ClosePanel();
}

}  // namespace zandrel
