/*
 * Runs the table loads one after another and judges the answer to the season's state request. The
 * define handler chains its steps through their end callbacks, behind a loading page. The state
 * handler ends each checked answer in success, refusal, or a request to reload the tables, which
 * its owner has to carry out.
 */
#include "social/guild_war/area/war_load_handlers.h"

#include "app/widgets/loading_page.h"
#include "engine/base/log.h"
#include "net/protocols/common/call_result.h"
#include "social/guild_war/model/war_define_steps.h"
#include "ui/dialogs/common_dialogs.h"

namespace zandrel {

void GuildWarDefineHandler::GetDefine() {
  if (needDefine_->CheckNeedReloadDefine()) {
    LogWarn("Reload GuildWar Define");
    // The marks come before the first step, so that no step is run on a table not yet marked.
    strongholdModel_->SetNeedReload();
    monsterModel_->SetNeedReload();
    areaMsgModel_->SetNeedReload();
    strongholdMsgModel_->SetNeedReload();
    ruleModel_->SetNeedReload();
    maxDamageModel_->SetNeedReload();
    seenAnims_->ClearInfo();
  }
  loadingPage_->Show();
  RunStep_(0);
}

void GuildWarDefineHandler::RunStep_(size_t index) {
  BasePersistentQueueCommand* const steps[] = {&*strongholds_,    &*monsters_, &*areaMsgs_,
                                               &*strongholdMsgs_, &*rules_,    &*maxDamages_};
  // Indices 0 to 5 run the steps in array order; index 6 is the end of the chain.
  if (index == std::size(steps)) {
    loadingPage_->Hide();
    onGetDefineOver_();
    needDefine_->SetAlreadyReloadDefine();
    return;
  }
  // The callback is registered before the step runs, so a step that ends within the call still
  // continues the chain.
  steps[index]->RegisterOnEndOfExecuted([this, index] { RunStep_(index + 1); });
  steps[index]->ExecuteWithTryLoadFileFirst();
}

void GuildWarStateHandler::GetWarStateWithCheckResult() {
  getState_->Execute([this](int result) { CheckResult_(result); });
}

void GuildWarStateHandler::OnlyGetGuildWarState() { getState_->Execute(); }

void GuildWarStateHandler::CheckResult_(int result) {
  // A new answer drops a delayed reload still waiting from an earlier one.
  eventInvoker_.CancelAllInvoke();
  if (result != CallResult::kSuccess) return Refuse_();
  const bool isExpired = builder_->CheckTimeIsExpired(map_->GetCurrentNeedCheckExpiredTime());
  if (isExpired) {
    // The server has not moved on yet: ask again in a moment, a few times, rather than at once and for ever.
    if (++expiredRetries_ > kMaxExpiredRetries) return Refuse_();
    // The delay elapses through OnUpdate, so the owner must keep calling it.
    return eventInvoker_.Invoke([this] { onNeedReloadDefine_(); }, kExpiredRetrySeconds);
  }
  expiredRetries_ = 0;
  if (needDefine_->CheckNeedReloadDefine()) return onNeedReloadDefine_();
  onGetWarStateSuccess_();
}

void GuildWarStateHandler::Refuse_() {
  // The opening ends here: the next one gets its own retries.
  expiredRetries_ = 0;
  popUp_->PopUpMessageWithKey("WarStateGuildNotExist");
  onGetWarStateFailed_();
}

}  // namespace zandrel
