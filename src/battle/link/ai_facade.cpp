/*
 * Takes a choice of heroes from the static observer, sends it to the server and reports the
 * outcome back through the same observer. A choice for one row is first turned into a full
 * setting, so both ways end in one send.
 */
#include "battle/link/ai_facade.h"

#include "battle/link/socket_facade.h"
#include "engine/base/log.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

void Report(const std::string& result) {
  AISettingObserver::GetSetResult(result);
  Log(LogLevelEnum::Debug, result);
}

}  // namespace

void AIFacade::SetUp() {
  AISettingObserver::RegisterOnSetOneRowAI({this, &AIFacade::SetOneRow_});
  AISettingObserver::RegisterOnSetAllAI({this, &AIFacade::Send_});
}

void AIFacade::SetOneRow_(const AISetting& setting, RowType row) {
  // The row must exist in the setting, as it is used as an index below.
  if (!HasIndex(setting.AIRows, row)) return LogError(Format("The AI setting has no row {0}", row));
  // Keeps the number of rows and leaves the others at their defaults: with three rows and row 1
  // chosen, rows 0 and 2 go out as default rows.
  AISetting oneRow{std::vector<AIRow>(setting.AIRows.size())};
  At(oneRow.AIRows, row) = At(setting.AIRows, row);
  Send_(oneRow);
}

void AIFacade::Send_(const AISetting& setting) {
  // Logs the choice before the link is checked, so these lines don't prove that anything was sent.
  // Rows with hero 0 aren't logged but are still sent.
  for (int row = 0; row < Count(setting.AIRows); ++row) {
    const int heroId = At(setting.AIRows, row).HeroID;
    if (heroId != 0) Log(LogLevelEnum::Debug, Format("Set {0} {1}", static_cast<RowType>(row), heroId));
  }
  if (!socket_->IsConnected()) return Report("Failed WebSocket Is Disconnect");
  // Both handlers are in place before the message leaves, so the answer finds them.
  answer_->RegisterOnJoinFailedEvent([](int result, const std::string& reason) {
    Report(Format("Failed Result : {0} , Reason : {1}", result, reason));
  });
  answer_->RegisterOnJoinSuccessEvent([] { Report("Set AI Hand Success"); });
  send_->Send({.Rows = setting.AIRows});
}

}  // namespace zandrel
