/*
 * Leads from a battle's end through a check of the arena rank, the server's word on whether the
 * player has rated, and a dialog, to the store page. `onEnd` is handed from step to step, so a new
 * branch must call it too, or its caller is left waiting.
 */
#include "lobby/notices/ratings_app_facade.h"

#include "app/model/arena_standing.h"
#include "engine/assets/fields.h"
#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "net/protocols/common/call_result.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

void RatingsAppFacade::StartRatingsAppFlow(int beforeBattleArenaLevel, Callback<> onEnd) {
  // The rank must have risen and be a listed one now. If 5 is listed, going from 4 to 5 asks,
  // while staying at 5 or jumping from 4 to 6 doesn't.
  if (arena_->GetRank() <= beforeBattleArenaLevel || !IsAtAskingLevel_()) return onEnd();
  getRatings_->Send({}, [this, onEnd](const GetRatingsAppResultPackage& result) {
    result.IsRatings || !IsAtAskingLevel_() ? onEnd() : Ask_(onEnd);
  });
}

bool RatingsAppFacade::IsAtAskingLevel_() const {
  return Contains(DataAsset("lobby/ask_ratings").Ints("arenaLevels"), arena_->GetRank());
}

void RatingsAppFacade::Ask_(const Callback<>& onEnd) {
  dialogs_->ShowDoubleCheckDialog({.UseMsgKey = true,
                                   .Content = "AskRatingsAppMsg",
                                   .OnClickClose = onEnd,
                                   .OnClickConfirm = [this, onEnd] { Rate_(onEnd); },
                                   .OnClickCancel = onEnd});
}

void RatingsAppFacade::Rate_(const Callback<>& onEnd) {
  setRatings_->Send({}, [this, onEnd](const SetRatingsAppResultPackage& result) {
    // A failure is only logged; the store still opens.
    if (result.Result != CallResult::kSuccess) Log(LogLevelEnum::Fatal, "SetRatingsApp failed.");
    webAddresses_->OpenInBrowser(WebAddressType::GooglePlayStore);
    onEnd();
  });
}

}  // namespace zandrel
