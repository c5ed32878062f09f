/*
 * Asks the server about a stronghold before it opens, then runs its screen. The first handler goes
 * from the stronghold's state to the guild's teams and ends in either the flow-end or the failure
 * callback, so both must be registered before Open. The second opens the screen and its reward
 * panel and keeps the data of the open stronghold for the awards button.
 */
#include "social/guild_war/stronghold/stronghold_handlers.h"

#include "net/protocols/common/call_result.h"
#include "net/protocols/decks/cooling_decks.h"
#include "net/protocols/guild/war.h"
#include "ui/dialogs/common_dialogs.h"

namespace zandrel {

// Before the screen opens.

void GuildWarStrongholdPrepareOpenHandler::Open(const EnterStrongholdData& data, bool openFromBattleEnd) {
  const Callback<int> onState = [this, openFromBattleEnd](int result) { OnState_(result, openFromBattleEnd); };
  // A past season has a command of its own, but both answers end in OnState_.
  if (data.IsOpenFromCurrentSeason) return getState_->Send(data.AreaID, data.StrongholdID, onState);
  getLastState_->Send(data.AreaID, data.StrongholdID, onState);
}

void GuildWarStrongholdPrepareOpenHandler::OnState_(int result, bool openFromBattleEnd) {
  if (result != CallResult::kSuccess) {
    LogWarn(Format("Open Stronghold Failed, errorCode = {0}", result));
    // Two codes have their own message; any other failure is reported as a missing stronghold.
    popUp_->PopUpMessageWithKey(result == GuildWarStateResult::kGuildNotInWar ? "WarStateGuildNotExist"
                                : result == GuildWarStateResult::kNotInGuild  ? "GuildYouNotInTheGuild"
                                                                              : "WarStateStrongholdNotExist");
    return onSendFailedEvent_();
  }
  if (decks_->IsCoolingInfoExist(CoolingDeckType::Guild)) {
    // Teams already held are enough for an ordinary opening. After a battle their cooling is asked
    // for again, and even the answer that the deck does not exist only shows a message: the screen
    // still opens.
    if (!openFromBattleEnd) return onFlowEnd_();
    isCooling_->RegisterOnEndOfExecuted([this](int cooling) {
      if (cooling == CoolingDeckResult::kNoSuchDeck) popUp_->PopUpMessageWithKey("WarDeckUnableToFind");
      onFlowEnd_();
    });
    return isCooling_->SendProtocol(CoolingDeckType::Guild);
  }
  getDecks_->RegisterOnEndOfExecuted([this](int decks) {
    // 0 means success. With any other answer there are no teams to show, so the opening fails.
    if (decks == 0) return onFlowEnd_();
    LogWarn(Format("Get CoolingDeckInfo Failed, errorCode = {0}", decks));
    popUp_->PopUpMessageWithKey("WarDeckUnableToFind");
    onSendFailedEvent_();
  });
  getDecks_->SendProtocol(CoolingDeckType::Guild);
}

// The screen.

void GuildWarStrongholdHandler::SetUp() {
  presenter_->SetUp();
  reward_->SetUp();
  presenter_->View().RegisterOnAwardsButtonClick([this] { reward_->Open(data_.AreaID, data_.StrongholdID); });
}

void GuildWarStrongholdHandler::OpenPanel(const EnterStrongholdData& data, bool openFromBattleEnd) {
  // The awards button, wired once in SetUp, reads this at the click and so follows the stronghold
  // opened last.
  data_ = data;
  presenter_->OpenPanel(data, openFromBattleEnd);
}

void GuildWarStrongholdHandler::ClosePanel() {
  presenter_->ClosePanel();
  reward_->Close();
}

}  // namespace zandrel
